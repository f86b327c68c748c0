// The universal grid form: the base window of every record list. It keeps
// the display columns and rows (positions, not records), answers the grid's
// questions through virtual operations of its subclasses, and owns the
// refresh cycle, header sorting, the toolbar commands and their keys,
// copying cells, the search for a scanned code and the window's block in
// the data file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QStyle>
#include <QWidget>

#include "celledi.h"
#include "klawisze.h"
#include "stany_okien.h"
#include "zmiany_rekordow.h"

class QFrame;
class QLabel;
class QToolButton;

// What one refresh of a list redoes, combined with |. Przebuduj rebuilds the
// display columns and rows from the data and clears DoPrzebudowy; Sortuj
// sorts the rows by the chosen column; Rozmiar lays the grid out again and
// repaints all its cells. The subclass hooks PrzedOdswiezeniem and
// PoOdswiezeniu run on every refresh, also with TOdswiez::Nic.
enum class TOdswiez : unsigned {
    Nic = 0,
    Przebuduj = 1,
    Sortuj = 2,
    Rozmiar = 4,
    Wszystko = Przebuduj | Sortuj | Rozmiar,
};
constexpr TOdswiez operator|(TOdswiez a, TOdswiez b) {
    return static_cast<TOdswiez>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Whether the set holds every flag of the other.
constexpr bool Zawiera(TOdswiez zestaw, TOdswiez flagi) {
    return (static_cast<unsigned>(zestaw) & static_cast<unsigned>(flagi)) == static_cast<unsigned>(flagi);
}
// The flags when the condition holds, none otherwise.
constexpr TOdswiez OdswiezJesli(bool warunek, TOdswiez flagi) { return warunek ? flagi : TOdswiez::Nic; }

// Runs an edit of a holding's or reader's attributes and tells whether it
// changed any. The loans, which no attribute edit touches, are set aside
// meanwhile, so that only the attributes are copied and compared.
template <typename TRekord, typename FZapis>
bool ZmieniaAtrybuty(TRekord& rekord, FZapis&& zapis) {
    struct TOdlozone {
        TRekord& rekord;
        decltype(rekord.wypozyczenia) wypozyczenia = std::move(rekord.wypozyczenia);
        ~TOdlozone() { rekord.wypozyczenia = std::move(wypozyczenia); }  // back even when the edit throws
    } odlozone{rekord};
    rekord.wypozyczenia.clear();
    const TRekord przed = rekord;
    zapis(rekord);
    return !(rekord == przed);
}

class Tffvreluniwer : public QWidget, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    // The grid's types as every list's handlers take them.
    using TCellEdi = Celledi::TCellEdi;
    using TTekstOczka = Celledi::TTekstOczka;

    explicit Tffvreluniwer(QWidget* rodzic = nullptr);
    ~Tffvreluniwer() override;

    // --- Virtual operations of the subclasses.
    virtual void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko);
    virtual void PrzedOdswiezeniem() {}
    virtual void PoOdswiezeniu() {}
    virtual bool DodajRekord(int32_t wzor);
    // Adds up to ile records like wzor (-1: empty ones) for the add-many
    // command; how many were added. By default one DodajRekord each.
    virtual int DodajRekordy(int32_t wzor, int ile);
    virtual bool UsunRekord(int32_t rekord);
    virtual bool Filtruj();
    virtual bool PokazKarte(int32_t rekord);
    virtual bool Ponaglij(int32_t rekord);
    virtual bool KolumnaWidoczna(int i, int32_t& id) = 0;
    virtual bool PasujeDoFiltru(int i, bool& ukryty);
    virtual bool MikroEdytowalne() { return false; }
    virtual void TekstBiezacejKomorki(std::string& tekst) { tekst.clear(); }
    virtual void FiltrujZnak(char&) {}
    virtual bool UstawTekstZaznaczonych(const std::string&) { return false; }
    // A press on the record-colour square Shape2 (the lists that colour
    // their records pick the colour there).
    virtual void Shape2MouseDown() {}
    // The kind of records the display rows are positions of; Zadne when
    // they are positions of something else.
    virtual TRekordy RekordyWierszy() const { return TRekordy::Zadne; }
    // The program-wide notice of changed record positions (one operation
    // of any window). A list whose rows name such records drops the removed
    // ones and renumbers the rest, rebuilds after new data, and takes added
    // records in at its next rebuild; any other list repaints. The window
    // whose own operation it was keeps its rows itself.
    virtual void ZmianaRekordow(const TZmianaRekordow& zmiana);
    // For a window that shows what belongs to one record, kept at pozycja:
    // after a change the record is at nowa, or gone when istnieje is false.
    // A gone record closes the window; a shown window takes the record at
    // its new place through ustaw (caption and rows); a hidden one keeps
    // the place and drops its rows until it is shown again.
    void PodazajZa(int32_t& pozycja, int32_t nowa, bool istnieje, const std::function<void(int32_t)>& ustaw);

    // --- The refresh cycle and the two lists.
    void Odswiez(TOdswiez co);
    void ZbudujListy();
    void Sortuj();
    // The grid's data columns and rows to the sizes of the two lists (at
    // least one each). Until the columns are first built, and again after
    // PorzucListy, the grid keeps the column count of its layout: that is
    // the layout of the window's state in the data file, which a list that
    // was not shown since the file was read must give back unchanged.
    void UstawRozmiar();
    // Drops both lists until the next rebuild, for a window that is not
    // shown when its records were replaced or left: the grid shows one
    // empty row and keeps its columns and their widths.
    void PorzucListy();
    // After new data replaced every record: a shown list rebuilds at once, a
    // hidden one drops its lists until it is shown.
    void PrzebudujNoweDane();
    void WstawWiersz(int p);
    void UsunWiersz(int y);
    int IleKolumn() const { return static_cast<int>(Kolumny.size()); }
    int IleWierszy() const { return static_cast<int>(Wiersze.size()); }
    int32_t KolumnaId(int x) const { return x >= 0 && x < IleKolumn() ? Kolumny[static_cast<size_t>(x)] : -1; }
    int32_t Rekord(int y) const { return Wiersze[static_cast<size_t>(y)]; }
    // The display row of the last scanned code, -1 when none.
    int32_t ZnajdzKod();
    bool PasujeDoSkanu(int32_t rekord) const;
    // Whether the list feeds its keys to the barcode scanner's capture now:
    // a list that acts on a prefix, while the options' scanner switch is on.
    virtual bool SluchaSkanera() const;
    // A code the scanner finished while the list had the keys. A code with
    // the list's prefix becomes the general state's scanned code and the
    // cursor moves to its row; a code with another prefix is ignored.
    virtual void KodZeSkanera(char prefiks, const std::string& kod);

    // --- Commands and their keys.
    void SpeedButton1Click();  // add
    void dodaj_wiele();
    void SpeedButton2Click();  // delete
    void SpeedButton3Click();  // search and filter
    void SpeedButton6Click();  // loan card
    void SpeedButton7Click();  // remind
    void SpeedButton4Click();  // print
    void SpeedButton5Click();  // close
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    // --- The grid's events.
    void CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& tekst, Celledi::TSchowekStrumien* s);
    void CellEdi1LeftTopAkcja(TCellEdi* Sender, int Button, plat::TShiftState Shift);
    void CellEdi1GrafOczko(TCellEdi* Sender, int x, int y, int x0, int y0);
    void CellEdi1TopInfoAkcja(TCellEdi* Sender, int poz, int Button, plat::TShiftState Shift);

    // --- The window's block in the data file (its place k among the 22).
    void PowiazStan(int k);
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // Fields.
    int32_t KolumnaSortu = 0;
    bool Malejaco = false;
    std::vector<int32_t> Kolumny;
    std::vector<int32_t> Wiersze;
    bool DoPrzebudowy = true;
    bool Zablokowana = false;
    int32_t RodzajListy = -1;
    // The catalogue viewer's variant: adding, deleting, lending, reminding
    // and saving do nothing.
    bool TylkoOdczyt = false;
    // The prefix of the scanned codes the list acts on: "$" a holding, "%" a
    // reader, 0 when the list does not listen to the scanner.
    char PrefiksSkanu = 0;
    // What Ctrl+S runs: the library program's data module installs the save
    // of the data file here; the viewer has no writer.
    static inline std::function<void()> ZapiszDane;

    // Controls.
    QLabel* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    TCellEdi* CellEdi1 = nullptr;

