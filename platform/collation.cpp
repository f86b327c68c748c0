#include "collation.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "cp1250.h"

namespace plat {

namespace {

icu::Collator& Collator() {
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pl", "PL"), status));
        if (U_FAILURE(status) || !c) throw std::runtime_error("Brak porządku sortowania dla języka polskiego");
        // Secondary strength: letters and accents count, case does not.
        c->setStrength(icu::Collator::SECONDARY);
        return c;
    }();
    return *collator;
}

void DopiszKlucz(std::string& out, const char16_t* tekst, size_t dlugosc) {
    icu::UnicodeString u(false, tekst, static_cast<int32_t>(dlugosc));
    icu::Collator& c = Collator();
    uint8_t bufor[512];
    int32_t n = c.getSortKey(u, bufor, sizeof bufor);
    if (n <= static_cast<int32_t>(sizeof bufor)) {
        out.append(reinterpret_cast<const char*>(bufor), static_cast<size_t>(n > 0 ? n - 1 : 0));
        return;
    }
    std::string duzy(static_cast<size_t>(n), '\0');
    c.getSortKey(u, reinterpret_cast<uint8_t*>(duzy.data()), n);
    out.append(duzy.data(), static_cast<size_t>(n - 1));  // without the closing zero
}

}  // namespace

std::string KluczSortowania(std::string_view tekst) {
    // One buffer for the text without hyphens and apostrophes, reused.
    static thread_local std::u16string bez;
    bez.clear();
    bool pominiete = false;
    for (unsigned char b : tekst) {
        if (b == '-' || b == '\'') pominiete = true;
        else bez += ZnakCp1250(b);
    }
    // ICU keys hold no zero byte, so a zero after the first part keeps a
    // shorter first part in front of a longer one. The key of the whole text
    // follows only when something was left out; a text without hyphens then
    // comes before the same text with them.
    std::string klucz;
    klucz.reserve(2 * tekst.size() + 8);
    DopiszKlucz(klucz, bez.data(), bez.size());
    klucz += '\0';
    if (pominiete) {
        std::u16string caly = Cp1250DoUtf16(tekst);
        DopiszKlucz(klucz, caly.data(), caly.size());
    }
    return klucz;
}

int PorownajKlucze(const std::string& a, const std::string& b) {
    int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int PorownajTeksty(std::string_view a, std::string_view b) {
    return PorownajKlucze(KluczSortowania(a), KluczSortowania(b));
}

}  // namespace plat
