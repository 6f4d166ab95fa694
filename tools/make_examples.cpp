// Builds the sample projects of examples/ through the program's own writer:
//   make_examples DATENORDNER ZIELORDNER [-v]
// DATENORDNER holds the shipped start-up files (data/); their fluid, roughness,
// pipe and zeta tables and the example valve files feed the projects. Every
// project is calculated three times and must come out as a correct network
// without a single message and with a preset step for every valve that names a
// valve slot; otherwise nothing is written and the status is 1. With -v a
// table of the section results goes to standard error.

#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stellorgandatei.hpp"
#include "files/textdatei.hpp"
#include "model/projekt.hpp"
#include "model/text.hpp"

#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vornak;

namespace {

constexpr const char* kSpeicherDatum = "12.12.2026";
constexpr const char* kSpeicherZeit = "00:00";

[[noreturn]] void fehlerAbbruch(const std::string& text) {
    throw std::runtime_error(text);
}

// The first table line from line 4 on (lines 0 to 3 are headings) that starts
// with `anfang`.
template <std::size_t K>
const std::string& tabellenZeile(const std::array<std::string, K>& zeilen,
                                 const std::string& anfang) {
    for (std::size_t i = 4; i < K; ++i)
        if (zeilen[i].compare(0, anfang.size(), anfang) == 0) return zeilen[i];
    fehlerAbbruch("keine Tabellenzeile beginnt mit \"" + anfang + "\"");
}

// Characters 41 to 48 of a table line, read as a leading number.
double spalteZahl(const std::string& zeile) {
    return fuehrendeZahl(mitte(zeile, 40, 8));
}

int fluidZeile(const Projekt& p, const std::string& name) {
    for (int i = 0; i < kFluidRows; ++i)
        if (p.Fluid.FluidName[static_cast<std::size_t>(i)] == name) return i;
    fehlerAbbruch("kein Fluid \"" + name + "\" in Fluid.txt");
}

int rauZeile(const Projekt& p, const std::string& name) {
    for (int i = 0; i < kRauRows; ++i)
        if (p.Rau.RauName[static_cast<std::size_t>(i)] == name) return i;
    fehlerAbbruch("keine Oberfläche \"" + name + "\" in Rauigkeit.txt");
}

Real rauK(const Projekt& p, const std::string& name) {
    return p.Rau.RauK[static_cast<std::size_t>(rauZeile(p, name))];
}

// The basics as the basics form sets them from a fluid row, a kv standard
// (1 water, 2 air), a default roughness row and the time unit hours.
void grundlagen(Projekt& p, const std::string& fluid, Int kvStd, const std::string& rau) {
    Grundlagen& g = p.Grd;
    g.FluidNr = static_cast<Int>(fluidZeile(p, fluid));
    g.Rhof = p.Fluid.FluidRho[static_cast<std::size_t>(g.FluidNr)];
    g.Etaf = p.Fluid.FluidEta[static_cast<std::size_t>(g.FluidNr)];
    g.KvStd = kvStd;
    g.Rho0 = kvStd == 1 ? 1000.0f : 1.2f;
    g.Dp0 = kvStd == 1 ? 100000.0f : 100.0f;
    g.KsNr = static_cast<Int>(rauZeile(p, rau));
    g.KsVor = p.Rau.RauK[static_cast<std::size_t>(g.KsNr)];
    g.Tim = 1;
    g.TimTxt = "h";
}

// Object texts; the architect and author lines take the user settings as the
// object form does.
void objekt(Projekt& p, const std::vector<std::pair<int, std::string>>& texte) {
    for (int i = 12; i <= 23; ++i)
        p.Obj.Obj[static_cast<std::size_t>(i)] = p.Ben.Arpv[static_cast<std::size_t>(i - 12)];
    for (const auto& [i, t] : texte) p.Obj.Obj[static_cast<std::size_t>(i)] = t;
}

void slotLaden(Projekt& p, int V, const std::string& datenOrdner, const std::string& datei) {
    const DateiMeldung m = StellorganInSlotLaden(p, V, pfadVerbinden(datenOrdner, datei));
    if (!m.ok) fehlerAbbruch(m.text);
}

// Builds one strand section by section.
class StrangBau {
  public:
    StrangBau(Projekt& p, int S, const std::string& name, int stref, const std::string& start)
        : p_(p), S_(S) {
        if (zeichenAnzahl(name) > 75) fehlerAbbruch("Strangname zu lang: " + name);
        p_.St(S).Rbez = name;
        p_.St(S).Stref = static_cast<Int>(stref);
        punkt(p_.T(0, S), start);
    }

