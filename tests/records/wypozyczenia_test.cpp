/*
 * Checks lending, returns, reminders and the removal of loans. The loans belong to the readers;
 * each holding carries a mirror of the loans that name it, which has to be rebuilt whenever such a
 * loan changes. Tests that prepare loans with Wypozycz and then look at mirrors call
 * OdbudujWszystkieWypozyczenia first. Refused operations must leave loans, mirrors and the
 * Zmieniony flag as they were.
 */
#include "wypozyczenia.h"

#include <gtest/gtest.h>

#include "biblioteka.h"

namespace {

class Wypozyczenia : public Biblioteka {
protected:
    void SetUp() override {
        Biblioteka::SetUp();
        // Three holdings and two readers: valid positions are 0 to 2 and 0 to 1.
        Dodaj(3, 2);
    }
    const TLustro& Lustro(size_t b) const { return (*Ksiazki)[b].wypozyczenia; }
    TWypozyczenia& Loans(size_t r) { return (*Czytelnicy)[r].wypozyczenia; }
    // Read once for each test, so the expected dates stay the same throughout it.
    double dzis_ = plat::Dzisiaj();
};

TEST_F(Wypozyczenia, LendingChecksBothPositionsAndRebuildsTheMirror) {
    struct Przypadek {
        int32_t r, b;
        bool wynik;
    } przypadki[] = {{0, 1, true}, {-1, 1, false}, {2, 1, false}, {0, -1, false}, {0, 3, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.r) + "," + std::to_string(p.b));
        EXPECT_EQ(WypozyczKsiazke(p.r, p.b), p.wynik);
    }
    // One loan only: the four refused calls, with a position just outside either end, left nothing
    // behind.
    ASSERT_EQ(Loans(0).size(), 1u);
    EXPECT_EQ(Loans(0)[0].ksiazka, 1);
    EXPECT_EQ(Loans(0)[0].data_wypozyczenia, dzis_);
    ASSERT_EQ(Lustro(1).size(), 1u);
    EXPECT_EQ(Lustro(1)[0].czytelnik, 0);
    // An open loan in the mirror makes the holding absent.
    EXPECT_FALSE((*Ksiazki)[1].Obecna());
    EXPECT_TRUE(Ogolne->Zmieniony);
}

