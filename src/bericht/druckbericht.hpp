// The printed report of a project: page header, title block, object data,
// legend, general data, valve list and the strand tables with their totals;
// on request an appendix with what the chosen preset steps do and one with the
// network evaluation (files/auswertungdatei.hpp) and one with the network
// simulation (bericht/simulationsanhang.hpp), each a list of appendix lines
// (files/anhang.hpp). It prints onto any PrintDevice: the page printer of the
// windows, or plain text here.
#pragma once

#include <string>
#include <vector>

#include "calc/grenzen.hpp"
#include "calc/netzloeser.hpp"
#include "model/projekt.hpp"

namespace vornak {

class PrintDevice;

// Detail levels of the strand tables.
constexpr int kDetailZeile = 1;        // one line per section
constexpr int kDetailDreiZeilen = 2;   // three lines per section
constexpr int kDetailVollstaendig = 3; // three lines, single resistances and remark

// The choices of one print job.
struct BerichtOptionen {
    int detail = kDetailVollstaendig; // 1..3; values outside count as the nearest level
    int von = 1;                      // first strand printed
    int bis = kMaxS;                  // last strand printed; von > bis or bis 0 prints no strand
    std::string datum;                // date stamp of every page header, "dd.mm.yyyy hh:mm"
    bool voreinstellungen = false;    // the appendix of the preset steps after the strands
    bool netzauswertung = false;      // the appendix "Netzauswertung"
    bool simulation = false;          // the appendix "Simulation", after the evaluation
    PumpenArt pumpe = PumpenArt::Konstant; // the pump model of the simulation
    std::vector<int> geschlossen;          // the strands of its case "Auswahl geschlossen"
    // The user's design limits: those of the evaluation, and the valves' noise
    // limit of the simulation.
    Auslegungsgrenzen grenzen;
};

// The text of the message line while the network is not correct.
constexpr const char* kNetzNichtKorrekt = " Kontrollieren Sie Menü Uebersicht  ";

// The version line of the page header and of the closing block.
std::string versionsZeile(const Projekt& p);

// Prints the report of `p` onto `dev` and ends the document. It reads the
// results the last network calculation left in `p` and starts none. The page
// height and the normal font size come from the settings; a page height below
// 1 inch prints as 10.9 inches, a font size below 1 point as 10 points.
void berichtDrucken(PrintDevice& dev, const Projekt& p, const BerichtOptionen& o);

// The report as a text file's content: Windows-1252, CR LF, a form feed after
// every page. An empty date stamp in `o` becomes the current local date and
// time. It prints whatever the record holds; callers refuse a network that is
// not correct (Ok(0, 0) false) with kNetzNichtKorrekt first.
std::string berichtText(const Projekt& p, const BerichtOptionen& o);

// True when a report file named `pfad` is a PDF (the name ends in ".pdf",
// without regard to case); any other name gives a text report.
bool berichtIstPdf(const std::string& pfad);

// The current local date and time as "dd.mm.yyyy hh:mm".
std::string datumStempel();

} // namespace vornak
