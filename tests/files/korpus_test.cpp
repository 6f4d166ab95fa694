// The seed corpus of the fuzz targets is made of our own fixtures; it must
// hold the cases it is meant to hold, or the fuzzers start from nothing.
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stellorgandatei.hpp"
#include "files/warmo.hpp"

#include "dateihilfe.hpp"

#include <gtest/gtest.h>

namespace vornak {
namespace {

std::string korpus(const std::string& datei) {
    return std::string(VORNAK_SOURCE_DIR) + "/fuzz/corpus/" + datei;
}

TEST(FuzzKorpus, SeedsReadAsIntended) {
    const std::pair<const char*, const char*> projekte[] = {
        {"leer.dp", ""},
        {"zwei-sieben.dp", ""},
        {"alt50.dp", ""},
        {"alt45.dp", ""},
        {"alt40.dp", ""},
        {"strang121.dp", "Strangnummer 121 liegt nicht in 0 bis 120"},
        {"abgeschnitten.dp", "Unerwartetes Dateiende"}};
    for (const auto& [datei, fehler] : projekte) {
        Projekt p;
        const DateiMeldung m = ProjektLesen(p, korpus(std::string("projekt/") + datei));
        if (!*fehler) {
            EXPECT_TRUE(m.ok) << m.text;
            EXPECT_EQ(p.Obj.Obj[0], "Objekt 0") << datei;
            EXPECT_EQ(p.Sto[1].Vfab, "Hersteller, Typ \"A\"") << datei;
        } else {
            EXPECT_NE(m.text.find(fehler), std::string::npos) << datei << ": " << m.text;
        }
    }
    Projekt p;
    ASSERT_TRUE(ProjektLesen(p, korpus("projekt/zwei-sieben.dp")).ok);
    EXPECT_EQ(p.St(7).NTs, 3);
    EXPECT_EQ(p.T(3, 7).Tsbez, "TS 3");

    // the seed from which project inputs grow to a full strand, and a network
    // the calculation round finds correct
    Projekt voll;
    ASSERT_TRUE(ProjektLesen(voll, korpus("projekt/strang50.dp")).ok);
    EXPECT_EQ(voll.St(1).NTs, kMaxN);
    EXPECT_EQ(voll.T(kMaxN, 1).Tsbez, "Abschnitt 50");
    NetzBerechnen(voll);
    NetzBerechnen(voll);
    EXPECT_EQ(voll.T(0, 0).Ok, kTrue);

    for (const char* df : {"haus43.df", "haus44.df"}) {
        Projekt w;
        const DateiMeldung m = WarmoLesen(w, korpus(std::string("warmo/") + df));
        EXPECT_TRUE(m.ok) << m.text;
        EXPECT_EQ(w.Grd.Rhof, 998.2f) << df;
    }
    Projekt w;
    EXPECT_FALSE(WarmoLesen(w, korpus("warmo/ohne-ende.df")).ok);

    EXPECT_TRUE(StellorganLesen(p, korpus("stellorgan/V-kurz.txt")).ok);
    EXPECT_TRUE(StellorganLesen(p, korpus("stellorgan/V-beispiel.txt")).ok);
    EXPECT_EQ(p.StellorganPuffer.Vfab, "Hersteller, Typ \"A\" – €");
    Benutzung b;
    EXPECT_EQ(UserpLesenAusBytes(b, test::lesen(korpus("userp/Userp.txt"))), "");
    EXPECT_EQ(b.PathVornak, "C:\\Pro,jekte\\");
}

} // namespace
} // namespace vornak
