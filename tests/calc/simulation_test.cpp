// The network simulation on the examples, on generated networks and on a
// part-load fixture computed by hand.

#include "../files/json_hilfe.hpp"
#include "calc/simulation.hpp"
#include "calc_hilfe.hpp"
#include "files/projektdatei.hpp"
#include "files/simulationsdatei.hpp"
#include "zufallsnetz.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vornak {

namespace {

struct Beispiel {
    const char* datei;
    int kopf;
    std::vector<int> straenge;
};

const Beispiel kBeispiele[] = {
    {"Heizung-Einfamilienhaus.dp", 1, {1, 2, 3, 4, 5, 6}},
    {"Lueftung-Buero.dp", 1, {1, 2, 3, 4, 5}},
    {"Kaelte-Sole.dp", 2, {1, 2, 3}},
};

std::unique_ptr<Projekt> beispielLesen(const char* datei) {
    auto p = std::make_unique<Projekt>();
    EXPECT_TRUE(ProjektLesen(*p, std::string(VORNAK_SOURCE_DIR) + "/examples/" + datei).ok);
    NetzBerechnen(*p);
    NetzBerechnen(*p);
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    return p;
}

// The largest deviation of a case's flows from the design flows, per cent.
double groessteAbweichung(const SimFall& f) {
    double g = 0;
    for (const SimTeilstrecke& t : f.teilstrecken)
        g = std::max(g, std::fabs(t.strom / t.auslegung - 1) * 100);
    return g;
}

} // namespace

TEST(Simulation, ExactValvesGiveBackTheDesignFlows) {
    SimVorgaben v;
    v.stetig = true;
    for (const Beispiel& b : kBeispiele) {
        SCOPED_TRACE(b.datei);
        auto p = beispielLesen(b.datei);
        const std::vector<Kreis> k = kreiseFinden(*p);
        ASSERT_EQ(k.size(), 1u);
        ASSERT_EQ(k[0].kopf, b.kopf);
        ASSERT_EQ(k[0].straenge.size(), b.straenge.size());
        for (PumpenArt art : {PumpenArt::Konstant, PumpenArt::Proportional, PumpenArt::Kennlinie}) {
            v.pumpe = art;
            const SimErgebnis e = simulieren(*p, v);
            ASSERT_TRUE(e.ok) << e.fehler;
            const SimFall& a = e.faelle.front();
            EXPECT_EQ(a.name, "Auslegung");
            EXPECT_LT(groessteAbweichung(a), 0.5);
            EXPECT_LE(a.bilanz, 1e-9);
            for (const SimFall& f : e.faelle) EXPECT_LE(f.bilanz, 1e-9) << f.name;
        }
    }
    int netze = 0;
    for (unsigned saat = 1; saat <= 25; ++saat) {
        const testnetz::Zufallsnetz n = testnetz::zufallsnetz(saat);
        if (!n.projekt) continue;
        ++netze;
        v.pumpe = PumpenArt::Konstant;
        const SimErgebnis e = simulieren(*n.projekt, n.kreise, v);
        ASSERT_TRUE(e.ok) << "Netz " << saat << ": " << e.fehler;
        EXPECT_LT(groessteAbweichung(e.faelle.front()), 0.5) << "Netz " << saat;
        for (const SimFall& f : e.faelle) EXPECT_LE(f.bilanz, 1e-9) << saat << " " << f.name;
    }
    EXPECT_GE(netze, 20);
}

TEST(Simulation, PresetStepsShowTheirDeviation) {
    // With the steps of the heating example's thermostatic valves the valves
    // are a little more open than needed: the branches get more, the index
    // circuit less, and the design case is no longer exact.
    auto p = beispielLesen("Heizung-Einfamilienhaus.dp");
    const SimErgebnis e = simulieren(*p, SimVorgaben{});
    ASSERT_TRUE(e.ok) << e.fehler;
    const SimFall& a = e.faelle.front();
    EXPECT_GT(groessteAbweichung(a), 0.5);
    // Five terminal strands (2 to 6): five cases "nur Strang S offen".
    ASSERT_EQ(e.faelle.size(), 6u);
    EXPECT_EQ(e.faelle[1].name, "nur Strang 2 offen");
    EXPECT_EQ(e.faelle[1].geschlossen, (std::vector<int>{3, 4, 5, 6}));
}

