/*
 * Turns RTF text into a formatted QTextDocument in a single pass. CzytajRtf checks the signature
 * and clears the document, then TCzytnikRtf walks the bytes: braces save and restore the group
 * state, backslashes lead to control words or symbols, and other characters go to Znak, which
 * routes them by the group's destination. Shown text gathers in oczekujace_ and is inserted by
 * Wyslij in the format then in force, so Wyslij must run before that format, the destination or
 * the group changes. Font and colour tables have to be read before the text that refers to them.
 */
#include "rtf.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "cp1250.h"
#include "files.h"

namespace plat {

namespace {

// Where the text of a group goes.
enum class Cel { Tekst, Pomin, Czcionki, Kolory };

// The properties a group carries and restores at its end.
struct Stan {
    bool pogrubienie = false;
    bool kursywa = false;
    bool podkreslenie = false;
    bool przekreslenie = false;
    int rozmiar = 24;  // half points
    int czcionka = -1;  // -1: the document's default font
    int kolor = 0;      // 0: the automatic colour
    Qt::Alignment wyrownanie = Qt::AlignLeft;
    int uc = 1;  // characters of fallback after \uN
    Cel cel = Cel::Tekst;
};

// Destinations whose contents are never shown.
bool PomijanyCel(std::string_view slowo) {
    // A word missing from this list does not hide its group: the word is ignored and the group's
    // text is shown.
    static constexpr std::string_view kPomijane[] = {
        "author",   "bkmkend",    "bkmkstart",   "buptim",  "colorschememapping", "comment",  "company",
        "creatim",  "datastore",  "doccomm",     "fldinst", "filetbl",            "footer",   "footerf",
        "footerl",  "footerr",    "footnote",    "generator", "header",           "headerf",  "headerl",
        "headerr",  "info",       "keywords",    "latentstyles", "listoverridetable", "listtable", "mmathPr",
        "nonshppict", "object",   "operator",    "pict",    "pn",                 "printim",  "revtbl",
        "revtim",   "rsidtbl",    "shp",         "shpinst", "stylesheet",         "subject",  "themedata",
        "title",    "xmlnstbl",
    };
    return std::find(std::begin(kPomijane), std::end(kPomijane), slowo) != std::end(kPomijane);
}

// Control words that stand for one character.
char16_t ZnakSlowa(std::string_view slowo) {
    struct Para {
        std::string_view slowo;
        char16_t znak;
    };
    static constexpr Para kZnaki[] = {
        {"bullet", u'\u2022'}, {"emdash", u'\u2014'},   {"endash", u'\u2013'},    {"emspace", u' '},
        {"enspace", u' '},     {"lquote", u'\u2018'},   {"rquote", u'\u2019'},    {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"tab", u'\t'},       {"line", u'\u2028'},
    };
    for (const Para& p : kZnaki)
        if (p.slowo == slowo) return p.znak;
    // Zero means the word is not a character, and Slowo goes on to treat it as a command.
    return 0;
}

// Works on a view of the caller's bytes, which must outlive the reader. It serves one pass, as the
// position and tables are never reset.
class TCzytnikRtf {
public:
    TCzytnikRtf(std::string_view rtf, QTextDocument& dokument) : rtf_(rtf), kursor_(&dokument) {}

    void Czytaj() {
        while (poz_ < rtf_.size()) {
            const char c = rtf_[poz_++];
            if (c == '{') {
                // Text before the brace is written first; the new group then starts with a copy of
                // the outer state, its destination included.
                Wyslij();
                stos_.push_back(s_);
                doPominiecia_ = 0;
            } else if (c == '}') {
                KoniecGrupy();
            } else if (c == '\\') {
                Sterowanie();
            } else if (c == '\r' || c == '\n') {
                // line ends of the file are not text
            } else if (static_cast<unsigned char>(c) >= 32) {
                Znak(ZnakCp1250(static_cast<unsigned char>(c)));
            }
        }
        // Text after the last \par has no command to write it out, so it is flushed here and its
        // paragraph gets its alignment.
        Wyslij();
        UstawAkapit();
    }

private:
    void KoniecGrupy() {
        // Must come before the state is restored, or the group's last words would take the outer
        // group's format.
        Wyslij();
        // Saves a font name that the closing brace ends without a semicolon.
        if (s_.cel == Cel::Czcionki) ZapiszCzcionke();
        doPominiecia_ = 0;
        if (stos_.empty()) return;  // a stray "}" changes nothing
        s_ = stos_.back();
        stos_.pop_back();
    }

