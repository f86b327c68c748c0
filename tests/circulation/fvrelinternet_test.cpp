// The web site: the six files assembled from the templates, the two XML
// documents in the three encodings, the refused page names, the page itself
// in a real browser, and the dialog through its controls.
#include "fvrelinternet.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "days.h"
#include "dialogi.h"
#include "files.h"
#include "folder_testowy.h"
#include "fvrelinternet_pliki.h"
#include "fvrelmain.h"
#include "ksiazki.h"
#include "modalne.h"
#include "obieg.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "publikacja.h"
#include "qtekst.h"
#include "radiogroup.h"
#include "serwer_ftp.h"
#include "serwer_testowy.h"
#include "slowniki.h"

namespace fs = std::filesystem;

namespace {

// Both paths end in a slash because file names are appended to them directly. The tests read these
// folders but do not write to them; the one that needs a missing template works on a copy.
const std::string kSzablony = VELMORA_ZRODLO "/vrelinternet/src/";
const std::string kZasoby = VELMORA_ZRODLO "/resources/";

// Test literals are UTF-8 while the program's data holds Windows-1250, so Polish text passes
// through here before it is stored.
std::string Pl(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// Returns the bytes exactly as stored, which lets the tests compare encodings and CR LF line ends.
std::string Czytaj(const std::string& plik) {
    std::string dane;
    plat::CzytajCalyPlik(plik, dane);
    return dane;
}

// Waits for xmllint to end and returns its exit code. A program that cannot be started gives a
// negative number, so 0 means that the check ran and the document is well formed.
int Xmllint(const std::string& plik) {
    return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), plat::QSciezka(plik)});
}

const char* const kTytulZeZnacznikiem = "<img src=x onerror=alert(1)>";

// Three holdings: one on the shelf, one lent, one written off with no
// author and a title that looks like markup.
void Biblioteka() {
    // The holdings get the numbers 0 to 2, which the loan below and the expected counts rely on.
    for (int i = 0; i < 3; ++i) Ksiazki->Dodaj(-1);
    (*Ksiazki)[0].tyt = Pl("Pan Tadeusz & inni");
    (*Ksiazki)[0].aut = Autorzy->ZnajdzLubDodaj(Pl("Mickiewicz Adam"));
    (*Ksiazki)[1].tyt = Pl("Zażółć gęślą jaźń");
    (*Ksiazki)[1].aut = Autorzy->ZnajdzLubDodaj(Pl("Łódź Żaneta"));
    (*Ksiazki)[2].tyt = kTytulZeZnacznikiem;
    (*Ksiazki)[2].num_ubyt = "5";
    // The loan is entered with the reader alone: holding 1, lent today, with a zero return date,
    // which keeps it open.
    Czytelnicy->Dodaj(-1);
    (*Czytelnicy)[0].wypozyczenia.emplace_back(1, plat::Dzisiaj(), 0, 0);
    // Carries the reader's loan over to the holdings. Without it holding 1 would still count as
    // available.
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // Filling the lists may mark the data as changed; clearing the mark lets a test see the
    // changes made by its own steps.
    Ogolne->Zmieniony = false;
}

// Runs the file-making code on global data without any window. Each test gets its own temporary
// folder, with the output in dst/ below it, so a page name such as "../x" would land in a place
// the test can look at.
class StronaInternetowa : public ::testing::Test {
protected:
    // The data must exist before Biblioteka fills it. The empty error handler goes in first, so it
    // already covers the creation of the data.
    void SetUp() override {
        UstawZglaszanieBledu([](int) {});
        UtworzDane(true);
        Biblioteka();
        fs::create_directory(cel_);
    }
    void TearDown() override {
        UsunDane();
        UstawZglaszanieBledu(nullptr);
    }

    // Empties the log first, so log_ describes the latest run alone. The settings are given in the
    // order page name, announcement, encoding, template.
    bool Utworz(const TUstawieniaStrony& u, const std::string& zrodlo = kSzablony) {
        log_.clear();
        return UtworzPlikiStrony(zrodlo, cel_, u, log_);
    }

    // Must stay declared before cel_, whose initial value is built from this folder's path.
    TFolderTestowy folder_{"strona"};
    const std::string cel_ = folder_.Sciezka() + "dst/";
    std::vector<std::string> log_;
};

}  // namespace

