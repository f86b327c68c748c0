// Code 39 barcodes drawn on a canvas (a printer page or an image), as the
// label sheets print them. A code is drawn between the start and stop
// character "*", with no check character; a character Code 39 has not (a
// blank, a comma, a Polish letter) is drawn as the Code 39 space, and a
// lower-case letter as its capital. Under the bars the code's characters may
// be written, leaving out a number of leading ones (the start character and
// the "$" or "%" prefix).
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QPainter;

// The characters that are drawn for a code: "*", the code with each
// character mapped as above ("`" stands for the Code 39 space), "*".
std::string ZnakiC39(const std::string& kod);

class TC39Druk {
public:
    // Elements of a pattern: '0' a narrow space, '1' a wide space, '2' a
    // narrow bar, '3' a wide bar; nine of them, bar first.
    static constexpr int kPierwszyZnak = '$';
    static constexpr int kLiczbaWzorow = 61;  // "$" to "`"

    // Measures the canvas's resolution: rozmiar is about the width of one
    // character in mm, wysokoscPaska the height of the bars in mm.
    TC39Druk(QPainter& plotno, double rozmiar, double wysokoscPaska, bool pokazTekst, int32_t ukryteZnaki);

    // The width of a drawn code in dots: its characters with start and stop.
    int32_t Szerokosc(const std::string& kod) const;
    // Draws the code with its top-left corner at (x, y) in canvas dots.
    void Rysuj(const std::string& kod, int32_t x, int32_t y);

    // The pattern of a character of ZnakiC39; empty for any other.
    const std::string& Wzor(char znak) const;

    int32_t Waski() const { return waski_; }
    int32_t Szeroki() const { return szeroki_; }
    int32_t WysokoscPaska() const { return wysokoscPaska_; }
    int32_t SzerokoscZnaku() const { return szerokoscZnaku_; }

private:
    std::array<std::string, kLiczbaWzorow> wzory_;
    QPainter* plotno_;
    bool pokazTekst_;
    int32_t ukryteZnaki_;
    double punktyNaMmX_;
    double punktyNaMmY_;
    int32_t waski_;
    int32_t szeroki_;
    int32_t wysokoscPaska_;
    int32_t szerokoscZnaku_;
};
