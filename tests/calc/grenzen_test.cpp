#include "calc/grenzen.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

#include "../files/dateihilfe.hpp"
#include "files/einstellungsort.hpp"

namespace vornak {
namespace {

TEST(Grenzen, KindOfMediumFromTheDensity) {
    struct Fall {
        double rho;
        Medium m;
    };
    const Fall faelle[] = {
        {1.204, Medium::Gas},           // air 20 °C
        {8.4, Medium::Gas},             // compressed air at 6 bar
        {99.9, Medium::Gas},            //
        {100, Medium::Fluessigkeit},    // the boundary counts as a liquid
        {998.21, Medium::Fluessigkeit}, // water 20 °C
        {1066.7, Medium::Fluessigkeit}, // glycol brine
        {0, Medium::Fluessigkeit},      // basics not given: no guess of a gas
        {-1, Medium::Fluessigkeit},
        {std::numeric_limits<double>::quiet_NaN(), Medium::Fluessigkeit},
    };
    for (const Fall& f : faelle) EXPECT_EQ(mediumAusDichte(f.rho), f.m) << f.rho;
    Projekt p;
    p.Grd.Rhof = 1.2f;
    EXPECT_EQ(projektMedium(p), Medium::Gas);
    p.Grd.Rhof = 1000;
    EXPECT_EQ(projektMedium(p), Medium::Fluessigkeit);
}

TEST(Grenzen, DefaultsAndTheirFile) {
    const Auslegungsgrenzen g;
    EXPECT_EQ(g.fuer(Medium::Fluessigkeit).rMax, 120);
    EXPECT_EQ(g.fuer(Medium::Fluessigkeit).vMax, 1.0);
    EXPECT_EQ(g.fuer(Medium::Fluessigkeit).dpGeraeusch, 20000);
    EXPECT_EQ(g.fuer(Medium::Gas).rMax, 0.8);
    EXPECT_EQ(g.fuer(Medium::Gas).vMax, 6.0);
    EXPECT_EQ(g.fuer(Medium::Gas).dpGeraeusch, 0);
    EXPECT_EQ(g.autoritaetMin, 0.3);
    // The file a user may read and edit: Windows-1252, CR LF, "." as decimal point.
    EXPECT_EQ(grenzenBytes(g), "Vornak Auslegungsgrenzen\r\n"
                               "R_max_Fluessigkeit=120\r\n"
                               "v_max_Fluessigkeit=1\r\n"
                               "dp_Geraeusch_Fluessigkeit=20000\r\n"
                               "R_max_Gas=0.8\r\n"
                               "v_max_Gas=6\r\n"
                               "dp_Geraeusch_Gas=0\r\n"
                               "Autoritaet_min=0.3\r\n");
}

TEST(Grenzen, ReadBackWhatWasWrittenAndSkipNamesOfLaterVersions) {
    Auslegungsgrenzen g;
    g.fluessigkeit = {150.5, 0.7, 25000};
    g.gas = {1.25, 7.5, 80};
    g.autoritaetMin = 0.5;
    std::string bytes = grenzenBytes(g);
    bytes += "Spaeter_dazu=3\r\n\r\n";
    Auslegungsgrenzen r;
    std::string fehler;
    ASSERT_TRUE(grenzenAusBytes(bytes, r, fehler)) << fehler;
    EXPECT_EQ(r, g);
    // blanks around names and values, lines in another order, LF only
    ASSERT_TRUE(grenzenAusBytes("Vornak Auslegungsgrenzen\n Autoritaet_min = 0.25 \nv_max_Gas=4\n",
                                r, fehler));
    EXPECT_EQ(r.autoritaetMin, 0.25);
    EXPECT_EQ(r.gas.vMax, 4);
    EXPECT_EQ(r.fluessigkeit.rMax, 120); // not in the file: default
}

TEST(Grenzen, FaultyValuesKeepTheirDefaultsAndTheFirstOneIsNamed) {
    struct Fall {
        const char* zeile;
        const char* name;
    };
    const Fall faelle[] = {
        {"R_max_Fluessigkeit=abc", "R_max_Fluessigkeit=abc"},
        {"v_max_Gas=-1", "v_max_Gas=-1"},
        {"dp_Geraeusch_Gas=inf", "dp_Geraeusch_Gas=inf"},
        {"Autoritaet_min=1.5", "Autoritaet_min=1.5"}, // an authority is at most 1
        {"R_max_Gas=", "R_max_Gas="},
        {"v_max_Fluessigkeit=1,5", "v_max_Fluessigkeit=1,5"}, // files use "."
    };
    for (const Fall& f : faelle) {
        const std::string bytes = std::string("Vornak Auslegungsgrenzen\r\nR_max_Gas=1.1\r\n") +
                                  f.zeile + "\r\nv_max_Fluessigkeit=0.9\r\nAutoritaet_min=nan\r\n";
        Auslegungsgrenzen r;
        std::string fehler;
        EXPECT_FALSE(grenzenAusBytes(bytes, r, fehler)) << f.zeile;
        EXPECT_EQ(fehler, std::string("Zeile 3: unzulässiger Wert ") + f.name);
        // the good lines around it are taken, the bad ones keep their defaults
        if (std::string(f.zeile).rfind("R_max_Gas", 0) != 0) {
            EXPECT_EQ(r.gas.rMax, 1.1) << f.zeile;
        }
        EXPECT_EQ(r.fluessigkeit.vMax, 0.9) << f.zeile;
        EXPECT_EQ(r.autoritaetMin, 0.3) << f.zeile;
    }
    // another file altogether: all defaults
    Auslegungsgrenzen r;
    r.autoritaetMin = 0.9;
    std::string fehler;
    EXPECT_FALSE(grenzenAusBytes("R_max_Gas=3\r\n", r, fehler));
    EXPECT_EQ(r, Auslegungsgrenzen{});
    EXPECT_EQ(fehler, "Zeile 1: keine Datei der Auslegungsgrenzen");
    EXPECT_FALSE(grenzenAusBytes("", r, fehler));
}

TEST(Grenzen, SettingsFileInTheFolderOfUserp) {
    test::TempOrdner o;
    const std::string ordner = o.datei("konfig/Vornak");
    Auslegungsgrenzen g;
    g.autoritaetMin = 0.9; // replaced by what is read
    // nothing saved yet: the defaults, no message
    GrenzenMeldung m = grenzenLesen(ordner, g);
    EXPECT_TRUE(m.ok);
    EXPECT_EQ(m.text, "");
    EXPECT_EQ(g, Auslegungsgrenzen{});

    g.gas.vMax = 5;
    m = grenzenSpeichern(ordner, g); // makes the folder
    ASSERT_TRUE(m.ok) << m.text;
    EXPECT_EQ(m.text, grenzenPfad(ordner) + " gespeichert");
    EXPECT_EQ(test::lesen(grenzenPfad(ordner)), grenzenBytes(g));
    Auslegungsgrenzen r;
    m = grenzenLesen(ordner, r);
    EXPECT_TRUE(m.ok) << m.text;
    EXPECT_EQ(r, g);

    // a faulty line: message with the path, the rest read
    test::schreiben(grenzenPfad(ordner),
                    "Vornak Auslegungsgrenzen\r\nv_max_Gas=x\r\nR_max_Gas=2\r\n");
    m = grenzenLesen(ordner, r);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text, "Fehler beim Öffnen von " + grenzenPfad(ordner) +
                          ": Zeile 2: unzulässiger Wert v_max_Gas=x");
    EXPECT_EQ(r.gas.vMax, 6);
    EXPECT_EQ(r.gas.rMax, 2);

