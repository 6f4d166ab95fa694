#include "model/teilstrform.hpp"

#include <gtest/gtest.h>
#include <string>

#include "model/wahlliste.hpp"

using namespace vornak;

namespace {

TEST(RealFeld, GermanAndPointBothDecimalAnythingElseZero) {
    struct Fall {
        const char* text;
        char dezimal;
        float wert;
    };
    const Fall faelle[] = {
        {"0,5", ',', 0.5f},       {"0.5", ',', 0.5f},     {" 2 ", ',', 2.0f},
        {"-0,25", ',', -0.25f},   {",5", ',', 0.5f},      {"1e3", ',', 1000.0f},
        {"1,5E-3", ',', 0.0015f}, {"+3", '.', 3.0f},      {"0,5", '.', 0.5f},
        {"", ',', 0.0f},          {"abc", ',', 0.0f},     {"2.7x", ',', 0.0f},
        {"1,5,3", ',', 0.0f},     {"1.000,5", ',', 0.0f}, {"inf", '.', 0.0f},
        {"nan", '.', 0.0f},       {"1e50", '.', 0.0f},    {"-", '.', 0.0f},
        {"2 5", '.', 0.0f},
    };
    for (const Fall& f : faelle) EXPECT_EQ(realFeld(f.text, f.dezimal), f.wert) << f.text;
}

TEST(KastenText, ShortestPlainFormWithAtMostSevenDigits) {
    struct Fall {
        float wert;
        char dezimal;
        const char* text;
    };
    const Fall faelle[] = {
        {0.0f, ',', "0"},
        {0.0328f, ',', "0,0328"},
        {0.1f, '.', "0.1"},
        {1000.0f, ',', "1000"},
        {1.0f / 3.0f, ',', "0,3333333"},
        {1234567.0f, '.', "1234567"},
        {12345678.0f, '.', "12345680"},
        {-0.5f, ',', "-0,5"},
        {0.0001f, '.', "0.0001"},
        {1e20f, ',', "1E+20"},
        {2.5e-12f, ',', "2,5E-12"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(kastenText(f.wert, f.dezimal), f.text) << f.wert;
    // what a box shows reads back to the same value
    for (float v : {0.0216f, 999.7f, 0.001307f, 47.11f})
        EXPECT_EQ(realFeld(kastenText(v, ','), ','), v);
}

class TeilstrformTest : public ::testing::Test {
  protected:
    Projekt p;

    TeilstrformTest() {
        p.Grd.KsVor = 0.045f;
        p.St(1).NTs = 5;
        for (int n = 1; n <= 5; ++n) {
            Teilstrecke& t = p.T(n, 1);
            t.Tsbez = "T" + std::to_string(n);
            t.Pte = "P" + std::to_string(n);
            t.Mpin = 100.0f * static_cast<float>(n);
            t.Lang = static_cast<float>(n);
            t.Dp = 10.0f * static_cast<float>(n);
            t.OkStrom = kTrue;
        }
    }
};

TEST_F(TeilstrformTest, ShowingANewRowTakesFlowParallelAndRoughness) {
    Teilstrecke& neu = p.T(6, 1);
    anzeigeVorbereiten(p, 1, 6);
    EXPECT_EQ(neu.Mpin, 500.0f);
    EXPECT_EQ(neu.Par, 1);
    EXPECT_EQ(neu.Ks, 0.045f);
    // a section with a flow of its own keeps it; a volume flow counts as a flow
    p.T(3, 1).Mpin = 0;
    p.T(3, 1).Vpin = 0.4f;
    anzeigeVorbereiten(p, 1, 3);
    EXPECT_EQ(p.T(3, 1).Mpin, 0.0f);
    EXPECT_EQ(p.T(3, 1).Vpin, 0.4f);
}

TEST(StromFreigabe, OneFlowLocksTheOther) {
    Teilstrecke t;
    EXPECT_TRUE(stromFreigabe(t).masse && stromFreigabe(t).volumen);
    t.Mpin = 1;
    EXPECT_TRUE(stromFreigabe(t).masse);
    EXPECT_FALSE(stromFreigabe(t).volumen);
    t.Mpin = 0;
    t.Vpin = 1;
    EXPECT_FALSE(stromFreigabe(t).masse);
    EXPECT_TRUE(stromFreigabe(t).volumen);
}

TEST(Ventil, ListEntriesAndAreaByMode) {
    const auto e = stellorganEintraege(1);
    EXPECT_EQ(e[0], "kein Stellorgan");
    EXPECT_EQ(e[3], "dp aus Referenzstrang 1");
    struct Fall {
        int sto;
        bool kv, kvb, nr, dp;
    };
    const Fall faelle[] = {{0, false, false, false, false},
                           {1, true, false, true, false},
                           {2, false, true, true, true},
                           {3, false, true, true, false},
                           {7, false, false, false, false}};
    for (const Fall& f : faelle) {
        const VentilBereich b = ventilBereich(f.sto);
        EXPECT_EQ(b.kvEingabe, f.kv) << f.sto;
        EXPECT_EQ(b.kvBerechnet, f.kvb) << f.sto;
        EXPECT_EQ(b.nummer, f.nr) << f.sto;
        EXPECT_EQ(b.dpEingabe, f.dp) << f.sto;
    }
}

TEST(ZetaBeschreibung, StaysOnlyWithTheValueItCameWith) {
    struct Fall {
        const char* was;
        float fokus, gewaehlt, wert;
        bool weg;
    };
    const Fall faelle[] = {
        {"unchanged", 0.5f, 0, 0.5f, false},
        {"picked and left", 0.3f, 0.3f, 0.3f, false},
        {"typed over", 0.5f, 0, 0.7f, true},
        {"emptied", 0.0f, 0, 0.0f, true},
        {"picked, changed, changed back", 0.7f, 0.3f, 0.7f, true},
        {"within 0.001", 0.5f, 0.5f, 0.5005f, false},
    };
    for (const Fall& f : faelle) {
        Teilstrecke t;
        t.Zeta[1] = f.wert;
        t.Zetxt[1] = "Bogen";
        ZetaMerker m;
        m.fokusWert = f.fokus;
        m.gewaehlt[1] = f.gewaehlt;
        EXPECT_EQ(zetaVerlassen(t, 1, m), f.weg) << f.was;
        EXPECT_EQ(t.Zetxt[1].empty(), f.weg) << f.was;
    }
}

TEST_F(TeilstrformTest, F6InsertsBeforeTheShownSectionUpToFifty) {
    p.T(0, 0).Ok = kTrue;
    p.T(4, 1).OkStrom = kFalse;
    ASSERT_TRUE(teilstreckeDavorEinfuegen(p, 1, 3));
    EXPECT_EQ(p.St(1).NTs, 6);
    EXPECT_EQ(p.T(3, 1).Tsbez, ">");
    EXPECT_EQ(p.T(3, 1).Pte, "");
    EXPECT_EQ(p.T(3, 1).Mpin, 0.0f);
    for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(p.T(n, 1).Tsbez, "T" + std::to_string(n - 1));
        EXPECT_EQ(p.T(n, 1).Lang, static_cast<float>(n - 1));
    }
    EXPECT_EQ(p.T(4, 1).OkStrom, kFalse); // stays with its row
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);

    p.St(1).NTs = 50;
    p.T(0, 0).Ok = kTrue;
    EXPECT_FALSE(teilstreckeDavorEinfuegen(p, 1, 2));
    EXPECT_EQ(p.T(2, 1).Tsbez, "T2");
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    EXPECT_FALSE(teilstreckeDavorEinfuegen(p, 0, 1));
    EXPECT_FALSE(teilstreckeDavorEinfuegen(p, 2, 51));
}

// ---- Chooser lists ----------------------------------------------------------

TEST(WahlListe, RoughnessLinesPutKInColumns41To47) {
    Projekt p;
    p.Rau.RauName[0] = "frei";
    p.Rau.RauName[1] = "Stahlrohr neu";
    p.Rau.RauK[1] = 0.045f;
    p.Rau.RauName[3] = std::string(45, 'x') + "ä";
    p.Rau.RauK[3] = 1.5f;
    const WahlListe l = wahlListe(p, "Rau", ',');
    EXPECT_EQ(l.titel, "Rauigkeit");
    EXPECT_EQ(l.kopf, " Oberfläche                              k [mm]");
    EXPECT_EQ(l.breite, 5880);
    EXPECT_EQ(l.wahlLinks, 2160);
    ASSERT_EQ(l.zeilen.size(), 2u); // row 0 and empty rows are not listed
    EXPECT_EQ(l.zeilen[0], "Stahlrohr neu" + std::string(27, ' ') + " 0,0450");
    EXPECT_EQ(l.zeilen[1], std::string(40, 'x') + " 1,5000");
    EXPECT_EQ(rauAusZeile(l.zeilen[0], ','), 0.045f);
    EXPECT_EQ(rauAusZeile(l.zeilen[1], ','), 1.5f);
}

TEST(WahlListe, PipeAndZetaLinesAsTheyStand) {
    Projekt p;
    p.Rohr.RohrZeilen[3] = "----";
    p.Rohr.RohrZeilen[4] = "Kupfer 35 x 1,1                         32.8";
    p.Rohr.RohrZeilen[180] = "Letzte";
    p.Zeta.ZetaZeilen[4] = "Rohrbogen 90°, r/d = 1                      0.40";
    const WahlListe r = wahlListe(p, "Rohr", ',');
    EXPECT_EQ(r.titel, "Rohr-Dimensionen");
    EXPECT_EQ(r.kopf, "");
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(rohrAusZeile(r.zeilen[0]), 0.0328f);
    const WahlListe z = wahlListe(p, "Zeta", ',');
    EXPECT_EQ(z.titel, "Zeta-Werte");
    EXPECT_EQ(z.breite, 0); // the window keeps its width
    ASSERT_EQ(z.zeilen.size(), 1u);
    EXPECT_EQ(zetaAusZeile(z.zeilen[0]), 0.4f);
    EXPECT_EQ(zetaTextAusZeile(z.zeilen[0]), "Rohrbogen 90°, r/d = 1" + std::string(15, ' '));
    // short lines: the columns beyond the end are blanks
    EXPECT_EQ(zetaAusZeile("kurz"), 0.0f);
    EXPECT_EQ(wahlListe(p, "Sonst", ',').zeilen.size(), 0u);
}

TEST(WahlListe, ValveListHasSevenLinesWithSlotAndKvs) {
    Projekt p;
    p.Sto[2].Vfab = "Thermostatventil DN15";
    p.Sto[2].Kvs = 0.9f;
    const WahlListe l = wahlListe(p, "Ventil", ',');
    EXPECT_EQ(l.titel, "Geöffnete Stellorgane");
    EXPECT_EQ(l.kopf, " Nr  Stellorgan                             kvs[m3/h]");
    ASSERT_EQ(l.zeilen.size(), 7u);
    EXPECT_EQ(l.zeilen[0], " 0  keines / keines der geöffneten");
    EXPECT_EQ(l.zeilen[1], " 1" + std::string(42, ' ') + "   0,00");
    EXPECT_EQ(l.zeilen[2], " 2  Thermostatventil DN15" + std::string(19, ' ') + "   0,90");
    EXPECT_EQ(ventilNrAusZeile(l.zeilen[0]), 0);
    EXPECT_EQ(kvsAusZeile(l.zeilen[0], ','), 0.0f);
    EXPECT_EQ(ventilNrAusZeile(l.zeilen[2]), 2);
    EXPECT_EQ(kvsAusZeile(l.zeilen[2], ','), 0.9f);
}

} // namespace
