// The output files of a batch call. Every option that writes a file adds one
// BatchAusgabe; the batch mode writes them all after the calculation, each
// through the safe writer, in the order they were added.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace vornak {

// One output file of a batch call.
struct BatchAusgabe {
    std::string option; // the option that names the file: "--csv"
    std::string was;    // what is written, for the messages: "Tabelle"
    std::string pfad;   // the path as given on the command line

    // Checks the name (for instance its extension): empty when it is fine,
    // else the whole message line. May be left empty: every name is fine.
    std::function<std::string(const std::string& pfad)> namePruefen;

    // Makes the file's content after the calculation. Returns kStatusNetzOk
    // with the content in `bytes`; else the exit status the call gets and the
    // whole message line in `meldung`: kStatusNetzFehler when the output is
    // refused for a network that is not correct, kStatusAufrufFehler when it
    // failed (speicherFehler() gives the line for a reason).
    std::function<int(std::string& bytes, std::string& meldung)> inhalt;
};

// "Fehler beim Speichern von " + the absolute path + ": " + the reason.
std::string speicherFehler(const std::string& pfad, const std::string& grund);

// The path made absolute from the working folder (unchanged when that fails).
std::string absoluterPfad(const std::string& pfad);

// Writes the outputs in order; the first one that is refused or fails ends the
// writing with its message line on `fehler`. Returns kStatusNetzOk when all
// were written, else the status of the one that ended it.
int AusgabenSchreiben(const std::vector<BatchAusgabe>& ausgaben, std::ostream& fehler);

} // namespace vornak
