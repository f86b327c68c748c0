// Capture of codes from a barcode scanner that types like a keyboard: a
// code starts with its prefix character ("$" a holding, "%" a reader), goes
// on with letters, digits and "/-+." and ends with Enter. One capture state
// serves the whole program, so a code begun in one window is finished by
// whichever window gets the next keys. Keys are the code page 1250
// characters of the key layer; a key set to 0 is consumed.
//
// A code ends at CR, at LF or at the pair CR LF: the LF that comes right
// after a code's CR belongs to that code and is swallowed too.
//
// A code longer than the limit is no code: once it overflows, every key up
// to and including its CR or LF is swallowed and no code is delivered, so
// nothing of a wrong scan is typed into the window.
#pragma once

#include <string>

extern bool SkanerAktywny;
extern int SkanerLicznik;
extern char SkanerPrefiks;
extern std::string SkanerKod;
// The running code has overflowed the limit: its keys are swallowed up to
// its end, which delivers nothing.
extern bool SkanerZaDlugi;
// The last key was the CR that ended a code: an LF now is its second half.
extern bool SkanerPoCR;

// Starts a capture when none runs and the key is one of the prefixes (the
// key is then consumed). Returns the maximum, the limit for SkanerZnak.
int SkanerStart(char& klawisz, const std::string& prefiksy, int maksimum);
// Feeds one key to a running capture; true exactly when a code has just
// ended within the limit. Every key of a running capture is consumed, and
// so is the LF right after the CR that ended a code.
bool SkanerZnak(int limit, char& klawisz);
