// The section results as a spreadsheet table: the heating example read back
// with a small CSV parser and compared with the record.
#include "files/csvexport.hpp"

#include "calc/berechnung.hpp"
#include "calc/stufenwirkung.hpp"
#include "dateihilfe.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vornak {
namespace {

using Tabelle = std::vector<std::vector<std::string>>;

// Reads a table with ";" between fields, fields in double quotes that may hold
// ";", doubled quotes and line breaks, rows ending in CR LF.
Tabelle csvLesen(const std::string& s) {
    Tabelle t;
    std::vector<std::string> zeile;
    std::string feld;
    bool inAnf = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inAnf) {
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                feld += '"';
                ++i;
            } else if (c == '"') {
                inAnf = false;
            } else {
                feld += c;
            }
        } else if (c == '"') {
            inAnf = true;
        } else if (c == ';') {
            zeile.push_back(feld);
            feld.clear();
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            zeile.push_back(feld);
            feld.clear();
            t.push_back(zeile);
            zeile.clear();
            ++i;
        } else {
            feld += c;
        }
    }
    EXPECT_FALSE(inAnf);
    EXPECT_TRUE(zeile.empty() && feld.empty()) << "last row without CR LF";
    return t;
}

// A number field with "," as decimal separator, as single precision.
float zahl(std::string f) {
    EXPECT_EQ(f.find('.'), std::string::npos) << f;
    for (char& c : f)
        if (c == ',') c = '.';
    char* ende = nullptr;
    const double v = std::strtod(f.c_str(), &ende);
    EXPECT_TRUE(!f.empty() && *ende == '\0') << "'" << f << "' is no number";
    return static_cast<float>(v);
}

const std::vector<std::string> kKopfStunden = {"Strang",
                                               "Strang-Bez",
                                               "Teilstrecke",
                                               "Teilstr-Bez",
                                               "Anfang",
                                               "Ende",
                                               "m' [kg/h]",
                                               "V' [m3/h]",
                                               "Parallel",
                                               "Rohr/Kanal",
                                               "D [m]",
                                               "a [m]",
                                               "b [m]",
                                               "L [m]",
                                               "Dh [m]",
                                               "A [m2]",
                                               "v [m/s]",
                                               "Re [-]",
                                               "lamda [-]",
                                               "Strömung",
                                               "R [Pa/m]",
                                               "dpl [Pa]",
                                               "dpz [Pa]",
                                               "dpk [Pa]",
                                               "dp [Pa]",
                                               "kv [m3/h]",
                                               "Stellorgan Nr.",
                                               "Voreinstellung",
                                               "kv Stufe [m3/h]",
                                               "m' Stufe je Weg [kg/h]",
                                               "dpk Stufe [Pa]",
                                               "Abweichung [%]",
                                               "Abweichung über ±10 %",
                                               "OK",
                                               "Kreis",
                                               "Indexstrang",
                                               "verfügbar [Pa]",
                                               "benötigt [Pa]",
                                               "Reserve [Pa]",
                                               "dpk Auslegung [Pa]",
                                               "dp zu [Pa]",
                                               "Autorität [-]",
                                               "Hinweise Stellorgan",
                                               "R über Grenze",
                                               "v über Grenze"};

enum Spalte {
    kStrang = 0,
    kStrangBez = 1,
    kTs = 2,
    kTsBez = 3,
    kAnfang = 4,
    kEnde = 5,
    kMp = 6,
    kDia = 10,
    kRe = 17,
    kDp = 24,
    kKv = 25,
    kVEnr = 26,
    kVE = 27,
    kKvStufe = 28,
    kMpStufe = 29,
    kDpkStufe = 30,
    kAbweichung = 31,
    kMarke = 32,
    kOk = 33,
    kKreis = 34,
    kIndex = 35,
    kVerfuegbar = 36,
    kBenoetigt = 37,
    kReserve = 38,
    kDpkAuslegung = 39,
    kDpZu = 40,
    kAutoritaet = 41,
    kHinweise = 42,
    kRUeber = 43,
    kVUeber = 44
};

