// The run-time files of the programs: the information pages read by the RTF
// reader and a help page for every help context the windows ask for.
#include <string>

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "blad.h"
#include "oknopomocy.h"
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

TEST(Zasoby, EveryHelpContextHasItsOwnPage) {
    const std::string folder = kZasoby + "pomoc/";
    // the error window's contexts and the main window's
    for (int kod : {0, 1, 2, 3, 5, 6, 7, 8, 10}) {
        SCOPED_TRACE(kod);
        ASSERT_FALSE(KomunikatBledu(kod).empty());
        const int kontekst = KontekstPomocyBledu(kod);
        EXPECT_EQ(plat::StronaPomocy(folder, kontekst), folder + std::to_string(kontekst) + ".html");
    }
    EXPECT_EQ(plat::StronaPomocy(folder, 1), folder + "1.html");
    EXPECT_EQ(plat::StronaPomocy(folder, 999999), folder + "index.html");
}

}  // namespace
