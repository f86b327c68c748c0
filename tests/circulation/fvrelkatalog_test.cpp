/*
 * Drives the dialog that builds the catalogue file and sends it by FTP, from its captions down to
 * the bytes that reach a test server. The fixture points the program folder at a temporary one,
 * fills in the connection and gathers message texts and error codes in one list. The dialog cases
 * go through WOknie, which opens the window from the main menu and closes it with its own button.
 * Przycisk1 has to create the file before Przycisk3 can send it. The last case runs a separate
 * command-line program and compares its upload with a catalogue written here.
 */
#include "fvrelkatalog.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>

#include "blad.h"
#include "cale_napisy.h"
#include "dialogi.h"
#include "plik_danych.h"
#include "lada.h"
#include "polecenia.h"
#include "przycisk.h"
#include "qtekst.h"
#include "serwer_ftp.h"

namespace {

// Binary mode keeps the bytes as they are for comparison. A missing file reads as an empty string,
// so two missing files would compare equal.
std::string Czytaj(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class Katalog : public Lada {
protected:
    void SetUp() override {
        // The base goes first, since the lines below use the folder and the windows' data it
        // prepares.
        Lada::SetUp();
        Zasoby(3, 2);
        Ogolne->Parametry.FolderProgramu = dom_;
        Opcje->FtpSerwer = "ftp.szkola.pl";
        Opcje->FtpUzytkownik = "ola";
        Opcje->FtpHaslo = "sekret";
        // Messages are answered with Ok at once, so no box waits for a user, and their texts are
        // kept.
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat& k) {
            bledy_ << k.tekst;
            return QMessageBox::Ok;
        });
        // Error codes join the same list as text, so an empty bledy_ means neither a message nor
        // an error came.
        UstawZglaszanieBledu([this](int kod) { bledy_ << QString::number(kod); });
    }
    void TearDown() override {
        // Both hooks capture this and are removed before the base is torn down.
        UstawZglaszanieBledu(nullptr);
        plat::UsunOdpowiedzi();
        Lada::TearDown();
    }
    // Opens the dialog from the main menu, runs akcja in it, and closes it
    // with "Zamknij".
    void WOknie(const std::function<void(Tffvrelkatalog&)>& akcja) {
        Tffvrelkatalog* d = ffvrelkatalog;
        WDialogu(
            d,
            [&] {
                // The action must leave the dialog open, because the closing button is pressed
                // after it.
                akcja(*d);
                Wykonaj(d, "Przycisk2");
            },
            [] { return Wykonaj(ffvrelmain, "UdostpnijdlaprogramuKatalog1"); });
    }
    // The log can still be read after the dialog is closed, as its text stays in the memo.
    QStringList Log() const { return ffvrelkatalog->Memo1->toPlainText().split('\n'); }
    std::string Plik() const { return dom_ + "katalog.kat"; }

    QStringList bledy_;
};

