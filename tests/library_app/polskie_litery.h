// The eighteen Polish letters as key events, each in the two shapes a letter
// typed with AltGr arrives in: on X the key is the upper-case letter and no
// modifier is held (AltGr is no Qt modifier there); where AltGr is reported
// as Ctrl+Alt, the key is the base letter's with Ctrl and Alt held.
#pragma once

#include <vector>

#include <QString>
#include <Qt>

struct TLiteraAltGr {
    int klawisz;
    Qt::KeyboardModifiers mod;
    QString tekst;
};

inline std::vector<TLiteraAltGr> LiteryAltGr() {
    const QString male = QStringLiteral("ąćęłńóśźż");
    const QString wielkie = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    const int bazowe[] = {Qt::Key_A, Qt::Key_C, Qt::Key_E, Qt::Key_L, Qt::Key_N,
                          Qt::Key_O, Qt::Key_S, Qt::Key_X, Qt::Key_Z};
    std::vector<TLiteraAltGr> z;
    for (int i = 0; i < male.size(); ++i)
        for (bool duza : {false, true}) {
            const QString t(duza ? wielkie.at(i) : male.at(i));
            const Qt::KeyboardModifiers shift = duza ? Qt::ShiftModifier : Qt::NoModifier;
            z.push_back({wielkie.at(i).unicode(), shift, t});
            z.push_back({bazowe[i], shift | Qt::ControlModifier | Qt::AltModifier, t});
        }
    return z;
}
