// The first line a child process writes to a pipe: how the tests learn the
// port of a server or the number of a display that the child chose.
#pragma once

#include <string>

#include <poll.h>
#include <unistd.h>

// The first line written to the pipe whose reading end is czytaj, without
// its line end; empty when none came, with at most ms milliseconds between
// two characters. Closes czytaj.
inline std::string PierwszaLinia(int czytaj, int ms) {
    std::string linia;
    pollfd p{czytaj, POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, ms) > 0 && ::read(czytaj, &c, 1) == 1 && c != '\n') linia += c;
    ::close(czytaj);
    return linia;
}
