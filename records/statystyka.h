// Statistics of the dictionary entries: how often each entry is referred
// to, with price and value sums over the holdings or loan counts over the
// readers. Computed on demand, never stored.
#pragma once

// The dictionary whose statistics a code fills: codes 11 to 18 and 27 to 30
// are the dictionary identifiers themselves, codes 19 to 26 the summaries
// (publishers, resource types, responsible persons, acquisition forms,
// write-off reasons, branches, classes, reader types). 0 for any other code.
int SlownikStatystyki(int kod);

// Fills the statistics of the dictionary of a code from all holdings (codes
// 11 to 23) or all readers (24 to 30), written-off holdings and readers who
// left included. Every code counts the references below the dictionary's
// size (each reference of a list). Codes 19 to 23 add the holdings' prices
// and values in current money to the sums; codes 24 to 26 add each
// reader's loans and open loans whose loan date lies in [od, do_] (all of
// them when do_ is 0). Any other code does nothing.
void LiczStatystyke(int kod, double od = 0, double do_ = 0);
