// Texts, window rectangles and whole text files in the byte streams of
// the data file, the catalogue file and the configuration files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bytes.h"

// Short string: one length byte, then the bytes. Reading stops the text at
// the first zero byte among them.
inline constexpr size_t kNajdluzszyKrotkiTekst = 255;
// The text cut to what a short string keeps. Texts bound for a short string
// are cut so when they are entered, so that what a list shows is what the
// file gives back.
inline std::string_view KrotkiTekst(std::string_view tekst) { return tekst.substr(0, kNajdluzszyKrotkiTekst); }
void CzytajKrotkiTekst(plat::CzytnikBajtow& s, std::string& tekst);
// The same text as a view into the reader, valid until its next read.
std::string_view CzytajKrotkiTekst(plat::CzytnikBajtow& s);
// Writes at most kNajdluzszyKrotkiTekst bytes; the text "0" is written as the empty text.
void PiszKrotkiTekst(plat::PisarzBajtow& s, std::string_view tekst);
// Long string: a signed 4-byte length, then the bytes (none for a length of
// 0 or less).
void CzytajDlugiTekst(plat::CzytnikBajtow& s, std::string& tekst);
// The same text as a view into the reader, valid until its next read.
std::string_view CzytajDlugiTekst(plat::CzytnikBajtow& s);
void PiszDlugiTekst(plat::PisarzBajtow& s, std::string_view tekst);

// A window's bounds in screen pixels: right = left + width, bottom = top + height.
struct TProstokat {
    int32_t lewo = 0;
    int32_t gora = 0;
    int32_t prawo = 0;
    int32_t dol = 0;
    int32_t Szerokosc() const { return prawo - lewo; }
    int32_t Wysokosc() const { return dol - gora; }
    bool operator==(const TProstokat&) const = default;
};

// Reads 16 bytes of a stored rectangle; false (nothing read) when fewer are left.
bool CzytajProstokat(plat::CzytnikBajtow& s, TProstokat& p);
// Brings a stored rectangle onto the desktop: an edge off the desktop, or
// within 10 pixels of its far side, moves the window to 0 on that axis,
// keeping its size.
TProstokat DopasujDoPulpitu(const TProstokat& zapisany, const TProstokat& pulpit);
// Reads a stored rectangle and gives the window its bounds on the desktop.
// A stream with fewer than 16 bytes left changes nothing and returns false.
bool WczytajPolozenie(plat::CzytnikBajtow& s, TProstokat& okno, const TProstokat& pulpit);
// Reads a stored rectangle and throws it away.
void PominPolozenie(plat::CzytnikBajtow& s);
void ZapiszPolozenie(plat::PisarzBajtow& s, const TProstokat& okno);

// The whole file as one text, up to its first zero byte; false on any failure.
bool WczytajPlikTekst(const std::string& nazwa, std::string& tekst);
// Replaces the file with the bytes of the text; false on any failure.
bool ZapiszPlikTekst(const std::string& nazwa, const std::string& tekst);

// Removes leading and trailing characters with codes 0 to 32.
void PrzytnijTekst(std::string& tekst);
