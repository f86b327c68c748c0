#include "plik_danych.h"

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "blad.h"
#include "czytelnicy.h"
#include "cursor.h"
#include "files.h"
#include "ogolne.h"
#include "opcje.h"
#include "stany_okien.h"
#include "strumien.h"
#include "zmiany_rekordow.h"

namespace {

// While a file is read, the program-wide pointers name fresh objects, so
// that the records' readers fill them; leaving the block puts the live
// objects back, however it is left.
class TPodmiana {
public:
    TPodmiana(TKsiazki* k, TCzytelnicy* c, std::array<TStrItemy, 12>& slowniki, TOpcje* o, TStanyOkien* st)
        : ksiazki_(Ksiazki), czytelnicy_(Czytelnicy), opcje_(Opcje), stany_(StanyOkien), wersja_(Ogolne->Wersja) {
        for (size_t i = 0; i < 12; ++i) slowniki_[i] = Slownik(kSlowniki[i].id);
        Ksiazki = k;
        Czytelnicy = c;
        Opcje = o;
        StanyOkien = st;
        UstawSlowniki(slowniki);
    }
    ~TPodmiana() {
        Ksiazki = ksiazki_;
        Czytelnicy = czytelnicy_;
        Opcje = opcje_;
        StanyOkien = stany_;
        for (size_t i = 0; i < 12; ++i) *WskaznikSlownika(kSlowniki[i].id) = slowniki_[i];
        Ogolne->Wersja = wersja_;
    }
    TPodmiana(const TPodmiana&) = delete;
    TPodmiana& operator=(const TPodmiana&) = delete;

    TKsiazki* ksiazki_;
    TCzytelnicy* czytelnicy_;
    TOpcje* opcje_;
    TStanyOkien* stany_;
    std::array<TStrItemy*, 12> slowniki_{};
    char wersja_;

private:
    static void UstawSlowniki(std::array<TStrItemy, 12>& slowniki) {
        for (size_t i = 0; i < 12; ++i) *WskaznikSlownika(kSlowniki[i].id) = &slowniki[i];
    }
};

}  // namespace

TPublikacja PublikacjaKsiazek() {
    TPublikacja p;
    for (size_t i = 0; i < Opcje->KatalogKsiazki.size(); ++i) p.kolumna[i] = Opcje->KatalogKsiazki[i].Pozycja != 0;
    return p;
}

TPublikacja PublikacjaCzytelnikow() {
    TPublikacja p;
    for (size_t i = 0; i < Opcje->KatalogCzytelnicy.size(); ++i) p.kolumna[i] = Opcje->KatalogCzytelnicy[i].Pozycja != 0;
    return p;
}

bool SlownikWstrzymany(const TOpisSlownika& slownik) {
    const auto& tabela = slownik.tabelaKatalogu == 0 ? Opcje->Tabela(TAB_KATALOG_KSIAZKI) : Opcje->Tabela(TAB_KATALOG_CZYTELNICY);
    return static_cast<size_t>(slownik.kolumnaKatalogu) < tabela.size() && tabela[static_cast<size_t>(slownik.kolumnaKatalogu)].Pozycja == 0;
}

namespace {

// Hands the bytes encoded so far on in pieces of a few megabytes, so that
// they go to the disk while the rest is encoded.
class TPrzekaz {
public:
    TPrzekaz(const plat::PisarzBajtow& s, const TOdbiorcaDanych* odbiorca) : s_(s), odbiorca_(odbiorca) {}
    void Sprawdz() {
        if (odbiorca_ && s_.Rozmiar() - oddane_ >= kPorcja) Oddaj();
    }
    void Oddaj() {
        if (!odbiorca_ || s_.Rozmiar() == oddane_) return;
        (*odbiorca_)(s_.Dane().substr(oddane_));
        oddane_ = s_.Rozmiar();
    }

private:
    static constexpr size_t kPorcja = size_t{4} << 20;
    const plat::PisarzBajtow& s_;
    const TOdbiorcaDanych* odbiorca_;
    size_t oddane_ = 0;
};

// A collection's section as the collection writes it, a 4-byte count and
// then the records, handed on between records.
template <class Zbior>
void ZapiszZbior(const Zbior& zbior, plat::PisarzBajtow& s, const TPublikacja* katalog, TPrzekaz& przekaz) {
    s.U32(static_cast<uint32_t>(zbior.size()));
    for (const auto& rekord : zbior) {
        rekord.Zapisz(s, katalog);
        przekaz.Sprawdz();
    }
}

}  // namespace

