// Network calculation: Smax, unique names of reference strands, totals, valve
// counts, the reference comparison and the kv-standard checks.
#include "calc_hilfe.hpp"

#include <utility>
#include <vector>

namespace vornak {
namespace {

using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

// A section with no geometry that only carries a valve with the given dpk.
Teilstrecke& ventilStrecke(Projekt& p, int S, int N, const std::string& pte, float mp, float dpk) {
    // Builds the section through rohr with both geometry arguments at 0.0f, so only the valve
    // settings written here (Sto 2, Dpin = dpk) add a pressure drop.
    Teilstrecke& t = rohr(p, S, N, pte, mp, 0.0f, 0.0f);
    t.Sto = 2;
    t.Dpin = dpk;
    // Raises the strand's section count so that section N lies inside 1..NTs, the range that
    // section loops such as strangRechnen's cover; NTs is never lowered here.
    if (p.St(S).NTs < N) p.St(S).NTs = static_cast<Int>(N);
    return t;
}

// Reference strand 1: A-B-C with 1000 Pa per section (2000 Pa from A to C);
// strand 4 from A to C with the pressure drop `d`.
std::unique_ptr<Projekt> vergleichsProjekt(float dref, float d) {
    auto p = wasserProjekt();
    p->St(1).Rbez = "Haupt";
    p->T(0, 1).Pte = "A";
    // Each of the two sections of strand 1 gets half of dref, so strand 1 totals dref from A to C,
    // e.g. dref 2000 gives 1000 + 1000.
    ventilStrecke(*p, 1, 1, "B", 1, dref / 2);
    ventilStrecke(*p, 1, 2, "C", 1, dref / 2);
    p->St(4).Rbez = "Vier";
    // Stref 1 makes strand 1 the reference of strand 4, so strand 4's drop d is compared against
    // strand 1's drop between A and C.
    p->St(4).Stref = 1;
    p->T(0, 4).Pte = "A";
    ventilStrecke(*p, 4, 1, "C", 1, d);
    return p;
}

TEST(CalcNetz, EmptyProject) {
    auto p = wasserProjekt();
    Bericht b = NetzBerechnen(*p);
    EXPECT_EQ(b.fehler, "");
    EXPECT_FALSE(b.fehlerRot);
    EXPECT_EQ(b.abbruch, "");
    // With no strand holding content, the highest used strand number is 0.
    EXPECT_EQ(p->Smax, 0);
    EXPECT_EQ(p->T(0, 0).Lang, 0.0f);
    EXPECT_EQ(p->T(0, 0).Vol, 0.0f);
    // Valve counts are checked for every slot from 1 to kMaxV.
    for (int V = 1; V <= kMaxV; ++V) EXPECT_EQ(p->Sto[static_cast<std::size_t>(V)].VAnz, 0);
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    // A zero base density makes the kv-standard check fail; this raises a red error and clears the
    // network's total Ok in T(0, 0).
    p->Grd.Rho0 = 0;
    b = NetzBerechnen(*p);
    EXPECT_EQ(b.fehler, " kv-Standard inkorrekt.  ");
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
}

TEST(CalcNetz, WorkedExampleReferenceComparison) {
    // 1995 lies 5 Pa and 0.25 % below the reference of 2000 and passes, since both limits must be
    // exceeded for an error.
    auto p = vergleichsProjekt(2000, 1995);
    Bericht b = NetzBerechnen(*p);
    EXPECT_EQ(p->St(4).DpRef, 2000.0f);
    EXPECT_EQ(p->T(0, 4).Dp, 1995.0f);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    EXPECT_EQ(p->T(0, 4).Ok, kTrue);

    // Strand 4 has one section, so its drop becomes 1990, which is 10 Pa and 0.5 % below the
    // reference; that exceeds both limits.
    p->T(1, 4).Dpin = 1990;
    b = NetzBerechnen(*p);
    EXPECT_EQ(
        b.fehler,
        " Druckverlust Strang 4 ist kleiner als Druckverlust im Referenzstrang 1 (2000 Pa).  ");
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->T(0, 4).Ok, kFalse);
    // One failing strand is enough to clear the total Ok as well.
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
}

TEST(CalcNetz, BothLimitsMustBeExceeded) {
    struct Fall {
        float dref, d;
        bool ok;
    };
    // Only the case with both deviations large fails, so the absolute limit lies between 0.5 and 2
    // Pa; together with the worked example, the relative limit lies between 0.25 % and 0.5 %.
    const Fall faelle[] = {
        {100, 102, false},  // 2 Pa and 2 %
        {1000, 1002, true}, // 2 Pa but 0.2 %
        {10, 10.5f, true},  // 5 % but 0.5 Pa
        {100, 98, false},   // smaller side
        {1000, 998, true},
    };
    for (const Fall& f : faelle) {
        auto p = vergleichsProjekt(f.dref, f.d);
        const Bericht b = NetzBerechnen(*p);
        SCOPED_TRACE(std::to_string(f.dref) + " / " + std::to_string(f.d));
        EXPECT_EQ(p->T(0, 0).Ok, f.ok ? kTrue : kFalse);
        // The error text is empty exactly when the case is expected to pass; the text is printed
        // if this fails.
        EXPECT_EQ(b.fehler.empty(), f.ok) << b.fehler;
    }
    // A drop above the reference uses the word "grösser" and names the reference's drop in Pa.
    auto p = vergleichsProjekt(100, 102);
    EXPECT_EQ(
        NetzBerechnen(*p).fehler,
        " Druckverlust Strang 4 ist grösser als Druckverlust im Referenzstrang 1 (100 Pa).  ");
}

TEST(CalcNetz, ReferencePressureRoundedHalfUp) {
    // Two sections of 1000.5 give a reference of 2001, which the message shows unchanged.
    auto p = vergleichsProjekt(2001, 1000); // 1000.5 per section
    EXPECT_EQ(
        NetzBerechnen(*p).fehler,
        " Druckverlust Strang 4 ist kleiner als Druckverlust im Referenzstrang 1 (2001 Pa).  ");
    // A reference of 2000.8 is reported as 2001 and 2000.4 as 2000, so the message rounds to the
    // nearest whole Pa.
    p = vergleichsProjekt(2000.8f, 1000);
    EXPECT_EQ(
        NetzBerechnen(*p).fehler,
        " Druckverlust Strang 4 ist kleiner als Druckverlust im Referenzstrang 1 (2001 Pa).  ");
    p = vergleichsProjekt(2000.4f, 1000);
    EXPECT_EQ(
        NetzBerechnen(*p).fehler,
        " Druckverlust Strang 4 ist kleiner als Druckverlust im Referenzstrang 1 (2000 Pa).  ");
}

TEST(CalcNetz, UniqueNamesOfReferenceStrands) {
    auto p = wasserProjekt();
    // Strands 1 to 3 share one name, and strands 4 to 6 take them as their references through
    // Stref S - 3.
    for (int S = 1; S <= 3; ++S) strang(*p, S, "Main", 0, {"A", "B"}, {1});
    for (int S = 4; S <= 6; ++S) strang(*p, S, "Ast", S - 3, {"A", "B"}, {1});
    NetzBerechnen(*p);
    EXPECT_EQ(p->St(1).Rbez, "Main");
    // Each later duplicate among referenced strands gets one more apostrophe: the second "Main"
    // becomes "Main'", the third "Main''".
    EXPECT_EQ(p->St(2).Rbez, "Main'");
    EXPECT_EQ(p->St(3).Rbez, "Main''");
    // Strands that are nobody's reference keep their equal names.
    EXPECT_EQ(p->St(4).Rbez, "Ast");
    // Strands 4 to 6 are referenced by no strand, so their equal names stay as they are.
    EXPECT_EQ(p->St(6).Rbez, "Ast");
    // A second run changes nothing.
    NetzBerechnen(*p);
    EXPECT_EQ(p->St(2).Rbez, "Main'");
    EXPECT_EQ(p->St(3).Rbez, "Main''");
}

TEST(CalcNetz, NameOf75CharactersIsNotChanged) {
    const std::string lang75(75, 'x');
    auto p = wasserProjekt();
    // Both strands are referenced (by 6 and 7) and share a 75-character name; the renaming leaves
    // both names unchanged and reports strand 2 as too long, at the very start of the error text.
    strang(*p, 2, lang75, 0, {"A", "B"}, {1});
    strang(*p, 5, lang75, 0, {"A", "B"}, {1});
    strang(*p, 6, "a", 2, {"A", "B"}, {1});
    strang(*p, 7, "b", 5, {"A", "B"}, {1});
    const Bericht b = NetzBerechnen(*p);
    EXPECT_EQ(b.fehler.find(" Zu lange Strang-Bez, in Strang 2.  "), 0u) << b.fehler;
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->St(2).Rbez, lang75);
    EXPECT_EQ(p->St(5).Rbez, lang75);
}

