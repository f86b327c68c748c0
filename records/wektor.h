// TWektor: the program's growable array with value semantics (the index
// list TWektor<unsigned short> of dictionary references has a stream form),
// and TZbior, the read access that the record collections share with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "bloki.h"
#include "bytes.h"

// A record collection: an ordered vector whose positions name the records.
// The collections add their own operations on top. A large collection lives
// in a block of its own (bloki.h).
template <typename T>
using TWektorBlokow = std::vector<T, plat::AlokatorBlokow<T>>;

// A growable array of a trivially copyable type that keeps its first
// entries in itself and takes memory of its own only when it grows longer:
// the records carry many short index lists, and each would otherwise cost an
// allocation (several times its bytes) of its own. 16 bytes: the entries in
// place share their bytes with the heap block's pointer and capacity, and
// the size alone tells the two forms apart (up to W_SOBIE entries are always
// in place, more always on the heap), so a size keeps all of its 32 bits.
// The vector operations that TWektor uses, with pointers for iterators.
template <typename T>
class TMalyWektor {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // How many entries fit in the place of the pointer and the capacity.
    static constexpr size_t W_SOBIE = (sizeof(T*) + sizeof(uint32_t)) / sizeof(T);
    static_assert(W_SOBIE >= 1, "an entry fits in place");

    TMalyWektor() noexcept {}
    TMalyWektor(const TMalyWektor& b) { Przypisz(b.begin(), b.size()); }
    TMalyWektor(TMalyWektor&& b) noexcept { Przejmij(b); }
    TMalyWektor& operator=(const TMalyWektor& b) {
        if (this != &b) Przypisz(b.begin(), b.size());
        return *this;
    }
    TMalyWektor& operator=(TMalyWektor&& b) noexcept {
        if (this != &b) {
            Zwolnij();
            Przejmij(b);
        }
        return *this;
    }
    ~TMalyWektor() { Zwolnij(); }

    size_t size() const { return rozmiar_; }
    bool empty() const { return rozmiar_ == 0; }
    T* data() { return WSobie() ? reinterpret_cast<T*>(miejsce_) : Sterta(); }
    const T* data() const { return WSobie() ? reinterpret_cast<const T*>(miejsce_) : Sterta(); }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + rozmiar_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + rozmiar_; }
    bool operator==(const TMalyWektor& b) const { return std::equal(begin(), end(), b.begin(), b.end()); }

    void clear() { Zmien(0); }
    // Only a list on the heap keeps room beyond its size: a shorter one
    // holds its entries in place until it grows.
    void reserve(size_t n) {
        if (!WSobie() && n > Pojemnosc()) Powieksz(n);
    }
    void resize(size_t n, const T& v = T{}) {
        const T wartosc = v;  // v may lie in this array, which resizing moves
        const size_t byl = rozmiar_;
        T* p = Zmien(n);
        if (n > byl) std::fill(p + byl, p + n, wartosc);
    }
    void assign(size_t n, const T& v) {
        const T wartosc = v;
        T* p = Zmien(n);
        std::fill(p, p + n, wartosc);
    }
    void push_back(const T& v) {
        const T wartosc = v;
        const size_t n = rozmiar_;
        Zmien(n + 1)[n] = wartosc;
    }
    T* insert(const T* miejsce, const T& v) {
        const T wartosc = v;
        const size_t i = static_cast<size_t>(miejsce - begin()), n = rozmiar_;
        T* p = Zmien(n + 1) + i;
        std::memmove(p + 1, p, (n - i) * sizeof(T));
        *p = wartosc;
        return p;
    }
    T* erase(const T* od, const T* do_) {
        const size_t i = static_cast<size_t>(od - begin()), j = static_cast<size_t>(do_ - begin()), n = rozmiar_;
        T* p = data();
        std::memmove(p + i, p + j, (n - j) * sizeof(T));
        return Zmien(n - (j - i)) + i;
    }
    T* erase(const T* miejsce) { return erase(miejsce, miejsce + 1); }
    void swap(TMalyWektor& b) noexcept {
        TMalyWektor t(std::move(b));
        b = std::move(*this);
        *this = std::move(t);
    }

