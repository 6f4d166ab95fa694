// Flows from heat loads and air changes: m' = Q / (c_p dT) with c_p of the
// project's fluid from the table of heat capacities, V' = n V for air.
#pragma once

#include "model/projekt.hpp"
#include "model/stoffwerte.hpp"

#include <string>

namespace vornak {

// Mass flow [kg/s] that carries the heat load Q [W] at the temperature
// difference dT [K] in a medium with c_p [kJ/(kg K)]: Q / (1000 c_p dT).
// 0 when one of the three is 0 or below (or not a number).
double massenstromAusLeistung(double Q, double cp, double dT);

// Volume flow [m3/s] of n air changes per hour [1/h] in a room of V [m3]:
// n V / 3600. 0 when n or V is 0 or below.
double volumenstromAusLuftwechsel(double n, double V);

// A flow per second in the project's time unit (per hour with Tim = 1), as
// stored in an input field.
Real stromInZeiteinheit(double proSekunde, const Grundlagen& g);

// The medium and temperature to start from: the medium and temperature that
// the name of the project's fluid row gives when the table holds that medium;
// else air (density below 2 kg/m3) or water, at 20 C.
struct MediumWahl {
    std::string medium;
    double t = 20;
    bool ausFluid = false; // taken from the fluid's name
};
MediumWahl mediumVorschlag(const Projekt& p, const Stoffwerte& s);

// What the window "Durchfluss aus Wärmeleistung" asks: the medium and its
// temperature, and either a heat load with its temperature difference or (for
// a gas) an air change rate with a room volume.
struct WaermelastEingabe {
    std::string medium;
    double t = 20;            // C
    bool luftwechsel = false; // V' = n V instead of m' = Q / (c_p dT)
    double Q = 0;             // W
    double dT = 0;            // K
    double n = 0;             // 1/h
    double V = 0;             // m3
    double cp = 0;            // kJ/(kg K); 0: from the table
};

// What it shows and writes.
struct WaermelastErgebnis {
    Stoffwert stoff;     // c_p and density of the table at t
    double cp = 0;       // the c_p used
    double mp = 0;       // kg/s
    double vp = 0;       // m3/s, with the project's density for a heat load
    bool masse = true;   // goes into Mpin; false: into Vpin
    Real eintrag = 0;    // the value in the project's time unit
    std::string warnung; // t outside the table, medium not in the table
};
// `dezimal` is the decimal separator of the numbers in the warning.
WaermelastErgebnis waermelastRechnen(const Projekt& p, const Stoffwerte& s,
                                     const WaermelastEingabe& e, char dezimal);

// Writes a flow into section t as the input that the calculation then uses:
// a mass flow into Mpin (Vpin becomes 0), a volume flow into Vpin (Mpin
// becomes 0). `wert` is in the project's time unit.
void stromEintragen(Teilstrecke& t, bool masse, Real wert);

} // namespace vornak
