/*
 * Connects the cursor calls to Qt's override cursor when the application object is built, and
 * turns exceptions from event handlers into message boxes: notify catches, PokazWyjatek shows,
 * TekstWyjatku finds the text.
 */
#include "aplikacja.h"

#include <QCursor>

#include "cursor.h"
#include "dialogi.h"
#include "kroje.h"

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {
    plat::PolaczKursorZEkranem();
    plat::UstawKroje();
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        plat::PokazWyjatek(std::current_exception());
        // The event is reported to Qt as not handled.
        return false;
    }
}

namespace plat {

QString TekstWyjatku(const std::exception_ptr& wyjatek) {
    try {
        // Rethrown only so that the catch clauses can sort it by type; a null pointer throws
        // nothing and gives the empty text.
        if (wyjatek) std::rethrow_exception(wyjatek);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}

void PolaczKursorZEkranem() {
    plat::UstawObslugeKursora(
        [] {
            // An override of another shape reads as the ordinary cursor, so the guard will not
            // bring that shape back.
            const QCursor* kursor = QApplication::overrideCursor();
            return kursor && kursor->shape() == Qt::WaitCursor ? KursorKlepsydra : KursorZwykly;
        },
        [](int kursor) {
            // One override at a time: the guard nests by remembering the cursor before it.
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
            if (kursor == KursorKlepsydra) QApplication::setOverrideCursor(Qt::WaitCursor);
        });
}

void PokazWyjatek(const std::exception_ptr& wyjatek) {
    Komunikat(nullptr, {TKomunikat::TRodzaj::Blad, QCoreApplication::applicationName(), TekstWyjatku(wyjatek)});
}

}  // namespace plat
