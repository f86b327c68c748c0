/*
 * Draws Code 39 bar codes with a QPainter. The constructor turns the table into one pattern string
 * per character and the sizes in millimetres into device dots; Rysuj then frames the code with
 * ZnakiC39 and paints it pattern by pattern. Szerokosc gives the width of the same drawing without
 * painting. Only a pointer to the painter is kept, so the painter must outlive the object.
 */
#include "c39druk.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Code 39 (ISO/IEC 16388): the widths of the nine elements of each
// character, bar first, "1" for a wide element.
struct TSzerokosci {
    char znak;
    const char* szerokosci;
};
// Each character has exactly three wide elements, which Szerokosc relies on.
constexpr TSzerokosci kCode39[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {'$', "010101000"}, {'/', "010100010"},
    {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
    {'`', "011000100"},  // the space, kept where "`" stands
};

// How a character of a code is drawn.
char ZnakC39(char z) {
    if (z >= 'a' && z <= 'z') return static_cast<char>(z - 'a' + 'A');
    // The range from '-' to '9' takes in '.', '/' and the digits.
    if (z == '$' || z == '%' || z == '*' || z == '+' || (z >= '-' && z <= '9') || (z >= 'A' && z <= 'Z')) return z;
    return '`';
}

int32_t Obetnij(double x) { return static_cast<int32_t>(std::trunc(x)); }

}  // namespace

// For example "ab 1" becomes "*AB`1*".
std::string ZnakiC39(const std::string& kod) {
    std::string znaki = "*";
    for (char z : kod) znaki += ZnakC39(z);
    return znaki + "*";
}

TC39Druk::TC39Druk(QPainter& plotno, double rozmiar, double wysokoscPaska, bool pokazTekst, int32_t ukryteZnaki)
    : plotno_(&plotno), pokazTekst_(pokazTekst), ukryteZnaki_(ukryteZnaki) {
    for (const TSzerokosci& z : kCode39) {
        std::string& wzor = wzory_[static_cast<size_t>(z.znak - kPierwszyZnak)];
        for (int i = 0; i < 9; ++i) {
            const bool pasek = i % 2 == 0;
            // 0 is a narrow space, 1 a wide space, 2 a narrow bar and 3 a wide bar. '0' with
            // "000110100" becomes "202130302".
            wzor += static_cast<char>('0' + (pasek ? 2 : 0) + (z.szerokosci[i] == '1' ? 1 : 0));
        }
    }
    const QPaintDevice* urzadzenie = plotno.device();
    punktyNaMmX_ = urzadzenie ? urzadzenie->logicalDpiX() / 25.4 : 0;
    punktyNaMmY_ = urzadzenie ? urzadzenie->logicalDpiY() / 25.4 : 0;
    szerokoscZnaku_ = Obetnij(rozmiar * punktyNaMmX_);
    // A character with its gap takes 3 * 3 + 7 = 16 narrow widths. For 50 dots the narrow element
    // is 3, the wide one 9 and the character 48. Below 16 dots the minimum of 1 makes it wider
    // than asked.
    waski_ = std::max(1, szerokoscZnaku_ / 16);
    szeroki_ = 3 * waski_;
    wysokoscPaska_ = Obetnij(wysokoscPaska * punktyNaMmY_);
}

// A character outside the table's range gets the empty pattern, so Rysuj paints only the gap for
// it.
const std::string& TC39Druk::Wzor(char znak) const {
    static const std::string brak;
    const int i = static_cast<unsigned char>(znak) - kPierwszyZnak;
    return i >= 0 && i < kLiczbaWzorow ? wzory_[static_cast<size_t>(i)] : brak;
}

int32_t TC39Druk::Szerokosc(const std::string& kod) const {
    // The 2 stands for the framing asterisks, and the seventh narrow width is the gap. "123" with
    // widths 3 and 9 gives 5 * 48 = 240, including the gap after the last asterisk.
    return static_cast<int32_t>(kod.size() + 2) * (3 * szeroki_ + 7 * waski_);
}

void TC39Druk::Rysuj(const std::string& kod, int32_t x, int32_t y) {
    const std::string znaki = ZnakiC39(kod);
    // Measured for the painter's own device, whose resolution may differ from the screen's.
    const QFontMetrics miary(plotno_->font(), plotno_->device());
    int32_t kolumna = 0;
    for (size_t i = 0; i < znaki.size(); ++i) {
        const int32_t poczatek = kolumna;
        // The nine elements and the narrow gap after the character. An
        // element is as many one-dot lines as it is wide, drawn as one
        // rectangle of the same dots.
        for (char e : Wzor(znaki[i]) + "0") {
            const int32_t szerokosc = e == '1' || e == '3' ? szeroki_ : waski_;
            plotno_->fillRect(x + kolumna, y, szerokosc, wysokoscPaska_, e >= '2' ? Qt::black : Qt::white);
            kolumna += szerokosc;
        }
        // Positions count the opening asterisk as 1. For "*123*" with ukryteZnaki_ = 1 the text
        // shows 1, 2 and 3; the closing asterisk is never written.
        const auto pozycja = static_cast<int32_t>(i + 1);
        if (pokazTekst_ && pozycja > ukryteZnaki_ && pozycja < static_cast<int32_t>(znaki.size())) {
            const QChar z = znaki[i] == '`' ? QChar(' ') : QChar(znaki[i]);
            // drawText takes the baseline, so adding the ascent puts the text just below the bars.
            plotno_->drawText(x + poczatek, y + wysokoscPaska_ + miary.ascent(), QString(z));
        }
    }
}
