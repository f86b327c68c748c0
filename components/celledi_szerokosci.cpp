// The grid's default column widths fitted to what the columns show.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QRawFont>
#include <QScrollBar>

#include "celledi.h"
#include "czcionki.h"

namespace Celledi {

namespace {

// Pixels left free on either side of a fitted text, besides the pixel
// that the painting keeps.
constexpr int Odstep = 2;

bool TaSamaCzcionka(const uklad::TOpisCzcionki& a, const uklad::TOpisCzcionki& b) {
    return a.Nazwa == b.Nazwa && a.Rozmiar == b.Rozmiar && a.Pogrubiona == b.Pogrubiona && a.Kursywa == b.Kursywa;
}

}  // namespace

// A font's measures for the fitting: Qt's general text layout, and the
// glyphs' advances from which the screen draws a plain one-line text.
class TCellEdi::Miary {
public:
    Miary(TCellEdi& siatka, const QFont& f) : ogolne_(f, siatka.viewport()), surowa_(siatka.Surowa(f, siatka.viewport())) {}

    // The width a default column needs for the text of one of its cells:
    // the text as the screen draws it, the pixel the painting keeps free
    // on either side, and air.
    int Potrzeba(const TTekstOczka& oczko) const {
        const TPodoczko& p = oczko.Podoczko;
        if (p.tekst.empty()) return 0;
        const QString t = TCellEdi::TekstDoRysowania(p.tekst);
        GlifyTekstu g;
        const qreal tekst = Glify(surowa_, t, g) ? g.szerokosc : ogolne_.size(FlagiTekstu(p), t).width();
        return static_cast<int>(std::ceil(tekst)) + 2 * (1 + Odstep);
    }

private:
    QFontMetricsF ogolne_;
    QRawFont surowa_;  // a copy: the grid's cache may drop its own
};

void TCellEdi::SetSzerIoDomyslna(int i, int s) {
    if (i < -1 || i >= Ilx()) return;
    const auto c = static_cast<size_t>(i) + 1;
    szer_[c] = projekt_[c] = std::clamp(s, 0, NajwiekszyRozmiar);
    wybrana_[c] = 0;
    ZapomnijPotrzeby();
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetDopasowanie(bool d) {
    dopasowanie_ = d;
    if (d) DopasujSzerokosci();
}

TCellEdi::TSzerokoscIo TCellEdi::DajSzerokoscIo(int i) const {
    if (i < -1 || i >= Ilx()) return {};
    const auto c = static_cast<size_t>(i) + 1;
    return {szer_[c], projekt_[c], wybrana_[c] != 0};
}

void TCellEdi::UstawSzerokoscIo(int i, const TSzerokoscIo& z) {
    if (i < -1 || i >= Ilx()) return;
    const auto c = static_cast<size_t>(i) + 1;
    szer_[c] = std::clamp(z.szer, 0, NajwiekszyRozmiar);
    projekt_[c] = std::clamp(z.projekt, 0, NajwiekszyRozmiar);
    wybrana_[c] = z.wybrana;
    ZapomnijPotrzeby();
    UstawPaski();
    viewport()->update();
}

void TCellEdi::DopasujSzerokosci() { Dopasuj(false); }

// Shown, the grid fits its rows to its fonts, then its columns to the view.
void TCellEdi::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    DopasujWysokosciTeraz();
    DopasujDoWidoku();
}

// Qt shows or hides a scroll bar some time after its range changed, and
// the view changes size again then: the grid fits the view it settles in,
// once, not each size it passes through.
void TCellEdi::DopasujDoWidoku() {
    auto ustalony = [this](const QScrollBar* pasek, Qt::ScrollBarPolicy zasada) {
        return zasada != Qt::ScrollBarAsNeeded || pasek->isVisibleTo(this) == (pasek->maximum() > pasek->minimum());
    };
    if (ustalony(horizontalScrollBar(), horizontalScrollBarPolicy()) &&
        ustalony(verticalScrollBar(), verticalScrollBarPolicy()))
        Dopasuj(false);
}

void TCellEdi::PoPrzewinieciu() {
    if (topRow_ != wierszDopasowania_) Dopasuj(true);
}

// Every default data column wants its design width or the width its widest
// text needs, whichever is more. The room is the visible width less every
// column at its chosen or design width; when it does not hold every want,
// it goes to the smallest wants first, in equal shares, so that as many
// columns as possible show their texts whole. A column never gets less
// than its design width, so a grid without room looks as designed. After
// a scroll each column first keeps what it has and the rest of the room
// goes to what the rows come into view want besides.
//
// What each column wants is kept from one fitting to the next, so that a
// scroll measures only the rows that were not in view since the fitting
// measured them all: the rows shown before, and every row between, are
// known. A fitting anew, and any change of the rows, the columns or the
// texts (ZapomnijPotrzeby), measures every row in view again.
void TCellEdi::Dopasuj(bool tylkoSzerzej) {
    if (!tylkoSzerzej) ZapomnijPotrzeby();
    // Hidden, the grid has no view to fit to yet; it fits when shown.
    if (!dopasowanie_ || dopasowuje_ || !isVisible()) return;
    dopasowuje_ = true;
    const int lx = LiniaX();
    const int n = ColCount();
    // The data rows shown: the fixed ones under the heading, then those
    // scrolled into view up to koniec.
    std::vector<int> wiersze;
    const bool odNowa = potrzeby_.size() != szer_.size();
    const int wysokosc = viewport()->height();
    int y = 0;
    for (int r = 0; r < fixedRows_ && y < wysokosc; ++r) {
        if (r > 0 && odNowa) wiersze.push_back(r);
        y += wys_[static_cast<size_t>(r)] + LiniaY();
    }
    int koniec = topRow_;
    for (; koniec < RowCount() && y < wysokosc; ++koniec) {
        if (odNowa || koniec < zmierzoneOd_ || koniec >= zmierzoneDo_) wiersze.push_back(koniec);
        y += wys_[static_cast<size_t>(koniec)] + LiniaY();
    }
    if (odNowa || koniec < zmierzoneOd_ || topRow_ > zmierzoneDo_) {
        zmierzoneOd_ = topRow_;
        zmierzoneDo_ = koniec;
    } else {
        zmierzoneOd_ = std::min(zmierzoneOd_, topRow_);
        zmierzoneDo_ = std::max(zmierzoneDo_, koniec);
    }
    if (odNowa) potrzeby_.assign(szer_.size(), 0);
    if (odNowa || !wiersze.empty()) Zmierz(wiersze, odNowa);

    long long zajete = 0;
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<size_t>(c);
        zajete += (wybrana_[k] ? szer_[k] : projekt_[k]) + lx;
    }
    long long wolne = std::max<long long>(0, viewport()->width() - zajete);

