// Section calculation: the worked examples, the valve modes, the preset step
// and the final step.
#include "calc_hilfe.hpp"

namespace vornak {
namespace {

using testhilfe::aufStellen;
using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

TEST(CalcTeilstrecke, WorkedExampleTurbulent) {
    auto p = wasserProjekt();
    rohr(*p, 1, 1, "B", 1.0f);
    const Bericht b = Ncalc(*p, 1, 1);
    const Teilstrecke& t = p->T(1, 1);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    EXPECT_FALSE(b.fehlerRot);
    EXPECT_FALSE(b.hinweisOrange);
    EXPECT_EQ(b.abbruch, "");
    EXPECT_TRUE(aufStellen(t.Mp, "1"));
    EXPECT_TRUE(aufStellen(t.Vp, "0.001"));
    EXPECT_TRUE(aufStellen(t.Dh, "0.05"));
    EXPECT_TRUE(aufStellen(t.Aa, "0.001963"));
    EXPECT_TRUE(aufStellen(t.Vv, "0.5093"));
    EXPECT_TRUE(aufStellen(t.Pd, "129.69"));
    EXPECT_TRUE(aufStellen(t.Re, "25465"));
    EXPECT_TRUE(aufStellen(t.Lamda, "0.02872"));
    EXPECT_EQ(t.Flow, "Turbulent");
    EXPECT_TRUE(aufStellen(t.Rr, "74.49"));
    EXPECT_TRUE(aufStellen(t.Dpl, "744.9"));
    EXPECT_TRUE(aufStellen(t.Dp, "744.9"));
    EXPECT_EQ(t.Zetot, 0.0f);
    EXPECT_EQ(t.Dpz, 0.0f);
    EXPECT_EQ(t.Dpk, 0.0f);
    EXPECT_TRUE(aufStellen(t.Vol, "0.01963"));
    EXPECT_EQ(t.Ok, kTrue);
    EXPECT_EQ(t.OkStrom, kTrue);
    EXPECT_EQ(p->St(1).NTs, 1);
    EXPECT_FALSE(b.hlRr);
    EXPECT_FALSE(b.hlDpz);
    EXPECT_FALSE(b.hlDpk);
}

TEST(CalcTeilstrecke, WorkedExampleCriticalAndLaminar) {
    auto p = wasserProjekt();
    rohr(*p, 1, 1, "B", 0.07f);
    rohr(*p, 2, 1, "B", 0.05f);
    Ncalc(*p, 1, 1);
    Ncalc(*p, 2, 1);
    EXPECT_TRUE(aufStellen(p->T(1, 1).Re, "1782.5"));
    EXPECT_EQ(p->T(1, 1).Flow, "Kritisch");
    EXPECT_TRUE(aufStellen(p->T(1, 1).Lamda, "0.03746"));
    EXPECT_TRUE(aufStellen(p->T(1, 2).Re, "1273.2"));
    EXPECT_EQ(p->T(1, 2).Flow, "Laminar");
    EXPECT_TRUE(aufStellen(p->T(1, 2).Lamda, "0.05027"));
    EXPECT_FLOAT_EQ(p->T(1, 2).Lamda, 64.0f / p->T(1, 2).Re);
}

TEST(CalcTeilstrecke, HoursGiveTheSameResults) {
    auto p = wasserProjekt();
    auto q = wasserProjekt();
    rohr(*p, 1, 1, "B", 1.0f);
    q->Grd.Tim = 1;
    rohr(*q, 1, 1, "B", 3600.0f);
    Ncalc(*p, 1, 1);
    Ncalc(*q, 1, 1);
    const Teilstrecke& a = p->T(1, 1);
    const Teilstrecke& b = q->T(1, 1);
    EXPECT_EQ(b.Mp, 1.0f);
    EXPECT_EQ(a.Vp, b.Vp);
    EXPECT_EQ(a.Vv, b.Vv);
    EXPECT_EQ(a.Re, b.Re);
    EXPECT_EQ(a.Lamda, b.Lamda);
    EXPECT_EQ(a.Rr, b.Rr);
    EXPECT_EQ(a.Dp, b.Dp);
}

TEST(CalcTeilstrecke, ZetaValues) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.Zeta[0] = 0.5f;
    t.Anz[0] = 2;
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Zetot, "1"));
    EXPECT_TRUE(aufStellen(t.Dpz, "129.69"));
    EXPECT_TRUE(aufStellen(t.Dp, "874.6"));

    // A value with count 0 counts once.
    t.Zeta[1] = 2.5f;
    t.Anz[1] = 0;
    Ncalc(*p, 1, 1);
    EXPECT_EQ(t.Anz[1], 1);
    EXPECT_TRUE(aufStellen(t.Zetot, "3.5"));
}

