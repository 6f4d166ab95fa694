#include "cli/ausgaben.hpp"

#include "cli/batch.hpp"
#include "files/dateizugriff.hpp"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace vornak {

std::string absoluterPfad(const std::string& pfad) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(pfadAusUtf8(pfad), ec);
    return ec ? pfad : pfadAlsUtf8(p);
}

std::string speicherFehler(const std::string& pfad, const std::string& grund) {
    return "Fehler beim Speichern von " + absoluterPfad(pfad) + ": " + grund;
}

int AusgabenSchreiben(const std::vector<BatchAusgabe>& ausgaben, std::ostream& fehler) {
    for (const BatchAusgabe& a : ausgaben) {
        if (a.namePruefen) {
            const std::string grund = a.namePruefen(a.pfad);
            if (!grund.empty()) {
                fehler << grund << '\n';
                return kStatusAufrufFehler;
            }
        }
        std::string bytes, meldung;
        const int status = a.inhalt(bytes, meldung);
        if (status != kStatusNetzOk) {
            fehler << meldung << '\n';
            return status;
        }
        std::string grund;
        if (!dateiSicherSchreiben(absoluterPfad(a.pfad), bytes, grund)) {
            fehler << speicherFehler(a.pfad, grund) << '\n';
            return kStatusAufrufFehler;
        }
    }
    return kStatusNetzOk;
}

} // namespace vornak
