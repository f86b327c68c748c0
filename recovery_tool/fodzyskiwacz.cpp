#include "fodzyskiwacz.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include <QFont>
#include <QFrame>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

#include "parametry.h"
#include "qtekst.h"
#include "radiogroup.h"

TForm1* Form1 = nullptr;

namespace {

// The data-file extension of each program of the radio group, in its order.
constexpr const char* kRozszerzenia[] = {".tbk", ".skv", ".mst", ".drv"};

constexpr uint32_t kKolorMemo = 0x80FFFF;  // light yellow

// The name ends with the extension. Letter case does not matter, as in the
// case-blind folder searches the suite was first written for, so "MA0.SKV"
// is listed too.
bool PasujeDoMaski(const std::string& nazwa, const std::string& rozszerzenie) {
    if (nazwa.size() < rozszerzenie.size()) return false;
    const size_t od = nazwa.size() - rozszerzenie.size();
    for (size_t i = 0; i < rozszerzenie.size(); ++i) {
        char c = nazwa[od + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != rozszerzenie[i]) return false;
    }
    return true;
}

std::string DwieCyfry(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// "name,   size,   yyyy-mm-dd, h:mm" with the local time of the last write.
std::string LiniaPliku(const std::string& nazwa, std::uintmax_t rozmiar, std::time_t zapis) {
    std::tm t{};
    ::localtime_r(&zapis, &t);
    return nazwa + ",   " + std::to_string(rozmiar) + ",   " + std::to_string(t.tm_year + 1900) + "-" +
           DwieCyfry(t.tm_mon + 1) + "-" + DwieCyfry(t.tm_mday) + ", " + std::to_string(t.tm_hour) + ":" +
           DwieCyfry(t.tm_min);
}

// One line for every entry of the folder whose name fits the extension,
// folders included, in the order the file system gives them. A folder that is
// missing or cannot be read gives no lines.
QStringList LiniePlikow(const std::string& folder, const std::string& rozszerzenie) {
    QStringList linie;
    std::error_code blad;
    std::filesystem::directory_iterator it(std::filesystem::path(folder), blad);
    for (; !blad && it != std::filesystem::directory_iterator(); it.increment(blad)) {
        const std::string nazwa = it->path().filename().string();
        if (!PasujeDoMaski(nazwa, rozszerzenie)) continue;
        const std::string sciezka = it->path().string();
        struct stat st {};
        // A link that leads nowhere is listed as the link itself; an entry
        // that vanished since the folder was read is left out.
        if (::stat(sciezka.c_str(), &st) != 0 && ::lstat(sciezka.c_str(), &st) != 0) continue;
        // Only a file has a size; a folder is listed with 0, as a folder search reports it.
        const std::uintmax_t rozmiar = S_ISREG(st.st_mode) ? static_cast<std::uintmax_t>(st.st_size) : 0;
        linie << plat::QSciezka(LiniaPliku(nazwa, rozmiar, st.st_mtim.tv_sec));
    }
    return linie;
}

}  // namespace

TForm1::TForm1(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Odzyskiwanie plików z katalogu śmieciowego."));
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(14);
    setFont(czcionka);
    resize(710, 318);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* ukladPanelu = new QVBoxLayout(Panel1);
    ukladPanelu->setContentsMargins(1, 1, 1, 1);

    RadioGroup1 = new TRadioGroup(Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QStringLiteral("Jaki program?"));
    RadioGroup1->setFlat(true);
    RadioGroup1->SetColumns(4);
    RadioGroup1->SetItems({QStringLiteral("Tobrak"), QStringLiteral("Skarvik"), QStringLiteral("Mostrel"),
                           QStringLiteral("Durvin")});
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->OnClick = [this](QObject* Sender) { RadioGroup1Click(Sender); };
    ukladPanelu->addWidget(RadioGroup1);
    // 64 pixels at 96 dots per inch, scaled as the style scales its sizes
    // (the choices' marks, the margins) at a higher font resolution.
    Panel1->setFixedHeight(std::max(64, qRound(64 * Panel1->logicalDpiY() / 96.0)));
    uklad->addWidget(Panel1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QPalette paleta = Memo1->palette();
    paleta.setColor(QPalette::Base, plat::QKolor(kKolorMemo));
    Memo1->setPalette(paleta);
    uklad->addWidget(Memo1, 1);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Shown by the program, not merely restored by the window manager.
    if (!e->spontaneous()) FormShow(this);
}

void TForm1::FormShow(QObject*) { PokazPliki(); }

void TForm1::RadioGroup1Click(QObject*) { PokazPliki(); }

void TForm1::PokazPliki() {
    const int wybor = RadioGroup1->ItemIndex();
    const std::string folder = TParametryUruchomieniowe().FolderTymczasowy;
    QStringList linie;
    if (wybor >= 0 && wybor < static_cast<int>(std::size(kRozszerzenia)))
        linie = LiniePlikow(folder, kRozszerzenia[wybor]);
    if (!linie.isEmpty()) {
        linie << QString() << QStringLiteral("Pliki znajdują się w katalogu:") << plat::QSciezka(folder);
    } else {
        linie << QStringLiteral("W katalogu śmieciowym nie ma plików z cichego zapisu.");
    }
    Memo1->setPlainText(linie.join(QLatin1Char('\n')));
}
