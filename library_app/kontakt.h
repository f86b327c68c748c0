// The suite's own contact data and addresses, shown by the info window's
// link button and the contact box. The suite has no web site: its address is
// the contents page of its own help, beside the programs.
#pragma once

#include <string>

#include <QString>

struct TKontakt {
    QString linie[4];    // four lines of contact text
    QString napisLinku;  // the text of the link line
    QString strona;      // the page the link opens, relative to the program folder
};

// The contact record of that index (an index outside the table gives record 0).
const TKontakt& Kontakt(int indeks);
// The address of that index as a link shows it.
QString NapisAdresu(int indeks);
// The address for the desktop to open: the page in the program folder.
QString Adres(int indeks, const std::string& folderProgramu);
