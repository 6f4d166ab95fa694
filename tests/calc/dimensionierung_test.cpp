// Size proposals: a table of cases whose proposals are checked by brute force
// against the section calculation (the proposed size keeps both limits, every
// smaller size of the series breaks one), the series themselves, and sizing a
// whole network.
#include "calc/dimensionierung.hpp"
#include "calc_hilfe.hpp"
#include "files/startdateien.hpp"
#include "model/text.hpp"

#include <algorithm>
#include <set>

namespace vornak {
namespace {

const std::string kDaten = std::string(VORNAK_SOURCE_DIR) + "/data";

struct Medium {
    const char* name;
    Real rho, eta;
};
const Medium kWasser70{"Wasser 70 °C", 977.76f, 0.0004035f};
const Medium kPropylen40{"Propylenglykol 40 % -15 °C", 1048.1f, 0.03156f};
const Medium kLuft20{"Luft 20 °C", 1.204f, 1.821e-05f};

// The shipped pipe table, read once.
const RohrTabelle& rohrTabelle() {
    static const RohrTabelle t = [] {
        auto p = std::make_unique<Projekt>();
        EXPECT_TRUE(StartdateienLesen(*p, kDaten).ok);
        return p->Rohr;
    }();
    return t;
}

// A project with the shipped pipe table and one section (1, 1) of 10 m
// carrying `mp` kg/s, without a size.
std::unique_ptr<Projekt> projekt(const Medium& m, float mp, int rk = 0) {
    auto p = testhilfe::wasserProjekt();
    p->Rohr = rohrTabelle();
    p->Grd.Rhof = m.rho;
    p->Grd.Etaf = m.eta;
    p->Grd.KsVor = 0.045f;
    Teilstrecke& t = testhilfe::rohr(*p, 1, 1, "B", mp, 0, 10, 0.045f);
    t.RK = static_cast<Int>(rk);
    p->T(0, 1).Pte = "A";
    p->St(1).NTs = 1;
    return p;
}

// R and v of section (1, 1) of a copy of the project with each size of a
// series, by the section calculation.
class Probe {
  public:
    explicit Probe(const Projekt& p) : q_(std::make_unique<Projekt>(p)) {}
    std::pair<Real, Real> mit(const Groesse& g) {
        groesseSetzen(q_->T(1, 1), g);
        Ncalc(*q_, 1, 1);
        return {q_->T(1, 1).Rr, q_->T(1, 1).Vv};
    }
    const Teilstrecke& t() const { return q_->T(1, 1); }