void ZapiszDane(plat::PisarzBajtow& s, bool katalog, const TOdbiorcaDanych* odbiorca) {
    if (!katalog) ZbierzStanyOkien();
    // Room for everything at once (the buffer's pages are touched only as
    // they are written), so the bytes are never moved while writing.
    size_t wypozyczen = 0, wpisow = 0;
    for (const TCzytelnik& c : *Czytelnicy) wypozyczen += c.wypozyczenia.size();
    for (const TOpisSlownika& o : kSlowniki) wpisow += Slownik(o.id)->size();
    s.Zarezerwuj(28 * wypozyczen + 700 * (Ksiazki->size() + Czytelnicy->size()) + 260 * wpisow + (1 << 20));
    TPrzekaz przekaz(s, odbiorca);
    s.U8(static_cast<uint8_t>(kBiezacaWersja));
    const TPublikacja ksiazki = PublikacjaKsiazek(), czytelnicy = PublikacjaCzytelnikow();
    ZapiszZbior(*Ksiazki, s, katalog ? &ksiazki : nullptr, przekaz);
    ZapiszZbior(*Czytelnicy, s, katalog ? &czytelnicy : nullptr, przekaz);
    for (const TOpisSlownika& o : kSlowniki) Slownik(o.id)->Zapisz(s, katalog && SlownikWstrzymany(o));
    Opcje->Zapisz(s, katalog);
    if (!katalog) StanyOkien->Zapisz(s, Ogolne ? Ogolne->Wersja : kBiezacaWersja);
    przekaz.Oddaj();
}

std::string ZapiszDane(bool katalog) {
    plat::PisarzBajtow s;
    ZapiszDane(s, katalog);
    return s.Zabierz();
}

void CzytajDane(std::string_view dane, bool katalog) {
    plat::CzytnikBajtow s(dane);
    CzytajDane(s, katalog);
}

void CzytajDane(plat::CzytnikBajtow& s, bool katalog) {
    const char litera = static_cast<char>(s.U8());
    const bool znana = katalog ? litera == kBiezacaWersja : (litera >= kNajstarszaWersja && litera <= kBiezacaWersja);
    if (!znana) throw EQuendraError(3);

    TKsiazki ksiazki;
    TCzytelnicy czytelnicy;
    std::array<TStrItemy, 12> slowniki;
    TOpcje opcje = *Opcje;  // fields an older file lacks keep the running program's values
    TStanyOkien stany = *StanyOkien;
    {
        TPodmiana podmiana(&ksiazki, &czytelnicy, slowniki, &opcje, &stany);
        Ogolne->Wersja = litera;
        ksiazki.Wczytaj(s);
        czytelnicy.Wczytaj(s);  // rebuilds the mirrors of the holdings just read
        for (TStrItemy& slownik : slowniki) slownik.Wczytaj(s);
        opcje.Wczytaj(s, litera);
        if (!katalog) stany.Wczytaj(s, litera);
    }
    // A catalogue ends with its options: anything after them (a data file
    // with its window states, a damaged tail) is no catalogue.
    if (katalog && !s.Koniec()) throw plat::BladOdczytu("dane za końcem katalogu");
    // The whole file was read: its contents replace the live data.
    std::swap(*Ksiazki, ksiazki);
    std::swap(*Czytelnicy, czytelnicy);
    for (size_t i = 0; i < 12; ++i) std::swap(*Slownik(kSlowniki[i].id), slowniki[i]);
    std::swap(*Opcje, opcje);
    std::swap(*StanyOkien, stany);
    Ogolne->Wersja = litera;
    Ogolne->Zmieniony = false;
    if (!katalog) RozdajStanyOkien();
    OglosZmianeRekordow(TZmianaRekordow::NoweDane());
}