// Head strand 1: PU -> A (9 kPa at 3 kg/s), A -> B (a valve of known pressure
// drop, 10 kPa at 1 kg/s), B -> KR (9 kPa at 3 kg/s). Strands 2 and 3 from A to
// B, 1 kg/s each, one valve that takes up the rest: 10 kPa. Water, no pipes:
// every section is a quadratic resistance r = dp / m^2: 1000, 10000, 1000 and
// 10000 for each branch. Pump at design: 3 kg/s, 28 kPa.
class Teillast : public ::testing::Test {
  protected:
    void SetUp() override {
        p_ = testhilfe::wasserProjekt();
        Projekt& p = *p_;
        auto ventil = [&](int S, int N, const char* ende, float mp, Int sto, float dp) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbez = "TS" + std::to_string(N);
            t.Pte = ende;
            t.Mpin = mp;
            t.Par = 1;
            t.Sto = sto;
            t.Dpin = dp;
        };
        p.St(1).Rbez = "Kreis";
        p.T(0, 1).Pte = "PU";
        ventil(1, 1, "A", 3, 2, 9000);
        ventil(1, 2, "B", 1, 2, 10000);
        ventil(1, 3, "KR", 3, 2, 9000);
        p.St(1).NTs = 3;
        for (int S : {2, 3}) {
            p.St(S).Rbez = "Ast";
            p.St(S).Stref = 1;
            p.T(0, S).Pte = "A";
            ventil(S, 1, "B", 1, 3, 0);
            p.St(S).NTs = 1;
        }
        NetzBerechnen(p);
        NetzBerechnen(p);
        ASSERT_EQ(p.T(0, 0).Ok, kTrue);
        ASSERT_EQ(kreiseFinden(p).size(), 1u);
        kreis_ = kreiseFinden(p).front();
        ASSERT_FLOAT_EQ(static_cast<float>(kreis_.foerderhoehe), 28000);
        ASSERT_FLOAT_EQ(static_cast<float>(kreis_.massenstrom), 3);
    }

    const SimTeilstrecke& ts(const SimFall& f, int S, int N) {
        for (const SimTeilstrecke& t : f.teilstrecken)
            if (t.strang == S && t.teilstrecke == N) return t;
        ADD_FAILURE() << "no section " << S << "/" << N;
        return f.teilstrecken.front();
    }

    std::unique_ptr<Projekt> p_;
    Kreis kreis_;
};

