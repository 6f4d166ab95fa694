// Point names, reference-strand search and flow balance inside the section
// calculation.
#include "calc_hilfe.hpp"

namespace vornak {
namespace {

using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

void strangRechnen(Projekt& p, int S) {
    // Runs the sections in order from 1 to NTs. The caller chooses the order of strands, which
    // matters because a strand reads the results its reference strand has already stored.
    for (int N = 1; N <= p.St(S).NTs; ++N) Ncalc(p, S, N);
}

// Main strand 1: A-B-C-D with 3, 2, 2 kg/s; strand 2 from B to D (optional).
std::unique_ptr<Projekt> verteilProjekt(float mp2, bool mitStrang2 = true) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {3, 2, 2});
    // Stref 1 makes strand 1 the reference of the optional strand 2.
    if (mitStrang2) strang(*p, 2, "Neben", 1, {"B", "D"}, {mp2});
    return p;
}

TEST(CalcReferenz, BranchStrandFindsItsPointsAndBalances) {
    auto p = verteilProjekt(1.0f);
    // Strand 1 must be computed first so that strand 2 can find B and D in strand 1's stored
    // results.
    strangRechnen(*p, 1);
    const Bericht b2 = Ncalc(*p, 2, 1);
    EXPECT_EQ(b2.fehler, "");
    EXPECT_EQ(b2.hinweis, "");
    EXPECT_EQ(p->St(2).RefVon, 2);
    // B starts section 2 and D ends section 3 of strand 1, so the reference drop is the sum of
    // those two sections.
    EXPECT_EQ(p->St(2).RefBis, 3);
    EXPECT_EQ(p->St(2).DpRef, p->T(2, 1).Dp + p->T(3, 1).Dp);
    EXPECT_GT(p->St(2).DpRef, 0.0f);
    // Section 2 of strand 1 starts at B, where the flow drops from 3 to 2.
    const Bericht b = Ncalc(*p, 1, 2);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    EXPECT_EQ(p->T(2, 1).OkStrom, kTrue);
    EXPECT_EQ(p->T(2, 1).Ok, kTrue);
}

TEST(CalcReferenz, NoBranchStrandFoundGivesANotice) {
    auto p = verteilProjekt(0, false);
    Ncalc(*p, 1, 1);
    const Bericht b = Ncalc(*p, 1, 2);
    // Without a branch strand, the drop at B is only an orange notice: OkStrom is cleared but Ok
    // stays set.
    EXPECT_EQ(b.hinweis, " Strombilanz Verteilpunkt B?  ");
    EXPECT_TRUE(b.hinweisOrange);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(p->T(2, 1).OkStrom, kFalse);
    EXPECT_EQ(p->T(2, 1).Ok, kTrue);
}

TEST(CalcReferenz, BranchStrandWithTooLittleFlow) {
    auto p = verteilProjekt(0.5f);
    strangRechnen(*p, 1);
    strangRechnen(*p, 2);
    const Bericht b = Ncalc(*p, 1, 2);
    // At B, 3 ≠ 2 + 0.5, which is a real error, and it clears Ok too.
    EXPECT_EQ(b.fehler, " Strombilanz inkorrekt Verteilpunkt B  ");
    EXPECT_EQ(p->T(2, 1).Ok, kFalse);
    EXPECT_EQ(p->T(2, 1).OkStrom, kFalse);
    // The branch strand's own start on strand 1: 3 arrive, 2 + 0.5 leave.
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " Strombilanz Anfangspunkt B  ");
}

// A flow change between two sections at a named point without branch strands,
// and at an unnamed point.
TEST(CalcReferenz, Tolerance03PercentPassesAnd05PercentFails) {
    struct Fall {
        float vor, nach;
        const char* punkt;
        const char* hinweis;
    };
    // A drop at a named point gives "Verteilpunkt", a rise gives "Mischpunkt", and an unnamed
    // point gives "Anfangspunkt" either way; 0.3 % passes and 0.5 % fails.
    const Fall faelle[] = {
        {1.0f, 0.997f, "P", ""},                               // 0.3 % less
        {1.0f, 0.995f, "P", " Strombilanz Verteilpunkt P?  "}, // 0.5 % less
        {1.0f, 1.003f, "P", ""},                               // 0.3 % more
        {1.0f, 1.005f, "P", " Strombilanz Mischpunkt P?  "},   // 0.5 % more
        {1.0f, 0.997f, "", ""},                                // unnamed point
        {1.0f, 0.995f, "", " Strombilanz Anfangspunkt?  "},    //
        {1.0f, 1.005f, "", " Strombilanz Anfangspunkt?  "},    //
    };
    for (const Fall& f : faelle) {
        auto p = wasserProjekt();
        strang(*p, 1, "S", 0, {"A", f.punkt, "C"}, {f.vor, f.nach});
        Ncalc(*p, 1, 1);
        const Bericht b = Ncalc(*p, 1, 2);
        SCOPED_TRACE(std::string(f.punkt) + " " + std::to_string(f.nach));
        EXPECT_EQ(b.hinweis, f.hinweis);
        EXPECT_EQ(b.fehler, "");
        // OkStrom follows the notice, while Ok stays set, since these are only notices.
        EXPECT_EQ(p->T(2, 1).OkStrom, *f.hinweis ? kFalse : kTrue);
        EXPECT_EQ(p->T(2, 1).Ok, kTrue);
    }
}