TEST(CalcNetz, NameOf74CharactersGetsOneApostrophe) {
    // Umlauts count as one character each.
    std::string lang74;
    // 37 pairs of "äx" make 74 characters when each umlaut counts as one.
    for (int i = 0; i < 37; ++i) lang74 += "äx";
    auto p = wasserProjekt();
    for (int S = 1; S <= 3; ++S) strang(*p, S, lang74, 0, {"A", "B"}, {1});
    for (int S = 4; S <= 6; ++S) strang(*p, S, "Ast", S - 3, {"A", "B"}, {1});
    const Bericht b = NetzBerechnen(*p);
    EXPECT_EQ(p->St(1).Rbez, lang74);
    EXPECT_EQ(p->St(2).Rbez, lang74 + "'");
    // Strand 3 ends up with the same single apostrophe as strand 2, not two, and the error text
    // again starts with the too-long message for strand 2.
    EXPECT_EQ(p->St(3).Rbez, lang74 + "'");
    EXPECT_EQ(b.fehler.find(" Zu lange Strang-Bez, in Strang 2.  "), 0u) << b.fehler;
}

TEST(CalcNetz, SmaxTotalsAndValveCounts) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    p->T(1, 1).Sto = 1;
    p->T(1, 1).Kvin = 0.01f;
    p->T(1, 1).VEnr = 1;
    // With Par 3 on the one section that uses slot 1, slot 1's count becomes 3.
    p->T(1, 1).Par = 3;
    p->T(1, 1).Mpin = 3;
    p->T(2, 1).Sto = 1;
    p->T(2, 1).Kvin = 0.01f;
    // Slot 2 has no valve entered, so its count stays 0 even though a section points at it.
    p->T(2, 1).VEnr = 2; // slot 2 is empty
    p->Sto[1].Vfab = "V1";
    p->Sto[1].Kvs = 1000;
    p->Sto[1].Rho0V = 1000;
    p->Sto[1].Dp0V = 100000;
    // A strand that holds only a name still counts as used, which makes Smax 7.
    p->St(7).Rbez = "nur Name";
    NetzBerechnen(*p);
    EXPECT_EQ(p->Smax, 7);
    EXPECT_EQ(p->Sto[1].VAnz, 3);
    EXPECT_EQ(p->Sto[2].VAnz, 0);
    EXPECT_EQ(p->T(0, 0).Lang, 20.0f);
    // Strand 1 is the only strand with pipes, so the network's total volume equals its volume.
    EXPECT_EQ(p->T(0, 0).Vol, p->T(0, 1).Vol);
    EXPECT_GT(p->T(0, 0).Vol, 0.0f);
    // A section that holds only a name in strand 9 raises Smax to 9.
    p->T(1, 9).Tsbez = "erste";
    NetzBerechnen(*p);
    EXPECT_EQ(p->Smax, 9);
}