TEST_F(Teillast, OnlyThisOneOpenByHand) {
    // "nur Strang 2 offen": strand 3 closed. Between A and B strand 1's valve
    // and strand 2 in parallel: 1/sqrt(r) = 2/sqrt(10000) -> r = 2500; the
    // loop: 1000 + 2500 + 1000 = 4500 m^2 = H(m).
    const double r = 4500, h0 = 28000, m0 = 3;
    struct Fall {
        PumpenArt art;
        double m;
    };
    const Fall faelle[] = {
        // 4500 m^2 = 28000: m = 2.4944
        {PumpenArt::Konstant, std::sqrt(h0 / r)},
        // 4500 m^2 = 28000 (1/2 + m / 6): m = 2.3570
        {PumpenArt::Proportional,
         (h0 / (2 * m0) + std::sqrt(h0 * h0 / (4 * m0 * m0) + 2 * r * h0)) / (2 * r)},
        // 4500 m^2 = 28000 (4/3 - m^2 / 27): m = 2.5966
        {PumpenArt::Kennlinie, std::sqrt(4.0 / 3 * h0 / (r + h0 / (3 * m0 * m0)))},
    };
    for (const Fall& fall : faelle) {
        SimVorgaben v;
        v.pumpe = fall.art;
        const SimErgebnis e = simulieren(*p_, {kreis_}, v);
        ASSERT_TRUE(e.ok) << e.fehler;
        ASSERT_EQ(e.faelle.size(), 3u);
        // The design case is exact: no valve has a preset step.
        EXPECT_NEAR(ts(e.faelle[0], 2, 1).strom, 1, 1e-6);
        const SimFall& f = e.faelle[1];
        ASSERT_EQ(f.name, "nur Strang 2 offen");
        ASSERT_TRUE(f.ok);
        EXPECT_NEAR(f.pumpen[0].strom, fall.m, 1e-6 * fall.m);
        // Half of it through strand 2 and half through strand 1's valve; the
        // valve's pressure drop is that of the parallel pair: 2500 m^2.
        const SimTeilstrecke& ast = ts(f, 2, 1);
        EXPECT_NEAR(ast.strom, fall.m / 2, 1e-6);
        EXPECT_NEAR(ast.dpk, 2500 * fall.m * fall.m, 0.02);
        EXPECT_NEAR(ts(f, 1, 2).dpk, 2500 * fall.m * fall.m, 0.02);
        EXPECT_NEAR(ast.abweichung, std::round((fall.m / 2 - 1) * 1000) / 10, 1e-9);
        EXPECT_TRUE(ast.hinweisAbweichung);
        // The closed valve holds the same difference and passes nothing.
        const SimTeilstrecke& zu = ts(f, 3, 1);
        EXPECT_TRUE(zu.zu);
        EXPECT_EQ(zu.strom, 0);
        EXPECT_NEAR(zu.dpk, 2500 * fall.m * fall.m, 0.02);
        EXPECT_FALSE(zu.hinweisAbweichung || zu.hinweisGeraeusch);
        // No noise limit given: no noise flag, no controller.
        EXPECT_FALSE(ast.hinweisGeraeusch);
        EXPECT_TRUE(f.empfehlungen.empty());
        // The main sections carry all of it.
        EXPECT_NEAR(ts(f, 1, 1).strom, fall.m, 1e-6);
        EXPECT_NEAR(f.pumpen[0].druck, pumpenDruck(fall.art, h0, m0, fall.m), 1e-6 * h0);
    }
}

TEST_F(Teillast, NoiseFlagAndControllerWhereTheyMustAppear) {
    // Constant head: 15556 Pa across A - B when one branch is closed.
    SimVorgaben v;
    v.geraeuschGrenze = 15000;
    SimErgebnis e = simulieren(*p_, {kreis_}, v);
    ASSERT_TRUE(e.ok);
    // At design 10 kPa: no flag, no controller.
    EXPECT_FALSE(ts(e.faelle[0], 2, 1).hinweisGeraeusch);
    EXPECT_TRUE(e.faelle[0].empfehlungen.empty());
    const SimFall& f = e.faelle[1];
    EXPECT_TRUE(ts(f, 2, 1).hinweisGeraeusch);
    EXPECT_TRUE(ts(f, 1, 2).hinweisGeraeusch);
    ASSERT_EQ(f.empfehlungen.size(), 2u);
    // Strand 1's valve: strand 1 feeds branches, the controller goes across
    // its section A - B at its design difference of 10 kPa.
    EXPECT_EQ(empfehlungText(f.empfehlungen[0], ","),
              "Kreis 1: Differenzdruckregler über Strang 1, Teilstrecke 2 (A - B), Sollwert "
              "10,0 kPa, für Strang 1");
    // Strand 2: its design difference (10 kPa) lies below the limit, strand 1's
    // (28 kPa) does not: across strand 2.
    EXPECT_EQ(empfehlungText(f.empfehlungen[1], "."),
              "Kreis 1: Differenzdruckregler über Strang 2 (A - B), Sollwert 10.0 kPa, für "
              "Strang 2");
    // A limit below the design pressure drop: no controller helps.
    v.geraeuschGrenze = 9000;
    e = simulieren(*p_, {kreis_}, v);
    ASSERT_TRUE(e.ok);
    ASSERT_FALSE(e.faelle[0].empfehlungen.empty());
    EXPECT_FALSE(e.faelle[0].empfehlungen[0].wirksam);
    EXPECT_EQ(empfehlungText(e.faelle[0].empfehlungen[0], ","),
              "Kreis 1: Stellorgan in Strang 1 schon bei Auslegung über der Geräuschgrenze: "
              "Voreinstellung oder Ventil ändern");
}

