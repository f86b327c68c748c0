// "Tworzenie pliku dla programu Katalog": the librarian writes the catalogue
// file (katalog.kat in the program folder, the reduced copy of the data that
// the catalogue viewer reads) and can send it to the school's FTP server, in
// active mode, into the login folder.
//
// The three connection boxes are filled from the options at every opening;
// when the user changed any of them, all three are stored back into the
// options as the dialog closes, without marking the data as modified.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class TPrzycisk;

class Tffvrelkatalog : public QDialog {
    Q_OBJECT
public:
    explicit Tffvrelkatalog(QWidget* owner = nullptr);
    ~Tffvrelkatalog() override;

    // Shows the dialog modally; see above for the options.
    void Pokaz();

    TPrzycisk* Przycisk1;  // "Utwórz plik"
    QLabel* Label1;
    TPrzycisk* Przycisk3;  // "Wyślij do Internetu"
    QLabel* Label2;
    QLineEdit* Edit1;  // "Host:"
    QLineEdit* Edit2;  // "Nazwa:"
    QLineEdit* Edit3;  // "Hasło:"
    QPlainTextEdit* Memo1;
    QProgressBar* ProgressBar1;
    TPrzycisk* Przycisk2;  // "Zamknij"
    QLabel* Label3;

    bool Edytowane() const { return edytowane_; }

private:
    void Edit1Change();
    void Przycisk1Click();
    void Przycisk3Click();
    void Przycisk2Click();

    bool edytowane_ = false;
};

extern Tffvrelkatalog* ffvrelkatalog;
