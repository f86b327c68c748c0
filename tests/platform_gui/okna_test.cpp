#include "okna.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Ends the program with a message when it is not dismissed in time: a loop
// that never returns fails the run instead of hanging it.
class Straznik {
public:
    explicit Straznik(const char* co) {
        watek_ = std::thread([this, co] {
            std::unique_lock l(m_);
            if (!cv_.wait_for(l, std::chrono::seconds(20), [this] { return koniec_; })) {
                std::fprintf(stderr, "%s: no return within 20 s\n", co);
                std::_Exit(1);
            }
        });
    }
    ~Straznik() {
        {
            std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_one();
        watek_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false;
    std::thread watek_;
};

// The dialog stands on a shown opener and goes back to its own parent
// afterwards; a hidden opener is not stood on.
TEST(NadOknem, StandsOnAShownOpenerOnly) {
    QWidget glowne;
    glowne.show();
    for (bool widoczne : {true, false}) {
        SCOPED_TRACE(widoczne);
        QDialog dialog(&glowne, Qt::Dialog);
        QWidget otwierajace;
        auto* pole = new QLineEdit(&otwierajace);
        if (widoczne) otwierajace.show();
        {
            plat::TNadOknem nad(dialog, pole);
            EXPECT_EQ(dialog.parentWidget(), widoczne ? &otwierajace : &glowne);
            EXPECT_TRUE(dialog.isWindow());
        }
        EXPECT_EQ(dialog.parentWidget(), &glowne);
    }
}

// A dialog opened from a window that itself stands on the dialog keeps its
// parent (a loop of parents would never end), and its modal loop runs.
TEST(NadOknem, AnOpenerStandingOnTheDialogIsNotStoodOn) {
    QDialog dialog;
    QWidget obok(&dialog, Qt::Window);
    auto* pole = new QLineEdit(&obok);
    obok.show();
    ASSERT_TRUE(obok.isVisible());
    Straznik straznik("a dialog opened from a window that stands on it");
    bool wykonano = false;
    {
        plat::TNadOknem nad(dialog, pole);
        EXPECT_EQ(dialog.parentWidget(), nullptr);
        QTimer::singleShot(0, &dialog, [&] {
            wykonano = true;
            dialog.accept();
        });
        dialog.exec();
    }
    EXPECT_TRUE(wykonano);
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    EXPECT_EQ(obok.parentWidget(), &dialog);
}

}  // namespace