private:
    bool WSobie() const { return rozmiar_ <= W_SOBIE; }
    T* Sterta() const {
        T* p;
        std::memcpy(&p, miejsce_, sizeof p);
        return p;
    }
    size_t Pojemnosc() const {
        if (WSobie()) return W_SOBIE;
        uint32_t n;
        std::memcpy(&n, miejsce_ + sizeof(T*), sizeof n);
        return n;
    }
    void UstawSterte(T* p, size_t pojemnosc) {
        const auto n = static_cast<uint32_t>(pojemnosc);
        std::memcpy(miejsce_, &p, sizeof p);
        std::memcpy(miejsce_ + sizeof(T*), &n, sizeof n);
    }
    // A heap block of at least n places, and at least twice as many as now,
    // holding the entries; the size stays for the caller to set.
    void Powieksz(size_t n) {
        const size_t nowa = std::min<size_t>(std::max<size_t>(n, 2 * Pojemnosc()), std::numeric_limits<uint32_t>::max());
        T* p = static_cast<T*>(::operator new(nowa * sizeof(T)));
        std::memcpy(p, data(), rozmiar_ * sizeof(T));
        if (!WSobie()) ::operator delete(Sterta());
        UstawSterte(p, nowa);
    }
    // The list becomes n long in the form that n calls for, with its first
    // entries (up to n) kept; returns where the entries now are.
    T* Zmien(size_t n) {
        if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("TMalyWektor");
        if (n <= W_SOBIE) {
            if (!WSobie()) {
                T* p = Sterta();
                std::memcpy(miejsce_, p, n * sizeof(T));
                ::operator delete(p);
            }
        } else if (n > Pojemnosc()) {
            Powieksz(n);
        }
        rozmiar_ = static_cast<uint32_t>(n);
        return data();
    }
    void Przypisz(const T* z, size_t n) {
        // Not a growth: no room beyond n, and none of the old entries kept.
        if (!WSobie() && n > Pojemnosc()) Zwolnij();
        std::memcpy(Zmien(n), z, n * sizeof(T));
    }
    void Przejmij(TMalyWektor& b) noexcept {
        std::memcpy(miejsce_, b.miejsce_, sizeof miejsce_);
        rozmiar_ = b.rozmiar_;
        b.rozmiar_ = 0;
    }
    void Zwolnij() noexcept {
        if (!WSobie()) ::operator delete(Sterta());
        rozmiar_ = 0;
    }

    // In place: the entries; on the heap: the block's pointer, then its
    // capacity.
    alignas(T*) alignas(T) unsigned char miejsce_[sizeof(T*) + sizeof(uint32_t)] = {};
    uint32_t rozmiar_ = 0;
};

template <typename T, typename Magazyn = TWektorBlokow<T>>
class TZbior {
public:
    size_t size() const { return el_.size(); }
    bool empty() const { return el_.empty(); }
    T& operator[](size_t i) { return el_[i]; }
    const T& operator[](size_t i) const { return el_[i]; }
    auto begin() { return el_.begin(); }
    auto end() { return el_.end(); }
    auto begin() const { return el_.begin(); }
    auto end() const { return el_.end(); }
    bool operator==(const TZbior&) const = default;

protected:
    Magazyn el_;
};

// The index lists of dictionary references are short: up to six entries
// stay in the list itself, which takes 16 bytes.
template <typename T>
struct TMagazynWektora {
    using Typ = TWektorBlokow<T>;
};
template <>
struct TMagazynWektora<unsigned short> {
    using Typ = TMalyWektor<unsigned short>;
};
static_assert(sizeof(TMalyWektor<unsigned short>) == 16 && TMalyWektor<unsigned short>::W_SOBIE == 6);

template <typename T>
class TWektor : public TZbior<T, typename TMagazynWektora<T>::Typ> {
    using TZbior<T, typename TMagazynWektora<T>::Typ>::el_;

public:
    TWektor() = default;
    bool operator==(const TWektor&) const = default;

    void UstawRozmiar(size_t n) { el_.resize(n, T{}); }
    void Wypelnij(size_t n, const T& v) { el_.assign(n, v); }
    bool DodajJesliBrak(const T& v) {
        if (Zawiera(v)) return false;
        el_.push_back(v);
        return true;
    }
    size_t UsunWszystkie(const T& v) {
        size_t przed = el_.size();
        el_.erase(std::remove(el_.begin(), el_.end(), v), el_.end());
        return przed - el_.size();
    }
    void Dodaj(const T& v) { el_.push_back(v); }
    void Wstaw(size_t i, const T& v) {
        if (i >= el_.size()) el_.push_back(v);
        else el_.insert(el_.begin() + static_cast<std::ptrdiff_t>(i), v);
    }
    bool Zawiera(const T& v) const { return std::find(el_.begin(), el_.end(), v) != el_.end(); }
    void Zamien(size_t i, size_t j) {
        if (i < el_.size() && j < el_.size()) std::swap(el_[i], el_[j]);
    }
    void UsunWartosc(const T& v) {
        for (size_t i = el_.size(); i-- > 0;)
            if (el_[i] == v) {
                el_.erase(el_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Wyczysc() { el_.clear(); }

    // Stream form of the index list: a 4-byte count, then the 2-byte entries.
    void Wczytaj(plat::CzytnikBajtow& s)
        requires std::is_same_v<T, unsigned short>
    {
        uint32_t n = s.U32();
        s.WymagajElementow(n, 2);
        decltype(el_) nowe;
        nowe.resize(n);
        for (auto& e : nowe) e = s.U16();
        el_.swap(nowe);
    }
    void Zapisz(plat::PisarzBajtow& s) const
        requires std::is_same_v<T, unsigned short>
    {
        s.U32(static_cast<uint32_t>(el_.size()));
        for (T e : el_) s.U16(e);
    }
};

// An index list as a file holds it: the list form, or, in the older
// layouts, a single 2-byte reference (below 32000 a list of that one
// reference, anything else an empty list).
inline void WczytajListeLubJedna(plat::CzytnikBajtow& s, TWektor<unsigned short>& lista, bool listy) {
    if (listy) {
        lista.Wczytaj(s);
        return;
    }
    const unsigned short ref = s.U16();
    lista.Wyczysc();
    if (ref < 32000) lista.Dodaj(ref);
}

using TIntWektor = TWektor<int>;
using TUCharWektor = TWektor<unsigned char>;