TEST(CalcNetz, ValveStandardWithinHalfAPercent) {
    // The two densities lie on either side of the half-percent bound named in the test.
    for (float rho : {1004.0f, 1006.0f}) {
        auto p = vergleichsProjekt(2000, 2000);
        Stellorgan& v = p->Sto[3];
        v.Vfab = "Ventil";
        v.Rho0V = rho;
        v.Dp0V = 100000;
        const Bericht b = NetzBerechnen(*p);
        // Strand 4 stays Ok in both cases; a kv-standard mismatch affects only the error text and
        // the total Ok.
        EXPECT_EQ(p->T(0, 4).Ok, kTrue);
        if (rho == 1004.0f) {
            EXPECT_EQ(b.fehler, "");
            EXPECT_EQ(p->T(0, 0).Ok, kTrue);
        } else {
            EXPECT_EQ(b.fehler, " kv-Standard inkompatibel zu geöffnetem Ventil.  ");
            EXPECT_EQ(p->T(0, 0).Ok, kFalse);
        }
    }
}

TEST(CalcNetz, SelfReferenceIsReportedTwice) {
    auto p = wasserProjekt();
    strang(*p, 2, "S", 2, {"A", "B"}, {1});
    std::string strangText;
    // The callback gets each report with its strand and section; N 0 is the strand-level report.
    const Bericht b = NetzBerechnen(*p, [&](int S, int N, const Bericht& r) {
        if (S == 2 && N == 0) strangText = r.fehler;
    });
    EXPECT_EQ(strangText, " Der aktuelle Strang kann nicht Referenzstrang sein.  ");
    // The network report lists strand 2 as well, so the self reference appears twice.
    EXPECT_NE(b.fehler.find(" Unzulässige Referenzstrang-Nr in Strang 2.  "), std::string::npos)
        << b.fehler;
    EXPECT_EQ(p->T(0, 2).Ok, kFalse);
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
}

