#include "model/verlauf.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "files/projektdatei.hpp"
#include "model/strangliste.hpp"

using namespace vornak;

namespace {

// Three strands of four sections, a valve slot and basics.
void beispiel(Projekt& p) {
    for (int S = 1; S <= 3; ++S) {
        p.St(S).Rbez = "Strang " + std::to_string(S);
        p.St(S).NTs = 4;
        p.T(0, S).Pte = "A";
        for (int N = 1; N <= 4; ++N) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbez = "T" + std::to_string(N);
            t.Pte = "P" + std::to_string(N);
            t.Mpin = 0.1f * static_cast<Real>(S);
            t.Par = 1;
            t.Lang = static_cast<Real>(N);
            t.Dia = 0.02f;
        }
    }
    p.Sto[1].Vfab = "Ventil";
    p.Sto[1].Kvs = 2.5f;
    p.Grd.Rhof = 998;
    p.Grd.Tim = 1;
    p.Grd.TimTxt = "h";
    p.Obj.Obj[0] = "Haus";
}

// The whole record as the project file holds it.
std::string datei(const Projekt& p) {
    return ProjektBytes(p);
}

TEST(Verlauf, EachEditGoesByUndoAndComesBackByRedo) {
    struct Fall {
        const char* name;
        std::function<void(Projekt&)> bearbeiten;
    };
    const Fall faelle[] = {
        {"section input", [](Projekt& p) { p.T(2, 1).Lang = 7.5f; }},
        {"long remark", [](Projekt& p) { p.T(1, 3).Tsbem = std::string(90, 'x'); }},
        {"start point", [](Projekt& p) { p.T(0, 2).Pte = "X"; }},
        {"zeta text", [](Projekt& p) { p.T(4, 2).Zetxt[2] = "Bogen"; }},
        {"strand inserted", [](Projekt& p) { strangEinfuegen(p, 1); }},
        {"strand deleted", [](Projekt& p) { strangEntfernen(p, 2); }},
        {"section inserted",
         [](Projekt& p) {
             KopierQuelle q;
             teilstreckeEinfuegen(p, 2, 2, q);
         }},
        {"section deleted", [](Projekt& p) { teilstreckeEntfernen(p, 3, 1); }},
        {"valve slot",
         [](Projekt& p) {
             p.Sto[6].Vfab = "Neu";
             p.Sto[6].VeBis[3] = 4;
         }},
        {"basics",
         [](Projekt& p) {
             p.Grd.Tim = 0;
             p.Grd.TimTxt = "s";
         }},
        {"object text", [](Projekt& p) { p.Obj.Obj[12] = "Architekt"; }},
        {"everything at once",
         [](Projekt& p) {
             strangEntfernen(p, 1);
             p.T(1, 1).Dia = 0.5f;
             p.Grd.Rhof = 1;
             p.Obj.Obj[0].clear();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Projekt p;
        beispiel(p);
        Verlauf v;
        v.zuruecksetzen(p);
        const std::string vorher = datei(p);

        f.bearbeiten(p);
        datenGeaendert(p);
        const std::string nachher = datei(p);
        ASSERT_NE(nachher, vorher);
        EXPECT_TRUE(v.aufzeichnen(p));
        EXPECT_FALSE(v.aufzeichnen(p)); // nothing new

        p.T(0, 0).Ok = kTrue; // a network calculation in between: undo clears it
        ASSERT_TRUE(v.rueckgaengig(p));
        EXPECT_EQ(datei(p), vorher);
        EXPECT_EQ(p.Geaendert, kFalse); // the opened state again
        EXPECT_FALSE(v.kannRueckgaengig());

        p.T(0, 0).Ok = kTrue;
        ASSERT_TRUE(v.wiederherstellen(p));
        EXPECT_EQ(datei(p), nachher);
        EXPECT_EQ(p.Geaendert, kTrue);
        EXPECT_FALSE(v.wiederherstellen(p));
    }
}

// The history decides that the project changed: each input on its own, a
// change far below any rounding and two changes that a sum would not see.
TEST(Verlauf, AStepMarksTheProjectAndTheNetwork) {
    struct Fall {
        const char* name;
        std::function<void(Projekt&)> bearbeiten;
        bool netz; // the network is no longer known to be correct
    };
    const Fall faelle[] = {
        {"viscosity", [](Projekt& p) { p.Grd.Etaf = 0.0013f; }, true},
        {"rho0 and dp0 cancelling",
         [](Projekt& p) {
             p.Grd.Rho0 += 1;
             p.Grd.Dp0 -= 1;
         },
         true},
        {"diameter far below 0.001", [](Projekt& p) { p.T(2, 1).Dia += 0.0001f; }, true},
        {"length and roughness cancelling",
         [](Projekt& p) {
             p.T(2, 1).Lang += 1;
             p.T(2, 1).Ks -= 1;
         },
         true},
        {"sections and reference cancelling",
         [](Projekt& p) {
             p.St(2).NTs -= 1;
             p.St(2).Stref += 1;
         },
         true},
        {"start point", [](Projekt& p) { p.T(0, 3).Pte = "B"; }, true},
        {"valve slot", [](Projekt& p) { p.Sto[1].Kvs = 2.6f; }, true},
        {"object text", [](Projekt& p) { p.Obj.Obj[1] = "Adresse"; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Projekt p;
        beispiel(p);
        Verlauf v;
        v.zuruecksetzen(p);
        p.T(0, 0).Ok = kTrue;
        f.bearbeiten(p);
        ASSERT_TRUE(v.aufzeichnen(p));
        EXPECT_EQ(p.Geaendert, kTrue);
        EXPECT_EQ(p.T(0, 0).Ok, f.netz ? kFalse : kTrue);
        // the same state once more is no edit and leaves the flags alone
        p.Geaendert = kFalse;
        p.T(0, 0).Ok = kTrue;
        EXPECT_FALSE(v.aufzeichnen(p));
        EXPECT_EQ(p.Geaendert, kFalse);
        EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    }
}

TEST(Verlauf, CalculatedValuesAndTheSaveDateMakeNoStep) {
    Projekt p;
    beispiel(p);
    Verlauf v;
    v.zuruecksetzen(p);

    p.T(2, 1).Dp = 123;
    p.T(2, 1).Flow = "turbulent";
    p.T(0, 1).Lang = 99; // the sums of a strand and of the network
    p.T(0, 1).Dpl = 5;
    p.T(0, 0).Lang = 99;
    p.T(0, 0).Vol = 1;
    p.T(0, 1).Ok = kTrue;
    p.St(2).RefVon = 2;
    p.St(2).DpRef = 50;
    p.Sto[1].VAnz = 3;
    p.Obj.Obj[35] = "01.02.2026";
    EXPECT_FALSE(v.aufzeichnen(p));

    // A value that is not a number is one change, not one at every look.
    p.T(3, 3).Lang = std::numeric_limits<Real>::quiet_NaN();
    EXPECT_TRUE(v.aufzeichnen(p));
    EXPECT_FALSE(v.aufzeichnen(p));

    // Undo of the basics leaves the date of the last save and the use counts.
    p.Grd.Rhof = 1.2f;
    EXPECT_TRUE(v.aufzeichnen(p));
    p.Obj.Obj[35] = "03.02.2026";
    p.Sto[1].VAnz = 5;
    ASSERT_TRUE(v.rueckgaengig(p));
    EXPECT_EQ(p.Grd.Rhof, 998);
    EXPECT_EQ(p.Obj.Obj[35], "03.02.2026");
    EXPECT_EQ(p.Sto[1].VAnz, 5);
    ASSERT_TRUE(v.rueckgaengig(p));
    EXPECT_EQ(p.T(3, 3).Lang, 3);
}

TEST(Verlauf, OnlyTheSavedStateIsUnchanged) {
    Projekt p;
    beispiel(p);
    Verlauf v;
    v.zuruecksetzen(p); // opened: saved at 0
    auto schritt = [&](Real lang) {
        p.T(1, 1).Lang = lang;
        p.Geaendert = kTrue;
        ASSERT_TRUE(v.aufzeichnen(p));
    };
    auto zurueck = [&] {
        EXPECT_TRUE(v.rueckgaengig(p));
        return p.Geaendert;
    };
    auto vor = [&] {
        EXPECT_TRUE(v.wiederherstellen(p));
        return p.Geaendert;
    };
    schritt(10);
    schritt(20);
    v.gespeichert(); // saved at 2: the opened state is not the file's any more
    p.Geaendert = kFalse;
    schritt(30);
    EXPECT_EQ(zurueck(), kFalse);
    EXPECT_EQ(zurueck(), kTrue);
    EXPECT_EQ(zurueck(), kTrue);
    EXPECT_EQ(p.T(1, 1).Lang, 1);
    EXPECT_EQ(vor(), kTrue);
    EXPECT_EQ(vor(), kFalse);
    EXPECT_EQ(p.T(1, 1).Lang, 20);
    EXPECT_EQ(vor(), kTrue);

    // A new step below the saved state drops it with the steps to redo: at
    // the same number of steps lies another state.
    EXPECT_EQ(zurueck(), kFalse);
    EXPECT_EQ(zurueck(), kTrue);
    schritt(40);
    EXPECT_FALSE(v.kannWiederherstellen());
    EXPECT_EQ(zurueck(), kTrue);
    EXPECT_EQ(vor(), kTrue);
    EXPECT_EQ(p.T(1, 1).Lang, 40);

    // A project taken with unsaved changes has no saved state.
    v.zuruecksetzen(p);
    schritt(50);
    EXPECT_EQ(zurueck(), kTrue);
}

TEST(Verlauf, BoundsDropTheOldestSteps) {
    Projekt p;
    beispiel(p);
    Verlauf::Grenzen g;
    g.schritte = 3;
    Verlauf v(g);
    v.zuruecksetzen(p);
    for (int i = 1; i <= 5; ++i) {
        p.T(i % 4 + 1, 2).Lang = static_cast<Real>(100 + i);
        ASSERT_TRUE(v.aufzeichnen(p));
    }
    EXPECT_EQ(v.schritte(), 3u);
    while (v.rueckgaengig(p)) {
    }
    // the state after the second step
    EXPECT_EQ(p.T(2, 2).Lang, 101);
    EXPECT_EQ(p.T(3, 2).Lang, 102);
    EXPECT_EQ(p.T(4, 2).Lang, 4);
    EXPECT_EQ(v.vorwaerts(), 3u);

    // A step of one section holds that section, not the table: twenty of them
    // fit into 32 KiB, beside one step of the whole table only that one stays.
    Projekt q;
    beispiel(q);
    Verlauf::Grenzen klein;
    klein.bytes = 32 * 1024;
    Verlauf w(klein);
    w.zuruecksetzen(q);
    for (int i = 1; i <= 20; ++i) {
        q.T(1, i).Tsbez = "Neu " + std::to_string(i);
        ASSERT_TRUE(w.aufzeichnen(q));
    }
    EXPECT_EQ(w.schritte(), 20u);
    EXPECT_LE(w.bytes(), klein.bytes);
    for (int S = 1; S <= kMaxS; ++S)
        for (int N = 1; N <= kMaxN; ++N) q.T(N, S).Tsbem = "Bemerkung";
    ASSERT_TRUE(w.aufzeichnen(q));
    EXPECT_EQ(w.schritte(), 1u);
    ASSERT_TRUE(w.rueckgaengig(q));
    EXPECT_EQ(q.T(50, 120).Tsbem, "");
    EXPECT_EQ(q.T(1, 20).Tsbez, "Neu 20");
}

TEST(Verlauf, RedoStepsGoWithANewStep) {
    Projekt p;
    beispiel(p);
    Verlauf v;
    v.zuruecksetzen(p);
    p.T(1, 1).Lang = 5;
    v.aufzeichnen(p);
    p.T(1, 1).Lang = 6;
    v.aufzeichnen(p);
    ASSERT_TRUE(v.rueckgaengig(p));
    p.T(2, 1).Lang = 7;
    ASSERT_TRUE(v.aufzeichnen(p));
    EXPECT_FALSE(v.kannWiederherstellen());
    EXPECT_FALSE(v.wiederherstellen(p));
    EXPECT_EQ(p.T(1, 1).Lang, 5);
    ASSERT_TRUE(v.rueckgaengig(p));
    ASSERT_TRUE(v.rueckgaengig(p));
    EXPECT_EQ(p.T(1, 1).Lang, 1);
    EXPECT_EQ(p.T(2, 1).Lang, 2);
}

} // namespace
