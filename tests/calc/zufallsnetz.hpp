// Generated networks for the simulation tests and the comparison with EPANET:
// two-pipe circuits of a head strand (pump, supply, a far consumer with a
// given pressure drop, return) and branch strands that leave the supply at Vi
// and rejoin the return at Ri, each with a consumer whose valve takes up the
// rest ("dp aus Referenzstrang"); some branches feed a sub-branch of their
// own, some sections have parallel paths, rectangular ducts, a valve of known
// kv or known pressure drop, and small flows in the laminar and critical range.
// Valves take their preset steps from a slot keyed by kv, one keyed by the mass
// flow per path, or none. The same seed gives the same network.
#pragma once

#include "calc/berechnung.hpp"
#include "calc/kreise.hpp"
#include "calc/simulation.hpp"
#include "model/projekt.hpp"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vornak::testnetz {

inline void ventilSlots(Projekt& p) {
    Stellorgan& kv = p.Sto[1];
    kv.Vfab = "Ventil kv";
    kv.Kvs = 12;
    kv.StgrV = 0;
    kv.Rho0V = 1000;
    kv.Dp0V = 100000;
    const float kvBis[] = {0.05f, 0.1f, 0.16f, 0.25f, 0.4f, 0.6f, 0.9f, 1.3f,
                           1.8f,  2.5f, 3.5f,  5.0f,  7.0f, 9.0f, 12.0f};
    for (std::size_t k = 0; k < std::size(kvBis); ++k) {
        kv.VeBis[k] = kvBis[k];
        kv.VeTxt[k] = std::to_string(k + 1);
    }
    Stellorgan& m = p.Sto[2];
    m.Vfab = "Ventil Massenstrom";
    m.Kvs = 12;
    m.StgrV = 1;
    m.Rho0V = 1000;
    m.Dp0V = 100000;
    const float mBis[] = {15, 25, 40, 60, 90, 130, 180, 250, 350, 500, 700, 1000, 1500, 2500, 4000};
    for (std::size_t k = 0; k < std::size(mBis); ++k) {
        m.VeBis[k] = mBis[k];
        m.VeTxt[k] = "M" + std::to_string(k + 1);
    }
}

class Zufall {
  public:
    explicit Zufall(unsigned saat) : g_(saat) {}
    double zahl(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    bool ja(double wahrscheinlich) { return zahl(0, 1) < wahrscheinlich; }

  private:
    std::mt19937 g_;
};

// The diameter (m) for a velocity of about v at mass flow kg/h.
inline float durchmesser(double kgh, double rho, double v) {
    const double q = kgh / 3600 / rho;
    return static_cast<float>(std::sqrt(4 * q / (3.14159 * v)));
}

class NetzBau {
  public:
    NetzBau(Projekt& p, Zufall& z) : p_(p), z_(z) {}

    // The next section of strand S.
    Teilstrecke& ts(int S, const std::string& ende, double kgh, double v) {
        const int N = ++p_.St(S).NTs;
        Teilstrecke& t = p_.T(N, S);
        t.Tsbez = "TS" + std::to_string(N);
        t.Pte = ende;
        t.Mpin = static_cast<Real>(kgh);
        t.Par = 1;
        if (z_.ja(0.1)) t.Par = 2;
        const double rho = p_.Grd.Rhof;
        t.Dia = durchmesser(kgh / t.Par, rho, v);
        if (z_.ja(0.15)) { // a rectangular duct of the same area
            t.RK = 1;
            const double seite = std::sqrt(3.14159 / 4) * t.Dia;
            const double verh = z_.zahl(1.2, 2.5);
            t.A1 = static_cast<Real>(seite * std::sqrt(verh));
            t.A2 = static_cast<Real>(seite / std::sqrt(verh));
        }
        // Keep the design Reynolds number out of the range 1500 to 4200: the
        // program's critical zone and EPANET's transition are different models
        // there (the comparison with EPANET would measure that, not the
        // solver), and design practice avoids it too.
        const double dh = t.RK == 1 ? 2.0 * t.A1 * t.A2 / (t.A1 + t.A2) : t.Dia;
        const double aa =
            t.RK == 1 ? static_cast<double>(t.A1) * t.A2 : 3.14159 / 4 * t.Dia * t.Dia;
        const double re = kgh / 3600 / t.Par * dh / (aa * p_.Grd.Etaf);
        if (re >= 1500 && re <= 4200) {
            const double klein = re / 4300, gross = re / 1400; // scale of all sides
            const double k = std::log(gross) < -std::log(klein) ? gross : klein;
            t.Dia = static_cast<Real>(t.Dia * k);
            t.A1 = static_cast<Real>(t.A1 * k);
            t.A2 = static_cast<Real>(t.A2 * k);
        }
        t.Lang = static_cast<Real>(z_.zahl(0.5, 12));
        t.Ks = static_cast<Real>(z_.ja(0.5) ? 0.0015 : z_.zahl(0.02, 0.2));
        t.Zeta[0] = static_cast<Real>(z_.zahl(0, 3));
        t.Anz[0] = static_cast<Int>(z_.ganz(0, 3));
        return t;
    }

    // A consumer: a section with single resistances and a valve that takes up the rest.
    Teilstrecke& verbraucher(int S, const std::string& ende, double kgh) {
        Teilstrecke& t = ts(S, ende, kgh, z_.zahl(0.1, 0.6));
        t.Lang = static_cast<Real>(z_.zahl(0.2, 1.0));
        t.Zeta[1] = static_cast<Real>(z_.zahl(2, 8));
        t.Anz[1] = 1;
        t.Sto = 3;
        t.VEnr = static_cast<Int>(z_.ganz(0, 2));
        return t;
    }

