/*
 * Raising an EQuendraError shows the window held in ffvrelerr and does not return until that
 * window closes, so the checks here have to run from inside its modal loop. Zglos arranges this:
 * it queues the checks on a zero-delay timer, constructs the error, and reports whether the checks
 * themselves closed the window. Help requests go to a recorder instead of a viewer, which lets the
 * tests compare topic numbers. Two tests do without the fixture: one shows the window directly
 * through Pokaz, the other raises an error after the window is gone.
 */
#include "fvrelerr.h"

#include <functional>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "pomoc.h"
#include "qtekst.h"

namespace {

class Fvrelerr : public ::testing::Test {
protected:
    void SetUp() override {
        okno_ = new Tffvrelerr;
        ffvrelerr = okno_;
        // Topics collect in tematy_ over the whole test, so a test with several errors sees them
        // in one list.
        plat::UstawPokazPomocy([this](int k) { tematy_.push_back(k); });
    }
    void TearDown() override {
        // The recorder captures this fixture, so it has to be unhooked before the fixture goes
        // away.
        plat::UstawPokazPomocy(nullptr);
        delete okno_;
    }

    // Raises the error while akcja is run from inside the window's modal loop.
    // True when the raising returned because akcja closed the window (a
    // safety timer closes it otherwise, so a failure cannot hang the test).
    bool Zglos(int kod, const std::function<void()>& akcja) {
        bool zamknieteAkcja = false;
        bool wykonana = false;
        // Queued before the error exists, because the constructor below blocks. The captured
        // locals outlive the call since the loop ends before this method returns.
        QTimer::singleShot(0, okno_, [&] {
            wykonana = true;
            akcja();
            zamknieteAkcja = !okno_->isVisible();
        });
        // A local timer: returning from Zglos destroys it, so it cannot fire into a later error.
        QTimer bezpiecznik;
        bezpiecznik.setSingleShot(true);
        QObject::connect(&bezpiecznik, &QTimer::timeout, okno_, [this] { okno_->reject(); });
        bezpiecznik.start(3000);
        EQuendraError blad(kod);
        EXPECT_TRUE(wykonana);
        EXPECT_FALSE(okno_->isVisible());
        return zamknieteAkcja;
    }
    QString Tekst() const { return okno_->tekst->text(); }

