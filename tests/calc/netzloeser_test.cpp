// The network solver on small networks whose flows are known by hand, and the
// pressure drop of a link under both friction laws.

#include "calc/netzloeser.hpp"
#include "calc/reibung.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vornak {

namespace {

// A link with only a quadratic resistance: dp = b m^2.
NetzStrecke quadratisch(int von, int nach, double b) {
    NetzStrecke s;
    s.von = von;
    s.nach = nach;
    s.w.b = b;
    return s;
}

NetzPumpe pumpe(int von, int nach, PumpenArt art, double h0, double m0) {
    NetzPumpe p;
    p.von = von;
    p.nach = nach;
    p.art = art;
    p.druck = h0;
    p.strom = m0;
    return p;
}

} // namespace

TEST(Hydraulik, SlopeOfThePressureDropIsItsDerivativeInEveryRange) {
    // A 20 mm pipe, 10 m, k 0.1 mm, water: Re per kg/s = Dh / (Aa eta).
    Widerstand w;
    const double dh = 0.02;
    const double aa = 3.14159 / 4 * dh * dh;
    w.dh = dh;
    w.ks = 0.1;
    w.reJeStrom = dh / (aa * 0.001);
    w.a = 10 / dh / (2 * 1000 * aa * aa);
    w.b = 3 / (2 * 1000 * aa * aa);
    for (Reibungsgesetz g : {Reibungsgesetz::Programm, Reibungsgesetz::SwameeJain}) {
        // Re 0.5 (direct laminar), 800, 1900 (critical zone of the program's
        // law), 3000 (Dunlop's zone), 20000, 300000.
        for (double re : {0.5, 800.0, 1900.0, 3000.0, 20000.0, 300000.0}) {
            const double m = re / w.reJeStrom;
            double dp = 0, s = 0, dp1 = 0, s1 = 0, dp2 = 0, s2 = 0;
            ASSERT_TRUE(druckverlust(w, g, m, dp, s));
            ASSERT_TRUE(druckverlust(w, g, m * (1 + 1e-5), dp1, s1));
            ASSERT_TRUE(druckverlust(w, g, m * (1 - 1e-5), dp2, s2));
            const double numerisch = (dp1 - dp2) / (2e-5 * m);
            // The program's factor is rounded to single precision: a looser bound.
            EXPECT_NEAR(s / numerisch, 1.0, g == Reibungsgesetz::Programm ? 2e-2 : 1e-6)
                << "Re " << re;
            double dpn = 0, sn = 0;
            ASSERT_TRUE(druckverlust(w, g, -m, dpn, sn));
            EXPECT_EQ(dpn, -dp);
            EXPECT_EQ(sn, s);
        }
    }
}

TEST(Hydraulik, FrictionLaws) {
    // The program's law is the section calculation's friction factor.
    const Reibung r = reibungszahl(25465.0f, 0.1f, 0.05f);
    const Reibwert p = reibwert(Reibungsgesetz::Programm, 25465.0, 0.1, 0.05);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.lamda, static_cast<double>(r.lamda));
    // Swamee-Jain at Re 1e5, k/D = 0.002: 0.25 / log10(0.002 / 3.7 + 5.74 / 1e5^0.9)^2.
    const Reibwert sj = reibwert(Reibungsgesetz::SwameeJain, 1e5, 0.1, 0.05);
    const double l = std::log10(0.002 / 3.7 + 5.74 / std::pow(1e5, 0.9));
    EXPECT_NEAR(sj.lamda, 0.25 / (l * l), 1e-15);
    // Dunlop's cubic joins 64/Re at Re 2000 and Swamee-Jain at Re 4000.
    EXPECT_NEAR(reibwert(Reibungsgesetz::SwameeJain, 2000 + 1e-9, 0.1, 0.05).lamda, 0.032, 1e-9);
    const double l4 = std::log10(0.002 / 3.7 + 5.74 / std::pow(4000.0, 0.9));
    EXPECT_NEAR(reibwert(Reibungsgesetz::SwameeJain, 4000 - 1e-9, 0.1, 0.05).lamda,
                0.25 / (l4 * l4), 1e-9);
    EXPECT_DOUBLE_EQ(reibwert(Reibungsgesetz::SwameeJain, 1500, 0.1, 0.05).lamda, 64.0 / 1500);
    // No factor without roughness or diameter.
    EXPECT_FALSE(reibwert(Reibungsgesetz::Programm, 1e4, 0, 0.05).ok);
}

