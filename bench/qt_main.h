// The entry of the benchmark programs that need Qt (qt_main.cpp).
#pragma once

#include <functional>

// Work that main does after the benchmarks, while the application object
// still stands, the latest given first: windows a benchmark keeps between
// its runs are destroyed here, since no window may outlive the application.
void PrzedKoncemAplikacji(std::function<void()> praca);
