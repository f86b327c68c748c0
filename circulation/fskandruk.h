// The label-sheet dialog: prints the labels a list collected (a name line
// and a Code 39 barcode each) on sheets of sticky labels. The user sets the
// margins, the columns and rows of labels per page and the label size,
// looks at a small preview of any page (one grey box per label) and prints
// a range of pages on the program's printer; with no printer installed the
// sheets go to a PDF file, whose page sets the layout.
//
// The layout of a page is a plain computation (UkladEtykiet), so that it is
// tested alone; the dialog keeps its results in the fields below.
#pragma once

#include <cstdint>
#include <memory>

#include <QDialog>
#include <QString>

#include "etykiety.h"
#include "klawisze.h"

class QGroupBox;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QSpinBox;
class TRadioGroup;

namespace plat {
class TDrukarka;
}

// Millimetres to dots at a resolution, truncated: dpi / 25.4 x mm.
int32_t MmNaPunkty(int dpi, double mm);

// What a page of labels looks like, in the target's dots and in preview
// pixels. A target that reports no size or resolution gives a page of one
// dot: nothing divides by zero.
struct TUkladEtykiet {
    int32_t szerokoscStrony = 1;  // printable area, dots
    int32_t wysokoscStrony = 1;
    int32_t lewy = 0, prawy = 0, gorny = 0, dolny = 0;  // margins, dots
    int32_t szerokoscPodgladu = 1;  // preview box, pixels
    int32_t wysokoscPodgladu = 1;
    int32_t lewyP = 0, prawyP = 0, gornyP = 0, dolnyP = 0;  // margins, preview pixels
    int32_t stron = 1;
};
struct TMarginesyMm {
    int lewy = 0, prawy = 0, gorny = 0, dolny = 0;
};
TUkladEtykiet UkladEtykiet(int szerokosc, int wysokosc, int dpiX, int dpiY, const TMarginesyMm& mm, int kolumn,
                           int wierszy, int etykiet);

// "2 strony, 45 etykiet."
QString OpisEtykiet(int stron, int etykiet);

class Tffskandruk : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 60;
    static constexpr int BokPodgladu = 200;

    explicit Tffskandruk(QWidget* owner = nullptr);
    ~Tffskandruk() override;

    // Shows the dialog with that caption for the labels, modally. The list
    // is read while the dialog is shown.
    void Drukuj(const QString& tytul, const TListaEtykiet& etykiety);
    // All of Drukuj but showing the dialog: the labels are taken and laid
    // out with the settings as they stand.
    void Przygotuj(const QString& tytul, const TListaEtykiet& etykiety);
    // Lays the pages out anew (after a change of a margin, a count, the
    // label size or the printer).
    void Uklad();

    // The printer it prints on: the program's printer unless one is given
    // (nullptr: the program's again).
    void UstawDrukarke(QPrinter* drukarka);
    QPrinter& Drukarka() const { return *FPrinter; }

    // True when the last printing went through (or was not needed).
    bool Wydrukowano() const { return wydrukowano_; }

    // Controls. Each spinner is the edit box and its arrows in one.
    QWidget* Panel_gorny;
    QLabel* Label6;   // printer name
    QLabel* Label11;  // "<<"
    QLabel* Label12;  // "Strona n  >>"
    QGroupBox* GroupBox1;
    QSpinBox* UpDown1;  // left margin [mm]
    QSpinBox* UpDown2;  // right margin
    QSpinBox* UpDown3;  // top margin
    QSpinBox* UpDown4;  // bottom margin
    QSpinBox* UpDown5;  // columns
    QSpinBox* UpDown6;  // rows
    QLabel* Label14;
    TRadioGroup* RadioGroup1;  // label size
    QWidget* Panel1;
    QLabel* Label2;     // page and label counts
    QSpinBox* UpDown7;  // print from page
    QSpinBox* UpDown8;  // to page
    QLabel* Panel4;     // the page being printed
    QWidget* PaintBox1;  // the preview
    QPushButton* Button1;  // "Drukuj"
    QPushButton* Button3;  // "Opcje"
    QPushButton* Button2;  // "Zamknij"

    void Edit1Change();
    void RadioGroup1Click();
    void Edit7Change();
    void Edit8Change();
    void Label11Click();
    void Label12Click();
    void PaintBox1Paint(QPainter& plotno);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    // The state the preview and the printing work from.
    QPrinter* FPrinter;
    int32_t FEtykiet = 0;
    int32_t FStron = 1;
    int32_t FStronaPodgladu = 1;
    int32_t FRozmiar = 5;         // about the width of a character, mm
    int32_t FWysokoscPaska = 8;   // mm
    const TListaEtykiet* FEtykiety = nullptr;
    TUkladEtykiet FUklad;

private:
    // Begins the job on the printer, asking for the PDF file when needed;
    // nullptr when cancelled or failed (wydrukowano_ tells which).
    std::unique_ptr<plat::TDrukarka> OtworzZadanie();
    // Prints pages od to do_ on the open job; false when the printer refused.
    bool DrukujStrony(plat::TDrukarka& cel, int od, int do_);
    // Forgets the PDF file asked for at the start of the job.
    void ZapomnijPlik();

    bool wydrukowano_ = true;
    bool plikWybrany_ = false;  // the PDF file of this job was asked for
};

extern Tffskandruk* ffskandruk;