TEST_F(Katalog, TheDialogShowsTheConnectionAndItsThreeNumberedSteps) {
    WOknie([](Tffvrelkatalog& d) {
        EXPECT_EQ(d.windowTitle(), "Tworzenie pliku dla programu Katalog");
        EXPECT_EQ(d.Edit1->text(), "ftp.szkola.pl");
        EXPECT_EQ(d.Edit2->text(), "ola");
        EXPECT_EQ(d.Edit3->text(), "sekret");
        EXPECT_EQ(d.Edit3->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(d.Label3->isVisible());
        struct Przycisk {
            TPrzycisk* p;
            const char* napis;
            uint32_t tlo, podMysza;
        };
        for (const Przycisk& p : {Przycisk{d.Przycisk1, "Utwórz plik", 0x48BA45, 0x99E69D},
                                  Przycisk{d.Przycisk3, "Wyślij do Internetu", 0xE86A77, 0xEFB4BC},
                                  Przycisk{d.Przycisk2, "Zamknij", 0x5962F9, 0xA8B0FB}}) {
            EXPECT_EQ(plat::QTekst(p.p->Napis()), QString::fromUtf8(p.napis));
            EXPECT_EQ(p.p->KolorTla1(), p.tlo);
            EXPECT_EQ(p.p->KolorTla2(), p.podMysza);
            EXPECT_EQ(p.p->KolorLinii1(), 0x808080u);
            EXPECT_EQ(p.p->Rh(), 20);
        }
    });
}

// Every text is whole, the note on the created file among them; the case
// runs again at 120 dots per inch.
TEST_F(Katalog, EveryTextOfTheDialogIsWhole) {
    WOknie([](Tffvrelkatalog& d) {
        EXPECT_EQ(cale::Obciete(&d, false).join(QLatin1Char('\n')).toStdString(), "");
        // The note is hidden until the file has been created, so the texts are checked once
        // without it and once with it.
        Wykonaj(&d, "Przycisk1");
        ASSERT_TRUE(d.Label3->isVisible());
        EXPECT_EQ(cale::Obciete(&d, false).join(QLatin1Char('\n')).toStdString(), "");
    });
}

TEST_F(Katalog, TheBoxesAreStoredOnlyWhenTypedInAndNeverMarkTheData) {
    Opcje->FtpSerwer = "stary";
    // Opening and closing without typing must leave the stored settings alone.
    WOknie([](Tffvrelkatalog&) {});
    EXPECT_EQ(Opcje->FtpSerwer, "stary");
    EXPECT_FALSE(Ogolne->Zmieniony);

    WOknie([this](Tffvrelkatalog& d) {
        // setText does not count as editing in Qt. Typing one letter in Edit1 below still causes
        // all three boxes to be stored, this one included.
        d.Edit2->setText("zmieniony bez pisania");  // not typed: not edited
        d.Edit1->setFocus();
        // The cursor goes to the end without selecting, so the letter is added to "stary" and does
        // not replace it.
        d.Edit1->end(false);
        Znak(d.Edit1, Qt::Key_L, QString::fromUtf8("ł"));
    });
    EXPECT_EQ(Opcje->FtpSerwer, "stary\xB3");  // code page 1250
    EXPECT_EQ(Opcje->FtpUzytkownik, "zmieniony bez pisania");
    EXPECT_EQ(Opcje->FtpHaslo, "sekret");
    EXPECT_FALSE(Ogolne->Zmieniony);
}

TEST_F(Katalog, TheNoteOnTheCreatedFileShowsUntilTheNextOpening) {
    WOknie([this](Tffvrelkatalog& d) {
        Wykonaj(&d, "Przycisk1");
        EXPECT_TRUE(d.Label3->isVisible());
        EXPECT_TRUE(std::filesystem::exists(Plik()));
    });
    WOknie([](Tffvrelkatalog& d) { EXPECT_FALSE(d.Label3->isVisible()); });

    // A file that cannot be written is reported and the note stays hidden.
    Ogolne->Parametry.FolderProgramu = dom_ + "brak/";
    WOknie([](Tffvrelkatalog& d) {
        Wykonaj(&d, "Przycisk1");
        EXPECT_FALSE(d.Label3->isVisible());
    });
    EXPECT_FALSE(bledy_.isEmpty());
}

TEST_F(Katalog, TheFileGoesInActiveModeToTheLoginFolderWhateverTheWebSettings) {
    TSerwerFtp serwer;
    ASSERT_NE(serwer.Port(), 0);
    // Passive mode and the folder are set on purpose to values that would show in the server's
    // command list if the dialog used them.
    Opcje->Pasywny = 1;
    Opcje->FtpFolder = "www";
    WOknie([&](Tffvrelkatalog& d) {
        Wykonaj(&d, "Przycisk1");
        // The address and login are only put in the boxes, while Opcje still holds other ones, so
        // a successful transfer shows that the boxes are what is used.
        d.Edit1->setText(QString::fromStdString(serwer.Adres()));
        d.Edit2->setText(TSerwerFtp::kUzytkownik);
        d.Edit3->setText(TSerwerFtp::kHaslo);
        Wykonaj(&d, "Przycisk3");
        // The closing button has to be enabled again after sending, as WOknie presses it next.
        EXPECT_TRUE(d.Przycisk2->isEnabled());
    });
    EXPECT_EQ(Log(), (QStringList{"Łączenie", "Połączono", QString::fromStdString(Plik()) + " -> katalog.kat",
                                  "Koniec wysyłania", "Rozłączono"}));
    EXPECT_TRUE(bledy_.isEmpty()) << bledy_.join('\n').toStdString();
    EXPECT_EQ(Czytaj(serwer.Folder() + "katalog.kat"), Czytaj(Plik()));
    // Guards the comparison above against two empty strings.
    EXPECT_FALSE(Czytaj(Plik()).empty());
    bool aktywny = false, folder = false;
    for (const std::string& l : serwer.Polecenia()) {
        // EPRT and PORT are the commands by which a client asks for active mode.
        aktywny |= l.rfind("EPRT ", 0) == 0 || l.rfind("PORT ", 0) == 0;
        // Despite its name the flag also catches the passive commands EPSV and PASV, besides
        // changing or making a folder.
        folder |= l.rfind("CWD", 0) == 0 || l.rfind("MKD", 0) == 0 || l.rfind("EPSV", 0) == 0 || l.rfind("PASV", 0) == 0;
    }
    EXPECT_TRUE(aktywny);
    EXPECT_FALSE(folder);
    EXPECT_TRUE(serwer.WszystkieRozlaczone());
}

TEST_F(Katalog, SendingBeforeTheFileExistsSendsNothingAndSaysWhy) {
    TSerwerFtp serwer;
    WOknie([&](Tffvrelkatalog& d) {
        d.Edit1->setText(QString::fromStdString(serwer.Adres()));
        Wykonaj(&d, "Przycisk3");
    });
    EXPECT_TRUE(Log().contains("Brak pliku " + QString::fromStdString(Plik()))) << Log().join('\n').toStdString();
    EXPECT_FALSE(Log().contains("Koniec wysyłania"));
    EXPECT_EQ(bledy_.size(), 1);
    // The missing file is noticed before any command goes out to the server.
    EXPECT_TRUE(serwer.Polecenia().empty());
}

TEST_F(Katalog, TheTestToolSendsTheCatalogueAsTheDialogDoes) {
    TSerwerFtp serwer;
    Opcje->FtpSerwer = serwer.Adres();
    Opcje->FtpUzytkownik = TSerwerFtp::kUzytkownik;
    Opcje->Pasywny = 1;
    Opcje->FtpFolder = "www";
    ASSERT_TRUE(ZapiszPlikDanych(dom_ + "dane.skv", false));
    // The flag true writes the catalogue form of the same data, the bytes the upload must match;
    // false above writes the data file the tool reads.
    ASSERT_TRUE(ZapiszPlikDanych(dom_ + "oczekiwany.kat", true));
    struct Przypadek {
        const char* plik;
        const char* haslo;
        int kod;
        const char* ostatnia;  // the last line printed
    };
    // One good run, one with a wrong password and one with a data file that does not exist; both
    // failures must end with code 1.
    const Przypadek przypadki[] = {{"dane.skv", TSerwerFtp::kHaslo, 0, "Rozłączono"},
                                   {"dane.skv", "zle-Haslo-9", 1, "Błąd: "},
                                   {"brak.skv", TSerwerFtp::kHaslo, 1, "blad "}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.plik) + " " + p.haslo);
        // The file of an earlier pass is removed, so its presence afterwards speaks for this pass
        // alone.
        std::filesystem::remove(serwer.Folder() + "katalog.kat");
        QProcess vrelcheck;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // The tool takes the password from its environment, not from the command line.
        srodowisko.insert("VELMORA_FTP_HASLO", p.haslo);
        vrelcheck.setProcessEnvironment(srodowisko);
        vrelcheck.start(VELMORA_VRELCHECK, {"wyslij-katalog", QString::fromStdString(dom_ + p.plik)});
        // This wait does not run the event loop, so the server has to answer without it.
        ASSERT_TRUE(vrelcheck.waitForFinished(30000));
        // Trimming drops the final line break, which would otherwise make the last line empty.
        const QStringList linie = QString::fromUtf8(vrelcheck.readAllStandardOutput()).trimmed().split('\n');
        EXPECT_EQ(vrelcheck.exitCode(), p.kod) << linie.join('\n').toStdString();
        EXPECT_TRUE(linie.back().startsWith(QString::fromUtf8(p.ostatnia))) << linie.join('\n').toStdString();
        EXPECT_EQ(linie.contains("Koniec wysyłania"), p.kod == 0);
        EXPECT_EQ(std::filesystem::exists(serwer.Folder() + "katalog.kat"), p.kod == 0);
        if (p.kod == 0) {
            EXPECT_EQ(Czytaj(serwer.Folder() + "katalog.kat"), Czytaj(dom_ + "oczekiwany.kat"));
        }
    }
    EXPECT_TRUE(serwer.WszystkieRozlaczone());
}

}  // namespace
