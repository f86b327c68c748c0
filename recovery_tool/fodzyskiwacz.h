// The window of the recovery tool: the user picks a program and the window
// lists the silent copies of that program's data found in the temporary
// folder, with their sizes and times, and names the folder, so that an
// earlier state of the data can be copied from there by hand. Nothing is
// opened, copied, restored or deleted.
#pragma once

#include <QWidget>

class QFrame;
class QPlainTextEdit;
class TRadioGroup;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    // Lists the copies of the chosen program into Memo1.
    void PokazPliki();

    QFrame* Panel1;
    TRadioGroup* RadioGroup1;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
};

extern TForm1* Form1;
