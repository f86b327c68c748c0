#include "kreatory.h"

#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>

#include "fvreluniwerwizard.h"
#include "pomoc.h"

namespace {

// Takes F1 that reaches the window, from itself or from a control that left
// the key alone.
class TPomocPodF1 : public QObject {
    Q_OBJECT
public:
    TPomocPodF1(QObject* okno, int kontekst) : QObject(okno), kontekst_(kontekst) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            plat::PokazPomoc(kontekst_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    int kontekst_;
};

}  // namespace

void PomocPodF1(QWidget& okno, int kontekst) { okno.installEventFilter(new TPomocPodF1(&okno, kontekst)); }

void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator) {
    kreator.Numer[3]->show();
    kreator.Numer[4]->hide();
    kreator.GroupBox[4]->setGeometry(kreator.GroupBox[3]->geometry());
    kreator.setFixedHeight(kreator.GroupBox[3]->geometry().bottom() + 12);
}

#include "kreatory.moc"
