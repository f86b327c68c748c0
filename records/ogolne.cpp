/*
 * Defines the program-wide state pointer, initially null, and TOgolne's two constructors.
 */
#include "ogolne.h"

#include <utility>

TOgolne* Ogolne = nullptr;

TOgolne::TOgolne() : Parametry(plat::ArgumentyProgramu()) {}

TOgolne::TOgolne(TParametryUruchomieniowe parametry) : Parametry(std::move(parametry)) {}
