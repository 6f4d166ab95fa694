// The section results as a table for a spreadsheet: one row per section of
// every strand in use, a header row with units, fields separated by ";",
// UTF-8 with a byte order mark and CR LF, so that a spreadsheet opens the file
// directly with its umlauts.
#pragma once

#include "calc/auswertung.hpp"
#include "files/projektdatei.hpp"
#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vornak {

// The field separator of the table.
inline constexpr char kCsvTrenner = ';';

// One field of the section table, as the file and the evaluation window show it.
struct TabellenFeld {
    enum class Art {
        Leer,        // nothing
        Text,        // `text`
        Zahl,        // a stored single: the shortest text that gives it back
        Umgerechnet, // a value converted to the shown time unit: seven significant digits
        Fest,        // `stellen` decimals
        Ganz,        // a whole number
    };
    Art art = Art::Leer;
    std::string text;
    double wert = 0;
    int stellen = 0;
    // The evaluation marks it: beyond a design limit, a note on the valve, a
    // faulty section.
    bool markiert = false;
};

// The column titles; flows and kv in the project's time unit. The columns of
// the calculation come first, those of the network evaluation at the end.
std::vector<std::string> tabellenKopf(const Projekt& p);

// The fields of section N of strand S, one per title. `a` is the evaluation of
// the same record.
std::vector<TabellenFeld> tabellenZeile(const Projekt& p, const Netzauswertung& a, int S, int N);

// The text of a field with `dezimal` as decimal separator (not quoted).
std::string feldText(const TabellenFeld& f, const std::string& dezimal);

// The whole file as it stands in the record (results of the last calculation).
// Numbers carry `dezimal` as decimal separator ("." or "," as the user's
// settings give); a separator that would break the table (empty, or holding
// ";", a double quote or a line break) becomes ".". Flows and kv are given in
// the project's time unit (per hour or per second), as the windows show them.
// The evaluation columns use the design limits `g` (the user's settings).
std::string CsvText(const Projekt& p, const std::string& dezimal,
                    const Auslegungsgrenzen& g = Auslegungsgrenzen{});

// Writes CsvText to `pfad` through the safe save. On failure: "Fehler beim
// Speichern von " + path + ": " + the platform's description, and an existing
// file stays untouched. The project's own file (SpeicherPfad or LesePfad,
// also through a link) is refused: "dieselbe Datei wie das Projekt " + path.
DateiMeldung CsvSpeichern(const Projekt& p, const std::string& pfad, const std::string& dezimal,
                          const Auslegungsgrenzen& g = Auslegungsgrenzen{});

} // namespace vornak