    struct TBrak {
        int c;
        int ma;   // beyond the design width, kept
        int ile;  // wanted beyond that
    };
    std::vector<TBrak> braki;
    for (int c = 1; c < n; ++c) {
        const auto k = static_cast<size_t>(c);
        if (wybrana_[k]) continue;
        const int ma = tylkoSzerzej ? std::max(0, szer_[k] - projekt_[k]) : 0;
        wolne = std::max<long long>(0, wolne - ma);
        braki.push_back({c, ma, std::max(0, potrzeby_[k] - projekt_[k] - ma)});
    }
    std::stable_sort(braki.begin(), braki.end(), [](const TBrak& a, const TBrak& b) { return a.ile < b.ile; });

    bool zmiana = false;
    for (size_t i = 0; i < braki.size(); ++i) {
        const long long udzial = wolne / static_cast<long long>(braki.size() - i);
        const int dostaje = static_cast<int>(std::min<long long>(braki[i].ile, udzial));
        wolne -= dostaje;
        const auto k = static_cast<size_t>(braki[i].c);
        const int szer = std::min(projekt_[k] + braki[i].ma + dostaje, NajwiekszyRozmiar);
        zmiana = zmiana || szer != szer_[k];
        szer_[k] = szer;
    }
    if (zmiana) {
        UstawPaski();
        viewport()->update();
    }
    wierszDopasowania_ = topRow_;
    dopasowuje_ = false;
}

// The default columns' wants grow to the texts of the data rows given, and
// with naglowki to their headings.
void TCellEdi::Zmierz(const std::vector<int>& wiersze, bool naglowki) {
    const Miary miaryNaglowkow(*this, QCzcionka(fontInfo_)), komorki(*this, QCzcionka(font_)),
        kursor(*this, QCzcionka(fontKursor_));
    const bool kursorInny = !TaSamaCzcionka(fontKursor_, font_);
    for (int c = 1; c < ColCount(); ++c) {
        const auto k = static_cast<size_t>(c);
        if (wybrana_[k]) continue;
        int potrzeba = potrzeby_[k];
        if (naglowki) {
            TTekstOczka naglowek(infoKolor_, defaultJust_, defaultJustVert_);
            if (OnTopInfo) {
                OnTopInfo(this, c - 1, naglowek);
            } else {
                naglowek.Podoczko.tekst = NaglowekKolumny(c - 1);
                naglowek.Podoczko.JustVert = 1;
            }
            potrzeba = std::max(potrzeba, miaryNaglowkow.Potrzeba(naglowek));
        }
        if (OnOczko)
            for (int r : wiersze) {
                TTekstOczka oczko(oczkoKolor_, defaultJust_, defaultJustVert_);
                OnOczko(this, c - 1, r - 1, oczko);
                potrzeba = std::max(potrzeba, komorki.Potrzeba(oczko));
                if (kursorInny) potrzeba = std::max(potrzeba, kursor.Potrzeba(oczko));
            }
        potrzeby_[k] = potrzeba;
    }
}

void TCellEdi::ZapomnijPotrzeby() { potrzeby_.clear(); }

}  // namespace Celledi
