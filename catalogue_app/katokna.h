// Pieces shared by the viewer's two search dialogs (the book filter and the
// reader search): a label that reports a click, a rounded frame, the row of
// a caption, a frame and a borderless edit box that a dialog builds for
// each published column when it opens and frees when it closes, and the
// dialogs' common base with its keys and click. Captions come from the
// catalogue file and are always shown as plain text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include "klawisze.h"

class QLineEdit;
class TPrzycisk;

class TEtykieta : public QLabel {
    Q_OBJECT
public:
    explicit TEtykieta(QWidget* rodzic);
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A rounded rectangle: blue outline, filled with its colour.
class TRamka : public QWidget {
    Q_OBJECT
public:
    TRamka(QWidget* rodzic, uint32_t wypelnienie);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    uint32_t wypelnienie_;
};

struct TWierszPola {
    TEtykieta* etykieta;
    TRamka* ramka;
    QLineEdit* pole;
};

// Where a dialog puts its rows: the caption's left edge and width, the
// frame's left edge and width; the edit box sits 4 pixels inside the frame.
struct TMiejsceWierszy {
    int lewoEtykiety;
    int szerEtykiety;
    int lewoRamki;
    int szerRamki;
};

// A painted button of the dialogs, its caption in UTF-8.
TPrzycisk* PrzyciskDialogu(QWidget* dialog, const char* napis, const QRect& miejsce);

// One row at the given top: the caption (code page 1250) right-aligned, the
// frame 4 pixels above it and 20 high, the edit box 14 high in the colour.
TWierszPola ZbudujWiersz(QWidget* dialog, int gora, const TMiejsceWierszy& m, const std::string& naglowek,
                         uint32_t kolor, std::function<void()> klik);
void UsunWiersze(std::vector<TWierszPola>& wiersze);

// An edit box's text as code page 1250, both ways.
void UstawTekstEdycji(QLineEdit* pole, const std::string& tekst);
std::string TekstEdycji(const QLineEdit* pole);

// The texts into the rows' edit boxes and back, row i with text i.
template <typename Teksty>
void WypelnijWiersze(const std::vector<TWierszPola>& wiersze, const Teksty& teksty) {
    for (size_t i = 0; i < wiersze.size() && i < teksty.size(); ++i) UstawTekstEdycji(wiersze[i].pole, teksty[i]);
}

template <typename Teksty>
void CzytajWiersze(const std::vector<TWierszPola>& wiersze, Teksty& teksty) {
    for (size_t i = 0; i < wiersze.size() && i < teksty.size(); ++i) teksty[i] = TekstEdycji(wiersze[i].pole);
}

// A search dialog: it sees the keys first (Enter and Esc are its own), and
// a click on its free surface is a command too.
class TDialogWierszy : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit TDialogWierszy(QWidget* owner);
    ~TDialogWierszy() override;

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    std::vector<TWierszPola> Wiersze;

protected:
    // The least size holds every control the dialog shows now, with the
    // margin its leftmost control keeps from the left edge; called once
    // the rows are built.
    void UstawNajmniejszy();
    virtual void Enter() = 0;
    virtual void Escape() = 0;
    virtual void Klik() = 0;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
