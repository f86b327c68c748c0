#include "kroje.h"

#include <QApplication>
#include <QFont>

namespace plat {

namespace {

struct TKroj {
    const char* nazwa;    // as the windows, grids and data files name it
    const char* rodzina;  // the installed family drawn for it
};

// Liberation shares the widths of Arial, Times New Roman and Courier New;
// DejaVu Sans is the wide sans-serif face the windows were laid out for,
// standing in for the Windows dialog faces and the generic default face
// that older grid layouts hold.
constexpr TKroj Kroje[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Sans Serif", "DejaVu Sans"},
};

}  // namespace

QString KrojOkna() { return QStringLiteral("DejaVu Sans"); }

void UstawKroje() {
    for (const TKroj& k : Kroje) {
        const QString nazwa = QString::fromLatin1(k.nazwa);
        QFont::removeSubstitutions(nazwa);
        QFont::insertSubstitution(nazwa, QString::fromLatin1(k.rodzina));
    }
    QApplication::setFont(QFont(KrojOkna(), RozmiarKrojuOkna));
}

}  // namespace plat
