// The catalogue viewer's main window: the two steps of its use (download the
// newest catalogue from the address the librarian gave, then browse it), the
// address box and five buttons. It owns the program-wide data; when first
// shown it reads Kat2025.cfg and the catalogue file, and when it closes it
// writes Kat2025.cfg, which ends the program.
#pragma once

#include <memory>
#include <string>

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class TPrzycisk;
struct TKonfiguracjaKatalogu;

class Tffkatmain : public QWidget {
    Q_OBJECT
public:
    // Creates the options, the general state and the empty collections and
    // dictionaries.
    Tffkatmain();
    // Frees them.
    ~Tffkatmain() override;

    // Reads the catalogue file; on success opens the program for browsing
    // (the list and reader buttons, the description) and clears the search
    // texts of the book list and the reader dialog. True on success.
    bool WczytajIUruchom();

    void Przycisk1Click();  // "Katalog"
    void Przycisk2Click();  // "O mnie"
    void Przycisk3Click();  // "Ściągnij"
    void Przycisk4Click();  // "Info"
    void Przycisk5Click();  // "Koniec"
    void Edit1Exit();

    // Kat2025.cfg's address and main window rectangle.
    void ZapiszStan(TKonfiguracjaKatalogu& k) const;
    void WczytajStan(const TKonfiguracjaKatalogu& k);

    // The web address of the catalogue file (code page 1250).
    std::string AdresKatalogu;

    QLabel* Label7;  // "1."
    QLabel* Label3;
    QLabel* Label6;
    QLineEdit* Edit1;
    QLabel* Label8;  // "2."
    QLabel* Label1;
    TPrzycisk* Przycisk1;
    TPrzycisk* Przycisk2;
    TPrzycisk* Przycisk3;
    TPrzycisk* Przycisk4;
    TPrzycisk* Przycisk5;
    QFrame* Bevel1;
    QFrame* Bevel2;

    // Whether activations ask for the information page (tests switch it off).
    bool PokazujInfo = true;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Komunikat(const QString& tekst);

    bool pokazane_ = false;
};

extern Tffkatmain* ffkatmain;

class Tffdruk;
class Tffintro;
class Tffkatczytelnik;
class Tffkaterr;
class Tffkatfiltr;
class Tffkatksiazka;
class Tffopcje;
class Tfkatlosa;

// The one owner of the viewer's windows, as TOknaProgramu is the library
// program's: creating it creates them in the start-up order (the main window
// first) and sets the program-wide pointers; destroying it destroys them in
// the reverse order, by construction (members in the creation order).
class TOknaKatalogu {
public:
    TOknaKatalogu();
    ~TOknaKatalogu();
    TOknaKatalogu(const TOknaKatalogu&) = delete;
    TOknaKatalogu& operator=(const TOknaKatalogu&) = delete;

private:
    std::unique_ptr<Tffkatmain> katmain_;
    std::unique_ptr<Tffkatczytelnik> katczytelnik_;
    std::unique_ptr<Tffkatfiltr> katfiltr_;
    std::unique_ptr<Tffkatksiazka> katksiazka_;
    std::unique_ptr<Tfkatlosa> katlosa_;
    std::unique_ptr<Tffdruk> druk_;
    std::unique_ptr<Tffintro> intro_;
    std::unique_ptr<Tffopcje> opcje_;
    std::unique_ptr<Tffkaterr> katerr_;
};

// The viewer's windows for the tests: one owner created and destroyed again.
void UtworzOknaKatalogu();
void UsunOknaKatalogu();
