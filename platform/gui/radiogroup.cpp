/*
 * Keeps radio buttons in three places that must agree: the vector gives their order, the button
 * group their exclusive choice and the grid their position. Each button's group id is its index in
 * the vector, which lets the checked id serve as ItemIndex.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* owner)
    : QGroupBox(owner), siatka_(new QGridLayout(this)), grupa_(new QButtonGroup(this)) {
    // idClicked comes from clicks and not from setChecked, so SetItemIndex calls OnClick itself
    // without firing it twice.
    QObject::connect(grupa_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick) OnClick(this);
    });
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* p : przyciski_) {
        grupa_->removeButton(p);
        delete p;
    }
    przyciski_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* p = new QRadioButton(items[i], this);
        grupa_->addButton(p, i);
        przyciski_.push_back(p);
    }
    Rozmiesc();
}

QStringList TRadioGroup::Items() const {
    QStringList wynik;
    for (const QRadioButton* p : przyciski_) wynik << p->text();
    return wynik;
}

void TRadioGroup::SetColumns(int kolumny) {
    kolumny_ = kolumny < 1 ? 1 : kolumny;
    Rozmiesc();
}

int TRadioGroup::ItemIndex() const { return grupa_->checkedId(); }

void TRadioGroup::SetItemIndex(int i) {
    const int bylo = ItemIndex();
    // Clearing the choice does not fire OnClick.
    if (i < 0 || i >= ItemCount()) {
        // An exclusive group cannot be emptied by unchecking its button.
        grupa_->setExclusive(false);
        if (QAbstractButton* b = grupa_->checkedButton()) b->setChecked(false);
        grupa_->setExclusive(true);
        return;
    }
    przyciski_[static_cast<size_t>(i)]->setChecked(true);
    if (i != bylo && OnClick) OnClick(this);
}

QRadioButton* TRadioGroup::Przycisk(int i) const {
    return i >= 0 && i < ItemCount() ? przyciski_[static_cast<size_t>(i)] : nullptr;
}

void TRadioGroup::Rozmiesc() {
    for (QRadioButton* p : przyciski_) siatka_->removeWidget(p);
    // A grid never gives up columns, so going from three to two would leave the third one
    // stretched.
    for (int k = 0; k < siatka_->columnCount(); ++k) siatka_->setColumnStretch(k, 0);
    // Items go down the first column, then down the next, each column as
    // full as the count allows.
    const int n = ItemCount();
    // Rounded up: 5 items in 2 columns give 3 per column, so items 0-2 fill the first and 3-4 the
    // second.
    const int wKolumnie = n == 0 ? 1 : (n + kolumny_ - 1) / kolumny_;
    for (int i = 0; i < n; ++i) siatka_->addWidget(przyciski_[static_cast<size_t>(i)], i % wKolumnie, i / wKolumnie);
    for (int k = 0; k < kolumny_; ++k) siatka_->setColumnStretch(k, 1);
}