// A length or a count below 0 stops the section with its message, as a side
// length below 0 does; a negative zeta (a junction) is a valid input, and a
// count of 0 counts once. The strand of two sections and the network follow
// the section's flag.
TEST(CalcTeilstrecke, NegativeLengthAndCountStopNegativeZetaIsValid) {
    struct Fall {
        const char* was;
        void (*setzen)(Teilstrecke&);
        const char* fehler;
        Int ok;
    };
    const Fall faelle[] = {
        {"L < 0", [](Teilstrecke& t) { t.Lang = -5; }, " unzulässige Länge  ", kFalse},
        {"count < 0",
         [](Teilstrecke& t) {
             t.Zeta[0] = 0.3f;
             t.Anz[0] = -3;
         },
         " unzulässige Anzahl  ", kFalse},
        {"count < 0 in the last row, without zeta", [](Teilstrecke& t) { t.Anz[2] = -1; },
         " unzulässige Anzahl  ", kFalse},
        {"L < 0 comes first",
         [](Teilstrecke& t) {
             t.Lang = -1;
             t.Anz[1] = -1;
         },
         " unzulässige Länge  ", kFalse},
        {"count 0 counts once",
         [](Teilstrecke& t) {
             t.Zeta[0] = 0.3f;
             t.Anz[0] = 0;
         },
         "", kTrue},
        {"zeta < 0 stays valid",
         [](Teilstrecke& t) {
             t.Zeta[0] = -0.9f;
             t.Anz[0] = 1;
         },
         "", kTrue},
        {"L 0: fittings only",
         [](Teilstrecke& t) {
             t.Lang = 0;
             t.Zeta[0] = 1;
         },
         "", kTrue},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = wasserProjekt();
        strang(*p, 1, "Haupt", 0, {"A", "B", "C"}, {1.0f, 1.0f});
        Teilstrecke& t = p->T(1, 1);
        t.Dpl = 4711; // what an earlier calculation left
        f.setzen(t);
        const Bericht b = Ncalc(*p, 1, 1);
        EXPECT_EQ(b.fehler, f.fehler);
        EXPECT_EQ(b.fehlerRot, f.ok == kFalse);
        EXPECT_EQ(t.Ok, f.ok);
        if (f.ok == kFalse) {
            EXPECT_EQ(t.Dpl, 4711.0f) << "the calculation stopped before the friction";
        } else {
            EXPECT_GE(t.Dpl, 0.0f);
            EXPECT_EQ(t.Zetot, static_cast<Real>(t.Zeta[0] * t.Anz[0]));
            EXPECT_EQ(t.Dp, t.Dpl + t.Dpz);
        }
        NetzBerechnen(*p);
        EXPECT_EQ(p->T(0, 1).Ok, f.ok) << "strand";
        EXPECT_EQ(p->T(0, 0).Ok, f.ok) << "network";
    }
}

TEST(CalcTeilstrecke, NoFlowComputesNothing) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 0.0f);
    t.Dp = 123;
    t.Re = 7;
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(b.fehler, " unzulässiger Durchfluss  ");
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(t.Ok, kFalse);
    EXPECT_EQ(t.Dp, 123.0f);
    EXPECT_EQ(t.Re, 7.0f);
}

TEST(CalcTeilstrecke, MassFlowWinsOverVolumeFlow) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.Vpin = 5;
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Vp, "0.001"));
    t.Mpin = 0;
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Mp, "5000"));
    EXPECT_TRUE(aufStellen(t.Vp, "5"));
}

TEST(CalcTeilstrecke, RectangleWithOneSideZero) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.RK = 1;
    t.A1 = 0;
    t.A2 = 0.2f;
    t.Lamda = 9;
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(t.Dh, 0.0f);
    EXPECT_EQ(t.Aa, 0.0f);
    EXPECT_EQ(b.fehler, " unzulässiger hydraulischer Durchmesser  ");
    EXPECT_EQ(t.Lamda, 0.0f);
    EXPECT_EQ(t.Flow, "");
    EXPECT_EQ(t.Dp, 0.0f);
    EXPECT_EQ(t.Ok, kFalse);
}

