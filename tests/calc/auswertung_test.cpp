// The network evaluation on networks worked out by hand: duty points, index
// strands, reserves, authorities, flags and design limits, and networks whose
// figures cannot all be given.
#include "calc/auswertung.hpp"

#include "auswertung_hilfe.hpp"
#include "files/projektdatei.hpp"

namespace vornak {
namespace {

using testhilfe::aufStellen;
using testhilfe::zweiKreise;

Netzauswertung auswerten(Projekt& p, int durchgaenge = 2) {
    for (int i = 0; i < durchgaenge; ++i) NetzBerechnen(p);
    return netzAuswerten(p, Auslegungsgrenzen{});
}

TEST(Auswertung, TwoCircuitsWorkedOutByHand) {
    auto p = zweiKreise();
    const Netzauswertung a = auswerten(*p);
    EXPECT_TRUE(a.vollstaendig);
    EXPECT_TRUE(a.meldungen.empty());
    EXPECT_EQ(a.medium, Medium::Fluessigkeit);

    // The pipe A-B, D 0.025 m with 0.5 kg/s: v = 0.0005 / (pi/4 * 0.025^2) =
    // 1.0186 m/s, Re = 25465 as in the worked example but k/D = 0.004, so
    // lambda = 0.03215 (Colebrook), R = lambda / D * 1000 / 2 * v^2 = 667.2 Pa/m,
    // 6672.1 Pa over 10 m. Strand 1: 744.9 + 6672.1 + 1000 = 8417.0 Pa.
    ASSERT_TRUE(aufStellen(p->T(2, 1).Dp, "6672.1"));
    ASSERT_EQ(a.kreise.size(), 2u);
    const KreisAuswertung& k1 = a.kreise[0];
    EXPECT_EQ(k1.kreis.kopf, 1);
    EXPECT_TRUE(k1.mitBetriebspunkt);
    EXPECT_TRUE(aufStellen(k1.kreis.foerderhoehe, "8417.0"));
    // H = 8417.0 / (1000 * 9.80665) = 0.8583 m
    EXPECT_TRUE(k1.mitFoerderhoeheM);
    EXPECT_TRUE(aufStellen(k1.foerderhoeheM, "0.8583"));
    // Strand 2 has no valve and the same pipe with the same flow as strand 1
    // between A and B: reserve 0, a tie with the head strand, which wins.
    EXPECT_EQ(k1.indexStrang, 1);

    // Circuit 2: 0.5 kg/s against 25000 + 4000 + 1000 = 30000 Pa,
    // H = 30000 / 9806.65 = 3.0591 m; strand 3 keeps 3500 Pa in reserve.
    const KreisAuswertung& k2 = a.kreise[1];
    EXPECT_EQ(k2.kreis.kopf, 4);
    EXPECT_TRUE(aufStellen(k2.kreis.foerderhoehe, "30000"));
    EXPECT_TRUE(aufStellen(k2.foerderhoeheM, "3.0591"));
    EXPECT_EQ(k2.indexStrang, 4);

    // Strands: available between the points, needed without the valve that
    // takes up the rest, reserve.
    struct StrangFall {
        int S, kopf, ausgleich;
        const char *verfuegbar, *benoetigt, *reserve;
        bool index;
    };
    const StrangFall straenge[] = {
        {1, 1, 0, "8417.0", "8417.0", "0", true},  // head: its own drop, reserve 0
        {2, 1, 0, "6672.1", "6672.1", "0", false}, // strand 1 between A and B; no valve
        {3, 4, 2, "4000", "500", "3500", false},   // strand 4 between C and D; 500 Pa valve
        {4, 4, 0, "30000", "30000", "0", true},    // head
    };
    ASSERT_EQ(a.straenge.size(), 4u);
    for (const StrangFall& f : straenge) {
        const StrangAuswertung* s = a.strang(f.S);
        ASSERT_NE(s, nullptr) << f.S;
        EXPECT_EQ(s->kopf, f.kopf) << f.S;
        EXPECT_EQ(s->ausgleich, f.ausgleich) << f.S;
        EXPECT_TRUE(s->mitWerten) << f.S;
        EXPECT_TRUE(aufStellen(s->verfuegbar, f.verfuegbar)) << f.S;
        EXPECT_TRUE(aufStellen(s->benoetigt, f.benoetigt)) << f.S;
        EXPECT_TRUE(aufStellen(s->reserve, f.reserve)) << f.S;
        EXPECT_EQ(s->index, f.index) << f.S;
    }

    // Valves: dpk at design over the difference across the closed valve (the
    // head for a head strand's valve, the available difference for a branch).
    // A drop given without a valve definition is a component: no authority.
    struct VentilFall {
        int S, N;
        const char *dpk, *geschlossen, *autoritaet;
        unsigned hinweise;
    };
    const VentilFall ventile[] = {
        {1, 3, "1000", "8417.0", nullptr, kBauteil},           // the boiler
        {3, 1, "500", "4000", "0.125", kAutoritaetNiedrig},    // 500 / 4000
        {3, 2, "3500", "4000", "0.875", 0},                    // the rest: 3500 / 4000
        {4, 1, "25000", "30000", "0.8333", kGeraeusch},        // above 20 kPa
        {4, 2, "4000", "30000", nullptr, kBauteil},            // the coil
        {4, 3, "1000", "30000", "0.0333", kAutoritaetNiedrig}, // 1000 / 30000
    };
    ASSERT_EQ(a.ventile.size(), 6u);
    for (const VentilFall& f : ventile) {
        const VentilAuswertung* v = a.ventil(f.S, f.N);
        ASSERT_NE(v, nullptr) << f.S << "," << f.N;
        EXPECT_TRUE(v->mitDpk && v->mitGeschlossen) << f.S << "," << f.N;
        EXPECT_TRUE(aufStellen(v->dpk, f.dpk)) << f.S << "," << f.N;
        EXPECT_TRUE(aufStellen(v->geschlossen, f.geschlossen)) << f.S << "," << f.N;
        EXPECT_EQ(v->mitAutoritaet, f.autoritaet != nullptr) << f.S << "," << f.N;
        if (f.autoritaet) {
            EXPECT_TRUE(aufStellen(v->autoritaet, f.autoritaet)) << f.S << "," << f.N;
        }
        EXPECT_EQ(v->hinweise, f.hinweise) << f.S << "," << f.N;
    }
    // kv of the 25000 Pa valve: 0.0005 m3/s / sqrt(25000 / 100000) = 0.001 m3/s
    EXPECT_NEAR(a.ventil(4, 1)->kv, 0.001, 1e-9);
    // the coil's kv: 0.0003 m3/s * sqrt(100000 / 4000) = 0.0015 m3/s
    EXPECT_NEAR(a.ventil(4, 2)->kv, 0.0015, 1e-9);
    EXPECT_EQ(a.ventil(1, 1), nullptr); // a pipe has no valve

    // Design limits of liquids (120 Pa/m, 1 m/s): the two pipes A-B (R 667.2
    // Pa/m, v 1.0186 m/s); the pipe P-A with 74.5 Pa/m and 0.509 m/s passes.
    ASSERT_EQ(a.ueberschritten.size(), 4u);
    const int orte[][2] = {{1, 2}, {1, 2}, {2, 1}, {2, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        const GrenzUeberschreitung& u = a.ueberschritten[i];
        EXPECT_EQ(u.strang, orte[i][0]);
        EXPECT_EQ(u.teilstrecke, orte[i][1]);
        if (i % 2 == 0) {
            EXPECT_EQ(u.groesse, GrenzUeberschreitung::Groesse::R);
            EXPECT_TRUE(aufStellen(u.wert, "667.2"));
            EXPECT_EQ(u.grenze, 120);
        } else {
            EXPECT_EQ(u.groesse, GrenzUeberschreitung::Groesse::v);
            EXPECT_TRUE(aufStellen(u.wert, "1.0186"));
            EXPECT_EQ(u.grenze, 1.0);
        }
    }
}

TEST(Auswertung, LimitsOfTheSettingsAndOfAGas) {
    auto p = zweiKreise();
    for (int i = 0; i < 2; ++i) NetzBerechnen(*p);
    Auslegungsgrenzen g;
    g.fluessigkeit = {700, 0, 24000}; // R only above 700 Pa/m, v unchecked
    g.autoritaetMin = 0;              // authority unchecked
    Netzauswertung a = netzAuswerten(*p, g);
    EXPECT_TRUE(a.ueberschritten.empty());
    EXPECT_EQ(a.ventil(4, 1)->hinweise, kGeraeusch); // 25000 > 24000
    EXPECT_EQ(a.ventil(4, 3)->hinweise, 0u);
    g.fluessigkeit.dpGeraeusch = 0;
    a = netzAuswerten(*p, g);
    EXPECT_EQ(a.ventil(4, 1)->hinweise, 0u);

    // The same network carrying a gas takes the limits of ducts and has no
    // head in metres.
    p->Grd.Rhof = 1.2f;
    p->Grd.Etaf = 1.8e-5f;
    for (int i = 0; i < 2; ++i) NetzBerechnen(*p);
    a = netzAuswerten(*p, Auslegungsgrenzen{});
    EXPECT_EQ(a.medium, Medium::Gas);
    EXPECT_FALSE(a.kreise[0].mitFoerderhoeheM);
    EXPECT_EQ(a.ventil(4, 1)->hinweise & kGeraeusch, 0u); // no noise limit for gases
    ASSERT_FALSE(a.ueberschritten.empty());
    EXPECT_EQ(a.ueberschritten[0].grenze, 0.8); // R of ducts
}

// Faults: each case changes the two-circuit network and says what the
// evaluation can still tell.
TEST(Auswertung, NegativeReserveMakesTheBranchTheIndexStrand) {
    // Strand 3's first valve takes 5000 Pa of the 4000 Pa strand 4 offers:
    // the valve taking up the rest would need -1000 Pa (" Druckverlust
    // aktueller Strang zu gross  "). Its figures still hold: available 4000,
    // needed 5000, reserve -1000, the smallest of circuit 2.
    auto p = zweiKreise();
    testhilfe::regelventil(*p, 3, 1, "Y", 0.2f, 5000);
    const Netzauswertung a = auswerten(*p);
    EXPECT_EQ(p->T(0, 0).Ok, kFalse);
    EXPECT_FALSE(a.vollstaendig);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0], "Die Netzberechnung meldet Fehler: nur Werte fehlerfreier Stränge");
    const StrangAuswertung* s = a.strang(3);
    ASSERT_TRUE(s->mitWerten);
    EXPECT_TRUE(aufStellen(s->verfuegbar, "4000"));
    EXPECT_TRUE(aufStellen(s->benoetigt, "5000"));
    EXPECT_TRUE(aufStellen(s->reserve, "-1000"));
    EXPECT_EQ(a.kreise[1].indexStrang, 3);
    EXPECT_TRUE(s->index);
    EXPECT_FALSE(a.strang(4)->index);
    // the valve that gets nothing has no drop and no authority
    const VentilAuswertung* v = a.ventil(3, 2);
    EXPECT_FALSE(v->mitDpk);
    EXPECT_FALSE(v->mitAutoritaet);
    EXPECT_EQ(v->hinweise, kOhneRestdruck);
    // the other valve of the strand takes more than the strand is offered
    EXPECT_TRUE(aufStellen(a.ventil(3, 1)->autoritaet, "1.25"));
    // circuit 1 is untouched
    EXPECT_EQ(a.kreise[0].indexStrang, 1);
    EXPECT_TRUE(a.kreise[0].mitBetriebspunkt);
}

TEST(Auswertung, FaultyNetworksSayTheyAreIncomplete) {
    struct Fall {
        const char* was;
        void (*aendern)(Projekt&);
        int durchgaenge;
        std::vector<std::string> meldungen;
        int index2; // index strand of circuit 2 (0: unknown)
    };
    const Fall faelle[] = {
        // a section that stops before its pressure drop: strand 3 has no figures
        {"Teilstrecke ohne Durchfluss",
         [](Projekt& p) { p.T(1, 3).Mpin = 0; },
         2,
         {"Die Netzberechnung meldet Fehler: nur Werte fehlerfreier Stränge",
          "Strang 3: Teilstrecke mit Fehler"},
         0},
        // one pass only: strand 3 meets the old results of its higher
        // reference strand 4 (none yet), its valve cannot be sized
        {"ein Durchgang",
         [](Projekt&) {},
         1,
         {"Die Netzberechnung meldet Fehler: nur Werte fehlerfreier Stränge",
          "Strang 3: Teilstrecke mit Fehler"},
         0},
        // strands referring to each other belong to no circuit
        {"Ring",
         [](Projekt& p) {
             testhilfe::kopf(p, 5, "Ring a", 6, "A");
             testhilfe::ventil(p, 5, 1, "B", 0.1f, 100);
             testhilfe::kopf(p, 6, "Ring b", 5, "A");
             testhilfe::ventil(p, 6, 1, "B", 0.1f, 100);
         },
         2,
         // the network calculation itself finds nothing wrong with a ring
         {"Strang 5: gehört zu keinem Kreis", "Strang 6: gehört zu keinem Kreis"},
         4},
        // a branch of strand 3, whose figures are missing, has none either:
        // strand 3's first valve has no kv (" unzulässiger kv-Wert  " stops
        // before its pressure drop), strand 7 branches off strand 3 at Y and
        // rejoins it at Z
        {"Zweig eines Strangs ohne Werte",
         [](Projekt& p) {
             p.T(1, 3).Sto = 1;
             p.T(1, 3).Kvin = 0;
             testhilfe::ausgleich(p, 3, 2, "Z", 0.1f);
             testhilfe::ventil(p, 3, 3, "D", 0.2f, 100);
             testhilfe::kopf(p, 7, "Unterzweig", 3, "Y");
             testhilfe::ventil(p, 7, 1, "Z", 0.1f, 100);
         },
         2,
         {"Die Netzberechnung meldet Fehler: nur Werte fehlerfreier Stränge",
          "Strang 3: Teilstrecke mit Fehler", "Strang 7: Referenzstrang mit Fehler"},
         0},
    };
    for (const Fall& f : faelle) {
        auto p = zweiKreise();
        f.aendern(*p);
        const Netzauswertung a = auswerten(*p, f.durchgaenge);
        EXPECT_FALSE(a.vollstaendig) << f.was;
        EXPECT_EQ(a.meldungen, f.meldungen) << f.was;
        ASSERT_GE(a.kreise.size(), 2u) << f.was;
        EXPECT_EQ(a.kreise[1].indexStrang, f.index2) << f.was;
        // circuit 1 keeps all its figures
        EXPECT_EQ(a.kreise[0].indexStrang, 1) << f.was;
        EXPECT_TRUE(a.kreise[0].mitBetriebspunkt) << f.was;
    }
}

TEST(Auswertung, OldReferenceResultsAreNotTaken) {
    // After two passes strand 4 changes; one pass computes strand 3 against
    // strand 4's old 4000 Pa between C and D, then strand 4 with 3000 Pa. The
    // network calculation finds nothing (strand 3 matches the old figure), the
    // evaluation sees that the difference strand 3 was given is no longer
    // strand 4's.
    auto p = zweiKreise();
    for (int i = 0; i < 2; ++i) NetzBerechnen(*p);
    p->T(2, 4).Dpin = 3000;
    const Netzauswertung a = auswerten(*p, 1);
    EXPECT_EQ(p->T(0, 0).Ok, kTrue);
    EXPECT_FALSE(a.vollstaendig);
    EXPECT_EQ(a.meldungen,
              std::vector<std::string>{
                  "Strang 3: Druckdifferenz im Referenzstrang veraltet, Netz erneut berechnen"});
    EXPECT_FALSE(a.strang(3)->mitWerten);
    EXPECT_FALSE(a.ventil(3, 2)->mitAutoritaet);
    EXPECT_EQ(a.kreise[1].indexStrang, 0);
    // a second pass puts it right: 3000 - 500 = 2500 Pa reserve
    const Netzauswertung b = auswerten(*p, 1);
    EXPECT_TRUE(b.vollstaendig);
    EXPECT_TRUE(aufStellen(b.strang(3)->reserve, "2500"));
}

TEST(Auswertung, EmptyProjectAndNoteTexts) {
    auto p = testhilfe::wasserProjekt();
    const Netzauswertung a = auswerten(*p);
    EXPECT_TRUE(a.vollstaendig);
    EXPECT_TRUE(a.kreise.empty() && a.straenge.empty() && a.ventile.empty());

    const unsigned alle = kAutoritaetNiedrig | kGeraeusch | kStufeMaxi | kStufeAbweichung |
                          kZuKlein | kOhneRestdruck | kBauteil;
    EXPECT_EQ(ventilHinweisTexte(alle, Auslegungsgrenzen{}, Medium::Fluessigkeit, ","),
              (std::vector<std::string>{"Autorität < 0,3", "Geräusch > 20000 Pa", "Stufe MAXI",
                                        "Abweichung > ±10 %", "kvs zu klein", "kein Restdruck",
                                        "Bauteil"}));
    EXPECT_EQ(ventilHinweisSchluessel(alle),
              (std::vector<std::string>{"autoritaet", "geraeusch", "maxi", "abweichung", "zu_klein",
                                        "ohne_restdruck", "bauteil"}));
    EXPECT_TRUE(ventilHinweisTexte(0, Auslegungsgrenzen{}, Medium::Gas, ".").empty());
}

} // namespace
} // namespace vornak

