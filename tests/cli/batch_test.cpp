// Runs the real program in batch mode, in an environment without any display,
// on the sample projects and on small projects written here, and checks exit
// status, printed lines and written files.

#include "calc/berechnung.hpp"
#include "calc/dimensionierung.hpp"
#include "calc/grenzen.hpp"
#include "calc/stufenwirkung.hpp"
#include "calc/texte.hpp"
#include "cli/batch.hpp"
#include "files/csvexport.hpp"
#include "files/projektdatei.hpp"
#include "model/projekt.hpp"

#include "calc/grenzen.hpp"
#include "calc/kreise.hpp"
#include "calc/simulation.hpp"
#include "files/epanetdatei.hpp"
#include "files/simulationsdatei.hpp"

#include <gtest/gtest.h>

#include "projektvergleich.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace fs = std::filesystem;
using namespace vornak;

namespace {

using test::gleichBisAufDatum;
using test::zeilen;

struct Lauf {
    bool beendet = false; // ended by exit (not by a signal)
    int status = -1;
    std::string aus;
    std::string fehler;
};

std::string dateiInhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void dateiSchreiben(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
    ASSERT_TRUE(f.good()) << p;
}

// The environment of a build server without a display: only the search path
// and the sanitizer options are passed on.
std::vector<std::string> ohneDisplay() {
    std::vector<std::string> env;
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
    return env;
}

class BatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "vornak_cli_XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        tmp_ = muster;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    // Runs the program; `imKind` runs in the child just before the program
    // starts (another working folder, another standard output).
    // `umgebung` adds variables to the environment without a display.
    Lauf starten(const std::vector<std::string>& args, const std::string& exe = VORNAK_EXE,
                 const std::function<void()>& imKind = {},
                 const std::vector<std::string>& umgebung = {}) {
        const fs::path aus = tmp_ / "stdout", fehler = tmp_ / "stderr";
        std::vector<std::string> argv{exe};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> av;
        for (auto& a : argv) av.push_back(a.data());
        av.push_back(nullptr);
        std::vector<std::string> env = ohneDisplay();
        env.insert(env.end(), umgebung.begin(), umgebung.end());
        std::vector<char*> ev;
        for (auto& e : env) ev.push_back(e.data());
        ev.push_back(nullptr);

        const pid_t pid = fork();
        if (pid == 0) {
            const int o = open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (o < 0 || e < 0) _exit(127);
            dup2(o, 1);
            dup2(e, 2);
            if (imKind) imKind();
            execve(exe.c_str(), av.data(), ev.data());
            _exit(127);
        }
        Lauf l;
        int st = 0;
        if (pid < 0 || waitpid(pid, &st, 0) != pid) return l;
        l.beendet = WIFEXITED(st);
        l.status = l.beendet ? WEXITSTATUS(st) : -WTERMSIG(st);
        l.aus = dateiInhalt(aus);
        l.fehler = dateiInhalt(fehler);
        return l;
    }

    std::string pfad(const std::string& name) const { return (tmp_ / name).string(); }

    // Writes p as a project file into the test folder and returns its path.
    std::string projektDatei(const Projekt& p, const std::string& name) {
        const std::string f = pfad(name);
        dateiSchreiben(f, ProjektBytes(p));
        return f;
    }

    fs::path tmp_;
};

std::string beispiel(const std::string& name) {
    return std::string(VORNAK_SOURCE_DIR) + "/examples/" + name;
}

// Water basics in seconds, kv standard water.
void wasser(Projekt& p) {
    p.Grd.Rhof = 1000;
    p.Grd.Etaf = 0.001f;
    p.Grd.KvStd = 1;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.Tim = 0;
    p.Grd.TimTxt = "s";
}

Teilstrecke& rohr(Projekt& p, int S, int N, const std::string& ende, Real mp, Real lang = 10) {
    Teilstrecke& t = p.T(N, S);
    t.Tsbez = p.T(N - 1, S).Pte + "-" + ende;
    t.Pte = ende;
    t.Mpin = mp;
    t.Par = 1;
    t.Dia = 0.05f;
    t.Lang = lang;
    t.Ks = 0.1f;
    p.St(S).NTs = static_cast<Int>(N);
    return t;
}

// One strand, one section A-B with 1 kg/s: a correct network.
void einfach(Projekt& p) {
    wasser(p);
    p.St(1).Rbez = "Leitung";
    p.T(0, 1).Pte = "A";
    rohr(p, 1, 1, "B", 1);
}

// Main strand 2 A-B-C-D and branch strand 1 from B to C whose valve takes up
// the pressure difference of strand 2 between B and C. Strand 1 refers to the
// higher-numbered strand 2: a single pass from zero results cannot size it.
void zweiStraenge(Projekt& p) {
    wasser(p);
    p.St(2).Rbez = "Hauptstrang";
    p.T(0, 2).Pte = "A";
    rohr(p, 2, 1, "B", 1);
    rohr(p, 2, 2, "C", 0.6f);
    rohr(p, 2, 3, "D", 1);
    p.St(1).Rbez = "Abzweig";
    p.St(1).Stref = 2;
    p.T(0, 1).Pte = "B";
    rohr(p, 1, 1, "C", 0.4f, 1).Sto = 3;
}

// --- The sample projects ---------------------------------------------------

TEST_F(BatchTest, BeispieleRechnenOhneMeldungUndSindAktuell) {
    for (const char* name : {"Heizung-Einfamilienhaus.dp", "Lueftung-Buero.dp", "Kaelte-Sole.dp"}) {
        SCOPED_TRACE(name);
        const std::string ein = beispiel(name);
        const std::string aus = pfad("neu.dp"), nochmal = pfad("nochmal.dp");
        Lauf l = starten({"--calc", ein, "--out", aus, "--messages"});
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler, "Projekt geschrieben: " + aus + "\n");
        // The committed file is what the calculation gives today, and a second
        // run over the written file changes nothing but the date.
        {
            SCOPED_TRACE("examples/ is out of date: rebuild it with make_examples data examples");
            gleichBisAufDatum(dateiInhalt(ein), dateiInhalt(aus));
        }
        l = starten({"--calc", aus, "--out", nochmal});
        EXPECT_EQ(l.status, 0) << l.fehler;
        gleichBisAufDatum(dateiInhalt(aus), dateiInhalt(nochmal));
    }
}

#ifdef VORNAK_MAKE_EXAMPLES
TEST_F(BatchTest, GeneratorErzeugtDieBeispieleByteFuerByte) {
    const Lauf l =
        starten({std::string(VORNAK_SOURCE_DIR) + "/data", tmp_.string()}, VORNAK_MAKE_EXAMPLES);
    ASSERT_EQ(l.status, 0) << l.fehler;
    for (const char* name : {"Heizung-Einfamilienhaus.dp", "Lueftung-Buero.dp", "Kaelte-Sole.dp"})
        EXPECT_TRUE(dateiInhalt(tmp_ / name) == dateiInhalt(beispiel(name)))
            << name << ": examples/ is out of date, rebuild it with make_examples data examples";
}
#endif

TEST_F(BatchTest, HeizungHatVoreinstellungenUndKaelteVerweistAufHoherenStrang) {
    Projekt h;
    ASSERT_TRUE(ProjektLesen(h, beispiel("Heizung-Einfamilienhaus.dp")).ok);
    EXPECT_EQ(h.T(0, 0).Ok, kTrue);
    EXPECT_FALSE(h.Sto[1].Vfab.empty());
    EXPECT_EQ(h.Grd.Tim, 1);
    EXPECT_NE(h.Fluid.FluidName[static_cast<std::size_t>(h.Grd.FluidNr)].find("70"),
              std::string::npos);
    int zweige = 0;
    for (int S = 1; S <= kMaxS; ++S) {
        if (h.St(S).Stref == 0) continue;
        ++zweige;
        int mitVoreinstellung = 0;
        for (int N = 1; N <= h.St(S).NTs; ++N) {
            const Teilstrecke& t = h.T(N, S);
            if (t.Sto == 3 && t.VEnr == 1 && !t.VE.empty() && t.VE != texte::kMaxi)
                ++mitVoreinstellung;
        }
        EXPECT_EQ(mitVoreinstellung, 1) << "Strang " << S;
    }
    EXPECT_GE(zweige, 4);
    EXPECT_LE(zweige, 6);

    Projekt k;
    ASSERT_TRUE(ProjektLesen(k, beispiel("Kaelte-Sole.dp")).ok);
    EXPECT_GT(k.St(1).Stref, 1);
    // One pass over the stored results keeps the network correct.
    Lauf l = starten({"--calc", k.LesePfad, "--passes", "1"});
    EXPECT_EQ(l.status, 0) << l.fehler;
}