TEST_F(StronaInternetowa, AssemblesTheSixFilesAndLogsEachStep) {
    ASSERT_TRUE(Utworz({"index.html", Pl("Zapraszamy"), 1, 3}));
    // The log follows the order in which the files are made: four copies, two documents, then the
    // closing line. The template vrel.html is logged under the chosen page name.
    EXPECT_EQ(log_, (std::vector<std::string>{"Skopiowano " + cel_ + "index.html", "Skopiowano " + cel_ + "vrel.css",
                                              "Skopiowano " + cel_ + "vrel.js", "Skopiowano " + cel_ + "vrel.ico",
                                              "Utworzono " + cel_ + "info.xml", "Utworzono " + cel_ + "dane.xml",
                                              "Pliki zostały skompletowane do wysyłki."}));
    // "Stal" gives stal.css as the site's style sheet.
    for (const auto& [zrodlo, wynik] : {std::pair{"vrel.html", "index.html"}, std::pair{"stal.css", "vrel.css"},
                                        std::pair{"vrel.js", "vrel.js"}, std::pair{"vrel.ico", "vrel.ico"}})
        EXPECT_EQ(Czytaj(cel_ + wynik), Czytaj(kSzablony + zrodlo)) << wynik;
    // The upload order differs from the order of making: the script goes before the style sheet,
    // and dane.xml before info.xml.
    EXPECT_EQ(PlikiDoWyslania("index.html"),
              (std::vector<std::string>{"index.html", "vrel.js", "vrel.css", "vrel.ico", "dane.xml", "info.xml"}));
}

TEST_F(StronaInternetowa, BothDocumentsAreWellFormedInEveryEncoding) {
    // Holds all three characters that need care in XML text, a CR LF pair, and a letter whose code
    // depends on the encoding.
    Opcje->Ogloszenie = Pl("Konkurs <plastyczny> & wystawa\r\nw piątek");
    const struct {
        int kodowanie;
        const char* deklaracja;
        // Just ź tells the two single-byte encodings apart here: BC in ISO-8859-2, 9F in
        // Windows-1250. The literals are split because a hex escape swallows every hex digit after
        // it, and both "d" and "a" are hex digits.
        std::string autor;  // "Łódź Żaneta" in the file's bytes
    } przypadki[] = {{0, "iso-8859-2", "\xA3\xF3" "d\xBC \xAF" "aneta"},
                     {1, "utf-8", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\xBB" "aneta"},
                     {2, "Windows-1250", "\xA3\xF3" "d\x9F \xAF" "aneta"}};
    for (const auto& p : przypadki) {
        ASSERT_TRUE(Utworz({"index.html", Opcje->Ogloszenie, p.kodowanie, 0})) << p.kodowanie;
        const std::string info = Czytaj(cel_ + "info.xml"), dane = Czytaj(cel_ + "dane.xml");
        EXPECT_EQ(Xmllint(cel_ + "info.xml"), 0) << p.kodowanie;
        EXPECT_EQ(Xmllint(cel_ + "dane.xml"), 0) << p.kodowanie;
        const std::string deklaracja = std::string("encoding=\"") + p.deklaracja + "\"";
        EXPECT_NE(info.find(deklaracja), std::string::npos) << info;
        EXPECT_NE(dane.find(deklaracja), std::string::npos) << dane;
        // All three holdings count in il, including the written-off one. Only holding 0 counts in
        // il_dost, since 1 is lent and 2 is written off.
        EXPECT_NE(info.find("<data>" + plat::TekstDaty(plat::Dzisiaj()) + "</data>\r\n<il>3</il>\r\n<il_dost>1</il_dost>"),
                  std::string::npos)
            << info;
        // The search text stops at "pi" because the next letter, ą, has different bytes in each
        // encoding.
        EXPECT_NE(info.find("<oglosz>Konkurs &lt;plastyczny&gt; &amp; wystawa\r\nw pi"), std::string::npos) << info;
        EXPECT_NE(dane.find("<r>\r\n<aut>Mickiewicz Adam</aut>\r\n<tyt>Pan Tadeusz &amp; inni</tyt>\r\n<ok>tak</ok>"),
                  std::string::npos)
            << dane;
        EXPECT_NE(dane.find("<aut>" + p.autor + "</aut>"), std::string::npos) << p.kodowanie;
        // A holding without an author gets "?", and a written-off one is reported as not
        // available.
        EXPECT_NE(dane.find("<aut>?</aut>\r\n<tyt>&lt;img src=x onerror=alert(1)&gt;</tyt>\r\n<ok>nie</ok>"),
                  std::string::npos)
            << dane;
    }
}

// The name is compared as a whole, so "vrel.css.html" passes while "vrel.css" does not.
// "vrel.html" is allowed too: it names a template, not one of the other published files. Both
// kinds of slash are refused, so the page cannot leave the output folder.
TEST(NazwaStrony, OnlyAPlainFileNameOtherThanTheSiteFilesIsAPageName) {
    for (const char* n : {"index.html", "vrel.html", "strona", "a.b.html", "Index.HTML", "vrel.css.html"})
        EXPECT_TRUE(PoprawnaNazwaStrony(n)) << n;
    // also in other letter case: a web server may not tell them apart
    for (const char* n : {"", ".", "..", "../x", "a/b.html", "/tmp/x.html", "a\\b.html", "..\\x", "vrel.css", "vrel.js",
                          "vrel.ico", "info.xml", "dane.xml", "VREL.CSS", "Info.Xml", "DANE.xml"})
        EXPECT_FALSE(PoprawnaNazwaStrony(n)) << n;
}

TEST_F(StronaInternetowa, ARefusedPageNameLeavesEveryFileAsItWas) {
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(cel_ + "vrel.css", "stary arkusz"));
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(cel_ + "info.xml", "stare info"));
    // This is the file that "../x" would overwrite, seen from the output folder.
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(folder_.Sciezka() + "x", "obok"));
    for (const char* n : {"../x", "", "vrel.css", "..", "a\\b"}) {
        EXPECT_FALSE(Utworz({n, "", 1, 0})) << n;
        // The refusal is the whole log: the name is checked before the first copy.
        EXPECT_EQ(log_, std::vector<std::string>{BladNazwyStrony(n)}) << n;
        EXPECT_EQ(Czytaj(cel_ + "vrel.css"), "stary arkusz") << n;
        EXPECT_EQ(Czytaj(cel_ + "info.xml"), "stare info") << n;
        EXPECT_EQ(Czytaj(folder_.Sciezka() + "x"), "obok") << n;
        // The two files planted above are still the only entries, so no new or temporary file was
        // left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(cel_), fs::directory_iterator()), 2) << n;
    }
}

