// Bounded little-endian reading and writing of bytes in memory. Every file
// format of the suite is read whole into memory and parsed through
// CzytnikBajtow: a read past the end throws BladOdczytu, so a short or
// malformed file is an error and never a read outside the buffer.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bloki.h"

namespace plat {

class BladOdczytu : public std::runtime_error {
public:
    explicit BladOdczytu(const std::string& opis) : std::runtime_error(opis) {}
};

class CzytnikBajtow {
public:
    explicit CzytnikBajtow(std::string_view dane) : dane_(dane) {}
    virtual ~CzytnikBajtow() = default;
    // A reader is never copied: one that streams a file shares nothing with
    // a copy. PodejrzyjU8 looks ahead instead.
    CzytnikBajtow(const CzytnikBajtow&) = delete;
    CzytnikBajtow& operator=(const CzytnikBajtow&) = delete;

    size_t Zostalo() const { return dane_.size() - poz_ + niewczytane_; }
    size_t Pozycja() const { return przed_ + poz_; }
    bool Koniec() const { return Zostalo() == 0; }

    // Throws unless n bytes are left; afterwards they lie in one piece.
    void Wymagaj(size_t n) {
        if (n > dane_.size() - poz_) Dociagnij(n);
    }
    // Throws unless count elements of size bytes each can still be read;
    // check this before allocating room for them.
    void WymagajElementow(uint64_t liczba, size_t rozmiar) const {
        if (rozmiar != 0 && liczba > Zostalo() / rozmiar) throw BladOdczytu("liczba elementów poza danymi");
    }

    uint8_t U8() { Wymagaj(1); return static_cast<uint8_t>(dane_[poz_++]); }
    // The next byte, left to be read.
    uint8_t PodejrzyjU8() { Wymagaj(1); return static_cast<uint8_t>(dane_[poz_]); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() { return static_cast<uint16_t>(Liczba(2)); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() { return static_cast<uint32_t>(Liczba(4)); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint64_t U64() { return Liczba(8); }
    int64_t I64() { return static_cast<int64_t>(U64()); }
    // IEEE single and double; a value that is not finite reads as 0.
    double F32();
    double F64();

    // The next n bytes. The view stays valid until the next read from this
    // reader: a reader that streams a file reuses its window.
    std::string_view Bajty(size_t n) {
        Wymagaj(n);
        std::string_view v = dane_.substr(poz_, n);
        poz_ += n;
        return v;
    }
    void Pomin(size_t n) {
        Wymagaj(n);
        poz_ += n;
    }

protected:
    // A reader that streams its bytes: it starts with an empty window and
    // niewczytane bytes still to come.
    explicit CzytnikBajtow(size_t niewczytane) : niewczytane_(niewczytane) {}
    // Brings at least n bytes into the window, the unread ones first; the
    // bytes in memory have no more and throw.
    virtual void Dociagnij(size_t n);
    // The unread rest of the window.
    std::string_view Reszta() const { return dane_.substr(poz_); }
    // Makes w the new window: what was read moves behind it, and wczytane
    // of its bytes came new from the source.
    void NoweOkno(std::string_view w, size_t wczytane) {
        przed_ += poz_;
        dane_ = w;
        poz_ = 0;
        niewczytane_ -= wczytane;
    }
    size_t Niewczytane() const { return niewczytane_; }

private:
    uint64_t Liczba(size_t n) {
        Wymagaj(n);
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, dane_.data() + poz_, n);
        } else {
            for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(dane_[poz_ + i])) << (8 * i);
        }
        poz_ += n;
        return v;
    }

    std::string_view dane_;
    size_t poz_ = 0;
    // Bytes before the window, and bytes of the source not yet in it.
    size_t przed_ = 0;
    size_t niewczytane_ = 0;
};

// Frees a block of PrzydzielBlok of the size it holds.
struct ZwalniaczBloku {
    size_t bajty = 0;
    void operator()(char* p) const noexcept { ZwolnijBlok(p, bajty); }
};

class PisarzBajtow {
public:
    void U8(uint8_t v) {
        Miejsce(1);
        bufor_[n_++] = static_cast<char>(v);
    }
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U16(uint16_t v) { Liczba(v, 2); }
    void I16(int16_t v) { Liczba(static_cast<uint16_t>(v), 2); }
    void U32(uint32_t v) { Liczba(v, 4); }
    void I32(int32_t v) { Liczba(static_cast<uint32_t>(v), 4); }
    void U64(uint64_t v) { Liczba(v, 8); }
    void I64(int64_t v) { Liczba(static_cast<uint64_t>(v), 8); }
    void F32(double v);
    void F64(double v);
    void Bajty(std::string_view b) {
        Miejsce(b.size());
        if (!b.empty()) std::memcpy(bufor_.get() + n_, b.data(), b.size());
        n_ += b.size();
    }

    // The bytes written so far.
    std::string_view Dane() const { return std::string_view(bufor_.get(), n_); }
    std::string Zabierz() {
        std::string wynik(Dane());
        bufor_ = Bufor();
        pojemnosc_ = n_ = 0;
        return wynik;
    }
    size_t Rozmiar() const { return n_; }
    // Makes room for n bytes in all, so that writing them moves nothing.
    void Zarezerwuj(size_t n) {
        if (n > pojemnosc_) Przenies(n);
    }

private:
    void Miejsce(size_t k) {
        if (pojemnosc_ - n_ < k) Przenies(std::max(pojemnosc_ + pojemnosc_ / 2, std::max<size_t>(n_ + k, 256)));
    }
    // A new buffer of the given size holding what was written; its bytes
    // beyond are not touched until written. A large one is a block of its own.
    void Przenies(size_t pojemnosc) {
        Bufor nowy(static_cast<char*>(PrzydzielBlok(pojemnosc)), ZwalniaczBloku{pojemnosc});
        if (n_) std::memcpy(nowy.get(), bufor_.get(), n_);
        bufor_ = std::move(nowy);
        pojemnosc_ = pojemnosc;
    }
    void Liczba(uint64_t v, size_t n) {
        Miejsce(n);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bufor_.get() + n_, &v, n);
        } else {
            for (size_t i = 0; i < n; ++i) bufor_[n_ + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        n_ += n;
    }

    using Bufor = std::unique_ptr<char[], ZwalniaczBloku>;
    Bufor bufor_;
    size_t pojemnosc_ = 0;
    size_t n_ = 0;
};

}  // namespace plat
