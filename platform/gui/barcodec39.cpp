/*
 * Runs a capture over single keys, with its state in globals: SkanerStart opens it, SkanerZnak
 * collects until CR or LF, and the text then stays in SkanerKod until the next start clears it.
 */
#include "barcodec39.h"

bool SkanerAktywny = false;
int SkanerLicznik = 0;
char SkanerPrefiks = 0;
std::string SkanerKod;
bool SkanerZaDlugi = false;
bool SkanerPoCR = false;

namespace {

bool ZnakKodu(char z) {
    return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || (z >= '0' && z <= '9') || z == '/' || z == '-' ||
           z == '+' || z == '.';
}

}  // namespace

int SkanerStart(char& klawisz, const std::string& prefiksy, int maksimum) {
    if (!SkanerAktywny && klawisz != 0 && prefiksy.find(klawisz) != std::string::npos) {
        SkanerLicznik = 0;
        SkanerPrefiks = klawisz;
        SkanerKod.clear();
        SkanerZaDlugi = false;
        SkanerPoCR = false;
        SkanerAktywny = true;
        // The zeroed key can go straight on to SkanerZnak, where 0 neither ends nor extends the
        // code.
        klawisz = 0;
    }
    return maksimum;
}

bool SkanerZnak(int limit, char& klawisz) {
    if (!SkanerAktywny) {
        if (SkanerPoCR && klawisz == 10) klawisz = 0;
        SkanerPoCR = false;
        return false;
    }
    bool koniec = false;
    if (klawisz == 10 || klawisz == 13) {
        SkanerAktywny = false;
        SkanerPoCR = klawisz == 13;
        koniec = !SkanerZaDlugi;
    } else if (ZnakKodu(klawisz)) {
        // One character more than the limit holds spoils the whole code.
        if (SkanerLicznik < limit) {
            SkanerKod += klawisz;
            ++SkanerLicznik;
        } else {
            // With limit 3, the "4" of "1234" lands here, and the closing CR then returns false.
            SkanerZaDlugi = true;
        }
    }
    klawisz = 0;
    return koniec;
}