TEST_F(StronaInternetowa, ATemplateOrEncodingOutOfRangeFallsBackToBurgundAndWindows1250) {
    // Templates run from 0 to 4. Every other number tried, negative or too large, gives the first
    // style sheet.
    for (const auto& [szablon, arkusz] : {std::pair{0, "burgund.css"}, std::pair{1, "eko.css"}, std::pair{2, "sahara.css"},
                                          std::pair{3, "stal.css"}, std::pair{4, "mono.css"}, std::pair{5, "burgund.css"},
                                          std::pair{255, "burgund.css"}, std::pair{-1, "burgund.css"}}) {
        EXPECT_EQ(ArkuszSzablonu(szablon), arkusz) << szablon;
        ASSERT_TRUE(Utworz({"index.html", "", 1, szablon})) << szablon;
        // Each run overwrites vrel.css from the run before, so this also shows that an existing
        // file is replaced.
        EXPECT_EQ(Czytaj(cel_ + "vrel.css"), Czytaj(kSzablony + arkusz)) << szablon;
    }
    EXPECT_EQ(PodgladSzablonu(9), "burgund.bmp");
    EXPECT_EQ(PodgladSzablonu(3), "stal.bmp");
    for (const auto& [kodowanie, nazwa] : {std::pair{0, "iso-8859-2"}, std::pair{1, "utf-8"}, std::pair{2, "Windows-1250"},
                                           std::pair{3, "Windows-1250"}, std::pair{255, "Windows-1250"}}) {
        ASSERT_TRUE(Utworz({"index.html", "", kodowanie, 0})) << kodowanie;
        // The declaration has to start at the first byte, so a byte order mark in front of it
        // would fail this, even for UTF-8.
        for (const char* plik : {"info.xml", "dane.xml"})
            EXPECT_TRUE(Czytaj(cel_ + plik).starts_with(std::string("<?xml version=\"1.0\" encoding=\"") + nazwa + "\""))
                << kodowanie << " " << plik;
        EXPECT_EQ(Xmllint(cel_ + "dane.xml"), 0) << kodowanie;
    }
}

