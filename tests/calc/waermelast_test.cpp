// Flows from heat loads: the shipped table of heat capacities, its lookup and
// the flow m' = Q / (c_p dT), hand-computed for water and a glycol mixture.
#include "calc/waermelast.hpp"
#include "files/startdateien.hpp"
#include "files/stoffwertdatei.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vornak {
namespace {

const std::string kDaten = std::string(VORNAK_SOURCE_DIR) + "/data";

Stoffwerte ausgeliefert() {
    Stoffwerte s;
    const DateiMeldung m = StoffwerteLesen(s, kDaten);
    EXPECT_TRUE(m.ok) << m.text;
    return s;
}

TEST(Waermelast, MassFlowHandComputedFromTheShippedCp) {
    const Stoffwerte s = ausgeliefert();
    struct Fall {
        const char* medium;
        double t;  // C
        double Q;  // W
        double dT; // K
        double cp; // kJ/(kg K), the row of the table
        double mh; // kg/h, by hand: Q / (1000 cp dT) * 3600
    };
    // Water: c_p after IAPWS-IF97 region 1 at 1.01325 bar; the glycol mixture:
    // c_p after Melinder (IIR 2010), the source of the fluid table's glycols.
    const Fall faelle[] = {
        {"Wasser", 10, 5000, 20, 4.1954, 214.5207},           // 5000 / 83908 = 0.0595891 kg/s
        {"Wasser", 50, 10000, 15, 4.1796, 574.2176},          // 10000 / 62694 = 0.159505 kg/s
        {"Wasser", 80, 25000, 20, 4.1955, 1072.578},          // 25000 / 83910 = 0.297938 kg/s
        {"Wasser", 72, 25000, 20, 4.18946, 1074.124},         // between 70 (4.1881) and 75 (4.1915)
        {"Ethylenglykol 30 %", 0, 8000, 3, 3.6581, 2624.313}, // 8000 / 10974.3 kg/s
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.medium) + " " + std::to_string(f.t));
        const Stoffwert w = stoffwert(s, f.medium, f.t);
        ASSERT_TRUE(w.gefunden);
        EXPECT_TRUE(w.imBereich);
        EXPECT_NEAR(w.cp, f.cp, 1e-6);
        const double m = massenstromAusLeistung(f.Q, w.cp, f.dT);
        EXPECT_NEAR(m * 3600, f.mh, 1e-3);
        Grundlagen proStunde;
        proStunde.Tim = 1;
        EXPECT_NEAR(stromInZeiteinheit(m, proStunde), f.mh, 1e-3);
        Grundlagen proSekunde;
        EXPECT_FLOAT_EQ(stromInZeiteinheit(m, proSekunde), static_cast<float>(m));
    }
}

TEST(Waermelast, OutsideTheTableTheNearestRowCountsAndTheRangeIsReported) {
    const Stoffwerte s = ausgeliefert();
    const Stoffwert heiss = stoffwert(s, "Wasser", 110);
    EXPECT_TRUE(heiss.gefunden);
    EXPECT_FALSE(heiss.imBereich);
    EXPECT_NEAR(heiss.cp, 4.2106, 1e-6); // the row at 95 C
    EXPECT_EQ(heiss.tMin, 0);
    EXPECT_EQ(heiss.tMax, 95);
    const Stoffwert kalt = stoffwert(s, "Ethylenglykol 30 %", -15);
    EXPECT_FALSE(kalt.imBereich);
    EXPECT_EQ(kalt.tMin, -10);
    EXPECT_NEAR(kalt.cp, 3.6271, 1e-6);
    // The edges themselves lie inside.
    EXPECT_TRUE(stoffwert(s, "Wasser", 95).imBereich);
    EXPECT_TRUE(stoffwert(s, "Ethylenglykol 30 %", -10).imBereich);
    EXPECT_FALSE(stoffwert(s, "Thermoöl", 20).gefunden);
}

TEST(Waermelast, NoFlowWithoutLoadDifferenceOrCp) {
    EXPECT_EQ(massenstromAusLeistung(0, 4.19, 20), 0);
    EXPECT_EQ(massenstromAusLeistung(1000, 4.19, 0), 0);
    EXPECT_EQ(massenstromAusLeistung(1000, 0, 20), 0);
    EXPECT_EQ(massenstromAusLeistung(1000, 4.19, NAN), 0);
    EXPECT_NEAR(volumenstromAusLuftwechsel(2, 450), 0.25, 1e-12); // 900 m3/h
    EXPECT_EQ(volumenstromAusLuftwechsel(-1, 450), 0);
}

TEST(Waermelast, EveryShippedFluidFindsItsCpInRange) {
    Projekt p;
    ASSERT_TRUE(StartdateienLesen(p, kDaten).ok);
    const Stoffwerte s = ausgeliefert();
    int gefunden = 0;
    for (int z = 1; z < kFluidRows; ++z) {
        const std::string& name = p.Fluid.FluidName[static_cast<std::size_t>(z)];
        if (name.empty()) continue;
        SCOPED_TRACE(name);
        std::string medium;
        double t = 0;
        ASSERT_TRUE(fluidNameZerlegen(name, medium, t));
        const Stoffwert w = stoffwert(s, medium, t);
        EXPECT_TRUE(w.gefunden && w.imBereich);
        // The densities of both tables agree (water: IAPWS-IF97 against
        // IAPWS-95, a few hundredths of a kg/m3 apart).
        EXPECT_NEAR(w.rho, p.Fluid.FluidRho[static_cast<std::size_t>(z)], 0.05);
        ++gefunden;
    }
    EXPECT_GT(gefunden, 50);
}

