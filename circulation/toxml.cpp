#include "toxml.h"

#include <array>

#include "cp1250.h"

namespace {

const char* const kCrLf = "\r\n";

// The output is handed to the file in pieces of about this size: large
// enough to cost few calls, small enough to stay in the cache and to let the
// disk start writing early.
constexpr size_t kPorcja = size_t{1} << 20;

// The characters of ISO-8859-2 from 0xA0 to 0xFF.
constexpr std::array<char16_t, 96> kIso88592 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9,
    0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// For each byte of code page 1250: its ISO-8859-2 byte, or 0 when that set
// lacks the character.
std::array<unsigned char, 256> TablicaIso() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 0xA0; ++b) t[static_cast<size_t>(b)] = b < 0x80 ? static_cast<unsigned char>(b) : 0;
    for (int b = 0x80; b < 256; ++b) {
        const char16_t z = plat::ZnakCp1250(static_cast<unsigned char>(b));
        for (size_t i = 0; i < kIso88592.size(); ++i)
            if (kIso88592[i] == z) t[static_cast<size_t>(b)] = static_cast<unsigned char>(0xA0 + i);
    }
    return t;
}

// Control bytes other than TAB, CR and LF, and the bytes that are no
// character of code page 1250: no XML document may carry them.
bool Pomijany(unsigned char b) {
    if (b < 0x20) return b != '\t' && b != '\r' && b != '\n';
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

bool PolskaLitera(unsigned char b) {
    static const std::string kLitery = plat::Utf8DoCp1250("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    return kLitery.find(static_cast<char>(b)) != std::string::npos;
}

using TTablica = std::array<std::string, 256>;

// What each byte of code page 1250 becomes in an encoding, escaped for XML
// text or not.
TTablica ZbudujTablice(int32_t kodowanie, bool xml) {
    const std::array<unsigned char, 256> iso = TablicaIso();
    TTablica t;
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<unsigned char>(i);
        const char c = static_cast<char>(b);
        std::string& w = t[b];
        if (Pomijany(b)) continue;
        if (xml && c == '&') w = "&amp;";
        else if (xml && c == '<') w = "&lt;";
        else if (xml && c == '>') w = "&gt;";
        else if (b < 0x80 || kodowanie == XML_WINDOWS_1250) w = std::string(1, c);
        else if (kodowanie == XML_UTF8) w = plat::Cp1250DoUtf8(std::string_view(&c, 1));
        else if (iso[b] != 0) w = std::string(1, static_cast<char>(iso[b]));
        else w = "&#" + std::to_string(static_cast<unsigned>(plat::ZnakCp1250(b))) + ";";
    }
    return t;
}

const TTablica& Tablica(int32_t kodowanie, bool xml) {
    static const std::array<TTablica, 6> tablice = [] {
        std::array<TTablica, 6> t;
        for (int k = 0; k < 3; ++k) {
            t[static_cast<size_t>(2 * k)] = ZbudujTablice(k, false);
            t[static_cast<size_t>(2 * k + 1)] = ZbudujTablice(k, true);
        }
        return t;
    }();
    const int k = kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250;
    return tablice[static_cast<size_t>(2 * k + (xml ? 1 : 0))];
}

// What a byte becomes in XML text, for writing without temporaries: at most
// seven bytes ("&#8482;"), and whether the byte stays as it is.
struct TZamiennik {
    char tekst[7];
    unsigned char dlugosc;
    bool sam;
};
using TZamienniki = std::array<TZamiennik, 256>;

const TZamienniki& Zamienniki(int32_t kodowanie) {
    static const std::array<TZamienniki, 3> tablice = [] {
        std::array<TZamienniki, 3> t{};
        for (int k = 0; k < 3; ++k) {
            const TTablica& z = Tablica(k, true);
            for (size_t b = 0; b < 256; ++b) {
                TZamiennik& w = t[static_cast<size_t>(k)][b];
                w.dlugosc = static_cast<unsigned char>(z[b].copy(w.tekst, sizeof w.tekst));
                w.sam = z[b].size() == 1 && static_cast<unsigned char>(z[b][0]) == b;
            }
        }
        return t;
    }();
    const int k = kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250;
    return tablice[static_cast<size_t>(k)];
}

// Escaped and converted in one pass straight into cel (the character
// references of ISO-8859-2 are not escaped again); runs of bytes that stay
// as they are go in whole.
void Dopisz(std::string& cel, std::string_view tekst, const TZamienniki& t) {
    const char* ciag = tekst.data();
    const char* const koniec = ciag + tekst.size();
    for (const char* c = ciag; c != koniec; ++c) {
        const TZamiennik& z = t[static_cast<unsigned char>(*c)];
        if (z.sam) continue;
        cel.append(ciag, static_cast<size_t>(c - ciag)).append(z.tekst, z.dlugosc);
        ciag = c + 1;
    }
    cel.append(ciag, static_cast<size_t>(koniec - ciag));
}

const char* NazwaKodowania(int32_t k) {
    switch (k) {
        case XML_ISO_8859_2: return "iso-8859-2";
        case XML_UTF8: return "utf-8";
        default: return "Windows-1250";
    }
}

}  // namespace