    // A control word or symbol after "\".
    void Sterowanie() {
        if (poz_ >= rtf_.size()) return;
        const char c = rtf_[poz_];
        if (!JestLitera(c)) {
            ++poz_;
            Symbol(c);
            return;
        }
        // A word takes at most 32 letters. The rest splits off as a number, a blank that is
        // swallowed, or ordinary text: "\fs28 Ala" gives the word "fs", the parameter 28 and the
        // text "Ala".
        const size_t poczatek = poz_;
        while (poz_ < rtf_.size() && poz_ - poczatek < 32 && JestLitera(rtf_[poz_])) ++poz_;
        const std::string_view slowo = rtf_.substr(poczatek, poz_ - poczatek);
        bool jestParametr = false;
        long long parametr = 0;
        bool ujemny = false;
        if (poz_ < rtf_.size() && rtf_[poz_] == '-') {
            ujemny = true;
            ++poz_;
        }
        int cyfr = 0;
        while (poz_ < rtf_.size() && rtf_[poz_] >= '0' && rtf_[poz_] <= '9') {
            // Ten digits fit in a long long with room to spare. Further digits are consumed but
            // not added, so they neither overflow nor show up as text, and the clamp below brings
            // the value into int range.
            if (cyfr < 10) parametr = parametr * 10 + (rtf_[poz_] - '0');
            ++cyfr;
            ++poz_;
        }
        jestParametr = cyfr > 0;
        if (ujemny) parametr = -parametr;
        parametr = std::clamp<long long>(parametr, INT_MIN, INT_MAX);
        // One blank ends the word and belongs to it.
        if (poz_ < rtf_.size() && rtf_[poz_] == ' ') ++poz_;
        Slowo(slowo, jestParametr, static_cast<int>(parametr));
    }

    static bool JestLitera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void Symbol(char c) {
        switch (c) {
            case '\'': {
                // two hex digits; a cut one stands for nothing
                const int h1 = poz_ < rtf_.size() ? Hex(rtf_[poz_]) : -1;
                const int h2 = poz_ + 1 < rtf_.size() ? Hex(rtf_[poz_ + 1]) : -1;
                // Nothing after the quote is consumed here, so those characters are then read as
                // usual.
                if (h1 < 0 || h2 < 0) {
                    Pominiety();
                    break;
                }
                poz_ += 2;
                // For example \'b9 gives 11 * 16 + 9 = 185, which is "ą" in code page 1250.
                Znak(ZnakCp1250(static_cast<unsigned char>(h1 * 16 + h2)));
                break;
            }
            case '\\':
            case '{':
            case '}':
                Znak(static_cast<char16_t>(c));
                break;
            case '~':
                Znak(u'\u00A0');
                break;
            case '_':
                Znak(u'\u2011');
                break;
            // Marks a destination that readers may ignore. The whole group is skipped, whatever
            // word follows, until its closing brace brings back the outer state.
            case '*':
                Wyslij();
                s_.cel = Cel::Pomin;
                break;
            // A backslash at the end of a line means the same as \par.
            case '\r':
            case '\n':
                Slowo("par", false, 0);
                break;
            default:
                // "\-" (optional hyphen) and the rest show nothing
                Pominiety();
                break;
        }
    }

