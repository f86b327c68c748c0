// The chart window's arithmetic and the six charts' data, without the
// window: the transform from world coordinates to pixels, the ranges of a
// chart, the places of grid lines, the text a chart copies to the
// clipboard, and the values and labels of the charts of the main menu.
// Texts are code page 1250.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A transform from world coordinates to device pixels: the world window
// centred on (srodekX, srodekY), szerokoscSwiata wide and wysokoscSwiata
// high, onto the device rectangle from (lewy, gorny), szerokosc by
// wysokosc pixels, the top world edge onto the top device edge.
class TSkala {
public:
    TSkala(int lewy, int gorny, int szerokosc, int wysokosc, double srodekX, double srodekY, double szerokoscSwiata,
           double wysokoscSwiata);
    // Device coordinates, truncated towards zero (and held to the 32-bit range).
    int X(double x) const;
    int Y(double y) const;

    double skalaX = 0, przesuniecieX = 0, skalaY = 0, przesuniecieY = 0;
};

// Where the lines of a grid stand along one axis: from p0 down by krok
// while not below od, then from p0 up while not above do_ (the line through
// p0 comes twice). A step that is not a positive finite number gives no
// lines; so does a step too small to move from one line to the next.
std::vector<double> PozycjeLinii(double p0, double od, double do_, double krok);

// The value range of a chart: the smallest and largest value, the largest
// one above the smallest (by 1 when all are equal).
void ZakresWartosci(const std::vector<double>& wartosci, double& min, double& max);

// Whether a chart can be drawn: at least one label and one division, and no
// more labels than bars.
bool WykresRysowalny(int slupkow, int etykiet, int podzialek);

// A chart as the window takes it.
struct TDaneWykresu {
    std::string tytul;
    std::vector<double> wartosci;
    std::vector<std::string> etykiety;
    int podzialek = 2;
    std::vector<std::string> etykietyOsi{"Min", " ", "Max"};
    bool etykietyWartosci = true;
};

// The text of a value above its bar and in the clipboard: the general
// number format with a decimal comma.
std::string TekstWartosci(double v);

// The clipboard text of a chart: the caption, TAB, CR; then per label its
// text, TAB, the value, TAB, CR.
std::string TekstSchowkaWykresu(const std::string& podpis, const std::vector<std::string>& etykiety,
                                const std::vector<double>& wartosci);

// The six charts of the main menu, n = 1 to 6 in menu order; the chart of
// the classes has no bars without classes. An n outside gives no bars.
TDaneWykresu DaneWykresu(int n, double dzis);
constexpr int kLiczbaWykresow = 6;
