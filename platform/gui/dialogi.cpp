/*
 * Puts four kinds of question to the user, each through a modal Qt dialog or through a function
 * installed to answer instead. The installed functions sit in one shared TOdpowiedzi, and every
 * question looks at its own slot there before it builds a dialog. Choices travel back through the
 * reference arguments. The printer question does one more step after either route: it passes a
 * newly named output file on to PlikZUstawien.
 */
#include "dialogi.h"

#include <utility>

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "drukarka.h"

namespace plat {

namespace {

struct TOdpowiedzi {
    std::function<QMessageBox::StandardButton(const TKomunikat&)> komunikat;
    std::function<bool(TWyborPliku&)> plik;
    std::function<bool(QColor&)> kolor;
    std::function<bool(QPrinter&)> drukarka;
};

// Built on the first call, so a setter can run at any point of start-up without finding the slots
// unconstructed.
TOdpowiedzi& Odpowiedzi() {
    static TOdpowiedzi o;
    return o;
}

}  // namespace

QMessageBox::StandardButton Komunikat(QWidget* rodzic, const TKomunikat& k) {
    if (Odpowiedzi().komunikat) return Odpowiedzi().komunikat(k);
    switch (k.rodzaj) {
        case TKomunikat::TRodzaj::Informacja: return QMessageBox::information(rodzic, k.tytul, k.tekst, k.przyciski);
        case TKomunikat::TRodzaj::Ostrzezenie: return QMessageBox::warning(rodzic, k.tytul, k.tekst, k.przyciski);
        case TKomunikat::TRodzaj::Pytanie: return QMessageBox::question(rodzic, k.tytul, k.tekst, k.przyciski);
        case TKomunikat::TRodzaj::Blad: return QMessageBox::critical(rodzic, k.tytul, k.tekst, k.przyciski);
    }
    // Reached only when rodzaj holds a value outside the four enumerators.
    return QMessageBox::NoButton;
}

bool WybierzPlik(QWidget* rodzic, TWyborPliku& wybor) {
    if (Odpowiedzi().plik) return Odpowiedzi().plik(wybor);
    QFileDialog d(rodzic, wybor.tytul);
    d.setNameFilter(wybor.filtr);
    d.setDefaultSuffix(wybor.rozszerzenie);
    d.setAcceptMode(wybor.zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(wybor.zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The given folder wins over the one in nazwa. With folder empty and nazwa "/a/b.pdf", the
    // dialog opens in /a and proposes b.pdf.
    if (!wybor.folder.isEmpty()) d.setDirectory(wybor.folder);
    else if (!wybor.nazwa.isEmpty()) d.setDirectory(QFileInfo(wybor.nazwa).absolutePath());
    if (!wybor.nazwa.isEmpty()) d.selectFile(QFileInfo(wybor.nazwa).fileName());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    wybor.nazwa = d.selectedFiles().first();
    return true;
}

bool WybierzKolor(QWidget* rodzic, QColor& kolor) {
    if (Odpowiedzi().kolor) return Odpowiedzi().kolor(kolor);
    // getColor reports a cancel as an invalid colour, so the result is tested before kolor is
    // overwritten.
    const QColor c = QColorDialog::getColor(kolor, rodzic, QStringLiteral("Kolor"));
    if (!c.isValid()) return false;
    kolor = c;
    return true;
}

bool UstawieniaDrukarki(QWidget* rodzic, QPrinter& drukarka, const QString& tytul) {
    // Read before either route runs, because both may change the name in drukarka itself.
    const QString plik = drukarka.outputFileName();
    bool przyjete = false;
    if (Odpowiedzi().drukarka) {
        przyjete = Odpowiedzi().drukarka(drukarka);
    } else {
        QPrintDialog d(&drukarka, rodzic);
        if (!tytul.isEmpty()) d.setWindowTitle(tytul);
        przyjete = d.exec() == QDialog::Accepted;
    }
    // Only a file named here: one the printer was given before stays its target.
    if (przyjete && drukarka.outputFileName() != plik) PlikZUstawien(drukarka);
    return przyjete;
}

void UstawOdpowiedzKomunikatu(std::function<QMessageBox::StandardButton(const TKomunikat&)> odpowiedz) {
    Odpowiedzi().komunikat = std::move(odpowiedz);
}

void UstawWyborPliku(std::function<bool(TWyborPliku&)> wybor) { Odpowiedzi().plik = std::move(wybor); }

void UstawWyborKoloru(std::function<bool(QColor&)> wybor) { Odpowiedzi().kolor = std::move(wybor); }

void UstawWyborDrukarki(std::function<bool(QPrinter&)> wybor) { Odpowiedzi().drukarka = std::move(wybor); }

// Assigning an empty value clears all four slots at once.
void UsunOdpowiedzi() { Odpowiedzi() = {}; }

}  // namespace plat