namespace vornak {
namespace {

// The three sample projects after two passes. Each figure is derived in its
// comment from the section results of the calculation (as the CSV export lists
// them); the evaluation only adds and divides them.
TEST(Auswertung, SampleProjects) {
    struct Strangwert {
        int S;
        const char *verfuegbar, *benoetigt, *reserve;
    };
    struct Ventilwert {
        int S, N;
        const char *dpk, *geschlossen, *autoritaet; // nullptr: a component, no authority
        unsigned hinweise;
    };
    struct Beispiel {
        const char* datei;
        Medium medium;
        int kopf;
        const char *anfang, *ende, *kgh, *m3h, *foerderhoehe, *meter;
        std::vector<int> straenge;
        std::vector<Strangwert> strangwerte;
        std::vector<Ventilwert> ventilwerte;
        std::size_t ueberschritten;
    };
    const Beispiel beispiele[] = {
        // Heating, water 70 °C (977.76 kg/m3). Strand 1 PU-KR carries 318 kg/h
        // (0.32523 m3/h) and sums 66.71 + 545.56 + 183.82 + 161.63 + 4017.59
        // + 221.54 + 226.82 + 618.50 = 6042.16 Pa, H = 6042.16 / (977.76 *
        // 9.80665) = 0.6301 m. Strand 2 branches at V1 and rejoins at R1:
        // strand 1's sections 3 to 7 offer 4811.39 Pa; it needs 564.19 +
        // (3723.64 - 3600.02) + 523.56 = 1211.36 Pa without its radiator valve,
        // which takes the reserve 3600.02 Pa. Strand 6 V3-R3: section 5 of
        // strand 1, 4017.59 Pa, needs 52.47 + 17.23 + 43.79 = 113.49 Pa.
        // Valve (1, 5), kv known, step kv 0.22 m3/h for 39 kg/h = 0.039887
        // m3/h: dpk = 100000 * 0.97776 * (0.039887 / 0.22)^2 = 3214.0 Pa over
        // the head 6042.16 Pa: 0.5319. Valve (2, 2): step N, kv 0.62 for 95 kg/h
        // = 0.097161 m3/h: 2401.2 Pa over 4811.39 Pa: 0.4991; the step lets
        // 15.4 % more through. No section beyond 120 Pa/m or 1 m/s.
        {"Heizung-Einfamilienhaus.dp",
         Medium::Fluessigkeit,
         1,
         "PU",
         "KR",
         "318.0",
         "0.32523",
         "6042.16",
         "0.6301",
         {1, 2, 3, 4, 5, 6},
         {{1, "6042.16", "6042.16", "0"},
          {2, "4811.39", "1211.36", "3600.02"},
          {6, "4017.59", "113.49", "3904.10"}},
         {{1, 5, "3214.0", "6042.16", "0.5319", 0},
          {2, 2, "2401.2", "4811.39", "0.4991", kStufeAbweichung}},
         0},
        // Cooling, ethylene glycol 30 % at 0 °C (1045 kg/m3). Head strand 2
        // (strand 1 refers to it with a lower number): 4702.5 kg/h = 4.5 m3/h
        // against 20192.35 + 1697.64 + 1177.60 + 1159.65 + 15313.92 + 13486.04
        // + 1290.19 + 1378.85 + 2072.68 = 57768.9 Pa, H = 57768.9 / (1045 *
        // 9.80665) = 5.637 m. Strand 1 V1-R1: strand 2's sections 3 to 8,
        // 33806.2 Pa; needs 1662.99 + 12145.08 + 72.54 + 1508.73 = 15389.3 Pa;
        // its valve keeps 18416.9 Pa. The evaporator (2, 1) and the coolers
        // (1, 2), (2, 5) are components given by their drop. The cold-room
        // valve (2, 6), kv known with step 4.0 (kv 4.2): 13329.1 Pa over the
        // head: 0.2307, below 0.3. The valve (1, 3) at step "offen" (kv 5):
        // 16720 Pa over 33806.2 Pa: 0.4946. R of strands 1 (145.1 Pa/m, four
        // sections), 2 (313.9, sections 5 and 6) and 3 (155.9, four) lies
        // above 120 Pa/m: ten sections.
        {"Kaelte-Sole.dp",
         Medium::Fluessigkeit,
         2,
         "PU",
         "KR",
         "4702.5",
         "4.500",
         "57768.9",
         "5.637",
         {2, 1, 3},
         {{1, "33806.2", "15389.3", "18416.9"}, {2, "57768.9", "57768.9", "0"}},
         {{2, 1, "20000", "57768.9", nullptr, kBauteil},
          {2, 6, "13329.1", "57768.9", "0.2307", kAutoritaetNiedrig},
          {1, 3, "16720", "33806.2", "0.4946", 0}},
         10},
        // Ventilation, air 20 °C (1.204 kg/m3), a gas: no head in metres, the
        // limits of ducts. Strand 1 ZG-Raum carries 1440 m3/h against 5.25 +
        // 12.06 + 1.57 + 2.50 + 1.89 + 26.39 + 25.50 = 75.17 Pa. Strand 2 A1-Raum
        // is offered strand 1's sections 4 to 7, 56.28 Pa, needs 16.74 + 1.73 +
        // 25.50 = 43.97 Pa; its damper keeps 12.31 Pa, authority 12.31 / 56.28 =
        // 0.2187. The fire damper (1, 2) and the air outlets are components.
        // R above 0.8 Pa/m (1.008 Pa/m in the 240 m3/h ducts): sections 6 and
        // 7 of strand 1 and all three of strands 2, 3 and 5.
        {"Lueftung-Buero.dp",
         Medium::Gas,
         1,
         "ZG",
         "Raum",
         "1733.76",
         "1440.0",
         "75.17",
         nullptr,
         {1, 2, 3, 4, 5},
         {{2, "56.28", "43.97", "12.31"}},
         {{1, 2, "12", "75.17", nullptr, kBauteil},
          {2, 2, "12.31", "56.28", "0.2187", kAutoritaetNiedrig}},
         11},
    };
    for (const Beispiel& b : beispiele) {
        SCOPED_TRACE(b.datei);
        Projekt p;
        ASSERT_TRUE(ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/" + b.datei).ok);
        const Netzauswertung a = auswerten(p);
        EXPECT_TRUE(a.vollstaendig);
        EXPECT_EQ(a.medium, b.medium);
        ASSERT_EQ(a.kreise.size(), 1u);
        const KreisAuswertung& k = a.kreise[0];
        const double zeit = p.Grd.Tim == 1 ? 3600 : 1;
        EXPECT_EQ(k.kreis.kopf, b.kopf);
        EXPECT_EQ(k.kreis.anfang, b.anfang);
        EXPECT_EQ(k.kreis.ende, b.ende);
        EXPECT_EQ(k.kreis.straenge, b.straenge);
        EXPECT_TRUE(aufStellen(k.kreis.massenstrom * zeit, b.kgh));
        EXPECT_TRUE(aufStellen(k.kreis.volumenstrom * zeit, b.m3h));
        EXPECT_TRUE(aufStellen(k.kreis.foerderhoehe, b.foerderhoehe));
        EXPECT_EQ(k.mitFoerderhoeheM, b.meter != nullptr);
        if (b.meter) {
            EXPECT_TRUE(aufStellen(k.foerderhoeheM, b.meter));
        }
        // every branch keeps a reserve: the head strand is the index strand
        EXPECT_EQ(k.indexStrang, b.kopf);
        for (const Strangwert& w : b.strangwerte) {
            const StrangAuswertung* s = a.strang(w.S);
            ASSERT_NE(s, nullptr) << w.S;
            EXPECT_TRUE(aufStellen(s->verfuegbar, w.verfuegbar)) << w.S;
            EXPECT_TRUE(aufStellen(s->benoetigt, w.benoetigt)) << w.S;
            EXPECT_TRUE(aufStellen(s->reserve, w.reserve)) << w.S;
        }
        for (const Ventilwert& w : b.ventilwerte) {
            const VentilAuswertung* v = a.ventil(w.S, w.N);
            ASSERT_NE(v, nullptr) << w.S << "," << w.N;
            EXPECT_TRUE(aufStellen(v->dpk, w.dpk)) << w.S << "," << w.N;
            EXPECT_TRUE(aufStellen(v->geschlossen, w.geschlossen)) << w.S << "," << w.N;
            EXPECT_EQ(v->mitAutoritaet, w.autoritaet != nullptr) << w.S << "," << w.N;
            if (w.autoritaet) {
                EXPECT_TRUE(aufStellen(v->autoritaet, w.autoritaet)) << w.S << "," << w.N;
            }
            EXPECT_EQ(v->hinweise, w.hinweise) << w.S << "," << w.N;
        }
        EXPECT_EQ(a.ueberschritten.size(), b.ueberschritten);
    }
}

} // namespace
} // namespace vornak
