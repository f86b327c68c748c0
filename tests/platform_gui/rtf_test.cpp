#include "rtf.h"

#include <string>

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const std::string kFixtury = VELMORA_FIXTURES;

// The run of equally formatted text that holds character p of the block.
QTextFragment Odcinek(const QTextBlock& blok, int p) {
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int poczatek = f.position() - blok.position();
        if (p >= poczatek && p < poczatek + f.length()) return f;
    }
    return {};
}

// The format of the text where fragment first stands in the block (one run).
QTextCharFormat FormatTekstu(const QTextBlock& blok, const QString& fragment) {
    const int p = blok.text().indexOf(fragment);
    const QTextFragment f = Odcinek(blok, p);
    EXPECT_TRUE(p >= 0 && f.isValid() && f.position() - blok.position() + f.length() >= p + fragment.size())
        << "no single run holds " << fragment.toStdString();
    return f.charFormat();
}

// The format of the character right after the fragment.
QTextCharFormat FormatPo(const QTextBlock& blok, const QString& fragment) {
    const QTextFragment f = Odcinek(blok, blok.text().indexOf(fragment) + fragment.size());
    EXPECT_TRUE(f.isValid()) << "nothing after " << fragment.toStdString();
    return f.charFormat();
}

QTextBlock Blok(const QTextDocument& d, int n) { return d.findBlockByNumber(n); }

TEST(Rtf, ReadsTextFormatsAndTablesOfAPage) {
    QTextDocument d;
    ASSERT_TRUE(plat::WczytajPlikRtf(kFixtury + "rtf/info.rtf", d));

    // Polish letters from "\'hh" in code page 1250; the font table, sizes, bold, centring
    const QTextBlock tytul = Blok(d, 0);
    EXPECT_EQ(tytul.text(), QStringLiteral("Zażółć gęślą jaźń"));
    EXPECT_EQ(tytul.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat f = FormatTekstu(tytul, QStringLiteral("Zażółć"));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.fontPointSize(), 16);
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});

    const QTextBlock style = Blok(d, 1);
    EXPECT_EQ(style.text(), QStringLiteral("Zwykły tekst, pogrubiony, kursywa, podkreślony, przekreślony."));
    EXPECT_EQ(style.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextCharFormat zwykly = FormatTekstu(style, QStringLiteral("Zwykły tekst"));
    EXPECT_NE(zwykly.fontWeight(), QFont::Bold);
    EXPECT_EQ(zwykly.fontPointSize(), 12);
    EXPECT_EQ(zwykly.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(FormatTekstu(style, QStringLiteral("pogrubiony")).fontWeight(), QFont::Bold);
    // a group's end restores bold off
    EXPECT_NE(FormatPo(style, QStringLiteral("pogrubiony")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatTekstu(style, QStringLiteral("kursywa")).fontItalic());
    EXPECT_TRUE(FormatTekstu(style, QStringLiteral("podkreślony")).fontUnderline());
    EXPECT_TRUE(FormatTekstu(style, QStringLiteral("przekreślony")).fontStrikeOut());
    EXPECT_FALSE(FormatPo(style, QStringLiteral("przekreślony")).fontStrikeOut());

    // colour table; \uN with its fallback skipped, one or (after \uc2) two characters
    const QTextBlock kolory = Blok(d, 2);
    EXPECT_EQ(kolory.text(), QStringLiteral("Czerwony, euro: €, Ł koniec"));
    EXPECT_EQ(FormatTekstu(kolory, QStringLiteral("Czerwony")).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(FormatTekstu(kolory, QStringLiteral(", euro")).hasProperty(QTextFormat::ForegroundBrush));

    // a tab and a line break inside one paragraph
    EXPECT_EQ(Blok(d, 3).text(), QStringLiteral("Tab\tpo") + QChar(0x2028) + QStringLiteral("linia"));
    // a picture, an unknown starred destination and a header leave nothing
    EXPECT_EQ(Blok(d, 4).text(), QStringLiteral("Po obrazku"));
    // escaped braces and backslash; right alignment
    const QTextBlock prawy = Blok(d, 5);
    EXPECT_EQ(prawy.text(), QStringLiteral("prawy {klamra} \\ "));
    EXPECT_EQ(prawy.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // the document information is not text
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("Tytuł")));
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("nikt")));
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("Velmora")));
}

TEST(Rtf, SomethingElseIsRefusedAndLeavesTheDocument) {
    QTextDocument d;
    d.setPlainText(QStringLiteral("stary"));
    EXPECT_FALSE(plat::CzytajRtf("zwykły tekst {\\rtf1 a}", d));
    EXPECT_FALSE(plat::CzytajRtf("", d));
    EXPECT_FALSE(plat::WczytajPlikRtf(kFixtury + "rtf/nie-ma-takiego.rtf", d));
    EXPECT_EQ(d.toPlainText(), QStringLiteral("stary"));
}

TEST(Rtf, BrokenTextEndsWithoutHarm) {
    struct Przypadek {
        const char* rtf;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"{\\rtf1 abc {\\b de", "abc de"},                   // groups never closed
        {"{\\rtf1 a}}} b", "a b"},                           // stray closing braces
        {"{\\rtf1 a\\", "a"},                                // a backslash at the end
        {"{\\rtf1 a\\'4", "a4"},                             // a cut "\'hh" stands for nothing
        {"{\\rtf1 a\\u", "a"},                               // "\u" without a number
        {"{\\rtf1 a\\bin999999 xyz}", "a"},                  // binary data past the end
        {"{\\rtf1 a\\fs99999999999999999 b}", "ab"},         // a number too long
        {"{\\rtf1 \\u-3913? x}", "\xEF\x82\xB7 x"},          // a negative \uN is the code + 65536
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rtf);
        QTextDocument d;
        ASSERT_TRUE(plat::CzytajRtf(p.rtf, d));
        EXPECT_EQ(d.toPlainText(), QString::fromUtf8(p.tekst));
    }
}

}  // namespace
