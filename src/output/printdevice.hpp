// The page printer through Qt (PrintDevice onto a QPrinter or a PDF writer)
// and the page set-up of the report's PDF.
#pragma once

#include <memory>
#include <string>

#include "bericht/printdevice.hpp"

class QByteArray;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace vornak {

// The page printer through Qt. The printer (a QPrinter set up by the printer
// dialog or by pdfEinrichten, or a QPdfWriter) is set up by the caller and must
// outlive the device. Painting starts with the first item; a printer that
// cannot be started makes the device fail. Each line is painted when it ends
// and each page is handed to the printer when the next one starts, so the
// device never holds more than one line. Font names are mapped to the free
// fonts installed (see schriften.hpp); an empty name prints in a fixed-pitch
// font.
class PrinterDevice : public PrintDevice {
  public:
    explicit PrinterDevice(QPagedPaintDevice& drucker);
    ~PrinterDevice() override;

    void tab(int c) override;
    void text(std::string_view s) override;
    void zeilenEnde() override;
    double posY() const override;
    void neueSeite() override;
    void dokEnde() override;
    bool ok() const override;
    void einpassen(int spalten, double hoehe) override;
    // The scale the pages are drawn at (1 unless einpassen had to shrink them).
    double skala() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Sets `drucker` up to print into the PDF file `datei` (A4 portrait, margins of
// a quarter inch as a page printer's unprintable border).
void pdfEinrichten(QPrinter& drucker, const std::string& datei);
// The same page set-up for a PDF writer (the file or device is the writer's).
void pdfEinrichten(QPdfWriter& schreiber);

// A PDF writer's document is complete when it starts with its header and ends
// with its end-of-file mark (written when painting ended without a failure).
bool pdfVollstaendig(const QByteArray& pdf);

// The reasons why a PDF or a picture rendered in memory is not written.
inline constexpr const char* kPdfNichtAngelegt = "Das PDF kann nicht angelegt werden";
inline constexpr const char* kDruckFehlgeschlagen = "Der Druck ist fehlgeschlagen";
inline constexpr const char* kPdfUnvollstaendig = "Das PDF ist unvollständig";

} // namespace vornak