size_t PrzekodujPolskieZnaki(std::string& tekst, int32_t kodowanie) {
    const auto& t = Tablica(kodowanie, false);
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 4);
    for (char c : tekst) wynik += t[static_cast<unsigned char>(c)];
    tekst.swap(wynik);
    return tekst.size();
}

void DopiszTekstXml(std::string& cel, std::string_view tekst, int32_t kodowanie) {
    Dopisz(cel, tekst, Zamienniki(kodowanie));
}

size_t KodujZnakiXml(std::string& tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (char c : tekst) {
        switch (c) {
            case '&': wynik += "&amp;"; break;
            case '<': wynik += "&lt;"; break;
            case '>': wynik += "&gt;"; break;
            default: wynik += c;
        }
    }
    tekst.swap(wynik);
    return tekst.size();
}

std::string ZamienWszystko(const std::string& tekst, const std::string& stary, const std::string& nowy) {
    if (stary.empty()) return tekst;
    std::string wynik;
    size_t od = 0;
    for (size_t p = tekst.find(stary); p != std::string::npos; p = tekst.find(stary, od)) {
        wynik.append(tekst, od, p - od);
        wynik += nowy;
        od = p + stary.size();
    }
    wynik.append(tekst, od, std::string::npos);
    return wynik;
}

bool PoprawnaNazwaXml(const std::string& nazwa) {
    if (nazwa.empty()) return false;
    for (size_t i = 0; i < nazwa.size(); ++i) {
        const auto b = static_cast<unsigned char>(nazwa[i]);
        const bool litera = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || PolskaLitera(b);
        const bool dalszy = (b >= '0' && b <= '9') || b == '-' || b == '.';
        if (!litera && (i == 0 || !dalszy)) return false;
    }
    return true;
}

