#include "files/stellorgandatei.hpp"

#include "dateihilfe.hpp"

#include <gtest/gtest.h>

namespace vornak {
namespace {

using test::TempOrdner;

Stellorgan beispiel() {
    Stellorgan v;
    v.Vfab = "Hersteller \"Typ 5\", DN 15 – €";
    v.Rho0V = 1000;
    v.Dp0V = 100000;
    v.Kvs = 1.6f;
    v.StgrV = 0;
    for (std::size_t k = 0; k < kSteps; ++k) {
        v.VeBis[k] = 0.25f * static_cast<float>(k + 1) + 1e-7f * static_cast<float>(k);
        v.VeTxt[k] = std::to_string(k + 1) + (k % 2 ? ",5" : "");
    }
    v.VeBis[19] = 1234567;
    v.VeTxt[19] = "MAX, \"voll\"";
    return v;
}

TEST(StellorganDatei, LayoutOfTheLines) {
    const auto z = test::zeilen(StellorganBytes(beispiel()));
    ASSERT_EQ(z.size(), 24u);
    EXPECT_EQ(z[0], "Hersteller \"Typ 5\", DN 15 \x96 \x80");
    EXPECT_EQ(z[1], "1000,100000");
    EXPECT_EQ(z[2], "1.6,0");
    EXPECT_EQ(z[3], "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"");
    EXPECT_EQ(z[4], ".25,\"1\"");
    EXPECT_EQ(z[23], "1234567,\"MAX, 'voll'\"");
}

TEST(StellorganDatei, SavedFileLoadsIntoAnotherSlot) {
    TempOrdner o;
    Projekt p;
    p.StellorganPuffer = beispiel();
    const std::string pfad = o.datei("V-Typ5.txt");
    DateiMeldung m = StellorganSpeichern(p, pfad);
    ASSERT_TRUE(m.ok) << m.text;
    EXPECT_EQ(m.text, pfad + "  gespeichert");

    Projekt q;
    q.Sto[4].VAnz = 7;
    q.T(0, 0).Ok = kTrue;
    m = StellorganInSlotLaden(q, 4, pfad);
    ASSERT_TRUE(m.ok) << m.text;
    const Stellorgan& s = q.Sto[4];
    const Stellorgan b = beispiel();
    EXPECT_EQ(s.Vfab, b.Vfab); // line 1 is written and read whole
    EXPECT_EQ(s.Rho0V, b.Rho0V);
    EXPECT_EQ(s.Dp0V, b.Dp0V);
    EXPECT_EQ(s.Kvs, b.Kvs);
    EXPECT_EQ(s.StgrV, b.StgrV);
    EXPECT_EQ(s.VeBis, b.VeBis);
    for (std::size_t k = 0; k < 19; ++k) EXPECT_EQ(s.VeTxt[k], b.VeTxt[k]);
    EXPECT_EQ(s.VeTxt[19], "MAX, 'voll'"); // a quote inside a quoted text is mended
    EXPECT_EQ(s.VAnz, 7);
    EXPECT_EQ(q.lblDatei, "Datei  " + pfad + "  geöffnet      " + b.Vfab);
    EXPECT_EQ(q.Geaendert, kTrue);
    EXPECT_EQ(q.T(0, 0).Ok, kFalse);
    EXPECT_EQ(q.StellorganPuffer.Vfab, b.Vfab);
}

TEST(StellorganDatei, ShortFilesGiveEmptySteps) {
    const std::string kopf = "Ventil\r\n1000,100000\r\n2.5,1\r\n\"a\",\"b\"\r\n";
    for (const std::string& inhalt : {kopf, kopf + ".5,\"1\"\r\n\r\n", kopf + ".5,\"1\""}) {
        Stellorgan v = beispiel();
        EXPECT_EQ(StellorganLesenAusBytes(v, inhalt), "");
        EXPECT_EQ(v.Vfab, "Ventil");
        EXPECT_EQ(v.StgrV, 1);
        EXPECT_EQ(v.Kvs, 2.5f);
        EXPECT_EQ(v.VeBis[1], 0.0f);
        EXPECT_EQ(v.VeTxt[1], "");
        EXPECT_EQ(v.VeBis[19], 0.0f);
    }
    // lines after the 20th are ignored
    std::string lang = kopf;
    for (int i = 0; i < 25; ++i) lang += std::to_string(i + 1) + ",\"s\"\r\n";
    Stellorgan v;
    EXPECT_EQ(StellorganLesenAusBytes(v, lang), "");
    EXPECT_EQ(v.VeBis[19], 20.0f);
}

TEST(StellorganDatei, FailedLoadLeavesSlotAndFlags) {
    TempOrdner o;
    struct Fall {
        const char* inhalt;
        const char* fehler;
    } faelle[] = {
        {"Ventil\r\n1000,100000\r\n2.5,1\r\n", "Unerwartetes Dateiende in Zeile 4"},
        {"Ventil\r\n1000\r\n", "Unerwartetes Dateiende in Zeile 3"},
        {"Ventil\r\n1000,100000\r\n2.5,40000\r\n\"a\"\r\n",
         "Zeile 3: 40000 passt nicht in eine ganze Zahl"},
        {"Ventil\r\n1000,100000\r\n2.5,1\r\nx\r\n.5,\"1\"\r\nzwei,\"2\"\r\n",
         "Zeile 6: 'zwei' ist keine Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        test::schreiben(o.datei("V-kaputt.txt"), f.inhalt);
        Projekt p;
        p.Sto[2] = beispiel();
        p.T(0, 0).Ok = kTrue;
        p.lblDatei = "L";
        const DateiMeldung m = StellorganInSlotLaden(p, 2, o.datei("V-kaputt.txt"));
        EXPECT_FALSE(m.ok);
        EXPECT_EQ(m.text, "Fehler beim Öffnen von " + o.datei("V-kaputt.txt") + ": " + f.fehler);
        EXPECT_EQ(p.Sto[2].Vfab, beispiel().Vfab);
        EXPECT_EQ(p.Geaendert, 0);
        EXPECT_EQ(p.T(0, 0).Ok, kTrue);
        EXPECT_EQ(p.lblDatei, "L");
        EXPECT_EQ(p.StellorganPuffer.Vfab, "Ventil"); // what was read stays in the buffer
    }
    Projekt p;
    EXPECT_FALSE(StellorganInSlotLaden(p, 3, o.datei("fehlt.txt")).ok);
    for (int V : {0, 7, -1}) {
        const DateiMeldung m = StellorganInSlotLaden(p, V, o.datei("V-kaputt.txt"));
        EXPECT_FALSE(m.ok) << V;
    }
}

TEST(StellorganDatei, FailedSaveKeepsTheOldFile) {
    TempOrdner o;
    Projekt p;
    p.StellorganPuffer = beispiel();
    const std::string pfad = o.datei("V-alt.txt");
    test::schreiben(pfad, "alt");
    std::filesystem::create_directory(o.datei("V-ordner.txt"));
    for (const std::string& ziel : {o.datei("fehlt/V-x.txt"), o.datei("V-ordner.txt")}) {
        const DateiMeldung m = StellorganSpeichern(p, ziel);
        EXPECT_FALSE(m.ok);
        EXPECT_EQ(m.text.rfind("Fehler beim Speichern : ", 0), 0u) << m.text;
    }
    EXPECT_EQ(test::lesen(pfad), "alt");
}

} // namespace
} // namespace vornak

namespace vornak {
namespace {

TEST(StellorganDatei, OverwriteQuestionOnlyForAUsedProduct) {
    Projekt p;
    p.Sto[3].Vfab = "A";
    p.Sto[3].VAnz = 2;
    p.Sto[4].Vfab = "B"; // loaded, used by no section
    p.Sto[5].VAnz = 1;   // empty slot
    EXPECT_EQ(StellorganUeberschreibenWarnung(p, 3),
              "Sie überschreiben das bereits verwendete Stellorgan 3");
    for (int V : {4, 5, 1, 0, 7}) EXPECT_EQ(StellorganUeberschreibenWarnung(p, V), "") << V;
}

} // namespace
} // namespace vornak