TEST(CalcTeilstrecke, ValveOnlySectionIsValid) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f, 0.0f, 0.0f);
    t.Sto = 2;
    t.Dpin = 5000;
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(t.Ok, kTrue);
    EXPECT_EQ(t.Dp, 5000.0f);
    EXPECT_EQ(t.Dpk, 5000.0f);
    EXPECT_TRUE(aufStellen(t.Kvb, "0.0044721")); // 0.001 * sqrt(100000 / 5000)
    EXPECT_EQ(t.Zetav, 0.0f);
}

TEST(CalcTeilstrecke, KvKnown) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.Sto = 1;
    t.Kvin = 0.001f; // the flow itself: dpk = Dp0
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Dpk, "100000"));
    EXPECT_TRUE(aufStellen(t.Zetav, "771.06")); // 2 * 100 * (0.0019635 / 0.001)^2
    EXPECT_TRUE(aufStellen(t.Dp, "100744.9"));
    // Per hour: 3.6 m3/h is the same valve.
    p->Grd.Tim = 1;
    t.Mpin = 3600;
    t.Kvin = 3.6f;
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Kvb, "0.001"));
    EXPECT_TRUE(aufStellen(t.Dpk, "100000"));
}

TEST(CalcTeilstrecke, UnnamedSection) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B2", 1.0f);
    t.Tsbez.clear();
    Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(t.Tsbez, "..-B2");
    EXPECT_EQ(b.fehler, "");
    Teilstrecke& u = rohr(*p, 2, 1, "", 1.0f);
    u.Tsbez.clear();
    b = Ncalc(*p, 2, 1);
    EXPECT_EQ(b.fehler, " keine Bezeichnung  ");
    EXPECT_EQ(u.Ok, kFalse);
    EXPECT_EQ(u.Tsbez, "");
}

TEST(CalcTeilstrecke, GradientHighlight) {
    auto p = wasserProjekt();
    // About 150 Pa/m with water.
    rohr(*p, 1, 1, "B", 1.45f);
    Bericht b = Ncalc(*p, 1, 1);
    EXPECT_GT(p->T(1, 1).Rr, 120.0f);
    EXPECT_TRUE(b.hlRr);
    rohr(*p, 1, 1, "B", 1.0f);
    b = Ncalc(*p, 1, 1);
    EXPECT_FALSE(b.hlRr);
    // Air: 1 Pa/m is already high.
    p->Grd.Rhof = 1.2f;
    p->Grd.Etaf = 0.0000182f;
    rohr(*p, 1, 1, "B", 0.02f, 0.1f);
    b = Ncalc(*p, 1, 1);
    EXPECT_GT(p->T(1, 1).Rr, 0.8f);
    EXPECT_LT(p->T(1, 1).Rr, 120.0f);
    EXPECT_TRUE(b.hlRr);
}

TEST(CalcTeilstrecke, DpzHighlightWhenZetaGivesNoPressureDrop) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f, 0.0f, 0.0f);
    t.Zeta[0] = 1;
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(b.fehler, " unzulässiger hydraulischer Durchmesser  ");
    EXPECT_TRUE(b.hlDpz);
    EXPECT_FALSE(b.hlDpk);
}

TEST(CalcTeilstrecke, ParallelPathsShareTheFlow) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 2.0f);
    t.Par = 2;
    Ncalc(*p, 1, 1);
    EXPECT_TRUE(aufStellen(t.Vv, "0.5093"));
    EXPECT_TRUE(aufStellen(t.Dpl, "744.9"));
    EXPECT_TRUE(aufStellen(t.Vol, "0.03927"));
    t.Par = -3;
    Ncalc(*p, 1, 1);
    EXPECT_EQ(t.Par, 1);
}

// Reference strand 1: A-B-C-D; strand 2 from B to D with two sections, the
// second in mode 3 (valve takes up what is left).
std::unique_ptr<Projekt> modus3Projekt(float mp2) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {3, 3, 3});
    strang(*p, 2, "Neben", 1, {"B", "X", "D"}, {mp2, mp2});
    p->T(2, 2).Sto = 3;
    for (int N = 1; N <= 3; ++N) Ncalc(*p, 1, N);
    return p;
}

