/*
 * Reads plain files whole or through a sliding window, and replaces files by writing a temporary
 * one and renaming it over the target. A write runs through Otworz, then Pisz as often as needed,
 * then Zatwierdz; Porzuc cleans up when that chain is left early. While a TOdroczoneZwalnianie
 * lives, Zatwierdz parks the descriptor of the replaced file in a list shared under a mutex, and
 * the last such object to end has the list closed.
 */
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plat {

namespace {

// write may accept only part of the data, so the loop moves on by what was taken; EINTR means a
// signal came first and the call is repeated.
bool PiszWszystko(int fd, std::string_view dane) {
    const char* p = dane.data();
    size_t zostalo = dane.size();
    while (zostalo > 0) {
        ssize_t n = ::write(fd, p, zostalo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        zostalo -= static_cast<size_t>(n);
    }
    return true;
}

// Opens a plain file for reading and gives its size; -1 for anything else
// (a missing file, a folder, a device).
int OtworzZwyklyPlik(const std::string& sciezka, size_t& rozmiar) {
    int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Tested on the open descriptor, not on the path, so the file checked is the one that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    rozmiar = static_cast<size_t>(st.st_size);
    return fd;
}

// The files replaced while a TOdroczoneZwalnianie lives, kept open so that
// their space is not given back before the last one ends.
std::mutex odroczoneMutex;
// The number of living deferral objects. It and the list below are touched only under the mutex.
int odroczoneZakresy = 0;
std::vector<int> odroczone;

// Opens the plain file that a rename is about to replace, so that the rename
// does not give back its space; -1 when nothing is to be kept (no deferral
// in force, no plain file, one with other names that keep it anyway, or a
// disk short of room, where the writes that follow may need the space).
int ZatrzymajZastepowany(const std::string& sciezka) {
    {
        const std::lock_guard<std::mutex> blokada(odroczoneMutex);
        if (odroczoneZakresy == 0) return -1;
    }
    struct stat st {};
    // lstat, because a rename replaces a symbolic link itself and not the file it points to.
    if (::lstat(sciezka.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return -1;
    // The path may have changed since lstat: with these flags a link is not followed and a FIFO
    // cannot block the open.
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct statvfs dysk {};
    // Twice the old size must be free: a file of 3 GB is kept only with at least 6 GB available.
    if (fd >= 0 && (::fstatvfs(fd, &dysk) != 0 ||
                    static_cast<double>(dysk.f_bavail) * static_cast<double>(dysk.f_frsize) < 2.0 * static_cast<double>(st.st_size))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Keeps a replaced file until the deferral ends, or closes it when none is
// in force any more.
void OddajZastepowany(int fd) {
    if (fd < 0) return;
    {
        // The count is read again because the last deferral may have ended since the file was
        // opened; parked now, the descriptor would stay open until some later deferral ends.
        const std::lock_guard<std::mutex> blokada(odroczoneMutex);
        if (odroczoneZakresy > 0) {
            odroczone.push_back(fd);
            return;
        }
    }
    ::close(fd);
}

}  // namespace

TOdroczoneZwalnianie::TOdroczoneZwalnianie() {
    const std::lock_guard<std::mutex> blokada(odroczoneMutex);
    ++odroczoneZakresy;
}

TOdroczoneZwalnianie::~TOdroczoneZwalnianie() {
    std::vector<int> doZamkniecia;
    {
        const std::lock_guard<std::mutex> blokada(odroczoneMutex);
        if (--odroczoneZakresy > 0) return;
        // Taken out under the lock but closed after it, so slow closes do not hold up other
        // threads that need the mutex.
        doZamkniecia.swap(odroczone);
    }
    if (doZamkniecia.empty()) return;
    const auto zamknij = [](const std::vector<int>& fds) {
        for (int fd : fds) ::close(fd);
    };
    try {
        // The thread works on its own copy of the list, so the original is still whole for closing
        // here when no thread can be started.
        std::thread(zamknij, doZamkniecia).detach();
    } catch (const std::system_error&) {
        zamknij(doZamkniecia);
    }
}

bool CzytajCalyPlik(const std::string& sciezka, std::string& dane) {
    size_t rozmiar = 0;
    int fd = OtworzZwyklyPlik(sciezka, rozmiar);
    if (fd < 0) return false;
    std::string wynik;
    try {
        // The size only saves reallocations; the loop reads until end of file, so a file that has
        // grown meanwhile is not cut at the old size.
        wynik.reserve(rozmiar);
        char bufor[65536];
        for (;;) {
            ssize_t n = ::read(fd, bufor, sizeof bufor);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return false;
            }
            if (n == 0) break;
            wynik.append(bufor, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return false;
    }
    ::close(fd);
    dane.swap(wynik);
    return true;
}

std::unique_ptr<CzytnikPliku> CzytnikPliku::Otworz(const std::string& sciezka, size_t okno) {
    size_t rozmiar = 0;
    int fd = OtworzZwyklyPlik(sciezka, rozmiar);
    if (fd < 0) return nullptr;
    try {
        // Until the reader is built nothing owns fd, so the handler below closes it. A window of 0
        // is raised to 1.
        return std::unique_ptr<CzytnikPliku>(new CzytnikPliku(fd, rozmiar, std::max<size_t>(okno, 1)));
    } catch (...) {
        ::close(fd);
        throw;
    }
}

CzytnikPliku::~CzytnikPliku() { ::close(fd_); }

// Moves the unread rest to the front of the buffer and reads on behind it until at least n bytes
// are there.
void CzytnikPliku::Dociagnij(size_t n) {
    const std::string_view reszta = Reszta();
    if (n > reszta.size() + Niewczytane()) throw BladOdczytu("odczyt poza końcem danych");
    // With okno_ 100, n 10, 4 bytes unread and 50 not yet loaded, cel is min(100, 54) = 54. A
    // request for 300 with enough data left gives 300, so the buffer can outgrow okno_.
    const size_t cel = std::min(std::max(n, okno_), reszta.size() + Niewczytane());
    if (cel > pojemnosc_) {
        std::unique_ptr<char[]> nowy(new char[cel]);
        if (!reszta.empty()) std::memcpy(nowy.get(), reszta.data(), reszta.size());
        // The rest may lie in the old buffer, so it is copied before this assignment frees that
        // buffer.
        bufor_ = std::move(nowy);
        pojemnosc_ = cel;
    } else if (!reszta.empty()) {
        // Both ranges lie in one buffer and can overlap, which memcpy does not allow.
        std::memmove(bufor_.get(), reszta.data(), reszta.size());
    }
    size_t mam = reszta.size();
    while (mam < cel) {
        const ssize_t k = ::read(fd_, bufor_.get() + mam, cel - mam);
        if (k < 0) {
            if (errno == EINTR) continue;
            throw BladOdczytu("błąd odczytu pliku");
        }
        if (k == 0) throw BladOdczytu("plik skrócił się w czasie odczytu");
        mam += static_cast<size_t>(k);
    }
    NoweOkno(std::string_view(bufor_.get(), mam), mam - reszta.size());
}

bool ZapiszPlikAtomowo(const std::string& sciezka, std::string_view dane, unsigned tryb) {
    PlikAtomowy plik;
    return plik.Otworz(sciezka, tryb) && plik.Pisz(dane) && plik.Zatwierdz();
}

bool PlikAtomowy::Otworz(const std::string& sciezka, unsigned tryb) {
    Porzuc();
    if (sciezka.empty()) return false;
    const std::string folder = FolderSciezki(sciezka);
    const std::string nazwa = NazwaPliku(sciezka);
    if (nazwa.empty()) return false;

    std::random_device los;
    for (int proba = 0; proba < 20 && fd_ < 0; ++proba) {
        char przyrostek[16];
        std::snprintf(przyrostek, sizeof przyrostek, ".%08x", static_cast<unsigned>(los()));
        // The same folder keeps the rename within one file system. "/a/x.dat" becomes, for
        // example, "/a/.x.dat.0000beef.tmp".
        tymczasowa_ = folder + "." + nazwa + przyrostek + ".tmp";
        // O_EXCL refuses a name already taken, so no existing file is overwritten; the loop then
        // draws a new suffix, up to 20 tries in all.
        fd_ = ::open(tymczasowa_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, tryb);
        if (fd_ < 0 && errno != EEXIST) return false;
    }
    if (fd_ < 0) return false;
    sciezka_ = sciezka;
    dobrze_ = true;
    zapisane_ = 0;
    return true;
}

bool PlikAtomowy::Pisz(std::string_view dane) {
    if (fd_ < 0) return false;
    // Written in pieces, each handed to the disk at once: the disk writes
    // while the next piece is copied, and the flush at the end finds little
    // left to do. The hand-over is only a hint; the flush still decides.
    constexpr size_t kKawalek = size_t{8} << 20;
    while (dobrze_ && !dane.empty()) {
        const std::string_view kawalek = dane.substr(0, kKawalek);
        if (!PiszWszystko(fd_, kawalek)) {
            // The piece may be partly written, so the flag stays down and Zatwierdz will not
            // rename this file.
            dobrze_ = false;
            break;
        }
        (void)::sync_file_range(fd_, static_cast<off_t>(zapisane_), static_cast<off_t>(kawalek.size()),
                                SYNC_FILE_RANGE_WRITE);
        zapisane_ += kawalek.size();
        dane.remove_prefix(kawalek.size());
    }
    return dobrze_;
}

bool PlikAtomowy::Zatwierdz() {
    if (fd_ < 0) return false;
    // The contents must reach the disk before the rename, or a crash could leave the target's name
    // on incomplete data.
    bool dobrze = dobrze_ && ::fsync(fd_) == 0;
    if (::close(fd_) != 0) dobrze = false;
    // Cleared even when close failed, so that Porzuc does not close the same number again.
    fd_ = -1;
    // Has to precede the rename, after which the path leads to the new file.
    const int zastepowany = dobrze ? ZatrzymajZastepowany(sciezka_) : -1;
    if (dobrze && ::rename(tymczasowa_.c_str(), sciezka_.c_str()) != 0) dobrze = false;
    if (!dobrze) {
        if (zastepowany >= 0) ::close(zastepowany);
        ::unlink(tymczasowa_.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string folder = FolderSciezki(sciezka_);
    // The target is already replaced, so a failure from here on no longer changes the result.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    OddajZastepowany(zastepowany);
    return true;
}

bool PlikAtomowy::Zatwierdz(const std::string& sciezka) {
    // Folders are compared as text: "a/x" and "./a/x" count as different.
    if (FolderSciezki(sciezka) != FolderSciezki(sciezka_) || NazwaPliku(sciezka).empty()) {
        Porzuc();
        return false;
    }
    sciezka_ = sciezka;
    return Zatwierdz();
}

void PlikAtomowy::Porzuc() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tymczasowa_.c_str());
}

bool PlikIstnieje(const std::string& sciezka) {
    struct stat st {};
    return ::stat(sciezka.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderIstnieje(const std::string& sciezka) {
    struct stat st {};
    return ::stat(sciezka.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderSciezki(const std::string& sciezka) {
    size_t p = sciezka.rfind('/');
    return p == std::string::npos ? std::string() : sciezka.substr(0, p + 1);
}

std::string NazwaPliku(const std::string& sciezka) {
    size_t p = sciezka.rfind('/');
    return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

bool ZwyklaNazwaPliku(std::string_view nazwa) {
    if (nazwa.empty() || nazwa == "." || nazwa == "..") return false;
    for (char c : nazwa)
        if (c == '/' || c == '\0') return false;
    return true;
}

}  // namespace plat

namespace plat {

bool UtworzFolder(const std::string& sciezka, unsigned tryb) {
    if (sciezka.empty()) return false;
    if (FolderIstnieje(sciezka)) return true;
    std::string czesc;
    size_t p = 0;
    while (p != std::string::npos) {
        // Starting at p + 1 skips a leading slash: "/a/b/c" yields "/a", "/a/b" and, at npos, the
        // whole path.
        p = sciezka.find('/', p + 1);
        czesc = sciezka.substr(0, p);
        if (czesc.empty() || FolderIstnieje(czesc)) continue;
        // EEXIST is accepted because another process may have just made the folder; if a plain
        // file has the name, the final check still gives false.
        if (::mkdir(czesc.c_str(), tryb) != 0 && errno != EEXIST) return false;
    }
    return FolderIstnieje(sciezka);
}

}  // namespace plat
