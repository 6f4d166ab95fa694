/*
 * Builds the "Simulation" appendix lines for one simulation result. simulationsAnhang constructs a
 * fresh Anhang, whose constructor derives the time unit, decimals, noise limit and medium once,
 * and fills an AnhangBau in a single pass. zeilen writes the title, the legend and, when the
 * simulation failed, its reason, then one block per load case through fall. fall prints the pump
 * duties beside the case title, the closed strands of the selection case, and then either the
 * failure reason, or a table of the flagged sections only (built by zeile), or a line saying none
 * is flagged, followed by the recommendations.
 */
#include "bericht/simulationsanhang.hpp"

#include <cmath>
#include <string>

#include "calc/grenzen.hpp"
#include "calc/stufenwirkung.hpp"
#include "model/formatnum.hpp"
#include "model/text.hpp"

namespace vornak {

namespace {

// Every table number goes through formatNum as a single value, so doubles are narrowed to float
// first.
std::string zahl(double v, int breite, int stellen) {
    return formatNum(static_cast<float>(v), breite, stellen);
}

// What the pump (or the fan, `gas`) model does, after its name.
std::string pumpenBeschreibung(PumpenArt art, bool gas) {
    // Konstant breaks out to the shared return after the switch, and so does any value not listed,
    // which then gets the constant-head text.
    switch (art) {
    case PumpenArt::Proportional:
        return gas ? "linear fallend auf den halben Förderdruck bei Nulldurchfluss"
                   : "linear fallend auf die halbe Förderhöhe bei Nulldurchfluss";
    case PumpenArt::Kennlinie:
        return gas ? "feste Drehzahl durch den Auslegungspunkt, dp = dp0 (4 - (m'/m'0)²) / 3"
                   : "feste Drehzahl durch den Auslegungspunkt, H = H0 (4 - (m'/m'0)²) / 3";
    case PumpenArt::Konstant:
        break;
    }
    return gas ? "der Förderdruck des Auslegungspunkts bei jedem Durchfluss"
               : "die Förderhöhe des Auslegungspunkts bei jedem Durchfluss";
}

// "+12.6 %", "-100.0 %", "0.0 %"
std::string abweichung(double prozent) {
    // Only a positive value gets a "+": 12.6 gives "+12.6 %" and 0 gives "0.0 %", while 0.04 is
    // still positive and gives "+0.0 %".
    return (prozent > 0 ? "+" : "") + festZahl(prozent, 1, ".") + " %";
}

class Anhang {
  public:
    // Tim == 1 selects hours: flows are multiplied by 3600, printed with 1 decimal and labelled
    // kg/h. Any other Tim keeps seconds with 4 decimals. The noise limit comes from the
    // simulation's own settings, not from the project.
    Anhang(const Projekt& p, const SimErgebnis& e)
        : p_(p), e_(e), zeit_(p.Grd.Tim == 1 ? 3600.0 : 1.0), stellen_(p.Grd.Tim == 1 ? 1 : 4),
          je_(p.Grd.Tim == 1 ? "h" : "s"), grenze_(e.vorgaben.geraeuschGrenze),
          gas_(projektMedium(p) == Medium::Gas) {}

    // Everything is appended to the one builder b_. A failure note and the cases are not
    // exclusive, so a result that has both an error and cases prints both.
    std::vector<AnhangZeile> zeilen() {
        b_.titel("Simulation");
        b_.leer();
        legende();
        if (!e_.fehler.empty()) {
            b_.leer();
            b_.umbrochen(0, 3, "Keine Simulation: " + e_.fehler);
        }
        for (const SimFall& f : e_.faelle) {
            b_.leer();
            fall(f);
        }
        return b_.fertig();
    }

  private:
    void legende() {
        b_.legende(gas_ ? "Ventilator" : "Pumpe", std::string(pumpenText(e_.vorgaben.pumpe)) +
                                                      ": " +
                                                      pumpenBeschreibung(e_.vorgaben.pumpe, gas_));
        b_.legende("Fälle", "Auslegung: alle Stellorgane mit ihrer Voreinstellung; nur Strang S "
                            "offen: die Stellorgane der übrigen Endstränge geschlossen; Auswahl "
                            "geschlossen: die Stellorgane der gewählten Stränge geschlossen");
        b_.legende("m' Ausl.", "Massenstrom der Berechnung [kg/" + je_ + "]");
        b_.legende("m'", "Massenstrom der Simulation [kg/" + je_ + "]");
        b_.legende("Abweichung", "m' gegenüber m' Ausl.; ! über ±10 %");
        // A limit of 0 or below reads as no limit, both here and in the summary line that fall
        // prints when no section is flagged.
        b_.legende("dpk", grenze_ > 0 ? "Druckverlust über dem Stellorgan [Pa]; ! über der "
                                        "Geräuschgrenze von " +
                                            festZahl(grenze_, 0, ".") + " Pa"
                                      : "Druckverlust über dem Stellorgan [Pa]; ohne "
                                        "Geräuschgrenze");
        b_.legende("", "Je Fall stehen die Teilstrecken, deren offenes Stellorgan eine Grenze "
                       "überschreitet, und die empfohlenen Differenzdruckregler je Kreis.");
    }

