// Whole-file reading and atomic whole-file writing. File names are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bytes.h"

namespace plat {

// Reads the whole file into dane. False when it cannot be opened or read;
// dane is then left as it was.
bool CzytajCalyPlik(const std::string& sciezka, std::string& dane);

// A file read through a window of a fixed size, so that a large file is
// never held whole in memory and the window's pages are touched once. The
// file's size is taken when it is opened; a read error, or a file that has
// become shorter, throws BladOdczytu like a read past the end.
class CzytnikPliku : public CzytnikBajtow {
public:
    static constexpr size_t kOkno = size_t{1} << 20;
    // nullptr when the file cannot be opened or is not a plain file.
    static std::unique_ptr<CzytnikPliku> Otworz(const std::string& sciezka, size_t okno = kOkno);
    ~CzytnikPliku() override;

protected:
    void Dociagnij(size_t n) override;

private:
    CzytnikPliku(int fd, size_t rozmiar, size_t okno) : CzytnikBajtow(rozmiar), fd_(fd), okno_(okno) {}

    int fd_;
    size_t okno_;
    std::unique_ptr<char[]> bufor_;
    size_t pojemnosc_ = 0;
};

// Writes dane as the new contents of the file: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, so a failed
// write leaves the previous file as it was. tryb is the access mode of a
// new file (before the umask).
bool ZapiszPlikAtomowo(const std::string& sciezka, std::string_view dane, unsigned tryb = 0666);

// A file written piece by piece into a temporary file of the same folder and
// renamed over the target only by Zatwierdz. Destroyed or abandoned before
// that, it removes its temporary file and the target stays as it was.
class PlikAtomowy {
public:
    PlikAtomowy() = default;
    ~PlikAtomowy() { Porzuc(); }
    PlikAtomowy(const PlikAtomowy&) = delete;
    PlikAtomowy& operator=(const PlikAtomowy&) = delete;

    // Creates the temporary file; false when it cannot be created.
    bool Otworz(const std::string& sciezka, unsigned tryb = 0666);
    // Appends; false once any write has failed.
    bool Pisz(std::string_view dane);
    // Flushes, closes and renames over the target; false (target untouched)
    // when anything failed.
    bool Zatwierdz();
    // The same over another file of the same folder; false for a file of
    // another folder, which abandons the temporary file.
    bool Zatwierdz(const std::string& sciezka);
    // Closes and removes the temporary file.
    void Porzuc();
    bool Otwarty() const { return fd_ >= 0; }
    // Open, and every write so far has worked.
    bool Dobry() const { return fd_ >= 0 && dobrze_; }
    // The target named when it was opened.
    const std::string& Sciezka() const { return sciezka_; }

private:
    int fd_ = -1;
    bool dobrze_ = false;
    size_t zapisane_ = 0;  // bytes written so far
    std::string sciezka_;
    std::string tymczasowa_;
};

// While one lives (on any thread), a file replaced by an atomic write keeps
// the replaced contents' disk space until the last one ends, and the space is
// then given back by a background thread. Giving back the space of a large
// file can take as long as writing it (a disk that is told of every freed
// block answers slowly), and done at once it would hold up the writes that
// follow in the same batch. Without one, the space goes back at the rename.
class TOdroczoneZwalnianie {
public:
    TOdroczoneZwalnianie();
    ~TOdroczoneZwalnianie();
    TOdroczoneZwalnianie(const TOdroczoneZwalnianie&) = delete;
    TOdroczoneZwalnianie& operator=(const TOdroczoneZwalnianie&) = delete;
};

bool PlikIstnieje(const std::string& sciezka);
bool FolderIstnieje(const std::string& sciezka);

// The folder part of a path, with its closing "/" ("" for a bare name).
std::string FolderSciezki(const std::string& sciezka);
// The name part of a path.
std::string NazwaPliku(const std::string& sciezka);
// True for a plain file name: not empty, no "/", not "." or "..", no zero byte.
bool ZwyklaNazwaPliku(std::string_view nazwa);

}  // namespace plat

namespace plat {

// Creates the folder (and missing parents) if needed; a folder it creates
// gets the given mode. True when the folder exists afterwards.
bool UtworzFolder(const std::string& sciezka, unsigned tryb = 0700);

}  // namespace plat
