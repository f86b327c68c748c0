#include "aplikacja.h"

#include <QMessageBox>

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        plat::PokazWyjatek(std::current_exception());
        return false;
    }
}

namespace plat {

QString TekstWyjatku(const std::exception_ptr& wyjatek) {
    try {
        if (wyjatek) std::rethrow_exception(wyjatek);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}

void PokazWyjatek(const std::exception_ptr& wyjatek) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), TekstWyjatku(wyjatek));
}

}  // namespace plat
