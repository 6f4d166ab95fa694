// The pressure drop of a section as a function of its mass flow.
#include "calc/hydraulik.hpp"

#include "calc/reibung.hpp"

#include <cmath>

namespace vornak {

namespace {

constexpr double kLn10 = 2.302585092994045684;

// Below this Reynolds number both laws are laminar, and the pressure drop is
// taken from the laminar law directly (64/Re would overflow near zero flow).
constexpr double kReLaminarDirekt = 1.0;

// The program's own friction factor (that of the section calculation) with the
// elasticity of the range it lies in: laminar 64/Re (-1), critical zone
// lamda(2320) * Re / 2320 (+1), turbulent Colebrook-White (implicit
// differentiation of 1/sqrt(l) = -2 log10(k/(3.71 D) + 2.51/(Re sqrt(l))).
Reibwert programm(double re, double ks, double dh) {
    Reibwert r;
    const Reibung f =
        reibungszahl(static_cast<float>(re), static_cast<float>(ks), static_cast<float>(dh));
    if (f.fehler != Rechenfehler::keiner || !(f.lamda > 0)) return r;
    r.lamda = static_cast<double>(f.lamda);
    switch (f.regime) {
    case Regime::Laminar:
        r.elastizitaet = -1;
        break;
    case Regime::Kritisch:
        r.elastizitaet = 1;
        break;
    case Regime::Turbulent: {
        const double x = ks / 1000 / dh / 3.71 + 2.51 / (re * std::sqrt(r.lamda));
        const double c = 2 * 2.51 / (kLn10 * x * re);
        r.elastizitaet = -2 * c / (1 + c);
        break;
    }
    }
    r.ok = std::isfinite(r.lamda) && std::isfinite(r.elastizitaet);
    return r;
}

// EPANET's Darcy-Weisbach friction factor (its manual, "Analysis Algorithms").
Reibwert swameeJain(double re, double ks, double dh) {
    Reibwert r;
    const double e = ks / 1000 / dh; // relative roughness
    if (re <= 2000) {
        r.lamda = 64 / re;
        r.elastizitaet = -1;
    } else if (re >= 4000) {
        // f = 0.25 / log10(e / 3.7 + 5.74 / Re^0.9)^2
        const double y1 = 5.74 / std::pow(re, 0.9);
        const double y = e / 3.7 + y1;
        const double l = std::log(y);
        r.lamda = kLn10 * kLn10 / (4 * l * l);
        r.elastizitaet = 1.8 * y1 / (y * l);
    } else {
        // Dunlop's cubic between the laminar value at Re 2000 and the
        // Swamee-Jain value and slope at Re 4000, in R = Re / 2000.
        const double y1 = 5.74 / std::pow(4000.0, 0.9);
        const double y2 = e / 3.7 + y1;
        const double y3 = -2 / kLn10 * std::log(y2);
        const double fa = 1 / (y3 * y3);
        const double fb = fa * (2 - 3.6 / kLn10 * y1 / (y2 * y3));
        const double x1 = 7 * fa - fb;
        const double x2 = 0.128 - 17 * fa + 2.5 * fb;
        const double x3 = -0.128 + 13 * fa - 2 * fb;
        const double x4 = 0.032 - 3 * fa + 0.5 * fb;
        const double R = re / 2000;
        r.lamda = x1 + R * (x2 + R * (x3 + R * x4));
        r.elastizitaet = R * (x2 + R * (2 * x3 + R * 3 * x4)) / r.lamda;
    }
    r.ok = r.lamda > 0 && std::isfinite(r.lamda) && std::isfinite(r.elastizitaet);
    return r;
}

} // namespace

Reibwert reibwert(Reibungsgesetz gesetz, double re, double ks, double dh) {
    if (!(re > 0) || !(ks > 0) || !(dh > 0)) return {};
    if (re < kReLaminarDirekt) return {64 / re, -1, true};
    return gesetz == Reibungsgesetz::Programm ? programm(re, ks, dh) : swameeJain(re, ks, dh);
}

bool druckverlust(const Widerstand& w, Reibungsgesetz gesetz, double m, double& dp, double& dpdm) {
    const double am = std::fabs(m);
    double reibung = 0;
    double steigung = 0;
    if (w.a > 0) {
        const double re = am * w.reJeStrom;
        if (re < kReLaminarDirekt) {
            // 64 / Re * a * m^2 = 64 a / reJeStrom * m
            const double k = 64 * w.a / w.reJeStrom;
            reibung = k * am;
            steigung = k;
        } else {
            const Reibwert r = reibwert(gesetz, re, w.ks, w.dh);
            if (!r.ok) return false;
            reibung = r.lamda * w.a * am * am;
            steigung = (2 + r.elastizitaet) * reibung / am;
        }
    }
    const double quadratisch = w.b * am * am;
    dp = (m < 0 ? -1 : 1) * (reibung + quadratisch);
    dpdm = steigung + 2 * w.b * am;
    return std::isfinite(dp) && std::isfinite(dpdm);
}

} // namespace vornak
