// The windows of loans, registers, reports and publishing.
//
// They are created after the main program's windows and destroyed before
// them. The main program knows none of them by type: while they exist, the
// hooks that the main program's windows call are set to open them, and
// UsunOknaObiegu clears those hooks again.
#pragma once

// Creates the circulation windows and installs their hooks. Call once,
// after UtworzOknaProgramu.
void UtworzOknaObiegu();

// Clears the hooks and destroys the windows in reverse order of creation.
// Call before UsunOknaProgramu; harmless when nothing was created.
void UsunOknaObiegu();

// Circulation's windows owned for a scope: created on construction, after
// the main program's owner (TOknaProgramu), destroyed on destruction, before it.
class TOknaObiegu {
public:
    TOknaObiegu() { UtworzOknaObiegu(); }
    ~TOknaObiegu() { UsunOknaObiegu(); }
    TOknaObiegu(const TOknaObiegu&) = delete;
    TOknaObiegu& operator=(const TOknaObiegu&) = delete;
};
