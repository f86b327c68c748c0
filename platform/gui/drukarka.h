// Where a printout goes: a printer (a real one or a PDF file) or an image,
// which serves as the preview of a page and in tests. The grid lays its pages
// out by the target's resolution and printable area and draws on its canvas.
#pragma once

#include <memory>

#include <QString>

class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace plat {

class TDrukarka {
public:
    explicit TDrukarka(QPrinter& drukarka);
    explicit TDrukarka(QImage& obraz);
    ~TDrukarka();
    TDrukarka(const TDrukarka&) = delete;
    TDrukarka& operator=(const TDrukarka&) = delete;

    // Pixels per inch of the target.
    int DpiX() const;
    int DpiY() const;
    // The printable area in the target's pixels (a printer's page less its
    // unprintable edges).
    int Szerokosc() const;
    int Wysokosc() const;

    // The canvas; painting starts on its first use. Null when the target
    // cannot be painted on (a printer that failed to start its job).
    QPainter* Plotno();
    // The next sheet: a printer feeds a new page, an image is cleared white.
    // False when the printer refused.
    bool NowaStrona();
    // Ends painting; a printer finishes its job (the PDF file is written).
    // False when the job failed.
    bool Koniec();

private:
    QPaintDevice* urzadzenie_;
    QPrinter* drukarka_ = nullptr;
    QImage* obraz_ = nullptr;
    std::unique_ptr<QPainter> plotno_;
};

// The program's one printer, at the printer's own resolution. Made on first
// use and kept for the whole run. With no printer installed it prints to a
// PDF file (Qt's own choice then); its print dialog offers that file too.
QPrinter& DrukarkaProgramu();

// Where the printer prints, as the print dialogs show it: the printer's name,
// "Plik PDF" while no file is named, else "Plik PDF: " and the file's name.
QString NazwaCeluWydruku(const QPrinter& drukarka);

// Before a job: a printer that prints to PDF and names no file asks the user
// for one (a save dialog in the documents folder, through dialogi.h, which
// asks before an existing file is replaced) and takes it. A file named in
// the printer's setup dialog since its last job counts as chosen for this
// job. So no file name outlives the job it was chosen for, and the next
// printout, whichever window prints it, asks again.
enum class TPlikPdf {
    Niepotrzebny,  // the printer has its target
    Wybrany,       // the user chose the file for this job; the caller forgets it after the job
    Anulowany,     // the user cancelled: no job
};
TPlikPdf WybierzPlikPdf(QWidget* rodzic, QPrinter& drukarka);

// Called when the printer's setup dialog was confirmed: a PDF file it names
// serves the next job only (see WybierzPlikPdf).
void PlikZUstawien(const QPrinter& drukarka);
// Called when a print window that offers the setup dialog closes: a PDF file
// named there and not printed to is forgotten, so it never receives another
// window's printout.
void ZapomnijPlikUstawien(QPrinter& drukarka);

}  // namespace plat