  private:
    std::unique_ptr<Projekt> q_;
};

bool haelt(std::pair<Real, Real> rv, const Leitungsgrenzen& g) {
    return static_cast<double>(rv.first) <= g.rMax && static_cast<double>(rv.second) <= g.vMax;
}

// The proposal checked against every size of the series; `flow` is set to the
// regime at the proposed size.
void bruteForce(const Projekt& p, const Reihe& r, const Leitungsgrenzen& g, const Vorschlag& v,
                std::string& flow) {
    ASSERT_TRUE(v.ergebnis == Vorschlag::Ergebnis::Groesse ||
                v.ergebnis == Vorschlag::Ergebnis::KeineGroesse);
    ASSERT_GE(v.index, 0);
    ASSERT_LT(v.index, static_cast<int>(r.groessen.size()));
    Probe probe(p);
    for (int i = 0; i < v.index; ++i)
        EXPECT_FALSE(haelt(probe.mit(r.groessen[static_cast<std::size_t>(i)]), g))
            << "smaller size " << r.groessen[static_cast<std::size_t>(i)].text << " serves";
    const auto rv = probe.mit(r.groessen[static_cast<std::size_t>(v.index)]);
    // Exactly what the calculation shows with that size.
    EXPECT_EQ(rv.first, v.Rr);
    EXPECT_EQ(rv.second, v.Vv);
    flow = probe.t().Flow;
    if (v.ergebnis == Vorschlag::Ergebnis::Groesse) {
        EXPECT_TRUE(haelt(rv, g)) << r.groessen[static_cast<std::size_t>(v.index)].text;
    } else {
        EXPECT_EQ(v.index, static_cast<int>(r.groessen.size()) - 1);
        EXPECT_FALSE(haelt(rv, g));
    }
}

TEST(Dimensionierung, ProposalsCheckedByBruteForce) {
    const std::vector<Reihe> rohre = rohrReihen(rohrTabelle());
    ASSERT_EQ(rohre.size(), 7u);
    const Leitungsgrenzen fluessig{100, 1.0};
    const Leitungsgrenzen gas{1.0, 5.0};
    struct Fall {
        const Medium* m;
        float mp; // kg/s
        const Reihe* r;
        Leitungsgrenzen g;
        Vorschlag::Ergebnis soll;
        const char* flow; // regime at the proposed size ("" = any)
    };
    const Reihe rund = rundkanalReihe();
    const Reihe rechteck4 = rechteckkanalReihe({});
    const Reihe rechteck2 = rechteckkanalReihe({2, 0});
    const Reihe rechteckH = rechteckkanalReihe({4, 0.3f});
    std::vector<Fall> faelle;
    using E = Vorschlag::Ergebnis;
    // Every pipe series with water from a radiator branch to a main.
    for (const Reihe& r : rohre)
        for (float mp : {0.01f, 0.1f, 0.5f})
            faelle.push_back({&kWasser70, mp, &r, fluessig, E::Groesse, ""});
    // More than the largest copper pipe carries.
    const Reihe& kupfer = rohre[static_cast<std::size_t>(reiheSuchen(rohre, "Kupferrohr"))];
    faelle.push_back({&kWasser70, 40, &kupfer, fluessig, E::KeineGroesse, ""});
    // A cold, viscous brine: the limit on R decides in the laminar range.
    faelle.push_back({&kPropylen40, 0.1f, &kupfer, fluessig, E::Groesse, "Laminar"});
    // So little water that the smallest size serves, laminar.
    faelle.push_back({&kWasser70, 0.001f, &kupfer, fluessig, E::Groesse, "Laminar"});
    // Air in round and rectangular ducts (1.204 kg/m3: 0.1 to 6 m3/s).
    for (const Reihe* r : {&rund, &rechteck4, &rechteck2, &rechteckH})
        for (float mp : {0.12f, 1.2f, 7.2f})
            if (r != &rechteckH || mp < 2) faelle.push_back({&kLuft20, mp, r, gas, E::Groesse, ""});
    faelle.push_back({&kLuft20, 60, &rund, gas, E::KeineGroesse, ""});
    faelle.push_back({&kLuft20, 60, &rechteckH, gas, E::KeineGroesse, ""});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.r->name + " " + f.m->name + " " + std::to_string(f.mp) + " kg/s");
        auto p = projekt(*f.m, f.mp, f.r->art == Reihe::Art::Rechteckig ? 1 : 0);
        const Vorschlag v = groesseVorschlagen(*p, 1, 1, *f.r, f.g);
        ASSERT_EQ(v.ergebnis, f.soll) << v.grund;
        std::string flow;
        bruteForce(*p, *f.r, f.g, v, flow);
        if (*f.flow) {
            EXPECT_EQ(flow, f.flow);
        }
        // The project itself is not touched.
        EXPECT_EQ(p->T(1, 1).Dia, 0);
        EXPECT_EQ(p->T(1, 1).A1, 0);
    }
}