TEST(NetzLoeser, PumpModelsOnOneLoopAndParallelBranches) {
    // Pump from node 0 (suction, the reference) to node 1; two branches from 1
    // to 2 (b = 4000 and 1000) and a return 2 -> 0 (b = 500). The branches
    // together: 1/sqrt(b) = 1/sqrt(4000) + 1/sqrt(1000) -> b = 444.44;
    // the loop: 944.44 m^2 = H(m).
    NetzModell n;
    n.knoten = 3;
    n.strecken = {quadratisch(1, 2, 4000), quadratisch(1, 2, 1000), quadratisch(2, 0, 500)};
    const double bAst = 1 / std::pow(1 / std::sqrt(4000.0) + 1 / std::sqrt(1000.0), 2);
    const double b = bAst + 500;
    const double h0 = 10000, m0 = 3;
    struct Fall {
        PumpenArt art;
        double m; // by hand
    };
    const Fall faelle[] = {
        // b m^2 = h0
        {PumpenArt::Konstant, std::sqrt(h0 / b)},
        // b m^2 = h0 (1/2 + m / (2 m0)): the positive root of the quadratic
        {PumpenArt::Proportional,
         (h0 / (2 * m0) + std::sqrt(h0 * h0 / (4 * m0 * m0) + 2 * b * h0)) / (2 * b)},
        // b m^2 = h0 (4/3 - m^2 / (3 m0^2))
        {PumpenArt::Kennlinie, std::sqrt(4.0 / 3 * h0 / (b + h0 / (3 * m0 * m0)))},
    };
    for (const Fall& f : faelle) {
        n.pumpen = {pumpe(0, 1, f.art, h0, m0)};
        const NetzLoesung l = netzLoesen(n, {1, 1, 1});
        ASSERT_TRUE(l.ok) << l.fehler;
        EXPECT_NEAR(l.pumpenStrom[0], f.m, 1e-6 * f.m);
        EXPECT_NEAR(l.strom[2], f.m, 1e-6 * f.m);
        // The branches split as 1 / sqrt(b).
        EXPECT_NEAR(l.strom[1] / l.strom[0], 2.0, 1e-6);
        EXPECT_NEAR(l.strom[0] + l.strom[1], f.m, 1e-6 * f.m);
        EXPECT_EQ(l.druck[0], 0.0);
        EXPECT_NEAR(l.druck[1], pumpenDruck(f.art, h0, m0, f.m), 1e-6 * h0);
        EXPECT_NEAR(l.druck[2], 500 * f.m * f.m, 1e-6 * h0);
        EXPECT_LE(l.bilanz, 1e-9);
        EXPECT_LE(l.iterationen, 30);
    }
}

TEST(NetzLoeser, LaminarLinkAndZeroResistance) {
    // A laminar pipe (dp = 64 a / reJeStrom m = 2000 m) in series with a
    // link without any resistance and a quadratic one (1000 m^2), constant head
    // 3000 Pa: 1000 m^2 + 2000 m = 3000 -> m = 1 (the link without resistance
    // takes only 1e-5 of the head per unit of flow at most).
    NetzModell n;
    n.knoten = 4;
    NetzStrecke lam;
    lam.von = 1;
    lam.nach = 2;
    lam.w.reJeStrom = 100; // Re 100 at 1 kg/s
    lam.w.a = 2000.0 * 100 / 64;
    lam.w.ks = 0.1;
    lam.w.dh = 0.01;
    NetzStrecke leer;
    leer.von = 2;
    leer.nach = 3;
    n.strecken = {lam, leer, quadratisch(3, 0, 1000)};
    n.pumpen = {pumpe(0, 1, PumpenArt::Konstant, 3000, 1)};
    for (Reibungsgesetz g : {Reibungsgesetz::Programm, Reibungsgesetz::SwameeJain}) {
        LoeserVorgaben v;
        v.gesetz = g;
        const NetzLoesung l = netzLoesen(n, {0.5, 0.5, 0.5}, v);
        ASSERT_TRUE(l.ok) << l.fehler;
        EXPECT_NEAR(l.strom[0], 1.0, 1e-5);
        EXPECT_NEAR(l.druck[2] - l.druck[3], 0, 1e-4 * 3000);
    }
}