// --- Sizing ------------------------------------------------------------------

// The fields of the tab-separated lines of an output.
std::vector<std::vector<std::string>> felder(const std::string& aus) {
    std::vector<std::vector<std::string>> z;
    std::istringstream s(aus);
    for (std::string zeile; std::getline(s, zeile);) {
        std::vector<std::string> f;
        std::size_t a = 0;
        for (std::size_t e; (e = zeile.find('\t', a)) != std::string::npos; a = e + 1)
            f.push_back(zeile.substr(a, e - a));
        f.push_back(zeile.substr(a));
        z.push_back(f);
    }
    return z;
}

TEST_F(BatchTest, DimensionierteBeispieleRechnenOhneNeueFehler) {
    for (const char* name : {"Heizung-Einfamilienhaus.dp", "Lueftung-Buero.dp", "Kaelte-Sole.dp"}) {
        SCOPED_TRACE(name);
        const std::string aus = pfad("neu.dp");
        // Every section has a size: only --alle changes something.
        Lauf l = starten({"--calc", beispiel(name), "--dimensionieren", "--messages"});
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.aus, "");
        l = starten(
            {"--calc", beispiel(name), "--dimensionieren", "--alle", "--messages", "--out", aus});
        ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
        EXPECT_EQ(l.fehler, "Projekt geschrieben: " + aus + "\n");
        const auto zeilen = felder(l.aus);
        ASSERT_FALSE(zeilen.empty());
        Projekt q;
        ASSERT_TRUE(ProjektLesen(q, aus).ok);
        EXPECT_EQ(q.T(0, 0).Ok, kTrue);
        for (const auto& f : zeilen) {
            // Strand, section, old size, new size, R, v: no message line among them.
            ASSERT_EQ(f.size(), 6u);
            const int S = std::stoi(f[0]), N = std::stoi(f[1]);
            ASSERT_TRUE(S >= 1 && S <= kMaxS && N >= 1 && N <= kMaxN);
            EXPECT_NE(f[2], f[3]);
            EXPECT_EQ(f[3], groesseText(q.T(N, S)));
            // R and v as the calculation of the written project shows them.
            EXPECT_EQ(f[4], festZahl(q.T(N, S).Rr, 2, "."));
            EXPECT_EQ(f[5], festZahl(q.T(N, S).Vv, 3, "."));
        }
        // Sized once more, nothing changes.
        l = starten({"--calc", aus, "--dimensionieren", "--alle"});
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.aus, "");
    }
}

// Strand 1 A-B-C-D and branch strand 2 B-E-C with a valve taking up the rest,
// entered with flows only: no section has a diameter.
void nurDurchfluesse(Projekt& p) {
    wasser(p);
    p.Grd.KsVor = 0.045f;
    p.St(1).Rbez = "Hauptstrang";
    p.T(0, 1).Pte = "A";
    rohr(p, 1, 1, "B", 0.5f);
    rohr(p, 1, 2, "C", 0.3f, 40);
    rohr(p, 1, 3, "D", 0.5f);
    p.St(2).Rbez = "Abzweig";
    p.St(2).Stref = 1;
    p.T(0, 2).Pte = "B";
    rohr(p, 2, 1, "E", 0.2f);
    rohr(p, 2, 2, "C", 0.2f).Sto = 3;
    for (int S = 1; S <= 2; ++S)
        for (int N = 1; N <= 3; ++N) p.T(N, S).Dia = 0;
}

TEST_F(BatchTest, NeuesNetzNurMitDurchfluessenWirdDimensioniertUndRechnet) {
    Projekt p;
    nurDurchfluesse(p);
    const std::string ein = projektDatei(p, "neu.dp"), aus = pfad("aus.dp");
    // Without sizes the network is faulty.
    EXPECT_EQ(starten({"--calc", ein}).status, 1);
    Lauf l = starten({"--calc", ein, "--dimensionieren", "--reihe", "kupfer", "--rmax", "100",
                      "--vmax", "0.8", "--out", aus, "--messages"});
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    const auto zeilen = felder(l.aus);
    ASSERT_EQ(zeilen.size(), 5u);
    Projekt q;
    ASSERT_TRUE(ProjektLesen(q, aus).ok);
    for (const auto& f : zeilen) {
        EXPECT_EQ(f[2], "0");
        const Teilstrecke& t = q.T(std::stoi(f[1]), std::stoi(f[0]));
        EXPECT_GT(t.Dia, 0);
        EXPECT_LE(t.Rr, 100);
        EXPECT_LE(t.Vv, 0.8f);
    }
    EXPECT_EQ(starten({"--calc", aus}).status, 0);

    // A section that no copper pipe serves keeps its size and is named; the
    // network stays faulty.
    p.T(1, 1).Mpin = 40;
    l = starten(
        {"--calc", projektDatei(p, "gross.dp"), "--dimensionieren", "--reihe", "Kupferrohr"});
    EXPECT_EQ(l.status, 1);
    const auto mitKeiner = felder(l.aus);
    ASSERT_FALSE(mitKeiner.empty());
    EXPECT_EQ(mitKeiner[0],
              (std::vector<std::string>{"1", "1", "0", "keine", mitKeiner[0][4], mitKeiner[0][5]}));
    EXPECT_GT(std::stod(mitKeiner[0][5]), 1.0);

    // An unknown series is refused before anything is written.
    l = starten({"--calc", ein, "--dimensionieren", "--reihe", "Gusseisen", "--out", aus});
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.fehler.find("keine Reihe \"Gusseisen\""), std::string::npos) << l.fehler;
    EXPECT_NE(l.fehler.find("\"Rundkanal EN 1506\""), std::string::npos) << l.fehler;
}

TEST_F(BatchTest, DimensionierenMitDenGrenzenDerEinstellungen) {
    // A program folder of its own, with the start-up files and the limits file.
    const fs::path ordner = tmp_ / "prog";
    fs::create_directories(ordner);
    std::error_code ec;
    fs::create_hard_link(VORNAK_EXE, ordner / "vornak", ec);
    if (ec) fs::copy_file(VORNAK_EXE, ordner / "vornak", ec);
    ASSERT_FALSE(ec);
    for (const char* name :
         {"Userp.txt", "Fluid.txt", "Rauigkeit.txt", "a_Rohre.hlp", "a_Zeta.hlp"})
        fs::copy_file(fs::path(VORNAK_SOURCE_DIR) / "data" / name, ordner / name);
    Auslegungsgrenzen g;
    g.fluessigkeit.rMax = 50;
    g.fluessigkeit.vMax = 0.5;
    dateiSchreiben(ordner / kGrenzenDatei, grenzenBytes(g));
    const std::string exe = (ordner / "vornak").string();

    Projekt p;
    nurDurchfluesse(p);
    const std::string ein = projektDatei(p, "neu.dp");
    const std::vector<std::string> dim{"--calc", ein, "--dimensionieren", "--reihe", "Kupferrohr"};
    Lauf l = starten(dim, exe);
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto eng = felder(l.aus);
    ASSERT_EQ(eng.size(), 5u);
    for (const auto& f : eng) {
        EXPECT_LE(std::stod(f[4]), 50);
        EXPECT_LE(std::stod(f[5]), 0.5);
    }
    // The command line overrides them.
    auto mit = dim;
    mit.insert(mit.end(), {"--rmax", "200", "--vmax", "2"});
    l = starten(mit, exe);
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto weit = felder(l.aus);
    ASSERT_EQ(weit.size(), 5u);
    bool kleiner = false;
    for (std::size_t i = 0; i < weit.size(); ++i)
        kleiner = kleiner || std::stod(weit[i][3]) < std::stod(eng[i][3]);
    EXPECT_TRUE(kleiner);

    // A faulty limits file ends the run, unless both limits are given.
    dateiSchreiben(ordner / kGrenzenDatei, grenzenBytes(g) + "R_max_Fluessigkeit=viel\r\n");
    l = starten(dim, exe);
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.fehler.find("Fehler beim Öffnen von "), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(starten(mit, exe).status, 0);
}

