// "Skarvik w Internecie": the dialog in which the librarian publishes the
// book list as a small web site. The announcement, the FTP server's
// parameters, the page name, the encoding of the Polish letters and one of
// five colour variants are publishing settings of the options (stored in the
// data file as the user leaves each box; the password only in memory).
// "Utwórz pliki" assembles the six files of the site in the output folder
// (fvrelinternet_pliki.h); "Wyślij do Internetu" sends them to the server.
#pragma once

#include <string>

#include <QDialog>
#include <QString>

#include "klawisze.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TRadioGroup;

// The FTP server's parameters of an upload.
struct TSerwerStrony {
    QString serwer;  // "host" or "host:port"
    QString uzytkownik;
    QString haslo;
    bool pasywny = true;
    QString folder;  // two characters or more: made and entered on the server
};

// Sends the six files of the site from folder (UTF-8, ending with "/") in
// the order of the upload, logging into log and showing the progress on
// postep. A refused page name gives its error line alone and nothing is
// sent. True only when every file was sent.
bool WyslijStrone(const std::string& folder, const std::string& nazwaStrony, const TSerwerStrony& serwer,
                  QPlainTextEdit* log, QProgressBar* postep);

class Tffvrelinternet : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelinternet(QWidget* owner = nullptr);
    ~Tffvrelinternet() override;

    // Fills the controls from the settings, shows the preview, clears the
    // log and shows the dialog modally.
    void Pokaz();
    // Takes the controls' texts, the passive switch and the encoding into
    // the settings.
    void ZapiszUstawienia();
    // The six files into the output folder; the log shows each step.
    void UtworzPliki();

    void Edit5Exit();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    // Appends one line (UTF-8) to the log.
    void Loguj(const std::string& linia);

    QPlainTextEdit* Memo2;  // the announcement
    QLineEdit* Edit1;       // server
    QLineEdit* Edit3;       // user name
    QLineEdit* Edit4;       // password
    QLineEdit* Edit2;       // server folder
    QCheckBox* CheckBox1;   // passive
    QLineEdit* Edit5;       // page name
    QComboBox* ComboBox1;   // encoding
    TRadioGroup* RadioGroup1;
    QLabel* Image1;
    QPlainTextEdit* Memo1;  // the log
    QProgressBar* ProgressBar1;
    QPushButton* Button1;   // "Utwórz pliki"
    QPushButton* Button2;   // "Wyślij do Internetu"
    QPushButton* Button3;   // "Koniec"

    // True while the dialog fills its controls: their change events store nothing.
    bool Ladowanie = false;
    // The program folder (the preview pictures lie in it), the template
    // folder and the output folder inside it; UTF-8, each ending with "/".
    std::string FolderProgramu;
    std::string FolderZrodlowy;
    std::string FolderWyjsciowy;

private:
    // Stores the settings when one of the boxes loses the focus.
    QObject* przyWyjsciu_ = nullptr;
};

extern Tffvrelinternet* ffvrelinternet;
