// The library program's windows, built as the program builds them and then
// shown, hold no mangled Polish in any caption, label, hint, menu item or
// header.
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include "fvreluniwer.h"
#include "krzaki_kontrolek.h"
#include "lada.h"
#include "qtekst.h"

namespace {

class Napisy : public Lada {};

// Every Polish letter, read wrongly in each of the three ways, is told from
// the letter read rightly.
TEST(Krzaki, EveryPolishLetterReadWronglyIsFound) {
    const QString litery = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    EXPECT_FALSE(Krzaki(QString::fromUtf8("Zażółć gęślą jaźń. ") + litery));
    for (QChar z : litery) {
        const QByteArray utf8 = QString(z).toUtf8();
        const std::string cp1250 = plat::ZQTekstu(QString(z));
        SCOPED_TRACE(utf8.toStdString());
        EXPECT_TRUE(Krzaki(QStringLiteral("ks") + plat::QTekst(utf8.toStdString()) + QStringLiteral("ki")));
        EXPECT_TRUE(Krzaki(QStringLiteral("ks") + QString::fromLatin1(utf8) + QStringLiteral("ki")));
        EXPECT_TRUE(Krzaki(QStringLiteral("ks") + QString::fromUtf8(cp1250.data(), static_cast<qsizetype>(cp1250.size()))));
    }
}

TEST_F(Napisy, NoWindowOfTheLibraryProgramShowsMangledPolish) {
    Zasoby(3, 3);
    EXPECT_EQ(KrzakiWOknach(NapisyKontrolek).join(QLatin1Char('\n')).toStdString(), "");
    // Shown, the windows that are not dialogs fill their captions; every list
    // fills its grid as it does when it opens.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* lista = dynamic_cast<Tffvreluniwer*>(w)) lista->Odswiez(TOdswiez::Wszystko);
        if (!qobject_cast<QDialog*>(w) && !qobject_cast<QMenu*>(w) && !w->parentWidget()) w->show();
    }
    QApplication::processEvents();
    EXPECT_EQ(KrzakiWOknach(NapisyKontrolek).join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
