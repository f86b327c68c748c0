#include "radiogroup.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A click on the round mark of item i (only the mark and the text take clicks).
void Kliknij(TRadioGroup& g, int i) {
    QRadioButton* p = g.Przycisk(i);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(6, p->height() / 2));
}

class RadioGroup : public ::testing::Test {
protected:
    void SetUp() override {
        grupa_.SetColumns(2);
        grupa_.SetItems({"a", "b", "c", "d", "e"});
        grupa_.OnClick = [this](QObject* s) {
            EXPECT_EQ(s, &grupa_);
            ++klikniecia_;
        };
        grupa_.resize(300, 150);
        grupa_.show();
    }
    TRadioGroup grupa_;
    int klikniecia_ = 0;
};

TEST_F(RadioGroup, ItemsFillOneColumnAfterAnother) {
    // five items in two columns: a b c down the first, d e down the second
    auto poz = [this](int i) { return grupa_.Przycisk(i)->geometry().topLeft(); };
    EXPECT_EQ(poz(0).x(), poz(2).x());
    EXPECT_LT(poz(0).y(), poz(1).y());
    EXPECT_LT(poz(1).y(), poz(2).y());
    EXPECT_EQ(poz(3).y(), poz(0).y());
    EXPECT_EQ(poz(4).y(), poz(1).y());
    EXPECT_GT(poz(3).x(), poz(0).x());
    EXPECT_EQ(grupa_.Przycisk(5), nullptr);
    EXPECT_EQ(grupa_.ItemIndex(), -1);
}

TEST_F(RadioGroup, ClicksAndChangesFireOnClick) {
    Kliknij(grupa_, 1);
    EXPECT_EQ(grupa_.ItemIndex(), 1);
    EXPECT_EQ(klikniecia_, 1);
    Kliknij(grupa_, 1);  // the chosen item again
    EXPECT_EQ(grupa_.ItemIndex(), 1);
    EXPECT_EQ(klikniecia_, 2);

    grupa_.SetItemIndex(1);  // no change
    EXPECT_EQ(klikniecia_, 2);
    grupa_.SetItemIndex(4);
    EXPECT_EQ(grupa_.ItemIndex(), 4);
    EXPECT_EQ(klikniecia_, 3);
    grupa_.SetItemIndex(-1);
    EXPECT_EQ(grupa_.ItemIndex(), -1);
    EXPECT_FALSE(grupa_.Przycisk(4)->isChecked());
    EXPECT_EQ(klikniecia_, 3);

    grupa_.SetItemIndex(2);
    grupa_.SetItems({"x", "y"});
    EXPECT_EQ(grupa_.ItemIndex(), -1);
    EXPECT_EQ(grupa_.Items(), QStringList({"x", "y"}));
}

}  // namespace
