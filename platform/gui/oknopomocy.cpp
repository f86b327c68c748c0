/*
 * Shows one shared help window and wires it to the programs' help requests. WlaczPomocHtml
 * installs a handler that looks for a page first, then creates the viewer or moves it to the
 * current modal window, and lets Pokaz load and raise it. Both steps find the page through
 * StronaPomocy, so they choose by the same rule.
 */
#include "oknopomocy.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "files.h"
#include "pomoc.h"
#include "qtekst.h"

namespace {

QPointer<TOknoPomocy>& Okno() {
    // Becomes null when a modal parent is deleted and takes the viewer with it, so the next
    // request builds a new one.
    static QPointer<TOknoPomocy> okno;
    return okno;
}

}  // namespace

TOknoPomocy::TOknoPomocy(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("Pomoc"));
    resize(640, 480);
    Strona = new QTextBrowser(this);
    // Pages link to each other; a link to the web opens in the browser.
    Strona->setOpenExternalLinks(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Strona);
    connect(Strona, &QTextBrowser::sourceChanged, this, [this] {
        const QString tytul = Strona->documentTitle();
        setWindowTitle(tytul.isEmpty() ? QStringLiteral("Pomoc") : QStringLiteral("Pomoc – ") + tytul);
    });
}

bool TOknoPomocy::Pokaz(const std::string& folder, int kontekst) {
    const std::string strona = plat::StronaPomocy(folder, kontekst);
    if (strona.empty()) return false;
    Strona->setSource(QUrl::fromLocalFile(plat::QSciezka(strona)));
    show();
    raise();
    activateWindow();
    return true;
}

namespace plat {

std::string StronaPomocy(const std::string& folder, int kontekst) {
    // No separator is added: "pomoc/" with 1060 gives "pomoc/1060.html".
    const std::string wlasna = folder + std::to_string(kontekst) + ".html";
    if (PlikIstnieje(wlasna)) return wlasna;
    const std::string spis = folder + "index.html";
    if (PlikIstnieje(spis)) return spis;
    return std::string();
}

void WlaczPomocHtml(const std::string& folder) {
    UstawPokazPomocy([folder](int kontekst) {
        // Checked before any window exists, so a context without a page creates or moves nothing.
        if (StronaPomocy(folder, kontekst).empty()) return;
        // Asked from a modal window, the viewer belongs to it, so that it can
        // be used while that window waits.
        QWidget* modalne = QApplication::activeModalWidget();
        QPointer<TOknoPomocy>& okno = Okno();
        // Changing the parent hides the window; Pokaz shows it again.
        if (!okno) okno = new TOknoPomocy(modalne);
        else if (okno->parentWidget() != modalne) okno->setParent(modalne, Qt::Window);
        okno->Pokaz(folder, kontekst);
    });
}

TOknoPomocy* OknoPomocy() { return Okno(); }

}  // namespace plat
