// The headless batch mode: recomputes a project and reports its findings
// without a window. main() hands the command line over when its first argument
// starts with "--", before any window system is touched. It writes the project,
// the table and the text report itself; the outputs that need drawing (the
// report as PDF, the diagram) come from a BatchZeichner that the program part
// with the windows passes in.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "bericht/druckbericht.hpp"

namespace vornak {

// Exit statuses of the batch mode.
constexpr int kStatusNetzOk = 0;       // network flag Ok(0, 0) true after the last pass
constexpr int kStatusNetzFehler = 1;   // network incomplete or faulty
constexpr int kStatusAufrufFehler = 2; // usage error, file error

// What the command line asks for.
struct BatchAuftrag {
    enum class Art { Rechnen, Hilfe, Version };
    Art art = Art::Rechnen;
    std::string ein;        // --calc
    std::string aus;        // --out, empty: nothing is written
    bool meldungen = false; // --messages
    int durchgaenge = 2;    // --passes
    std::string csv;        // --csv, the section results as a table (empty: none)
    bool csvKomma = false;  // --csv-komma: "," as decimal separator instead of "."
    std::string auswertung; // --auswertung, the network evaluation as JSON or text (empty: none)

    // --dimensionieren: sections without a size (with --alle every one) take
    // the smallest size of a series within the design limits before the
    // calculation; the changes go to the output.
    bool dimensionieren = false;
    std::string reihe; // --reihe, the series (empty: each section its own)
    float rmax = -1;   // --rmax in Pa/m, -1: the limit of the settings
    float vmax = -1;   // --vmax in m/s, -1: the limit of the settings
    bool alle = false; // --alle

    std::string bericht;            // --report, the printed report as a file (empty: none)
    int detail = 3;                 // --detail 1..3: lines per section of the report
    int von = 0;                    // --from, first strand of the report (0: not given)
    int bis = 0;                    // --to, last strand of the report (0: not given)
    bool voreinstellungen = false;  // --voreinstellungen: the report's appendix of preset steps
    bool netzauswertung = false;    // --netzauswertung: the report's appendix "Netzauswertung"
    bool simulationsAnhang = false; // --simulation-anhang: the report's appendix "Simulation"

    // The network simulation: its load cases as JSON (--simulation), the
    // network as an EPANET input file (--epanet) and the report's appendix,
    // with the pump model (--pumpe, "konstant" when not given) and the strands
    // the user closes (--geschlossen S,S,...).
    std::string simulation;
    std::string epanet;
    std::string pumpe;
    std::vector<int> geschlossen;
    std::string grafik; // --grafik, the network diagram as a file (empty: none)
    float zoom = 1.4f;  // --zoom of the diagram
    // True when an output needs drawing, that is the part of the program with
    // the windows: the report as PDF, the diagram.
    bool zeichnen() const;
};

// The line that a build without the windows gives for a call that needs them.
constexpr const char* kOhneFenster =
    "vornak: Fenster, Bericht als PDF (--report *.pdf) und Grafik (--grafik) sind in dieser "
    "Ausgabe nicht enthalten";

constexpr int kDurchgaengeMax = 1000;
constexpr float kZoomMin = 0.6f;
constexpr float kZoomMax = 1.4f;

// Draws the outputs of a batch run that need drawing, into memory: the batch
// mode writes them like every other output. Each returns false with the
// reason when nothing usable came out.
struct BatchZeichner {
    virtual ~BatchZeichner() = default;
    // The printed report as a PDF's content.
    virtual bool berichtPdf(const Projekt& p, const BerichtOptionen& o, std::string& bytes,
                            std::string& grund) = 0;
    // The network diagram as a PDF's (`pdf`) or a PNG's content.
    virtual bool grafik(const Projekt& p, bool pdf, float zoom, std::string& bytes,
                        std::string& grund) = 0;
};

// Reads the arguments after the program name. Returns false with the reason in
// `fehler` on a usage error.
bool BatchArgumenteLesen(const std::vector<std::string>& argumente, BatchAuftrag& auftrag,
                         std::string& fehler);

// Runs the batch mode on the arguments after the program name. `ordner` is the
// program's folder (start-up files). Findings go to `aus` (UTF-8), usage and
// file errors to `fehler`. `zeichner` draws the report as PDF and --grafik;
// without one those options end with a usage error. Returns the exit status.
int BatchAusfuehren(const std::vector<std::string>& argumente, const std::string& ordner,
                    std::ostream& aus, std::ostream& fehler, BatchZeichner* zeichner = nullptr);

// The usage lines that follow a usage error.
const char* BatchAufruf();

// The folder of the running program, without a trailing separator: the folder
// of /proc/self/exe, else the folder of argv0, else the current folder.
std::string ProgrammOrdner(const char* argv0);

// The arguments of main() after the program name, as UTF-8 (on Windows from
// the wide command line, since argv holds only the ANSI code page).
std::vector<std::string> BatchArgumente(int argc, char** argv);

} // namespace vornak

// Entry of main() for the batch options, with the drawer of the part with the
// windows or without one. Never opens a window.
int batchMain(int argc, char** argv, vornak::BatchZeichner* zeichner = nullptr);