// A return replaces a recorded return date; a loan of a holding outside the
// collection is refused and no mirror is touched.
TEST_F(Wypozyczenia, ReturnReplacesTheDateAndRefusesAnInvalidHolding) {
    Wypozycz(0, 2, D(2020, 1, 1), D(2020, 1, 5));
    Wypozycz(0, 7, D(2020, 1, 1));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // Copies all three mirrors, so a later change cannot alter the snapshot.
    const auto lustra = [&] { return std::vector{Lustro(0), Lustro(1), Lustro(2)}; };
    const auto przed = lustra();
    // Loan 1 names holding 7, which does not exist; the next two calls name a missing loan and a
    // missing reader.
    EXPECT_FALSE(OdnotujZwrot(0, 1, dzis_));
    EXPECT_FALSE(OdnotujZwrot(0, 2, dzis_));
    EXPECT_FALSE(OdnotujZwrot(5, 0, dzis_));
    EXPECT_EQ(lustra(), przed);
    EXPECT_EQ(Loans(0)[1].data_zwrotu, 0);
    EXPECT_FALSE(Ogolne->Zmieniony);

    EXPECT_TRUE(OdnotujZwrot(0, 0, dzis_));
    // The loan was already returned on 5 January 2020; the new date takes its place.
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    EXPECT_EQ(Lustro(2)[0].data_zwrotu, dzis_);
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(Wypozyczenia, RemovingANoteRefusesAnInvalidHoldingAndTakesAnOpenLoan) {
    Wypozycz(1, -1, D(2020, 1, 1));
    Wypozycz(1, 0, D(2020, 1, 1));  // open
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // Loan 0 names holding -1, so even its removal is refused.
    EXPECT_FALSE(UsunNotkeWypozyczenia(1, 0));
    EXPECT_FALSE(UsunNotkeWypozyczenia(1, 2));
    EXPECT_EQ(Loans(1).size(), 2u);
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_TRUE(UsunNotkeWypozyczenia(1, 1));
    EXPECT_EQ(Loans(1).size(), 1u);
    EXPECT_TRUE(Lustro(0).empty());
    // With its open loan gone, the holding counts as present again.
    EXPECT_TRUE((*Ksiazki)[0].Obecna());
}

// One date of several loans at once: every holding's mirror follows, loans
// that do not exist are skipped, a holding outside the collection is not rebuilt.
TEST_F(Wypozyczenia, ADateOfSeveralLoansRebuildsEachMirror) {
    Wypozycz(0, 0, D(2020, 1, 1));
    Wypozycz(0, 1, D(2020, 1, 2));
    Wypozycz(0, 9, D(2020, 1, 3));
    Wypozycz(1, 1, D(2020, 1, 4));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // Rows 0, 1 and 2 exist and row 5 does not, so the result is 3. Row 2 names holding 9, outside
    // the collection, yet its date is still set and counted.
    EXPECT_EQ(UstawDateWypozyczen(0, {0, 1, 2, 5}, TDataWypozyczenia::Zwrot, D(2021, 2, 3)), 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Loans(0)[i].data_zwrotu, D(2021, 2, 3));
    EXPECT_EQ(Lustro(0)[0].data_zwrotu, D(2021, 2, 3));
    ASSERT_EQ(Lustro(1).size(), 2u);
    EXPECT_EQ(Lustro(1)[0].data_zwrotu, D(2021, 2, 3));
    EXPECT_EQ(Lustro(1)[1].data_zwrotu, 0);  // the other reader's loan
    EXPECT_EQ(Lustro(1)[1].czytelnik, 1);
    EXPECT_TRUE(Ogolne->Zmieniony);

    Ogolne->Zmieniony = false;
    // Nothing was dated, so the data must not be marked as changed.
    EXPECT_EQ(UstawDateWypozyczen(0, {7}, TDataWypozyczenia::Upomnienie, dzis_), 0);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

TEST_F(Wypozyczenia, TheReminderListTakesTheOverdueLoansOfTheGivenReaders) {
    // A loan is overdue from day okres + 1; at exactly okres days it is not.
    const int okres = Opcje->OkresWypozyczenia;
    Wypozycz(0, 0, dzis_ - okres - 1);                  // overdue
    Wypozycz(0, 1, dzis_ - okres);                      // due today: not overdue
    Wypozycz(0, 2, dzis_ - okres - 5, dzis_ - 1);       // returned
    Wypozycz(1, 1, dzis_ - 100);                        // overdue
    UtworzUpomnienia({1, 0, 9});
    ASSERT_EQ(Upomnienia->size(), 2u);
    // Entries follow the order in which the readers were given, 1 before 0; position 9 has no
    // reader and is skipped.
    EXPECT_EQ((*Upomnienia)[0].czytelnik, 1u);
    EXPECT_EQ((*Upomnienia)[1].czytelnik, 0u);
    EXPECT_EQ((*Upomnienia)[1].wypozyczenie, 0u);
    // Each call builds the list anew, so no readers means an empty list.
    UtworzUpomnienia({});
    EXPECT_TRUE(Upomnienia->empty());
}

// Recording the reminders dates every listed loan once, skips entries that
// no longer resolve and rebuilds the mirrors of the holdings reminded.
TEST_F(Wypozyczenia, RecordingRemindersSkipsEntriesThatDoNotResolve) {
    Wypozycz(0, 0, D(2020, 1, 1));
    Wypozycz(0, 5, D(2020, 1, 1));
    Wypozycz(1, 2, D(2020, 1, 1));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    Upomnienia->Dodaj(0, 0);
    Upomnienia->Dodaj(0, 1);  // holding outside the collection
    Upomnienia->Dodaj(0, 9);  // no such loan
    Upomnienia->Dodaj(4, 0);  // no such reader
    Upomnienia->Dodaj(1, 0);
    // Of five entries only the first and the last resolve to a reader, a loan and a holding in the
    // collection.
    EXPECT_EQ(OdnotujUpomnienia(dzis_), 2);
    EXPECT_EQ(Loans(0)[0].data_upomnienia, dzis_);
    // The loan exists, but its holding 5 does not, so it gets no date.
    EXPECT_EQ(Loans(0)[1].data_upomnienia, 0);
    EXPECT_EQ(Lustro(0)[0].data_upomnienia, dzis_);
    EXPECT_EQ(Lustro(2)[0].data_upomnienia, dzis_);
    EXPECT_TRUE(Loans(1)[0].Upomniana());
}

TEST_F(Wypozyczenia, ACopiedReaderHasNoLoans) {
    Wypozycz(0, 0, D(2020, 1, 1));
    (*Czytelnicy)[0].nazw = "Nowak";
    // Dodaj(0) adds a copy of reader 0 at the end, position 2. Copied loans would show the same
    // holding as lent to two readers.
    ASSERT_TRUE(Czytelnicy->Dodaj(0));
    EXPECT_EQ((*Czytelnicy)[2].nazw, "Nowak");
    EXPECT_TRUE((*Czytelnicy)[2].wypozyczenia.empty());
}

}  // namespace
