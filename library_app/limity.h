// What the windows tell the librarian when an add is refused at a limit: a
// list shows at most 50000 rows (a record beyond them would never be
// listed), and a dictionary holds at most 31999 entries.
#pragma once

#include <cstddef>

class QWidget;

// The rows a list shows: the first 50000 records it considers.
inline constexpr int kNajwiecejWierszy = 50000;

// The list is full: nothing more can be added to it.
void ZglosPelnaListe(QWidget* okno);
// The dictionary is full: a text that is no entry of it cannot be added.
void ZglosPelnySlownik(QWidget* okno);
// The same once, when the current event is over, if full dictionaries
// refused texts since their count was odmowyPrzed (OdmowyPelnychSlownikow):
// a paste of many cells tells it once.
void ZglosPelnySlownikPoEdycji(QWidget* okno, size_t odmowyPrzed);
