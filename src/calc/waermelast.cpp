/*
 * Turns a heat load or an air change rate into a flow for a section's input. waermelastRechnen
 * looks up c_p in the property table and computes mass and volume flow with the project's density.
 * It then converts the chosen flow to the project's time unit, and stromEintragen stores that
 * value in the section. mediumVorschlag gives the medium to start from.
 */
#include "calc/waermelast.hpp"

#include "calc/stufenwirkung.hpp"

namespace vornak {

double massenstromAusLeistung(double Q, double cp, double dT) {
    // !(x > 0) also refuses NaN. Q = 1000 W, c_p = 4.19 and dT = 20 K give 1000 / 83800 ≈ 0.0119
    // kg/s.
    if (!(Q > 0) || !(cp > 0) || !(dT > 0)) return 0;
    return Q / (1000.0 * cp * dT);
}

double volumenstromAusLuftwechsel(double n, double V) {
    if (!(n > 0) || !(V > 0)) return 0;
    // n = 2 /h and V = 90 m3 give 180 / 3600 = 0.05 m3/s.
    return n * V / 3600.0;
}

Real stromInZeiteinheit(double proSekunde, const Grundlagen& g) {
    // With Tim = 1, 0.05 m3/s becomes 180 per hour; any other Tim keeps the value per second.
    return static_cast<Real>(g.Tim == 1 ? proSekunde * 3600.0 : proSekunde);
}

MediumWahl mediumVorschlag(const Projekt& p, const Stoffwerte& s) {
    MediumWahl w;
    const int zeile = p.Grd.FluidNr;
    std::string medium;
    double t = 0;
    if (zeile >= 0 && zeile < kFluidRows &&
        fluidNameZerlegen(p.Fluid.FluidName[static_cast<std::size_t>(zeile)], medium, t) &&
        stoffwert(s, medium, t).gefunden) {
        w.medium = medium;
        w.t = t;
        w.ausFluid = true;
        return w;
    }
    w.medium = p.Grd.Rhof > 0 && p.Grd.Rhof < 2 ? "Luft" : "Wasser";
    return w;
}

WaermelastErgebnis waermelastRechnen(const Projekt& p, const Stoffwerte& s,
                                     const WaermelastEingabe& e, char dezimal) {
    WaermelastErgebnis r;
    r.stoff = stoffwert(s, e.medium, e.t);
    const std::string dez(1, dezimal);
    if (!r.stoff.gefunden) {
        // An air change needs no c_p, and a c_p typed in makes the table unneeded, so a missing
        // medium is warned about only when neither applies.
        if (e.cp <= 0 && !e.luftwechsel) r.warnung = "kein c_p für " + e.medium;
    } else if (!r.stoff.imBereich) {
        // The warning names the bound of the table nearer to t.
        const double rand = e.t < r.stoff.tMin ? r.stoff.tMin : r.stoff.tMax;
        r.warnung = e.medium + ": Tabelle von " + kurzZahl(r.stoff.tMin, dez) + " bis " +
                    kurzZahl(r.stoff.tMax, dez) + " °C, c_p und Dichte bei " + kurzZahl(rand, dez) +
                    " °C";
    }
    r.cp = e.cp > 0 ? e.cp : r.stoff.cp;
    const double rho = p.Grd.Rhof;
    if (e.luftwechsel) {
        r.masse = false;
        r.vp = volumenstromAusLuftwechsel(e.n, e.V);
        // The density is the project's Rhof, not the table's; with Rhof at 0 or below, the derived
        // flow stays 0.
        r.mp = rho > 0 ? r.vp * rho : 0;
        r.eintrag = stromInZeiteinheit(r.vp, p.Grd);
    } else {
        r.masse = true;
        r.mp = massenstromAusLeistung(e.Q, r.cp, e.dT);
        r.vp = rho > 0 ? r.mp / rho : 0;
        r.eintrag = stromInZeiteinheit(r.mp, p.Grd);
    }
    return r;
}

void stromEintragen(Teilstrecke& t, bool masse, Real wert) {
    if (masse) {
        t.Mpin = wert;
        // The other input is cleared so that only one of Mpin and Vpin holds a flow.
        t.Vpin = 0;
    } else {
        t.Vpin = wert;
        t.Mpin = 0;
    }
}

} // namespace vornak