    void Slowo(std::string_view slowo, bool jestParametr, int parametr) {
        // A switch without a number turns on and one with 0 turns off: \b starts bold, \b0 ends
        // it.
        const bool wlacz = !jestParametr || parametr != 0;
        // Comes before the test for skipped groups, because binary bytes may contain braces or
        // backslashes that would upset the group count. The length is cut to what is left of the
        // input.
        if (slowo == "bin") {
            // binary data inside a picture or object: skipped whole
            const size_t n = jestParametr && parametr > 0 ? static_cast<size_t>(parametr) : 0;
            poz_ += std::min(n, rtf_.size() - poz_);
            return;
        }
        // Inside a skipped group no word may change the state or pick another destination.
        if (s_.cel == Cel::Pomin) return;
        if (slowo == "fonttbl") {
            Wyslij();
            s_.cel = Cel::Czcionki;
            return;
        }
        if (slowo == "colortbl") {
            Wyslij();
            s_.cel = Cel::Kolory;
            // An entry starts without a colour; the flag separates "none given" from a black one
            // with all three parts 0.
            kolorUstawiony_ = false;
            r_ = g_ = b_ = 0;
            return;
        }
        if (PomijanyCel(slowo)) {
            Wyslij();
            s_.cel = Cel::Pomin;
            return;
        }
        if (s_.cel == Cel::Czcionki) {
            // The number precedes its font's name, so a name still pending is stored under the old
            // number first.
            if (slowo == "f") {
                ZapiszCzcionke();
                numerCzcionki_ = parametr;
            }
            return;
        }
        if (s_.cel == Cel::Kolory) {
            const int skladowa = std::clamp(parametr, 0, 255);
            if (slowo == "red") r_ = skladowa, kolorUstawiony_ = true;
            else if (slowo == "green") g_ = skladowa, kolorUstawiony_ = true;
            else if (slowo == "blue") b_ = skladowa, kolorUstawiony_ = true;
            return;
        }

        // Handled before the fallback test below, since this word starts a new fallback. Codes
        // above 32767 are written as negative numbers: -10179 + 65536 = 55357, the first half of a
        // surrogate pair.
        if (slowo == "u") {
            if (!jestParametr) return;
            // a 16-bit signed code, then uc characters for readers without Unicode
            Znak(static_cast<char16_t>(parametr < 0 ? parametr + 65536 : parametr));
            doPominiecia_ = s_.uc;
            return;
        }
        // Inside a fallback a command uses up one place and has no other effect, so it cannot
        // change the format.
        if (doPominiecia_ > 0) {
            Pominiety();
            return;
        }
        if (const char16_t z = ZnakSlowa(slowo)) {
            Znak(z);
            return;
        }
        if (slowo == "par" || slowo == "sect" || slowo == "page") {
            Wyslij();
            // Alignment is set when a paragraph ends, so the last alignment word before \par
            // decides for all of it. The block inserted next starts with the same format.
            UstawAkapit();
            kursor_.insertBlock();
            return;
        }
        // Whatever follows may change the format, so text gathered under the old one is written
        // out first.
        Wyslij();
        if (slowo == "b") s_.pogrubienie = wlacz;
        else if (slowo == "i") s_.kursywa = wlacz;
        else if (slowo == "ul" || slowo == "uld" || slowo == "uldb" || slowo == "ulw") s_.podkreslenie = wlacz;
        else if (slowo == "ulnone") s_.podkreslenie = false;
        else if (slowo == "strike" || slowo == "striked") s_.przekreslenie = wlacz;
        else if (slowo == "fs") s_.rozmiar = jestParametr && parametr > 0 ? parametr : 24;
        else if (slowo == "f") s_.czcionka = parametr;
        else if (slowo == "cf") s_.kolor = parametr;
        else if (slowo == "deff") domyslnaCzcionka_ = parametr;
        else if (slowo == "uc") s_.uc = std::max(0, parametr);
        else if (slowo == "pard") s_.wyrownanie = Qt::AlignLeft;
        else if (slowo == "ql") s_.wyrownanie = Qt::AlignLeft;
        else if (slowo == "qc") s_.wyrownanie = Qt::AlignHCenter;
        else if (slowo == "qr") s_.wyrownanie = Qt::AlignRight;
        else if (slowo == "qj") s_.wyrownanie = Qt::AlignJustify;
        else if (slowo == "plain") {
            // Only character properties go back to their defaults; the alignment, the fallback
            // length and the destination stay.
            const Stan domyslny;
            s_.pogrubienie = s_.kursywa = s_.podkreslenie = s_.przekreslenie = false;
            s_.rozmiar = domyslny.rozmiar;
            s_.czcionka = domyslny.czcionka;
            s_.kolor = domyslny.kolor;
        }
    }

    // A control word or symbol that stands for nothing still counts as one
    // character of a \uN fallback.
    void Pominiety() {
        if (doPominiecia_ > 0) --doPominiecia_;
    }