// --- Findings of small projects ----------------------------------------------

struct Fall {
    const char* name;
    std::function<void(Projekt&)> bau;
    std::vector<std::string> optionen;
    int status;
    std::string zeilen;
};

TEST_F(BatchTest, MeldungenUndExitStatus) {
    const std::string tab = "\t";
    const std::vector<Fall> faelle = {
        {"korrekt, obwohl die Datei das Netz unvollständig nennt", einfach, {}, 0, ""},
        {"Fehler einer Teilstrecke ohne Druckverlust: das Netz-Flag bleibt gesetzt, "
         "der Status nicht",
         [](Projekt& p) {
             einfach(p);
             p.T(1, 1).Mpin = 0;
             p.T(0, 0).Ok = kTrue;
         },
         {},
         1,
         "1\t1\t unzulässiger Durchfluss  \t\n"
         "1\t0\t Fehlerhafte Teilstrecken: 1  \t\n"},
        {"negative Länge",
         [](Projekt& p) {
             einfach(p);
             p.T(1, 1).Lang = -5;
         },
         {},
         1,
         "1\t1\t unzulässige Länge  \t\n"
         "1\t0\t Fehlerhafte Teilstrecken: 1  \t\n"},
        {"negative Anzahl Einzelwiderstände",
         [](Projekt& p) {
             einfach(p);
             p.T(1, 1).Zeta[0] = 0.3f;
             p.T(1, 1).Anz[0] = -3;
         },
         {},
         1,
         "1\t1\t unzulässige Anzahl  \t\n"
         "1\t0\t Fehlerhafte Teilstrecken: 1  \t\n"},
        {"Hinweis und Warnung lassen das Netz korrekt",
         [](Projekt& p) {
             einfach(p);
             rohr(p, 1, 2, "C", 0.5f);
         },
         {},
         0,
         "1\t2\t\t Strombilanz Verteilpunkt B?  \n"
         "1\t0\t\t Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  \n"},
        {"Tabulator in einem Punktnamen wird zum Leerzeichen",
         [](Projekt& p) {
             einfach(p);
             p.T(1, 1).Pte = "B\t1";
             rohr(p, 1, 2, "C", 0.5f);
         },
         {},
         0,
         "1\t2\t\t Strombilanz Verteilpunkt B 1?  \n"
         "1\t0\t\t Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  \n"},
        {"Meldung des Netzes",
         [](Projekt& p) {
             einfach(p);
             p.Grd.Dp0 = 0;
         },
         {},
         1,
         "0\t0\t kv-Standard inkorrekt.  \t\n"},
        {"Abbruch des Strangs steht in der Fehlerspalte",
         [](Projekt& p) {
             einfach(p);
             p.St(2).Rbez = "Falsch";
             p.St(2).Stref = 121;
             p.T(0, 2).Pte = "A";
             rohr(p, 2, 1, "B", 1);
         },
         {},
         1,
         "2\t1\t unzulässige Referenzstrang-Nr  \t\n"
         "2\t0\t" +
             texte::fehler(texte::kRefNrBereich) +
             "\t\n"
             "0\t0\t" +
             texte::dpRefUnzulaessig(121) + texte::referenzNrInStrang(2) + "\t\n"},
        {"höherer Referenzstrang: ein Durchgang reicht nicht",
         zweiStraenge,
         {"--passes", "1"},
         1,
         "1\t1\t Druckverlust im Referenzstrang nicht berechenbar  \t\n"
         "1\t0\t Fehlerhafte Teilstrecken: 1  \t\n"
         "0\t0\t" +
             texte::dpRefUnzulaessig(2) + "\t\n"},
        {"höherer Referenzstrang: zwei Durchgänge als Vorgabe", zweiStraenge, {}, 0, ""},
        {"ohne --messages keine Ausgabe",
         [](Projekt& p) {
             einfach(p);
             p.T(1, 1).Mpin = 0;
         },
         {"--no-messages"},
         1,
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Projekt p;
        f.bau(p);
        std::vector<std::string> args{"--calc", projektDatei(p, "fall.dp")};
        bool mitMeldungen = true;
        for (const auto& o : f.optionen) {
            if (o == "--no-messages")
                mitMeldungen = false;
            else
                args.push_back(o);
        }
        if (mitMeldungen) args.push_back("--messages");
        const Lauf l = starten(args);
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, f.status);
        EXPECT_EQ(l.aus, f.zeilen);
        EXPECT_EQ(l.fehler, "");
    }
}

TEST_F(BatchTest, OutGefolgtVonOutGibtDieselbeDatei) {
    Projekt p;
    zweiStraenge(p);
    const std::string ein = projektDatei(p, "zwei.dp");
    const std::string a = pfad("a.dp"), b = pfad("B.DP");
    Lauf l = starten({"--out", a, "--calc", ein});
    ASSERT_EQ(l.status, 0) << l.fehler;
    l = starten({"--calc", a, "--out", b});
    ASSERT_EQ(l.status, 0) << l.fehler;
    gleichBisAufDatum(dateiInhalt(a), dateiInhalt(b));

    // The written file carries the results: strand 1 now finds the pressure
    // difference of strand 2 in a single pass, and the input file is untouched.
    Projekt q;
    ASSERT_TRUE(ProjektLesen(q, a).ok);
    EXPECT_EQ(q.T(0, 0).Ok, kTrue);
    EXPECT_GT(q.T(1, 1).Dpk, 0);
    EXPECT_EQ(starten({"--calc", a, "--passes", "1"}).status, 0);
    EXPECT_EQ(dateiInhalt(ein), ProjektBytes(p));
}

TEST_F(BatchTest, FehlerOhneDruckverlustGibtStatus1BeiGesetztemNetzFlag) {
    Projekt p;
    einfach(p);
    p.T(1, 1).Mpin = 0;
    const std::string aus = pfad("aus.dp");
    const Lauf l = starten({"--calc", projektDatei(p, "ein.dp"), "--out", aus});
    EXPECT_EQ(l.status, 1);
    // The file keeps what the calculation decided.
    Projekt q;
    ASSERT_TRUE(ProjektLesen(q, aus).ok);
    EXPECT_EQ(q.T(0, 0).Ok, kTrue);
    EXPECT_EQ(q.T(1, 1).Ok, kFalse);
}

// --- File errors -------------------------------------------------------------

TEST_F(BatchTest, DateifehlerEndenMitStatus2UndDerMeldungDesLesers) {
    Projekt p;
    einfach(p);
    const std::string bytes = ProjektBytes(p);
    auto z = zeilen(bytes);
    ASSERT_EQ(z[345], "1"); // line 346: the number of the first stored strand
    auto zusammen = [](const std::vector<std::string>& v, std::size_t bis) {
        std::string s;
        for (std::size_t i = 0; i < bis; ++i) s += v[i] + "\r\n";
        return s;
    };
    z[345] = "121";
    dateiSchreiben(pfad("s121.dp"), zusammen(z, z.size() - 1));
    z[345] = "1";
    dateiSchreiben(pfad("kurz.dp"), zusammen(z, 360)); // ends inside the strand block

    struct DateiFall {
        std::string datei;
        const char* enthaelt;
    };
    const DateiFall faelle[] = {
        {pfad("fehlt.dp"), ""},
        {pfad("s121.dp"), "Zeile 346"},
        {pfad("kurz.dp"), "Zeile"},
        {tmp_.string(), ""}, // a folder
    };
    for (const DateiFall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Lauf l = starten({"--calc", f.datei, "--messages", "--out", pfad("x.dp")});
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        const std::string anfang = "Fehler beim Öffnen von " + f.datei + ": ";
        EXPECT_EQ(l.fehler.rfind(anfang, 0), 0u) << l.fehler;
        EXPECT_GT(l.fehler.size(), anfang.size() + 1) << l.fehler;
        EXPECT_NE(l.fehler.find(f.enthaelt), std::string::npos) << l.fehler;
        EXPECT_EQ(l.fehler.back(), '\n');
        EXPECT_FALSE(fs::exists(pfad("x.dp")));
    }
}

