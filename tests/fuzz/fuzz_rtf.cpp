// Fuzz target of the RTF reader that shows the information pages: any input
// must either be read into a document and laid out, or be refused, never
// crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include "rtf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // Qt's font warnings
    static QGuiApplication aplikacja(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    QTextDocument dokument;
    if (!plat::CzytajRtf(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), dokument)) return 0;
    // as the information window shows it: laid out at a width
    dokument.setTextWidth(600);
    (void)dokument.documentLayout()->documentSize();
    return 0;
}
