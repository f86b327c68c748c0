#include "toxml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <system_error>

#include "cp1250.h"

namespace {

const char* const kCrLf = "\r\n";

// The output is handed to the file in pieces of about this size: large
// enough to cost few calls, small enough to stay in the cache and to let the
// disk start writing early.
constexpr size_t kPorcja = size_t{1} << 20;

// A tag this long or shorter is copied as a block of this size.
constexpr size_t kKrotkiZnacznik = 32;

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

}  // namespace

// What each byte becomes in XML text in one encoding, for writing without
// temporaries: at most seven bytes ("&#8482;"), and whether the byte stays
// as it is.
struct TKodowanieXml {
    struct TZamiennik {
        char tekst[kNajdluzszyZnakXml];
        unsigned char dlugosc;
        bool sam;
    };
    std::array<TZamiennik, 256> zamienniki;
    // 0 for a byte that stays as it is, else 1: eight bytes are looked up at once.
    std::array<unsigned char, 256> zmieniany;
};

namespace {

const TKodowanieXml& KodowanieXml(int32_t kodowanie) {
    static const std::array<TKodowanieXml, 3> tablice = [] {
        std::array<TKodowanieXml, 3> t{};
        for (int k = 0; k < 3; ++k) {
            const TTablica& z = Tablica(k, true);
            TKodowanieXml& kod = t[static_cast<size_t>(k)];
            for (size_t b = 0; b < 256; ++b) {
                TKodowanieXml::TZamiennik& w = kod.zamienniki[b];
                w.dlugosc = static_cast<unsigned char>(z[b].copy(w.tekst, sizeof w.tekst));
                w.sam = z[b].size() == 1 && static_cast<unsigned char>(z[b][0]) == b;
                kod.zmieniany[b] = w.sam ? 0 : 1;
            }
        }
        return t;
    }();
    const int k = kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250;
    return tablice[static_cast<size_t>(k)];
}

// Escaped and converted in one pass to p, which has room for
// kNajdluzszyZnakXml bytes per byte of text (the character references of
// ISO-8859-2 are not escaped again); the end of what was written. Runs of
// eight bytes that stay as they are go in whole.
char* Zakoduj(char* p, std::string_view tekst, const TKodowanieXml& t) {
    const char* c = tekst.data();
    const char* const koniec = c + tekst.size();
    while (c != koniec) {
        const size_t n = std::min<size_t>(8, static_cast<size_t>(koniec - c));
        unsigned char zmiana = n < 8;
        if (n == 8)
            for (size_t i = 0; i < 8; ++i) zmiana |= t.zmieniany[static_cast<unsigned char>(c[i])];
        if (!zmiana) {
            std::memcpy(p, c, 8);
            p += 8;
            c += 8;
            continue;
        }
        for (const char* const do_ = c + n; c != do_; ++c) {
            const TKodowanieXml::TZamiennik& z = t.zamienniki[static_cast<unsigned char>(*c)];
            if (z.sam) {
                *p++ = *c;
            } else {
                std::memcpy(p, z.tekst, sizeof z.tekst);
                p += z.dlugosc;
            }
        }
    }
    return p;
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

char* KodujTekstXml(char* cel, std::string_view tekst, int32_t kodowanie) {
    return Zakoduj(cel, tekst, KodowanieXml(kodowanie));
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
    Zatrzymaj();
    zapisany_ = false;
    kodowanie_ = kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250;
    kodowanieXml_ = &KodowanieXml(kodowanie_);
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
    wyjscie_.rozmiar = 0;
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
    znakiZnacznikow_.clear();
    for (const std::string& n : nazwy_)
        znaczniki_.push_back({DodajZnacznik("<" + n + ">"), DodajZnacznik("</" + n + ">" + kCrLf)});
    znacznikiRekordu_ = rekord_.empty() ? TZnaczniki{}
                                        : TZnaczniki{DodajZnacznik("<" + rekord_ + ">" + kCrLf),
                                                     DodajZnacznik("</" + rekord_ + ">" + kCrLf)};
    znakiZnacznikow_.append(kKrotkiZnacznik, '\0');
    return true;
}

void TToXml::Pisz(std::string_view tekst) {
    // Whole rows are gathered into larger writes.
    std::memcpy(Miejsce(tekst.size()), tekst.data(), tekst.size());
    wyjscie_.rozmiar += tekst.size();
    if (wyjscie_.rozmiar >= kPorcja) Wypisz();
}

void TToXml::Wypisz(bool ostatni) {
    if (!ostatni && !watek_.joinable()) {
        koniecWatku_ = false;
        try {
            watek_ = std::thread([this] { PiszWTle(); });
        } catch (const std::system_error&) {
            // No thread to be had: the pieces are written here.
        }
    }
    if (!watek_.joinable()) {
        plik_.Pisz(std::string_view(wyjscie_.dane.get(), wyjscie_.rozmiar));
        wyjscie_.rozmiar = 0;
        return;
    }
    std::unique_lock<std::mutex> blokada(mutex_);
    zmiana_.wait(blokada, [this] { return !piszacy_; });
    std::swap(wyjscie_, wTle_);
    wyjscie_.rozmiar = 0;
    piszacy_ = true;
    zmiana_.notify_all();
}

void TToXml::PiszWTle() {
    std::unique_lock<std::mutex> blokada(mutex_);
    for (;;) {
        zmiana_.wait(blokada, [this] { return piszacy_ || koniecWatku_; });
        if (!piszacy_) return;
        blokada.unlock();
        plik_.Pisz(std::string_view(wTle_.dane.get(), wTle_.rozmiar));
        blokada.lock();
        piszacy_ = false;
        zmiana_.notify_all();
    }
}

void TToXml::Zatrzymaj() {
    if (!watek_.joinable()) return;
    {
        std::unique_lock<std::mutex> blokada(mutex_);
        zmiana_.wait(blokada, [this] { return !piszacy_; });
        koniecWatku_ = true;
        zmiana_.notify_all();
    }
    watek_.join();
}

char* TToXml::Powieksz(size_t n) {
    // Room for a piece and the row that passes its end, made once; more only
    // for a cell that is larger still, or for a block of rows gathered whole,
    // which then doubles its room so as to be copied few times.
    const size_t pojemnosc = std::max({kPorcja + kPorcja / 4, 2 * wyjscie_.rozmiar, wyjscie_.rozmiar + n + n / 2});
    std::unique_ptr<char[]> nowe(new char[pojemnosc]);
    if (wyjscie_.rozmiar > 0) std::memcpy(nowe.get(), wyjscie_.dane.get(), wyjscie_.rozmiar);
    wyjscie_.dane = std::move(nowe);
    wyjscie_.pojemnosc = pojemnosc;
    return wyjscie_.dane.get() + wyjscie_.rozmiar;
}

void TToXml::Koniec() {
    if (!plik_.Otwarty()) return;
    // The root's end tag goes with the last piece.
    const std::string koniec = "</" + korzen_ + ">";
    std::memcpy(Miejsce(koniec.size()), koniec.data(), koniec.size());
    wyjscie_.rozmiar += koniec.size();
    Wypisz(true);
    Zatrzymaj();
    zapisany_ = plik_.Zatwierdz();
}

void TToXml::Pole(std::string& tekst) {
    if (!Pisze() || ilePol_ == 0) return;
    // The text is taken back from the output before the row's end can flush it.
    const TZnaczniki& znaczniki = znaczniki_[static_cast<size_t>(pole_)];
    const size_t od = Element(tekst);
    tekst.assign(wyjscie_.dane.get() + od, wyjscie_.rozmiar - od - znaczniki.zamkniecie.dlugosc);
    DalejPole();
}

void TToXml::Pole(std::string_view tekst) {
    if (!Pisze() || ilePol_ == 0) return;
    Element(tekst);
    DalejPole();
}

void TToXml::PoleGotowe(std::string_view gotowy) {
    if (!Pisze() || ilePol_ == 0) return;
    Element(gotowy, true);
    DalejPole();
}

TToXml::TZnacznik TToXml::DodajZnacznik(const std::string& tekst) {
    const TZnacznik z{znakiZnacznikow_.size(), tekst.size()};
    znakiZnacznikow_ += tekst;
    return z;
}

char* TToXml::Dopisz(char* p, TZnacznik z) const {
    const char* const zrodlo = znakiZnacznikow_.data() + z.od;
    if (z.dlugosc <= kKrotkiZnacznik) std::memcpy(p, zrodlo, kKrotkiZnacznik);
    else std::memcpy(p, zrodlo, z.dlugosc);
    return p + z.dlugosc;
}

size_t TToXml::Element(std::string_view tekst, bool gotowy) {
    const TZnaczniki& znaczniki = znaczniki_[static_cast<size_t>(pole_)];
    const TZnaczniki& rekord = znacznikiRekordu_;
    // Each tag may take a short tag's block.
    const size_t najwiecej = rekord.otwarcie.dlugosc + znaczniki.otwarcie.dlugosc + znaczniki.zamkniecie.dlugosc +
                             3 * kKrotkiZnacznik + 1 + tekst.size() * (gotowy ? 1 : kNajdluzszyZnakXml);
    char* p = Miejsce(najwiecej);
    if (pole_ == 0) p = Dopisz(p, rekord.otwarcie);
    p = Dopisz(p, znaczniki.otwarcie);
    char* const tresc = p;
    if (gotowy) {
        // An empty view may have no data at all.
        if (!tekst.empty()) std::memcpy(p, tekst.data(), tekst.size());
        p += tekst.size();
    } else {
        p = Zakoduj(p, tekst, *kodowanieXml_);
    }
    if (p == tresc) *p++ = '?';
    p = Dopisz(p, znaczniki.zamkniecie);
    const char* const poczatek = wyjscie_.dane.get();
    wyjscie_.rozmiar = static_cast<size_t>(p - poczatek);
    return static_cast<size_t>(tresc - poczatek);
}

void TToXml::DalejPole() {
    if (++pole_ < ilePol_) return;
    char* p = Miejsce(znacznikiRekordu_.zamkniecie.dlugosc + kKrotkiZnacznik);
    wyjscie_.rozmiar = static_cast<size_t>(Dopisz(p, znacznikiRekordu_.zamkniecie) - wyjscie_.dane.get());
    pole_ = 0;
    ++wiersz_;
    // Whole rows are gathered into larger writes.
    if (wyjscie_.rozmiar >= kPorcja && !czesc_) Wypisz();
}

bool TToXml::Wiersze(const TWiersz& wiersz, int watkow, int32_t wierszyBloku) {
    // Several threads pay only for more than one block, and take rows from
    // the first cell of a row on.
    if (watkow > 1 && pole_ == 0 && ilePol_ > 0 && plik_.Otwarty() && wierszyBloku > 0 &&
        ileWierszy_ - wiersz_ > wierszyBloku)
        WierszeWatkami(wiersz, watkow, wierszyBloku);
    int32_t w = 0, p = 0;
    std::string bufor;
    while (Nastepny(w, p)) wiersz(*this, w, bufor);
    return zapisany_;
}

void TToXml::UstawCzesc(const TToXml& wzor) {
    czesc_ = true;
    kodowanie_ = wzor.kodowanie_;
    kodowanieXml_ = wzor.kodowanieXml_;
    ilePol_ = wzor.ilePol_;
    znaczniki_ = wzor.znaczniki_;
    znacznikiRekordu_ = wzor.znacznikiRekordu_;
    znakiZnacznikow_ = wzor.znakiZnacznikow_;
}

bool TToXml::WierszeWatkami(const TWiersz& wiersz, int watkow, int32_t wierszyBloku) {
    const int32_t od = wiersz_;
    const auto blokow = static_cast<int32_t>((int64_t{ileWierszy_} - od + wierszyBloku - 1) / wierszyBloku);
    const int ileWatkow = std::min(watkow, static_cast<int>(blokow));
    // Two buffers per thread: a thread makes its next block while the one
    // before waits for the file. Block b goes to buffer b % ileMiejsc.
    const int32_t ileMiejsc = 2 * ileWatkow;
    struct TMiejsce {
        TToXml czesc;
        int32_t wolneDla = 0;     // the block that may be made here next
        int32_t zrobiony = -1;    // the block made here, waiting for the file
        // Told of both: only the thread making the block and this one wait.
        std::condition_variable zmiana;
    };
    const std::unique_ptr<TMiejsce[]> miejsca(new TMiejsce[static_cast<size_t>(ileMiejsc)]);
    for (int32_t m = 0; m < ileMiejsc; ++m) {
        miejsca[static_cast<size_t>(m)].czesc.UstawCzesc(*this);
        miejsca[static_cast<size_t>(m)].wolneDla = m;
    }
    std::mutex mutex;
    int32_t nastepnyBlok = 0;
    bool przerwane = false;
    std::exception_ptr blad;
    // Under the mutex: every thread that waits stops.
    const auto przerwij = [&] {
        przerwane = true;
        for (int32_t m = 0; m < ileMiejsc; ++m) miejsca[static_cast<size_t>(m)].zmiana.notify_all();
    };

    // A thread takes the blocks one by one in their order, so that the
    // earliest block not yet made is always being made.
    const auto praca = [&] {
        std::string bufor;
        std::unique_lock<std::mutex> blokada(mutex);
        while (!przerwane && nastepnyBlok < blokow) {
            const int32_t b = nastepnyBlok++;
            TMiejsce& miejsce = miejsca[static_cast<size_t>(b % ileMiejsc)];
            miejsce.zmiana.wait(blokada, [&] { return przerwane || miejsce.wolneDla == b; });
            if (przerwane) break;
            blokada.unlock();
            try {
                TToXml& czesc = miejsce.czesc;
                czesc.wyjscie_.rozmiar = 0;
                czesc.pole_ = 0;
                const int64_t poczatek = od + int64_t{b} * wierszyBloku;
                const auto koniec = static_cast<int32_t>(std::min<int64_t>(ileWierszy_, poczatek + wierszyBloku));
                for (auto w = static_cast<int32_t>(poczatek); w < koniec; ++w) wiersz(czesc, w, bufor);
            } catch (...) {
                blokada.lock();
                if (!blad) blad = std::current_exception();
                przerwij();
                break;
            }
            blokada.lock();
            miejsce.zrobiony = b;
            miejsce.zmiana.notify_all();
        }
    };

    // Rows are written after what is gathered so far, by this thread.
    Zatrzymaj();
    std::vector<std::thread> watki;
    watki.reserve(static_cast<size_t>(ileWatkow));
    try {
        for (int t = 0; t < ileWatkow; ++t) watki.emplace_back(praca);
    } catch (...) {
        // Fewer threads do; none, and the rows are made here after all.
        if (watki.empty()) return false;
    }
    if (wyjscie_.rozmiar > 0) plik_.Pisz(std::string_view(wyjscie_.dane.get(), wyjscie_.rozmiar));
    wyjscie_.rozmiar = 0;
    for (int32_t b = 0; b < blokow; ++b) {
        TMiejsce& miejsce = miejsca[static_cast<size_t>(b % ileMiejsc)];
        {
            std::unique_lock<std::mutex> blokada(mutex);
            miejsce.zmiana.wait(blokada, [&] { return przerwane || miejsce.zrobiony == b; });
            if (przerwane) break;
        }
        // A file that failed takes no more: the rows are not made in vain.
        const bool dobrze = plik_.Pisz(std::string_view(miejsce.czesc.wyjscie_.dane.get(), miejsce.czesc.wyjscie_.rozmiar));
        const std::lock_guard<std::mutex> blokada(mutex);
        miejsce.wolneDla = b + ileMiejsc;
        miejsce.zmiana.notify_all();
        if (!dobrze) przerwij();
    }
    {
        const std::lock_guard<std::mutex> blokada(mutex);
        przerwij();
    }
    for (std::thread& t : watki) t.join();
    if (blad) {
        plik_.Porzuc();
        std::rethrow_exception(blad);
    }
    // Every row went to the file, or the file failed and will not be put in place.
    wiersz_ = ileWierszy_;
    pole_ = 0;
    return true;
}
