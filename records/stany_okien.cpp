/*
 * Holds the window rectangles and grid layouts of a data file between reading and writing, and
 * passes them to and from the live windows. After Wczytaj has filled the store, RozdajStanyOkien
 * hands the states to the bound windows; before Zapisz, ZbierzStanyOkien collects them again. One
 * window number indexes the store, the table of bound windows and the table of descriptions, and
 * it is also the order of the blocks in the stream. A window that is not bound keeps the state
 * last stored for it.
 */
#include "stany_okien.h"

#include "wersja.h"

TStanyOkien* StanyOkien = nullptr;

namespace {

// A static inside a function is made on first use, so windows can be bound at any point of the
// start-up. All entries begin as null.
std::array<TOknoZeStanem*, TStanyOkien::kOkien>& Okna() {
    static std::array<TOknoZeStanem*, TStanyOkien::kOkien> okna{};
    return okna;
}

}  // namespace

// A number out of range is ignored. The table does not own the windows, so a window has to be
// unbound before it is destroyed.
void PowiazOkno(int k, TOknoZeStanem* okno) {
    if (k >= 0 && k < TStanyOkien::kOkien) Okna()[static_cast<size_t>(k)] = okno;
}

void ZbierzStanyOkien() {
    if (!StanyOkien) return;
    for (int k = 0; k < TStanyOkien::kOkien; ++k)
        if (TOknoZeStanem* o = Okna()[static_cast<size_t>(k)]) o->OddajStan(StanyOkien->Okno(k));
}

void RozdajStanyOkien() {
    if (!StanyOkien) return;
    for (int k = 0; k < TStanyOkien::kOkien; ++k)
        if (TOknoZeStanem* o = Okna()[static_cast<size_t>(k)]) o->WezStan(StanyOkien->Okno(k));
}

namespace {

// How a grid's layout block is read: by the generation that the file's
// letter calls for, or always as the newest one.
enum TOdczytSiatki { PoWersji, Zawsze2005 };

struct TOpisOkna {
    const char* nazwa;
    std::vector<TOdczytSiatki> siatki;
    char odWersji;  // files older than this letter lack the block
};

// Row k describes block k, so the order of the rows is part of the file format. Each entry in the
// braces stands for one grid, and a letter of 0 means that the block is read for every version.
const std::array<TOpisOkna, TStanyOkien::kOkien>& Opisy() {
    static const std::array<TOpisOkna, TStanyOkien::kOkien> opisy = {{
        {"Tffvrelmain", {}, 0},
        {"Tffvrelksiazka", {PoWersji}, 0},
        {"Tffvrelczytelnik", {PoWersji}, 0},
        {"Tffvrelstringedit", {PoWersji}, 0},
        {"Tffvrelmultilist", {PoWersji, Zawsze2005}, 0},
        {"Tffvrelwypozczyt", {PoWersji}, 0},
        {"Tffvrelwypozksi", {PoWersji}, 0},
        {"Tffvrelszukajczyt", {PoWersji}, 0},
        {"Tffvrelszukajksi", {PoWersji}, 0},
        {"Tffvrelupomn", {PoWersji}, 0},
        {"Tffvrelfiltr", {}, 0},
        {"Tffvrelnowyrok", {}, 0},
        {"Tffvrelprom", {PoWersji}, 0},
        {"Tffvrelubytkiusuwanie", {}, 0},
        {"Tffvrelprzeszacowanie", {}, 0},
        {"Tffvrelinwent", {PoWersji}, 0},
        {"Tffvrelzestawienie", {PoWersji}, 0},
        {"Tffvrelraportogolny", {Zawsze2005}, 0},
        {"Tffvrelraportinwent", {Zawsze2005}, 'H'},
        {"Tffvrelraportruch", {Zawsze2005}, 'S'},
        {"Tffvrelhist", {}, 0},
        {"Tffvrelczytwoddziale", {Zawsze2005}, 'b'},
    }};
    return opisy;
}

// The dictionary picker's second grid came into the file after "R".
constexpr int kOknoWyboru = 4;

// Index of the first block after which files older than "T" carry two
// obsolete blocks.
constexpr int kPoPrzeszacowaniu = 14;

// The texts vary in length, so they must be read to find where they end. With all five empty this
// passes over 37 bytes: five length bytes and twice 16.
void PominPrzestarzaleBloki(plat::CzytnikBajtow& s) {
    std::string t;
    for (int i = 0; i < 3; ++i) CzytajKrotkiTekst(s, t);
    s.Pomin(16);
    for (int i = 0; i < 2; ++i) CzytajKrotkiTekst(s, t);
    s.Pomin(16);
}

// The layout written for a grid whose window has given none: a header and
// one data cell each way, at the default sizes.
uklad::TUkladSiatki DomyslnyUklad() {
    uklad::TUkladSiatki u;
    u.ColWidths.assign(2, u.DefaultSzerIo);
    u.RowHeights.assign(2, u.DefaultWysIo);
    return u;
}

}  // namespace

