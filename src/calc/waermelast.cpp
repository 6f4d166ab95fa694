#include "calc/waermelast.hpp"

namespace vornak {

double massenstromAusLeistung(double Q, double cp, double dT) {
    if (!(Q > 0) || !(cp > 0) || !(dT > 0)) return 0;
    return Q / (1000.0 * cp * dT);
}

double volumenstromAusLuftwechsel(double n, double V) {
    if (!(n > 0) || !(V > 0)) return 0;
    return n * V / 3600.0;
}

Real stromInZeiteinheit(double proSekunde, const Grundlagen& g) {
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

void stromEintragen(Teilstrecke& t, bool masse, Real wert) {
    if (masse) {
        t.Mpin = wert;
        t.Vpin = 0;
    } else {
        t.Vpin = wert;
        t.Mpin = 0;
    }
}

} // namespace vornak