    Projekt& p_;
    Zufall& z_;
};

// One circuit with head strand H and branch strands from `naechster` on;
// returns the next free strand number. `praefix` makes its point names its own.
inline int kreisBauen(NetzBau& b, int H, int naechster, const std::string& praefix) {
    Projekt& p = b.p_;
    Zufall& z = b.z_;
    const int aeste = z.ganz(2, 6);
    struct Ast {
        int S;
        double kgh;
        int unter; // strand of its sub-branch, 0: none
        double unterKgh;
    };
    std::vector<Ast> liste;
    for (int i = 0; i < aeste; ++i) {
        Ast a{naechster++, z.zahl(20, 400), 0, 0};
        if (z.ja(0.35)) {
            a.unter = naechster++;
            a.unterKgh = a.kgh * z.zahl(0.2, 0.6);
        }
        liste.push_back(a);
    }
    const double ende = z.zahl(30, 300); // the far consumer on the head strand
    double summe = ende;
    for (const Ast& a : liste) summe += a.kgh;

    // Head strand: pump outlet, supply past V1..Vn, the far consumer, return past Rn..R1.
    p.St(H).Rbez = "Kreis " + praefix;
    p.T(0, H).Pte = praefix + "PU";
    double strom = summe;
    b.ts(H, praefix + "KV", strom, 0.8).Zeta[2] = 2;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        b.ts(H, praefix + "V" + std::to_string(i + 1), strom, z.zahl(0.5, 1.0));
        strom -= liste[i].kgh;
    }
    Teilstrecke& fern = b.ts(H, praefix + "FE", ende, 0.5);
    fern.Sto = 2; // the far consumer with its pressure drop given
    fern.Dpin = static_cast<Real>(z.zahl(8000, 25000));
    if (z.ja(0.3)) {
        Teilstrecke& kv = b.ts(H, praefix + "FV", ende, 0.5);
        kv.Sto = 1; // and a valve of known kv
        kv.Kvin = static_cast<Real>(ende / 1000 * z.zahl(0.5, 2.0));
        kv.VEnr = static_cast<Int>(z.ganz(0, 2));
    }
    for (std::size_t i = liste.size(); i-- > 0;) {
        b.ts(H, praefix + "R" + std::to_string(i + 1), strom, z.zahl(0.5, 1.0));
        strom += liste[i].kgh;
    }
    b.ts(H, praefix + "KR", summe, 0.8);

    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Ast& a = liste[i];
        const std::string n = std::to_string(i + 1);
        p.St(a.S).Rbez = "Ast " + praefix + n;
        p.St(a.S).Stref = static_cast<Int>(H);
        p.T(0, a.S).Pte = praefix + "V" + n;
        b.ts(a.S, praefix + "A" + n, a.kgh, z.zahl(0.3, 0.7));
        if (a.unter) {
            // The sub-branch leaves at An and rejoins at Bn; the branch's own
            // consumer between them carries the rest.
            b.verbraucher(a.S, praefix + "B" + n, a.kgh - a.unterKgh);
            p.St(a.unter).Rbez = "Unterast " + praefix + n;
            p.St(a.unter).Stref = static_cast<Int>(a.S);
            p.T(0, a.unter).Pte = praefix + "A" + n;
            b.ts(a.unter, praefix + "C" + n, a.unterKgh, z.zahl(0.1, 0.5));
            b.verbraucher(a.unter, praefix + "D" + n, a.unterKgh);
            b.ts(a.unter, praefix + "B" + n, a.unterKgh, z.zahl(0.1, 0.5));
        } else {
            b.verbraucher(a.S, praefix + "B" + n, a.kgh);
        }
        if (z.ja(0.3)) {
            Teilstrecke& dp = b.ts(a.S, praefix + "E" + n, a.kgh, 0.4);
            dp.Sto = 2; // a heat meter with its pressure drop given
            dp.Dpin = static_cast<Real>(z.zahl(500, 3000));
        }
        b.ts(a.S, praefix + "R" + n, a.kgh, z.zahl(0.3, 0.7));
    }
    return naechster;
}

struct Zufallsnetz {
    std::unique_ptr<Projekt> projekt;
    std::vector<Kreis> kreise; // kreiseFinden: one or two circuits
};

// A correct generated network for `saat`, or none (projekt empty) when the
// generated sizes leave a branch more pressure drop than its reference offers.
inline Zufallsnetz zufallsnetz(unsigned saat) {
    Zufallsnetz aus;
    for (unsigned versuch = 0; versuch < 20; ++versuch) {
        auto p = std::make_unique<Projekt>();
        Zufall z(saat * 7919u + versuch);
        Grundlagen& g = p->Grd;
        if (z.ja(0.5)) {
            g.Rhof = 977.76f; // water 70 °C
            g.Etaf = 0.0004035f;
        } else {
            g.Rhof = 1045; // ethylene glycol 30 %, 0 °C
            g.Etaf = 0.004298f;
        }
        g.KvStd = 1;
        g.Rho0 = 1000;
        g.Dp0 = 100000;
        g.KsVor = 0.045f;
        g.Tim = 1;
        g.TimTxt = "h";
        ventilSlots(*p);
        NetzBau b(*p, z);
        const int ende1 = kreisBauen(b, 1, 2, "");
        if (z.ja(0.3)) kreisBauen(b, ende1, ende1 + 1, "X");
        for (int i = 0; i < 3; ++i) NetzBerechnen(*p);
        if (p->T(0, 0).Ok != kTrue) continue;
        aus.kreise = kreiseFinden(*p);
        aus.projekt = std::move(p);
        return aus;
    }
    return aus;
}

} // namespace vornak::testnetz