    void Znak(char16_t z) {
        switch (s_.cel) {
            case Cel::Tekst:
                if (doPominiecia_ > 0) {
                    --doPominiecia_;
                    return;
                }
                // Gathering keeps runs whole, so both halves of a surrogate pair reach the
                // document in one insertion.
                oczekujace_ += QChar(z);
                return;
            case Cel::Czcionki:
                if (z == u';') ZapiszCzcionke();
                else nazwaCzcionki_ += QChar(z);
                return;
            case Cel::Kolory:
                // The semicolon closes an entry, even an empty one. In "{\colortbl;\red255;}"
                // entry 0 is an invalid QColor, meaning automatic, and entry 1 is red, which \cf1
                // selects.
                if (z == u';') {
                    kolory_.push_back(kolorUstawiony_ ? QColor(r_, g_, b_) : QColor());
                    kolorUstawiony_ = false;
                    r_ = g_ = b_ = 0;
                }
                return;
            case Cel::Pomin:
                return;
        }
    }

    // An empty name stores nothing, so calling this again after a semicolon or at a group's end
    // does no harm. A repeated number replaces the earlier name.
    void ZapiszCzcionke() {
        const QString nazwa = nazwaCzcionki_.trimmed();
        if (!nazwa.isEmpty()) czcionki_[numerCzcionki_] = nazwa;
        nazwaCzcionki_.clear();
    }

    QTextCharFormat Format() const {
        QTextCharFormat f;
        f.setFontWeight(s_.pogrubienie ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s_.kursywa);
        f.setFontUnderline(s_.podkreslenie);
        f.setFontStrikeOut(s_.przekreslenie);
        // Sizes are in half points: \fs21 gives 10.5 points.
        f.setFontPointSize(s_.rozmiar / 2.0);
        // Without a font of its own the text takes the one \deff named. A number not in the table
        // leaves the family unset, so the document's font applies.
        const auto czcionka = czcionki_.find(s_.czcionka >= 0 ? s_.czcionka : domyslnaCzcionka_);
        if (czcionka != czcionki_.end()) f.setFontFamilies(QStringList{czcionka->second});
        // Colour 0 and numbers outside the table leave the foreground unset.
        if (s_.kolor > 0 && static_cast<size_t>(s_.kolor) < kolory_.size() && kolory_[s_.kolor].isValid())
            f.setForeground(kolory_[s_.kolor]);
        return f;
    }

    // Puts the text gathered so far into the document in the current format.
    void Wyslij() {
        // With nothing gathered this does nothing, so callers flush without checking first.
        if (oczekujace_.isEmpty()) return;
        kursor_.insertText(oczekujace_, Format());
        oczekujace_.clear();
    }

    // The paragraph being ended takes the alignment in force.
    void UstawAkapit() {
        QTextBlockFormat f = kursor_.blockFormat();
        f.setAlignment(s_.wyrownanie);
        kursor_.setBlockFormat(f);
    }

    std::string_view rtf_;
    size_t poz_ = 0;
    QTextCursor kursor_;
    Stan s_;
    std::vector<Stan> stos_;
    QString oczekujace_;
    int doPominiecia_ = 0;
    std::map<int, QString> czcionki_;
    int domyslnaCzcionka_ = 0;
    int numerCzcionki_ = 0;
    QString nazwaCzcionki_;
    std::vector<QColor> kolory_;
    bool kolorUstawiony_ = false;
    int r_ = 0, g_ = 0, b_ = 0;
};

bool JestRtf(std::string_view rtf) {
    // Leading blanks and line ends are allowed before the signature; an input of nothing else is
    // refused.
    const size_t p = rtf.find_first_not_of(" \t\r\n");
    return p != std::string_view::npos && rtf.substr(p, 5) == "{\\rtf";
}

}  // namespace

bool CzytajRtf(std::string_view rtf, QTextDocument& dokument) {
    // Tested before the document is cleared, so text that is not RTF leaves its contents alone.
    if (!JestRtf(rtf)) return false;
    dokument.clear();
    TCzytnikRtf(rtf, dokument).Czytaj();
    return true;
}

bool WczytajPlikRtf(const std::string& sciezka, QTextDocument& dokument) {
    std::string dane;
    // A file that cannot be read stops here, with the document unchanged.
    return CzytajCalyPlik(sciezka, dane) && CzytajRtf(dane, dokument);
}

}  // namespace plat