TEST(CalcTeilstrecke, Mode3TakesUpTheRest) {
    auto p = modus3Projekt(0.5f);
    Ncalc(*p, 2, 1);
    const Bericht b = Ncalc(*p, 2, 2);
    const Teilstrecke& t = p->T(2, 2);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->St(2).RefVon, 2);
    EXPECT_EQ(p->St(2).RefBis, 3);
    EXPECT_FLOAT_EQ(p->St(2).DpRef, p->T(2, 1).Dp + p->T(3, 1).Dp);
    EXPECT_FLOAT_EQ(t.Dp + p->T(1, 2).Dp, p->St(2).DpRef);
    EXPECT_FLOAT_EQ(t.Dpk, t.Dp - t.Dpl - t.Dpz);
    EXPECT_GT(t.Kvb, 0.0f);
    EXPECT_GT(t.Zetav, 0.0f);
}

TEST(CalcTeilstrecke, Mode3WithTooLargeOwnPressureDrop) {
    auto p = modus3Projekt(3.5f);
    Ncalc(*p, 2, 1);
    const Bericht b = Ncalc(*p, 2, 2);
    const Teilstrecke& t = p->T(2, 2);
    EXPECT_EQ(b.fehler, " Druckverlust aktueller Strang zu gross   unzulässiger kv-Wert  ");
    EXPECT_EQ(t.Kvb, 0.0f);
    EXPECT_EQ(t.Zetav, 0.0f);
    EXPECT_LT(t.Dpk, 0.0f);
    EXPECT_TRUE(b.hlDpk);
    EXPECT_EQ(t.Ok, kFalse);
}

TEST(CalcTeilstrecke, Mode3InTwoSections) {
    auto p = modus3Projekt(0.5f);
    p->T(1, 2).Sto = 3;
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " mehrere 'dp aus Referenzstrang' im Strang unzulässig  ");
    EXPECT_EQ(Ncalc(*p, 2, 2).fehler, " mehrere 'dp aus Referenzstrang' im Strang unzulässig  ");
}

// ---- Preset step ----------------------------------------------------------

// Slot 1: kv-keyed, kvs 1.0 m3/h, bounds 0.1 .. 1.0 with labels 1 .. 6.
void kvVentil(Projekt& p, float kvs) {
    Stellorgan& v = p.Sto[1];
    v.Vfab = "Testventil";
    v.Kvs = kvs;
    v.StgrV = 0;
    v.Rho0V = 1000;
    v.Dp0V = 100000;
    const float bis[] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        v.VeBis[static_cast<std::size_t>(k)] = bis[k];
        v.VeTxt[static_cast<std::size_t>(k)] = std::to_string(k + 1);
    }
}

// A section (hours) that needs kv `kv` m3/h: mode 1 with that kv.
Bericht mitKv(Projekt& p, float kv) {
    p.Grd.Tim = 1;
    Teilstrecke& t = rohr(p, 1, 1, "B", 360.0f);
    t.Sto = 1;
    t.Kvin = kv;
    t.VEnr = 1;
    return Ncalc(p, 1, 1);
}

TEST(CalcVoreinstellung, StepBoundsAreInclusive) {
    auto p = wasserProjekt();
    kvVentil(*p, 1.0f);
    Bericht b = mitKv(*p, 0.15f);
    EXPECT_EQ(p->T(1, 1).VE, "2");
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    b = mitKv(*p, 0.2f);
    EXPECT_EQ(p->T(1, 1).VE, "2");
    b = mitKv(*p, 0.21f);
    EXPECT_EQ(p->T(1, 1).VE, "3");
    b = mitKv(*p, 1.0f);
    EXPECT_EQ(p->T(1, 1).VE, "6");
    EXPECT_EQ(p->T(1, 1).Ok, kTrue);
}

TEST(CalcVoreinstellung, OversizedValve) {
    auto p = wasserProjekt();
    kvVentil(*p, 1.0f);
    const Bericht b = mitKv(*p, 0.05f);
    EXPECT_EQ(b.hinweis, " zu grosses Stellorgan  ");
    EXPECT_TRUE(b.hinweisOrange);
    EXPECT_EQ(p->T(1, 1).VE, "1");
    EXPECT_EQ(p->T(1, 1).Ok, kTrue);
    // 0.075 m3/h is exactly three quarters of the first bound: no notice.
    EXPECT_EQ(mitKv(*p, 0.075f).hinweis, "");
}

TEST(CalcVoreinstellung, UndersizedValve) {
    auto p = wasserProjekt();
    kvVentil(*p, 1.0f);
    const Bericht b = mitKv(*p, 1.2f);
    EXPECT_EQ(b.fehler, " zu kleines Stellorgan  ");
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->T(1, 1).VE, "");
    EXPECT_EQ(p->T(1, 1).Ok, kFalse);
    // Kvb, Dpk and Dp stay as computed.
    EXPECT_TRUE(aufStellen(p->T(1, 1).Kvb * 3600, "1.2"));
    EXPECT_GT(p->T(1, 1).Dpk, 0.0f);
    EXPECT_FLOAT_EQ(p->T(1, 1).Dp, p->T(1, 1).Dpl + p->T(1, 1).Dpk);
}

