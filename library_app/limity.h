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
// A window's "the dictionary is full", told once when the current event is
// over: a paste of many cells, each refused, tells it once. The window owns
// it as a member.
class TZgloszeniePelnegoSlownika {
public:
    explicit TZgloszeniePelnegoSlownika(QWidget* okno) : okno_(okno) {}
    TZgloszeniePelnegoSlownika(const TZgloszeniePelnegoSlownika&) = delete;
    TZgloszeniePelnegoSlownika& operator=(const TZgloszeniePelnegoSlownika&) = delete;

    // After one cell's edit: tells it, unless it is told already, if full
    // dictionaries refused texts since their count was odmowyPrzed
    // (OdmowyPelnychSlownikow).
    void PoEdycji(size_t odmowyPrzed);

private:
    QWidget* okno_;
    bool zaplanowane_ = false;  // told when the current event is over
};
