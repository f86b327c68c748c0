/*
 * Checks the initial state of the program's shared settings and how the start file is taken from
 * the command line.
 */
#include "ogolne.h"

#include <gtest/gtest.h>

namespace {

TEST(Ogolne, Defaults) {
    TOgolne o(TParametryUruchomieniowe(std::vector<std::string>{"plik.skv"}));
    EXPECT_FALSE(o.Zmieniony);
    EXPECT_EQ(o.Wersja, 0);
    EXPECT_EQ(o.RodzajListy, -1);
    EXPECT_EQ(o.KolumnaSortowania, 0);
    EXPECT_FALSE(o.Malejaco);
    // Zero is a valid position, so -1 has to stand for no current reader.
    EXPECT_EQ(o.BiezacyCzytelnik, -1);
    EXPECT_EQ(o.BiezacaKsiazka, -1);
    EXPECT_EQ(o.RodzajKodu, -1);
    EXPECT_TRUE(o.Kod.empty());
    EXPECT_TRUE(o.Parametry.PlikPodany);
    EXPECT_EQ(o.Parametry.Plik, o.Parametry.FolderProgramu + "plik.skv");
}

TEST(Ogolne, TakesTheProgramsCommandLine) {
    char a0[] = "_vrel_", a1[] = "x=1", a2[] = "/dane/b.skv";
    char* argv[] = {a0, a1, a2, nullptr};
    plat::UstawArgumentyProgramu(3, argv);
    TOgolne o;
    // The program name and the "x=1" argument are passed over; without a file argument
    // PlikStartowy returns its own argument.
    EXPECT_EQ(o.Parametry.PlikStartowy("z.skv"), "/dane/b.skv");
    plat::UstawArgumentyProgramu(1, argv);
    EXPECT_EQ(TOgolne().Parametry.PlikStartowy("z.skv"), "z.skv");
}

}  // namespace