TEST(CalcVoreinstellung, AboveEveryBoundIsMaxi) {
    auto p = wasserProjekt();
    kvVentil(*p, 2.0f);
    const Bericht b = mitKv(*p, 1.2f);
    EXPECT_EQ(p->T(1, 1).VE, "MAXI");
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->T(1, 1).Ok, kTrue);
}

TEST(CalcVoreinstellung, MassFlowKeyedSteps) {
    auto p = wasserProjekt();
    Stellorgan& v = p->Sto[2];
    v.Vfab = "Massenstrom";
    v.Kvs = 100;
    v.StgrV = 1;
    const float bis[] = {50, 80, 90, 120};
    const char* txt[] = {"a", "b", "c", "d"};
    for (int k = 0; k < 4; ++k) {
        v.VeBis[static_cast<std::size_t>(k)] = bis[k];
        v.VeTxt[static_cast<std::size_t>(k)] = txt[k];
    }
    // 0.05 kg/s in 2 paths: 90 kg/h per path, exactly the bound of step "c".
    Teilstrecke& t = rohr(*p, 1, 1, "B", 0.05f);
    t.Par = 2;
    t.Sto = 2;
    t.Dpin = 1000;
    t.VEnr = 2;
    Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(t.VE, "c");
    EXPECT_EQ(b.fehler, "");
    t.Mpin = 0.0505f; // 90.9 kg/h per path
    b = Ncalc(*p, 1, 1);
    EXPECT_EQ(t.VE, "d");
    t.Mpin = 0.02f; // 36 kg/h: below 0.75 * 50
    b = Ncalc(*p, 1, 1);
    EXPECT_EQ(t.VE, "a");
    EXPECT_EQ(b.hinweis, " zu grosses Stellorgan  ");
}

TEST(CalcVoreinstellung, Mode3WithNegativeRestPressure) {
    for (int stgr : {0, 1}) {
        auto p = modus3Projekt(3.5f);
        kvVentil(*p, 100.0f);
        p->Sto[1].StgrV = static_cast<Int>(stgr);
        // bounds in kg/h for the mass-flow case: 3.5 kg/s = 12600 kg/h
        if (stgr == 1) p->Sto[1].VeBis[5] = 20000;
        p->T(2, 2).VEnr = 1;
        Ncalc(*p, 2, 1);
        const Bericht b = Ncalc(*p, 2, 2);
        EXPECT_EQ(p->T(2, 2).Kvb, 0.0f);
        if (stgr == 0)
            EXPECT_EQ(p->T(2, 2).VE, "");
        else
            EXPECT_EQ(p->T(2, 2).VE, "6");
        EXPECT_EQ(b.fehler, " Druckverlust aktueller Strang zu gross   unzulässiger kv-Wert  ");
    }
}

TEST(CalcVoreinstellung, EmptySlotGivesNoticeAndNoStep) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.Sto = 1;
    t.Kvin = 0.001f;
    t.VEnr = 4;
    t.VE = "alt";
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(b.hinweis, " Stellorgan nicht geöffnet  ");
    EXPECT_EQ(t.VE, "");
    EXPECT_EQ(t.Ok, kTrue);
    // A slot number outside 0..6 is set to 0.
    t.VEnr = 9;
    Ncalc(*p, 1, 1);
    EXPECT_EQ(t.VEnr, 0);
    // Without a valve the slot number is cleared.
    t.VEnr = 1;
    t.Sto = 0;
    Ncalc(*p, 1, 1);
    EXPECT_EQ(t.VEnr, 0);
}

TEST(CalcVoreinstellung, CalledDirectly) {
    auto p = wasserProjekt();
    kvVentil(*p, 1.0f);
    Teilstrecke& t = p->T(1, 1);
    t.VEnr = 1;
    t.Par = 1;
    t.Kvb = 0.4f / 3600;
    Bericht b;
    NcalcVE(*p, 1, 1, b);
    EXPECT_EQ(t.VE, "3");
    t.VEnr = 77; // no valve definition
    NcalcVE(*p, 1, 1, b);
    EXPECT_EQ(t.VE, "");
    EXPECT_EQ(b.fehler, "");
}

} // namespace
} // namespace vornak
