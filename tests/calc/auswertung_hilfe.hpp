// Fixtures of the evaluation tests: networks whose figures can be worked out
// by hand. Sections "ohne Rohr" have no geometry and carry only a valve, so
// their pressure drop is exactly the valve's (dpk given, or in mode 3 what the
// reference strand leaves); pipe sections follow the worked example of the
// section calculation (water, D 0.05 m, L 10 m, k 0.1 mm: 1 kg/s gives
// 744.9 Pa).
#pragma once

#include "calc_hilfe.hpp"

namespace vornak::testhilfe {

// A section without geometry whose valve takes `dpk` (mode 2).
inline Teilstrecke& ventil(Projekt& p, int S, int N, const std::string& pte, float mp, float dpk) {
    Teilstrecke& t = rohr(p, S, N, pte, mp, 0.0f, 0.0f);
    t.Sto = 2;
    t.Dpin = dpk;
    if (p.St(S).NTs < N) p.St(S).NTs = static_cast<Int>(N);
    return t;
}

// A section without geometry with a control valve given by its kv (mode 1),
// the kv chosen so that the valve takes `dpk` at the flow `mp` of water:
// kv = V' / sqrt(dpk / Dp0), V' = mp / 1000.
inline Teilstrecke& regelventil(Projekt& p, int S, int N, const std::string& pte, float mp,
                                float dpk) {
    Teilstrecke& t = ventil(p, S, N, pte, mp, 0);
    t.Sto = 1;
    t.Kvin = static_cast<float>(mp / 1000.0 / std::sqrt(dpk / 100000.0));
    return t;
}

// A section without geometry whose valve takes up the rest (mode 3).
inline Teilstrecke& ausgleich(Projekt& p, int S, int N, const std::string& pte, float mp) {
    Teilstrecke& t = rohr(p, S, N, pte, mp, 0.0f, 0.0f);
    t.Sto = 3;
    if (p.St(S).NTs < N) p.St(S).NTs = static_cast<Int>(N);
    return t;
}

// A pipe section (D, L 10 m, k 0.1 mm).
inline Teilstrecke& leitung(Projekt& p, int S, int N, const std::string& pte, float mp,
                            float dia = 0.05f) {
    Teilstrecke& t = rohr(p, S, N, pte, mp, dia);
    if (p.St(S).NTs < N) p.St(S).NTs = static_cast<Int>(N);
    return t;
}

inline void kopf(Projekt& p, int S, const std::string& name, int stref, const std::string& anfang) {
    p.St(S).Rbez = name;
    p.St(S).Stref = static_cast<Int>(stref);
    p.T(0, S).Pte = anfang;
}

// Two circuits (flows in kg/s):
//
// Circuit 1, head strand 1 "Kessel": P -pipe 1- A -pipe D 0.025 m, 0.5- B
//   -boiler 1000 Pa (a component given by its drop), 1- R. Strand 2 "ohne
//   Ventil" (reference 1) from A to B: the same pipe with the same 0.5 kg/s, no
//   valve, so it needs exactly what strand 1 offers between A and B.
// Circuit 2, head strand 4 "Kreis 2": Q -control valve 25000 Pa, 0.5- C -coil
//   4000 Pa (component), 0.3- D -control valve 1000 Pa, 0.5- E. Strand 3
//   (reference 4, a lower number than its reference strand) from C to D:
//   control valve 500 Pa, then a valve taking up the rest, 0.2 kg/s.
inline std::unique_ptr<Projekt> zweiKreise() {
    auto p = wasserProjekt();
    kopf(*p, 1, "Kessel", 0, "P");
    leitung(*p, 1, 1, "A", 1);
    leitung(*p, 1, 2, "B", 0.5f, 0.025f);
    ventil(*p, 1, 3, "R", 1, 1000);
    kopf(*p, 2, "ohne Ventil", 1, "A");
    leitung(*p, 2, 1, "B", 0.5f, 0.025f);

    kopf(*p, 3, "Zweig", 4, "C");
    regelventil(*p, 3, 1, "Y", 0.2f, 500);
    ausgleich(*p, 3, 2, "D", 0.2f);
    kopf(*p, 4, "Kreis 2", 0, "Q");
    regelventil(*p, 4, 1, "C", 0.5f, 25000);
    ventil(*p, 4, 2, "D", 0.3f, 4000);
    regelventil(*p, 4, 3, "E", 0.5f, 1000);
    return p;
}

} // namespace vornak::testhilfe
