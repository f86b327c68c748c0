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

// A growable array of a trivially copyable type that keeps up to K entries
// in itself and takes memory of its own only when it grows longer: the
// records carry many short index lists, and each would otherwise cost an
// allocation (several times its bytes) of its own. The vector operations
// that TWektor uses, with pointers for iterators.
template <typename T, size_t K>
class TMalyWektor {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(K * sizeof(T) >= sizeof(T*), "the entries in place overlay the pointer");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    TMalyWektor() noexcept {}
    TMalyWektor(const TMalyWektor& b) { Dopisz(b.begin(), b.size()); }
    TMalyWektor(TMalyWektor&& b) noexcept { Przejmij(b); }
    TMalyWektor& operator=(const TMalyWektor& b) {
        if (this != &b) {
            rozmiar_ = 0;
            Dopisz(b.begin(), b.size());
        }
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
    T* data() { return WSobie() ? wlasne_ : dane_; }
    const T* data() const { return WSobie() ? wlasne_ : dane_; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + rozmiar_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + rozmiar_; }
    bool operator==(const TMalyWektor& b) const { return std::equal(begin(), end(), b.begin(), b.end()); }

    void clear() { rozmiar_ = 0; }
    void reserve(size_t n) {
        if (n > pojemnosc_) Powieksz(n);
    }
    void resize(size_t n, const T& v = T{}) {
        const T wartosc = v;
        reserve(n);
        if (n > rozmiar_) std::fill(end(), data() + n, wartosc);
        rozmiar_ = static_cast<uint32_t>(n);
    }
    void assign(size_t n, const T& v) {
        const T wartosc = v;
        rozmiar_ = 0;
        resize(n, wartosc);
    }
    void push_back(const T& v) {
        const T wartosc = v;  // v may lie in this array, which growing moves
        if (rozmiar_ == pojemnosc_) Powieksz(size_t{rozmiar_} + 1);
        data()[rozmiar_++] = wartosc;
    }
    T* insert(const T* miejsce, const T& v) {
        const T wartosc = v;
        const size_t i = static_cast<size_t>(miejsce - begin());
        if (rozmiar_ == pojemnosc_) Powieksz(size_t{rozmiar_} + 1);
        T* p = data() + i;
        std::memmove(p + 1, p, (rozmiar_ - i) * sizeof(T));
        *p = wartosc;
        ++rozmiar_;
        return p;
    }
    T* erase(const T* od, const T* do_) {
        T* p = begin() + (od - begin());
        const size_t ile = static_cast<size_t>(do_ - od);
        std::memmove(p, p + ile, static_cast<size_t>(end() - do_) * sizeof(T));
        rozmiar_ -= static_cast<uint32_t>(ile);
        return p;
    }
    T* erase(const T* miejsce) { return erase(miejsce, miejsce + 1); }
    void swap(TMalyWektor& b) noexcept {
        TMalyWektor t(std::move(b));
        b = std::move(*this);
        *this = std::move(t);
    }

private:
    bool WSobie() const { return pojemnosc_ == K; }
    // At least n places, and at least twice as many as now.
    void Powieksz(size_t n) {
        if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("TMalyWektor");
        const size_t nowa = std::min<size_t>(std::max<size_t>(n, 2 * size_t{pojemnosc_}), std::numeric_limits<uint32_t>::max());
        T* p = static_cast<T*>(::operator new(nowa * sizeof(T)));
        std::memcpy(p, data(), rozmiar_ * sizeof(T));
        Zwolnij();
        dane_ = p;
        pojemnosc_ = static_cast<uint32_t>(nowa);
    }
    void Dopisz(const T* z, size_t n) {
        reserve(size_t{rozmiar_} + n);
        std::memcpy(end(), z, n * sizeof(T));
        rozmiar_ += static_cast<uint32_t>(n);
    }
    void Przejmij(TMalyWektor& b) noexcept {
        rozmiar_ = b.rozmiar_;
        pojemnosc_ = b.pojemnosc_;
        if (b.WSobie()) std::memcpy(wlasne_, b.wlasne_, sizeof(wlasne_));
        else dane_ = b.dane_;
        b.rozmiar_ = 0;
        b.pojemnosc_ = K;
    }
    void Zwolnij() noexcept {
        if (!WSobie()) ::operator delete(dane_);
        pojemnosc_ = K;
    }

    uint32_t rozmiar_ = 0;
    uint32_t pojemnosc_ = K;  // K: the entries are in wlasne_
    union {
        T wlasne_[K] = {};
        T* dane_;
    };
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

// The index lists of dictionary references are short: up to eight entries
// stay in the list itself.
template <typename T>
struct TMagazynWektora {
    using Typ = TWektorBlokow<T>;
};
template <>
struct TMagazynWektora<unsigned short> {
    using Typ = TMalyWektor<unsigned short, 8>;
};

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