TEST(Dimensionierung, ZeroFlowAndFaultyBasicsGiveNoSize) {
    const Reihe rund = rundkanalReihe();
    const Leitungsgrenzen g{1, 5};
    auto p = projekt(kLuft20, 0);
    Vorschlag v = groesseVorschlagen(*p, 1, 1, rund, g);
    EXPECT_EQ(v.ergebnis, Vorschlag::Ergebnis::KeinDurchfluss);
    EXPECT_EQ(v.index, -1);
    EXPECT_EQ(v.grund, "unzulässiger Durchfluss");
    p = projekt(kLuft20, 1);
    p->Grd.Etaf = 0;
    v = groesseVorschlagen(*p, 1, 1, rund, g);
    EXPECT_EQ(v.ergebnis, Vorschlag::Ergebnis::NichtBerechenbar);
    EXPECT_EQ(v.grund, "Grundlagen inkorrekt");
    // No roughness and no default: the calculation stops before R.
    p = projekt(kLuft20, 1);
    p->T(1, 1).Ks = 0;
    p->Grd.KsVor = 0;
    v = groesseVorschlagen(*p, 1, 1, rund, g);
    EXPECT_EQ(v.ergebnis, Vorschlag::Ergebnis::NichtBerechenbar);
    EXPECT_EQ(v.grund, "unzulässige Rauigkeit");
    // With a default roughness the section is sized with it, as the editor shows it.
    p->Grd.KsVor = 0.15f;
    EXPECT_EQ(groesseVorschlagen(*p, 1, 1, rund, g).ergebnis, Vorschlag::Ergebnis::Groesse);
    EXPECT_EQ(groesseVorschlagen(*p, 1, 1, Reihe{}, g).ergebnis, Vorschlag::Ergebnis::KeineReihe);
    EXPECT_EQ(groesseVorschlagen(*p, 0, 1, rund, g).ergebnis,
              Vorschlag::Ergebnis::NichtBerechenbar);
}

TEST(Dimensionierung, ProposalIsWhatTheNetworkCalculationShows) {
    auto p = projekt(kWasser70, 0.3f);
    const Reihe r = rohrReihen(p->Rohr)[0];
    const Vorschlag v = groesseVorschlagen(*p, 1, 1, r, {100, 1});
    ASSERT_EQ(v.ergebnis, Vorschlag::Ergebnis::Groesse);
    groesseSetzen(p->T(1, 1), r.groessen[static_cast<std::size_t>(v.index)]);
    NetzBerechnen(*p);
    EXPECT_EQ(p->T(1, 1).Rr, v.Rr);
    EXPECT_EQ(p->T(1, 1).Vv, v.Vv);
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
}

TEST(Dimensionierung, RectangularSeriesKeepsAspectRatioAndHeight) {
    struct Fall {
        RechteckRegel regel;
        std::size_t anzahl; // pairs of the 15 sides that the rule allows, counted by hand
    };
    // Ratio 4, a >= b and a <= 4 b, by height b: 100 (a 100..400: 6), 150 (150..600: 7),
    // 200 (200..800: 7), 250 (250..1000: 7), 300 (300..1200: 7), 400 (400..1600: 8),
    // 500 (500..2000: 9), 600 (600..2000: 8), 800 (7), 1000 (6), 1200 (5), 1400 (4),
    // 1600 (3), 1800 (2), 2000 (1): 87. Ratio 1: the 15 squares. Height 300 mm at
    // ratio 4: widths 100 to 1200 (11). Height 350 mm (not a side of the standard) at
    // ratio 2: widths 175 to 700, that is 200 to 600 (6).
    const Fall faelle[] = {{{4, 0}, 87}, {{1, 0}, 15}, {{4, 0.3f}, 11}, {{2, 0.35f}, 6}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.regel.seitenverhaeltnis) + " " +
                     std::to_string(f.regel.hoehe));
        const Reihe r = rechteckkanalReihe(f.regel);
        EXPECT_EQ(r.groessen.size(), f.anzahl);
        std::set<std::pair<float, float>> gesehen;
        double flaecheVor = 0;
        for (const Groesse& g : r.groessen) {
            EXPECT_EQ(g.RK, 1);
            const double a = g.A1, b = g.A2;
            EXPECT_LE(std::max(a, b), f.regel.seitenverhaeltnis * std::min(a, b) * (1 + 1e-6));
            if (f.regel.hoehe > 0)
                EXPECT_EQ(g.A2, f.regel.hoehe);
            else
                EXPECT_GE(a, b);
            EXPECT_GE(a * b, flaecheVor * (1 - 1e-6));
            flaecheVor = a * b;
            EXPECT_TRUE(gesehen.insert({g.A1, g.A2}).second) << g.text;
        }
    }
    // Equal cross-sections: the squarer first.
    const Reihe r = rechteckkanalReihe({4, 0});
    const auto q = std::find_if(r.groessen.begin(), r.groessen.end(),
                                [](const Groesse& g) { return g.text == "200 x 200"; });
    const auto flach = std::find_if(r.groessen.begin(), r.groessen.end(),
                                    [](const Groesse& g) { return g.text == "400 x 100"; });
    ASSERT_TRUE(q != r.groessen.end() && flach != r.groessen.end());
    EXPECT_LT(q, flach);
    EXPECT_EQ(rechteckkanalReihe({2, 0.35f}).groessen[0].text, "200 x 350");
}

