// The info window: a rich-text page (an RTF file) under a panel with a link
// button, "Zamknij" and the switch "Więcej nie pokazuj ...". The library
// program shows "vrel.rtf" in it, the catalogue viewer "kat.rtf".
#pragma once

#include <cstdint>
#include <string>

#include <QDialog>

#include "bytes.h"

class QCheckBox;
class QTextEdit;
class QWidget;
class TPrzycisk;

class Tffintro : public QDialog {
    Q_OBJECT
public:
    explicit Tffintro(QWidget* owner = nullptr);
    ~Tffintro() override;

    // Shows the RTF file modally on the given background (0x00BBGGRR; white
    // is shown as 0xE6E6FF), with the address of that index on the link
    // button. Nothing is shown when firstTimeOnly is set and the window was
    // shown before in this run, when "Więcej nie pokazuj ..." is ticked and
    // force is not set, or when the file cannot be read (no message; the
    // window then still counts as never shown). True when it was shown.
    bool Pokaz(int indeksLinku, const std::string& plik, bool force, bool showBox, bool firstTimeOnly,
               uint32_t kolorTla);

    // "Więcej nie pokazuj ..." ticked.
    bool NiePokazuj() const;
    void UstawNiePokazuj(bool nie);
    // The switch as one byte of a configuration file: 1 ticked, 0 not. The
    // reader applies it only when the byte could be read.
    void WczytajUstawienie(plat::CzytnikBajtow& s);
    void ZapiszUstawienie(plat::PisarzBajtow& s) const;

    QWidget* Panel1;
    QCheckBox* CheckBox1;
    TPrzycisk* Przycisk1;  // the link
    TPrzycisk* Przycisk2;  // "Zamknij"
    QTextEdit* RichEdit1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Przycisk1Click();
    void UstawLink(int indeks);

    int indeksLinku_ = 0;
    bool pierwszy_ = true;
};

extern Tffintro* ffintro;

// The library program's information page: program folder + "vrel.rtf" in the
// info window with its switch shown, on 0xF8C2C8. The main window asks for it
// at every activation with wymus off and tylkoPierwszy on (shown once per
// run, unless switched off); the menu's "&Info" with wymus on and
// tylkoPierwszy off. True when it was shown.
bool PokazInfo(bool wymus, bool tylkoPierwszy, const std::string& folderProgramu);
