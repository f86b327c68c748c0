/*
 * Keeps the contact records in one constant table; the address shown and the address opened both
 * come from the same record's page.
 */
#include "kontakt.h"

#include <iterator>

#include "qtekst.h"

namespace {

const TKontakt kKontakty[] = {
    {{QStringLiteral("Velmora 2025"), QStringLiteral("Programy dla bibliotek szkolnych"),
      QStringLiteral("Opis programów znajdziesz"), QStringLiteral("w pomocy, w folderze programu.")},
     QStringLiteral("Pomoc programu Velmora 2025"),
     QStringLiteral("pomoc/index.html")},
};

}  // namespace

const TKontakt& Kontakt(int indeks) {
    const int ile = static_cast<int>(std::size(kKontakty));
    // With one record, -1 and 1 both fall back to 0, so the table must never be empty.
    return kKontakty[indeks >= 0 && indeks < ile ? indeks : 0];
}

QString NapisAdresu(int indeks) { return Kontakt(indeks).strona; }

QString Adres(int indeks, const std::string& folderProgramu) {
    return plat::QSciezka(folderProgramu) + Kontakt(indeks).strona;
}