bool WczytajPlikDanych(const std::string& nazwa, bool katalog) {
    KlepsydrKursor klepsydra;
    try {
        // Streamed through a window: the file is never held whole besides
        // the records read from it.
        const std::unique_ptr<plat::CzytnikPliku> plik = plat::CzytnikPliku::Otworz(nazwa);
        if (!plik) throw plat::BladOdczytu("nie można odczytać pliku");
        CzytajDane(*plik, katalog);
        return true;
    } catch (const EQuendraError&) {
    } catch (const plat::BladOdczytu&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    EQuendraError(1);
    return false;
}

bool ZapiszPlikDanych(const std::string& nazwa, bool katalog, unsigned tryb) {
    plat::PisarzBajtow s;
    return ZapiszPlikDanych(nazwa, katalog, tryb, s);
}

bool ZapiszPlikDanych(const std::string& nazwa, bool katalog, unsigned tryb, plat::PisarzBajtow& s,
                      plat::PlikAtomowy* kopia) {
    KlepsydrKursor klepsydra;
    bool dobrze = false;
    try {
        s = plat::PisarzBajtow();
        // The file (and the copy) take the bytes as they are encoded.
        plat::PlikAtomowy plik;
        if (plik.Otworz(nazwa, tryb)) {
            const TOdbiorcaDanych odbiorca = [&](std::string_view kawalek) {
                plik.Pisz(kawalek);
                if (kopia) kopia->Pisz(kawalek);
            };
            ZapiszDane(s, katalog, &odbiorca);
            dobrze = plik.Zatwierdz();
            // The copy may have taken the room that the file needed (a disk
            // nearly full): it gives way, and the file is written alone.
            if (!dobrze && kopia && kopia->Otwarty()) {
                kopia->Porzuc();
                dobrze = plat::ZapiszPlikAtomowo(nazwa, s.Dane(), tryb);
            }
            // A copy that failed on the way is dropped: written afresh from
            // the bytes, after the file, it may still find room.
            if (kopia && !kopia->Dobry()) kopia->Porzuc();
        }
    } catch (const std::bad_alloc&) {
    }
    if (!dobrze) {
        if (kopia) kopia->Porzuc();
        EQuendraError(2);
        return false;
    }
    if (!katalog && Ogolne) Ogolne->Zmieniony = false;
    return true;
}

std::string NazwaKonfiguracji() {
    const std::string folder = Ogolne ? Ogolne->Parametry.FolderDokumentow : TParametryUruchomieniowe().FolderDokumentow;
    return folder + "vrel2025.cfg";
}

bool CzytajKonfiguracje(const std::string& nazwa, std::string& plikDanych, bool& nieInfo) {
    KlepsydrKursor klepsydra;
    std::string dane;
    return plat::CzytajCalyPlik(nazwa, dane) && CzytajTrescKonfiguracji(dane, plikDanych, nieInfo);
}

bool CzytajTrescKonfiguracji(std::string_view dane, std::string& plikDanych, bool& nieInfo) {
    try {
        plat::CzytnikBajtow s(dane);
        if (s.U8() != static_cast<uint8_t>(kBiezacaWersja)) {
            EQuendraError(3);
            return false;
        }
        std::string plik;
        CzytajDlugiTekst(s, plik);
        if (!s.Koniec()) nieInfo = s.U8() != 0;
        plikDanych = plik;
        return true;
    } catch (const plat::BladOdczytu&) {
        return false;
    }
}

bool ZapiszKonfiguracje(const std::string& nazwa, const std::string& plikDanych, bool nieInfo) {
    plat::PisarzBajtow s;
    s.U8(static_cast<uint8_t>(kBiezacaWersja));
    PiszDlugiTekst(s, plikDanych);
    s.U8(nieInfo ? 1 : 0);
    return plat::ZapiszPlikAtomowo(nazwa, s.Dane());
}

const char* PlikSlownika(int id) {
    switch (id) {
        case SlAutorzy: return "autorzy";
        case SlWydawnictwa: return "wydawnictwa";
        case SlSerie: return "serie";
        case SlRodzaje: return "rodzaje_wyd";
        case SlKlucze: return "klucze";
        case SlOdpowiedzialni: return "odpowiedzialni";
        case SlFormyNabycia: return "formy_nabycia";
        case SlPowodyKasacji: return "formy_kasacji";
        case SlPlacowki: return "placowki";
        case SlPoziomy: return "poziomy";
        case SlOddzialy: return "oddzialy";
        case SlTypyCzytelnikow: return "rodzaje_czyt";
        default: return "";
    }
}

bool EksportujSlownik(const std::string& nazwa, const TStrItemy& slownik) {
    std::string dane;
    for (size_t i = 0; i < slownik.size(); ++i) {
        dane += slownik[i].Tekst;
        dane += '\r';
    }
    return plat::ZapiszPlikAtomowo(nazwa, dane);
}

bool ImportujSlownik(const std::string& nazwa, TStrItemy& slownik) {
    std::string dane;
    if (!plat::CzytajCalyPlik(nazwa, dane)) return false;
    ImportujTeksty(dane, slownik);
    return true;
}

void ImportujTeksty(std::string_view dane, TStrItemy& slownik) {
    // The empty text between the CR and the LF of a CR LF adds nothing.
    size_t start = 0;
    for (size_t p = dane.find_first_of("\r\n"); p != std::string_view::npos; p = dane.find_first_of("\r\n", start)) {
        slownik.ZnajdzLubDodaj(dane.substr(start, p - start), kKolorWpisu);
        start = p + 1;
    }
    slownik.ZnajdzLubDodaj(dane.substr(start), kKolorWpisu);
}