TEST_F(BatchTest, SchreibfehlerEndenMitStatus2) {
    Projekt p;
    einfach(p);
    const std::string ein = projektDatei(p, "ein.dp");
    struct DateiFall {
        std::string aus;
        std::string meldung;
    };
    const DateiFall faelle[] = {
        {pfad("ohne/ordner.dp"), "Fehler beim Speichern von " + pfad("ohne/ordner.dp") + ": "},
        {pfad("name.txt"), "NICHT gespeichert: Dateiname inkorrekt"},
        {pfad(".dp"), "NICHT gespeichert: Dateiname inkorrekt"},
    };
    for (const DateiFall& f : faelle) {
        SCOPED_TRACE(f.aus);
        const Lauf l = starten({"--calc", ein, "--out", f.aus, "--messages"});
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.fehler.rfind(f.meldung, 0), 0u) << l.fehler;
        EXPECT_FALSE(fs::exists(f.aus));
    }
}

TEST_F(BatchTest, CsvDerSektionsergebnisseNachDerBerechnung) {
    const std::string ein = beispiel("Heizung-Einfamilienhaus.dp");
    Projekt p;
    ASSERT_TRUE(ProjektLesen(p, ein).ok);
    NetzBerechnen(p);
    NetzBerechnen(p);
    for (const bool komma : {false, true}) {
        SCOPED_TRACE(komma ? "--csv-komma" : "--csv");
        const std::string csv = pfad("Heizung.csv");
        std::vector<std::string> args{"--calc", ein, "--csv", csv};
        if (komma) args.push_back("--csv-komma");
        const Lauf l = starten(args);
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler, "Tabelle geschrieben: " + csv + "\n");
        const std::string inhalt = dateiInhalt(csv);
        EXPECT_EQ(inhalt, CsvText(p, komma ? "," : "."));
        EXPECT_EQ(inhalt.find(komma ? ";0." : ";0,"), std::string::npos);
        EXPECT_NE(inhalt.find(komma ? ";0," : ";0."), std::string::npos);
    }
    // A table that cannot be written: status 2 with the file's message.
    const std::string falsch = pfad("ohne/Heizung.csv");
    const Lauf l = starten({"--calc", ein, "--csv", falsch});
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.rfind("Fehler beim Speichern von " + falsch + ": ", 0), 0u) << l.fehler;
    EXPECT_FALSE(fs::exists(falsch));
}

TEST_F(BatchTest, NetzauswertungAlsJsonOderText) {
    const std::string ein = beispiel("Heizung-Einfamilienhaus.dp");
    // JSON: the one circuit of the heating example, 318 kg/h against 6042 Pa
    const std::string json = pfad("Heizung.json");
    Lauf l = starten({"--calc", ein, "--auswertung", json});
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.fehler, "Netzauswertung geschrieben: " + json + "\n");
    std::string inhalt = dateiInhalt(json);
    EXPECT_EQ(inhalt.rfind("{\r\n  \"vollstaendig\": true,", 0), 0u) << inhalt;
    EXPECT_NE(inhalt.find("{\"strang\": 1, \"foerderstrom_kgh\": 318, \"foerderstrom_m3h\": "
                          "0.3252332, \"foerderhoehe_pa\": 6042.16, \"index_strang\": 1"),
              std::string::npos)
        << inhalt;
    // text: the report appendix's lines, Windows-1252 with CR LF
    const std::string txt = pfad("Heizung.txt");
    l = starten({"--calc", ein, "--auswertung", txt});
    EXPECT_EQ(l.status, 0) << l.fehler;
    inhalt = dateiInhalt(txt);
    EXPECT_EQ(inhalt.rfind("Netzauswertung\r\n", 0), 0u) << inhalt;
    EXPECT_NE(inhalt.find("\r\nStr\xE4nge\r\n"), std::string::npos);
    // an evaluation that cannot be written: status 2 with the file's message
    const std::string falsch = pfad("ohne/Heizung.json");
    l = starten({"--calc", ein, "--auswertung", falsch});
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.rfind("Fehler beim Speichern von " + falsch + ": ", 0), 0u) << l.fehler;
    EXPECT_FALSE(fs::exists(falsch));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--calc", ein, "--auswertung"},
          std::vector<std::string>{"--calc", ein, "--auswertung", json, "--auswertung", json}}) {
        l = starten(args);
        EXPECT_EQ(l.status, 2);
    }
}

TEST_F(BatchTest, BerichtMitAnhangNetzauswertung) {
    const std::string ein = beispiel("Heizung-Einfamilienhaus.dp");
    const std::string txt = pfad("Bericht.txt");
    Lauf l = starten({"--calc", ein, "--report", txt, "--netzauswertung"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    const std::string mit = dateiInhalt(txt);
    l = starten({"--calc", ein, "--report", txt});
    EXPECT_EQ(l.status, 0) << l.fehler;
    const std::string ohne = dateiInhalt(txt);
    // the appendix follows the report's last page; the evaluation's text in it
    EXPECT_EQ(ohne.find("Netzauswertung"), std::string::npos);
    const std::size_t anhang = mit.find("Netzauswertung\r\n");
    ASSERT_NE(anhang, std::string::npos);
    EXPECT_GT(anhang, ohne.size() - 200);
    EXPECT_NE(mit.find("Kreise und Betriebspunkte", anhang), std::string::npos);
    // only with --report
    l = starten({"--calc", ein, "--netzauswertung"});
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.rfind("vornak: --netzauswertung gilt nur mit --report\n", 0), 0u)
        << l.fehler;
}

// The appendix "Simulation" after the report's last page with the pump model
// and the closed strands of the command line; only with --report.
TEST_F(BatchTest, BerichtMitAnhangSimulation) {
    const std::string ein = beispiel("Heizung-Einfamilienhaus.dp");
    const std::string txt = pfad("Bericht.txt");
    Lauf l = starten({"--calc", ein, "--report", txt});
    EXPECT_EQ(l.status, 0) << l.fehler;
    const std::string ohne = dateiInhalt(txt);
    l = starten({"--calc", ein, "--report", txt, "--simulation-anhang", "--pumpe", "kennlinie",
                 "--geschlossen", "3,4"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    const std::string mit = dateiInhalt(txt);
    EXPECT_EQ(ohne.find("\r\nSimulation\r\n"), std::string::npos);
    const std::size_t anhang = mit.find("Simulation\r\n");
    ASSERT_NE(anhang, std::string::npos);
    EXPECT_GT(anhang, ohne.size() - 200);
    EXPECT_NE(mit.find("Kennlinie: feste Drehzahl", anhang), std::string::npos);
    EXPECT_NE(mit.find("geschlossen: Strang 3, 4", anhang), std::string::npos);

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--calc", ein, "--simulation-anhang"},
          std::vector<std::string>{"--calc", ein, "--report", txt, "--simulation-anhang",
                                   "--simulation-anhang"}}) {
        l = starten(args);
        EXPECT_EQ(l.status, 2) << l.fehler;
    }
    EXPECT_EQ(l.fehler.find("--simulation-anhang"), std::string("vornak: ").size()) << l.fehler;
}

TEST_F(BatchTest, NetzauswertungMitDenGrenzenDesBenutzers) {
    // The program in a folder of its own with its start-up files and the
    // user's limits beside Userp.txt, where the windows save them.
    const fs::path exe = tmp_ / "vornak";
    std::error_code ec;
    fs::create_hard_link(VORNAK_EXE, exe, ec);
    if (ec) fs::copy_file(VORNAK_EXE, exe, ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const char* name :
         {"Userp.txt", "Fluid.txt", "Rauigkeit.txt", "a_Rohre.hlp", "a_Zeta.hlp"})
        fs::copy_file(fs::path(VORNAK_BIN_DIR) / name, tmp_ / name);
    dateiSchreiben(tmp_ / "Auslegungsgrenzen.txt",
                   "Vornak Auslegungsgrenzen\r\nR_max_Fluessigkeit=50\r\nAutoritaet_min=0.55\r\n");
    const std::string json = pfad("Heizung.json");
    Lauf l = starten({"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--auswertung", json},
                     exe.string());
    EXPECT_EQ(l.status, 0) << l.fehler;
    std::string inhalt = dateiInhalt(json);
    EXPECT_NE(inhalt.find("\"grenzwerte\": {\"r_max_pa_m\": 50, \"v_max_m_s\": 1, "
                          "\"autoritaet_min\": 0.55,"),
              std::string::npos)
        << inhalt;
    // strand 1's third section V1-V2 with 56.0 Pa/m lies above 50 Pa/m
    EXPECT_NE(
        inhalt.find("{\"strang\": 1, \"teilstrecke\": 3, \"groesse\": \"R\", \"wert\": 56.03"),
        std::string::npos);
    // a faulty line is named and the default taken; the evaluation is written
    dateiSchreiben(tmp_ / "Auslegungsgrenzen.txt",
                   "Vornak Auslegungsgrenzen\r\nAutoritaet_min=viel\r\n");
    l = starten({"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--auswertung", json},
                exe.string());
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "Fehler beim Öffnen von " + (tmp_ / "Auslegungsgrenzen.txt").string() +
                            ": Zeile 2: unzulässiger Wert Autoritaet_min=viel\n" +
                            "Netzauswertung geschrieben: " + json + "\n");
    EXPECT_NE(dateiInhalt(json).find("\"autoritaet_min\": 0.3,"), std::string::npos);
}