TEST(NetzLoeser, DeadEndsAndPartsWithoutPump) {
    // Loop 0 -> 1 -> 0 with a dead end 1 -> 2 -> 3 (3 has no other link), and
    // a separate part 4 - 5 without a pump.
    NetzModell n;
    n.knoten = 6;
    n.strecken = {quadratisch(1, 0, 1000), quadratisch(1, 2, 50), quadratisch(2, 3, 80),
                  quadratisch(4, 5, 10)};
    n.pumpen = {pumpe(0, 1, PumpenArt::Konstant, 4000, 2)};
    const NetzLoesung l = netzLoesen(n, {2, 1, 1, 1});
    ASSERT_TRUE(l.ok) << l.fehler;
    EXPECT_NEAR(l.strom[0], 2.0, 1e-9);
    EXPECT_NEAR(l.strom[1], 0.0, 1e-9);
    EXPECT_NEAR(l.strom[2], 0.0, 1e-9);
    EXPECT_NEAR(l.druck[3], 4000, 1e-6);
    EXPECT_EQ(l.strom[3], 0.0);
    EXPECT_TRUE(std::isnan(l.druck[4]));
    EXPECT_TRUE(l.ohnePumpe[4] && l.ohnePumpe[5]);
    EXPECT_FALSE(l.ohnePumpe[0] || l.ohnePumpe[3]);
}

TEST(NetzLoeser, TwoCircuitsInOnePart) {
    // Circuit A: pump 0 -> 1 (6000 Pa), link 1 -> 0 (b 1500): 2 kg/s.
    // Circuit B shares node 0: pump 0 -> 2 of 2000 Pa, link 2 -> 0 (b 2000): 1 kg/s.
    // Node 0 is the reference of the part (first pump); node 2 is solved with
    // the offset of the second pump.
    for (PumpenArt art : {PumpenArt::Konstant, PumpenArt::Kennlinie}) {
        NetzModell n;
        n.knoten = 3;
        n.strecken = {quadratisch(1, 0, 1500), quadratisch(2, 0, 2000)};
        n.pumpen = {pumpe(0, 1, art, 6000, 2), pumpe(0, 2, art, 2000, 1)};
        const NetzLoesung l = netzLoesen(n, {1, 1});
        ASSERT_TRUE(l.ok) << l.fehler;
        EXPECT_NEAR(l.strom[0], 2, 1e-6);
        EXPECT_NEAR(l.strom[1], 1, 1e-6);
        EXPECT_NEAR(l.pumpenStrom[1], 1, 1e-6);
        EXPECT_NEAR(l.druck[2], 2000, 1e-3);
    }
}

TEST(NetzLoeser, FailuresAreReported) {
    NetzModell n;
    n.knoten = 2;
    n.strecken = {quadratisch(1, 0, 1000)};
    // Two pumps of fixed head between the same nodes contradict each other.
    n.pumpen = {pumpe(0, 1, PumpenArt::Konstant, 4000, 2),
                pumpe(0, 1, PumpenArt::Konstant, 3000, 1)};
    NetzLoesung l = netzLoesen(n, {});
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.fehler, "Pumpen fester Förderhöhe bilden eine Masche");
    // Too few iterations.
    n.pumpen = {pumpe(0, 1, PumpenArt::Kennlinie, 4000, 2)};
    LoeserVorgaben v;
    v.iterationenMax = 1;
    l = netzLoesen(n, {0.1}, v);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.fehler, "keine Konvergenz nach 1 Iterationen");
    // A node number outside the network.
    n.strecken = {quadratisch(1, 7, 1000)};
    EXPECT_FALSE(netzLoesen(n, {}).ok);
    // A friction factor that cannot be computed (no roughness).
    NetzStrecke rau;
    rau.von = 1;
    rau.nach = 0;
    rau.w.a = 1000;
    rau.w.reJeStrom = 1e5;
    rau.w.dh = 0.01;
    n.strecken = {rau};
    l = netzLoesen(n, {1});
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.fehlerStrecke, 0);
}

} // namespace vornak
