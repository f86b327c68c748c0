// The paste-import window: five steps that tell how to move a table of books
// or readers from a spreadsheet into the holdings or readers list by
// clipboard paste. While it is open, the lists it guards are locked: their
// header clicks do not sort (the sort arrow turns red), their search button
// and Ctrl+F do not open the filter, and the menu items the lists give here
// are disabled. Closing it unlocks everything again.
//
// The holdings and readers lists register themselves with Pilnuj once both
// windows exist; a list registered while the window is open is locked at once.
#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

#include "klawisze.h"

class QAction;
class TPrzycisk;
class Tffvreluniwer;

class Tffvrelimport : public QWidget, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelimport(QWidget* rodzic = nullptr);
    ~Tffvrelimport() override;

    // Guards a list and the menu items of its search ("&Wyszukaj książkę"
    // and the pop-up "Wyszukaj", or the readers' counterparts).
    void Pilnuj(Tffvreluniwer* lista, std::vector<QAction*> pozycje = {});
    // Whether the guarded lists are locked now.
    bool Blokuje() const { return blokuje_; }

    TPrzycisk* Przycisk1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Key preview: F1 asks for the window's help topic.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    struct TStraz {
        QPointer<Tffvreluniwer> lista;
        std::vector<QPointer<QAction>> pozycje;
    };
    void Zablokuj(bool tak);
    static void Zablokuj(const TStraz& s, bool tak);

    std::vector<TStraz> straze_;
    bool blokuje_ = false;
};

extern Tffvrelimport* ffvrelimport;
