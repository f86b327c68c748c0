// The screen cursor and the hourglass guard. Without a window system the
// cursor is only remembered; the GUI installs the calls that really change it.
#pragma once

#include <functional>

namespace plat {

enum : int { KursorZwykly = 0, KursorKlepsydra = 1 };

// Installs the calls that read and set the screen cursor.
void UstawObslugeKursora(std::function<int()> pobierz, std::function<void(int)> ustaw);
int KursorEkranu();
void UstawKursorEkranu(int kursor);

}  // namespace plat

// Shows the hourglass for the life of a block and puts the previous cursor
// back when the block is left, also by an exception.
class KlepsydrKursor {
public:
    KlepsydrKursor();
    ~KlepsydrKursor();
    KlepsydrKursor(const KlepsydrKursor&) = delete;
    KlepsydrKursor& operator=(const KlepsydrKursor&) = delete;

private:
    int poprzedni_;
};