TEST_F(StronaInternetowa, OnlyTheStepsThatSucceededAreLoggedAndEachFailureHasItsLine) {
    // A template folder without the script.
    const std::string zrodlo = folder_.Sciezka() + "src/";
    // Copies the files lying directly in the template folder; with the default options subfolders
    // are not followed.
    fs::copy(kSzablony, zrodlo);
    fs::remove(zrodlo + "vrel.js");
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(cel_ + "vrel.js", "stary skrypt"));
    EXPECT_FALSE(Utworz({"index.html", "", 1, 0}, zrodlo));
    // A failed copy does not stop the later steps, but the closing line about the complete set is
    // missing and the call returns false.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "Skopiowano " + cel_ + "index.html", "Skopiowano " + cel_ + "vrel.css",
                        "Błąd: nie udało się skopiować " + zrodlo + "vrel.js jako " + cel_ + "vrel.js",
                        "Skopiowano " + cel_ + "vrel.ico", "Utworzono " + cel_ + "info.xml",
                        "Utworzono " + cel_ + "dane.xml"}));
    // no stale script is left to be sent with the new files
    EXPECT_FALSE(plat::PlikIstnieje(cel_ + "vrel.js"));

    // No output folder: six failures, no success.
    const std::string brak = folder_.Sciezka() + "brak/";
    // The next call bypasses Utworz, so the log has to be emptied by hand.
    log_.clear();
    EXPECT_FALSE(UtworzPlikiStrony(kSzablony, brak, {"index.html", "", 1, 0}, log_));
    ASSERT_EQ(log_.size(), 6u);
    for (const std::string& linia : log_) EXPECT_TRUE(linia.starts_with("Błąd: ")) << linia;
    // A missing output folder counts as a failure of every step and is not created on the way.
    EXPECT_FALSE(fs::exists(brak));
}

// The published page in a real browser: served over HTTP from the output
// folder, it shows every title and "tak"/"nie" whatever the encoding of the
// documents, and a title that looks like markup stays text.
TEST_F(StronaInternetowa, ThePublishedPageShowsTheDataAsTextInEveryEncoding) {
    TSerwerTestowy serwer(VELMORA_SERWER_STRONY, {cel_});
    // Port 0 means that the server did not start.
    ASSERT_NE(serwer.Port(), 0);
    // A profile of its own keeps the browser away from the user's settings; the three runs share
    // it.
    TFolderTestowy profil("chromium");
    for (int kodowanie : {0, 1, 2}) {
        // the quotation marks have no ISO-8859-2 code: character references there
        ASSERT_TRUE(Utworz({"index.html", Pl("Zapraszamy w środę „na konkurs”"), kodowanie, 2})) << kodowanie;
        QProcess chromium;
        // The virtual time budget gives the page's script time to fetch both documents before the
        // DOM is printed.
        chromium.start(QStringLiteral("chromium"),
                       {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
                        QStringLiteral("--user-data-dir=") + plat::QSciezka(profil.Folder()),
                        QStringLiteral("--virtual-time-budget=10000"), QStringLiteral("--dump-dom"),
                        QString::fromStdString(serwer.Adres("/index.html"))});
        ASSERT_TRUE(chromium.waitForFinished(60000)) << kodowanie;
        const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
        // Comes first because the text checks below mean nothing until the page has marked its
        // data as loaded.
        ASSERT_TRUE(dom.contains(QStringLiteral("data-wczytano=\"tak\""))) << kodowanie << dom.toStdString();
        // The browser prints the DOM as HTML, so an ampersand or angle bracket in plain text
        // appears here as a character reference.
        for (const char* tekst : {"Pan Tadeusz &amp; inni", "Zażółć gęślą jaźń", "Mickiewicz Adam", "Łódź Żaneta",
                                  "<td class=\"tak\">tak</td>", "<td class=\"nie\">nie</td>", "Zapraszamy w środę „na konkurs”",
                                  "&lt;img src=x onerror=alert(1)&gt;"})
            EXPECT_TRUE(dom.contains(QString::fromUtf8(tekst))) << kodowanie << " " << tekst << dom.toStdString();
        // The title as text is printed as "&lt;img". A plain "<img" would mean that it had become
        // an element.
        EXPECT_FALSE(dom.contains(QStringLiteral("<img"))) << kodowanie;
        EXPECT_EQ(dom.count(QStringLiteral("<tr>")), 4) << kodowanie;  // the head and three holdings
    }
}

namespace {

// The dialog among the program's windows, with the templates and previews
// of the source tree and an output folder of the test's own.
class OknoInternetu : public StronaInternetowa {
protected:
    void SetUp() override {
        ::setenv("HOME", folder_.Sciezka().c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder_.Sciezka() + "stan").c_str(), 1);
        // The base SetUp is not called, so everything it prepares is done here, on top of the
        // windows. Biblioteka has to wait until they exist, because the data lists are needed by
        // then.
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        // Set after the windows are made, so the empty handler is the one in force while the test
        // runs.
        UstawZglaszanieBledu([](int) {});
        Biblioteka();
        fs::create_directory(cel_);
        // Previews, templates and output each have their own folder setting in the dialog, and a
        // test may redirect one alone.
        ffvrelinternet->FolderProgramu = kZasoby;
        ffvrelinternet->FolderZrodlowy = kSzablony;
        ffvrelinternet->FolderWyjsciowy = cel_;
    }
    void TearDown() override {
        // Goes first because an answer installed by a test may refer to that test's local
        // variables, which no longer exist here. The windows are then removed in the reverse order
        // of their creation.
        plat::UsunOdpowiedzi();
        UsunOknaObiegu();
        UsunOknaProgramu();
        UstawZglaszanieBledu(nullptr);
    }