TEST_F(BatchTest, SimulationAlsJsonUndNetzAlsEpanetDatei) {
    const std::string ein = beispiel("Heizung-Einfamilienhaus.dp");
    Projekt p;
    ASSERT_TRUE(ProjektLesen(p, ein).ok);
    NetzBerechnen(p);
    NetzBerechnen(p);
    // What the windows and the batch mode take as noise limit.
    Auslegungsgrenzen g;
    grenzenLesen(grenzenOrdner(VORNAK_BIN_DIR), g);
    SimVorgaben v;
    v.pumpe = PumpenArt::Kennlinie;
    v.geschlossen = {3, 4};
    v.geraeuschGrenze = g.fuer(projektMedium(p)).dpGeraeusch;

    const std::string json = pfad("sim.json");
    const std::string inp = pfad("netz.inp");
    Lauf l = starten({"--calc", ein, "--simulation", json, "--epanet", inp, "--pumpe", "kennlinie",
                      "--geschlossen", "3,4"});
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.fehler,
              "Simulation geschrieben: " + json + "\nEPANET-Datei geschrieben: " + inp + "\n");
    EXPECT_EQ(dateiInhalt(json), simulationJson(simulieren(p, v)));
    std::string text, grund;
    ASSERT_TRUE(epanetText(p, simNetzBauen(p, kreiseFinden(p), false), PumpenArt::Kennlinie, {3, 4},
                           text, grund));
    EXPECT_EQ(dateiInhalt(inp), text);
    EXPECT_NE(text.find(" V3_2 Closed\r\n"), std::string::npos);

    // Without --pumpe the constant head.
    l = starten({"--calc", ein, "--simulation", json});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_NE(dateiInhalt(json).find("\"pumpe\": \"konstant\""), std::string::npos);

    // Usage errors: nothing written.
    fs::remove(json);
    const std::vector<std::vector<std::string>> falsch = {
        {"--calc", ein, "--simulation", json, "--pumpe", "schnell"},
        {"--calc", ein, "--simulation", json, "--geschlossen", "3,121"},
        {"--calc", ein, "--simulation", json, "--geschlossen", "3,,4"},
        {"--calc", ein, "--pumpe", "kennlinie"},
        {"--calc", ein, "--geschlossen", "3"},
        {"--calc", ein, "--epanet", inp, "--pumpe", "proportional"},
        {"--calc", ein, "--simulation", json, "--simulation", json},
    };
    for (const auto& args : falsch) {
        l = starten(args);
        EXPECT_EQ(l.status, 2) << args.back();
        EXPECT_FALSE(fs::exists(json));
    }
    // A network that is not correct: refused with status 1, nothing written.
    p.T(1, 2).Sto = 3;
    p.T(2, 2).Sto = 3; // two valves of one strand take up the rest
    const std::string kaputt = projektDatei(p, "kaputt.dp");
    l = starten({"--calc", kaputt, "--simulation", json});
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.fehler.find("Keine Simulation: Das Netz ist nicht korrekt berechnet."),
              std::string::npos)
        << l.fehler;
    EXPECT_FALSE(fs::exists(json));
}

TEST_F(BatchTest, FehlendeStartdateiEndetMitStatus2) {
    // The program alone in a folder without its tables.
    const fs::path exe = tmp_ / "vornak";
    std::error_code ec;
    fs::create_hard_link(VORNAK_EXE, exe, ec);
    if (ec) fs::copy_file(VORNAK_EXE, exe, ec);
    ASSERT_FALSE(ec) << ec.message();
    const Lauf l = starten({"--calc", beispiel("Kaelte-Sole.dp")}, exe.string());
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.status, 2);
    const std::string anfang = "Fehler beim Oeffnen von " + (tmp_ / "Userp.txt").string() + ": ";
    EXPECT_EQ(l.fehler.rfind(anfang, 0), 0u) << l.fehler;
}

TEST_F(BatchTest, RelativePfadeGeltenImArbeitsordner) {
    Projekt p;
    einfach(p);
    projektDatei(p, "ein.dp");
    const auto hier = [this] {
        if (chdir(tmp_.c_str()) != 0) _exit(126);
    };
    Lauf l = starten({"--calc", "ein.dp", "--out", "aus.dp"}, VORNAK_EXE, hier);
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(fs::exists(tmp_ / "aus.dp"));
    // The message names the full path, as the main window's does.
    l = starten({"--calc", "fehlt.dp"}, VORNAK_EXE, hier);
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.rfind("Fehler beim Öffnen von " + pfad("fehlt.dp") + ": ", 0), 0u)
        << l.fehler;
}

TEST_F(BatchTest, NichtSchreibbareAusgabeEndetMitStatus2) {
    Projekt p;
    einfach(p);
    p.T(1, 1).Mpin = 0;
    const std::string f = projektDatei(p, "ein.dp");
    const std::function<void()> ziele[] = {
        [] { // a full disk
            const int d = open("/dev/full", O_WRONLY);
            if (d < 0 || dup2(d, 1) < 0) _exit(126);
        },
        [] { // a reader that has gone away
            int fd[2];
            if (pipe(fd) != 0 || dup2(fd[1], 1) < 0) _exit(126);
            close(fd[0]);
        },
    };
    for (const auto& ziel : ziele)
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--calc", f, "--messages"}, {"--help"}}) {
            SCOPED_TRACE(args[0]);
            const Lauf l = starten(args, VORNAK_EXE, ziel);
            ASSERT_TRUE(l.beendet) << "signal " << -l.status;
            EXPECT_EQ(l.status, 2);
            EXPECT_NE(l.fehler.find("Fehler beim Schreiben der Ausgabe"), std::string::npos)
                << l.fehler;
        }
}

TEST_F(BatchTest, UnsinnigeWerteEndenOhneSignal) {
    Projekt p;
    wasser(p);
    p.St(1).Rbez = "Unsinn";
    p.T(0, 1).Pte = "A";
    rohr(p, 1, 1, "B", 3e38f);              // overflows the dynamic pressure
    rohr(p, 1, 2, "C", 1).Ks = 1e30f;       // absurd relative roughness
    Teilstrecke& t = rohr(p, 1, 3, "D", 1); // values no editor would let through
    t.RK = 7;
    t.Par = -3;
    t.VEnr = 99;
    t.Sto = 9;
    t.Anz[0] = -32768;
    t.Zeta[0] = 1e30f;
    for (int S : {2, 3, 4}) {
        p.St(S).Rbez = "Bezug";
        p.St(S).Stref = static_cast<Int>(S == 2 ? -5 : (S == 3 ? 3 : 32767));
        p.T(0, S).Pte = "A";
        rohr(p, S, 1, "D", 1).Sto = 3;
    }
    p.St(5).NTs = 50; // a count without named sections
    p.St(5).Rbez = "Leer";
    const Lauf l =
        starten({"--calc", projektDatei(p, "unsinn.dp"), "--messages", "--out", pfad("aus.dp")});
    ASSERT_TRUE(l.beendet) << "signal " << -l.status << "\n" << l.fehler;
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.aus.find("\tFehler "), std::string::npos) << l.aus;
    EXPECT_TRUE(fs::exists(pfad("aus.dp")));
}

