/*
 * Converts a TUkladSiatki to and from the three binary block layouts. Fields carry no tags, so the
 * order of the calls is the format, and each write helper must stay in step with its read partner.
 * The 2004 and 2005 layouts share the three-font and defaults helpers, so a change there alters
 * both. Block readers fill a copy, check the fixed counts and only then assign it to the caller's
 * layout, which is how a failed read leaves that layout alone.
 */
#include "ukladsiatki.h"

namespace uklad {

namespace {

void PiszStyl(plat::PisarzBajtow& s, const TOpisCzcionki& f) {
    s.U8(f.Pogrubiona ? 1 : 0);
    s.U8(f.Kursywa ? 1 : 0);
    s.U8(f.Podkreslona ? 1 : 0);
    s.U8(f.Przekreslona ? 1 : 0);
}

// A name longer than any reader accepts is cut to the longest it accepts.
void PiszFont(plat::PisarzBajtow& s, const TOpisCzcionki& f, bool zZestawem) {
    const std::string_view nazwa = std::string_view(f.Nazwa).substr(
        0, static_cast<size_t>(zZestawem ? NajdluzszaNazwaCzcionki : NajdluzszaNazwaCzcionki2002));
    // The length written is that of the cut name: a 40-byte name is stored as 40 in a full record
    // and as 31 in a 2002 one.
    s.I32(static_cast<int32_t>(nazwa.size()));
    s.Bajty(nazwa);
    s.I32(f.Rozmiar);
    PiszStyl(s, f);
    s.U32(f.Kolor);
    if (zZestawem) s.U8(f.ZestawZnakow);
}

// The name was kept in a zero-terminated buffer: a stored zero byte ends it.
void CzytajFont(plat::CzytnikBajtow& s, TOpisCzcionki& f, bool zZestawem, int32_t najdluzsza) {
    // Checked before the cast below, where a negative length would turn into a huge size. Fields
    // are set as they are read; the block readers pass fonts of their working copy, so a later
    // throw does no harm.
    const int32_t n = s.I32();
    if (n < 0 || n > najdluzsza) throw plat::BladOdczytu("długość nazwy czcionki poza zakresem");
    std::string_view nazwa = s.Bajty(static_cast<size_t>(n));
    f.Nazwa = std::string(nazwa.substr(0, nazwa.find('\0')));
    f.Rozmiar = s.I32();
    f.Pogrubiona = s.U8() != 0;
    f.Kursywa = s.U8() != 0;
    f.Podkreslona = s.U8() != 0;
    f.Przekreslona = s.U8() != 0;
    f.Kolor = s.U32();
    // Without the byte, the font keeps the character set it came with.
    if (zZestawem) f.ZestawZnakow = s.U8();
}

// Each list carries its own count: six widths take 4 + 6 x 4 = 28 bytes.
void PiszRozmiary(plat::PisarzBajtow& s, const std::vector<int32_t>& rozmiary) {
    s.I32(static_cast<int32_t>(rozmiary.size()));
    for (int32_t r : rozmiary) s.I32(r);
}

void CzytajRozmiary(plat::CzytnikBajtow& s, std::vector<int32_t>& rozmiary) {
    const int32_t n = s.I32();
    if (n < 1 || n > NajwiecejLiniiSiatki) throw plat::BladOdczytu("liczba kolumn lub wierszy siatki poza zakresem");
    // The count comes from the stream, so n elements of 4 bytes are demanded before memory is set
    // aside for them.
    s.WymagajElementow(static_cast<uint64_t>(n), 4);
    std::vector<int32_t> nowe(static_cast<size_t>(n));
    for (int32_t& r : nowe) r = s.I32();
    rozmiary = std::move(nowe);
}

void PiszKolumnyIWiersze(plat::PisarzBajtow& s, const TUkladSiatki& u) {
    PiszRozmiary(s, u.ColWidths);
    PiszRozmiary(s, u.RowHeights);
}

void CzytajKolumnyIWiersze(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    CzytajRozmiary(s, u.ColWidths);
    CzytajRozmiary(s, u.RowHeights);
}

// A grid keeps at least one column and one row outside its fixed part; the
// older blocks keep the fixed counts the grid had, so the check covers them
// too (else a layout read from an old file would be saved in a block that no
// reader accepts).
void SprawdzStale(const TUkladSiatki& u) {
    // Needs the size lists already read. With six columns, 0 to 5 fixed ones pass and 6 throws.
    if (u.FixedCols < 0 || u.FixedCols >= static_cast<int32_t>(u.ColWidths.size()) || u.FixedRows < 0 ||
        u.FixedRows >= static_cast<int32_t>(u.RowHeights.size()))
        throw plat::BladOdczytu("liczba stałych kolumn lub wierszy siatki poza zakresem");
}

void PiszTrzyFonty(plat::PisarzBajtow& s, const TUkladSiatki& u) {
    zapisz_font(s, u.Font);
    zapisz_font(s, u.FontInfo);
    zapisz_font(s, u.FontKursor);
}

void CzytajTrzyFonty(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    odczytaj_font(s, u.Font);
    odczytaj_font(s, u.FontInfo);
    odczytaj_font(s, u.FontKursor);
}

// TurboMyszDragKolor is not written here because the 2004 block has no place for it; zapisz2005
// adds it straight after.
void PiszDomyslne(plat::PisarzBajtow& s, const TUkladSiatki& u) {
    s.I32(u.DefaultJust);
    s.I32(u.DefaultJustVert);
    s.I32(u.DefaultSzerIo);
    s.I32(u.DefaultWysIo);
    s.U8(u.EkstraKolorHorGrad ? 1 : 0);
    s.I32(u.EkstraKolorZmiana);
    s.U32(u.InfoKolor);
    s.U32(u.KursorKolor);
    s.U32(u.OczkoKolor);
    s.U32(u.TurboMyszRuchKolor);
}

void CzytajDomyslne(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    u.DefaultJust = s.I32();
    u.DefaultJustVert = s.I32();
    u.DefaultSzerIo = s.I32();
    u.DefaultWysIo = s.I32();
    u.EkstraKolorHorGrad = s.U8() != 0;
    u.EkstraKolorZmiana = s.I32();
    u.InfoKolor = s.U32();
    u.KursorKolor = s.U32();
    u.OczkoKolor = s.U32();
    u.TurboMyszRuchKolor = s.U32();
}

}  // namespace

void zapisz_font(plat::PisarzBajtow& s, const TOpisCzcionki& font) { PiszFont(s, font, true); }

void odczytaj_font(plat::CzytnikBajtow& s, TOpisCzcionki& font) {
    CzytajFont(s, font, true, NajdluzszaNazwaCzcionki);
}

void zapisz2005(plat::PisarzBajtow& s, const TUkladSiatki& u, char litera) {
    s.U8(static_cast<uint8_t>(litera));
    PiszTrzyFonty(s, u);
    PiszDomyslne(s, u);
    s.U32(u.TurboMyszDragKolor);
    s.U8(u.TurboMyszRuch ? 1 : 0);
    s.I32(u.FixedCols);
    s.I32(u.FixedRows);
    PiszKolumnyIWiersze(s, u);
}

void zapisz2004(plat::PisarzBajtow& s, const TUkladSiatki& u) {
    PiszTrzyFonty(s, u);
    // A filler byte as far as odczytaj2004 goes: it skips it without looking at the value.
    s.U8(1);
    PiszDomyslne(s, u);
    s.U8(u.TurboMyszRuch ? 1 : 0);
    PiszKolumnyIWiersze(s, u);
}

void zapisz2002(plat::PisarzBajtow& s, const TUkladSiatki& u) {
    // The only font in this layout, and stored without its character set byte.
    PiszFont(s, u.Font, false);
    s.I32(u.DefaultSzerIo);
    s.I32(u.DefaultWysIo);
    s.U32(u.InfoKolor);
    s.U32(u.OczkoKolor);
    s.I32(u.DefaultJust);
    PiszKolumnyIWiersze(s, u);
}

bool odczytaj2005(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    if (s.Koniec()) return false;
    // Steps over the version letter without checking it; the choice of reader has been made by
    // then. The two older readers expect no letter at the start of their block.
    s.U8();
    TUkladSiatki n = u;
    CzytajTrzyFonty(s, n);
    CzytajDomyslne(s, n);
    n.TurboMyszDragKolor = s.U32();
    n.TurboMyszRuch = s.U8() != 0;
    n.FixedCols = s.I32();
    n.FixedRows = s.I32();
    CzytajKolumnyIWiersze(s, n);
    SprawdzStale(n);
    u = std::move(n);
    return true;
}

void odczytaj2004(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    // The copy also supplies what this block lacks: TurboMyszDragKolor and the fixed counts, which
    // are then checked against the new lists.
    TUkladSiatki n = u;
    CzytajTrzyFonty(s, n);
    s.Pomin(1);
    CzytajDomyslne(s, n);
    n.TurboMyszRuch = s.U8() != 0;
    CzytajKolumnyIWiersze(s, n);
    SprawdzStale(n);
    u = std::move(n);
}

void odczytaj2002(plat::CzytnikBajtow& s, TUkladSiatki& u) {
    // FontInfo, FontKursor, DefaultJustVert and the other fields missing from this block come
    // through from u.
    TUkladSiatki n = u;
    CzytajFont(s, n.Font, false, NajdluzszaNazwaCzcionki2002);
    n.DefaultSzerIo = s.I32();
    n.DefaultWysIo = s.I32();
    n.InfoKolor = s.U32();
    n.OczkoKolor = s.U32();
    n.DefaultJust = s.I32();
    CzytajKolumnyIWiersze(s, n);
    SprawdzStale(n);
    u = std::move(n);
}

int GeneracjaUkladu(char wersja) {
    // Unsigned, so a byte such as 0xC0 compares as 192 and gives 2005; as a negative char it would
    // fall under 'D' and give 2002.
    const auto w = static_cast<unsigned char>(wersja);
    if (w <= 'D') return 2002;
    if (w <= 'H') return 2004;
    return 2005;
}

void odczytajUklad(plat::CzytnikBajtow& s, TUkladSiatki& u, char wersja) {
    switch (GeneracjaUkladu(wersja)) {
        case 2002: odczytaj2002(s, u); break;
        case 2004: odczytaj2004(s, u); break;
        // The result is dropped, so a stream already at its end leaves u unchanged and raises no
        // error here.
        default: odczytaj2005(s, u); break;
    }
}

}  // namespace uklad
