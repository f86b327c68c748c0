/*
 * Sends a list of files over one FTP connection and reports progress to the calling dialog. Wyslij
 * checks the files, connects, enters the folder and sends them in turn; each failure leaves
 * through Porazka, which logs it, disconnects and returns false. The log, the bar and the current
 * shift are kept in members, because the client's progress callback reaches them through Postep.
 * Events are processed during the transfer, so the dialog's buttons are held disabled until Wyslij
 * returns.
 */
#include "qdftp.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <climits>
#include <vector>

#include "dialogi.h"
#include "przycisk.h"

Tfqdftp* fqdftp = nullptr;

namespace {

// Disables the buttons (push buttons and painted ones) of a window for a
// scope and enables again those that were enabled.
class TWylaczonePrzyciski {
public:
    explicit TWylaczonePrzyciski(QWidget* okno) {
        if (!okno) return;
        // The search goes through nested children too. Buttons that were already disabled are not
        // recorded, so they stay disabled afterwards.
        for (QWidget* w : okno->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<TPrzycisk*>(w)) && w->isEnabled()) {
                w->setEnabled(false);
                wylaczone_.emplace_back(w);
            }
    }
    ~TWylaczonePrzyciski() {
        // What the user did meanwhile reaches the window now, while the
        // buttons still refuse clicks.
        QCoreApplication::processEvents();
        // A QPointer turns null when its button is destroyed in the meantime, and such a button is
        // passed over.
        for (const QPointer<QWidget>& w : wylaczone_)
            if (w) w->setEnabled(true);
    }
    TWylaczonePrzyciski(const TWylaczonePrzyciski&) = delete;
    TWylaczonePrzyciski& operator=(const TWylaczonePrzyciski&) = delete;

private:
    std::vector<QPointer<QWidget>> wylaczone_;
};

QString Tekst(const std::string& utf8) { return QString::fromUtf8(utf8); }

}  // namespace

Tfqdftp::Tfqdftp() = default;
Tfqdftp::~Tfqdftp() {
    // The pointer is cleared only if it still names this object, not another that has taken its
    // place.
    if (fqdftp == this) fqdftp = nullptr;
}

void Tfqdftp::Dodaj(const QString& linia) {
    if (log_) log_->appendPlainText(linia);
}

// klient is null when the failure comes before connecting. After connecting, the buttons are still
// disabled while the box is open, since Wyslij's locals live until this returns.
bool Tfqdftp::Porazka(const QString& opis, plat::net::TKlientFtp* klient) {
    Dodaj(QString::fromUtf8("Błąd: ") + opis);
    if (klient && klient->Polaczony()) {
        klient->Rozlacz();
        Dodaj(QString::fromUtf8("Rozłączono"));
    }
    plat::Komunikat(log_ ? log_->window() : nullptr,
                    {plat::TKomunikat::TRodzaj::Blad, QCoreApplication::applicationName(), opis});
    wynik_ = false;
    return false;
}

void Tfqdftp::Postep(uint64_t wyslano, uint64_t calosc) {
    // The same shift was applied to the bar's maximum, so both use one scale.
    if (postep_ && calosc > 0) postep_->setValue(static_cast<int>(wyslano >> przesuniecie_));
    // The window repaints while the transfer runs; what the user types or
    // clicks waits until it ends.
    if (!odswiezono_.isValid() || odswiezono_.elapsed() >= 30) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarted after the repaint, so its own duration does not count towards the 30 ms. An
        // invalid timer makes the first call repaint at once.
        odswiezono_.start();
    }
}

bool Tfqdftp::Wyslij(int ile, const QStringList& lokalne, const QStringList& zdalne, const QString& serwer,
                     const QString& uzytkownik, const QString& haslo, bool pasywny, const QString& folder,
                     QPlainTextEdit* log, QProgressBar* postep) {
    log_ = log;
    postep_ = postep;
    wynik_ = false;
    if (log_) log_->clear();
    // Cuts the count to the shorter list: 5 asked, with 3 local and 4 remote names, gives 3; a
    // negative count gives 0. With 0 the connection is still made and closed, and the result is
    // true.
    ile = std::max(0, std::min({ile, static_cast<int>(lokalne.size()), static_cast<int>(zdalne.size())}));

    // Every file to send must be there before anything is sent.
    QStringList brak;
    for (int i = 0; i < ile; ++i)
        if (lokalne[i].size() > 3 && !QFileInfo(lokalne[i]).isFile()) brak << lokalne[i];
    if (!brak.isEmpty()) {
        for (const QString& plik : brak) Dodaj(QString::fromUtf8("Brak pliku ") + plik);
        return Porazka(QString::fromUtf8("nie wysłano żadnego pliku, brak: ") + brak.join(", "));
    }

    // Declared before klient, so the client is destroyed first and the buttons come back last.
    TWylaczonePrzyciski przyciski(log_ ? log_->window() : nullptr);
    plat::net::TKlientFtp klient;
    klient.Postep = [this](uint64_t wyslano, uint64_t calosc) { Postep(wyslano, calosc); };
    Dodaj(QString::fromUtf8("Łączenie"));
    if (!klient.Polacz(serwer.toStdString(), uzytkownik.toStdString(), haslo.toStdString(), pasywny, Limity))
        return Porazka(Tekst(klient.Blad()), &klient);
    Dodaj(QString::fromUtf8("Połączono"));

    if (folder.size() >= 2) {
        klient.UtworzFolder(folder.toStdString());  // it may exist already
        // This is the real test of the folder: if it neither existed nor could be made, entering
        // it fails.
        if (!klient.ZmienFolder(folder.toStdString())) return Porazka(Tekst(klient.Blad()), &klient);
    }
    if (postep_) postep_->setValue(0);

    for (int i = 0; i < ile; ++i) {
        lokalny_ = lokalne[i];
        zdalny_ = zdalne[i];
        if (lokalny_.size() <= 3) continue;
        const qint64 rozmiar = QFileInfo(lokalny_).size();
        // Finds the smallest shift that fits the size into an int: 5368709120 bytes is still too
        // large after one halving (2684354560) and fits after two (1342177280), so the shift is 2.
        przesuniecie_ = 0;
        while ((rozmiar >> przesuniecie_) > INT_MAX) ++przesuniecie_;
        if (postep_) {
            // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy
            // indicator; an empty file would give that.
            postep_->setMaximum(std::max(1, static_cast<int>(rozmiar >> przesuniecie_)));
            postep_->setValue(0);
        }
        // A failure here skips the remaining files; those sent earlier are not removed from the
        // server.
        if (!klient.Wyslij(lokalny_.toStdString(), zdalny_.toStdString())) return Porazka(Tekst(klient.Blad()), &klient);
        Dodaj(lokalny_ + " -> " + zdalny_);
    }
    Dodaj(QString::fromUtf8("Koniec wysyłania"));
    klient.Rozlacz();
    Dodaj(QString::fromUtf8("Rozłączono"));
    wynik_ = true;
    return true;
}
