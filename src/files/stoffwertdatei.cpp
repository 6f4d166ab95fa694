#include "files/stoffwertdatei.hpp"

#include "files/dateizugriff.hpp"
#include "files/textdatei.hpp"

namespace vornak {

namespace {

// More rows than any table of ours needs; a longer file is refused.
constexpr std::size_t kZeilenMax = 1000;

} // namespace

std::string StoffwerteLesenAusBytes(Stoffwerte& s, const std::string& bytes) {
    s.zeilen.clear();
    ZeilenLeser L(bytes);
    L.zeilenUeberspringen(1);
    while (L.ok() && !L.amEnde()) {
        const long zeile = L.zeilenNr();
        StoffwertZeile z;
        if (!(L.text(z.medium) && L.zahl(z.t) && L.zahl(z.cp) && L.zahl(z.rho))) break;
        std::string grund;
        if (z.medium.empty())
            grund = "kein Medium";
        else if (!(z.cp > 0) || !(z.rho > 0))
            grund = "c_p und Dichte müssen grösser als 0 sein";
        else if (!s.zeilen.empty() && s.zeilen.back().medium == z.medium &&
                 !(z.t > s.zeilen.back().t))
            grund = "Temperaturen nicht aufsteigend";
        else if (s.zeilen.size() >= kZeilenMax)
            grund = "zu viele Zeilen";
        if (!grund.empty()) {
            L.fehlerSetzen("Zeile " + std::to_string(zeile) + ": " + grund);
            break;
        }
        s.zeilen.push_back(std::move(z));
    }
    if (!L.ok()) s.zeilen.clear();
    return L.fehler();
}

DateiMeldung StoffwerteLesen(Stoffwerte& s, const std::string& ordner) {
    const std::string pfad = pfadVerbinden(ordner, kStoffwertDatei);
    std::string bytes;
    std::string fehler;
    if (dateiLesen(pfad, bytes, fehler)) fehler = StoffwerteLesenAusBytes(s, bytes);
    if (!fehler.empty()) {
        s.zeilen.clear();
        return {false, "Fehler beim Öffnen von " + pfad + ": " + fehler};
    }
    return {};
}

} // namespace vornak