TEST_F(Teillast, UserClosesStrandsAndFailures) {
    SimVorgaben v;
    v.geschlossen = {3, 77, 3}; // 77 is not in use
    SimErgebnis e = simulieren(*p_, {kreis_}, v);
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(e.faelle.size(), 4u);
    EXPECT_EQ(e.faelle[3].name, "Auswahl geschlossen");
    EXPECT_EQ(e.faelle[3].geschlossen, std::vector<int>{3});

    // A network that is not calculated correctly is not simulated.
    p_->T(0, 0).Ok = kFalse;
    e = simulieren(*p_, {kreis_}, v);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehler, "Das Netz ist nicht korrekt berechnet.");
    p_->T(0, 0).Ok = kTrue;
    EXPECT_EQ(simulieren(*p_, {}, v).fehler,
              "Kein Kreis: kein Strang ohne Referenzstrang dient anderen als Referenz.");

    // A strand that reaches no pump (a circuit of one strand left out).
    Projekt& p = *p_;
    p.St(4).Rbez = "allein";
    p.T(0, 4).Pte = "X";
    testhilfe::rohr(p, 4, 1, "Y", 1);
    p.St(4).NTs = 1;
    NetzBerechnen(p);
    ASSERT_EQ(p.T(0, 0).Ok, kTrue);
    e = simulieren(p, {kreis_}, v);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehler, "Strang 4 ist mit keiner Pumpe verbunden.");
}

TEST_F(Teillast, ResultsAsJson) {
    SimVorgaben v;
    v.pumpe = PumpenArt::Kennlinie;
    v.geraeuschGrenze = 15000;
    v.geschlossen = {2};
    const std::string text = simulationJson(simulieren(*p_, {kreis_}, v));
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    const test::Json j = test::jsonLesen(text);
    EXPECT_EQ(j["pumpe"].text, "kennlinie");
    EXPECT_FALSE(j["stetig"].wahr);
    EXPECT_EQ(j["geraeuschgrenze_pa"].zahl, 15000);
    EXPECT_TRUE(j["fehler"].istNull());
    const test::Json& faelle = j["faelle"];
    ASSERT_EQ(faelle.liste.size(), 4u);
    EXPECT_EQ(faelle[0]["name"].text, "Auslegung");
    EXPECT_EQ(faelle[3]["name"].text, "Auswahl geschlossen");
    // Flows per hour whatever the project's time unit (here seconds).
    const test::Json& a = faelle[0]["teilstrecken"];
    ASSERT_EQ(a.liste.size(), 5u);
    EXPECT_EQ(a[0].reihe,
              (std::vector<std::string>{"strang", "teilstrecke", "durchfluss_kgh", "auslegung_kgh",
                                        "abweichung_prozent", "dpk_pa", "hinweise"}));
    EXPECT_EQ(a[0]["auslegung_kgh"].zahl, 10800);
    EXPECT_NEAR(a[0]["durchfluss_kgh"].zahl, 10800, 0.01);
    EXPECT_NEAR(a[1]["dpk_pa"].zahl, 10000, 0.01);
    const test::Json& teil = faelle[1];
    EXPECT_EQ(teil["geschlossen"].liste.size(), 1u);
    const test::Json& zu = teil["teilstrecken"][4];
    EXPECT_EQ(zu["strang"].zahl, 3);
    EXPECT_EQ(zu["durchfluss_kgh"].zahl, 0);
    EXPECT_EQ(zu["abweichung_prozent"].zahl, -100);
    EXPECT_EQ(zu["hinweise"][0].text, "geschlossen");
    const test::Json& offen = teil["teilstrecken"][3];
    EXPECT_EQ(offen["hinweise"][0].text, "abweichung");
    EXPECT_EQ(offen["hinweise"][1].text, "geraeusch");
    EXPECT_EQ(teil["pumpen"][0]["strang"].zahl, 1);
    const test::Json& e = teil["empfehlungen"][1];
    EXPECT_EQ(e["strang"].zahl, 2);
    EXPECT_TRUE(e["teilstrecke"].istNull());
    EXPECT_EQ(e["von"].text, "A");
    EXPECT_TRUE(e["wirksam"].wahr);
    EXPECT_NE(e["text"].text.find("Sollwert 10.0 kPa"), std::string::npos);

    // A simulation that could not run.
    p_->T(0, 0).Ok = kFalse;
    const test::Json f = test::jsonLesen(simulationJson(simulieren(*p_, {kreis_}, v)));
    EXPECT_EQ(f["fehler"].text, "Das Netz ist nicht korrekt berechnet.");
    EXPECT_TRUE(f["faelle"].liste.empty());
}

