// The lending desk's operations on the loans of one reader: lending a
// holding, recording a return, removing a loan note, setting one of a loan's
// three dates on several loans, and filling the reminder list with overdue
// loans. Every operation checks the reader, loan and holding positions
// against the collections first and refuses what does not resolve; a
// holding's loan mirror is rebuilt only for a position inside the holdings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TWypCzy;

// Reader r exists; holding b exists.
bool CzytelnikIstnieje(int32_t r);
bool KsiazkaIstnieje(int32_t b);

// Loan i of reader r; nullptr when the reader or the loan does not exist.
TWypCzy* WypozyczenieCzytelnika(int32_t r, size_t i);

// Reader r borrows holding b today; b's mirror is rebuilt and the modified
// flag set. False for a reader or holding that does not exist, or when the
// reader already has the most loans.
bool WypozyczKsiazke(int32_t r, int32_t b);

// The return date of loan i of reader r becomes dzien (a recorded return is
// replaced); the holding's mirror is rebuilt and the modified flag set.
// False, touching nothing, when the loan or its holding does not exist.
bool OdnotujZwrot(int32_t r, size_t i, double dzien);

// Removes loan i of reader r, returned or not, and rebuilds the holding's
// mirror. False, touching nothing, when the loan or its holding does not exist.
bool UsunNotkeWypozyczenia(int32_t r, size_t i);

// The three dates of a loan as the loan card's columns name them.
enum class TDataWypozyczenia { Wypozyczenie, Zwrot, Upomnienie };
double DataWypozyczenia(const TWypCzy& w, TDataWypozyczenia ktora);
void UstawDateWypozyczenia(TWypCzy& w, TDataWypozyczenia ktora, double dzien);

// Sets that date of the given loans of reader r to dzien; loans that do not
// exist are skipped. The mirrors of their holdings are rebuilt once each (a
// holding outside the collection is left alone) and the modified flag is
// set when any loan was written. The number of loans written.
int UstawDateWypozyczen(int32_t r, const std::vector<size_t>& wypozyczenia, TDataWypozyczenia ktora, double dzien);

// Rebuilds the mirrors of the listed holdings, in one pass over the loans
// when there are several; positions outside the holdings are left out.
void OdbudujLustra(const std::vector<int32_t>& ksiazki);

// Empties the reminder list and appends every overdue loan of the given
// readers, reader by reader, loan by loan (readers that do not exist are
// skipped; entries beyond the list's limit are dropped).
void UtworzUpomnienia(const std::vector<int32_t>& czytelnicy);

// Records the reminders of the reminder list: every entry that resolves to
// a loan of an existing reader and holding gets dzien as its reminder date;
// the mirrors of those holdings are rebuilt once each. Entries that do not
// resolve are skipped. The number of loans reminded; a loan already reminded
// on dzien is not counted again.
int OdnotujUpomnienia(double dzien);