// --- Command line ------------------------------------------------------------

TEST_F(BatchTest, AufruffehlerEndenMitStatus2) {
    Projekt p;
    einfach(p);
    const std::string f = projektDatei(p, "ein.dp");
    const std::vector<std::vector<std::string>> faelle = {
        {"--"},
        {"--calc"},
        {"--calc", "--messages"},
        {"--calc", f, "--out"},
        {"--calc", f, "--passes", "0"},
        {"--calc", f, "--passes", "1001"},
        {"--calc", f, "--passes", "2x"},
        {"--calc", f, "--passes", "-1"},
        {"--calc", f, "--frobnicate"},
        {"--calc", f, "extra"},
        {"--out", pfad("a.dp"), "--messages"},
        {"--calc", f, "--calc", f},
        {"--calc", f, "--messages", "--messages"},
        {"--calc", f, "--help"},
        {"--version", "--calc", f},
        {"--help", "--version"},
        {"--calc", f, "--csv"},
        {"--calc", f, "--csv", "--messages"},
        {"--calc", f, "--csv-komma"},
        {"--calc", f, "--csv", pfad("a.csv"), "--csv", pfad("b.csv")},
        {"--calc", f, "--csv", pfad("a.csv"), "--csv-komma", "--csv-komma"},
        {"--calc", f, "--reihe", "Kupferrohr"},
        {"--calc", f, "--alle"},
        {"--calc", f, "--rmax", "100"},
        {"--calc", f, "--dimensionieren", "--dimensionieren"},
        {"--calc", f, "--dimensionieren", "--reihe"},
        {"--calc", f, "--dimensionieren", "--rmax", "-1"},
        {"--calc", f, "--dimensionieren", "--vmax", "1,5"},
        {"--calc", f, "--dimensionieren", "--vmax", "inf"},
    };
    for (const auto& args : faelle) {
        std::string text;
        for (const auto& a : args) text += a + " ";
        SCOPED_TRACE(text);
        const Lauf l = starten(args);
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler.rfind("vornak: ", 0), 0u) << l.fehler;
        EXPECT_NE(l.fehler.find("Aufruf: vornak --calc EIN.dp"), std::string::npos);
    }
}

TEST_F(BatchTest, HilfeUndVersion) {
    Lauf l = starten({"--version"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, std::string(kVersionTag) + "\n");
    EXPECT_EQ(l.fehler, "");

    l = starten({"--help"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
    for (const char* s :
         {"--calc EIN.dp", "--out AUS.dp", "--messages", "--passes N", "--csv DATEI", "--csv-komma",
          "--voreinstellungen", "--help", "--version", "S<TAB>N<TAB>Fehler<TAB>Hinweis",
          "Exit-Status", "--dimensionieren", "--reihe NAME", "--rmax PA_M", "--vmax M_S", "--alle",
          "S<TAB>N<TAB>alt<TAB>neu<TAB>R[Pa/m]<TAB>v[m/s]"})
        EXPECT_NE(l.aus.find(s), std::string::npos) << s;
}

// --- The launcher and the part with the windows -------------------------------

// The launcher alone in a folder, as a build without the windows installs it.
fs::path allein(const fs::path& ordner) {
    fs::create_directories(ordner);
    const fs::path exe = ordner / "vornak";
    std::error_code ec;
    fs::create_hard_link(VORNAK_EXE, exe, ec);
    if (ec) fs::copy_file(VORNAK_EXE, exe, ec);
    return ec ? fs::path() : exe;
}

TEST_F(BatchTest, OhneFensterteilEineZeileUndStatus2) {
    const fs::path exe = allein(tmp_ / "bin");
    ASSERT_FALSE(exe.empty());
    const std::string f = beispiel("Heizung-Einfamilienhaus.dp");
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {f},
        {"-platform", "offscreen"},
        {"--calc", f, "--report", pfad("r.pdf")},
        {"--grafik", pfad("g.png"), "--calc", f, "--out", pfad("aus.dp")},
    };
    for (const auto& args : faelle) {
        std::string text;
        for (const auto& a : args) text += a + " ";
        SCOPED_TRACE(text);
        const Lauf l = starten(args, exe.string());
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler, std::string(kOhneFenster) + "\n");
    }
    EXPECT_FALSE(fs::exists(pfad("aus.dp")));
    // What needs no window still works.
    const Lauf l = starten({"--version"}, exe.string());
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, std::string(kVersionTag) + "\n");
}

TEST_F(BatchTest, UebergabeAnDenFensterteilMitDenselbenArgumenten) {
    // A stand-in for vornak-gui that lists what it was started with.
    const fs::path exe = allein(tmp_ / "bin");
    ASSERT_FALSE(exe.empty());
    const fs::path gui = tmp_ / "bin" / "vornak-gui";
    dateiSchreiben(gui, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\"\nexit 7\n");
    fs::permissions(gui, fs::perms::owner_all);
    const std::string f = beispiel("Heizung-Einfamilienhaus.dp");
    const std::vector<std::vector<std::string>> uebergeben = {
        {},
        {f},
        {"Projekt mit Leerzeichen.dp"},
        {"-platform", "offscreen", f},
        {"--calc", f, "--report", "r.pdf", "--detail", "2", "--from", "3", "--to", "4"},
        {"--grafik", "g.png", "--zoom", "0.8", "--calc", f, "--messages"},
    };
    for (const auto& args : uebergeben) {
        std::string text, erwartet = gui.string() + "\n";
        for (const auto& a : args) {
            text += a + " ";
            erwartet += a + "\n";
        }
        SCOPED_TRACE(text);
        const Lauf l = starten(args, exe.string());
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 7);
        EXPECT_EQ(l.aus, erwartet);
        EXPECT_EQ(l.fehler, "");
    }
    // Usage errors, help, version and the text report stay with the launcher.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--calc", f, "--detail", "2"},
          {"--calc", f, "--report", pfad("r.txt"), "--detail", "2"},
          {"--report", "r.pdf"},
          {"--calc", f, "--report"},
          {"--help"},
          {"--version"}}) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const Lauf l = starten(args, exe.string());
        ASSERT_TRUE(l.beendet);
        EXPECT_NE(l.status, 7);
        EXPECT_EQ(l.aus.find(gui.string()), std::string::npos) << l.aus;
    }
    // A part that cannot be started is named with the reason.
    fs::permissions(gui, fs::perms::owner_read | fs::perms::owner_write);
    const Lauf l = starten({f}, exe.string());
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.rfind("vornak: " + gui.string() + " kann nicht gestartet werden: ", 0), 0u)
        << l.fehler;
}

#ifdef __linux__
TEST_F(BatchTest, RechnenUndTextberichtLadenKeineQtBibliothek) {
    // The dynamic loader lists every library it opens.
    const fs::path out = tmp_ / "aus.dp";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--out",
                                   out.string(), "--messages", "--passes", "3"},
          {"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--report", pfad("x.txt")},
          {"--help"}}) {
        SCOPED_TRACE(args.back());
        const Lauf l = starten(args, VORNAK_EXE, {}, {"LD_DEBUG=files"});
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 0);
        EXPECT_NE(l.fehler.find("libc.so"), std::string::npos) << "LD_DEBUG had no effect";
        EXPECT_EQ(l.fehler.find("libQt"), std::string::npos) << l.fehler;
    }
    EXPECT_TRUE(fs::exists(out));
    EXPECT_TRUE(fs::exists(pfad("x.txt")));
}
#endif

