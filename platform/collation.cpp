#include "collation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <stdexcept>

#include <unicode/coleitr.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uset.h>

#include "cp1250.h"

namespace plat {

namespace {

UCollator* Collator() {
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("pl_PL", &status);
        if (U_FAILURE(status) || !c) throw std::runtime_error("Brak porządku sortowania dla języka polskiego");
        // Secondary strength: letters and accents count, case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        return c;
    }();
    return collator;
}

// The text without hyphens and apostrophes, which a word sort leaves out, in
// UTF-16; true in pominiete when something was left out.
const std::u16string& BezLacznikow(std::string_view tekst, bool& pominiete) {
    static thread_local std::u16string bez;
    bez.clear();
    pominiete = false;
    for (unsigned char b : tekst) {
        if (b == '-' || b == '\'') pominiete = true;
        else bez += ZnakCp1250(b);
    }
    return bez;
}

void DopiszKlucz(std::string& out, const char16_t* tekst, size_t dlugosc) {
    UCollator* c = Collator();
    const UChar* u = reinterpret_cast<const UChar*>(tekst);
    const int32_t n16 = static_cast<int32_t>(dlugosc);
    uint8_t bufor[512];
    int32_t n = ucol_getSortKey(c, u, n16, bufor, sizeof bufor);
    if (n <= static_cast<int32_t>(sizeof bufor)) {
        out.append(reinterpret_cast<const char*>(bufor), static_cast<size_t>(n > 0 ? n - 1 : 0));
        return;
    }
    std::string duzy(static_cast<size_t>(n), '\0');
    ucol_getSortKey(c, u, n16, reinterpret_cast<uint8_t*>(duzy.data()), n);
    out.append(duzy.data(), static_cast<size_t>(n - 1));  // without the closing zero
}

// Keys built from a table of the code page's characters. The collation has
// no contractions among these characters, so the key of a text is the
// primary weights of its characters one after another, a level separator,
// then their secondary weights: the same order as ICU's own keys (which only
// compress these bytes), at a fraction of the cost. When the collation does
// have contractions here, every key comes from ICU instead.
struct TTablicaWag {
    bool dziala = false;
    // The weight bytes of one character at one level.
    struct TWaga {
        std::array<char, 15> bajty{};
        uint8_t dlugosc = 0;
        bool Ustaw(const std::string& b) {
            if (b.size() > bajty.size()) return false;
            std::copy(b.begin(), b.end(), bajty.begin());
            dlugosc = static_cast<uint8_t>(b.size());
            return true;
        }
    };
    std::array<TWaga, 256> pierwsze;  // primary weights
    std::array<TWaga, 256> drugie;    // secondary weights
    // Pairs of characters that the collation weighs as one (such as "l·"),
    // by their two bytes.
    std::unordered_map<uint16_t, std::pair<std::string, std::string>> pary;
    std::array<bool, 256> zaczynaPare{};

    TTablicaWag() {
        auto* rb = dynamic_cast<icu::RuleBasedCollator*>(icu::Collator::fromUCollator(Collator()));
        if (!rb) return;
        UErrorCode status = U_ZERO_ERROR;
        USet* skurczenia = uset_openEmpty();
        ucol_getContractionsAndExpansions(Collator(), skurczenia, nullptr, true, &status);
        bool dobrze = U_SUCCESS(status);
        for (int32_t i = 0; dobrze && i < uset_getItemCount(skurczenia); ++i) {
            UChar32 od, do_;
            UChar tekst[64];
            UErrorCode e = U_ZERO_ERROR;
            const int32_t n = uset_getItem(skurczenia, i, &od, &do_, tekst, 64, &e);
            if (n <= 0 || U_FAILURE(e)) continue;  // a range of single characters
            std::string bajty;
            for (int32_t k = 0; k < n; ++k) {
                const char b = BajtCp1250(tekst[k]);
                if (b == '?' && tekst[k] != u'?') break;  // leaves the code page: never met in our texts
                bajty += b;
            }
            if (bajty.size() != static_cast<size_t>(n)) continue;
            if (n != 2) dobrze = false;  // longer contractions are not handled by the table
            else dobrze = Wazenie(rb, icu::UnicodeString(tekst, n), pary[Para(bajty[0], bajty[1])]);
            if (n == 2) {
                const auto& w = pary[Para(bajty[0], bajty[1])];
                dobrze = dobrze && w.first.size() <= 30 && w.second.size() <= 30;
                zaczynaPare[static_cast<unsigned char>(bajty[0])] = true;
            }
        }
        uset_close(skurczenia);
        if (!dobrze) return;
        for (int b = 0; b < 256; ++b) {
            std::pair<std::string, std::string> w;
            if (!Wazenie(rb, icu::UnicodeString(static_cast<UChar>(ZnakCp1250(static_cast<unsigned char>(b)))), w)) return;
            if (!pierwsze[b].Ustaw(w.first) || !drugie[b].Ustaw(w.second)) return;
        }
        dziala = true;
    }

