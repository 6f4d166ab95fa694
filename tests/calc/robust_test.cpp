// Failures that C++ does not trap, and records filled with garbage: the
// calculation never reads outside its tables, whatever the record holds.
#include "calc/reibung.hpp"
#include "calc_hilfe.hpp"

#include <limits>
#include <random>

namespace vornak {
namespace {

using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

TEST(CalcRobust, FrictionFactorFailures) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(reibungszahl(1e5f, 0.1f, 0.05f).fehler, Rechenfehler::keiner);
    EXPECT_EQ(reibungszahl(1e5f, -3710.0f, 1.0f).fehler, Rechenfehler::Logarithmus);
    EXPECT_EQ(reibungszahl(1e5f, nan, 1.0f).fehler, Rechenfehler::Ungueltig);
    // k / (3.71 D) = 1 and a huge Reynolds number: x = 1, log10(x) = 0.
    EXPECT_EQ(reibungszahl(1e23f, 3710.0f, 1.0f).fehler, Rechenfehler::DivisionNull);
    // Laminar law at a Reynolds number so small that 64 / Re does not fit.
    EXPECT_EQ(reibungszahl(1e-44f, 0.1f, 0.05f).fehler, Rechenfehler::Ueberlauf);
}

TEST(CalcRobust, OverflowKeepsWhatWasStored) {
    auto p = wasserProjekt();
    Teilstrecke& t = rohr(*p, 1, 1, "B", 1.0f);
    t.Tsbez.clear();
    t.Aa = 7;
    t.Dia = 1e30f; // the area overflows
    const Bericht b = Ncalc(*p, 1, 1);
    EXPECT_EQ(b.abbruch, "Fehler Überlauf");
    EXPECT_EQ(t.Dh, 1e30f); // stored before the failure
    EXPECT_EQ(t.Aa, 7.0f);  // not stored
    EXPECT_EQ(t.Tsbez, ""); // the final step did not run
    EXPECT_EQ(t.Ok, kTrue); // Ok keeps the value it had at that moment
    EXPECT_FALSE(b.hlRr);
}

TEST(CalcRobust, FailuresInTheNetworkCalculation) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    strang(*p, 2, "T", 0, {"A", "B"}, {1});
    p->T(1, 1).Dia = 1e30f;
    int fehlschlaege = 0;
    const Bericht b = NetzBerechnen(*p, [&](int S, int N, const Bericht& r) {
        if (!r.abbruch.empty()) {
            ++fehlschlaege;
            EXPECT_EQ(S, 1);
            EXPECT_EQ(N, 1);
            EXPECT_EQ(r.abbruch, "Fehler Überlauf");
        }
    });
    EXPECT_EQ(fehlschlaege, 1);
    // The calculation went on with the next section and strand.
    EXPECT_EQ(p->T(2, 1).Ok, kTrue);
    EXPECT_GT(p->T(1, 2).Dp, 0.0f);
    EXPECT_EQ(b.abbruch, "");
    // A failure inside leaves the network incomplete.
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
}

TEST(CalcRobust, StrandSumOverflow) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    p->T(1, 1).Dp = 3e38f;
    p->T(2, 1).Dp = 3e38f;
    p->T(1, 1).Ok = p->T(2, 1).Ok = kTrue;
    const Bericht b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.abbruch, "Fehler Überlauf");
}

// ---- garbage --------------------------------------------------------------

Int zufallInt(std::mt19937& g, bool klein) {
    if (klein && g() % 2 == 0) return static_cast<Int>(static_cast<int>(g() % 131) - 5);
    return static_cast<Int>(static_cast<int>(g() % 65536) - 32768);
}

