// Strand calculation: sums, strand flag, repeated points, reference checks and
// the flow check.
#include "calc_hilfe.hpp"

namespace vornak {
namespace {

using testhilfe::aufStellen;
using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

void abschnitteRechnen(Projekt& p, int S) {
    for (int N = 1; N <= p.St(S).NTs; ++N) Ncalc(p, S, N);
}

TEST(CalcStrang, SumsIntoRowZero) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    p->T(2, 1).Zeta[0] = 1;
    p->T(2, 1).Sto = 2;
    p->T(2, 1).Dpin = 500;
    abschnitteRechnen(*p, 1);
    const Bericht b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    EXPECT_FALSE(b.fehlerRot);
    const Teilstrecke& k = p->T(0, 1);
    EXPECT_EQ(k.Ok, kTrue);
    EXPECT_EQ(k.Lang, 20.0f);
    EXPECT_EQ(k.Mp, 2.0f);
    EXPECT_EQ(k.Dpl, p->T(1, 1).Dpl + p->T(2, 1).Dpl);
    EXPECT_EQ(k.Dpz, p->T(2, 1).Dpz);
    EXPECT_EQ(k.Dpk, 500.0f);
    EXPECT_EQ(k.Dp, p->T(1, 1).Dp + p->T(2, 1).Dp);
    EXPECT_TRUE(aufStellen(k.Dp, "2119.5")); // 2 x 744.9 + 129.69 + 500
    EXPECT_EQ(k.Vol, p->T(1, 1).Vol + p->T(2, 1).Vol);
}

TEST(CalcStrang, FlowUniformity) {
    // 400, 400, 401 kg/h pass (0.25 %); 403 kg/h warn (0.75 %).
    for (float dritte : {401.0f, 403.0f}) {
        auto p = wasserProjekt();
        p->Grd.Tim = 1;
        strang(*p, 1, "S", 0, {"A", "B", "C", "D"}, {400, 400, dritte});
        abschnitteRechnen(*p, 1);
        const Bericht b = StrangBerechnen(*p, 1);
        if (dritte == 401.0f) {
            EXPECT_EQ(b.hinweis, "");
            EXPECT_FALSE(b.hinweisOrange);
        } else {
            EXPECT_EQ(b.hinweis, " Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  ");
            EXPECT_TRUE(b.hinweisOrange);
        }
        EXPECT_EQ(p->T(0, 1).Ok, kTrue);
    }
}

TEST(CalcStrang, ReferenceStrandMayCarryDifferentFlows) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {3, 2, 3});
    strang(*p, 2, "Neben", 1, {"B", "C"}, {1});
    abschnitteRechnen(*p, 1);
    EXPECT_EQ(StrangBerechnen(*p, 1).hinweis, "");
}

TEST(CalcStrang, EmptyStrand) {
    auto p = wasserProjekt();
    Teilstrecke& k = p->T(0, 5);
    k.Dp = 77;
    k.Ok = kFalse;
    const Bericht b = StrangBerechnen(*p, 5);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    EXPECT_FALSE(b.fehlerRot);
    EXPECT_EQ(k.Dp, 0.0f);
    EXPECT_EQ(k.Mp, 0.0f);
    EXPECT_EQ(k.Ok, kTrue);
}

TEST(CalcStrang, FaultySectionsAreNamedInTheRedLine) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C", "D"}, {1, 1, 1});
    p->T(2, 1).Ks = 0;
    abschnitteRechnen(*p, 1);
    Bericht b = StrangBerechnen(*p, 1);
    EXPECT_EQ(p->T(2, 1).Ok, kFalse);
    EXPECT_EQ(p->T(0, 1).Ok, kFalse);
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(b.fehler, " Fehlerhafte Teilstrecken: 2  ");
    p->T(3, 1).Mpin = 0;
    abschnitteRechnen(*p, 1);
    b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.fehler, " Fehlerhafte Teilstrecken: 2, 3  ");
    // A text of the strand itself says what is wrong: no list then.
    p->St(1).Stref = 1;
    b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.fehler.find("Fehlerhafte"), std::string::npos);
    EXPECT_NE(b.fehler, "");
}

TEST(CalcStrang, ReferencePoints) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "F"}, {1, 1});
    strang(*p, 3, "Drei", 1, {"A", "X", "F"}, {1, 1});
    abschnitteRechnen(*p, 1);
    abschnitteRechnen(*p, 3);
    Bericht b = StrangBerechnen(*p, 3);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->T(0, 3).Ok, kTrue);
    p->T(2, 1).Pte = "G";
    b = StrangBerechnen(*p, 3);
    EXPECT_EQ(b.fehler, " Endpunkt aktueller Strang fehlt im Referenzstrang.  ");
    EXPECT_EQ(p->T(0, 3).Ok, kFalse);
    // The start point must be a start of a reference section: not its last point.
    p->T(2, 1).Pte = "F";
    p->T(0, 3).Pte = "F";
    b = StrangBerechnen(*p, 3);
    EXPECT_EQ(b.fehler, " Anfangspunkt aktueller Strang fehlt im Referenzstrang.  ");
}