TEST(CalcReferenz, MixingPointWithRejoiningStrand) {
    auto p = wasserProjekt();
    // 2 kg/s on A-B-C, 1 kg/s joins at C from strand 2 (A to C), 3 kg/s on C-D.
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {2, 2, 3});
    strang(*p, 2, "Neben", 1, {"A", "C"}, {1});
    // Strand 2 is computed before strand 1 here, and strand 1 is then computed in full.
    strangRechnen(*p, 2);
    strangRechnen(*p, 1);
    Bericht b = Ncalc(*p, 1, 3);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
    // Strand 2's flow drops to 0.5 and only its section is recomputed; at C, 2 + 0.5 no longer
    // makes 3.
    p->T(1, 2).Mpin = 0.5f;
    Ncalc(*p, 2, 1);
    b = Ncalc(*p, 1, 3);
    EXPECT_EQ(b.fehler, " Strombilanz inkorrekt Mischpunkt C  ");
    EXPECT_EQ(p->T(3, 1).OkStrom, kFalse);
}

TEST(CalcReferenz, BranchEndBalanceOnTheReferenceStrand) {
    auto p = wasserProjekt();
    // Strand 2 leaves 1 at A (first point: no start check) and rejoins at C,
    // but strand 1 carries 2 kg/s after C instead of 3.
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {2, 2, 2});
    strang(*p, 2, "Neben", 1, {"A", "C"}, {1});
    strangRechnen(*p, 1);
    // A is strand 1's first point, so only the end check runs; 2 + 1 should arrive after C, but
    // strand 1 carries only 2.
    const Bericht b = Ncalc(*p, 2, 1);
    EXPECT_EQ(p->St(2).RefVon, 1);
    EXPECT_EQ(p->St(2).RefBis, 2);
    EXPECT_EQ(b.fehler, " Strombilanz Endpunkt C  ");
}

TEST(CalcReferenz, StartPointMissingInReferenceStrand) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {1, 1, 1});
    strang(*p, 2, "Neben", 1, {"Q", "X", "D"}, {1, 1});
    strangRechnen(*p, 1);
    // Q is not in strand 1, so section 1 fails; section 2 alone reports nothing.
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " Anfangspunkt aktueller Strang fehlt im Referenzstrang  ");
    EXPECT_EQ(Ncalc(*p, 2, 2).fehler, "");
    EXPECT_EQ(p->St(2).RefVon, 0);
    EXPECT_EQ(p->St(2).RefBis, 3);
    // RefVon stays 0 when the start is not found, while RefBis 3 still locates D, and no reference
    // drop is summed.
    EXPECT_EQ(p->St(2).DpRef, 0.0f);
    p->T(2, 2).Pte = "Z";
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " Anfangspunkt aktueller Strang fehlt im Referenzstrang  ");
    // Once the end point Z is not found either, section 2 reports its own error.
    EXPECT_EQ(Ncalc(*p, 2, 2).fehler, " Endpunkt aktueller Strang fehlt im Referenzstrang  ");
}

TEST(CalcReferenz, PointsInWrongOrder) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {1, 1, 1});
    strang(*p, 2, "Neben", 1, {"C", "B"}, {1});
    strangRechnen(*p, 1);
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " verkehrte Punktreihenfolge  ");
    // C is found after section 3 and B after section 1, so RefVon exceeds RefBis and the order
    // error is raised.
    EXPECT_EQ(p->St(2).RefVon, 3);
    EXPECT_EQ(p->St(2).RefBis, 1);
}

TEST(CalcReferenz, LastMatchWins) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C", "B", "D"}, {1, 1, 1, 1});
    strang(*p, 2, "Neben", 1, {"B", "D"}, {1});
    strangRechnen(*p, 1);
    Ncalc(*p, 2, 1);
    // B occurs twice in strand 1; the search keeps the later match, the point after section 3, so
    // only section 4 is summed.
    EXPECT_EQ(p->St(2).RefVon, 4);
    EXPECT_EQ(p->St(2).RefBis, 4);
    EXPECT_EQ(p->St(2).DpRef, p->T(4, 1).Dp);
}

