#include "drukarka.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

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

bool TDrukarka::Koniec() {
    if (!plotno_) return true;
    const bool dobrze = plotno_->end();
    plotno_.reset();
    return dobrze;
}

}  // namespace plat
