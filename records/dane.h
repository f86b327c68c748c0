// The program-wide data objects: made at start in their fixed order (the
// options, the general state, the holdings, the readers, the reminder list,
// the dictionaries, the window states) and freed at the end.
#pragma once

// Creates every object; the main program seeds four dictionaries.
void UtworzDane(bool zasiej);
// Frees every object.
void UsunDane();
// The holdings, readers, reminder list and dictionaries alone (seeded when
// asked): created or freed; the options, the general state and the window
// states stay.
void UtworzZbiory(bool zasiej);
void UsunZbiory();