TEST(CalcNetz, ReferenceNumberAbove120) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B"}, {1});
    strang(*p, 3, "T", 200, {"A", "B"}, {1});
    std::vector<std::pair<int, std::string>> abbrueche;
    const Bericht b = NetzBerechnen(*p, [&](int S, int N, const Bericht& r) {
        // Reports are keyed as S * 100 + N, so strand 3's strand-level report is 300.
        if (!r.abbruch.empty()) abbrueche.emplace_back(S * 100 + N, r.abbruch);
    });
    ASSERT_EQ(abbrueche.size(), 1u);
    EXPECT_EQ(abbrueche[0].first, 300);
    EXPECT_EQ(abbrueche[0].second, "Fehler Referenzstrang-Nr ausserhalb von 1 bis 120");
    // Reference 200 causes two network messages: one for the drop of reference strand 200 and one
    // for strand 3's reference number.
    EXPECT_EQ(b.fehler, " Unzulässiger Druckverlust im Referenzstrang 200 oder fehlerhafte "
                        "Punktbezeichnung.   Unzulässige Referenzstrang-Nr in Strang 3.  ");
    // An abort in one strand's report does not become an abort of the whole network run.
    EXPECT_EQ(b.abbruch, "");
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
    // The calculation went on: strand 1 and the strands after 3 are computed.
    EXPECT_EQ(p->T(0, 1).Ok, kTrue);
    EXPECT_GT(p->T(0, 1).Dp, 0.0f);
}

