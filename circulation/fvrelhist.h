// The chart window: a vertical bar chart of values its caller computed,
// with a title, a label under each bar, the value above each bar and labels
// along the value axis. It draws, prints and copies what it is given.
// TWykres is the drawing context of one paint: grid lines and bars in world
// coordinates on a painter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "fvrelhist_dane.h"
#include "klawisze.h"
#include "stany_okien.h"

class QLabel;
class QPainter;
class QToolButton;
class TNapisyWykresu;

class TWykres {
public:
    TWykres(int lewy, int gorny, int szerokosc, int wysokosc, double srodekX, double srodekY, double szerokoscSwiata,
            double wysokoscSwiata, QPainter* plotno);
    // Grid lines through x0 and y0 every krokX and krokY within the ranges.
    void Siatka(double x0, double y0, double xOd, double xDo, double yOd, double yDo, double krokX, double krokY,
                uint32_t kolor);
    // The same over the whole world window.
    void SiatkaCala(double x0, double y0, double krokX, double krokY, uint32_t kolor);
    // A filled vertical bar at a from b down to podstawa, grubosc pixels wide.
    void Slupek(double a, double b, int grubosc, double podstawa, uint32_t kolor);
    // One bar per value, value i at i + 0.5, as Slupek draws each. Bars
    // that fall on one pixel column are drawn as the one rectangle they
    // cover together (the same pixels, as the painter does not smooth).
    void Slupki(const std::vector<double>& wartosci, int grubosc, double podstawa, uint32_t kolor);

    TSkala Skala;

private:
    QPainter* plotno_;
    double srodekX_, srodekY_, szerokosc_, wysokosc_;
};


class Tffvrelhist : public QDialog, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    explicit Tffvrelhist(QWidget* rodzic = nullptr);
    ~Tffvrelhist() override;

    // Shows the chart modally; nothing for a bar count of 0 or less. The
    // arrays are read while the call runs. 1 when shown, 0 when not.
    int Pokaz(const std::string& tytul, int ileSlupkow, const double* wartosci, int ileEtykiet,
              const std::string* etykiety, int podzialek, const std::string* etykietyOsi, bool etykietyWartosci);
    int Pokaz(const TDaneWykresu& d);
    // Takes the data as Pokaz does without showing the window; false (the
    // data unchanged) for a bar count of 0 or less.
    bool Ustaw(const std::string& tytul, int ileSlupkow, const double* wartosci, int ileEtykiet,
               const std::string* etykiety, int podzialek, const std::string* etykietyOsi, bool etykietyWartosci);
    bool UstawDane(const TDaneWykresu& d);
    void Skaluj();

    // Draws the chart on a painter over a W by H area.
    void Rysuj(QPainter& p, int W, int H);
    void SpeedButton1Click();  // print
    void SpeedButton3Click();  // copy to the clipboard
    void SpeedButton2Click();  // close
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;  // F1: help
    void KeyPress(char& Key) override;
    // The clipboard text (code page 1250).
    std::string TekstSchowka() const;

    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    QLabel* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* PaintBox1 = nullptr;  // the drawing area

    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    int IleSlupkow() const { return static_cast<int>(wartosci_.size()); }
    int IleEtykiet() const { return static_cast<int>(etykiety_.size()); }

private:
    std::vector<double> wartosci_;
    std::vector<std::string> etykiety_;
    std::vector<std::string> etykietyOsi_;
    int podzialek_ = 0;
    bool etykietyWartosci_ = false;
    // The bar labels and value labels, laid out once for the font they were
    // last drawn in.
    std::unique_ptr<TNapisyWykresu> napisy_;
};

extern Tffvrelhist* ffvrelhist;
