// A small library for the tests of the records: the general state, the
// options, the twelve dictionaries (seeded) and empty collections, set up
// as the program-wide instances and freed afterwards.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "czytelnicy.h"
#include "days.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"

class Biblioteka : public ::testing::Test {
protected:
    void SetUp() override {
        opcje_ = std::make_unique<TOpcje>();
        Opcje = opcje_.get();
        ogolne_ = std::make_unique<TOgolne>(TParametryUruchomieniowe());
        Ogolne = ogolne_.get();
        Ogolne->Wersja = 'g';
        UtworzSlowniki(true);
        ksiazki_ = std::make_unique<TKsiazki>();
        Ksiazki = ksiazki_.get();
        czytelnicy_ = std::make_unique<TCzytelnicy>();
        Czytelnicy = czytelnicy_.get();
        upomnienia_ = std::make_unique<TUpomnienia>();
        Upomnienia = upomnienia_.get();
        Ogolne->Zmieniony = false;
    }
    void TearDown() override {
        Upomnienia = nullptr;
        Czytelnicy = nullptr;
        Ksiazki = nullptr;
        UsunSlowniki();
        Ogolne = nullptr;
        Opcje = nullptr;
    }

    static double D(int r, int m, int d) { return static_cast<double>(plat::DzienDaty(r, m, d)); }

    // n default holdings and readers.
    void Dodaj(size_t ksiazek, size_t czytelnikow) {
        for (size_t i = 0; i < ksiazek; ++i) Ksiazki->Dodaj(-1);
        for (size_t i = 0; i < czytelnikow; ++i) Czytelnicy->Dodaj(-1);
        Ogolne->Zmieniony = false;
    }
    // An index list of dictionary references.
    static TWektor<unsigned short> L(std::initializer_list<unsigned short> v) {
        TWektor<unsigned short> w;
        for (auto x : v) w.Dodaj(x);
        return w;
    }
    // Appends entries "w0", "w1", ... until the dictionary holds n.
    static void Wypelnij(int id, size_t n) {
        TStrItemy& s = *Slownik(id);
        while (s.size() < n) s.Dopisz("w" + std::to_string(s.size()), kKolorWpisu);
    }
    // A loan of holding b by reader r.
    void Wypozycz(size_t r, int32_t b, double od, double zwrot = 0, double upomnienie = 0) {
        (*Czytelnicy)[r].wypozyczenia.emplace_back(b, od, zwrot, upomnienie);
    }

    std::unique_ptr<TOpcje> opcje_;
    std::unique_ptr<TOgolne> ogolne_;
    std::unique_ptr<TKsiazki> ksiazki_;
    std::unique_ptr<TCzytelnicy> czytelnicy_;
    std::unique_ptr<TUpomnienia> upomnienia_;
};