    Tffvrelerr* okno_ = nullptr;
    std::vector<int> tematy_;
};

TEST_F(Fvrelerr, ShowsTheMessageModallyAndSkomentujAsksForItsTopic) {
    EXPECT_TRUE(Zglos(6, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), okno_);
        EXPECT_EQ(Tekst(), QStringLiteral(" Skaner wymaga Numeru Inwentarzowego i Numeru Karty"));
        // The topics expected in these tests follow 1000 + 10 * code: error 6 gives 1060, error 2
        // gives 1020.
        EXPECT_EQ(okno_->KontekstPomocy(), 1060);
        EXPECT_EQ(okno_->windowTitle(), QStringLiteral("Błąd w programie"));
        EXPECT_TRUE(okno_->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(okno_->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(okno_->size(), QSize(567, 42));
        EXPECT_EQ(okno_->frameGeometry().center(), okno_->screen()->availableGeometry().center());
        EXPECT_EQ(okno_->palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_EQ(okno_->tekst->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(okno_->tekst->font().bold());
        EXPECT_EQ(okno_->SpeedButton1->toolTip(), QStringLiteral("Zamknij"));
        EXPECT_EQ(okno_->SpeedButton2->toolTip(), QStringLiteral("Skomentuj"));

        QTest::mouseClick(okno_->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(tematy_, std::vector<int>{1060});
        EXPECT_TRUE(okno_->isVisible());
        // F1 asks for the same topic
        QTest::keyClick(okno_, Qt::Key_F1);
        EXPECT_EQ(tematy_, (std::vector<int>{1060, 1060}));
        EXPECT_TRUE(okno_->isVisible());
        QTest::mouseClick(okno_->SpeedButton1, Qt::LeftButton);
    }));
}

// Whatever font the screen gives, the longest messages are read whole in
// the window's own size.
TEST(FvrelerrCzcionki, TheLongestMessagesFitTheWindowInAnyFont) {
    // The font belongs to the whole application, so it is put back at the end for the tests that
    // follow.
    const QFont poprzednia = QApplication::font();
    for (const char* rodzina : {"DejaVu Sans", "Liberation Sans", "DejaVu Sans Mono"}) {
        // Set before the window is constructed, so that the window is laid out with this font from
        // the start.
        QApplication::setFont(QFont(QString::fromLatin1(rodzina)));
        Tffvrelerr okno;
        for (int kod : {5, 6}) {
            QTimer::singleShot(0, &okno, [&] {
                const QLabel* t = okno.tekst;
                // Compares the width of the text in pixels with the room inside the label; a
                // longer text would be cut off.
                EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->contentsRect().width())
                    << rodzina << ", error " << kod;
                EXPECT_EQ(okno.size(), QSize(567, 42));
                okno.reject();
            });
            okno.Pokaz(kod);
        }
    }
    QApplication::setFont(poprzednia);
}

TEST_F(Fvrelerr, AKeyOrAClickOnTheWindowClosesIt) {
    const struct {
        const char* co;
        std::function<void(Tffvrelerr*)> akcja;
    } sposoby[] = {
        {"letter", [](Tffvrelerr* o) { QTest::keyClick(o, Qt::Key_A); }},
        {"Escape", [](Tffvrelerr* o) { QTest::keyClick(o, Qt::Key_Escape); }},
        {"Enter", [](Tffvrelerr* o) { QTest::keyClick(o, Qt::Key_Return); }},
        {"space", [](Tffvrelerr* o) { QTest::keyClick(o, Qt::Key_Space); }},
        {"Polish letter",
         [](Tffvrelerr* o) {
             // The letter travels only as the event's text, with key code 0, so closing must not
             // depend on a known key code.
             QKeyEvent wcisniecie(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ą"));
             QApplication::sendEvent(o, &wcisniecie);
         }},
        {"click on the window", [](Tffvrelerr* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(530, 2)); }},
        {"click on the message", [](Tffvrelerr* o) { QTest::mouseClick(o->tekst, Qt::LeftButton); }},
        {"Zamknij", [](Tffvrelerr* o) { QTest::mouseClick(o->SpeedButton1, Qt::LeftButton); }},
    };
    // The same window is shown again for each way, so every close must also leave it ready for the
    // next error.
    for (const auto& s : sposoby) EXPECT_TRUE(Zglos(1, [&] { s.akcja(okno_); })) << s.co;
    EXPECT_TRUE(tematy_.empty());
}

TEST_F(Fvrelerr, ModifiersAndOtherButtonsLeaveItOpen) {
    EXPECT_TRUE(Zglos(2, [&] {
        QTest::keyClick(okno_, Qt::Key_Shift);
        QTest::keyClick(okno_, Qt::Key_Control);
        QTest::mouseClick(okno_, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseClick(okno_->tekst, Qt::RightButton);
        QTest::mouseClick(okno_->SpeedButton2, Qt::LeftButton);
        EXPECT_TRUE(okno_->isVisible());
        // Closes the window from the action itself; otherwise the safety timer would do it and
        // Zglos would return false.
        okno_->reject();
    }));
    EXPECT_EQ(tematy_, std::vector<int>{1020});
}

TEST_F(Fvrelerr, AnErrorWhileShowingOnlyChangesTheTextAndTopic) {
    int zamkniecia = 0;
    QObject::connect(okno_, &QDialog::finished, okno_, [&] { ++zamkniecia; });
    EXPECT_TRUE(Zglos(3, [&] {
        EXPECT_EQ(Tekst(), QStringLiteral(" Niewłaściwa wersja pliku z danymi"));
        EQuendraError drugi(1);  // returns at once: no second modal loop
        EXPECT_TRUE(okno_->isVisible());
        EXPECT_EQ(Tekst(), QStringLiteral(" Odczyt danych z archiwum nie powiódł się"));
        QTest::mouseClick(okno_->SpeedButton2, Qt::LeftButton);
        // One key ends everything: had the second error started a loop of its own, finished would
        // be counted more than once.
        QTest::keyClick(okno_, Qt::Key_X);
    }));
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_EQ(tematy_, std::vector<int>{1010});
    // the next error shows the window again
    EXPECT_TRUE(Zglos(5, [&] {
        EXPECT_EQ(okno_->KontekstPomocy(), 1050);
        QTest::keyClick(okno_, Qt::Key_Escape);
    }));
    EXPECT_EQ(zamkniecia, 2);
}

TEST(FvrelerrBezOkna, ADestroyedWindowNoLongerReports) {
    {
        Tffvrelerr okno;
        ffvrelerr = &okno;
    }
    EXPECT_EQ(ffvrelerr, nullptr);
    // With the global pointer null the constructor has no loop to wait in and returns at once,
    // still carrying its code.
    EQuendraError blad(1);  // nothing shows, nothing waits
    EXPECT_EQ(blad.Kod(), 1);
}

}  // namespace