// The text report of the launcher is the committed reference report of each
// example and level of detail, byte for byte but the date stamp.
TEST_F(BatchTest, TextberichtIstDerReferenzbericht) {
    struct ReferenzFall {
        const char* name;
        std::vector<std::string> optionen;
        const char* referenz;
    };
    std::vector<ReferenzFall> faelle;
    for (const char* name : {"Heizung-Einfamilienhaus", "Kaelte-Sole", "Lueftung-Buero"})
        for (const char* d : {"1", "2", "3"}) faelle.push_back({name, {"--detail", d}, ""});
    faelle.push_back({"Heizung-Einfamilienhaus", {"--voreinstellungen"}, "-3-Voreinstellungen"});
    for (const ReferenzFall& f : faelle) {
        const std::string referenz =
            std::string(f.name) + (*f.referenz ? f.referenz : "-" + f.optionen.back()) + ".txt";
        SCOPED_TRACE(referenz);
        std::vector<std::string> args{"--calc", beispiel(std::string(f.name) + ".dp"), "--report",
                                      pfad("r.txt")};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const Lauf l = starten(args);
        ASSERT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 0) << l.fehler;
        const std::string soll =
            dateiInhalt(std::string(VORNAK_SOURCE_DIR) + "/tests/bericht/referenz/" + referenz);
        ASSERT_FALSE(soll.empty());
        EXPECT_TRUE(test::mitReferenzDatum(dateiInhalt(pfad("r.txt"))) == soll);
    }

    // the lowest detail over a strand range, with the appendix of the preset
    // steps of those strands
    const Lauf t =
        starten({"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--report", pfad("r.txt"),
                 "--detail", "1", "--from", "2", "--to", "3", "--voreinstellungen"});
    EXPECT_EQ(t.status, 0) << t.fehler;
    const std::string r = dateiInhalt(pfad("r.txt"));
    EXPECT_NE(r.find("DRUCKVERLUSTE"), std::string::npos);
    EXPECT_NE(r.find("\f\r\n"), std::string::npos);
    const std::size_t anhang = r.find("Voreinstellungen\r\n");
    ASSERT_NE(anhang, std::string::npos);
    EXPECT_NE(r.find("HK EG Wohnen", anhang), std::string::npos);
    EXPECT_NE(r.find("+15.4 % !", anhang), std::string::npos);
    EXPECT_EQ(r.find("HK Bad DG", anhang), std::string::npos) << "strand 1 is not in the report";
}

// A network that is not correct after the calculation gets no report: status
// 1, the window's message, no file.
TEST_F(BatchTest, BerichtNurVonEinemKorrektenNetz) {
    Projekt p;
    zweiStraenge(p); // the branch refers to a higher strand: one pass cannot size it
    const Lauf l =
        starten({"--calc", projektDatei(p, "ein.dp"), "--passes", "1", "--report", pfad("r.txt")});
    ASSERT_TRUE(l.beendet) << l.fehler;
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.fehler.find("Kontrollieren Sie Menü Uebersicht"), std::string::npos) << l.fehler;
    EXPECT_FALSE(fs::exists(pfad("r.txt")));
}

#ifdef VORNAK_GUI_EXE
TEST_F(BatchTest, ZeichnendeOptionenLaufenImFensterteilOhneDisplay) {
    const std::string aus = pfad("aus.dp");
    const Lauf l = starten({"--calc", beispiel("Heizung-Einfamilienhaus.dp"), "--out", aus,
                            "--report", pfad("r.pdf"), "--grafik", pfad("g.png")});
    ASSERT_TRUE(l.beendet) << "signal " << -l.status << "\n" << l.fehler;
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(fs::exists(aus));
    const std::string pdf = dateiInhalt(pfad("r.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
    EXPECT_EQ(dateiInhalt(pfad("g.png")).substr(0, 4), "\x89PNG");
}
#endif

// --- Output targets ------------------------------------------------------------

// What a folder holds, recursively: each entry's kind, a regular file's bytes
// and a link's target. Equal before and after a call means the call wrote,
// replaced and left behind nothing there (no temporary file either).
std::map<std::string, std::string> stand(const fs::path& ordner) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(ordner, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        const fs::file_status st = fs::symlink_status(p);
        std::string& w = m[p.string()];
        if (fs::is_symlink(st))
            w = "link " + fs::read_symlink(p).string();
        else if (fs::is_regular_file(st))
            w = "datei " + dateiInhalt(p);
        else if (fs::is_directory(st))
            w = "ordner";
        else
            w = "andere";
    }
    return m;
}

// One output of the target table: its option, the extension it needs and
// what its lines call it.
struct ZielAusgabe {
    const char* option;
    const char* endung;
    const char* was;
};

// The outputs every target is tried with; those that draw need the part with
// the windows.
std::vector<ZielAusgabe> zielAusgaben() {
    std::vector<ZielAusgabe> v = {
        {"--out", ".dp", "Projekt"},
        {"--report", ".txt", "Bericht"},
        {"--csv", ".csv", "Tabelle"},
    };
#ifdef VORNAK_GUI_EXE
    v.push_back({"--report", ".pdf", "Bericht"});
    v.push_back({"--grafik", ".png", "Grafik"});
    v.push_back({"--grafik", ".pdf", "Grafik"});
#endif
    return v;
}

// The lines of an output that could not be written for `grund`.
std::string nichtGeschrieben(const ZielAusgabe& a, const std::string& ziel,
                             const std::string& grund) {
    return "Fehler beim Speichern von " + ziel + ": " + grund + "\n" + a.was +
           " nicht geschrieben: " + grund + "\n";
}

// Targets that no output may destroy, times every output: status 2, the
// German message with the absolute path, and the folder exactly as it was.
// The project itself (also through a link or another spelling) and another
// output of the same call are refused before anything is computed.
TEST_F(BatchTest, AusgabezieleWerdenNichtZerstoert) {
    Projekt p;
    einfach(p);
    const std::string projekt = ProjektBytes(p);
    struct Ziel {
        const char* name;
        // Prepares the folder `d`; returns the target as given on the command
        // line, sets the input project and the lines expected.
        std::function<std::string(const fs::path& d, const ZielAusgabe& a, std::string& ein,
                                  std::vector<std::string>& weitere, std::string& meldung)>
            anlegen;
    };
    const auto projektIn = [&projekt](const fs::path& d, const ZielAusgabe& a) {
        const std::string ein = (d / (std::string("ziel") + a.endung)).string();
        dateiSchreiben(ein, projekt);
        return ein;
    };
    const auto eingabe = [&projekt](const fs::path& d) {
        dateiSchreiben(d / "ein.dp", projekt);
        return (d / "ein.dp").string();
    };
    const auto istProjekt = [](const std::string& ziel, const std::string& ein) {
        return "Fehler beim Speichern von " + ziel + ": dieselbe Datei wie das Projekt " + ein +
               "\nNichts berechnet und nichts geschrieben.\n";
    };
    const Ziel ziele[] = {
        {"the input project",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = projektIn(d, a);
             m = istProjekt(ein, ein);
             return ein;
         }},
        {"the input project through a link",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = projektIn(d, a);
             const std::string link = (d / (std::string("link") + a.endung)).string();
             fs::create_symlink(ein, link);
             m = istProjekt(link, ein);
             return link;
         }},
        {"the input project spelled another way",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = projektIn(d, a);
             fs::create_directory(d / "sub");
             const std::string anders =
                 (d / "sub" / ".." / (std::string("ziel") + a.endung)).string();
             m = istProjekt(anders, ein);
             return anders;
         }},
        {"another output of the call",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto& weitere,
             std::string& m) {
             ein = eingabe(d);
             const std::string ziel = (d / (std::string("ziel") + a.endung)).string();
             dateiSchreiben(ziel, "alt");
             // the table, or for the table the text report; the later one in
             // the order of writing names the earlier
             const bool csv = std::string(a.option) == "--csv";
             weitere = {csv ? "--report" : "--csv", ziel};
             const std::string frueher = std::string(a.option) == "--out" ? "--out" : "--csv";
             m = "Fehler beim Speichern von " + ziel + ": dieselbe Datei wie " + frueher + " " +
                 ziel + "\nNichts berechnet und nichts geschrieben.\n";
             return ziel;
         }},
        {"a fifo",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = eingabe(d);
             const std::string ziel = (d / (std::string("ziel") + a.endung)).string();
             EXPECT_EQ(::mkfifo(ziel.c_str(), 0600), 0);
             m = nichtGeschrieben(a, ziel, "keine gewöhnliche Datei");
             return ziel;
         }},
        {"a folder",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = eingabe(d);
             const std::string ziel = (d / (std::string("ziel") + a.endung)).string();
             fs::create_directory(ziel);
             m = nichtGeschrieben(a, ziel, "Ist ein Ordner, keine Datei");
             return ziel;
         }},
        {"a missing folder",
         [&](const fs::path& d, const ZielAusgabe& a, std::string& ein, auto&, std::string& m) {
             ein = eingabe(d);
             const std::string ziel = (d / "fehlt" / (std::string("ziel") + a.endung)).string();
             m = nichtGeschrieben(a, ziel, "Datei oder Ordner nicht vorhanden");
             return ziel;
         }},
    };
    int nr = 0;
    for (const Ziel& z : ziele) {
        for (const ZielAusgabe& a : zielAusgaben()) {
            SCOPED_TRACE(std::string(z.name) + ", " + a.option + " " + a.endung);
            const fs::path d = tmp_ / ("fall" + std::to_string(++nr));
            fs::create_directory(d);
            std::string ein, meldung;
            std::vector<std::string> weitere;
            const std::string ziel = z.anlegen(d, a, ein, weitere, meldung);
            const auto vorher = stand(d);
            std::vector<std::string> args{"--calc", ein, a.option, ziel};
            args.insert(args.end(), weitere.begin(), weitere.end());
            const Lauf l = starten(args);
            ASSERT_TRUE(l.beendet) << l.fehler;
            EXPECT_EQ(l.status, 2) << l.fehler;
            EXPECT_NE(l.fehler.find(meldung), std::string::npos) << l.fehler;
            EXPECT_EQ(stand(d), vorher);
        }
    }
}

