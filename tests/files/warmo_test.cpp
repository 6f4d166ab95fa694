#include "files/textdatei.hpp"
#include "files/warmo.hpp"

#include "dateihilfe.hpp"

#include <gtest/gtest.h>

namespace vornak {
namespace {

using test::TempOrdner;

// A .df file with data at the positions the import reads and filler elsewhere.
// `paare` number/name pairs before `ende`, the number that closes the record list.
std::string df(const std::string& version, int paare, const std::string& ende = "999",
               const std::string& rho = "998.2") {
    std::string s = version + "\r\n";
    for (int i = 0; i < 7; ++i) s += "Kopf " + std::to_string(i) + "\r\n";
    for (int r = 1; r <= 3; ++r) {
        s += std::to_string(r * 100);
        for (int k = 0; k < 12; ++k) s += ",\"f" + std::to_string(k) + "\"";
        s += "\r\n";
    }
    s += ende + "\r\n";
    for (int i = 0; i < 4; ++i) s += "Zwischen " + std::to_string(i) + "\r\n";
    s += "1,2\r\n";
    s += "Zeile\r\n";
    for (int i = 0; i < paare; ++i) s += std::to_string(i) + ",\"p\"\r\n";
    s += "A\r\nB\r\n";
    for (int i = 0; i < 36; ++i) s += "Objekt " + std::to_string(i) + ", \"Text\" \xE4\r\n";
    for (int i = 0; i < 16; ++i) s += "0" + std::string(i % 4 == 3 ? "\r\n" : ",");
    s += rho + ",1,.001002,4,5,6,7,8\r\n";
    s += "Rest, der nicht gelesen wird\r\n";
    return s;
}

void pruefeErfolg(const Projekt& p, const std::string& pfad) {
    EXPECT_EQ(p.Obj.Obj[0], "Objekt 0, \"Text\" ä");
    EXPECT_EQ(p.Obj.Obj[35], "Objekt 35, \"Text\" ä");
    EXPECT_EQ(p.Grd.Rhof, 998.2f);
    EXPECT_EQ(p.Grd.Etaf, 0.001002f);
    EXPECT_EQ(p.Grd.KvStd, 1);
    EXPECT_EQ(p.Grd.Rho0, 1000.0f);
    EXPECT_EQ(p.Grd.Dp0, 100000.0f);
    EXPECT_EQ(p.Grd.KsVor, 0.05f);
    EXPECT_EQ(p.Grd.Tim, 1);
    EXPECT_EQ(p.Grd.TimTxt, "h");
    EXPECT_EQ(p.Grd.FluidNr, 0);
    EXPECT_EQ(p.Grd.KsNr, 0);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(p.lblDatei, "Datei  " + pfad + "  geöffnet      " + p.Obj.Obj[0]);
    EXPECT_EQ(p.SpeicherPfad, pfad);
    EXPECT_EQ(p.Obco, "Haus");
    EXPECT_EQ(p.Geaendert, 0);
}

TEST(Warmo, VersionDecidesThePairsOfStep7) {
    struct Fall {
        const char* version;
        int paare;
    } faelle[] = {{"WARMO 2.1-43", 16}, {"WARMO 2.1-44", 20}, {"W 45", 20}, {"x", 16}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        TempOrdner o;
        const std::string pfad = o.datei("Haus.df");
        test::schreiben(pfad, df(f.version, f.paare));
        Projekt p;
        p.T(0, 0).Ok = kTrue;
        const DateiMeldung m = WarmoLesen(p, pfad);
        ASSERT_TRUE(m.ok) << m.text;
        pruefeErfolg(p, pfad);
    }
    // the layout of the other version reads other positions
    Projekt p;
    WarmoLesenAusBytes(p, "Haus.df", df("WARMO-44", 16));
    EXPECT_NE(p.Obj.Obj[0], "Objekt 0, \"Text\" ä");
}

TEST(Warmo, FailuresKeepWhatWasReadAndSetNoPresets) {
    struct Fall {
        std::string inhalt;
        std::string fehler;
        bool objekteGelesen;
    };
    const std::string gut = df("WARMO-44", 20);
    const Fall faelle[] = {
        // no number above 800 ends the record list: the reader runs to the end
        {df("WARMO-44", 20, "700"), "", false},
        {df("WARMO-44", 20, "70000"), "Zeile 12: 70000 passt nicht in eine ganze Zahl", false},
        {df("WARMO-44", 20, "999", "dicht"), "Zeile 81: 'dicht' ist keine Zahl", true},
        {gut.substr(0, gut.find("998.2")), "", true},
        {"", "Unerwartetes Dateiende in Zeile 1", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        Projekt p;
        const DateiMeldung m = WarmoLesenAusBytes(p, "C:\\Warmo\\Haus.df", f.inhalt);
        EXPECT_FALSE(m.ok);
        const std::string anfang = "Fehler beim Öffnen von C:\\Warmo\\Haus.df: ";
        EXPECT_EQ(m.text.rfind(anfang, 0), 0u) << m.text;
        if (!f.fehler.empty()) {
            EXPECT_EQ(m.text, anfang + f.fehler);
        }
        EXPECT_EQ(p.Obj.Obj[0].empty(), !f.objekteGelesen);
        EXPECT_EQ(p.Grd.KvStd, 0);
        EXPECT_TRUE(p.Grd.TimTxt.empty());
        EXPECT_TRUE(p.lblDatei.empty());
        EXPECT_TRUE(p.SpeicherPfad.empty());
        EXPECT_TRUE(p.Obco.empty());
        EXPECT_EQ(p.Geaendert, 0);
    }
    TempOrdner o;
    Projekt p;
    EXPECT_FALSE(WarmoLesen(p, o.datei("fehlt.df")).ok);
}

} // namespace
} // namespace vornak

namespace vornak {
namespace {

TEST(Warmo, DialogProposal) {
    const std::string sep = pfadVerbinden("a", "b").substr(1, 1);
    Projekt p;
    p.ProgPfad = "/prog";
    EXPECT_EQ(WarmoDialogPfad(p), "/prog" + sep + "*.df");
    p.Ben.PathWarmo = "D:\\Warmo\\";
    EXPECT_EQ(WarmoDialogPfad(p), "D:\\Warmo\\*.df");
    p.Ben.PathWarmo = "/w";
    EXPECT_EQ(WarmoDialogPfad(p), "/w" + sep + "*.df");
}

} // namespace
} // namespace vornak