TEST(Simulation, ValveKvAsTheSimulationTakesIt) {
    // A branch strand with valves of every kind against a head strand.
    auto pp = testhilfe::wasserProjekt();
    Projekt& p = *pp;
    p.Grd.Tim = 1;
    testnetz::ventilSlots(p);
    p.St(1).Rbez = "Kopf";
    p.T(0, 1).Pte = "PU";
    testhilfe::rohr(p, 1, 1, "A", 1800, 0.04f);
    Teilstrecke& fern = testhilfe::rohr(p, 1, 2, "B", 1500, 0.04f);
    fern.Sto = 2;
    fern.Dpin = 40000;
    testhilfe::rohr(p, 1, 3, "KR", 1800, 0.04f);
    p.St(1).NTs = 3;
    p.St(2).Stref = 1;
    p.T(0, 2).Pte = "A";
    Teilstrecke& kv = testhilfe::rohr(p, 2, 1, "C", 300, 0.025f);
    kv.Sto = 1; // kv 0.5 m3/h given, slot 1: step bound 0.6
    kv.Kvin = 0.5f;
    kv.VEnr = 1;
    Teilstrecke& dp = testhilfe::rohr(p, 2, 2, "D", 300, 0.025f);
    dp.Sto = 2; // 2 kPa given, no slot: its design resistance
    dp.Dpin = 2000;
    Teilstrecke& rest = testhilfe::rohr(p, 2, 3, "B", 300, 0.025f);
    rest.Sto = 3; // takes up the rest; slot 2 keyed by mass flow: bound 350 kg/h
    rest.VEnr = 2;
    p.St(2).NTs = 3;
    NetzBerechnen(p);
    NetzBerechnen(p);
    ASSERT_EQ(p.T(0, 0).Ok, kTrue);
    const std::vector<Kreis> k = kreiseFinden(p);
    SimNetz n = simNetzBauen(p, k, false);
    ASSERT_EQ(n.fehler, "");
    auto kvVon = [&](int S, int N) {
        const int i = n.ersteStrecke[static_cast<std::size_t>(S)] + N - 1;
        return n.strecken[static_cast<std::size_t>(i)].kv;
    };
    EXPECT_FLOAT_EQ(static_cast<float>(kvVon(2, 1) * 3600), 0.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(kvVon(2, 2)), p.T(2, 2).Kvb);
    EXPECT_EQ(p.T(3, 2).VE, "M9");
    EXPECT_NEAR(kvVon(2, 3), p.T(3, 2).Kvb * 350.0 / 300.0, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(kvVon(1, 2)), p.T(2, 1).Kvb);
    EXPECT_EQ(kvVon(1, 1), 0);
    // MAXI: the valve at its kvs.
    for (std::size_t k2 = 5; k2 < kSteps; ++k2) p.Sto[1].VeBis[k2] = 0;
    NetzBerechnen(p);
    ASSERT_EQ(p.T(1, 2).VE, "MAXI");
    n = simNetzBauen(p, k, false);
    EXPECT_FLOAT_EQ(static_cast<float>(kvVon(2, 1) * 3600), 12.0f);
    // With exact valves every valve at its need.
    n = simNetzBauen(p, k, true);
    EXPECT_FLOAT_EQ(static_cast<float>(kvVon(2, 1)), p.T(1, 2).Kvb);
}

} // namespace vornak
