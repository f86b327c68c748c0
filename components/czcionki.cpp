/*
 * Turns stored colour numbers and font descriptions into Qt colours and fonts, and back again.
 * Colours pass through KolorNaEkranie, which sends system colours to the application palette and
 * the rest to plat::QKolor. The colour dialog starts from that same result, so it opens on what
 * the user sees.
 */
#include "czcionki.h"

#include <QGuiApplication>
#include <QPalette>

#include "dialogi.h"
#include "qtekst.h"

namespace Celledi {

namespace {

// System colour numbers and the palette entries that play their part here.
QColor KolorSystemowy(uint32_t numer) {
    // Fetched on each call, so a palette change shows at the next lookup.
    const QPalette p = QGuiApplication::palette();
    switch (numer) {
        case 5: return p.color(QPalette::Base);                // window background
        case 7:                                                // menu text
        case 8: return p.color(QPalette::Text);                // window text
        case 9: return p.color(QPalette::HighlightedText);     // caption text
        case 12: return p.color(QPalette::Dark);               // application workspace
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 16: return p.color(QPalette::Dark);               // button shadow
        case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18: return p.color(QPalette::ButtonText);
        case 20: return p.color(QPalette::Light);              // button highlight
        case 21: return p.color(QPalette::Shadow);             // 3D dark shadow
        case 22: return p.color(QPalette::Midlight);           // 3D light
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        case 2: return p.color(QPalette::Highlight);           // active caption
        default: return p.color(QPalette::Button);             // button face and the rest
    }
}

}  // namespace

QColor KolorNaEkranie(uint32_t kolor) {
    // Only a top byte of exactly 0x80 marks a system colour: 0x80000005 gives number 5, the Base
    // entry. Any other top byte is masked off.
    if ((kolor & 0xFF000000u) == 0x80000000u) return KolorSystemowy(kolor & 0xFFu);
    return plat::QKolor(kolor & 0xFFFFFFu);
}

bool WybierzKolor(QWidget* rodzic, uint32_t& kolor) {
    QColor c = KolorNaEkranie(kolor);
    if (!plat::WybierzKolor(rodzic, c)) return false;
    // Reached only after a choice, so cancelling leaves a system colour number in place instead of
    // a fixed colour.
    kolor = plat::ZQKoloru(c);
    return true;
}

QFont QCzcionka(const uklad::TOpisCzcionki& opis, double skala) {
    QFont f(plat::QTekst(opis.Nazwa));
    // The cast drops the fraction: 9 x 1.25 = 11.25 gives 11, and 8 x 0.2 = 1.6 gives 1, raised to
    // 2.
    f.setPointSize(std::max(2, static_cast<int>(opis.Rozmiar * skala)));
    f.setBold(opis.Pogrubiona);
    f.setItalic(opis.Kursywa);
    f.setUnderline(opis.Podkreslona);
    f.setStrikeOut(opis.Przekreslona);
    return f;
}

uklad::TOpisCzcionki DomyslnaCzcionka() {
    const QFont f = QGuiApplication::font();
    uklad::TOpisCzcionki o;
    o.Nazwa = plat::ZQTekstu(f.family());
    // Qt reports -1 points for a font sized in pixels; 9 stands in then.
    o.Rozmiar = f.pointSize() > 0 ? f.pointSize() : 9;
    o.Kolor = 0x80000008;
    o.ZestawZnakow = 1;
    return o;
}

}  // namespace Celledi
