// The silent backup ring: after a save and when the program closes, a
// complete copy of the data is written, without any message, into the
// private temporary folder under a rotating name, so that an earlier state
// of the data can be found again with the recovery tool.
#pragma once

#include <cstdint>
#include <string>

#include "days.h"

// Whoever can write (and in principle read) a complete copy of the data. The
// data-file form implements it. A copy holds the whole library, so a target
// writes it readable by the user alone: with mode TrybKopii (0600), atomically.
class Tfqdundointerface {
public:
    virtual ~Tfqdundointerface() = default;

    // The access mode of a copy.
    static constexpr unsigned TrybKopii = 0600;

    // Loads the data from a copy. True on success.
    virtual bool WczytajMigawke(const std::string& nazwa) = 0;
    // Writes the complete data under that name (a UTF-8 path), with mode
    // TrybKopii. True on success.
    virtual bool ZapiszMigawke(const std::string& nazwa) = 0;
};

class Tfqdundo {
public:
    // The two-letter code of a month (1 to 12) in the names of the copies;
    // July and November share "li". "" for a number outside 1 to 12.
    static std::string KodMiesiaca(int miesiac);

    // Configures the ring and enables it: a copy on every interval-th
    // request, liczbaKopii copies named folder + przedrostek + month code +
    // number + "." + rozszerzenie, written through cel. The folder ends with
    // "/". The month code is that of the day dzien (today by default) when
    // zKodemMiesiaca is set, else empty. The interval counts afresh; the
    // copies written start after the highest-numbered copy already there
    // (gaps left by failed copies included), so a run goes on with the ring
    // that earlier runs of the month left and never overwrites their newest.
    void Ustaw(int interwal, int liczbaKopii, const std::string& folder, const std::string& przedrostek,
               const std::string& rozszerzenie, bool zKodemMiesiaca, Tfqdundointerface* cel,
               double dzien = plat::Dzisiaj());

    // One request for a silent copy. While fewer than liczbaKopii copies
    // have been written, the next number is written; afterwards the
    // oldest copy is dropped, the others move down by one and the newest
    // becomes the last. Only every interval-th request writes; the others
    // are counted and return true. False before Ustaw, or when the copy
    // could not be written (which still counts as a copy written).
    bool CichyZapis();

    // Writes copy i through the target (after creating the folder with mode
    // 0700 when it is missing). True when the target wrote it.
    bool ZapiszKopie(int i);
    // Renames copy i to the name of copy i - 1, replacing it. Failures are ignored.
    void PrzesunKopie(int i);
    // Deletes copy i. Failures are ignored.
    void UsunKopie(int i);
    // folder + prefix + month code + i + "." + extension.
    std::string NazwaKopii(int i) const;

    Tfqdundointerface* Cel() const { return cel_; }
    const std::string& Folder() const { return folder_; }
    const std::string& Przedrostek() const { return przedrostek_; }
    const std::string& Rozszerzenie() const { return rozszerzenie_; }
    const std::string& KodMiesiacaKopii() const { return kodMiesiaca_; }
    bool Wlaczony() const { return wlaczony_ != 0; }
    int32_t Interwal() const { return interwal_; }
    int32_t LicznikInterwalu() const { return licznikInterwalu_; }
    // Whether the next silent save request writes a copy.
    bool NastepnyZapisujeKopie() const { return wlaczony_ && licznikInterwalu_ == interwal_; }
    int32_t LiczbaKopii() const { return liczbaKopii_; }
    int32_t ZapisaneKopie() const { return zapisaneKopie_; }

private:
    Tfqdundointerface* cel_ = nullptr;
    std::string folder_;
    std::string przedrostek_;
    std::string rozszerzenie_;
    std::string kodMiesiaca_;
    uint8_t wlaczony_ = 0;
    int32_t interwal_ = 1;
    int32_t licznikInterwalu_ = 1;
    int32_t liczbaKopii_ = 10;
    int32_t zapisaneKopie_ = 0;
};

// The program-wide instance, created at start with the windows.
extern Tfqdundo* fqdundo;