TEST(FilesCsv, HeizungsbeispielGelesenMitDemRecordVerglichen) {
    Projekt p;
    ASSERT_TRUE(
        ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/Heizung-Einfamilienhaus.dp")
            .ok);
    NetzBerechnen(p);
    ASSERT_EQ(p.T(0, 0).Ok, kTrue);
    ASSERT_EQ(p.Grd.Tim, 1);

    test::TempOrdner ordner;
    const std::string pfad = ordner.datei("Heizung.csv");
    ASSERT_TRUE(CsvSpeichern(p, pfad, ",").ok);
    const std::string bytes = test::lesen(pfad);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes, CsvText(p, ","));
    const Tabelle t = csvLesen(bytes.substr(3));

    int sections = 0;
    for (int S = 1; S <= kMaxS; ++S)
        if (strangBelegt(p, S)) sections += p.St(S).NTs;
    ASSERT_GT(sections, 10);
    EXPECT_NE(bytes.find(";60;"), std::string::npos) << "60 kg/h without conversion noise";
    ASSERT_EQ(t.size(), static_cast<std::size_t>(sections) + 1);
    EXPECT_EQ(t[0], kKopfStunden);

    int mitWirkung = 0, zeile = 1;
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p, S)) continue;
        for (int N = 1; N <= p.St(S).NTs; ++N, ++zeile) {
            const std::vector<std::string>& r = t[static_cast<std::size_t>(zeile)];
            SCOPED_TRACE("S " + std::to_string(S) + " N " + std::to_string(N));
            ASSERT_EQ(r.size(), kKopfStunden.size());
            const Teilstrecke& ts = p.T(N, S);
            EXPECT_EQ(r[kStrang], std::to_string(S));
            EXPECT_EQ(r[kStrangBez], p.St(S).Rbez);
            EXPECT_EQ(r[kTs], std::to_string(N));
            EXPECT_EQ(r[kTsBez], ts.Tsbez);
            EXPECT_EQ(r[kAnfang], p.T(N - 1, S).Pte);
            EXPECT_EQ(r[kEnde], ts.Pte);
            // Stored values: the shortest text of a single gives them back exactly;
            // values converted to hours: seven significant digits.
            EXPECT_FLOAT_EQ(zahl(r[kMp]), ts.Mp * 3600);
            if (ts.RK == 0) {
                EXPECT_EQ(zahl(r[kDia]), ts.Dia);
            }
            EXPECT_EQ(zahl(r[kRe]), ts.Re);
            EXPECT_EQ(zahl(r[kDp]), ts.Dp);
            EXPECT_EQ(r[kVE], ts.VE);
            EXPECT_EQ(r[kOk], "ja");
            if (ts.Sto == 0) {
                EXPECT_EQ(r[kKv], "");
                EXPECT_EQ(r[kVEnr], "");
            } else {
                EXPECT_FLOAT_EQ(zahl(r[kKv]), ts.Kvb * 3600);
                EXPECT_EQ(r[kVEnr], std::to_string(ts.VEnr));
            }
            const StufenWirkung w = stufenWirkung(p, S, N);
            if (w.art != StufenWirkung::Art::Kv) {
                EXPECT_EQ(r[kKvStufe], "");
                EXPECT_EQ(r[kAbweichung], "");
                continue;
            }
            ++mitWirkung;
            EXPECT_EQ(zahl(r[kKvStufe]), static_cast<float>(w.stufenWert));
            EXPECT_EQ(r[kMpStufe], "");
            EXPECT_NEAR(zahl(r[kDpkStufe]), w.dpkStufe, 0.5);
            EXPECT_NEAR(zahl(r[kAbweichung]), w.abweichung, 0.05);
            EXPECT_EQ(r[kMarke], abweichungAuffaellig(w) ? "ja" : "");
        }
    }
    // Every branch of the example has one valve with a preset step.
    EXPECT_GE(mitWirkung, 4);

    // The evaluation's columns at the end (strand 2, "HK-Gruppe EG Wohnen":
    // strand 1 offers 4811.4 Pa between V1 and R1, it needs 1211.4 Pa; its
    // radiator valve with step N (kv 0.62 m3/h) takes 2401.2 Pa of them,
    // authority 0.499, and lets 15.4 % more through).
    const std::vector<std::string>& zweig = t[9]; // rows: 8 sections of strand 1, then strand 2
    ASSERT_EQ(zweig[kStrang], "2");
    ASSERT_EQ(zweig[kTs], "1");
    EXPECT_EQ(zweig[kKreis], "1");
    EXPECT_EQ(zweig[kIndex], "");
    EXPECT_EQ(zweig[kVerfuegbar], "4811,4");
    EXPECT_EQ(zweig[kBenoetigt], "1211,4");
    EXPECT_EQ(zweig[kReserve], "3600,0");
    EXPECT_EQ(zweig[kDpkAuslegung], "") << "a pipe has no valve";
    const std::vector<std::string>& ventil = t[10];
    ASSERT_EQ(ventil[kTs], "2");
    EXPECT_EQ(ventil[kDpkAuslegung], "2401,2");
    EXPECT_EQ(ventil[kDpZu], "4811,4");
    EXPECT_EQ(ventil[kAutoritaet], "0,499");
    EXPECT_EQ(ventil[kHinweise], "Abweichung > ±10 %");
    EXPECT_EQ(ventil[kRUeber], "");
    EXPECT_EQ(t[1][kIndex], "ja") << "strand 1 is the index strand";
    // limits of the settings: strand 1's third section (56.0 Pa/m) above 50
    Auslegungsgrenzen g;
    g.fluessigkeit.rMax = 50;
    const Tabelle eng = csvLesen(CsvText(p, ",", g).substr(3));
    EXPECT_EQ(eng[3][kRUeber], "ja");
    EXPECT_EQ(eng[2][kRUeber], "");

    // With "." as separator the same table, numbers with ".".
    const std::string punkt = CsvText(p, ".");
    EXPECT_NE(punkt, bytes);
    EXPECT_EQ(punkt.find(','), std::string::npos);
}