    // Shows the dialog through the main menu and runs akcja in it.
    static void WOknie(const std::function<void()>& akcja) {
        ASSERT_TRUE(publikacja::PokazInternet);
        // The last argument opens the dialog through the menu and akcja runs while it is open.
        // Akcja must also close it, which the tests do with Button3 or Escape.
        WDialogu(ffvrelinternet, akcja, [] { return Wykonaj(ffvrelmain, "PublikujksigozbirwInternecie1"); });
    }
    // An empty log gives a list with one empty line, not an empty list.
    static QStringList Log() { return ffvrelinternet->Memo1->toPlainText().split(QLatin1Char('\n')); }
};

}  // namespace

TEST_F(OknoInternetu, ChoosingStalMarksTheDataChangedShowsItsPreviewAndCopiesItsStyleSheet) {
    Tffvrelinternet& o = *ffvrelinternet;
    WOknie([&] {
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Skarvik w Internecie"));
        EXPECT_FALSE(Ogolne->Zmieniony);
        QRadioButton* stal = o.RadioGroup1->Przycisk(3);
        // Clicks near the left edge, on the round mark. A Qt radio button reacts over its mark and
        // label, so the middle of a wide button could miss.
        QTest::mouseClick(stal, Qt::LeftButton, {}, QPoint(6, stal->height() / 2));
        EXPECT_EQ(Opcje->Szablon, 3);
        EXPECT_TRUE(Ogolne->Zmieniony);
        const QImage podglad = o.Image1->pixmap().toImage();
        const QImage stalBmp(plat::QSciezka(kZasoby + "stal.bmp"));
        // Makes an unreadable preview file fail here, not as a puzzling difference between images.
        ASSERT_FALSE(stalBmp.isNull());
        EXPECT_EQ(podglad.size(), QSize(160, 124));
        // QImage treats pictures in different pixel formats as unequal, so both are brought to one
        // format.
        EXPECT_EQ(podglad.convertToFormat(QImage::Format_RGB32), stalBmp.convertToFormat(QImage::Format_RGB32));
        ASSERT_TRUE(Wykonaj(&o, "Button1"));
        EXPECT_EQ(Czytaj(cel_ + "vrel.css"), Czytaj(kSzablony + "stal.css"));
        EXPECT_EQ(Log().last(), QString::fromUtf8("Pliki zostały skompletowane do wysyłki."));
        // a preview that cannot be loaded shows nothing
        o.FolderProgramu = folder_.Sciezka();
        QRadioButton* mono = o.RadioGroup1->Przycisk(4);
        QTest::mouseClick(mono, Qt::LeftButton, {}, QPoint(6, mono->height() / 2));
        // The choice is stored even though its preview is missing from the folder set above.
        EXPECT_EQ(Opcje->Szablon, 4);
        EXPECT_TRUE(o.Image1->pixmap().isNull());
        Klawisz(o.Memo2, Qt::Key_Escape);
    });
}