TEST(CalcStrang, SelfReference) {
    auto p = wasserProjekt();
    strang(*p, 2, "S", 2, {"A", "B"}, {1});
    abschnitteRechnen(*p, 2);
    const Bericht b = StrangBerechnen(*p, 2);
    EXPECT_EQ(b.fehler, " Der aktuelle Strang kann nicht Referenzstrang sein.  ");
    EXPECT_EQ(p->T(0, 2).Ok, kFalse);
}

TEST(CalcStrang, ReferenceToAnEmptyStrand) {
    auto p = wasserProjekt();
    strang(*p, 2, "S", 7, {"A", "B"}, {1});
    const Bericht b = StrangBerechnen(*p, 2);
    EXPECT_EQ(b.fehler, " Anfangspunkt aktueller Strang fehlt im Referenzstrang.  "
                        " Endpunkt aktueller Strang fehlt im Referenzstrang.  "
                        " Referenzstrang Sref=7 nicht vorhanden.  ");
    // Without sections of its own the points are missing too.
    auto q = wasserProjekt();
    q->St(4).Stref = 9;
    EXPECT_EQ(StrangBerechnen(*q, 4).fehler,
              " Anfangspunkt aktueller Strang fehlt im Referenzstrang.  "
              " Endpunkt aktueller Strang fehlt im Referenzstrang.  "
              " Anfangs- und Endpunkt aktueller Strang bezeichnen.  "
              " Referenzstrang Sref=9 nicht vorhanden.  ");
}

TEST(CalcStrang, RepeatedPoint) {
    auto p = wasserProjekt();
    // A loop: the start point A comes back as the end point of section 3.
    strang(*p, 1, "S", 0, {"A", "B", "C", "A"}, {1, 1, 1});
    abschnitteRechnen(*p, 1);
    Bericht b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.hinweis, " Punkt A ist mehrfach vorhanden  ");
    EXPECT_TRUE(b.hinweisOrange);
    EXPECT_EQ(p->T(0, 1).Ok, kTrue);
    // B three times: reported once for each earlier occurrence.
    auto q = wasserProjekt();
    strang(*q, 1, "S", 0, {"A", "B", "B", "C", "B"}, {1, 1, 1, 1});
    abschnitteRechnen(*q, 1);
    b = StrangBerechnen(*q, 1);
    EXPECT_EQ(b.hinweis, " Punkt B ist mehrfach vorhanden   Punkt B ist mehrfach vorhanden  ");
}

TEST(CalcStrang, ReferenceNumberAbove120EndsTheCalculation) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 2});
    abschnitteRechnen(*p, 1);
    p->St(1).Stref = 121;
    p->T(1, 1).Ok = kFalse;
    const Bericht b = StrangBerechnen(*p, 1);
    EXPECT_EQ(b.abbruch, "Fehler Referenzstrang-Nr ausserhalb von 1 bis 120");
    // The sums are complete, the flag keeps what it had reached, no flow check.
    EXPECT_EQ(p->T(0, 1).Mp, 3.0f);
    EXPECT_EQ(p->T(0, 1).Ok, kFalse);
    EXPECT_EQ(b.hinweis, "");
    // A negative number skips the reference checks.
    p->St(1).Stref = -4;
    const Bericht c = StrangBerechnen(*p, 1);
    EXPECT_EQ(c.abbruch, "");
    EXPECT_EQ(c.fehler, " Fehlerhafte Teilstrecken: 1  "); // the faulty section is named
    EXPECT_EQ(c.hinweis, " Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  ");
}

TEST(CalcStrang, StrandNumberOutOfRange) {
    auto p = wasserProjekt();
    EXPECT_EQ(StrangBerechnen(*p, 0).abbruch, "Fehler Strang-Nr ausserhalb von 1 bis 120");
    EXPECT_EQ(StrangBerechnen(*p, 121).abbruch, "Fehler Strang-Nr ausserhalb von 1 bis 120");
    EXPECT_EQ(Ncalc(*p, 1, 51).abbruch, "Fehler Teilstrecken-Nr ausserhalb von 1 bis 50");
    EXPECT_EQ(Ncalc(*p, -1, 1).abbruch, "Fehler Teilstrecken-Nr ausserhalb von 1 bis 50");
}

} // namespace
} // namespace vornak
