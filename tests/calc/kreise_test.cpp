// Circuits: which strand heads which, and the duty point of each.
#include "calc/kreise.hpp"

#include "auswertung_hilfe.hpp"

namespace vornak {
namespace {

using testhilfe::zweiKreise;

TEST(Kreise, HeadStrandFollowsTheReferenceChain) {
    Projekt p;
    auto belegt = [&](int S, int stref) {
        p.St(S).Rbez = "S" + std::to_string(S);
        p.St(S).Stref = static_cast<Int>(stref);
    };
    belegt(1, 0);
    belegt(2, 1);
    belegt(3, 2); // through strand 2
    belegt(4, 4); // itself
    belegt(5, 6); // 5 -> 6 -> 5: a circle
    belegt(6, 5);
    belegt(7, 9);   // strand 9 is not in use
    belegt(8, 121); // no such strand
    belegt(10, -1);
    belegt(11, 7);                             // through a strand of no circuit
    p.T(1, 12).Tsbez = "nur eine Teilstrecke"; // in use by its first section's name
    p.St(12).Stref = 3;
    const struct {
        int S, kopf;
    } faelle[] = {{1, 1}, {2, 1},  {3, 1},  {4, 0},  {5, 0}, {6, 0},   {7, 0}, {8, 0},
                  {9, 0}, {10, 0}, {11, 0}, {12, 1}, {0, 0}, {121, 0}, {-3, 0}};
    for (const auto& f : faelle) EXPECT_EQ(kopfStrang(p, f.S), f.kopf) << "Strang " << f.S;
}

TEST(Kreise, TwoCircuitsWithTheirDutyPoints) {
    auto p = zweiKreise();
    NetzBerechnen(*p);
    NetzBerechnen(*p); // strand 3 refers to the higher strand 4
    ASSERT_EQ(p->T(0, 0).Ok, kTrue);
    const std::vector<Kreis> k = kreiseFinden(*p);
    ASSERT_EQ(k.size(), 2u);

    // Circuit 1: head strand 1 with strand 2 branching off; the pump delivers
    // strand 1's first section, 1 kg/s = 0.001 m3/s of water, against strand
    // 1's pressure drop (744.9 Pa of the first pipe + the second pipe + 1000 Pa).
    EXPECT_EQ(k[0].kopf, 1);
    EXPECT_EQ(k[0].straenge, (std::vector<int>{1, 2}));
    EXPECT_EQ(k[0].anfang, "P");
    EXPECT_EQ(k[0].ende, "R");
    EXPECT_DOUBLE_EQ(k[0].massenstrom, 1.0);
    EXPECT_NEAR(k[0].volumenstrom, 0.001, 1e-9);
    EXPECT_EQ(k[0].foerderhoehe, static_cast<double>(p->T(0, 1).Dp));
    EXPECT_TRUE(testhilfe::aufStellen(k[0].foerderhoehe - p->T(2, 1).Dp, "1744.9"));
    EXPECT_TRUE(k[0].berechnet);

    // Circuit 2: head strand 4 (a higher number than its branch strand 3):
    // 0.5 kg/s against 25000 + 4000 + 1000 Pa (valves given by a kv of single
    // precision: to the Pa).
    EXPECT_EQ(k[1].kopf, 4);
    EXPECT_EQ(k[1].straenge, (std::vector<int>{4, 3}));
    EXPECT_EQ(k[1].anfang, "Q");
    EXPECT_EQ(k[1].ende, "E");
    EXPECT_DOUBLE_EQ(k[1].massenstrom, 0.5);
    EXPECT_NEAR(k[1].volumenstrom, 0.0005, 1e-10);
    EXPECT_TRUE(testhilfe::aufStellen(k[1].foerderhoehe, "30000"));
    EXPECT_TRUE(k[1].berechnet);
}

TEST(Kreise, LoneStrandsAndEmptyHeads) {
    auto p = testhilfe::wasserProjekt();
    // a strand without reference that nobody refers to: a circuit of its own
    testhilfe::kopf(*p, 2, "allein", 0, "X");
    testhilfe::ventil(*p, 2, 1, "Y", 0.1f, 700);
    // named only, no sections, nobody refers to it: no circuit
    p->St(3).Rbez = "leer";
    // no sections but referred to: a circuit whose duty point is not known
    p->St(5).Rbez = "Kopf ohne Teilstrecken";
    testhilfe::kopf(*p, 6, "Zweig", 5, "A");
    testhilfe::ventil(*p, 6, 1, "B", 0.1f, 700);
    NetzBerechnen(*p);
    const std::vector<Kreis> k = kreiseFinden(*p);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].kopf, 2);
    EXPECT_EQ(k[0].straenge, std::vector<int>{2});
    EXPECT_EQ(k[0].anfang, "X");
    EXPECT_EQ(k[0].ende, "Y");
    EXPECT_DOUBLE_EQ(k[0].foerderhoehe, 700);
    EXPECT_TRUE(k[0].berechnet);
    EXPECT_EQ(k[1].kopf, 5);
    EXPECT_EQ(k[1].straenge, (std::vector<int>{5, 6}));
    EXPECT_FALSE(k[1].berechnet);
    EXPECT_EQ(k[1].foerderhoehe, 0);
    EXPECT_TRUE(kreiseFinden(*testhilfe::wasserProjekt()).empty());
}

} // namespace
} // namespace vornak