TEST(Waermelast, MediumFromTheFluidName) {
    struct Fall {
        const char* name;
        bool ok;
        const char* medium;
        double t;
    };
    const Fall faelle[] = {
        {"Wasser 70 °C", true, "Wasser", 70},
        {"Ethylenglykol 30 % -10 °C", true, "Ethylenglykol 30 %", -10},
        {"Sole 7,5 °C", true, "Sole", 7.5},
        {"Werte eingeben", false, "", 0},
        {"70 °C", false, "", 0},
        {"Wasser warm °C", false, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string medium;
        double t = 0;
        ASSERT_EQ(fluidNameZerlegen(f.name, medium, t), f.ok);
        if (!f.ok) continue;
        EXPECT_EQ(medium, f.medium);
        EXPECT_EQ(t, f.t);
    }
}

TEST(Waermelast, StartingMediumFollowsTheProjectsFluid) {
    const Stoffwerte s = ausgeliefert();
    Projekt p;
    p.Fluid.FluidName[3] = "Propylenglykol 40 % 60 °C";
    p.Grd.FluidNr = 3;
    p.Grd.Rhof = 1006.3f;
    MediumWahl w = mediumVorschlag(p, s);
    EXPECT_EQ(w.medium, "Propylenglykol 40 %");
    EXPECT_EQ(w.t, 60);
    EXPECT_TRUE(w.ausFluid);
    // Values typed by hand (row 0): water, or air for a gas.
    p.Grd.FluidNr = 0;
    w = mediumVorschlag(p, s);
    EXPECT_EQ(w.medium, "Wasser");
    EXPECT_FALSE(w.ausFluid);
    p.Grd.Rhof = 1.2f;
    EXPECT_EQ(mediumVorschlag(p, s).medium, "Luft");
    // A row number out of the table is not used.
    p.Grd.FluidNr = 500;
    EXPECT_FALSE(mediumVorschlag(p, s).ausFluid);
}

TEST(Waermelast, WhatTheWindowComputesAndWrites) {
    const Stoffwerte s = ausgeliefert();
    Projekt p;
    p.Grd.Rhof = 977.76f;
    p.Grd.Tim = 1;
    WaermelastEingabe e;
    e.medium = "Wasser";
    e.t = 80;
    e.Q = 25000;
    e.dT = 20;
    WaermelastErgebnis r = waermelastRechnen(p, s, e, ',');
    EXPECT_TRUE(r.masse);
    EXPECT_NEAR(r.eintrag, 1072.578, 1e-3); // kg/h, as above
    EXPECT_NEAR(r.vp * 3600, 1072.578 / 977.76, 1e-5);
    EXPECT_EQ(r.warnung, "");
    // A c_p typed by hand wins over the table.
    e.cp = 4.0;
    EXPECT_NEAR(waermelastRechnen(p, s, e, ',').mp, 25000 / 80000.0, 1e-12);
    e.cp = 0;
    // Outside the table: the nearest row, and the window says so.
    e.t = 105;
    r = waermelastRechnen(p, s, e, ',');
    EXPECT_NEAR(r.cp, 4.2106, 1e-6);
    EXPECT_EQ(r.warnung, "Wasser: Tabelle von 0 bis 95 °C, c_p und Dichte bei 95 °C");
    e.medium = "Thermoöl";
    EXPECT_EQ(waermelastRechnen(p, s, e, ',').warnung, "kein c_p für Thermoöl");
    EXPECT_EQ(waermelastRechnen(p, s, e, ',').mp, 0);
    // Air: V' from the air change rate goes into V', in seconds here.
    p.Grd.Rhof = 1.204f;
    p.Grd.Tim = 0;
    e.medium = "Luft";
    e.t = 20;
    e.luftwechsel = true;
    e.n = 2;
    e.V = 450;
    r = waermelastRechnen(p, s, e, ',');
    EXPECT_FALSE(r.masse);
    EXPECT_FLOAT_EQ(r.eintrag, 0.25f);
    EXPECT_NEAR(r.mp, 0.25 * 1.204, 1e-6);
}

TEST(Waermelast, FlowGoesIntoOneInputField) {
    Teilstrecke t;
    t.Vpin = 3;
    stromEintragen(t, true, 214.5f);
    EXPECT_EQ(t.Mpin, 214.5f);
    EXPECT_EQ(t.Vpin, 0);
    stromEintragen(t, false, 900);
    EXPECT_EQ(t.Vpin, 900);
    EXPECT_EQ(t.Mpin, 0);
}

TEST(StoffwertDatei, FaultyRowsAreRefusedWithTheirLine) {
    Stoffwerte s;
    const std::string kopf = "Medium, t, c_p, rho\r\n";
    EXPECT_EQ(StoffwerteLesenAusBytes(s, kopf + "\"Wasser\",10,4.19,999.7\r\n"
                                                "\"Wasser\",20,4.18,998.2\r\n"),
              "");
    EXPECT_EQ(s.zeilen.size(), 2u);
    EXPECT_EQ(StoffwerteLesenAusBytes(s, kopf + "\"Wasser\",20,4.19,999.7\r\n"
                                                "\"Wasser\",10,4.18,998.2\r\n"),
              "Zeile 3: Temperaturen nicht aufsteigend");
    EXPECT_TRUE(s.zeilen.empty());
    EXPECT_EQ(StoffwerteLesenAusBytes(s, kopf + "\"Wasser\",20,0,999.7\r\n"),
              "Zeile 2: c_p und Dichte müssen grösser als 0 sein");
    EXPECT_FALSE(StoffwerteLesenAusBytes(s, kopf + "\"Wasser\",20,4.19\r\n").empty());
    const DateiMeldung m = StoffwerteLesen(s, kDaten + "/fehlt");
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Öffnen von ", 0), 0u) << m.text;
}

} // namespace
} // namespace vornak
