// Reading in one class without its window: the readers of a class with
// their loans, books in reading and overdue loans dated within a range of
// whole days, and the texts and colours of the statistics grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TCzytelnikOddzialu {
    int32_t czytelnik;
    int wypozyczen;
    int wczytaniu;
    int zaleglosci;
};

// The readers whose class reference is klasa, in reader order, with their
// counts of loans dated from the day of od to the day of do_ (both whole
// days, both included: a time of day on either end changes nothing).
std::vector<TCzytelnikOddzialu> CzytelnictwoOddzialu(int klasa, double od, double do_);

// The grid of the class statistics: header texts, and the cell of column x,
// row y for the chosen class (-1 none): "-----" while no class is chosen,
// empty for a row without a reader.
std::string NaglowekOddzialu(int x);
std::string TekstOddzialu(const std::vector<TCzytelnikOddzialu>& wiersze, int klasa, int x, int y);
// The row colours repeat every four rows.
uint32_t KolorWierszaOddzialu(int y);
