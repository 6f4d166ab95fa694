/*
 * Checks and writes the output files of a batch call. AusgabenPruefen runs before anything is
 * read; it refuses bad names, outputs that are the input project and outputs that name the same
 * file. AusgabenSchreiben runs after the calculation, calls each output's content function and
 * writes the bytes through dateiSicherSchreiben. Every output is reported on the error stream.
 */
#include "cli/ausgaben.hpp"

#include "cli/batch.hpp"
#include "files/dateizugriff.hpp"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace vornak {

std::string absoluterPfad(const std::string& pfad) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(pfadAusUtf8(pfad), ec);
    // When making the path absolute fails, the path is returned as given, so the messages still
    // name it.
    return ec ? pfad : pfadAlsUtf8(p);
}

std::string speicherFehler(const std::string& pfad, const std::string& grund) {
    return "Fehler beim Speichern von " + absoluterPfad(pfad) + ": " + grund;
}

bool AusgabenPruefen(const std::vector<BatchAusgabe>& ausgaben, const std::string& eingabe,
                     std::ostream& fehler) {
    bool gut = true;
    for (std::size_t i = 0; i < ausgaben.size(); ++i) {
        const BatchAusgabe& a = ausgaben[i];
        if (a.namePruefen) {
            const std::string zeile = a.namePruefen(a.pfad);
            if (!zeile.empty()) {
                fehler << zeile << '\n';
                gut = false;
                // A bad name skips the remaining checks for this output, so the output gets one
                // line only.
                continue;
            }
        }
        const std::string projekt = projektUeberschreibenGrund(a.pfad, absoluterPfad(eingabe));
        if (!projekt.empty()) {
            fehler << speicherFehler(a.pfad, projekt) << '\n';
            gut = false;
            continue;
        }
        // Only earlier outputs are compared, so each clash is reported once, on the later of the
        // two, and the search stops at the first match.
        for (std::size_t j = 0; j < i; ++j) {
            if (dieselbeDatei(a.pfad, ausgaben[j].pfad)) {
                fehler << speicherFehler(a.pfad, "dieselbe Datei wie " + ausgaben[j].option + " " +
                                                     absoluterPfad(ausgaben[j].pfad))
                       << '\n';
                gut = false;
                break;
            }
        }
    }
    // The closing line comes once, after every output was checked, so all faulty outputs are
    // listed before it.
    if (!gut) fehler << "Nichts berechnet und nichts geschrieben.\n";
    return gut;
}

int AusgabenSchreiben(const std::vector<BatchAusgabe>& ausgaben, bool netzKorrekt,
                      std::ostream& fehler) {
    // The result starts at kStatusNetzOk and keeps, through std::max, the highest status any
    // output gives.
    int ergebnis = kStatusNetzOk;
    const auto nicht = [&](const BatchAusgabe& a, const std::string& meldung,
                           const std::string& grund, int status) {
        if (!meldung.empty()) fehler << meldung << '\n';
        fehler << a.was << " nicht geschrieben: " << grund << '\n';
        ergebnis = std::max(ergebnis, status);
    };
    for (const BatchAusgabe& a : ausgaben) {
        if (a.nurKorrektesNetz && !netzKorrekt) {
            nicht(a, a.netzMeldung, kNetzNichtKorrektGrund, kStatusNetzFehler);
            continue;
        }
        std::string bytes, meldung, grund;
        const int status = a.inhalt(bytes, meldung, grund);
        if (status != kStatusNetzOk) {
            nicht(a, meldung, grund, status);
            continue;
        }
        const std::string pfad = absoluterPfad(a.pfad);
        // A failed write gives kStatusAufrufFehler for this output, and the loop goes on with the
        // next one.
        if (!dateiSicherSchreiben(pfad, bytes, grund)) {
            nicht(a, speicherFehler(a.pfad, grund), grund, kStatusAufrufFehler);
            continue;
        }
        fehler << a.was << " geschrieben: " << pfad << '\n';
    }
    return ergebnis;
}

} // namespace vornak
