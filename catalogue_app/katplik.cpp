/*
 * Reads, checks and downloads the catalogue file, and reads and writes the viewer's configuration.
 * CzytajBajty does the catalogue reading for both uses: WczytajKatalog lets it fill the live data,
 * while SprawdzKatalog first sets those data aside with TDaneNaBoku. PobierzKatalog only replaces
 * the file on disk, so the caller has to call WczytajKatalog afterwards to see the new catalogue.
 * The program-wide collections, dictionaries, options and general state must exist before a
 * catalogue is read or checked.
 */
#include "katplik.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "blad.h"
#include "czytelnicy.h"
#include "files.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "pobieranie.h"
#include "slowniki.h"
#include "strumien.h"

namespace {

enum class TOdczyt { Dobrze, ZlaWersja, Uszkodzony };

// The catalogue's bytes into the program-wide data, all or nothing.
TOdczyt CzytajBajty(plat::CzytnikBajtow& s) {
    // The four exception types caught below all become Uszkodzony; an exception of another type
    // passes on to the caller.
    try {
        if (s.Koniec()) return TOdczyt::Uszkodzony;
        // The version byte is only peeked at, so CzytajDane still finds it in the stream. The test
        // for an empty stream has to come first.
        if (static_cast<char>(s.PodejrzyjU8()) != kBiezacaWersja) return TOdczyt::ZlaWersja;
        CzytajDane(s, true);
        return TOdczyt::Dobrze;
    } catch (const EQuendraError&) {
    } catch (const plat::BladOdczytu&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return TOdczyt::Uszkodzony;
}

// While a downloaded file is only checked, the live collections,
// dictionaries and options stand aside: the check reads into empty objects,
// and leaving the block puts everything back as it was.
class TDaneNaBoku {
public:
    // The options are copied and stay in place during the check, whereas the collections and
    // dictionaries are swapped with the empty members.
    TDaneNaBoku() : opcje_(*Opcje), wersja_(Ogolne->Wersja), zmieniony_(Ogolne->Zmieniony) { Zamien(); }
    ~TDaneNaBoku() {
        // Swapping a second time undoes the first; whatever the check read lands in the members
        // and is freed with them.
        Zamien();
        *Opcje = opcje_;
        Ogolne->Wersja = wersja_;
        Ogolne->Zmieniony = zmieniony_;
    }
    TDaneNaBoku(const TDaneNaBoku&) = delete;
    TDaneNaBoku& operator=(const TDaneNaBoku&) = delete;

private:
    void Zamien() {
        std::swap(ksiazki_, *Ksiazki);
        std::swap(czytelnicy_, *Czytelnicy);
        // The index runs over slowniki_, so kSlowniki needs at least as many entries as that array
        // has.
        for (size_t i = 0; i < slowniki_.size(); ++i) std::swap(slowniki_[i], *Slownik(kSlowniki[i].id));
    }

    TKsiazki ksiazki_;
    TCzytelnicy czytelnicy_;
    std::array<TStrItemy, 12> slowniki_;
    TOpcje opcje_;
    char wersja_;
    bool zmieniony_;
};

// Keeps the first reason: a text already in opis is not overwritten. It returns false in every
// case, so a caller can fail and explain in one statement.
bool Porazka(std::string* opis, const char* tekst) {
    if (opis && opis->empty()) *opis = tekst;
    return false;
}

void CzytajProstokatOkna(plat::CzytnikBajtow& s, TStanOkna& okno) {
    TProstokat p;
    if (!CzytajProstokat(s, p)) throw plat::BladOdczytu("brak położenia okna");
    okno.prostokat = p;
}

}  // namespace

bool WczytajKatalog(const std::string& sciezka) {
    // Streamed through a window: the file is never held whole besides the
    // records read from it.
    const std::unique_ptr<plat::CzytnikPliku> plik = plat::CzytnikPliku::Otworz(sciezka);
    const TOdczyt wynik = plik ? CzytajBajty(*plik) : TOdczyt::Uszkodzony;
    if (wynik == TOdczyt::Dobrze) return true;
    // The errors are constructed here and not thrown, so control goes on: a wrong version also
    // reaches the KB_BRAK_PLIKU line.
    if (wynik == TOdczyt::ZlaWersja) EQuendraError{KB_WERSJA};
    EQuendraError{KB_BRAK_PLIKU};
    return false;
}

bool SprawdzKatalog(std::string_view dane) {
    // Lives until the result has been computed; its destructor then restores the live data.
    TDaneNaBoku naBoku;
    plat::CzytnikBajtow s(dane);
    return CzytajBajty(s) == TOdczyt::Dobrze;
}

bool PobierzKatalog(const std::string& adres, const std::string& folder, std::string* opis) {
    if (opis) opis->clear();
    // The temporary file lies in the target folder, so the later rename stays on one file system
    // and replaces the old catalogue in one step. The folder must end with its separator, as the
    // names are simply joined.
    std::string tymczasowa = folder + "." + kPlikKatalogu + ".XXXXXX";
    // mkostemp writes the chosen name over the X's and creates the file for its owner alone, which
    // is why the mode is widened next.
    const int fd = ::mkostemp(tymczasowa.data(), O_CLOEXEC);
    if (fd < 0) return Porazka(opis, "nie można utworzyć pliku tymczasowego");
    ::fchmod(fd, 0644);
    std::FILE* plik = ::fdopen(fd, "wb");
    if (!plik) {
        ::close(fd);
        ::unlink(tymczasowa.c_str());
        return Porazka(opis, "nie można utworzyć pliku tymczasowego");
    }
    bool dobrze = plat::net::Pobierz(adres, plik, opis) && ::fsync(fd) == 0;
    // Closing can still fail while writing buffered bytes, so its result counts. It also closes
    // fd, and it must come before the file is read back.
    if (std::fclose(plik) != 0) dobrze = false;
    std::string dane;
    if (dobrze && !(plat::CzytajCalyPlik(tymczasowa, dane) && SprawdzKatalog(dane)))
        dobrze = Porazka(opis, "pobrany plik nie jest katalogiem");
    if (dobrze && ::rename(tymczasowa.c_str(), (folder + kPlikKatalogu).c_str()) != 0)
        dobrze = Porazka(opis, "nie można zastąpić pliku katalogu");
    if (!dobrze) {
        ::unlink(tymczasowa.c_str());
        // Only a failure that left no text gets this general one; after a failed check, opis keeps
        // "pobrany plik nie jest katalogiem".
        return Porazka(opis, "błąd pobierania");
    }
    return true;
}

std::string NazwaKonfiguracjiKatalogu(const std::string& folderDokumentow) {
    return folderDokumentow + "Kat2025.cfg";
}

bool CzytajKonfiguracjeKatalogu(const std::string& nazwa, TKonfiguracjaKatalogu& k) {
    std::string dane;
    if (!plat::CzytajCalyPlik(nazwa, dane) || dane.empty()) return false;
    if (dane[0] != kBiezacaWersja) {
        EQuendraError{KB_WERSJA};
        return false;
    }
    try {
        plat::CzytnikBajtow s(dane);
        s.Pomin(1);
        // Everything is read into nowa and moved to k at the very end, so an exception halfway
        // leaves k untouched. Its constructor has already made siatki[0].
        TKonfiguracjaKatalogu nowa;
        nowa.niePokazujInfo = s.U8() != 0;
        CzytajKrotkiTekst(s, nowa.adres);
        CzytajProstokatOkna(s, nowa.glowne);
        CzytajProstokatOkna(s, nowa.ksiazki);
        TStanSiatki siatka;
        if (!uklad::odczytaj2005(s, siatka.uklad)) throw plat::BladOdczytu("brak układu siatki");
        nowa.ksiazki.siatki[0] = std::move(siatka);
        CzytajProstokatOkna(s, nowa.czytelnik);
        CzytajProstokatOkna(s, nowa.filtr);
        k = std::move(nowa);
        return true;
    } catch (const plat::BladOdczytu&) {
        return false;
    }
}

// The fields must be written in the order CzytajKonfiguracjeKatalogu reads them, as nothing in the
// file marks where one begins.
bool ZapiszKonfiguracjeKatalogu(const std::string& nazwa, const TKonfiguracjaKatalogu& k, char litera) {
    plat::PisarzBajtow s;
    s.U8(static_cast<uint8_t>(kBiezacaWersja));
    s.U8(k.niePokazujInfo ? 1 : 0);
    PiszKrotkiTekst(s, k.adres);
    // The format has a fixed place for each rectangle, so a window without one is written with the
    // default rectangle.
    ZapiszPolozenie(s, k.glowne.prostokat.value_or(TProstokat{}));
    ZapiszPolozenie(s, k.ksiazki.prostokat.value_or(TProstokat{}));
    // Both the list and its first entry may be empty; an empty layout is written then.
    const bool zUkladem = !k.ksiazki.siatki.empty() && k.ksiazki.siatki[0];
    uklad::zapisz2005(s, zUkladem ? k.ksiazki.siatki[0]->uklad : uklad::TUkladSiatki{}, litera);
    ZapiszPolozenie(s, k.czytelnik.prostokat.value_or(TProstokat{}));
    ZapiszPolozenie(s, k.filtr.prostokat.value_or(TProstokat{}));
    return plat::ZapiszPlikAtomowo(nazwa, s.Dane());
}
