// The load/save form: it owns the file dialogs of the data file and of the
// dictionary exchange files, reads and writes the data file, the catalogue
// file and the configuration file, and writes the silent copies of the
// backup ring. It has no window of its own.
#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "bytes.h"
#include "files.h"
#include "qdundo.h"
#include "slowniki.h"


class Tffvrellosa : public Tfqdundointerface {
public:
    // A file dialog's settings and the file name it holds.
    struct TDialog {
        QString tytul;
        QString filtr;
        QString rozszerzenie;    // default extension, without the full stop
        std::string nazwaPliku;  // UTF-8 path
        std::string folder;      // initial folder ("" for the dialog's own choice)
    };

    Tffvrellosa();
    ~Tffvrellosa() override;

    // Reads the data file of that name (empty: runs the open dialog instead,
    // false when it is cancelled or the chosen file fails). The open dialog
    // keeps the name.
    bool WczytajPlik(const std::string& nazwa);
    // The open dialog, then the read; on success the status bar and the
    // save dialog take the name.
    bool Odczytaj();
    // Writes the data file (or the catalogue file) under that name; an empty
    // name runs the save-as dialog instead.
    bool ZapiszPlik(const std::string& nazwa, bool katalog);
    // The save dialog, then the save; on success the name goes to the status bar.
    bool ZapiszJako();
    // The catalogue file into the program folder, at PlikKatalogu().
    bool ZapiszKatalog();
    static std::string PlikKatalogu();
    // The configuration file: read at the first show of the main window
    // (the open dialog then names the data file to load), written at its close.
    bool WczytajStart();
    bool ZapiszStart();
    // The information page vrel.rtf in the info window: forced shows it even
    // while switched off; onlyOnce shows it at most once per run.
    void PokazInfo(bool wymuszone, bool tylkoRaz);
    // Dictionary exchange files, through their dialogs.
    bool EksportujSlownik(const std::string& rdzen, const TStrItemy& slownik);
    // True when no file was chosen; else as ::ImportujSlownik gives it (new
    // texts a full dictionary refused count in OdmowyPelnychSlownikow).
    bool ImportujSlownik(const std::string& rdzen, TStrItemy& slownik);

    // The backup ring's target: a copy is the whole data file, readable by
    // the user alone.
    bool WczytajMigawke(const std::string& nazwa) override;
    bool ZapiszMigawke(const std::string& nazwa) override;

    // A save followed at once by its silent copy: while one lives, a data
    // file saved keeps its bytes and the copies are written from them instead
    // of encoding the same data a second time. Nothing may change the data
    // while it lives; its end drops the bytes. The space of the data file
    // the save replaces is given back after both, in the background (the
    // ring frees the space of its own old copies as it moves them).
    class TKopiaZapisu {
    public:
        explicit TKopiaZapisu(Tffvrellosa* losa);
        ~TKopiaZapisu();
        TKopiaZapisu(const TKopiaZapisu&) = delete;
        TKopiaZapisu& operator=(const TKopiaZapisu&) = delete;

    private:
        Tffvrellosa* losa_;
        const plat::TOdroczoneZwalnianie zwalnianie_;
    };

    TDialog OpenDialog1;
    TDialog SaveDialog1;
    TDialog OpenDialog2;
    TDialog SaveDialog2;

    // The info window's "do not show" switch, as the configuration file
    // keeps it; the info window holds it while it exists.
    bool NiePokazujInfo() const;
    void UstawNiePokazujInfo(bool nie);

    // Shows the current data file's path (the main window's status bar).
    std::function<void(const std::string& sciezka)> PokazSciezke;
    // The window the file dialogs open over.
    QPointer<QWidget> Rodzic;

private:
    // Runs a file dialog (plat::WybierzPlik); false when cancelled, else its
    // file name is the choice.
    bool UruchomDialog(TDialog& dialog, bool zapis);
    bool niePokazujInfo_ = false;
    void Pokaz(const std::string& sciezka);
    // Set while a TKopiaZapisu lives; zapisany_ then holds the bytes of the
    // data file saved last (none when no save has worked yet).
    bool kopiaZapisu_ = false;
    bool zapisany_ = false;
    plat::PisarzBajtow bajtyZapisu_;
    // The copy that the backup ring is about to ask for, written while the
    // save goes to the disk; open only while it waits for its name.
    plat::PlikAtomowy kopia_;
    void PrzygotujKopie();
};

extern Tffvrellosa* ffvrellosa;
