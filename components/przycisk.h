// TPrzycisk: a painted button with rounded corners that changes its outline
// and fill while the mouse is over it. The caption is drawn in the widget's
// font and its text colour (palette WindowText), exactly as it stands: an
// "&" is shown, not turned into an underline.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "odswiez.h"

class TPrzycisk : public QWidget {
    Q_OBJECT
public:
    explicit TPrzycisk(QWidget* owner = nullptr);

    int GruboscLinii() const { return gruboscLinii_; }
    uint32_t KolorLinii1() const { return kolorLinii1_; }
    uint32_t KolorLinii2() const { return kolorLinii2_; }
    uint32_t KolorTla1() const { return kolorTla1_; }
    uint32_t KolorTla2() const { return kolorTla2_; }
    const std::string& Napis() const { return napis_; }  // code page 1250
    int Rh() const { return rh_; }
    int Rv() const { return rv_; }

    // Each setter stores the value and repaints the button.
    void SetGruboscLinii(int v) { UstawIOdswiez(*this, gruboscLinii_, v); }
    void SetKolorLinii1(uint32_t v) { UstawIOdswiez(*this, kolorLinii1_, v); }
    void SetKolorLinii2(uint32_t v) { UstawIOdswiez(*this, kolorLinii2_, v); }
    void SetKolorTla1(uint32_t v) { UstawIOdswiez(*this, kolorTla1_, v); }
    void SetKolorTla2(uint32_t v) { UstawIOdswiez(*this, kolorTla2_, v); }
    void SetNapis(const std::string& v) { UstawIOdswiez(*this, napis_, v); }
    void SetRh(int v) { UstawIOdswiez(*this, rh_, v); }
    void SetRv(int v) { UstawIOdswiez(*this, rv_, v); }

    // True while the mouse is over the button.
    bool MyszNad() const { return myszNad_; }

    std::function<void(QObject* Sender)> OnClick;

protected:
    // Hover off, then OnClick.
    virtual void Click();

    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void UstawMyszNad(bool nad);

    int gruboscLinii_ = 1;
    uint32_t kolorLinii1_ = 0xFFFFFF;
    uint32_t kolorLinii2_ = 0x808080;
    uint32_t kolorTla1_ = 0xFFFF00;
    uint32_t kolorTla2_ = 0xFF0000;
    std::string napis_ = "Napis";
    int rh_ = 20;
    int rv_ = 20;
    bool myszNad_ = false;
    bool wcisniety_ = false;  // a left press began on the button
};