    static uint16_t Para(char a, char b) {
        return static_cast<uint16_t>(static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b));
    }

    // The primary and secondary weight bytes of a short text, from its
    // collation elements as ICU writes them into keys before compressing.
    static bool Wazenie(icu::RuleBasedCollator* rb, const icu::UnicodeString& u, std::pair<std::string, std::string>& w) {
        std::unique_ptr<icu::CollationElementIterator> it(rb->createCollationElementIterator(u));
        if (!it) return false;
        UErrorCode e = U_ZERO_ERROR;
        for (int32_t ce; (ce = it->next(e)) != icu::CollationElementIterator::NULLORDER && U_SUCCESS(e);) {
            const uint32_t v = static_cast<uint32_t>(ce);
            for (uint32_t bajt : {v >> 24, (v >> 16) & 0xFF})
                if (bajt) w.first += static_cast<char>(bajt);
            // A continuation of a long primary weight has no secondary weight.
            if (const uint32_t drugi = (v >> 8) & 0xFF) w.second += static_cast<char>(drugi);
        }
        return U_SUCCESS(e);
    }

    // Appends the primary (poziom 0) or secondary (poziom 1) weights of the
    // text, leaving out hyphens and apostrophes unless wszystko is set.
    void Dopisz(std::string& out, std::string_view t, int poziom, bool wszystko) const {
        const auto& tablica = poziom == 0 ? pierwsze : drugie;
        const size_t start = out.size();
        out.resize(start + t.size() * 15);
        char* w = out.data() + start;
        auto pomin = [&](size_t k) { return !wszystko && (t[k] == '-' || t[k] == '\''); };
        for (size_t i = 0; i < t.size();) {
            const unsigned char b = static_cast<unsigned char>(t[i]);
            if (pomin(i)) {
                ++i;
                continue;
            }
            if (zaczynaPare[b]) {
                size_t j = i + 1;
                while (j < t.size() && pomin(j)) ++j;
                auto p = j < t.size() ? pary.find(Para(t[i], t[j])) : pary.end();
                if (p != pary.end()) {
                    // a pair's weights fit in the room of its two characters
                    const std::string& wagi = poziom == 0 ? p->second.first : p->second.second;
                    w = std::copy(wagi.begin(), wagi.end(), w);
                    i = j + 1;
                    continue;
                }
            }
            // The weight's whole array is copied, a move of fixed size, and
            // only its own bytes are kept: each character has 15 bytes of
            // room, enough for any weight.
            const TWaga& waga = tablica[b];
            std::memcpy(w, waga.bajty.data(), waga.bajty.size());
            w += waga.dlugosc;
            ++i;
        }
        out.resize(static_cast<size_t>(w - out.data()));
    }
};

const TTablicaWag& Wagi() {
    static const TTablicaWag t;
    return t;
}

// A key by the table: primary weights, the level separator, secondary weights.
void DopiszKluczZTablicy(std::string& out, std::string_view tekst, bool wszystko) {
    const TTablicaWag& w = Wagi();
    w.Dopisz(out, tekst, 0, wszystko);
    out += '\x01';
    w.Dopisz(out, tekst, 1, wszystko);
}