TEST(Dimensionierung, SeriesOfThePipeTableAndRoundDucts) {
    Projekt p;
    ASSERT_TRUE(StartdateienLesen(p, kDaten).ok);
    const std::vector<Reihe> reihen = rohrReihen(p.Rohr);
    std::vector<std::string> namen;
    for (const Reihe& r : reihen) namen.push_back(r.name);
    EXPECT_EQ(namen, (std::vector<std::string>{
                         "Gewinderohr M", "Stahlrohr nahtlos", "Präzisionsstahlrohr", "Kupferrohr",
                         "Edelstahlrohr (Press)", "Mehrschichtverbundrohr", "PE-X-Rohr"}));
    for (const Reihe& r : reihen) {
        SCOPED_TRACE(r.name);
        ASSERT_FALSE(r.groessen.empty());
        for (std::size_t i = 1; i < r.groessen.size(); ++i)
            EXPECT_LT(r.groessen[i - 1].Dia, r.groessen[i].Dia);
    }
    // Copper 28 x 1,5 (di 25) comes before 28 x 1,0 (di 26); the diameter as the chooser takes it.
    const Reihe& kupfer = reihen[3];
    EXPECT_EQ(kupfer.groessen[0].text, "Kupferrohr 10 x 1,0");
    EXPECT_EQ(kupfer.groessen[0].Dia, 0.008f);
    EXPECT_EQ(kupfer.groessen[5].text, "Kupferrohr 28 x 1,5");
    EXPECT_EQ(kupfer.groessen[6].text, "Kupferrohr 28 x 1,0");
    // A table line of its own: the name from the words before the first number.
    RohrTabelle t;
    t.RohrZeilen[4] = fitLinks("Sonderrohr 20", 40) + "    18.0";
    t.RohrZeilen[5] = fitLinks("Sonderrohr 16", 40) + "    14.0";
    t.RohrZeilen[6] = fitLinks("Sonderrohr 16 alt", 40) + "    14.0";
    t.RohrZeilen[7] = fitLinks("ohne Durchmesser", 40);
    const std::vector<Reihe> eigene = rohrReihen(t);
    ASSERT_EQ(eigene.size(), 1u);
    EXPECT_EQ(eigene[0].name, "Sonderrohr");
    ASSERT_EQ(eigene[0].groessen.size(), 2u);
    EXPECT_EQ(eigene[0].groessen[0].text, "Sonderrohr 16");
    const Reihe rund = rundkanalReihe();
    ASSERT_EQ(rund.groessen.size(), kRundkanalDurchmesser.size());
    EXPECT_EQ(rund.groessen.front().text, "Ø 63");
    EXPECT_EQ(rund.groessen.back().Dia, 1.25f);
}

TEST(Dimensionierung, SeriesByName) {
    const std::vector<Reihe> reihen = [] {
        Projekt p;
        EXPECT_TRUE(StartdateienLesen(p, kDaten).ok);
        return alleReihen(p.Rohr, {});
    }();
    EXPECT_EQ(reiheSuchen(reihen, "Kupferrohr"), 3);
    EXPECT_EQ(reiheSuchen(reihen, "kupferrohr"), 3);
    EXPECT_EQ(reiheSuchen(reihen, "Kupfer"), 3);
    EXPECT_EQ(reiheSuchen(reihen, "Rundkanal EN 1506"), 7);
    EXPECT_EQ(reiheSuchen(reihen, "rechteck"), 8);
    EXPECT_EQ(reiheSuchen(reihen, "R"), -1); // Rund- and Rechteckkanal
    EXPECT_EQ(reiheSuchen(reihen, "Gusseisen"), -1);
    EXPECT_EQ(reiheSuchen(reihen, " "), -1);
}

