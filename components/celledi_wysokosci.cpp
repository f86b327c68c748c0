// The grid's design row heights grown to hold the lines of its fonts.
#include <algorithm>

#include <QFontMetrics>

#include "celledi.h"
#include "czcionki.h"

namespace Celledi {

namespace {

// The least height of a text area that holds the text placed as the flags
// place it, descenders included: a centred line may take a pixel more or
// less than its font's height as the area's height is odd or even.
int WysokoscTekstu(const QFontMetrics& miary, int flagi, const QString& t) {
    constexpr int szerokosc = TCellEdi::NajwiekszyRozmiar;
    int wys = miary.boundingRect(QRect(0, 0, szerokosc, TCellEdi::NajwiekszyRozmiar),
                                 (flagi & ~Qt::AlignVertical_Mask) | Qt::AlignTop, t)
                  .height();
    while (miary.boundingRect(QRect(0, 0, szerokosc, wys), flagi, t).height() > wys) ++wys;
    return wys;
}

// A line of any letters, centred: the tallest a one-line text of the font
// takes.
int WysokoscLinii(const QFontMetrics& miary) {
    return WysokoscTekstu(miary, Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("ĄŻjyg|"));
}

}  // namespace

void TCellEdi::SetWysIoDomyslna(int i, int w) {
    if (i < -1 || i >= Ily()) return;
    const auto r = static_cast<size_t>(i) + 1;
    wys_[r] = projektWys_[r] = std::clamp(w, 0, NajwiekszyRozmiar);
    wybranaWys_[r] = 0;
    DopasujWysokosci();
    UstawPaski();
    viewport()->update();
}

void TCellEdi::WysInfoNaLinie() {
    SetWysIoDomyslna(-1, std::max(projektWys_[0], QFontMetrics(QCzcionka(fontInfo_), viewport()).height() + 2));
}

// A hidden grid only notes that its heights are due: it fits them once
// when it is shown, or when they are read before.
void TCellEdi::DopasujWysokosci() {
    if (isVisible())
        DopasujWysokosciTeraz();
    else
        wysokosciDoDopasowania_ = true;
}

void TCellEdi::AktualneWysokosci() const {
    // A reader sees the heights fitted: the fitting due is done for it.
    if (wysokosciDoDopasowania_) const_cast<TCellEdi*>(this)->DopasujWysokosciTeraz();
}

// The heading row needs the tallest heading the owner gives inside the
// cell's margins; a data row a line of the grid's and of the cursor's font, which may reach
// the cell's lines, and, where the owner names the rows, a line of the row
// headings' font inside their margins.
void TCellEdi::DopasujWysokosciTeraz() {
    wysokosciDoDopasowania_ = false;
    const QFontMetrics naglowki(QCzcionka(fontInfo_), viewport());
    int wysInfo = 0;
    for (int x = 0; fixedRows_ > 0 && OnTopInfo && x < Ilx(); ++x) {
        TTekstOczka o(infoKolor_, defaultJust_, defaultJustVert_);
        OnTopInfo(this, x, o);
        const QString t = TekstDoRysowania(o.Podoczko.tekst);
        if (!t.isEmpty()) wysInfo = std::max(wysInfo, WysokoscTekstu(naglowki, FlagiTekstu(o.Podoczko), t) + 2);
    }
    const int wysIo = std::max({WysokoscLinii(QFontMetrics(QCzcionka(font_), viewport())),
                                WysokoscLinii(QFontMetrics(QCzcionka(fontKursor_), viewport())),
                                fixedCols_ > 0 && OnLeftInfo ? WysokoscLinii(naglowki) + 2 : 0});
    bool zmiana = false;
    for (size_t r = 0; r < wys_.size(); ++r) {
        if (wybranaWys_[r]) continue;
        const int wys = std::max(projektWys_[r], r == 0 && fixedRows_ > 0 ? wysInfo : wysIo);
        zmiana = zmiana || wys != wys_[r];
        wys_[r] = wys;
    }
    if (zmiana) {
        UstawPaski();
        updateGeometry();
        viewport()->update();
    }
}

}  // namespace Celledi
