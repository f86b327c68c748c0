// The help viewer: a help context (a number such as 1060) opens the page
// "<context>.html" of the programs' own HTML help in a small window; a
// context without a page of its own opens the contents page "index.html".
#pragma once

#include <string>

#include <QWidget>

class QTextBrowser;

class TOknoPomocy : public QWidget {
    Q_OBJECT
public:
    explicit TOknoPomocy(QWidget* owner = nullptr);

    // Shows the page of that context from the folder; false (nothing shown)
    // when neither that page nor the contents page exists.
    bool Pokaz(const std::string& folder, int kontekst);

    QTextBrowser* Strona;
};

namespace plat {

// The page of a help context in the folder (ending with "/"): its own page,
// else the contents page; "" when neither exists.
std::string StronaPomocy(const std::string& folder, int kontekst);

// Makes the help viewer answer every request for a help topic
// (plat::PokazPomoc) with the pages of the folder. The programs call it at
// start with their program folder + "pomoc/".
void WlaczPomocHtml(const std::string& folder);

// The viewer's window once a page was shown (nullptr before).
TOknoPomocy* OknoPomocy();

}  // namespace plat
