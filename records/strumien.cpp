/*
 * Reads and writes texts with a length in front, window rectangles and whole text files. The read
 * and write functions form pairs that must agree on field order and size, since the streams carry
 * no field markers.
 */
#include "strumien.h"

#include "cp1250.h"
#include "files.h"

namespace {

// Without a zero byte, find gives npos and the whole text is kept.
std::string_view DoZera(std::string_view bajty) { return bajty.substr(0, bajty.find('\0')); }

}  // namespace

std::string_view CzytajKrotkiTekst(plat::CzytnikBajtow& s) {
    const uint8_t n = s.U8();
    // All n bytes are consumed even if the text ends earlier: length 5 with "ab", a zero and "cd"
    // gives "ab" and moves on by 5.
    return DoZera(s.Bajty(n));
}

// Copies the view at once, before another read can invalidate it.
void CzytajKrotkiTekst(plat::CzytnikBajtow& s, std::string& tekst) { tekst = CzytajKrotkiTekst(s); }

void PiszKrotkiTekst(plat::PisarzBajtow& s, std::string_view tekst) {
    // Cutting first keeps the size within the single length byte.
    tekst = KrotkiTekst(tekst);
    if (tekst == "0") tekst = {};
    s.U8(static_cast<uint8_t>(tekst.size()));
    s.Bajty(tekst);
}

std::string_view CzytajDlugiTekst(plat::CzytnikBajtow& s) {
    const int32_t n = s.I32();
    if (n <= 0) return {};
    return DoZera(s.Bajty(static_cast<size_t>(n)));
}

void CzytajDlugiTekst(plat::CzytnikBajtow& s, std::string& tekst) { tekst = CzytajDlugiTekst(s); }

void PiszDlugiTekst(plat::PisarzBajtow& s, std::string_view tekst) {
    // A text too long for the length field is cut to what the field can hold.
    const size_t n = std::min<size_t>(tekst.size(), INT32_MAX);
    s.I32(static_cast<int32_t>(n));
    s.Bajty(tekst.substr(0, n));
}

bool CzytajProstokat(plat::CzytnikBajtow& s, TProstokat& p) {
    // Checking all 16 bytes first means a short stream is never left half read.
    if (s.Zostalo() < 16) return false;
    p.lewo = s.I32();
    p.gora = s.I32();
    p.prawo = s.I32();
    p.dol = s.I32();
    return true;
}

TProstokat DopasujDoPulpitu(const TProstokat& zapisany, const TProstokat& pulpit) {
    TProstokat p = zapisany;
    // Widths are taken in 64 bits: stored edges are outside data.
    const int64_t w = static_cast<int64_t>(p.prawo) - p.lewo;
    const int64_t h = static_cast<int64_t>(p.dol) - p.gora;
    // On a desktop from 0 to 1920, a window from 1915 to 2315 lies past 1910, so it moves to 0 to
    // 400. The vertical axis is handled separately below.
    if (p.lewo < pulpit.lewo || static_cast<int64_t>(p.lewo) > static_cast<int64_t>(pulpit.prawo) - 10) {
        p.lewo = 0;
        p.prawo = static_cast<int32_t>(w);
    }
    if (p.gora < pulpit.gora || static_cast<int64_t>(p.gora) > static_cast<int64_t>(pulpit.dol) - 10) {
        p.gora = 0;
        p.dol = static_cast<int32_t>(h);
    }
    return p;
}

bool WczytajPolozenie(plat::CzytnikBajtow& s, TProstokat& okno, const TProstokat& pulpit) {
    // Reads into a local, so okno stays unchanged on failure.
    TProstokat p;
    if (!CzytajProstokat(s, p)) return false;
    okno = DopasujDoPulpitu(p, pulpit);
    return true;
}

void PominPolozenie(plat::CzytnikBajtow& s) { s.Pomin(16); }

void ZapiszPolozenie(plat::PisarzBajtow& s, const TProstokat& okno) {
    s.I32(okno.lewo);
    s.I32(okno.gora);
    s.I32(okno.prawo);
    s.I32(okno.dol);
}

bool WczytajPlikTekst(const std::string& nazwa, std::string& tekst) {
    std::string dane;
    if (!plat::CzytajCalyPlik(nazwa, dane)) return false;
    // The text is replaced only after the file was read.
    tekst = DoZera(dane);
    return true;
}

bool ZapiszPlikTekst(const std::string& nazwa, const std::string& tekst) {
    return plat::ZapiszPlikAtomowo(nazwa, tekst);
}

void PrzytnijTekst(std::string& tekst) { tekst = std::string(plat::Przytnij(tekst)); }