protected:
    // The scanner's indicator ramka: a square of 20 pixels while the scanner
    // is off; while it is on, 120 wide with its caption napis shown in it, or
    // as large as the caption and its margins need.
    static void PokazSkaner(QFrame& ramka, QLabel& napis, bool skaner);
    // Activating the window brings its cells up to date with what other
    // windows changed meanwhile: the grid repaints, with the rows, their
    // order and the cursor kept.
    bool event(QEvent* e) override;

private:
    int WierszKursora() const;
    bool kolumnyZbudowane_ = false;  // Kolumny built by ZbudujListy and not dropped since
    int stan_ = -1;
    int sluchacz_ = 0;
};

// The key layer's capture for the barcode scanner, which the program
// installs at start: the keys of a list window that listens go to the
// scanner's capture first, and a key the capture takes reaches no window and
// no control. While the scanner switch is on, the keys of every other window
// go to the capture too, and the codes it finishes there are dropped. While
// a code is being read, the Shift and Ctrl presses of the scanner's typing
// are taken too.
bool KlawiszSkanera(QWidget* okno, const plat::TKlawisz& klawisz);

// A flat 28 x 28 button of a list's toolbar with its glyph and hint (UTF-8),
// named nazwa.
QToolButton* PrzyciskPaska(QWidget* rodzic, QStyle::StandardPixmap ikona, const char* podpowiedz, const char* nazwa);

// The sort mark of the sorted column's heading cell: its size, and its gap
// from the heading's text, which it never covers while the cell has room.
inline constexpr int kSzerZnakuSortu = 15;
inline constexpr int kWysZnakuSortu = 8;
inline constexpr int kOdstepZnakuSortu = 3;
// The width a centred heading needs besides its text, so that the mark
// fits on either side of it inside the cell's margins.
inline constexpr int kMiejsceZnakuSortu = 2 * (kSzerZnakuSortu + kOdstepZnakuSortu + 3);

// Cell fillers of the list windows: "....." for a cell outside the data,
// "???" on white for a reference that names no record, a real number.
void OczkoPuste(Celledi::TTekstOczka& oczko, int i);
void OczkoBledne(Celledi::TTekstOczka& oczko, int i);
void TekstRzeczywisty(Celledi::TTekstOczka& oczko, int i, double wartosc, int n);