TEST(Dimensionierung, SeriesOfASectionWhenNoneIsChosen) {
    auto p = projekt(kWasser70, 0.3f);
    const std::vector<Reihe> reihen = alleReihen(p->Rohr, {});
    const int kupfer = reiheSuchen(reihen, "Kupferrohr");
    const int verbund = reiheSuchen(reihen, "Mehrschicht");
    // No size anywhere: the first pipe series.
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), 0);
    // Its own diameter names the series.
    p->T(1, 1).Dia = reihen[static_cast<std::size_t>(kupfer)].groessen[4].Dia;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), kupfer);
    // Else the series of most other sections of the strand.
    p->T(1, 1).Dia = 0;
    for (int n = 2; n <= 4; ++n) {
        testhilfe::rohr(
            *p, 1, n, "P" + std::to_string(n), 0.3f,
            reihen[static_cast<std::size_t>(n == 2 ? kupfer : verbund)].groessen[3].Dia);
    }
    p->St(1).NTs = 4;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), verbund);
    // A diameter that two series hold (copper 15 x 1,0 and PE-X 17 x 2,0: di 13):
    // the one the strand uses.
    const int pex = reiheSuchen(reihen, "PE-X");
    p->T(1, 1).Dia = 0.013f;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), kupfer);
    for (int n = 2; n <= 4; ++n) p->T(n, 1).Dia = 0.013f;
    p->T(4, 1).Dia = 0.0204f; // PE-X 25 x 2,3 only
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), pex);
    p->T(1, 1).Dia = 0;
    // A gas in a round section: round ducts; a rectangular section: rectangular ducts.
    p->T(1, 1).RK = 1;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), 8);
    p->T(1, 1).RK = 0;
    p->Grd.Rhof = 1.2f;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), 7);
    p->T(1, 1).RK = 2;
    EXPECT_EQ(reiheFuerTeilstrecke(*p, 1, 1, reihen), -1);
}

// A heating network entered with flows only: a main strand and a branch, no
// sizes; one section needs no size (no length, no single resistance: it carries
// only the valve that balances the branch).
std::unique_ptr<Projekt> nurDurchfluesse() {
    auto p = projekt(kWasser70, 0.4f);
    testhilfe::strang(*p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {0.4f, 0.25f, 0.4f});
    testhilfe::strang(*p, 2, "Abzweig", 1, {"B", "E", "F", "C"}, {0.15f, 0.15f, 0.15f});
    for (int S = 1; S <= 2; ++S)
        for (int N = 1; N <= 3; ++N) p->T(N, S).Dia = 0;
    p->T(2, 1).Lang = 40; // room for the branch's valve
    Teilstrecke& ventil = p->T(2, 2);
    ventil.Lang = 0;
    ventil.Sto = 3;
    p->T(3, 2).Zeta[0] = 2.5f;
    p->T(3, 2).Lang = 0;
    return p;
}

