/*
 * Drives the viewer's windows as a user would: a test puts its files in the program and documents
 * folders, calls Uruchom(), then runs buttons by name and looks at the widgets. Results also come
 * through bledy_, which collects error codes, and komunikaty_, which collects the texts of message
 * boxes. Files must be in place before Uruchom(), since the catalogue and configuration are read
 * during it. ZrobKatalog() frees the program-wide data when it ends, so it too has to run before
 * the windows exist.
 */
#include "fkatmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "fintro.h"
#include "fkaterr.h"
#include "fkatksiazka.h"
#include "katalog_testowy.h"
#include "katplik.h"
#include "krzaki_kontrolek.h"
#include "modalne.h"
#include "polecenia.h"
#include "przegladarka.h"
#include "przycisk.h"
#include "qtekst.h"
#include "serwer_testowy.h"
#include "fkatczytelnik.h"

namespace {

using Start = Przegladarka;

// Every command of the viewer's windows is reached by its name.
TEST_F(Start, EveryCommandOfTheWindowsHasAName) {
    Uruchom();
    EXPECT_EQ(PoleceniaBezNazwy().join(QStringLiteral("\n")).toStdString(), "");
}

// No window of the viewer shows mangled Polish: built, and with a catalogue
// open in the book list.
TEST_F(Start, NoWindowShowsMangledPolish) {
    Zapisz(Program() + "katalog.kat", ZrobKatalog());
    Uruchom();
    EXPECT_EQ(KrzakiWOknach(NapisyKontrolek).join(QLatin1Char('\n')).toStdString(), "");
    Wykonaj(ffkatmain, "Przycisk1");
    ASSERT_TRUE(ffkatksiazka->isVisible());
    EXPECT_EQ(KrzakiWOknach(NapisyKontrolek).join(QLatin1Char('\n')).toStdString(), "");
}

// With both folders empty the start reports the missing catalogue once and goes on with a built-in
// address. Przycisk1 and Przycisk2 need a catalogue and stay disabled; the other three, the
// download among them, work without one.
TEST_F(Start, FirstRunWithoutConfigurationOrCatalogue) {
    Uruchom();
    EXPECT_EQ(ffkatmain->windowTitle(), QString::fromUtf8("Katalog - przeglądanie zasobów bibliotecznych 2025"));
    EXPECT_EQ(ffkatmain->Edit1->text(), QStringLiteral("https://biblioteka.example/katalog.kat"));
    EXPECT_EQ(bledy_, std::vector<int>{KB_BRAK_PLIKU});
    EXPECT_FALSE(ffkatmain->Przycisk1->isEnabled());
    EXPECT_FALSE(ffkatmain->Przycisk2->isEnabled());
    for (TPrzycisk* p : {ffkatmain->Przycisk3, ffkatmain->Przycisk4, ffkatmain->Przycisk5}) EXPECT_TRUE(p->isEnabled());
    EXPECT_TRUE(ffkatmain->Label1->text().startsWith(QString::fromUtf8("Nie ma pliku o nazwie \"katalog.kat\".")));

    // Closing the main window is what writes the configuration, so the address typed here has to
    // be found in a file that did not exist before.
    ffkatmain->Edit1->setText(QStringLiteral("http://szkola.example/k.kat"));
    EXPECT_TRUE(ffkatmain->close());
    TKonfiguracjaKatalogu k;
    ASSERT_TRUE(CzytajKonfiguracjeKatalogu(Dokumenty() + "Kat2025.cfg", k));
    EXPECT_EQ(k.adres, "http://szkola.example/k.kat");
}

TEST_F(Start, ACatalogueOfAnotherVersionShowsTwoErrors) {
    // Only the first byte, the version letter, is replaced; the rest stays a valid catalogue. The
    // version error therefore comes first and the general "no file" error follows it.
    Zapisz(Program() + "katalog.kat", "f" + ZrobKatalog().substr(1));
    Uruchom();
    EXPECT_EQ(bledy_, (std::vector<int>{KB_WERSJA, KB_BRAK_PLIKU}));
    EXPECT_FALSE(ffkatmain->Przycisk1->isEnabled());
}

TEST_F(Start, TheConfigurationAndTheCatalogueOpenTheProgram) {
    Zapisz(Program() + "katalog.kat", ZrobKatalog());
    TKonfiguracjaKatalogu k;
    // The address is held as code page 1250 bytes. The "ł" in it shows that the edit field
    // converts it to Unicode while AdresKatalogu keeps the bytes as they were.
    k.adres = Cp("http://szkoła.example/katalog.kat");
    k.glowne.prostokat = TProstokat{40, 50, 600, 350};
    // The rectangle holds left, top, right and bottom, not a size: 510 - 10 and 420 - 20 give the
    // 500 by 400 window expected below.
    k.ksiazki.prostokat = TProstokat{10, 20, 510, 420};
    ASSERT_TRUE(ZapiszKonfiguracjeKatalogu(Dokumenty() + "Kat2025.cfg", k, 'g'));
    Uruchom();
    EXPECT_TRUE(bledy_.empty());
    EXPECT_EQ(ffkatmain->Edit1->text(), QString::fromUtf8("http://szkoła.example/katalog.kat"));
    EXPECT_EQ(ffkatmain->AdresKatalogu, k.adres);
    EXPECT_EQ(ffkatmain->frameGeometry().topLeft(), QPoint(40, 50));
    EXPECT_EQ(ffkatksiazka->frameGeometry(), QRect(10, 20, 500, 400));
    for (TPrzycisk* p : {ffkatmain->Przycisk1, ffkatmain->Przycisk2}) {
        EXPECT_TRUE(p->isEnabled());
        EXPECT_EQ(p->KolorTla1(), 0x00FFFFu);
    }
    EXPECT_TRUE(ffkatmain->Label1->text().startsWith(QString::fromUtf8("Przeglądanie zasobów biblioteki")));

    Wykonaj(ffkatmain, "Przycisk1");
    EXPECT_TRUE(ffkatksiazka->isVisible());
    // Closing the main window must take the open book list with it.
    EXPECT_TRUE(ffkatmain->close());
    EXPECT_FALSE(ffkatksiazka->isVisible());
}

TEST_F(Start, InfoShowsThePageEvenWhenSwitchedOff) {
    // The page's text comes from kat.rtf in the program folder, so the file is copied there before
    // the start.
    std::filesystem::copy_file(std::string(VELMORA_ZASOBY) + "kat.rtf", Program() + "kat.rtf");
    Uruchom();
    // The "do not show" choice is set on purpose: the button has to open the page in spite of it.
    ffintro->UstawNiePokazuj(true);
    ffkatmain->PokazujInfo = true;
    // The command does not return while the modal window is open, so the checks run in the second
    // function, which must also close the window to let the first one finish.
    EXPECT_TRUE(WModalnym([] { Wykonaj(ffkatmain, "Przycisk4"); },
                          [] {
                              EXPECT_EQ(QApplication::activeModalWidget(), ffintro);
                              EXPECT_TRUE(ffintro->RichEdit1->toPlainText().contains(QString::fromUtf8("Katalog książek.")));
                              ffintro->close();
                          }));
}

TEST_F(Start, TheErrorWindowShowsTheViewersMessagesAndAnyKeyClosesIt) {
    const char* komunikaty[] = {" Za mało pamięci w komputerze", " Nie ma pliku \"katalog.kat\"",
                                " Niewłaściwa wersja pliku z danymi", " Zbyt dużo danych ...",
                                " Wydruk nie powiódł się", " Nieznany błąd"};
    // The code is the index into the table, so the order of the texts matters; index 1 is the text
    // of KB_BRAK_PLIKU, used again below.
    for (int kod = 0; kod < 6; ++kod) EXPECT_EQ(KomunikatBleduKatalogu(kod), QString::fromUtf8(komunikaty[kod]));

    // Uruchom() is not called here: the error window is made alone and works without the viewer's
    // other windows.
    Tffkaterr okno;
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Błąd w programie"));
    // Creating the error object is enough to show the window; nothing is thrown.
    EXPECT_TRUE(WModalnym([] { EQuendraError{KB_BRAK_PLIKU}; },
                          [&] {
                              EXPECT_EQ(okno.tekst->text(), QString::fromUtf8(komunikaty[1]));
                              // A modifier key pressed alone does not count as a key and leaves
                              // the window open.
                              QTest::keyClick(&okno, Qt::Key_Shift);
                              EXPECT_TRUE(okno.isVisible());
                              QTest::keyClick(&okno, Qt::Key_A);
                              EXPECT_FALSE(okno.isVisible());
                          }));
}

TEST_F(Start, ADownloadReplacesTheCatalogueOnlyWhenItReadsWhole) {
    const std::string stary = ZrobKatalog();
    // One more book that is not written off, so that the totals in the list's title tell the new
    // catalogue from the old one.
    const std::string nowy = ZrobKatalog([] {
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].tyt = Cp("Pan Tadeusz");
    });
    // A whole data file put on the server by mistake: the catalogue's
    // sections, then the window states.
    std::string plikDanych;
    // The data exist only while ZrobKatalog() runs, so the full data file is written from inside
    // its callback and the catalogue it returns is dropped.
    ZrobKatalog([&] { plikDanych = ZapiszDane(false); });
    const std::string serwer = dom_ + "serwer/";
    std::filesystem::create_directories(serwer);
    Zapisz(serwer + "nowy.kat", nowy);
    // Each of these files breaks one thing: the version letter, everything after a correct letter,
    // or the end, where a single extra byte follows a whole catalogue.
    Zapisz(serwer + "wersja.kat", "f" + nowy.substr(1));
    Zapisz(serwer + "smieci.kat", "g" + std::string(nowy.size(), '\xff'));
    Zapisz(serwer + "ogon.kat", nowy + '\0');
    Zapisz(serwer + "dane.skv", plikDanych);
    Zapisz(Program() + "katalog.kat", stary);
    TSerwerTestowy http({serwer});
    ASSERT_NE(http.Port(), 0);