bool TToXml::Otworz(const std::string& plik, int32_t ileWierszy, const std::vector<std::string>& nazwy,
                    const std::string& korzen, const std::string& rekord, int32_t kodowanie) {
    zapisany_ = false;
    kodowanie_ = kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250;
    // Names go into the document in its encoding like every other text.
    nazwy_ = nazwy;
    for (std::string& n : nazwy_) PrzekodujPolskieZnaki(n, kodowanie_);
    korzen_ = korzen;
    PrzekodujPolskieZnaki(korzen_, kodowanie_);
    rekord_ = rekord;
    PrzekodujPolskieZnaki(rekord_, kodowanie_);
    ilePol_ = static_cast<int32_t>(nazwy_.size());
    ileWierszy_ = ileWierszy < 0 ? 0 : ileWierszy;
    pole_ = 0;
    wiersz_ = 0;
    wyjscie_.clear();
    // Room for a piece and the row that passes its end, made once.
    wyjscie_.reserve(kPorcja + kPorcja / 4);
    if (!plik_.Otworz(plik)) return false;

    std::string p = std::string("<?xml version=\"1.0\" encoding=\"") + NazwaKodowania(kodowanie_) +
                    "\" standalone=\"yes\" ?>" + kCrLf;
    p += "<!DOCTYPE " + korzen_ + " [" + kCrLf;
    if (!rekord_.empty()) {
        p += "<!ELEMENT " + korzen_ + " (" + rekord_ + ")*>" + kCrLf;
        p += "<!ELEMENT " + rekord_ + " (";
    } else {
        p += "<!ELEMENT " + korzen_ + " (";
    }
    for (size_t i = 0; i < nazwy_.size(); ++i) p += (i ? ", " : "") + nazwy_[i] + "?";
    p += std::string(")+>") + kCrLf;
    for (const std::string& n : nazwy_) p += "<!ELEMENT " + n + " (#PCDATA)>" + kCrLf;
    p += std::string("]>") + kCrLf;
    p += "<" + korzen_ + ">" + kCrLf;
    Pisz(p);
    znaczniki_.clear();
    for (const std::string& n : nazwy_) znaczniki_.push_back({"<" + n + ">", "</" + n + ">" + kCrLf});
    znacznikiRekordu_ = rekord_.empty() ? TZnaczniki{}
                                        : TZnaczniki{"<" + rekord_ + ">" + kCrLf, "</" + rekord_ + ">" + kCrLf};
    return true;
}

void TToXml::Pisz(const std::string& tekst) {
    // Whole rows are gathered into larger writes.
    wyjscie_ += tekst;
    if (wyjscie_.size() >= kPorcja) Wypisz();
}

void TToXml::Wypisz() {
    plik_.Pisz(wyjscie_);
    wyjscie_.clear();
}

bool TToXml::Nastepny(int32_t& wiersz, int32_t& pole) {
    if (!plik_.Otwarty()) return false;
    // A row without elements could never be finished.
    if (wiersz_ < ileWierszy_ && ilePol_ > 0) {
        wiersz = wiersz_;
        pole = pole_;
        return true;
    }
    Pisz("</" + korzen_ + ">");
    Wypisz();
    zapisany_ = plik_.Zatwierdz();
    return false;
}

void TToXml::Pole(std::string& tekst) {
    if (!plik_.Otwarty() || ilePol_ == 0) return;
    // The text is taken back from the output before the row's end can flush it.
    const TZnaczniki& znaczniki = znaczniki_[static_cast<size_t>(pole_)];
    const size_t od = Element(tekst);
    tekst.assign(wyjscie_, od, wyjscie_.size() - od - znaczniki.zamkniecie.size());
    DalejPole();
}

void TToXml::Pole(std::string_view tekst) {
    if (!plik_.Otwarty() || ilePol_ == 0) return;
    Element(tekst);
    DalejPole();
}

void TToXml::PoleGotowe(std::string_view gotowy) {
    if (!plik_.Otwarty() || ilePol_ == 0) return;
    Element(gotowy, true);
    DalejPole();
}

size_t TToXml::Element(std::string_view tekst, bool gotowy) {
    if (pole_ == 0) wyjscie_ += znacznikiRekordu_.otwarcie;
    const TZnaczniki& znaczniki = znaczniki_[static_cast<size_t>(pole_)];
    wyjscie_ += znaczniki.otwarcie;
    const size_t od = wyjscie_.size();
    if (gotowy) wyjscie_ += tekst;
    else Dopisz(wyjscie_, tekst, Zamienniki(kodowanie_));
    if (wyjscie_.size() == od) wyjscie_ += '?';
    wyjscie_ += znaczniki.zamkniecie;
    return od;
}

void TToXml::DalejPole() {
    if (++pole_ < ilePol_) return;
    wyjscie_ += znacznikiRekordu_.zamkniecie;
    pole_ = 0;
    ++wiersz_;
    // Whole rows are gathered into larger writes.
    if (wyjscie_.size() >= kPorcja) Wypisz();
}
