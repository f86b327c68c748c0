// The panel the colour picker and the collapsible panel are built on: a frame
// with a colour, a caption, bevels and an optional single border. The border
// lies outside the client area, as on the classic panel: painting and mouse
// positions of the subclasses are in client coordinates.
#pragma once

#include <cstdint>
#include <string>

#include <QFrame>

#include "odswiez.h"

class QPainter;

// The edge of its parent a panel is docked to. The window's layout places the
// panel; the collapsible panel reads the side to know which extent it folds.
enum class TAlign { None, Top, Bottom, Left, Right, Client };
enum class TAlignment { LeftJustify, RightJustify, Center };
enum class TBevelCut { None, Lowered, Raised, Space };
enum class TBorderStyle { None, Single };

class TPanelBazowy : public QFrame {
    Q_OBJECT
public:
    explicit TPanelBazowy(QWidget* owner = nullptr);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a) { align_ = a; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { UstawIOdswiez(*this, alignment_, a); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b) { UstawIOdswiez(*this, bevelInner_, b); }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b) { UstawIOdswiez(*this, bevelOuter_, b); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w) { UstawIOdswiez(*this, bevelWidth_, w); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w) { UstawIOdswiez(*this, borderWidth_, w); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    // Code page 1250 text.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c) {
        UstawIOdswiez(*this, caption_, c);
        updateGeometry();
    }
    // Where the caption is written, in widget coordinates; empty without one.
    QRect ObszarNapisu() const;
    // The fixed space between the panel's edges and the area its caption is
    // aligned in (the frame, the bevels and the border), whatever its size.
    QMargins MarginesyNapisu() const;
    // The caption's size, as written on one line.
    QSize RozmiarNapisu() const;
    // 0x00BBGGRR.
    uint32_t Color() const { return color_; }
    void SetColor(uint32_t c) { UstawIOdswiez(*this, color_, c); }

    int ClientWidth() const { return contentsRect().width(); }
    int ClientHeight() const { return contentsRect().height(); }

protected:
    // Widget position to client position.
    QPoint DoKlienta(QPointF p) const;
    // Paints the frame and returns a painter set to client coordinates.
    void PrzygotujMalowanie(QPainter& p);
    // The plain panel: bevels, colour and the caption ("&" underlines the
    // character after it), in client coordinates.
    void MalujPanel(QPainter& p);

private:
    // The client area inside the bevels and the border: the panel's colour
    // and its caption, in client coordinates.
    QRect Wnetrze() const;
    // The width of the bevels and the border together.
    int Obwodka() const;
    int FlagiNapisu() const;

    TAlign align_ = TAlign::None;
    TAlignment alignment_ = TAlignment::Center;
    TBevelCut bevelInner_ = TBevelCut::None;
    TBevelCut bevelOuter_ = TBevelCut::Raised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::None;
    std::string caption_;
    uint32_t color_ = 0xC0C0C0;  // silver, the button face colour
};