// Appends the key of the text to out.
void DopiszKluczSortowania(std::string& klucz, std::string_view tekst) {
    // Keys hold no zero byte, so a zero after the first part keeps a shorter
    // first part in front of a longer one. The key of the whole text follows
    // only when something was left out; a text without hyphens then comes
    // before the same text with them.
    bool pominiete;
    if (Wagi().dziala) {
        DopiszKluczZTablicy(klucz, tekst, false);
        klucz += '\0';
        if (tekst.find('-') != std::string_view::npos || tekst.find('\'') != std::string_view::npos)
            DopiszKluczZTablicy(klucz, tekst, true);
        return;
    }
    const std::u16string& bez = BezLacznikow(tekst, pominiete);
    DopiszKlucz(klucz, bez.data(), bez.size());
    klucz += '\0';
    if (pominiete) {
        std::u16string caly = Cp1250DoUtf16(tekst);
        DopiszKlucz(klucz, caly.data(), caly.size());
    }
}

}  // namespace

std::string KluczSortowania(std::string_view tekst) {
    std::string klucz;
    klucz.reserve(3 * tekst.size() + 8);
    DopiszKluczSortowania(klucz, tekst);
    return klucz;
}

int PorownajKlucze(const std::string& a, const std::string& b) {
    int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int PorownajTeksty(std::string_view a, std::string_view b) {
    return PorownajKlucze(KluczSortowania(a), KluczSortowania(b));
}

std::vector<size_t> PorzadekTekstow(const std::vector<std::string>& teksty, bool malejaco) {
    // The keys lie one after another in one block. The table that is sorted
    // holds each key's first 16 bytes as two numbers, so that most
    // comparisons end there without a visit to the block; equal beginnings
    // go on to the whole keys, and equal keys to the positions, which keeps
    // the order stable.
    const size_t n = teksty.size();
    size_t dlugosc = 0;
    for (const std::string& t : teksty) dlugosc += 3 * t.size() + 2;
    std::string klucze;
    klucze.reserve(dlugosc);
    std::vector<size_t> granice;
    granice.reserve(n + 1);
    granice.push_back(0);
    struct TPoczatek {
        uint64_t pierwsze;
        uint64_t drugie;
        size_t pozycja;
    };
    std::vector<TPoczatek> tablica;
    tablica.reserve(n);
    // Bytes from..from+7 of the key as a number that orders as the bytes
    // do; past the end of the key, zeros.
    auto Liczba = [&](size_t od, size_t koniec) {
        uint64_t v = 0;
        for (size_t i = 0; i < 8; ++i) {
            const size_t k = od + i;
            v = v << 8 | (k < koniec ? static_cast<unsigned char>(klucze[k]) : 0u);
        }
        return v;
    };
    for (size_t i = 0; i < n; ++i) {
        DopiszKluczSortowania(klucze, teksty[i]);
        granice.push_back(klucze.size());
        tablica.push_back({Liczba(granice[i], granice[i + 1]), Liczba(granice[i] + 8, granice[i + 1]), i});
    }
    const std::string_view blok(klucze);
    auto Klucz = [&](size_t i) { return blok.substr(granice[i], granice[i + 1] - granice[i]); };
    auto Porownaj = [&](const TPoczatek& a, const TPoczatek& b) {
        if (a.pierwsze != b.pierwsze) return a.pierwsze < b.pierwsze ? -1 : 1;
        if (a.drugie != b.drugie) return a.drugie < b.drugie ? -1 : 1;
        return Klucz(a.pozycja).compare(Klucz(b.pozycja));
    };
    std::sort(tablica.begin(), tablica.end(), [&](const TPoczatek& a, const TPoczatek& b) {
        const int r = Porownaj(a, b);
        if (r != 0) return malejaco ? r > 0 : r < 0;
        return a.pozycja < b.pozycja;
    });
    std::vector<size_t> porzadek(n);
    for (size_t i = 0; i < n; ++i) porzadek[i] = tablica[i].pozycja;
    return porzadek;
}

}  // namespace plat