// A read-only file, for an ordinary user (a test run as root runs the program
// as "nobody"): refused, the file stays.
TEST_F(BatchTest, SchreibgeschuetzteDateiBleibt) {
    Projekt p;
    einfach(p);
    const std::string ein = projektDatei(p, "ein.dp");
    std::function<void()> benutzer;
    if (::geteuid() == 0) {
        fs::permissions(tmp_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        benutzer = [] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(125);
        };
    }
    for (const ZielAusgabe& a : zielAusgaben()) {
        SCOPED_TRACE(std::string(a.option) + " " + a.endung);
        const std::string ziel = pfad(std::string("ziel") + a.endung);
        dateiSchreiben(ziel, "alt");
        fs::permissions(ziel,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto vorher = stand(tmp_);
        const Lauf l = starten({"--calc", ein, a.option, ziel}, VORNAK_EXE, benutzer);
        if (l.status == 125) GTEST_SKIP() << "cannot run the program as an ordinary user";
        EXPECT_EQ(l.status, 2) << l.fehler;
        EXPECT_NE(l.fehler.find(nichtGeschrieben(a, ziel, "Keine Berechtigung")), std::string::npos)
            << l.fehler;
        auto nachher = stand(tmp_);
        // the lines of the call itself
        nachher.erase(pfad("stdout"));
        nachher.erase(pfad("stderr"));
        auto erwartet = vorher;
        erwartet.erase(pfad("stdout"));
        erwartet.erase(pfad("stderr"));
        EXPECT_EQ(nachher, erwartet);
        fs::remove(ziel);
    }
}

#ifdef __linux__
// A full disk: a tmpfs of 64 KiB filled up, where the test may mount one. The
// old file stays and no temporary file is left.
TEST_F(BatchTest, VolleFestplatteLaesstDieAlteDatei) {
    const fs::path platte = tmp_ / "platte";
    fs::create_directory(platte);
    if (::geteuid() != 0 || ::mount("tmpfs", platte.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: the full disk is not tried";
    struct Aushaengen {
        fs::path ort;
        ~Aushaengen() { ::umount2(ort.c_str(), MNT_DETACH); }
    } aushaengen{platte};
    Projekt p;
    einfach(p);
    const std::string ein = projektDatei(p, "ein.dp");
    for (const ZielAusgabe& a : zielAusgaben())
        dateiSchreiben(platte / (std::string("ziel") + a.option + a.endung), "alt");
    {
        // fill what is left, to the last byte
        const int fd = ::open((platte / "fuellung").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
    const auto vorher = stand(platte);
    for (const ZielAusgabe& a : zielAusgaben()) {
        SCOPED_TRACE(std::string(a.option) + " " + a.endung);
        const std::string ziel = (platte / (std::string("ziel") + a.option + a.endung)).string();
        const Lauf l = starten({"--calc", ein, a.option, ziel});
        EXPECT_EQ(l.status, 2) << l.fehler;
        EXPECT_NE(l.fehler.find(nichtGeschrieben(a, ziel, "Kein Platz mehr auf dem Datenträger")),
                  std::string::npos)
            << l.fehler;
        EXPECT_EQ(stand(platte), vorher);
    }
}
#endif

// One rule for a network that is not correct: the project, the table and the
// diagram are written, the report, the simulation and the EPANET file are
// not; every output says which it is, and the status is 1. An output that
// fails does not keep the others from being written, and makes the status 2.
TEST_F(BatchTest, JedeAusgabeMeldetObSieGeschriebenWurde) {
    Projekt p;
    zweiStraenge(p); // one pass cannot size the branch: the network is not correct
    const std::string ein = projektDatei(p, "ein.dp");
    const std::string o = pfad("o.dp"), t = pfad("t.csv"), r = pfad("r.txt"), s = pfad("s.json"),
                      n = pfad("n.inp");
    const std::string a = pfad("a.json");
    Lauf l = starten({"--calc", ein, "--passes", "1", "--out", o, "--csv", t, "--auswertung", a,
                      "--report", r, "--simulation", s, "--epanet", n});
    ASSERT_TRUE(l.beendet) << l.fehler;
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.fehler, "Projekt geschrieben: " + o + "\nTabelle geschrieben: " + t +
                            "\nNetzauswertung geschrieben: " + a +
                            "\n Kontrollieren Sie Menü Uebersicht  \n"
                            "Bericht nicht geschrieben: das Netz ist nicht korrekt\n"
                            "Keine Simulation: Das Netz ist nicht korrekt berechnet.\n"
                            "Simulation nicht geschrieben: das Netz ist nicht korrekt\n"
                            "Keine EPANET-Datei: Das Netz ist nicht korrekt berechnet.\n"
                            "EPANET-Datei nicht geschrieben: das Netz ist nicht korrekt\n");
    EXPECT_TRUE(fs::exists(o));
    EXPECT_TRUE(fs::exists(t));
    EXPECT_TRUE(fs::exists(a));
    EXPECT_FALSE(fs::exists(r));
    EXPECT_FALSE(fs::exists(s));
    EXPECT_FALSE(fs::exists(n));
#ifdef VORNAK_GUI_EXE
    const std::string g = pfad("g.png"), rp = pfad("r.pdf");
    l = starten({"--calc", ein, "--passes", "1", "--report", rp, "--grafik", g});
    ASSERT_TRUE(l.beendet) << l.fehler;
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.fehler.find(" Kontrollieren Sie Menü Uebersicht  \nBericht nicht geschrieben: das "
                            "Netz ist nicht korrekt\nGrafik geschrieben: " +
                            g + "\n"),
              std::string::npos)
        << l.fehler;
    EXPECT_FALSE(fs::exists(rp));
    EXPECT_EQ(dateiInhalt(g).substr(0, 4), "\x89PNG");
#endif

    // A correct network with a report that cannot be written: the project
    // and the table are written, and the lines say so.
    fs::remove(o);
    fs::remove(t);
    const std::string falsch = pfad("nope/r.txt");
    l = starten({"--calc", ein, "--out", o, "--csv", t, "--report", falsch});
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler, "Projekt geschrieben: " + o + "\nTabelle geschrieben: " + t +
                            "\nFehler beim Speichern von " + falsch +
                            ": Datei oder Ordner nicht vorhanden\n"
                            "Bericht nicht geschrieben: Datei oder Ordner nicht vorhanden\n");
    EXPECT_TRUE(fs::exists(o));
    EXPECT_TRUE(fs::exists(t));
}

} // namespace
