#include "dialogi.h"

#include <functional>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs akcja on the modal dialog as soon as its loop runs; a safety timer
// rejects whatever is left open.
template <typename T>
void WModalnym(const std::function<void(T*)>& akcja) {
    QTimer::singleShot(0, qApp, [akcja] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        akcja(d);
    });
    QTimer::singleShot(5000, qApp, [] {
        while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
}

// With no answer installed the real dialogs ask; an installed answer is
// asked instead, with what the window asked, and no dialog opens.
TEST(Dialogi, TheRealDialogAsksUnlessAnAnswerIsInstalled) {
    const plat::TKomunikat pytanie{plat::TKomunikat::TRodzaj::Ostrzezenie, QStringLiteral("Tytuł"),
                                   QString::fromUtf8("Zapisać zmiany?"), QMessageBox::Yes | QMessageBox::No};
    WModalnym<QMessageBox>([](QMessageBox* m) {
        EXPECT_EQ(m->text(), QString::fromUtf8("Zapisać zmiany?"));
        EXPECT_EQ(m->icon(), QMessageBox::Warning);
        m->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(plat::Komunikat(nullptr, pytanie), QMessageBox::No);

    QString zadane;
    plat::UstawOdpowiedzKomunikatu([&](const plat::TKomunikat& k) {
        zadane = k.tekst;
        return QMessageBox::Yes;
    });
    EXPECT_EQ(plat::Komunikat(nullptr, pytanie), QMessageBox::Yes);
    EXPECT_EQ(zadane, QString::fromUtf8("Zapisać zmiany?"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    plat::UsunOdpowiedzi();

    // the file dialog: opens in the folder asked, proposes the name, adds the extension
    QTemporaryDir folder;
    plat::TWyborPliku wybor{QStringLiteral("Zapis"), QStringLiteral("Pliki (*.skv)"), QStringLiteral("skv"),
                            folder.path(), QStringLiteral("dane.skv"), true};
    WModalnym<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zapis"));
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        d->selectFile(QStringLiteral("nowe"));
        static_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(plat::WybierzPlik(nullptr, wybor));
    EXPECT_EQ(QFileInfo(wybor.nazwa).fileName(), QStringLiteral("nowe.skv"));
    WModalnym<QFileDialog>([](QFileDialog* d) { d->reject(); });
    plat::TWyborPliku anulowany = wybor;
    EXPECT_FALSE(plat::WybierzPlik(nullptr, anulowany));
    EXPECT_EQ(anulowany.nazwa, wybor.nazwa);

    // the colour dialog starts at the colour given
    QColor kolor(0x12, 0x34, 0x56);
    WModalnym<QColorDialog>([](QColorDialog* d) {
        EXPECT_EQ(d->currentColor(), QColor(0x12, 0x34, 0x56));
        d->setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        d->accept();
    });
    ASSERT_TRUE(plat::WybierzKolor(nullptr, kolor));
    EXPECT_EQ(kolor, QColor(0xAB, 0xCD, 0xEF));
    plat::UstawWyborKoloru([](QColor& k) {
        k = Qt::red;
        return true;
    });
    EXPECT_TRUE(plat::WybierzKolor(nullptr, kolor));
    EXPECT_EQ(kolor, QColor(Qt::red));
    plat::UsunOdpowiedzi();
}

}  // namespace
