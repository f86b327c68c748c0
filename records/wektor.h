// TWektor: the program's growable array with value semantics (the index
// list TWektor<unsigned short> of dictionary references has a stream form),
// and TZbior, the read access that the record collections share with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bloki.h"
#include "bytes.h"

// A record collection: an ordered vector whose positions name the records.
// The collections add their own operations on top. A large collection lives
// in a block of its own (bloki.h).
template <typename T>
using TWektorBlokow = std::vector<T, plat::AlokatorBlokow<T>>;

template <typename T>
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
    TWektorBlokow<T> el_;
};

template <typename T>
class TWektor : public TZbior<T> {
    using TZbior<T>::el_;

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
        TWektorBlokow<T> nowe(n);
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
