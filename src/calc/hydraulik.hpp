// The pressure drop of a section as a function of its mass flow, for the
// network simulation: friction over the length, the single resistances and the
// valve, each path of a section with parallel paths carrying its share.
//
// dp(m) = sgn(m) * (lamda(Re) * a + b) * m^2, with Re = |m| * reJeStrom:
//   a = L / Dh / (2 rho (Par Aa)^2)                      friction
//   b = Zetot / (2 rho (Par Aa)^2)                       single resistances
//     + Dp0 / (Rho0 rho (Par kv)^2)                      valve with kv per path
//   reJeStrom = Dh / (Par Aa eta)
// which at the design flow gives exactly what the section calculation stored:
// Dpl = lamda L / Dh Pd, Dpz = Zetot Pd, Dpk = Dp0 Rhof / Rho0 (Vp / Par / kv)^2.
#pragma once

#include <cstdint>

namespace vornak {

// Which friction factor the simulation takes. A parameter of every solve, so
// that a comparison can swap it.
enum class Reibungsgesetz : std::uint8_t {
    // The program's own: the section calculation's friction factor (Colebrook-White
    // by six fixed-point steps, the laminar law and the critical zone below Re 2320).
    Programm,
    // EPANET's Darcy-Weisbach: 64/Re up to Re 2000, the Swamee-Jain
    // approximation of Colebrook-White from Re 4000, and between them the cubic
    // interpolation of Dunlop (1991) that EPANET's manual gives.
    SwameeJain,
};

// A friction factor and its elasticity d ln(lamda) / d ln(Re), which gives the
// slope of the pressure drop: d ln(dp) / d ln(m) = 2 + elastizitaet.
struct Reibwert {
    double lamda = 0;
    double elastizitaet = 0;
    bool ok = false; // false: the friction factor cannot be computed there
};

// The friction factor at Reynolds number `re` (>= 0), roughness `ks` in mm and
// hydraulic diameter `dh` in m (both > 0). Below Re 1 both laws are laminar and
// the factor is 64/Re (infinite at 0: callers use the laminar pressure drop
// directly there, see druckverlust).
Reibwert reibwert(Reibungsgesetz gesetz, double re, double ks, double dh);

// The characteristic of one section link (see the head of this file).
struct Widerstand {
    double a = 0;         // friction coefficient; 0: no friction (no length or no diameter)
    double b = 0;         // coefficient of the single resistances and the valve
    double reJeStrom = 0; // Reynolds number per kg/s
    double ks = 0;        // roughness mm
    double dh = 0;        // hydraulic diameter m
};

// The pressure drop dp (Pa, sign of m) and its slope dpdm (Pa per kg/s, >= 0)
// at the mass flow m (kg/s). False when the friction factor cannot be
// computed at that flow.
bool druckverlust(const Widerstand& w, Reibungsgesetz gesetz, double m, double& dp, double& dpdm);

} // namespace vornak