TEST_F(OknoInternetu, ShowingFillsTheControlsWithoutChangingTheData) {
    Opcje->FtpSerwer = "ftp.szkola.example";
    Opcje->FtpHaslo = "tajne";
    Opcje->NazwaStrony = "biblioteka.html";
    Opcje->Ogloszenie = Pl("Pierwsza linia\r\nDruga");
    Opcje->Pasywny = 0;
    // out of range: the first template, Windows-1250
    Opcje->Szablon = 9;
    // The encoding 7 shows as entry 2 and the template 9 as entry 0, the same fallbacks as when
    // the files are made.
    Opcje->Kodowanie = 7;
    Tffvrelinternet& o = *ffvrelinternet;
    o.Memo1->setPlainText(QStringLiteral("stary komunikat"));
    WOknie([&] {
        EXPECT_EQ(o.Edit1->text(), QStringLiteral("ftp.szkola.example"));
        EXPECT_EQ(o.Edit4->text(), QStringLiteral("tajne"));
        EXPECT_EQ(o.Edit4->echoMode(), QLineEdit::Password);
        EXPECT_EQ(o.Edit5->text(), QStringLiteral("biblioteka.html"));
        // The stored CR LF becomes a single line feed in the box.
        EXPECT_EQ(o.Memo2->toPlainText(), QStringLiteral("Pierwsza linia\nDruga"));
        EXPECT_FALSE(o.CheckBox1->isChecked());
        EXPECT_EQ(o.RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(o.ComboBox1->currentIndex(), 2);
        EXPECT_TRUE(o.Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(o.Image1->pixmap().isNull());
        // Showing the fallback choices for the out-of-range settings must not count as an edit.
        EXPECT_FALSE(Ogolne->Zmieniony);
        ASSERT_TRUE(Wykonaj(&o, "Button3"));
    });
}

TEST_F(OknoInternetu, LeavingABoxStoresTheSettingsAndThePassiveSwitchWaitsForTheNextOne) {
    Tffvrelinternet& o = *ffvrelinternet;
    WOknie([&] {
        o.activateWindow();
        // Focus moves between boxes reliably only in an active window, and this test depends on
        // boxes losing the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
        o.Edit1->setFocus();
        for (QChar z : QString::fromUtf8("żółw.pl")) Klawisz(o.Edit1, 0, Qt::NoModifier, QString(z));
        KliknijPrzelacznik(o.CheckBox1);  // takes the focus from Edit1
        // Edit1 stores the settings as it loses the focus, which happens before the click turns
        // the switch. That is why the passive setting below still has its old value.
        EXPECT_EQ(Opcje->FtpSerwer, Pl("żółw.pl"));
        EXPECT_TRUE(Ogolne->Zmieniony);
        EXPECT_EQ(Opcje->Pasywny, 1);  // the switch alone stores nothing yet
        o.Memo2->setFocus();
        for (QChar z : QStringLiteral("a\rb")) Klawisz(o.Memo2, z == QLatin1Char('\r') ? Qt::Key_Return : 0, Qt::NoModifier, QString(z));
        // Tab leaves the announcement instead of typing into it
        Klawisz(o.Memo2, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        EXPECT_NE(QApplication::focusWidget(), o.Memo2);
        EXPECT_EQ(o.Memo2->toPlainText(), QStringLiteral("a\nb"));
        o.Edit5->setFocus();
        // Leaving the announcement stores all the boxes together, so the switch clicked earlier is
        // picked up now. The line feed typed in the box is stored as CR LF.
        EXPECT_EQ(Opcje->Pasywny, 0);
        EXPECT_EQ(Opcje->Ogloszenie, "a\r\nb");
        // leaving a box that was not changed marks nothing
        Ogolne->Zmieniony = false;
        o.Edit1->setFocus();
        o.Edit5->setFocus();
        EXPECT_FALSE(Ogolne->Zmieniony);
        // choosing an encoding stores it at once
        o.ComboBox1->setFocus();
        // Cleared once the list has the focus, so the mark checked below comes from the choice
        // itself.
        Ogolne->Zmieniony = false;
        Klawisz(o.ComboBox1, Qt::Key_Up);
        EXPECT_EQ(o.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(Opcje->Kodowanie, 0);
        EXPECT_TRUE(Ogolne->Zmieniony);
        ASSERT_TRUE(Wykonaj(&o, "Button3"));
    });
}

// Removing the window (at the program's end) leaves the settings as the
// last box left them, even with a box still holding the focus.
TEST_F(OknoInternetu, RemovingTheWindowStoresNothing) {
    Tffvrelinternet& o = *ffvrelinternet;
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    o.Edit1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), o.Edit1);
    // Leaves an unsaved text in the focused box, so a store triggered by the window's removal
    // would show in the setting.
    o.Edit1->setText(QStringLiteral("inny.serwer"));
    Ogolne->Zmieniony = false;
    const std::string serwer = Opcje->FtpSerwer;
    // Destroys the window, so o must not be used after this call.
    UsunOknaObiegu();
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(Opcje->FtpSerwer, serwer);
    // TearDown removes these windows again and needs them to exist.
    UtworzOknaObiegu();
}

namespace {

// The names of the files the server stored, in the order it received them.
std::vector<std::string> Zapisane(const TSerwerFtp& serwer) {
    // The server's command list holds bare file names after "STOR ", since the folder is chosen by
    // separate commands. The prefix is five characters long.
    std::vector<std::string> pliki;
    for (const std::string& l : serwer.Polecenia())
        if (l.starts_with("STOR ")) pliki.push_back(l.substr(5));
    return pliki;
}

const std::vector<std::string> kKolejnosc{"strona.html", "vrel.js", "vrel.css", "vrel.ico", "dane.xml", "info.xml"};

}  // namespace

TEST_F(OknoInternetu, UploadSendsTheSixFilesOfTheOutputFolderInOrderWithTheBoxesAsTheyStand) {
    Opcje->NazwaStrony = "strona.html";
    // What the boxes show at the click counts, not the stored settings.
    Opcje->FtpSerwer = "127.0.0.1:1";
    Opcje->FtpFolder = "zly";
    // A folder name of one letter is treated like an empty one: "a" leaves the files in the login
    // folder, while "ab" puts them in ab/.
    const struct {
        const char* folder;
        bool pasywny;
        const char* gdzie;  // under the login folder
    } przypadki[] = {{"", true, ""}, {"a", false, ""}, {"ab", true, "ab/"}};
    for (const auto& p : przypadki) {
        // A new server for each case starts with an empty command list, so the counts below belong
        // to one upload.
        TSerwerFtp serwer;
        ASSERT_NE(serwer.Port(), 0);
        // The passive switch is clicked just before the upload: the setting
        // still holds the other mode.
        Opcje->Pasywny = p.pasywny ? 0 : 1;
        Tffvrelinternet& o = *ffvrelinternet;
        WOknie([&] {
            ASSERT_TRUE(Wykonaj(&o, "Button1"));
            o.Edit1->setText(QString::fromStdString(serwer.Adres()));
            o.Edit3->setText(QString::fromUtf8(TSerwerFtp::kUzytkownik));
            o.Edit4->setText(QString::fromUtf8(TSerwerFtp::kHaslo));
            o.Edit2->setText(QString::fromUtf8(p.folder));
            // The switch starts from the stored, opposite mode, so one click brings it to the mode
            // under test.
            KliknijPrzelacznik(o.CheckBox1);
            ASSERT_EQ(o.CheckBox1->isChecked(), p.pasywny);
            // While the upload runs the window repaints, with its buttons disabled.
            bool wTrakcie = false, wylaczone = false;
            // A zero timer fires when events are next processed. Both flags can become true only
            // if the upload lets events through between connecting and disconnecting.
            QTimer::singleShot(0, [&] {
                wTrakcie = Log().contains(QString::fromUtf8("Łączenie")) && !Log().contains(QString::fromUtf8("Rozłączono"));
                wylaczone = !o.Button1->isEnabled() && !o.Button2->isEnabled() && !o.Button3->isEnabled();
            });
            ASSERT_TRUE(Wykonaj(&o, "Button2"));
            EXPECT_TRUE(wTrakcie);
            EXPECT_TRUE(wylaczone);
            EXPECT_TRUE(Log().contains(QString::fromUtf8("Koniec wysyłania"))) << Log().join('\n').toStdString();
            for (QPushButton* b : {o.Button1, o.Button2, o.Button3}) EXPECT_TRUE(b->isEnabled());
            ASSERT_TRUE(Wykonaj(&o, "Button3"));
        });
        EXPECT_EQ(Zapisane(serwer), kKolejnosc) << p.folder;
        // The server saw the data connections of the mode the switch showed.
        size_t epsv = 0, eprt = 0;
        for (const std::string& l : serwer.Polecenia()) {
            epsv += l == "EPSV";
            eprt += l.starts_with("EPRT ");
        }
        // Each file needs its own data connection, so six files give six EPSV commands in passive
        // mode, or six EPRT in active mode, and none of the other kind.
        EXPECT_EQ(epsv, p.pasywny ? kKolejnosc.size() : 0) << p.folder;
        EXPECT_EQ(eprt, p.pasywny ? 0 : kKolejnosc.size()) << p.folder;
        for (const std::string& plik : kKolejnosc)
            EXPECT_EQ(Czytaj(serwer.Folder() + p.gdzie + plik), Czytaj(cel_ + plik)) << p.folder << " " << plik;
        EXPECT_TRUE(serwer.WszystkieRozlaczone());
    }
}

TEST_F(OknoInternetu, ARefusedPageNameSendsNothing) {
    TSerwerFtp serwer;
    ASSERT_NE(serwer.Port(), 0);
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(cel_ + "vrel.css", "arkusz"));
    // Address and login are valid, so the page name is the one thing that can stop the upload.
    Opcje->FtpSerwer = serwer.Adres();
    Opcje->FtpUzytkownik = TSerwerFtp::kUzytkownik;
    Opcje->FtpHaslo = TSerwerFtp::kHaslo;
    for (const char* nazwa : {"../x", "", "vrel.css"}) {
        Opcje->NazwaStrony = nazwa;
        Tffvrelinternet& o = *ffvrelinternet;
        WOknie([&] {
            ASSERT_TRUE(Wykonaj(&o, "Button2"));
            EXPECT_EQ(Log(), QStringList{QString::fromStdString(BladNazwyStrony(nazwa))});
            ASSERT_TRUE(Wykonaj(&o, "Button3"));
        });
    }
    // Not even a login was sent: the name is checked before connecting.
    EXPECT_TRUE(serwer.Polecenia().empty());
}

TEST_F(OknoInternetu, AnUploadBeforeTheFilesWereMadeSendsNothingAndShowsTheErrorBox) {
    TSerwerFtp serwer;
    ASSERT_NE(serwer.Port(), 0);
    Opcje->FtpSerwer = serwer.Adres();
    Opcje->FtpUzytkownik = TSerwerFtp::kUzytkownik;
    Opcje->FtpHaslo = TSerwerFtp::kHaslo;
    // One of the six files exists, so the log must name the missing ones and leave this one out.
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(cel_ + "vrel.css", "arkusz"));
    int bledow = 0;
    // Answers the message box in place of a user, who would otherwise have to close it, and counts
    // the boxes of the error kind.
    plat::UstawOdpowiedzKomunikatu([&](const plat::TKomunikat& k) {
        bledow += k.rodzaj == plat::TKomunikat::TRodzaj::Blad ? 1 : 0;
        return QMessageBox::Ok;
    });
    Tffvrelinternet& o = *ffvrelinternet;
    WOknie([&] {
        ASSERT_TRUE(Wykonaj(&o, "Button2"));
        EXPECT_FALSE(Log().contains(QString::fromUtf8("Koniec wysyłania")));
        EXPECT_TRUE(Log().contains(QStringLiteral("Brak pliku ") + plat::QSciezka(cel_ + "index.html")));
        EXPECT_FALSE(Log().contains(QStringLiteral("Brak pliku ") + plat::QSciezka(cel_ + "vrel.css")));
        ASSERT_TRUE(Wykonaj(&o, "Button3"));
    });
    // Several files are missing, yet there is one box for the whole upload.
    EXPECT_EQ(bledow, 1);
    EXPECT_TRUE(serwer.Polecenia().empty());
}

