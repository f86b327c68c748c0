// TRadioGroup: a captioned frame holding a list of mutually exclusive
// choices laid out in columns, filled column by column like the radio groups
// the windows of the suite were designed with.
#pragma once

#include <functional>
#include <vector>

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* owner = nullptr);

    // Replaces the choices; none is chosen afterwards.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemCount() const { return static_cast<int>(przyciski_.size()); }

    void SetColumns(int kolumny);
    int Columns() const { return kolumny_; }

    // The chosen item, -1 when none.
    int ItemIndex() const;
    // Chooses item i (-1 or an index outside the list: none). Choosing another
    // item than the current one fires OnClick.
    void SetItemIndex(int i);

    // The button of item i, nullptr outside the list.
    QRadioButton* Przycisk(int i) const;

    // Fires on every click on an item, also on the item already chosen, and
    // on a change of ItemIndex made by the program.
    std::function<void(QObject* Sender)> OnClick;

private:
    void Rozmiesc();

    QGridLayout* siatka_;
    QButtonGroup* grupa_;
    std::vector<QRadioButton*> przyciski_;
    int kolumny_ = 1;
};
