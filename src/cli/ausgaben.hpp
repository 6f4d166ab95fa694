// The output files of a batch call. Every option that writes a file adds one
// BatchAusgabe; the batch mode checks them all before the calculation and
// writes them after it, each through the safe writer, in the order they were
// added, and reports each one as written or not.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace vornak {

// The reason in the line of an output that a network not correct refuses.
inline constexpr const char* kNetzNichtKorrektGrund = "das Netz ist nicht korrekt";

// One output file of a batch call.
struct BatchAusgabe {
    std::string option; // the option that names the file: "--csv"
    std::string was;    // what is written, for the messages: "Tabelle"
    std::string pfad;   // the path as given on the command line

    // Checks the name (for instance its extension): empty when it is fine,
    // else the whole message line. May be left empty: every name is fine.
    std::function<std::string(const std::string& pfad)> namePruefen;

    // Written only when the network is correct after the calculation; else
    // `netzMeldung` (the window's message) and the line "... nicht
    // geschrieben: das Netz ist nicht korrekt" stand for it.
    bool nurKorrektesNetz = false;
    std::string netzMeldung;

    // Makes the file's content after the calculation. Returns kStatusNetzOk
    // with the content in `bytes`; else the exit status the call gets, the
    // message line in `meldung` (may stay empty) and the short reason for the
    // line "... nicht geschrieben: " in `grund`.
    std::function<int(std::string& bytes, std::string& meldung, std::string& grund)> inhalt;
};

// "Fehler beim Speichern von " + the absolute path + ": " + the reason.
std::string speicherFehler(const std::string& pfad, const std::string& grund);

// The path made absolute from the working folder (unchanged when that fails).
std::string absoluterPfad(const std::string& pfad);

// Checks the outputs before anything is read or computed: each name, and
// that no output is the input project `eingabe` or another output of the
// call (the same file also through links or another spelling). Writes the
// line of every output that fails to `fehler` and returns false then.
bool AusgabenPruefen(const std::vector<BatchAusgabe>& ausgaben, const std::string& eingabe,
                     std::ostream& fehler);

// Writes the outputs in order, each on its own: one that fails or is refused
// does not stop the others. Every output gets a line on `fehler`: "Projekt
// geschrieben: " + the absolute path, or its message line and "Projekt nicht
// geschrieben: " + the reason. With `netzKorrekt` false the outputs that need
// a correct network are refused. Returns kStatusAufrufFehler when an output
// failed, else kStatusNetzFehler when one was refused, else kStatusNetzOk.
int AusgabenSchreiben(const std::vector<BatchAusgabe>& ausgaben, bool netzKorrekt,
                      std::ostream& fehler);

} // namespace vornak
