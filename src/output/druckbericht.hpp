// The printed report of a project: page header, title block, object data,
// legend, general data, valve list and the strand tables with their totals;
// on request an appendix with what the chosen preset steps do.
//
// This header and berichtDrucken use the standard library only; berichtDatei
// prints a PDF through Qt and needs a QGuiApplication (the offscreen platform
// will do) only for that.
#pragma once

#include <string>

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

// The report into the file `pfad`: a PDF when the name ends in ".pdf" (without
// regard to case), else plain text (Windows-1252, CR LF, a form feed after every
// page). Refuses while the network flag Ok(0, 0) is false: returns 1 with
// kNetzNichtKorrekt in `fehler` and writes nothing. A file that cannot be
// written returns 2 with "Fehler beim Speichern von " + path + ": " + reason.
// Returns 0 when the report was written. An empty date stamp in `o` is replaced
// by the current local date and time.
int berichtDatei(const Projekt& p, const std::string& pfad, const BerichtOptionen& o,
                 std::string& fehler);

// The current local date and time as "dd.mm.yyyy hh:mm".
std::string datumStempel();

} // namespace vornak