    void fall(const SimFall& f) {
        b_.titel(f.name);
        // the duty of each circuit's pump beside the name, one line each
        for (std::size_t i = 0; i < f.pumpen.size(); ++i) {
            const SimPumpenPunkt& pp = f.pumpen[i];
            const std::string t = "Kreis " + std::to_string(pp.kopf) + ": " +
                                  festZahl(pp.strom * zeit_, stellen_, ".") + " kg/" + je_ +
                                  (gas_ ? ", Förderdruck " : ", Förderhöhe ") +
                                  festZahl(pp.druck, 0, ".") + " Pa";
            // The first circuit goes onto the case's title line itself, and each further circuit
            // gets a new line at the same column 25.
            AnhangZeile& z = i == 0 ? b_.letzte() : b_.zeile();
            z.posten.push_back({25, links(t, kAnhangBreite - 25), false});
        }
        // Only the "Auswahl geschlossen" case lists its closed strands, comma separated, with
        // wrapped lines continuing at column 15. An empty list leaves nothing after "Strang".
        if (f.name == kSimAuswahl) {
            std::string liste;
            for (int S : f.geschlossen) liste += (liste.empty() ? "" : ", ") + std::to_string(S);
            b_.umbrochen(3, 15, "geschlossen: Strang " + liste);
        }
        // An unsolved case ends with its reason: no table, no summary line and no recommendations.
        if (!f.ok) {
            b_.umbrochen(3, 3, "Nicht gelöst: " + f.fehler);
            return;
        }
        // kopf stays false until the first flagged section, so the header appears only above a
        // table with rows, and if it is never printed the case gets the summary line instead.
        bool kopf = false;
        for (const SimTeilstrecke& t : f.teilstrecken) {
            if (!t.hinweisAbweichung && !t.hinweisGeraeusch) continue;
            if (!kopf) {
                b_.kopf({{2, "S"}, {4, "Strang"}, {27, "N"}, {29, "Teilstrecke"}},
                        {{56, "m' Ausl."}, {65, "m'"}, {76, "Abweichung"}, {87, "dpk[Pa]"}});
                kopf = true;
            }
            zeile(t);
        }
        if (!kopf)
            b_.text(3, grenze_ > 0 ? "Alle offenen Stellorgane innerhalb ±10 % und unter der "
                                     "Geräuschgrenze"
                                   : "Alle offenen Stellorgane innerhalb ±10 %");
        // The blank line that closes the table is written only when recommendations follow.
        if (kopf && !f.empfehlungen.empty()) b_.leer(); // the table ends
        for (const SimEmpfehlung& em : f.empfehlungen) {
            const std::string t = empfehlungText(em, ".");
            // lines after the first under the text after "Kreis N: "
            const std::size_t doppelpunkt = t.find(": ");
            // For "Kreis 12: ...", ": " is at index 8, so wrapped lines start at 3 + 8 + 2 = 13,
            // under the text after the colon. When there is no ": ", or it sits at index 12 or
            // later, wrapped lines start at column 3.
            const int weiter = doppelpunkt != std::string::npos && doppelpunkt < 12
                                   ? 3 + static_cast<int>(doppelpunkt) + 2
                                   : 3;
            b_.umbrochen(3, weiter, t);
        }
    }

    void zeile(const SimTeilstrecke& t) {
        // Out-of-range strand or section numbers are dropped so that St and T are only indexed in
        // range. A header may then stand above no row.
        if (t.strang < 1 || t.strang > kMaxS || t.teilstrecke < 1 || t.teilstrecke > kMaxN) return;
        AnhangZeile& z = b_.zeile();
        // Strand number and name (cut to 21) go at column 0, section number and name (cut to 18)
        // at column 26, and the flows in the project unit at 48 and 57.
        z.posten.push_back({0, zahl(t.strang, 3, 0) + " " + fitLinks(p_.St(t.strang).Rbez, 21)});
        z.posten.push_back({26, zahl(t.teilstrecke, 2, 0) + " " +
                                    fitLinks(p_.T(t.teilstrecke, t.strang).Tsbez, 18)});
        z.posten.push_back({48, zahl(t.auslegung * zeit_, 8, stellen_)});
        z.posten.push_back({57, zahl(t.strom * zeit_, 8, stellen_)});
        // A non-finite deviation leaves the cell empty. The third field marks a flagged item,
        // which also gets " !".
        if (std::isfinite(t.abweichung)) {
            const std::string a = fitRechts(abweichung(t.abweichung), 9);
            z.posten.push_back({67, t.hinweisAbweichung ? a + " !" : a, t.hinweisAbweichung});
        }
        if (t.mitDpk) {
            const std::string d = zahl(t.dpk, 8, 0);
            z.posten.push_back({79, t.hinweisGeraeusch ? d + " !" : d, t.hinweisGeraeusch});
        }
    }

    const Projekt& p_;
    const SimErgebnis& e_;
    const double zeit_;
    const int stellen_;
    const std::string je_;
    const double grenze_;
    const bool gas_; // a fan, not a pump
    AnhangBau b_;
};

} // namespace

std::vector<AnhangZeile> simulationsAnhang(const Projekt& p, const SimErgebnis& e) {
    return Anhang(p, e).zeilen();
}

} // namespace vornak
