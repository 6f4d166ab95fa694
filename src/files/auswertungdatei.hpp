// The network evaluation as output: the machine form (JSON) and the appendix
// "Netzauswertung" of the report, whose text is also the evaluation's text
// file. Both are built from the evaluation (calc/auswertung.hpp) and the
// record it was made from.
#pragma once

#include "calc/auswertung.hpp"
#include "files/anhang.hpp"
#include "files/projektdatei.hpp"
#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vornak {

// The appendix "Netzauswertung": its title, the limits, what is incomplete,
// then the tables of circuits, strands, valves and sections beyond the limits.
// Flows in the project's time unit.
std::vector<AnhangZeile> auswertungAnhang(const Projekt& p, const Netzauswertung& a);

// The machine form:
// {"vollstaendig": bool, "meldungen": [text], "medium": "fluessigkeit"|"gas",
//  "grenzen": [...], "kreise": [...], "straenge": [...], "stellorgane": [...]}
// as the README describes it. Numbers are JSON numbers with seven significant
// digits, null where a figure does not exist; flows per hour whatever the
// project's time unit. UTF-8 without byte order mark, CR LF.
std::string auswertungJson(const Projekt& p, const Netzauswertung& a);

// The file content for `pfad`: the machine form when the name ends in ".json"
// (without regard to case), else the appendix's text (Windows-1252, CR LF).
std::string auswertungBytes(const Projekt& p, const Netzauswertung& a, const std::string& pfad);

// Writes the evaluation to `pfad` through the safe save: the machine form when
// the name ends in ".json" (without regard to case), else the appendix's text
// (Windows-1252, CR LF). On failure "Fehler beim Speichern von " + path + ": "
// + the platform's description, and an existing file stays untouched.
DateiMeldung auswertungSpeichern(const Projekt& p, const Netzauswertung& a,
                                 const std::string& pfad);

} // namespace vornak
