// The contact box: four lines about the suite in aqua on black and an
// underlined link line that opens the suite's help pages.
#pragma once

#include <QDialog>

class QLabel;

class Tffquendra : public QDialog {
public:
    explicit Tffquendra(QWidget* owner = nullptr);
    ~Tffquendra() override;

    // Fills the lines from the contact record of that index and shows the
    // box modally.
    void Pokaz(int indeks);

    QLabel* Linia[4];
    QLabel* Link;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Wypelnij(int indeks);

    int indeks_ = 0;
};

extern Tffquendra* ffquendra;
