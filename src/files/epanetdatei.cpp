// The network of the simulation as an EPANET input file.
#include "files/epanetdatei.hpp"

#include "files/dateizugriff.hpp"
#include "files/textdatei.hpp"

#include <charconv>
#include <cmath>
#include <numeric>
#include <set>
#include <string_view>

namespace vornak {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The length of a pipe for a section without length (EPANET takes none of 0), m.
constexpr double kKurz = 1e-4;
// The diameter of a valve without a pipe (its loss coefficient refers to it), m.
constexpr double kVentilDn = 0.1;

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// A number in single precision, the shortest text that gives it back (the
// inputs are single precision; 50 mm stays "50").
std::string zahl(double v) {
    const float f = static_cast<float>(v);
    if (f == 0 || !std::isfinite(f)) return "0";
    char puffer[40];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, f);
    return std::string(puffer, r.ptr);
}

// A point name as an EPANET ID: printable ASCII without blanks, ";", double
// quotes and brackets; umlauts spelt out; anything else "_".
std::string idAus(std::string_view name) {
    std::string id;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            const bool gut = c > ' ' && c < 0x7F && c != ';' && c != '"' && c != '[' && c != ']';
            id += gut ? static_cast<char>(c) : '_';
            ++i;
            continue;
        }
        std::size_t laenge = (c & 0xE0) == 0xC0   ? 2
                             : (c & 0xF0) == 0xE0 ? 3
                             : (c & 0xF8) == 0xF0 ? 4
                                                  : 1;
        if (i + laenge > name.size()) laenge = name.size() - i;
        const std::string_view zeichen = name.substr(i, laenge);
        if (zeichen == "ä")
            id += "ae";
        else if (zeichen == "ö")
            id += "oe";
        else if (zeichen == "ü")
            id += "ue";
        else if (zeichen == "Ä")
            id += "Ae";
        else if (zeichen == "Ö")
            id += "Oe";
        else if (zeichen == "Ü")
            id += "Ue";
        else if (zeichen == "ß")
            id += "ss";
        else
            id += '_';
        i += laenge;
    }
    return id;
}

// IDs unique without regard to case.
class IdListe {
  public:
    std::string eindeutig(const std::string& wunsch) {
        std::string id = wunsch;
        for (int n = 2; !vergeben_.insert(gross(id)).second; ++n)
            id = wunsch + "_" + std::to_string(n);
        return id;
    }

  private:
    static std::string gross(std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    }
    std::set<std::string> vergeben_;
};

int wurzel(std::vector<int>& eltern, int i) {
    while (eltern[z(i)] != i) i = eltern[z(i)] = eltern[z(eltern[z(i)])];
    return i;
}

} // namespace

