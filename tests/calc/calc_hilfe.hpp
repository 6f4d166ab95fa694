// Helpers of the calculation tests: a water project, sections and strands,
// and a comparison "to the digits given".
#pragma once

#include "calc/berechnung.hpp"
#include "calc/texte.hpp"
#include "model/projekt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace vornak::testhilfe {

// Water (rho 1000, eta 0.001), kv standard water, flows per second.
inline std::unique_ptr<Projekt> wasserProjekt() {
    auto p = std::make_unique<Projekt>();
    p->Grd.Rhof = 1000;
    p->Grd.Etaf = 0.001f;
    p->Grd.KvStd = 1;
    p->Grd.Rho0 = 1000;
    p->Grd.Dp0 = 100000;
    p->Grd.KsVor = 0.1f;
    p->Grd.Tim = 0;
    p->Grd.TimTxt = "s";
    return p;
}

// A round pipe section: name, end point, mass flow; D 0.05 m, L 10 m, k 0.1 mm.
inline Teilstrecke& rohr(Projekt& p, int S, int N, const std::string& pte, float mpin,
                         float dia = 0.05f, float lang = 10, float ks = 0.1f) {
    Teilstrecke& t = p.T(N, S);
    t.Tsbez = "TS" + std::to_string(N);
    t.Pte = pte;
    t.Mpin = mpin;
    t.Par = 1;
    t.RK = 0;
    t.Dia = dia;
    t.Lang = lang;
    t.Ks = ks;
    return t;
}

// A strand of sections through the given points: points[0] is the start point,
// points[i] the end point of section i, flows[i - 1] its mass flow.
inline void strang(Projekt& p, int S, const std::string& name, int stref,
                   std::initializer_list<const char*> punkte,
                   std::initializer_list<float> fluesse) {
    p.St(S).Rbez = name;
    p.St(S).Stref = static_cast<Int>(stref);
    int N = 0;
    for (const char* pt : punkte) {
        if (N == 0)
            p.T(0, S).Pte = pt;
        else
            rohr(p, S, N, pt, *(fluesse.begin() + (N - 1)));
        ++N;
    }
    p.St(S).NTs = static_cast<Int>(N - 1);
}

// True when v shows as `text` with the digits given there: |v - text| is at most
// half a unit of its last digit (plus a little for the single-precision value).
inline ::testing::AssertionResult aufStellen(double v, const char* text) {
    const double soll = std::strtod(text, nullptr);
    const char* punkt = std::strchr(text, '.');
    int stellen = 0;
    if (punkt) stellen = static_cast<int>(std::strlen(punkt + 1));
    const double halbe = 0.5 * std::pow(10.0, -stellen) * (1 + 1e-6);
    if (std::fabs(v - soll) <= halbe) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << v << " does not show as " << text;
}

} // namespace vornak::testhilfe
