#include "qdundo.h"

#include <cstdio>

#include <unistd.h>

#include "files.h"

Tfqdundo* fqdundo = nullptr;

std::string Tfqdundo::KodMiesiaca(int miesiac) {
    static const char* const kody[12] = {"st", "lu", "ma", "kw", "mj", "cz", "li", "si", "wr", "pa", "li", "gr"};
    if (miesiac < 1 || miesiac > 12) return std::string();
    return kody[miesiac - 1];
}

void Tfqdundo::Ustaw(int interwal, int liczbaKopii, const std::string& folder, const std::string& przedrostek,
                     const std::string& rozszerzenie, bool zKodemMiesiaca, Tfqdundointerface* cel, double dzien) {
    cel_ = cel;
    folder_ = folder;
    przedrostek_ = przedrostek;
    rozszerzenie_ = rozszerzenie;
    kodMiesiaca_ = zKodemMiesiaca ? KodMiesiaca(plat::DataDnia(dzien).miesiac) : std::string();
    interwal_ = interwal;
    licznikInterwalu_ = 1;
    liczbaKopii_ = liczbaKopii;
    // The ring goes on after the highest copy there is: a gap that a failed
    // copy left must not make this run overwrite the newest copies of the last.
    zapisaneKopie_ = 0;
    for (int i = liczbaKopii_ - 1; i >= 0; --i)
        if (plat::PlikIstnieje(NazwaKopii(i))) {
            zapisaneKopie_ = i + 1;
            break;
        }
    wlaczony_ = 1;
}

bool Tfqdundo::CichyZapis() {
    if (!wlaczony_) return false;
    if (!NastepnyZapisujeKopie()) {
        ++licznikInterwalu_;
        return true;
    }
    bool wynik;
    if (zapisaneKopie_ < liczbaKopii_) {
        wynik = ZapiszKopie(zapisaneKopie_);
        ++zapisaneKopie_;
    } else {
        UsunKopie(0);
        for (int i = 1; i < liczbaKopii_; ++i) PrzesunKopie(i);
        wynik = ZapiszKopie(liczbaKopii_ - 1);
    }
    licznikInterwalu_ = 1;
    return wynik;
}

bool Tfqdundo::ZapiszKopie(int i) {
    if (cel_ == nullptr) return false;
    // The folder is private: the copies hold the whole library. A missing
    // folder that cannot be made lets the target's write fail and report it.
    plat::UtworzFolder(folder_, 0700);
    try {
        return cel_->ZapiszMigawke(NazwaKopii(i));
    } catch (...) {
        return false;
    }
}

void Tfqdundo::PrzesunKopie(int i) { (void)std::rename(NazwaKopii(i).c_str(), NazwaKopii(i - 1).c_str()); }

void Tfqdundo::UsunKopie(int i) { (void)::unlink(NazwaKopii(i).c_str()); }

std::string Tfqdundo::NazwaKopii(int i) const {
    return folder_ + przedrostek_ + kodMiesiaca_ + std::to_string(i) + "." + rozszerzenie_;
}