    // The next section: name, end point, flow as entered (kg/h or m3/h).
    StrangBau& ts(const std::string& name, const std::string& ende, Real mpin, Real vpin = 0) {
        if (N_ >= kMaxN) fehlerAbbruch("zu viele Teilstrecken");
        if (zeichenAnzahl(name) > 18) fehlerAbbruch("Teilstreckenname zu lang: " + name);
        ++N_;
        Teilstrecke& t = akt();
        t.Tsbez = name;
        punkt(t, ende);
        t.Mpin = mpin;
        t.Vpin = vpin;
        t.Par = 1;
        p_.St(S_).NTs = static_cast<Int>(N_);
        zetaNr_ = 0;
        return *this;
    }
    StrangBau& bem(const std::string& text) {
        if (zeichenAnzahl(text) > 90) fehlerAbbruch("Bemerkung zu lang: " + text);
        akt().Tsbem = text;
        return *this;
    }
    // A round pipe from the pipe table (inner diameter in columns 41 to 48).
    StrangBau& rohr(const std::string& zeile, Real lang, const std::string& oberflaeche) {
        Teilstrecke& t = akt();
        t.RK = 0;
        t.Dia = static_cast<Real>(spalteZahl(tabellenZeile(p_.Rohr.RohrZeilen, zeile)) / 1000.0);
        if (t.Dia <= 0) fehlerAbbruch("kein Durchmesser in der Rohrzeile " + zeile);
        t.Lang = lang;
        t.Ks = rauK(p_, oberflaeche);
        return *this;
    }
    // A round duct of a given diameter in m.
    StrangBau& rund(Real dia, Real lang, const std::string& oberflaeche) {
        Teilstrecke& t = akt();
        t.RK = 0;
        t.Dia = dia;
        t.Lang = lang;
        t.Ks = rauK(p_, oberflaeche);
        return *this;
    }
    // A rectangular duct a x b in m.
    StrangBau& kanal(Real a, Real b, Real lang, const std::string& oberflaeche) {
        Teilstrecke& t = akt();
        t.RK = 1;
        t.A1 = a;
        t.A2 = b;
        t.Lang = lang;
        t.Ks = rauK(p_, oberflaeche);
        return *this;
    }
    // The next single resistance, taken from the zeta table as the section
    // editor takes it: description from characters 1 to 37, value from 41 to 48.
    StrangBau& zeta(const std::string& zeile, Int anz) {
        if (zetaNr_ >= kZetaSlots) fehlerAbbruch("mehr als drei Einzelwiderstände");
        const std::string& z = tabellenZeile(p_.Zeta.ZetaZeilen, zeile);
        const auto i = static_cast<std::size_t>(zetaNr_++);
        Teilstrecke& t = akt();
        t.Zetxt[i] = links(z, 37);
        t.Zeta[i] = static_cast<Real>(spalteZahl(z));
        t.Anz[i] = anz;
        return *this;
    }
    StrangBau& kvBekannt(Real kv, int slot) {
        akt().Sto = 1;
        akt().Kvin = kv;
        akt().VEnr = static_cast<Int>(slot);
        return *this;
    }
    StrangBau& dpBekannt(Real dp) {
        akt().Sto = 2;
        akt().Dpin = dp;
        return *this;
    }
    StrangBau& dpAusReferenz(int slot) {
        akt().Sto = 3;
        akt().VEnr = static_cast<Int>(slot);
        return *this;
    }

  private:
    Teilstrecke& akt() { return p_.T(N_, S_); }
    static void punkt(Teilstrecke& t, const std::string& name) {
        if (name.empty() || zeichenAnzahl(name) > 4) fehlerAbbruch("Punktname: \"" + name + "\"");
        t.Pte = name;
    }