TEST(CalcNetz, HigherNumberedReferenceStrandNeedsASecondPass) {
    // Strand 1 branches off strand 2 (higher number) and takes up the rest with
    // a valve in mode 3.
    auto p = wasserProjekt();
    strang(*p, 2, "Haupt", 0, {"A", "B", "C"}, {1, 1});
    // Strand 1 runs from A to C over X, parallel to strand 2's A-B-C.
    strang(*p, 1, "Ast", 2, {"A", "X", "C"}, {0.2f, 0.2f});
    p->T(2, 1).Sto = 3;
    std::string erster;
    Bericht b = NetzBerechnen(*p, [&](int S, int N, const Bericht& r) {
        if (S == 1 && N == 2) erster = r.fehler;
    });
    // First pass: strand 2 has no results yet when strand 1 is computed.
    EXPECT_EQ(erster, " Druckverlust im Referenzstrang nicht berechenbar  ");
    // Strand 1 is computed before strand 2, so in the first run no reference drop is stored.
    EXPECT_EQ(p->St(1).DpRef, 0.0f);
    EXPECT_EQ(b.fehler, " Unzulässiger Druckverlust im Referenzstrang 2 oder fehlerhafte "
                        "Punktbezeichnung.  ");
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
    // Second pass: strand 1 sees strand 2's results of the first pass.
    b = NetzBerechnen(*p);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    EXPECT_GT(p->St(1).DpRef, 0.0f);
    EXPECT_EQ(p->St(1).DpRef, p->T(0, 2).Dp);
    // Strand 1's total drop matches the reference because the mode-3 valve on section 2 takes up
    // the remainder as Dpk.
    EXPECT_FLOAT_EQ(p->T(0, 1).Dp, p->St(1).DpRef);
    EXPECT_GT(p->T(2, 1).Dpk, 0.0f);
}

TEST(CalcNetz, ReportsComeInTheOrderTheCalculationsRan) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    strang(*p, 3, "T", 0, {"A", "B"}, {1});
    std::vector<std::pair<int, int>> folge;
    NetzBerechnen(*p, [&](int S, int N, const Bericht&) { folge.emplace_back(S, N); });
    // Three section reports (two from strand 1, one from strand 3), one strand-level report for
    // each of 120 strands, and one final network report.
    ASSERT_EQ(folge.size(), 3u + 120u + 1u);
    EXPECT_EQ(folge[0], std::make_pair(1, 1));
    EXPECT_EQ(folge[1], std::make_pair(1, 2));
    // Each strand reports its sections 1..NTs first and then its own N 0 report.
    EXPECT_EQ(folge[2], std::make_pair(1, 0));
    // Strands without sections still send an N 0 report.
    EXPECT_EQ(folge[3], std::make_pair(2, 0));
    EXPECT_EQ(folge[4], std::make_pair(3, 1));
    EXPECT_EQ(folge[5], std::make_pair(3, 0));
    EXPECT_EQ(folge[6], std::make_pair(4, 0));
    // The network report (0, 0) comes last.
    EXPECT_EQ(folge.back(), std::make_pair(0, 0));
}

TEST(CalcNetz, FaultyStrandWithPressureDropTurnsTheLineRed) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 0, {"A", "B", "C"}, {1, 1});
    p->T(2, 1).Dia = 0; // " unzulässiger hydraulischer Durchmesser  ", goes on
    strang(*p, 3, "T", 0, {"D", "E"}, {1});
    strang(*p, 7, "U", 0, {"F", "G", "H"}, {1, 1});
    p->T(2, 7).Dia = 0;
    Bericht b = NetzBerechnen(*p);
    // the red line names the faulty strands
    EXPECT_EQ(b.fehler, " Fehlerhafte Stränge: 1, 7  ");
    EXPECT_TRUE(b.fehlerRot);
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
    // A faulty strand without pressure drop does not count.
    auto q = wasserProjekt();
    // Zero flow gives no pressure drop, so this faulty strand turns neither the line red nor the
    // total Ok false.
    strang(*q, 1, "S", 0, {"A", "B"}, {0});
    b = NetzBerechnen(*q);
    EXPECT_FALSE(b.fehlerRot);
    EXPECT_EQ(q->T(0, 1).Ok, kFalse);
    EXPECT_EQ(q->T(0, 0).Ok, kTrue);
}

} // namespace
} // namespace vornak
