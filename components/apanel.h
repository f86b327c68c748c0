// TAPanel: a panel with a gradient background and a small square box that
// folds the panel to a strip (and back). A panel docked left or right folds
// its width, any other panel its height. Hovering over the box switches the
// box to its second pair of colours.
#pragma once

#include <cstdint>
#include <functional>

#include "panelbazowy.h"

class TAPanel : public TPanelBazowy {
    Q_OBJECT
public:
    explicit TAPanel(QWidget* owner = nullptr);

    int ARozmiar() const { return rozmiar_; }
    int AMargines() const { return margines_; }
    TAlignment APolozenie() const { return polozenie_; }
    int AGruboscLinii() const { return gruboscLinii_; }
    bool AutoUkrywanie() const { return autoUkrywanie_; }
    bool AktywneCalePole() const { return aktywneCalePole_; }
    uint32_t AKolorLinii1() const { return kolorLinii1_; }
    uint32_t AKolorLinii2() const { return kolorLinii2_; }
    uint32_t AKolorTla1() const { return kolorTla1_; }
    uint32_t AKolorTla2() const { return kolorTla2_; }
    uint32_t AKolorGrad() const { return kolorGrad_; }
    bool AHorGrad() const { return horGrad_; }

    // Store and repaint. SetKolorLinii1 and SetKolorTla1 also make the value
    // the box's current colour.
    void SetRozmiar(int v) { UstawIOdswiez(*this, rozmiar_, v); }
    void SetMargines(int v) { UstawIOdswiez(*this, margines_, v); }
    void SetPolozenie(TAlignment v) { UstawIOdswiez(*this, polozenie_, v); }
    void SetGruboscLinii(int v) { UstawIOdswiez(*this, gruboscLinii_, v); }
    void SetKolorLinii1(uint32_t v);
    void SetKolorLinii2(uint32_t v) { UstawIOdswiez(*this, kolorLinii2_, v); }
    void SetKolorTla1(uint32_t v);
    void SetKolorTla2(uint32_t v) { UstawIOdswiez(*this, kolorTla2_, v); }
    void SetKolorGrad(uint32_t v) { UstawIOdswiez(*this, kolorGrad_, v); }
    void SetHorGrad(bool v) { UstawIOdswiez(*this, horGrad_, v); }
    // Hide the child widgets while folded.
    void SetAutoUkrywanie(bool v) { autoUkrywanie_ = v; }
    // A press anywhere on the panel folds it, not only on the box.
    void SetAktywneCalePole(bool v) { aktywneCalePole_ = v; }

    // Top-left corner of the box, client coordinates.
    void daj_wspolrzedne(int& x, int& y) const;
    bool Rozwiniety() const { return rozwiniety_; }
    bool MyszNadPudelkiem() const { return myszNad_; }

    std::function<void(QObject* Sender)> OnAMini;  // after folding
    std::function<void(QObject* Sender)> OnAMaxi;  // after unfolding

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool BoczneDokowanie() const { return Align() == TAlign::Left || Align() == TAlign::Right; }
    bool WPudelku(QPointF p) const;
    void UstawRozmiarZwijany(int v);

    int rozmiar_ = 8;
    int margines_ = 5;
    TAlignment polozenie_ = TAlignment::LeftJustify;
    int gruboscLinii_ = 1;  // kept for the design; the box is drawn with a 1-pixel line
    bool autoUkrywanie_ = true;
    bool aktywneCalePole_ = false;
    uint32_t kolorLinii1_ = 0xFFFFFF;
    uint32_t kolorLinii2_ = 0xFFFFFF;
    uint32_t kolorTla1_ = 0xFF0000;
    uint32_t kolorTla2_ = 0xFFFF00;
    uint32_t kolorGrad_ = 0xC0C0C0;
    bool horGrad_ = false;

    bool rozwiniety_ = true;
    bool myszNad_ = false;
    uint32_t kolorLinii_ = 0xFFFFFF;  // the box's current colours
    uint32_t kolorTla_ = 0xFF0000;
    int zapisanaSzerokosc_ = 0;  // size before folding
    int zapisanaWysokosc_ = 0;
};
