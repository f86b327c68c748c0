// The program-wide data objects: made at start in their fixed order (the
// options, the general state, the holdings, the readers, the reminder list,
// the dictionaries, the window states) and freed at the end.
#pragma once

// Creates every object; the main program seeds four dictionaries.
void UtworzDane(bool zasiej);
// Frees every object.
void UsunDane();
// Frees and rebuilds the holdings, readers, reminder list and dictionaries
// (seeded when asked); the options, general state and window states stay.
void OdnowDane(bool zasiej);
