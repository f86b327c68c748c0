// The windows of loans, registers, reports and publishing.
//
// They are created after the main program's windows and destroyed before
// them. The main program knows none of them by type: while they exist, the
// hooks that the main program's windows call are set to open them, and
// their owner clears those hooks again before it destroys them.
#pragma once

#include <memory>

class Tfqdftp;
class Tffskandruk;
class Tffvrelczytwoddziale;
class Tffvrelhist;
class Tffvrelinternet;
class Tffvrelinwent;
class Tffvrelkatalog;
class Tffvrelnowyrok;
class Tffvrelprom;
class Tffvrelprzeszacowanie;
class Tffvrelraportinwent;
class Tffvrelraportogolny;
class Tffvrelraportruch;
class Tffvrelraportwsteczny;
class Tffvrelubytkiusuwanie;
class Tffvrelupomn;
class Tffvrelwypozczyt;
class Tffvrelwypozksi;
class Tffvrelzestawienie;

// Circulation's windows owned for a scope: created on construction, after
// the main program's owner (TOknaProgramu), in the order of the members;
// on destruction the hooks are cleared first, then the windows go in the
// reverse order, before the main program's.
class TOknaObiegu {
public:
    TOknaObiegu();
    ~TOknaObiegu();
    TOknaObiegu(const TOknaObiegu&) = delete;
    TOknaObiegu& operator=(const TOknaObiegu&) = delete;

private:
    // The FTP upload of the publishing dialogs, the catalogue-file dialog.
    std::unique_ptr<Tfqdftp> qdftp_;
    std::unique_ptr<Tffvrelkatalog> katalog_;
    // Barcode labels.
    std::unique_ptr<Tffskandruk> skandruk_;
    // Loans, the loan card and history, reminders.
    std::unique_ptr<Tffvrelwypozczyt> wypozczyt_;
    std::unique_ptr<Tffvrelwypozksi> wypozksi_;
    std::unique_ptr<Tffvrelupomn> upomn_;
    // Registers and the year-end wizards.
    std::unique_ptr<Tffvrelinwent> inwent_;
    std::unique_ptr<Tffvrelnowyrok> nowyrok_;
    std::unique_ptr<Tffvrelprom> prom_;
    std::unique_ptr<Tffvrelubytkiusuwanie> ubytkiusuwanie_;
    std::unique_ptr<Tffvrelprzeszacowanie> przeszacowanie_;
    // Summaries, statistics, reports and charts.
    std::unique_ptr<Tffvrelzestawienie> zestawienie_;
    std::unique_ptr<Tffvrelraportogolny> raportogolny_;
    std::unique_ptr<Tffvrelraportinwent> raportinwent_;
    std::unique_ptr<Tffvrelraportruch> raportruch_;
    std::unique_ptr<Tffvrelraportwsteczny> raportwsteczny_;
    std::unique_ptr<Tffvrelhist> hist_;
    std::unique_ptr<Tffvrelczytwoddziale> czytwoddziale_;
    // Internet publishing.
    std::unique_ptr<Tffvrelinternet> internet_;
};

// Circulation's windows for the tests: one owner created, after
// UtworzOknaProgramu, and destroyed again, before UsunOknaProgramu
// (harmless when nothing was created).
void UtworzOknaObiegu();
void UsunOknaObiegu();