    Uruchom();
    Wykonaj(ffkatmain, "Przycisk1");
    // Of the three titles on the list only "Lalka" fits this text. The single row and the filter
    // itself then show whether a failed download disturbed the screen.
    ffkatksiazka->Filtry[0] = "L";
    ffkatksiazka->Odswiez(TOdswiez::Wszystko);
    // Set without refreshing anything; it is here only to be found cleared after the successful
    // download.
    ffkatczytelnik->Teksty[0] = "Kowal";
    ASSERT_EQ(ffkatksiazka->IleWierszy(), 1);

    for (const char* sciezka : {"/brak.kat", "/ciety/nowy.kat", "/pliki/wersja.kat", "/pliki/smieci.kat",
                                "/pliki/ogon.kat", "/pliki/dane.skv"}) {
        SCOPED_TRACE(sciezka);
        const QString adres = QString::fromStdString(http.Adres(sciezka));
        ffkatmain->Edit1->setText(adres);
        // Emptied in each round, so that the comparison below also proves that exactly one message
        // was shown.
        komunikaty_.clear();
        Wykonaj(ffkatmain, "Przycisk3");
        EXPECT_EQ(komunikaty_, std::vector<QString>{QString::fromUtf8("Błąd odczytu pliku ") + adres});
        // The file on disk, the rows, the filter and the loaded books are all checked, because a
        // refused download must leave every one of them as it was.
        EXPECT_EQ(Czytaj(Program() + "katalog.kat"), stary);
        EXPECT_EQ(ffkatksiazka->IleWierszy(), 1);
        EXPECT_EQ(ffkatksiazka->Filtry[0], "L");
        EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
    }
    // A failed download is told by its message alone; none of the six goes through the error codes
    // as a failed start does.
    EXPECT_TRUE(bledy_.empty());

    const QString adres = QString::fromStdString(http.Adres("/pliki/nowy.kat"));
    ffkatmain->Edit1->setText(adres);
    komunikaty_.clear();
    Wykonaj(ffkatmain, "Przycisk3");
    EXPECT_EQ(komunikaty_, std::vector<QString>{QStringLiteral("Odczytano ") + adres});
    EXPECT_EQ(Czytaj(Program() + "katalog.kat"), nowy);
    // The list on the screen shows the new catalogue, its filter texts cleared.
    EXPECT_FALSE(ffkatksiazka->FiltrUstawiony());
    EXPECT_TRUE(ffkatczytelnik->Teksty[0].empty());
    // The five old holdings and the added one make 6; two are written off, which leaves 4 visible.
    EXPECT_EQ(ffkatksiazka->windowTitle(), QString::fromUtf8(" Katalog książek. Wszystkie: 6, widoczne: 4"));
}

}  // namespace