TEST(CalcReferenz, InvalidPointNamesOnEverySection) {
    // Five characters or a name of one to three blanks is rejected, and the error is raised on
    // every section of the strand.
    for (const char* name : {"ABCDE", "  ", " ", "   "}) {
        auto p = wasserProjekt();
        strang(*p, 1, "S", 0, {name, "B", "C"}, {1, 1});
        SCOPED_TRACE(std::string("'") + name + "'");
        EXPECT_EQ(Ncalc(*p, 1, 1).fehler, " Punktbezeichnung inkorrekt  ");
        EXPECT_EQ(Ncalc(*p, 1, 2).fehler, " Punktbezeichnung inkorrekt  ");
    }
    // Four characters, umlauts count as one, blanks inside a name are allowed.
    auto p = wasserProjekt();
    // Four blanks pass as a name, unlike one to three.
    strang(*p, 1, "S", 0, {"ÄÖÜß", "B 1", "    "}, {1, 1});
    EXPECT_EQ(Ncalc(*p, 1, 1).fehler, "");
    EXPECT_EQ(Ncalc(*p, 1, 2).fehler, "");
}

TEST(CalcReferenz, SelfReference) {
    auto p = wasserProjekt();
    strang(*p, 1, "S", 1, {"A", "B"}, {1});
    const Bericht b = Ncalc(*p, 1, 1);
    // In a section report, a self reference gives this message and clears the section's Ok.
    EXPECT_EQ(b.fehler, " unzulässige Referenzstrang-Nr  ");
    EXPECT_EQ(p->T(1, 1).Ok, kFalse);
}

TEST(CalcReferenz, BranchStrandWithoutPoints) {
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B"}, {1});
    strang(*p, 2, "Neben", 1, {"", "X", ""}, {1, 1});
    strangRechnen(*p, 1);
    // An empty first point gives the start error on section 1, and an empty last point the end
    // error on section 2.
    EXPECT_EQ(Ncalc(*p, 2, 1).fehler, " Anfangspunkt Nebenstrang fehlt  ");
    p->T(2, 2).Tsbez = "TS2";
    EXPECT_EQ(Ncalc(*p, 2, 2).fehler, " Endpunkt Nebenstrang fehlt  ");
}

TEST(CalcReferenz, NotConnectable) {
    // Strand 2 branches off 1 at B; strand 3 has strand 2 as reference and also
    // starts at B, so strand 3 starts at B on 2 while 2 starts at B on 1.
    auto p = wasserProjekt();
    strang(*p, 1, "Haupt", 0, {"A", "B", "C"}, {3, 1});
    strang(*p, 2, "Neben", 1, {"B", "X", "C"}, {2, 2});
    strang(*p, 3, "Drei", 2, {"B", "Y"}, {1});
    // Strand 3 and then strand 2 are computed before strand 1, so strand 1's balance at B can see
    // both branch strands.
    strangRechnen(*p, 3);
    strangRechnen(*p, 2);
    Ncalc(*p, 1, 1);
    const Bericht b = Ncalc(*p, 1, 2);
    EXPECT_EQ(b.fehler, " Strang 2 nicht an Punkt B (S1) anschliessbar  ");
    EXPECT_EQ(p->T(2, 1).Ok, kFalse);
    // The flows at B balance (3 = 1 + 2), yet strand 2 cannot connect there, so only Ok is
    // cleared.
    EXPECT_EQ(p->T(2, 1).OkStrom, kTrue); // 3 kg/s = 1 + 2: the balance itself holds
}

TEST(CalcReferenz, OutOfRangeReferenceNumbersOfOtherStrandsAreSkipped) {
    auto p = verteilProjekt(1.0f);
    strangRechnen(*p, 1);
    strangRechnen(*p, 2);
    for (int j = 3; j <= kMaxS; ++j) {
        // These are the extreme values of a 16-bit Int; the strands also start at B, so the
        // balance at B must skip their invalid reference numbers and section counts.
        p->St(j).Stref = static_cast<Int>(j % 2 ? 32767 : -32768);
        p->St(j).NTs = static_cast<Int>(j % 3 ? 32767 : -5);
        p->T(0, j).Pte = "B";
    }
    const Bericht b = Ncalc(*p, 1, 2);
    EXPECT_EQ(b.fehler, "");
    EXPECT_EQ(b.hinweis, "");
}

} // namespace
} // namespace vornak