TStanyOkien::TStanyOkien() {
    // Gives each window one empty slot per described grid; Wczytaj indexes these slots without
    // checking their number.
    for (int k = 0; k < kOkien; ++k) okna_[static_cast<size_t>(k)].siatki.resize(Opisy()[static_cast<size_t>(k)].siatki.size());
}

const char* TStanyOkien::NazwaOkna(int k) { return Opisy()[static_cast<size_t>(k)].nazwa; }

void TStanyOkien::Wczytaj(plat::CzytnikBajtow& s, char wersja) {
    for (int k = 0; k < kOkien; ++k) {
        const TOpisOkna& opis = Opisy()[static_cast<size_t>(k)];
        // A block the file lacks takes no bytes from the stream, so it must be skipped before
        // anything is read.
        if (opis.odWersji && !WersjaOd(wersja, opis.odWersji)) continue;
        TStanOkna& okno = okna_[static_cast<size_t>(k)];
        TProstokat p;
        if (!CzytajProstokat(s, p)) throw plat::BladOdczytu("brak położenia okna");
        okno.prostokat = p;
        for (size_t g = 0; g < opis.siatki.size(); ++g) {
            if (k == kOknoWyboru && g == 1 && !WersjaOd(wersja, 'S')) continue;
            const bool nowy = opis.siatki[g] == Zawsze2005 || uklad::GeneracjaUkladu(wersja) == 2005;
            // The grid is read into a copy that reaches the store only after success. Blocks
            // stored before an exception stay changed.
            TStanSiatki stan = okno.siatki[g].value_or(TStanSiatki{});
            if (nowy) {
                // The letter is only peeked at, so the layout reader still starts at the first
                // byte of the block.
                stan.litera = s.PodejrzyjU8();
                if (!uklad::odczytaj2005(s, stan.uklad)) throw plat::BladOdczytu("brak układu siatki");
            } else {
                uklad::odczytajUklad(s, stan.uklad, wersja);
                // Marks that no letter was read, which makes Zapisz use the letter of the file
                // being written.
                stan.litera = -1;
            }
            okno.siatki[g] = stan;
        }
        // These bytes lie between two window blocks; leaving them unread would shift every later
        // block.
        if (k == kPoPrzeszacowaniu && !WersjaOd(wersja, 'T')) PominPrzestarzaleBloki(s);
    }
}

void TStanyOkien::Zapisz(plat::PisarzBajtow& s, char litera) const {
    for (const TStanOkna& okno : okna_) {
        ZapiszPolozenie(s, okno.prostokat.value_or(TProstokat{}));
        for (const auto& siatka : okno.siatki) {
            // Grids are written in the newest format even if they were read in an older one.
            if (siatka) uklad::zapisz2005(s, siatka->uklad, siatka->litera >= 0 ? static_cast<char>(siatka->litera) : litera);
            else uklad::zapisz2005(s, DomyslnyUklad(), litera);
        }
    }
}
