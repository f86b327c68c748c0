#include "drukarka.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "dialogi.h"
#include "folders.h"
#include "qtekst.h"

namespace plat {

TDrukarka::TDrukarka(QPrinter& drukarka) : urzadzenie_(&drukarka), drukarka_(&drukarka) {}

TDrukarka::TDrukarka(QImage& obraz) : urzadzenie_(&obraz), obraz_(&obraz) {}

TDrukarka::~TDrukarka() { Koniec(); }

int TDrukarka::DpiX() const { return urzadzenie_->logicalDpiX(); }
int TDrukarka::DpiY() const { return urzadzenie_->logicalDpiY(); }
int TDrukarka::Szerokosc() const { return urzadzenie_->width(); }
int TDrukarka::Wysokosc() const { return urzadzenie_->height(); }

QPainter* TDrukarka::Plotno() {
    if (!plotno_) {
        plotno_ = std::make_unique<QPainter>();
        if (!plotno_->begin(urzadzenie_)) {
            plotno_.reset();
            return nullptr;
        }
    }
    return plotno_.get();
}

bool TDrukarka::NowaStrona() {
    if (obraz_) {
        obraz_->fill(Qt::white);
        return true;
    }
    if (!Plotno()) return false;
    return drukarka_->newPage();
}

QPrinter& DrukarkaProgramu() {
    // Never freed: a job still open when the program ends is ended by the
    // window that opened it, before the application goes.
    static QPrinter* drukarka = new QPrinter(QPrinter::HighResolution);
    return *drukarka;
}

QString NazwaCeluWydruku(const QPrinter& drukarka) {
    if (drukarka.outputFormat() != QPrinter::PdfFormat) return drukarka.printerName();
    const QString plik = drukarka.outputFileName();
    return plik.isEmpty() ? QStringLiteral("Plik PDF") : QStringLiteral("Plik PDF: ") + QFileInfo(plik).fileName();
}

namespace {

// The printer whose setup dialog named a PDF file, and that file, until the
// printer's next job. The name is kept too: a printer made later at the
// same address names another file, or none.
struct TPlikUstawien {
    const QPrinter* drukarka = nullptr;
    QString plik;
};
TPlikUstawien& PlikUstawien() {
    static TPlikUstawien p;
    return p;
}

}  // namespace

void PlikZUstawien(const QPrinter& drukarka) {
    if (drukarka.outputFormat() == QPrinter::PdfFormat && !drukarka.outputFileName().isEmpty())
        PlikUstawien() = {&drukarka, drukarka.outputFileName()};
}

void ZapomnijPlikUstawien(QPrinter& drukarka) {
    TPlikUstawien& u = PlikUstawien();
    if (u.drukarka != &drukarka) return;
    if (u.plik == drukarka.outputFileName()) drukarka.setOutputFileName(QString());
    u = {};
}

TPlikPdf WybierzPlikPdf(QWidget* rodzic, QPrinter& drukarka) {
    if (drukarka.outputFormat() != QPrinter::PdfFormat) return TPlikPdf::Niepotrzebny;
    if (!drukarka.outputFileName().isEmpty()) {
        TPlikUstawien& u = PlikUstawien();
        if (u.drukarka != &drukarka || u.plik != drukarka.outputFileName()) return TPlikPdf::Niepotrzebny;
        u = {};
        return TPlikPdf::Wybrany;
    }
    TWyborPliku wybor{QStringLiteral("Drukuj do pliku PDF"), QStringLiteral("Pliki PDF (*.pdf)"), QStringLiteral("pdf"),
                      QSciezka(ZnajdzFoldery().dokumenty), {}, true};
    if (!WybierzPlik(rodzic, wybor) || wybor.nazwa.isEmpty()) return TPlikPdf::Anulowany;
    drukarka.setOutputFileName(wybor.nazwa);
    return TPlikPdf::Wybrany;
}

bool TDrukarka::Koniec() {
    if (!plotno_) return true;
    const bool dobrze = plotno_->end();
    plotno_.reset();
    return dobrze;
}

}  // namespace plat