TEST(Dimensionierung, NetworkEnteredWithFlowsOnlyIsSizedAndCalculates) {
    auto p = nurDurchfluesse();
    Dimensionierung d;
    d.reihen = alleReihen(p->Rohr, {});
    d.reihe = reiheSuchen(d.reihen, "Kupferrohr");
    d.grenzen = {100, 1.0};
    const DimensionierErgebnis e = netzDimensionieren(*p, d);
    // Five sections need a size (the valve section needs none).
    ASSERT_EQ(e.geaendert.size(), 5u);
    EXPECT_TRUE(e.ohneGroesse.empty());
    EXPECT_EQ(p->T(2, 2).Dia, 0);
    EXPECT_EQ(p->Geaendert, kTrue);
    for (const DimensionierZeile& z : e.geaendert) {
        SCOPED_TRACE(std::to_string(z.S) + "/" + std::to_string(z.N));
        EXPECT_EQ(z.alt, "0");
        EXPECT_EQ(z.reihe, "Kupferrohr");
        EXPECT_EQ(z.neu, groesseText(p->T(z.N, z.S)));
        EXPECT_EQ(z.text.rfind("Kupferrohr ", 0), 0u);
    }
    // The section with a single resistance only is sized too.
    EXPECT_GT(p->T(3, 2).Dia, 0);
    std::string fehler;
    NetzBerechnen(*p);
    NetzBerechnen(*p, [&](int S, int N, const Bericht& b) {
        fehler += b.fehler.empty() ? "" : std::to_string(S) + "/" + std::to_string(N) + b.fehler;
    });
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    EXPECT_EQ(fehler, "");
    for (const DimensionierZeile& z : e.geaendert) {
        EXPECT_EQ(p->T(z.N, z.S).Rr, z.vorschlag.Rr);
        EXPECT_LE(p->T(z.N, z.S).Rr, 100);
        EXPECT_LE(p->T(z.N, z.S).Vv, 1);
    }
    // Sized again: nothing left without a size, nothing changes.
    const DimensionierErgebnis nochmal = netzDimensionieren(*p, d);
    EXPECT_TRUE(nochmal.geaendert.empty());
    EXPECT_TRUE(nochmal.ohneGroesse.empty());
}

TEST(Dimensionierung, OnlySectionsWithoutSizeUnlessAllAreAsked) {
    auto p = nurDurchfluesse();
    p->T(1, 1).Dia = 0.1f; // oversized for 0.4 kg/s
    p->T(1, 2).Mpin = 40;  // no copper pipe carries that
    p->Geaendert = 0;
    Dimensionierung d;
    d.reihen = alleReihen(p->Rohr, {});
    d.grenzen = {100, 1.0};
    d.strang = 1; // the main strand only, each section its own series
    DimensionierErgebnis e = netzDimensionieren(*p, d);
    EXPECT_EQ(e.geaendert.size(), 2u);
    EXPECT_EQ(p->T(1, 1).Dia, 0.1f);
    EXPECT_EQ(p->T(1, 2).Dia, 0); // strand 2 not asked
    d.strang = 0;
    d.alle = true;
    d.reihe = reiheSuchen(d.reihen, "Kupferrohr");
    e = netzDimensionieren(*p, d);
    EXPECT_LT(p->T(1, 1).Dia, 0.1f);
    ASSERT_EQ(e.ohneGroesse.size(), 1u);
    const DimensionierZeile& z = e.ohneGroesse[0];
    EXPECT_EQ(z.S, 2);
    EXPECT_EQ(z.N, 1);
    EXPECT_EQ(z.vorschlag.ergebnis, Vorschlag::Ergebnis::KeineGroesse);
    EXPECT_EQ(z.text, "Kupferrohr 108 x 2,5");
    EXPECT_EQ(z.neu, "");
    // It keeps its size.
    EXPECT_EQ(z.alt, groesseText(p->T(1, 2)));
    // The list a window shows: the changes, then the section no size served.
    const std::vector<std::string> liste = dimensionierListe(e, ',');
    ASSERT_EQ(liste.size(), 1 + e.geaendert.size() + 2 + 1);
    EXPECT_EQ(liste[1].substr(0, 9), "  1   1  ");
    EXPECT_NE(liste[1].find("0,1 "), std::string::npos) << liste[1];
    EXPECT_EQ(liste[liste.size() - 3], "");
    EXPECT_EQ(liste.back(), "  2   1  " + fitLinks(z.alt, 13) +
                                "keine Grösse der Reihe reicht, auch nicht Kupferrohr 108 x 2,5");
    // A round section sized with rectangular ducts becomes rectangular.
    d.reihe = reiheSuchen(d.reihen, "Rechteck");
    d.strang = 1;
    netzDimensionieren(*p, d);
    EXPECT_EQ(p->T(1, 1).RK, 1);
    EXPECT_GT(p->T(1, 1).A1, 0);
    EXPECT_EQ(groesseText(p->T(1, 1)).find('x') != std::string::npos, true);
}

} // namespace
} // namespace vornak
