// Entry of the test programs that need Qt: one QApplication for all tests.
#include <QApplication>

#include <gtest/gtest.h>

#include "kroje.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::UstawKroje();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
