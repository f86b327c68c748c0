// TMalyTekst: a text of 24 bytes that keeps up to 23 bytes in itself and
// takes a heap block only for a longer one. The dictionaries hold up to
// 32000 entries each, nearly all of them short; a std::string would take 32
// bytes for each and a heap block for every text of 16 bytes or more.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

class TMalyTekst {
public:
    // The longest text kept in place.
    static constexpr size_t kWSobie = 23;

    TMalyTekst() noexcept { UstawWSobie(0); }
    explicit TMalyTekst(std::string_view t) {
        UstawWSobie(0);
        assign(t);
    }
    TMalyTekst(const TMalyTekst& b) : TMalyTekst(std::string_view(b)) {}
    TMalyTekst(TMalyTekst&& b) noexcept {
        std::memcpy(b_, b.b_, sizeof b_);
        b.UstawWSobie(0);
    }
    TMalyTekst& operator=(const TMalyTekst& b) {
        if (this != &b) assign(b);
        return *this;
    }
    TMalyTekst& operator=(TMalyTekst&& b) noexcept {
        if (this != &b) {
            Zwolnij();
            std::memcpy(b_, b.b_, sizeof b_);
            b.UstawWSobie(0);
        }
        return *this;
    }
    TMalyTekst& operator=(std::string_view t) {
        assign(t);
        return *this;
    }
    ~TMalyTekst() { Zwolnij(); }

    size_t size() const { return NaStercie() ? Pole32(kRozmiar) : kWSobie - Znacznik(); }
    bool empty() const { return size() == 0; }
    // The bytes, followed by a zero byte.
    const char* data() const { return NaStercie() ? Wskaznik() : b_; }
    const char* c_str() const { return data(); }
    operator std::string_view() const { return std::string_view(data(), size()); }
    operator std::string() const { return std::string(data(), size()); }

    // Replaces the text; t may be a part of this text itself.
    void assign(std::string_view t) {
        const size_t n = t.size();
        char* stary = NaStercie() ? Wskaznik() : nullptr;
        if (n <= kWSobie) {
            // t may lie in b_ itself, or in the block freed below; an empty
            // view may have no address at all.
            if (n) std::memmove(b_, t.data(), n);
            UstawWSobie(n);
            delete[] stary;
        } else if (stary && n <= Pole32(kPojemnosc)) {
            std::memmove(stary, t.data(), n);
            stary[n] = '\0';
            UstawPole32(kRozmiar, static_cast<uint32_t>(n));
        } else {
            if (n > UINT32_MAX) throw std::length_error("TMalyTekst");
            char* nowy = new char[n + 1];
            std::memcpy(nowy, t.data(), n);
            nowy[n] = '\0';
            delete[] stary;
            std::memcpy(b_, &nowy, sizeof nowy);
            UstawPole32(kRozmiar, static_cast<uint32_t>(n));
            UstawPole32(kPojemnosc, static_cast<uint32_t>(n));
            b_[kWSobie] = static_cast<char>(kNaStercie);
        }
    }

    friend bool operator==(const TMalyTekst& a, const TMalyTekst& b) {
        return std::string_view(a) == std::string_view(b);
    }
    friend bool operator==(const TMalyTekst& a, std::string_view b) { return std::string_view(a) == b; }

private:
    // In place: the bytes, a zero byte, and in the last byte kWSobie less the
    // length, so that a text of kWSobie bytes ends with that zero. On the
    // heap: the block's address, the length and the block's capacity (4
    // bytes each), and kNaStercie in the last byte.
    static constexpr unsigned char kNaStercie = 0x80;
    static constexpr size_t kRozmiar = sizeof(char*);
    static constexpr size_t kPojemnosc = kRozmiar + sizeof(uint32_t);

    unsigned char Znacznik() const { return static_cast<unsigned char>(b_[kWSobie]); }
    bool NaStercie() const { return Znacznik() & kNaStercie; }
    char* Wskaznik() const {
        char* p;
        std::memcpy(&p, b_, sizeof p);
        return p;
    }
    uint32_t Pole32(size_t gdzie) const {
        uint32_t v;
        std::memcpy(&v, b_ + gdzie, sizeof v);
        return v;
    }
    void UstawPole32(size_t gdzie, uint32_t v) { std::memcpy(b_ + gdzie, &v, sizeof v); }
    void UstawWSobie(size_t n) {
        b_[n] = '\0';
        b_[kWSobie] = static_cast<char>(kWSobie - n);
    }
    void Zwolnij() {
        if (NaStercie()) delete[] Wskaznik();
    }

    alignas(char*) char b_[kWSobie + 1] = {};
};

static_assert(sizeof(TMalyTekst) == 24);