// vrelcheck wyslij: the settings of the data file, the password from the
// environment; a wrong password ends with an error and no "Koniec wysyłania".
TEST_F(StronaInternetowa, VrelcheckSendsTheSixFilesWithThePasswordFromTheEnvironment) {
    TSerwerFtp serwer;
    ASSERT_NE(serwer.Port(), 0);
    // The password is left out of the options on purpose of the test: the saved file carries the
    // address, user, folder and page name, and the program gets the password from its environment.
    Opcje->FtpSerwer = serwer.Adres();
    Opcje->FtpUzytkownik = TSerwerFtp::kUzytkownik;
    Opcje->FtpFolder = "www";
    Opcje->NazwaStrony = "strona.html";
    const std::string plik = folder_.Sciezka() + "biblioteka.skv";
    ASSERT_TRUE(ZapiszPlikDanych(plik, false));
    ASSERT_TRUE(Utworz(UstawieniaZOpcji()));
    // The wrong password goes first, against the same server as the right one. The exact list of
    // six files at the end therefore also shows that the refused login stored nothing.
    for (const auto& [haslo, wynik] : {std::pair{"zle", 1}, std::pair{TSerwerFtp::kHaslo, 0}}) {
        QProcess vrelcheck;
        // Starts from a copy of the current environment, so the program keeps its search paths and
        // gains one variable.
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("VELMORA_FTP_HASLO"), QString::fromUtf8(haslo));
        vrelcheck.setProcessEnvironment(srodowisko);
        vrelcheck.start(QStringLiteral(VELMORA_VRELCHECK),
                        {QStringLiteral("wyslij"), plat::QSciezka(plik), plat::QSciezka(cel_)});
        ASSERT_TRUE(vrelcheck.waitForFinished(60000));
        const QString wyjscie = QString::fromUtf8(vrelcheck.readAllStandardOutput());
        EXPECT_EQ(vrelcheck.exitCode(), wynik) << wyjscie.toStdString();
        EXPECT_EQ(wyjscie.contains(QString::fromUtf8("Koniec wysyłania")), wynik == 0) << wyjscie.toStdString();
        // The password must not appear in the output, whether the login succeeds or fails.
        EXPECT_FALSE(wyjscie.contains(QString::fromUtf8(haslo))) << wyjscie.toStdString();
    }
    EXPECT_EQ(Zapisane(serwer), kKolejnosc);
    for (const std::string& p : kKolejnosc) EXPECT_EQ(Czytaj(serwer.Folder() + "www/" + p), Czytaj(cel_ + p)) << p;
}
