// The run-time files of the programs: the information pages read by the RTF
// reader and a help page for every help context the windows ask for.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include "blad.h"
#include "folder_testowy.h"
#include "fvrelerr.h"
#include "fvrelmain.h"
#include "modalne.h"
#include "oknopomocy.h"
#include "polecenia.h"
#include "pomoc.h"
#include "qtekst.h"
#include "rtf.h"

namespace {

const std::string kZasoby = VELMORA_ZASOBY;

// True when some run of bold text holds the fragment.
bool Pogrubione(const QTextDocument& d, const QString& fragment) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(fragment) && it.fragment().charFormat().fontWeight() == QFont::Bold)
                return true;
    return false;
}

TEST(Zasoby, InformationPagesReadWithTheirPolishLettersAndBoldText) {
    struct Strona {
        const char* plik;
        const char* tekst;
        const char* pogrubione;
    };
    const Strona strony[] = {
        {"vrel.rtf", "księgozbiór, czytelników wraz z ich wypożyczeniami", "Wypożyczalnia."},
        {"kat.rtf", "księgozbiór szkolnej biblioteki", "Katalog książek."},
    };
    for (const auto& s : strony) {
        SCOPED_TRACE(s.plik);
        QTextDocument d;
        ASSERT_TRUE(plat::WczytajPlikRtf(kZasoby + s.plik, d));
        EXPECT_TRUE(d.toPlainText().contains(QString::fromUtf8(s.tekst)));
        EXPECT_TRUE(Pogrubione(d, QString::fromUtf8(s.pogrubione)));
        EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("„Więcej nie pokazuj ...”")));
        EXPECT_FALSE(d.toPlainText().contains(QLatin1Char('\\')));
    }
}

// Every window the program builds, walked with F1 on itself and on each of
// its controls, the error window once for every message, and the main
// window's help command: each help context asked for has a page of its own
// that names what the window shows.
TEST(Zasoby, EveryHelpContextOfTheBuiltWindowsHasItsOwnPage) {
    const TFolderTestowy tymczasowy("zasoby");
    const std::string& dom = tymczasowy.Sciezka();
    // the main window's start reads no real configuration
    const std::string staryDom = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", dom.c_str(), 1);

    std::map<int, std::set<QString>> konteksty;  // context -> what the asking windows show
    QString pytajace;
    plat::UstawPokazPomocy([&](int k) { konteksty[k].insert(pytajace); });
    UtworzOknaProgramu();
    ffvrelmain->PokazujInfo = false;
    ffvrelmain->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ffvrelmain));  // so that shortcuts work

    for (int kod = 0; kod < 100; ++kod) {
        if (KomunikatBledu(kod).empty()) continue;
        EXPECT_TRUE(WModalnym([kod] { ffvrelerr->Pokaz(kod); }, [&] {
            pytajace = ffvrelerr->tekst->text().trimmed();
            QTest::keyClick(ffvrelerr, Qt::Key_F1);
            ffvrelerr->SpeedButton2->click();
            ffvrelerr->reject();
        }));
    }
    pytajace = ffvrelmain->windowTitle();
    Wykonaj(ffvrelmain, "Jakszuka1");
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno == ffvrelerr) continue;  // its context is the shown message's, walked above
        pytajace = okno->windowTitle();
        QTest::keyClick(okno, Qt::Key_F1);
        for (QWidget* kontrolka : okno->findChildren<QWidget*>())
            if (kontrolka->window() == okno) QTest::keyClick(kontrolka, Qt::Key_F1);
    }
    UsunOknaProgramu();
    plat::UstawPokazPomocy(nullptr);
    ::setenv("HOME", staryDom.c_str(), 1);

    // the walk reaches the dialogs: the print and the appearance dialog ask for theirs
    EXPECT_TRUE(konteksty.count(50) && konteksty.count(70));
    const std::string folder = kZasoby + "pomoc/";
    for (const auto& [kontekst, okna] : konteksty) {
        SCOPED_TRACE(kontekst);
        const std::string strona = folder + std::to_string(kontekst) + ".html";
        QFile plik(plat::QSciezka(strona));
        if (!plik.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no page of its own";
            continue;
        }
        QTextDocument d;
        d.setHtml(QString::fromUtf8(plik.readAll()));
        EXPECT_FALSE(d.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        for (const QString& okno : okna)
            EXPECT_TRUE(d.toPlainText().contains(okno)) << okno.toStdString() << ": the page does not name its window";
    }
    EXPECT_EQ(plat::StronaPomocy(folder, 999999), folder + "index.html");
}

}  // namespace