// Every integer field of the record gets a random value. With `tief`, the
// other fields are filled too so that the calculation gets far: names, point
// names from a small set, loaded valve slots and plausible or absurd reals.
void muell(Projekt& p, unsigned seed, bool tief) {
    std::mt19937 g(seed);
    auto zi = [&] { return zufallInt(g, tief); };
    const char* punkte[] = {"", "A", "B", "C", "D", "E", "  ", "ABCDE", "ä"};
    auto zr = [&]() -> Real {
        switch (g() % 8) {
        case 0:
            return 0;
        case 1:
            return -static_cast<Real>(g() % 1000) / 10;
        case 2:
            return static_cast<Real>(g() % 1000) * 1e30f;
        case 3:
            return 1e-30f * static_cast<Real>(g() % 1000);
        default:
            return static_cast<Real>(g() % 10000) / 1000;
        }
    };
    for (int S = 0; S <= kMaxS; ++S) {
        Strang& st = p.St(S);
        st.Stref = zi();
        st.NTs = zi();
        st.RefVon = zi();
        st.RefBis = zi();
        if (tief) {
            st.Rbez = g() % 3 ? "" : "Main";
            st.DpRef = zr();
        }
        for (int N = 0; N <= kMaxN; ++N) {
            Teilstrecke& t = p.T(N, S);
            t.Par = zi();
            t.RK = zi();
            for (auto& a : t.Anz) a = zi();
            t.Sto = zi();
            t.VEnr = zi();
            t.Ok = zi();
            t.OkStrom = zi();
            if (!tief) continue;
            t.Tsbez = g() % 4 ? "T" : "";
            t.Pte = punkte[g() % 9];
            t.Mpin = zr();
            t.Vpin = zr();
            t.Lang = zr();
            t.Ks = zr();
            t.Dia = zr();
            t.A1 = zr();
            t.A2 = zr();
            t.Aka = zr();
            t.Uka = zr();
            for (auto& z : t.Zeta) z = zr();
            t.Kvin = zr();
            t.Dpin = zr();
            t.Mp = zr();
            t.Dp = zr();
            t.Dh = zr();
            t.Aa = zr();
        }
    }
    for (std::size_t V = 0; V < p.Sto.size(); ++V) {
        Stellorgan& v = p.Sto[V];
        v.StgrV = zi();
        v.VAnz = zi();
        if (tief) {
            v.Vfab = g() % 2 ? "V" : "";
            v.Kvs = zr();
            v.Rho0V = zr();
            v.Dp0V = zr();
            for (auto& b : v.VeBis) b = zr();
            for (auto& t : v.VeTxt) t = "s";
        }
    }
    p.StellorganPuffer.StgrV = zi();
    p.Grd.FluidNr = zi();
    p.Grd.KvStd = zi();
    p.Grd.KsNr = zi();
    p.Grd.Tim = zi();
    p.Sb = zi();
    p.NbStart = zi();
    p.Geaendert = zi();
    p.Smax = zi();
    for (auto& f : p.Ben.Fobo) f = zi();
    for (auto& r : p.Ben.Rand) r = zi();
}

void durchrechnen(Projekt& p) {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const Bericht b = NetzBerechnen(p, [](int S, int N, const Bericht& r) {
            EXPECT_TRUE(S >= 0 && S <= kMaxS && N >= 0 && N <= kMaxN);
            if (!r.abbruch.empty()) {
                EXPECT_EQ(r.abbruch.rfind("Fehler ", 0), 0u);
            }
        });
        if (!b.abbruch.empty()) {
            EXPECT_EQ(b.abbruch.rfind("Fehler ", 0), 0u);
        }
        EXPECT_GE(p.Smax, 0);
        EXPECT_LE(p.Smax, kMaxS);
        EXPECT_TRUE(p.T(0, 0).Ok == kTrue || p.T(0, 0).Ok == kFalse);
    }
    // The single calls too, on every section and strand.
    for (int S = 1; S <= kMaxS; ++S) {
        for (int N = 1; N <= kMaxN; ++N) {
            Ncalc(p, S, N);
            const Int venr = p.T(N, S).VEnr;
            Bericht b;
            NcalcVE(p, S, N, b);
            EXPECT_EQ(p.T(N, S).VEnr, venr);
        }
        StrangBerechnen(p, S);
    }
}

TEST(CalcRobust, GarbageInEveryIntegerField) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        auto p = wasserProjekt();
        testhilfe::strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
        muell(*p, seed, false);
        SCOPED_TRACE(seed);
        durchrechnen(*p);
    }
}

TEST(CalcRobust, GarbageEverywhere) {
    for (unsigned seed = 100; seed <= 105; ++seed) {
        auto p = wasserProjekt();
        muell(*p, seed, true);
        SCOPED_TRACE(seed);
        durchrechnen(*p);
    }
}

} // namespace
} // namespace vornak
