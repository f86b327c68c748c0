// The print dialog of every grid: the user edits the title, the margins, the
// zoom, the colouring, the headers, the selection and the page range, looks
// at a preview of any page and prints. Several tables can go one below the
// other on one sheet: when "Wysuń kartkę po wydrukowaniu tej tabeli." is not
// ticked, the print job stays open after a table, the dialog remembers how far
// down the sheet it got and what is already on it, and the next table (of
// any window) starts below.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QImage>
#include <QString>

#include "klawisze.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QSpinBox;
class TRadioGroup;

namespace Celledi {
class TCellEdi;
}
namespace plat {
class TDrukarka;
}

class Tffdruk : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 50;
    // The box the preview is fitted into.
    static constexpr int PodgladLewo = 302;
    static constexpr int PodgladGora = 35;
    static constexpr int PodgladBok = 400;

    explicit Tffdruk(QWidget* owner = nullptr);
    // An open job is ended: what is on the sheet comes out.
    ~Tffdruk() override;

    // Shows the dialog for the grid, modally; returns the title as the user
    // left it.
    QString Drukuj(Celledi::TCellEdi* siatka, const QString& tytul);
    // Lays the grid out again (after any change of the options).
    void Strony();
    // Sizes the preview to the printer's page.
    void UkladPodgladu();
    // Fills the sheet image white.
    void CzyscArkusz();

    // "1 strona", "3 strony", "5 stron", "0 stron".
    static QString OpisLiczbyStron(int liczba);

    // The printer it prints on: the program's printer unless one is given
    // (nullptr: the program's again). Not while a job is open.
    void UstawDrukarke(QPrinter* drukarka);
    QPrinter& Drukarka() const { return *drukarka_; }

    // State of the sheet, as the preview and the next table see it.
    bool ZadanieOtwarte() const { return zadanie_ != nullptr; }
    int PozycjaArkusza() const { return pozycjaArkusza_; }
    int LiczbaStron() const { return liczbaStron_; }
    int StronaPodgladu() const { return stronaPodgladu_; }
    const QImage& Arkusz() const { return arkusz_; }

    // Controls. Each spinner is the edit box and its arrows in one.
    QLabel* Label1;
    QLineEdit* Edit1;  // title
    QGroupBox* GroupBox1;
    QSpinBox* UpDown1;  // left margin [mm]
    QSpinBox* UpDown2;  // right margin
    QSpinBox* UpDown3;  // top margin
    QSpinBox* UpDown4;  // bottom margin
    QLabel* Label5;
    QSpinBox* UpDown5;  // zoom [%]
    QCheckBox* CheckBox1;  // selection only
    QCheckBox* CheckBox2;  // header column
    QCheckBox* CheckBox3;  // header row
    QLabel* Label2;        // page count
    QLabel* Label3;
    QSpinBox* UpDown6;  // first page to print
    QLabel* Label4;
    QSpinBox* UpDown7;  // last page to print
    TRadioGroup* RadioGroup1;  // colour mode
    QCheckBox* CheckBox4;      // end the sheet after this table
    QCheckBox* CheckBox5;      // title on every page
    QLabel* Panel4;            // status line
    QPushButton* Button3;      // "Opcje"
    QPushButton* Button1;      // "Drukuj"
    QPushButton* Button2;      // "Zamknij"
    QWidget* Panel_gorny;
    QLabel* Label6;   // printer name
    QLabel* Label11;  // "<<"
    QLabel* Label12;  // "Strona n    >>"
    QWidget* PaintBox1;  // the preview

    void Button1Click();  // "Drukuj"
    void Button2Click();  // "Zamknij"
    void Button3Click();  // "Opcje"
    void Label11Click();
    void Label12Click();

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    // Paints the preview of the current page on a canvas of the preview's size.
    void PaintBox1Paint(QPainter& plotno);

private:
    enum class TOtwarcie { Otwarte, Anulowane, Blad };
    // Begins a job: asks for the PDF file when the printer names none.
    TOtwarcie OtworzZadanie();
    // Ends the open job (the sheet comes out); false when the printer failed.
    bool ZamknijZadanie();
    // Feeds a new sheet of the open job; false when the printer refused.
    bool NowyArkusz();
    // Shows the failure; the job ends when it broke or when the sheet was
    // to come out after this table.
    void Niepowodzenie(bool zadanieZepsute);
    // Lays the grid out with the dialog's options from that sheet position.
    int Uloz(int startY);
    QString NazwaDrukarki() const;
    std::string TytulCp1250() const;

    Celledi::TCellEdi* siatka_ = nullptr;
    QPrinter* drukarka_;
    std::unique_ptr<plat::TDrukarka> zadanie_;  // the open job, if any
    bool plikWybrany_ = false;  // the PDF file of the open job was asked for
    QImage arkusz_;  // what the open sheet holds, at the preview's scale
    bool pierwszyRaz_ = true;
    int liczbaStron_ = 0;
    int stronaPodgladu_ = 0;
    int pozycjaArkusza_ = 0;  // printer y where the last table ended; 0 = new sheet
    int lewoPodgladu_ = PodgladLewo;  // left edge of the preview box
};

extern Tffdruk* ffdruk;