bool epanetText(const Projekt& p, const SimNetz& netz, PumpenArt pumpe,
                const std::vector<int>& geschlossen, std::string& aus, std::string& fehler) {
    if (!netz.fehler.empty()) {
        fehler = netz.fehler;
        return false;
    }
    if (pumpe == PumpenArt::Proportional) {
        fehler = "EPANET kennt keine Pumpe mit Proportionaldruck: Pumpe konstant oder Kennlinie "
                 "wählen.";
        return false;
    }
    const double rho = netz.rho;
    const double dp0 = static_cast<double>(p.Grd.Dp0);
    const double rho0 = static_cast<double>(p.Grd.Rho0);
    const int nK = static_cast<int>(netz.knoten.size());

    // The reservoir of each connected part: the suction node of its first pump.
    std::vector<int> eltern(z(nK));
    std::iota(eltern.begin(), eltern.end(), 0);
    for (const SimStrecke& s : netz.strecken)
        eltern[z(wurzel(eltern, s.von))] = wurzel(eltern, s.nach);
    for (const SimPumpe& pu : netz.pumpen)
        eltern[z(wurzel(eltern, pu.von))] = wurzel(eltern, pu.nach);
    std::vector<int> bezug(z(nK), -1);
    for (const SimPumpe& pu : netz.pumpen) {
        int& b = bezug[z(wurzel(eltern, pu.von))];
        if (b < 0) b = pu.von;
    }
    for (const SimStrecke& s : netz.strecken)
        if (bezug[z(wurzel(eltern, s.von))] < 0) {
            fehler = "Strang " + std::to_string(s.strang) + " ist mit keiner Pumpe verbunden.";
            return false;
        }
    std::vector<char> reservoir(z(nK), 0);
    for (int k = 0; k < nK; ++k)
        if (bezug[z(wurzel(eltern, k))] == k) reservoir[z(k)] = 1;

    // Node IDs.
    IdListe ids;
    std::vector<std::string> knotenId(z(nK));
    for (int k = 0; k < nK; ++k) {
        const SimKnoten& n = netz.knoten[z(k)];
        knotenId[z(k)] = ids.eindeutig(n.name.empty() ? "P" + std::to_string(n.strang) + "_" +
                                                            std::to_string(n.punkt)
                                                      : idAus(n.name));
    }
    auto kommentar = [&](int k) {
        const SimKnoten& n = netz.knoten[z(k)];
        if (!n.name.empty()) return "Punkt \"" + n.name + "\"";
        return "Punkt ohne Namen, Strang " + std::to_string(n.strang) +
               (n.punkt == 0 ? ", Anfang" : ", nach Teilstrecke " + std::to_string(n.punkt));
    };

    std::vector<char> zu(z(kMaxS) + 1, 0);
    for (int S : geschlossen)
        if (S >= 1 && S <= kMaxS) zu[z(S)] = 1;

    // Pipes and valves of the sections.
    std::vector<std::string> rohre, ventile, zwischen, status;
    for (const SimStrecke& s : netz.strecken) {
        const std::string nr = std::to_string(s.strang) + "_" + std::to_string(s.teilstrecke);
        const std::string& name = p.T(s.teilstrecke, s.strang).Tsbez;
        std::string von = knotenId[z(s.von)];
        const std::string nach = knotenId[z(s.nach)];
        double dn = kVentilDn;
        if (s.dh > 0 || !s.ventil) {
            double d = 1, l = kKurz, eps = 0, k = 0;
            std::string art = "ohne Widerstand";
            if (s.dh > 0) {
                const double a = s.par * s.aa;
                const bool rund = p.T(s.teilstrecke, s.strang).RK == 0 && s.par == 1;
                d = rund ? s.dh : 4 * a / (kPi * s.dh);
                const double f =
                    kPi * d * d / (4 * a); // velocity in the section over that in the pipe
                l = rund ? s.lang : s.lang * d / s.dh * f * f;
                eps = rund ? s.ks : s.ks * d / s.dh;
                k = rund ? s.zetot : s.zetot * f * f;
                if (!(l > 0)) l = kKurz;
                art = rund ? "" : "Ersatzrohr";
                dn = d;
            }
            const std::string rohrNach = s.ventil ? ids.eindeutig("K" + nr) : nach;
            if (s.ventil)
                zwischen.push_back(" " + rohrNach + " 0 0 ;zwischen Rohr und Stellorgan, Strang " +
                                   std::to_string(s.strang) + ", Teilstrecke " +
                                   std::to_string(s.teilstrecke));
            rohre.push_back(" S" + nr + " " + von + " " + rohrNach + " " + zahl(l) + " " +
                            zahl(d * 1000) + " " + zahl(eps) + " " + zahl(k) + " Open ;" + name +
                            (art.empty() ? "" : " (" + art + ")"));
            von = rohrNach;
        }
        if (s.ventil) {
            const double flaeche = kPi * dn * dn / 4 / (s.par * s.kv);
            const double kWert = 2 * dp0 / rho0 * flaeche * flaeche;
            ventile.push_back(" V" + nr + " " + von + " " + nach + " " + zahl(dn * 1000) + " TCV " +
                              zahl(kWert) + " 0 ;kv " + zahl(s.kv * 3600) + " m3/h je Weg, " +
                              std::to_string(s.par) + " Weg(e)");
            if (zu[z(s.strang)]) status.push_back(" V" + nr + " Closed");
        }
    }

    // Pumps.
    std::vector<std::string> pumpen, kurven;
    for (const SimPumpe& pu : netz.pumpen) {
        const Kreis& k = netz.kreise[z(pu.kreis)];
        const std::string nr = std::to_string(k.kopf);
        const double hoehe = k.foerderhoehe / (rho * kEpanetG); // m of the fluid
        const double strom = k.massenstrom / rho * 3600;        // m3/h
        const std::string text = " ;Kreis " + nr + ": " + zahl(k.foerderhoehe) + " Pa bei " +
                                 zahl(k.massenstrom * 3600) + " kg/h";
        if (pumpe == PumpenArt::Kennlinie) {
            pumpen.push_back(" P" + nr + " " + knotenId[z(pu.von)] + " " + knotenId[z(pu.nach)] +
                             " HEAD C" + nr + text);
            kurven.push_back(" C" + nr + " " + zahl(strom) + " " + zahl(hoehe));
        } else {
            ventile.push_back(" P" + nr + " " + knotenId[z(pu.nach)] + " " + knotenId[z(pu.von)] +
                              " 100 PBV " + zahl(hoehe) + " 0" + text + ", konstante Förderhöhe");
        }
    }

    ZeilenSchreiber w;
    w.zeile("[TITLE]");
    w.zeile(p.VersionTag + " " + p.Obco);
    w.zeile(std::string("Pumpe: ") + pumpenText(pumpe));
    w.zeile("");
    w.zeile("[JUNCTIONS]");
    w.zeile(";ID Elevation Demand");
    for (int k = 0; k < nK; ++k)
        if (!reservoir[z(k)]) w.zeile(" " + knotenId[z(k)] + " 0 0 ;" + kommentar(k));
    for (const std::string& s : zwischen) w.zeile(s);
    w.zeile("");
    w.zeile("[RESERVOIRS]");
    w.zeile(";ID Head");
    for (int k = 0; k < nK; ++k)
        if (reservoir[z(k)]) w.zeile(" " + knotenId[z(k)] + " 0 ;" + kommentar(k) + ", Bezug");
    w.zeile("");
    w.zeile("[PIPES]");
    w.zeile(";ID Node1 Node2 Length Diameter Roughness MinorLoss Status");
    for (const std::string& s : rohre) w.zeile(s);
    w.zeile("");
    w.zeile("[PUMPS]");
    w.zeile(";ID Node1 Node2 Parameters");
    for (const std::string& s : pumpen) w.zeile(s);
    w.zeile("");
    w.zeile("[VALVES]");
    w.zeile(";ID Node1 Node2 Diameter Type Setting MinorLoss");
    for (const std::string& s : ventile) w.zeile(s);
    w.zeile("");
    w.zeile("[CURVES]");
    w.zeile(";ID Flow Head");
    for (const std::string& s : kurven) w.zeile(s);
    w.zeile("");
    w.zeile("[STATUS]");
    for (const std::string& s : status) w.zeile(s);
    w.zeile("");
    w.zeile("[OPTIONS]");
    w.zeile(" Units CMH");
    w.zeile(" Headloss D-W");
    w.zeile(" Specific Gravity " + zahl(rho / 1000));
    w.zeile(" Viscosity " + zahl(netz.eta / rho / kEpanetViskositaet));
    w.zeile(" Trials 200");
    w.zeile(" Accuracy 0.000001");
    w.zeile(" Unbalanced Stop");
    w.zeile("");
    w.zeile("[TIMES]");
    w.zeile(" Duration 0");
    w.zeile("");
    w.zeile("[REPORT]");
    w.zeile(" Status No");
    w.zeile(" Summary No");
    w.zeile("");
    w.zeile("[END]");
    aus = std::move(w).bytes();
    return true;
}

DateiMeldung EpanetSpeichern(const Projekt& p, PumpenArt pumpe, const std::vector<int>& geschlossen,
                             const std::string& pfad) {
    const SimNetz netz = simNetzBauen(p, kreiseFinden(p), false);
    std::string text, fehler;
    if (!epanetText(p, netz, pumpe, geschlossen, text, fehler)) return {false, fehler};
    if (!dateiSicherSchreiben(pfad, text, fehler))
        return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    return {};
}

} // namespace vornak