    // a folder in the file's place can neither be read nor replaced
    test::TempOrdner o2;
    std::filesystem::create_directories(grenzenPfad(o2.str()));
    m = grenzenLesen(o2.str(), r);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Öffnen von " + grenzenPfad(o2.str()) + ": ", 0), 0u);
    EXPECT_EQ(r, Auslegungsgrenzen{});
    m = grenzenSpeichern(o2.str(), g);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Speichern von " + grenzenPfad(o2.str()) + ": ", 0), 0u);
}

#ifndef _WIN32
// Sets an environment variable for one test and puts the old value back.
class Umgebung {
  public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        const char* alt = std::getenv(name);
        hatte_ = alt != nullptr;
        if (hatte_) alt_ = alt;
        if (wert != nullptr)
            ::setenv(name, wert, 1);
        else
            ::unsetenv(name);
    }
    ~Umgebung() {
        if (hatte_)
            ::setenv(name_, alt_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

  private:
    const char* name_;
    bool hatte_ = false;
    std::string alt_;
};

TEST(Grenzen, BatchModeFindsTheFolderTheWindowsUse) {
    {
        Umgebung heim("HOME", "/home/ing");
        Umgebung xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(benutzerKonfigOrdner(), "/home/ing/.config/Vornak");
        Umgebung xdg2("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(benutzerKonfigOrdner(), "/cfg/Vornak");
        Umgebung xdg3("XDG_CONFIG_HOME", "relativ"); // not absolute: ignored
        EXPECT_EQ(benutzerKonfigOrdner(), "/home/ing/.config/Vornak");
    }
    // a writable program folder holds the settings, as it holds Userp.txt
    test::TempOrdner o;
    EXPECT_EQ(grenzenOrdner(o.str()), o.str());
}
#endif

} // namespace
} // namespace vornak
