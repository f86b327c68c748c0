/*
 * Checks three services of the Qt application layer: Polish texts on standard buttons, the text
 * taken from an exception pointer, and the hourglass guard shown as Qt's override cursor. The
 * translation must be loaded before the button box is built, because the buttons get their texts
 * then.
 */
#include "aplikacja.h"

#include <stdexcept>

#include <QPushButton>
#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include "cursor.h"
#include "tlumaczenie.h"

namespace {

TEST(Aplikacja, QtButtonsArePolish) {
    ASSERT_TRUE(plat::ZaladujTlumaczenieQt(*QCoreApplication::instance()));
    QDialogButtonBox przyciski(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    // Qt marks the shortcut letter with an ampersand, which is removed before comparing.
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Tak"));
    EXPECT_EQ(przyciski.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Anuluj"));
}

TEST(Aplikacja, MessageOfAnException) {
    EXPECT_EQ(plat::TekstWyjatku(std::make_exception_ptr(std::runtime_error("Zły plik"))), QStringLiteral("Zły plik"));
    // A thrown value that is not a std::exception has no message, so the text is empty.
    EXPECT_EQ(plat::TekstWyjatku(std::make_exception_ptr(42)), QString());
}

TEST(Aplikacja, TheHourglassGuardShowsOnScreenAndNests) {
    plat::PolaczKursorZEkranem();
    {
        KlepsydrKursor zewnetrzny;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            KlepsydrKursor wewnetrzny;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The cursor handlers are process-wide, so they are removed for the tests that follow.
    plat::UstawObslugeKursora(nullptr, nullptr);
}

}  // namespace