    Projekt& p_;
    int S_;
    int N_ = 0;
    int zetaNr_ = 0;
};

// Tees are taken from the zeta lines by the flow split at the tee: a branch
// by the velocity in the branch over that in the common pipe, a passage (and
// a joining branch) by the branch's share of the common flow. Where a split
// lies between two lines, the line with the larger value is taken.

// --- Two-pipe radiator heating of a small house --------------------------
//
// Strand 1 runs from the pump through the boiler, up the supply riser to the
// bathroom radiator in the attic (the index circuit) and down the return riser.
// Five branch strands leave the supply riser at V1..V3 and rejoin the return
// riser at R1..R3; their thermostatic valves take up the pressure difference
// left over ("dp aus Referenzstrang") and get their preset steps from slot 1.
void heizung(Projekt& p, const std::string& daten) {
    objekt(
        p,
        {{0, "Einfamilienhaus Muster, Heizung"},
         {1, "Lindenweg 12, 79100 Freiburg"},
         {6, "Familie Beispiel"},
         {8, "Lindenweg 12, 79100 Freiburg"},
         {24, "Zweirohr-Radiatorenheizung, Vorlauf 70 °C, Rücklauf 50 °C"},
         {25, "Thermostatventile mit Voreinstellung, Auslegung nach Heizlast"},
         {26, "Stahl-Gewinderohr im Keller und in den Steigsträngen, Kupfer zu den Heizkörpern"}});
    grundlagen(p, "Wasser 70 °C", 1, "Stahlrohr neu");
    slotLaden(p, 1, daten, "V-Beispiel-Thermostatventil.txt");

    const std::string stahl = "Stahlrohr neu";
    const std::string kupfer = "Kupferrohr";
    // Flows in kg/h from the heat loads at 20 K spread (1 kW gives 43 kg/h).
    StrangBau(p, 1, "Kessel - Steigstrang - HK Bad DG", 0, "PU")
        .ts("Kessel", "KV", 318)
        .bem("Gusskessel 18 kW mit Anschlüssen")
        .rohr("Gewinderohr M DN 25", 2.0f, stahl)
        .zeta("Heizkessel Guss", 1)
        .zeta("Rohrbogen 90°, r/d = 1 ", 2)
        .ts("VL Keller", "V1", 318)
        .bem("Vorlauf Kesselraum bis Steigstrang")
        .rohr("Gewinderohr M DN 20", 11.5f, stahl)
        .zeta("Rohrbogen 90°, r/d = 1,5", 5)
        .zeta("Kugelhahn, voller Durchgang", 1)
        .ts("VL EG-OG", "V2", 163)
        .rohr("Gewinderohr M DN 15", 3.1f, stahl)
        .zeta("T-Stück Trennung Durchg., V'a/V'=0,5", 1)
        .ts("VL OG-DG", "V3", 73)
        .rohr("Gewinderohr M DN 10", 3.0f, stahl)
        .zeta("T-Stück Trennung Durchg., V'a/V'=0,7", 1)
        .ts("HK Bad DG", "R3", 39)
        .bem("Badheizkörper 0,9 kW, Thermostatventil ohne Drosselung")
        .rohr("Kupferrohr 15 x 1,0", 9.0f, kupfer)
        .zeta("Plattenheizkörper", 1)
        .zeta("Rücklaufverschraubung Eckform", 1)
        .zeta("Rohrbogen 90°, r/d = 1,5", 6)
        .kvBekannt(0.2f, 1)
        .ts("RL DG-OG", "R2", 73)
        .rohr("Gewinderohr M DN 10", 3.0f, stahl)
        .zeta("T-Stück Vereinig. Durchg., V'a/V'=0,7", 1)
        .ts("RL OG-EG", "R1", 163)
        .rohr("Gewinderohr M DN 15", 3.1f, stahl)
        .zeta("T-Stück Vereinig. Durchg., V'a/V'=0,5", 1)
        .ts("RL Keller", "KR", 318)
        .bem("Rücklauf Steigstrang bis Kessel")
        .rohr("Gewinderohr M DN 20", 11.5f, stahl)
        .zeta("Rohrbogen 90°, r/d = 1,5", 5)
        .zeta("Kugelhahn, voller Durchgang", 1)
        .zeta("Schmutzfänger (Y-Form)", 1);

    struct Gruppe {
        int S;
        const char* name;
        const char* von;
        const char* bis;
        const char* p1;
        const char* p2;
        Real kgh;
        Real lang; // pipe length of supply and return each
        const char* bem;
        // The tee lines of the branch at the supply (by the velocity in the
        // branch over that in the riser) and at the return (by the share of
        // the branch in the joined flow).
        const char* trennung;
        const char* vereinigung;
    };
    const char* va05 = "T-Stück Trennung Abzweig, va/v=0,5";
    const char* va075 = "T-Stück Trennung Abzweig, va/v=0,75";
    const char* anteil03 = "T-Stück Vereinig. Abzweig, V'a/V'=0,3";
    const char* anteil05 = "T-Stück Vereinig. Abzweig, V'a/V'=0,5";
    const Gruppe gruppen[] = {
        {2, "EG Wohnen", "V1", "R1", "W1", "W2", 95, 9.0f, "Wohnzimmer, 2 Heizkörper 2,2 kW", va075,
         anteil03},
        {3, "EG Küche", "V1", "R1", "K1", "K2", 60, 6.0f, "Küche und Essplatz 1,4 kW", va05,
         anteil03},
        {4, "OG Schlafen", "V2", "R2", "S1", "S2", 47, 7.0f, "Elternschlafzimmer 1,1 kW", va05,
         anteil03},
        {5, "OG Kinder", "V2", "R2", "C1", "C2", 43, 5.0f, "Kinderzimmer 1,0 kW", va05, anteil03},
        {6, "DG Studio", "V3", "R3", "D1", "D2", 34, 4.0f, "Studio im Dachgeschoss 0,8 kW", va05,
         anteil05},
    };
    for (const Gruppe& g : gruppen) {
        const std::string n = g.name;
        StrangBau(p, g.S, "HK-Gruppe " + n, 1, g.von)
            .ts("VL " + n, g.p1, g.kgh)
            .rohr("Kupferrohr 15 x 1,0", g.lang, kupfer)
            .zeta(g.trennung, 1)
            .zeta("Rohrbogen 90°, r/d = 1,5", 3)
            .ts("HK " + n, g.p2, g.kgh)
            .bem(g.bem)
            .rohr("Kupferrohr 15 x 1,0", 0.6f, kupfer)
            .zeta("Plattenheizkörper", 1)
            .zeta("Rücklaufverschraubung Eckform", 1)
            .dpAusReferenz(1)
            .ts("RL " + n, g.bis, g.kgh)
            .rohr("Kupferrohr 15 x 1,0", g.lang, kupfer)
            .zeta(g.vereinigung, 1)
            .zeta("Rohrbogen 90°, r/d = 1,5", 3);
    }
}

// --- Supply-air duct network of an office floor --------------------------
//
// Strand 1 runs from the air handling unit through the fire damper along the
// corridor to the outlet of office 4 (the index run) and ends in the room
// ("Raum"). Four branch strands leave the corridor duct at A1..A3 and also
// end in the room; their control dampers take up what is left over, the
// outlets have the pressure drop of the manufacturer's data.
void lueftung(Projekt& p, const std::string&) {
    objekt(p, {{0, "Bürogebäude Muster, 2. Obergeschoss, Zuluft"},
               {1, "Hafenstraße 3, 28195 Bremen"},
               {6, "Muster Immobilien GmbH"},
               {8, "Hafenstraße 1, 28195 Bremen"},
               {24, "Zuluftnetz Büroetage, 1440 m3/h, Zuluft 20 °C"},
               {25, "Rechteckkanäle Stahlblech verzinkt, Anschlüsse Wickelfalzrohr"},
               {26, "Brandschutzklappe und Luftauslässe mit Druckverlust nach Herstellerangabe"}});
    grundlagen(p, "Luft 20 °C", 2, "Blechkanal verzinkt");

    const std::string blech = "Blechkanal verzinkt";
    const std::string wifa = "Wickelfalzrohr";
    // Volume flows in m3/h.
    StrangBau(p, 1, "Zuluft Zentralgerät - Büro 4", 0, "ZG")
        .ts("Kanal Technikraum", "Z1", 0, 1440)
        .bem("Kanal ab Zentralgerät mit Kulissenschalldämpfer")
        .kanal(0.5f, 0.4f, 5.0f, blech)
        .zeta("Kanalbogen 90°, r/b = 1 ", 2)
        .zeta("Schalldämpfer (Kulisse)", 1)
        .ts("Brandschutzklappe", "Z2", 0, 1440)
        .bem("Brandschutzklappe in der Technikraumwand, 12 Pa nach Herstellerangabe")
        .kanal(0.5f, 0.4f, 0.5f, blech)
        .dpBekannt(12)
        .ts("Kanal Flur 1", "A1", 0, 1440)
        .kanal(0.5f, 0.4f, 9.0f, blech)
        .zeta("Kanalbogen 90°, r/b = 1 ", 1)
        .ts("Kanal Flur 2", "A2", 0, 960)
        .kanal(0.4f, 0.3f, 6.0f, blech)
        .zeta("Kanal-T Trennung Durchg., V'a/V'=0,5", 1)
        .zeta("Kanalreduzierung konisch (v eng)", 1)
        .ts("Kanal Flur 3", "A3", 0, 480)
        .kanal(0.3f, 0.25f, 6.0f, blech)
        .zeta("Kanal-T Trennung Durchg., V'a/V'=0,5", 1)
        .zeta("Kanalreduzierung konisch (v eng)", 1)
        .ts("Rohr Büro 4", "B4", 0, 240)
        .bem("Anschluss Büro 4 über der Flurdecke")
        .rund(0.16f, 12.0f, wifa)
        .zeta("Kanal-T Trennung Abzweig, va/v=1,5", 1)
        .zeta("Rundrohrbogen 90°, r/d = 1,5", 3)
        .ts("Auslass Büro 4", "Raum", 0, 240)
        .bem("Deckenluftdurchlass, 25 Pa nach Herstellerangabe")
        .rund(0.16f, 0.5f, wifa)
        .dpBekannt(25);

    struct Abzweig {
        int S;
        const char* raum;
        const char* kurz; // for the section names (at most 18 characters)
        const char* von;
        const char* p1;
        const char* p2;
        Real m3h;
        Real dia;
        Real lang;
        const char* tee; // by the velocity in the branch over that in the duct
    };
    const Abzweig abzweige[] = {
        {2, "Büro 1", "Büro 1", "A1", "B1a", "B1b", 240, 0.16f, 4.0f,
         "Kanal-T Trennung Abzweig, va/v=1,5"},
        {3, "Büro 2", "Büro 2", "A1", "B2a", "B2b", 240, 0.16f, 7.0f,
         "Kanal-T Trennung Abzweig, va/v=1,5"},
        {4, "Besprechung", "Besprech.", "A2", "Ba", "Bb", 480, 0.25f, 5.0f,
         "Kanal-T Trennung Abzweig, va/v=1"},
        {5, "Büro 3", "Büro 3", "A3", "B3a", "B3b", 240, 0.16f, 3.0f,
         "Kanal-T Trennung Abzweig, va/v=1,5"},
    };
    for (const Abzweig& a : abzweige) {
        const std::string r = a.kurz;
        StrangBau(p, a.S, std::string("Zuluft ") + a.raum, 1, a.von)
            .ts("Rohr " + r, a.p1, 0, a.m3h)
            .rund(a.dia, a.lang, wifa)
            .zeta(a.tee, 1)
            .zeta("Rundrohrbogen 90°, r/d = 1,5", 2)
            .ts("Klappe " + r, a.p2, 0, a.m3h)
            .bem("Drosselklappe, nimmt den Restdruck gegenüber dem Hauptkanal auf")
            .rund(a.dia, 0.4f, wifa)
            .zeta("Drosselklappe offen", 1)
            .dpAusReferenz(0)
            .ts("Auslass " + r, "Raum", 0, a.m3h)
            .bem("Deckenluftdurchlass, 25 Pa nach Herstellerangabe")
            .rund(a.dia, 0.5f, wifa)
            .dpBekannt(25);
    }
}

// --- Brine circuit of a cold store ---------------------------------------
//
// Strand 2 runs from the chiller's evaporator to the air cooler of the cold
// room (the index circuit) and back. Strand 1 (the store's air cooler) and
// strand 3 (the office's fan-coil) branch off it; strand 1 refers to the
// higher-numbered strand 2 and so needs a second pass of the calculation.
void kaelte(Projekt& p, const std::string& daten) {
    objekt(p, {{0, "Kühlhaus Muster, Solekreis"},
               {1, "Gewerbepark 7, 04129 Leipzig"},
               {6, "Frischelogistik Muster GmbH"},
               {8, "Gewerbepark 7, 04129 Leipzig"},
               {24, "Solekreis Ethylenglykol 30 %, Vorlauf -3 °C, Rücklauf +3 °C"},
               {25, "Luftkühler mit Druckverlust nach Herstellerangabe"},
               {26, "Strangregulierventile mit Voreinstellung"}});
    grundlagen(p, "Ethylenglykol 30 % 0 °C", 1, "Stahlrohr neu");
    slotLaden(p, 1, daten, "V-Beispiel-Strangregulierventil.txt");

    const std::string stahl = "Stahlrohr neu";
    // Volume flows in m3/h.
    StrangBau(p, 2, "Kältemaschine - Kühler Kühlraum", 0, "PU")
        .ts("Verdampfer", "VD", 0, 4.5f)
        .bem("Verdampfer der Kältemaschine, 20 kPa nach Herstellerangabe")
        .rohr("Stahlrohr nahtlos DN 50", 2.0f, stahl)
        .dpBekannt(20000)
        .ts("VL Verteiler", "V1", 0, 4.5f)
        .rohr("Stahlrohr nahtlos DN 50", 15.0f, stahl)
        .zeta("Rohrbogen 90°, r/d = 1,5", 4)
        .zeta("Absperrklappe offen", 1)
        .ts("VL Technik", "V2", 0, 2.5f)
        .rohr("Stahlrohr nahtlos DN 40", 10.0f, stahl)
        .zeta("T-Stück Trennung Durchg., V'a/V'=0,5", 1)
        .zeta("Rohrbogen 90°, r/d = 1,5", 2)
        .ts("VL Kühlraum", "V3", 0, 1.5f)
        .rohr("Stahlrohr nahtlos DN 32", 12.0f, stahl)
        .zeta("T-Stück Trennung Durchg., V'a/V'=0,5", 1)
        .zeta("Rohrbogen 90°, r/d = 1,5", 3)
        .ts("Kühler Kühlraum", "LK", 0, 1.5f)
        .bem("Luftkühler Kühlraum 8 kW, 15 kPa nach Herstellerangabe")
        .rohr("Stahlrohr nahtlos DN 25", 1.0f, stahl)
        .dpBekannt(15000)
        .ts("Ventil Kühlraum", "R3", 0, 1.5f)
        .bem("Strangregulierventil, Voreinstellung aus kv")
        .rohr("Stahlrohr nahtlos DN 25", 0.5f, stahl)
        .kvBekannt(4.2f, 1)
        .ts("RL Kühlraum", "R2", 0, 1.5f)
        .rohr("Stahlrohr nahtlos DN 32", 12.0f, stahl)
        .zeta("T-Stück Vereinig. Durchg., V'a/V'=0,5", 1)
        .zeta("Rohrbogen 90°, r/d = 1,5", 3)
        .ts("RL Technik", "R1", 0, 2.5f)
        .rohr("Stahlrohr nahtlos DN 40", 10.0f, stahl)
        .zeta("T-Stück Vereinig. Durchg., V'a/V'=0,5", 1)
        .zeta("Rohrbogen 90°, r/d = 1,5", 2)
        .ts("RL Verteiler", "KR", 0, 4.5f)
        .rohr("Stahlrohr nahtlos DN 50", 15.0f, stahl)
        .zeta("Rohrbogen 90°, r/d = 1,5", 4)
        .zeta("Schmutzfänger (Y-Form)", 1)
        .zeta("Absperrklappe offen", 1);

    struct Kuehler {
        int S;
        const char* raum;
        const char* von;
        const char* bis;
        const char* p1;
        const char* p2;
        const char* p3;
        Real m3h;
        const char* rohr;
        Real lang;
        Real dp;
        const char* bem;
    };
    const Kuehler kuehler[] = {
        {1, "Lager", "V1", "R1", "L1", "L2", "L3", 2.0f, "Stahlrohr nahtlos DN 32", 8.0f, 12000,
         "Luftkühler Lager 11 kW, 12 kPa nach Herstellerangabe"},
        {3, "Büro", "V2", "R2", "B1", "B2", "B3", 1.0f, "Stahlrohr nahtlos DN 25", 10.0f, 8000,
         "Umluftkühler Büro 5 kW, 8 kPa nach Herstellerangabe"},
    };
    for (const Kuehler& k : kuehler) {
        const std::string r = k.raum;
        StrangBau(p, k.S, "Kühler " + r, 2, k.von)
            .ts("VL " + r, k.p1, 0, k.m3h)
            .rohr(k.rohr, k.lang, stahl)
            .zeta("T-Stück Trennung Abzweig, va/v=0,75", 1)
            .zeta("Rohrbogen 90°, r/d = 1,5", 3)
            .ts("Kühler " + r, k.p2, 0, k.m3h)
            .bem(k.bem)
            .rohr(k.rohr, 1.0f, stahl)
            .dpBekannt(k.dp)
            .ts("Ventil " + r, k.p3, 0, k.m3h)
            .bem("Strangregulierventil, nimmt den Restdruck auf")
            .rohr(k.rohr, 0.5f, stahl)
            .dpAusReferenz(1)
            .ts("RL " + r, k.bis, 0, k.m3h)
            .rohr(k.rohr, k.lang, stahl)
            .zeta("T-Stück Vereinig. Abzweig, V'a/V'=0,5", 1)
            .zeta("Rohrbogen 90°, r/d = 1,5", 3);
    }
}

void tabelle(const Projekt& p) {
    std::fprintf(stderr, "%3s %2s %-18s %8s %6s %7s %8s %8s %7s %5s\n", "S", "N", "Teilstrecke",
                 "m'/h", "v", "R", "dp", "dpk", "kv", "VE");
    for (int S = 1; S <= kMaxS; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N) {
            const Teilstrecke& t = p.T(N, S);
            std::fprintf(stderr, "%3d %2d %-18s %8.1f %6.2f %7.1f %8.1f %8.1f %7.3f %5s\n", S, N,
                         t.Tsbez.c_str(), t.Mp * 3600.0, t.Vv, t.Rr, t.Dp, t.Dpk, t.Kvb * 3600.0,
                         t.VE.c_str());
        }
    std::fprintf(stderr, "Netz: Länge %.1f m, Inhalt %.4f m3\n", p.T(0, 0).Lang, p.T(0, 0).Vol);
}

bool bauen(const std::string& datei, void (*bau)(Projekt&, const std::string&),
           const std::string& daten, const std::string& ziel, bool ausfuehrlich) {
    Projekt p;
    DateiMeldung m = StartdateienLesen(p, daten);
    if (!m.ok) fehlerAbbruch(m.text);
    bau(p, daten);

    std::vector<std::string> meldungen;
    NetzBerechnen(p);
    NetzBerechnen(p);
    NetzBerechnen(p, [&](int S, int N, const Bericht& b) {
        if (!b.fehler.empty() || !b.hinweis.empty() || !b.abbruch.empty())
            meldungen.push_back(std::to_string(S) + "/" + std::to_string(N) + ":" + b.fehler + "|" +
                                b.hinweis + "|" + b.abbruch);
    });
    bool gut = p.T(0, 0).Ok == kTrue && meldungen.empty();
    for (int S = 1; S <= kMaxS; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N) {
            const Teilstrecke& t = p.T(N, S);
            if (t.Sto != 0 && t.VEnr > 0 && (t.VE.empty() || t.VE == "MAXI")) {
                meldungen.push_back(std::to_string(S) + "/" + std::to_string(N) +
                                    ": keine Voreinstellung");
                gut = false;
            }
        }
    if (ausfuehrlich || !gut) {
        std::fprintf(stderr, "== %s\n", datei.c_str());
        tabelle(p);
    }
    for (const auto& z : meldungen) std::fprintf(stderr, "  %s\n", z.c_str());
    if (!gut) {
        std::fprintf(stderr, "%s: Netz nicht korrekt, nicht geschrieben\n", datei.c_str());
        return false;
    }
    m = ProjektSpeichern(p, pfadVerbinden(ziel, datei), kSpeicherDatum, kSpeicherZeit);
    if (!m.ok) fehlerAbbruch(m.text);
    std::fprintf(stderr, "%s geschrieben\n", p.SpeicherPfad.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: make_examples DATENORDNER ZIELORDNER [-v]\n");
        return 2;
    }
    const std::string daten = argv[1];
    const std::string ziel = argv[2];
    const bool ausfuehrlich = argc > 3 && std::string(argv[3]) == "-v";
    try {
        bool gut = bauen("Heizung-Einfamilienhaus.dp", heizung, daten, ziel, ausfuehrlich);
        gut = bauen("Lueftung-Buero.dp", lueftung, daten, ziel, ausfuehrlich) && gut;
        gut = bauen("Kaelte-Sole.dp", kaelte, daten, ziel, ausfuehrlich) && gut;
        return gut ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_examples: %s\n", e.what());
        return 2;
    }
}