TEST(FilesCsv, TexteGeschuetztSekundenUndFehler) {
    Projekt p;
    p.Grd.Tim = 0;
    p.St(1).Rbez = "=Summe; \"Haupt\"";
    p.T(0, 1).Pte = "A";
    Teilstrecke& t = p.T(1, 1);
    t.Tsbez = "-Vorlauf";
    t.Pte = "B";
    t.Mp = 0.25f;
    t.Ok = kFalse;
    p.St(1).NTs = 1;
    // A separator that would break the table falls back to ".".
    const std::string text = CsvText(p, ";");
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    const Tabelle tab = csvLesen(text.substr(3));
    ASSERT_EQ(tab.size(), 2u);
    EXPECT_EQ(tab[0][kMp], "m' [kg/s]");
    EXPECT_EQ(tab[0][kKv], "kv [m3/s]");
    ASSERT_EQ(tab[1].size(), kKopfStunden.size());
    EXPECT_EQ(tab[1][kStrangBez], "'=Summe; \"Haupt\"");
    EXPECT_EQ(tab[1][kTsBez], "'-Vorlauf");
    EXPECT_EQ(tab[1][kMp], "0.25");
    EXPECT_EQ(tab[1][kOk], "nein");

    test::TempOrdner ordner;
    const std::string pfad = ordner.datei("fehlt/x.csv");
    const DateiMeldung m = CsvSpeichern(p, pfad, ",");
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Speichern von " + pfad + ": ", 0), 0u) << m.text;

    // The project's own file, by its name or through a link, stays.
    p.SpeicherPfad = ordner.datei("Projekt.dp");
    test::schreiben(p.SpeicherPfad, "Projekt");
    std::vector<std::string> ziele = {p.SpeicherPfad};
    std::error_code ec; // a system without links tries the name alone
    std::filesystem::create_symlink(p.SpeicherPfad, ordner.datei("Projekt.csv"), ec);
    if (!ec) ziele.push_back(ordner.datei("Projekt.csv"));
    for (const std::string& ziel : ziele) {
        const DateiMeldung n = CsvSpeichern(p, ziel, ",");
        EXPECT_FALSE(n.ok);
        EXPECT_EQ(n.text, "Fehler beim Speichern von " + ziel +
                              ": dieselbe Datei wie das Projekt " + p.SpeicherPfad);
    }
    EXPECT_EQ(test::lesen(p.SpeicherPfad), "Projekt");
    // the damaged file that a failed read left as LesePfad too
    p.LesePfad = p.SpeicherPfad;
    p.SpeicherPfad.clear();
    EXPECT_FALSE(CsvSpeichern(p, p.LesePfad, ",").ok);
    EXPECT_TRUE(CsvSpeichern(p, ordner.datei("Tabelle.csv"), ",").ok);
}

// A spreadsheet skips blanks and control characters in front of a cell: a
// text whose first other character starts a formula is protected, and so is
// one that starts with a tab or a carriage return. Points and strand names
// are the texts a project brings along.
TEST(FilesCsv, FormelschutzNachLeerzeichenUndSteuerzeichen) {
    struct Fall {
        const char* text;
        bool geschuetzt;
    };
    const Fall faelle[] = {
        {"=1+1", true},
        {"+49 30", true},
        {"-Vorlauf", true},
        {"@SUM(A1)", true},
        {" =1", true},
        {"   -2", true},
        {"\t=1", true},
        {"\v+1", true},
        {"\f@A1", true},
        {"\x01=1", true},
        {"\x7f=1", true},
        {"\xC2\xA0=1", true},      // no-break space
        {"\xC2\x85-1", true},      // next line, a control character
        {" \xC2\xA0 \t @x", true}, // several in a row
        {"\t", true},              // a tab alone
        {"\tVorlauf", true},       // a tab first, whatever follows
        {"\rVorlauf", true},       // so a carriage return
        {"Vorlauf", false},
        {" Vorlauf", false},
        {"\xC2\xA0Vorlauf", false},
        {"Vor=lauf", false},
        {"a-b", false},
        {"\xC3\xA4=1", false}, // "ä=1": a letter first
        {" ", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::string(f.text)));
        Projekt p;
        p.T(0, 1).Pte = "A";
        p.St(1).Rbez = f.text;
        p.T(1, 1).Tsbez = f.text;
        p.T(1, 1).Pte = "B";
        p.St(1).NTs = 1;
        const Tabelle tab = csvLesen(CsvText(p, ".").substr(3));
        ASSERT_EQ(tab.size(), 2u);
        const std::string erwartet = (f.geschuetzt ? "'" : "") + std::string(f.text);
        EXPECT_EQ(tab[1][kStrangBez], erwartet);
        EXPECT_EQ(tab[1][kTsBez], erwartet);
    }
}

} // namespace
} // namespace vornak
