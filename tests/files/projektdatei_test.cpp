/*
 * Tests the project file format. Random projects are saved, read and saved again, and the two
 * saves must match byte for byte. Fixed line positions of the layout are checked, older version
 * layouts are rebuilt from a current file, and failed reads and saves are checked for what they
 * report and what they leave in memory or on disk. `Zufall` with `zeileFuellen`,
 * `stellorganFuellen` and `projektFuellen` produces the random content. `rundreise` drives the
 * round trip, and `kleineDatei` gives the failure cases a small file to damage. Clearing the
 * project, deriving the object name and save-as paths, and a folder named with umlauts and a blank
 * are covered at the end.
 */
#include "files/projektdatei.hpp"

#include "dateihilfe.hpp"
#include "files/dateizugriff.hpp"
#include "files/textdatei.hpp"

#include <filesystem>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace vornak {
namespace {

using test::TempOrdner;

// Random values of every kind the file must carry back: texts with commas,
// apostrophes, blanks at the ends and characters outside ASCII; reals of all
// magnitudes including the extremes; integers over the whole 16-bit range.
struct Zufall {
    // Seeded explicitly, so each seed always gives the same project and a failing seed can be
    // rerun.
    std::mt19937 rng;
    explicit Zufall(unsigned seed) : rng(seed) {}

    std::string text(std::size_t maxLen = 12) {
        // Some entries are several UTF-8 bytes long, so `maxLen` counts pieces, not bytes. The
        // list has 18 entries, which the index range 0..17 below must match.
        static const char* const zeichen[] = {"a", "Z", "0", " ", ",",  "'", "ä", "Ö", "ß",
                                              "€", "#", ".", "-", "\\", "µ", "²", "/", ":"};
        const std::size_t n = std::uniform_int_distribution<std::size_t>(0, maxLen)(rng);
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += zeichen[std::uniform_int_distribution<std::size_t>(0, 17)(rng)];
        return s;
    }
    float zahl() {
        // Cases 0 to 4 pick fixed extremes or whole numbers, and the five default cases pick a
        // random magnitude.
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0:
            return 0.0f;
        case 1:
            return std::numeric_limits<float>::max();
        case 2:
            // `min()` is the smallest positive normal float, so this is the negative value closest
            // to zero that is still normal.
            return -std::numeric_limits<float>::min();
        case 3:
            return std::numeric_limits<float>::denorm_min();
        case 4:
            return static_cast<float>(std::uniform_int_distribution<int>(-5000, 5000)(rng));
        default: {
            const double e = std::uniform_real_distribution<double>(-30, 30)(rng);
            const double m = std::uniform_real_distribution<double>(-1, 1)(rng);
            // For example, m = 0.5 and e = 3 give 500. Exponents within ±30 keep the result well
            // inside the float range.
            return static_cast<float>(m * std::pow(10.0, e));
        }
        }
    }
    // Spans exactly the 16-bit range from -32768 to 32767.
    Int ganz() { return static_cast<Int>(std::uniform_int_distribution<int>(-32768, 32767)(rng)); }
    Int flag() { return std::uniform_int_distribution<int>(0, 1)(rng) ? kTrue : kFalse; }
};

// Sets every stored field of one section row to a random value.
void zeileFuellen(Teilstrecke& t, Zufall& z) {
    t.Tsbez = z.text();
    t.Tsbem = z.text(40);
    t.Pte = z.text(4);
    t.Flow = z.text();
    t.VE = z.text();
    t.Ok = z.flag();
    for (Real* r :
         {&t.Mpin, &t.Vpin, &t.Mp,  &t.Vp,    &t.Lang, &t.Ks,   &t.Dia,   &t.A1, &t.A2,  &t.Aka,
          &t.Uka,  &t.Dh,   &t.Aa,  &t.Vv,    &t.Pd,   &t.Re,   &t.Lamda, &t.Rr, &t.Dpl, &t.Zetot,
          &t.Dpz,  &t.Kvin, &t.Kvb, &t.Zetav, &t.Dpk,  &t.Dpin, &t.Dp,    &t.Vol})
        *r = z.zahl();
    // The four integer fields of the row get random values from the full 16-bit range.
    for (Int* i : {&t.Par, &t.RK, &t.Sto, &t.VEnr}) *i = z.ganz();
    // Each zeta slot carries a text, a value and a count, and all three are filled.
    for (std::size_t i = 0; i < kZetaSlots; ++i) {
        t.Zetxt[i] = z.text(37);
        t.Zeta[i] = z.zahl();
        t.Anz[i] = z.ganz();
    }
}

void stellorganFuellen(Stellorgan& v, Zufall& z) {
    v.Vfab = z.text(30);
    v.Rho0V = z.zahl();
    v.Dp0V = z.zahl();
    v.Kvs = z.zahl();
    v.StgrV = z.ganz();
    for (std::size_t k = 0; k < kSteps; ++k) {
        v.VeBis[k] = z.zahl();
        v.VeTxt[k] = z.text();
    }
    v.VAnz = z.ganz();
}

// Every stored field of every stored row random; every strand is stored.
void projektFuellen(Projekt& p, unsigned seed) {
    Zufall z(seed);
    for (std::size_t r = 0; r < kFluidRows; ++r) {
        p.Fluid.FluidName[r] = z.text(20);
        p.Fluid.FluidRho[r] = z.zahl();
        p.Fluid.FluidEta[r] = z.zahl();
    }
    for (std::size_t r = 0; r < kRauRows; ++r) {
        p.Rau.RauName[r] = z.text(20);
        p.Rau.RauK[r] = z.zahl();
    }
    // Valve slots are filled from 1 to `kMaxV`, so slot 0 keeps its default.
    for (int v = 1; v <= kMaxV; ++v) stellorganFuellen(p.Sto[static_cast<std::size_t>(v)], z);
    for (auto& o : p.Obj.Obj) o = z.text(30);
    Grundlagen& g = p.Grd;
    g.TimTxt = z.text(2);
    for (Int* i : {&g.FluidNr, &g.KvStd, &g.KsNr, &g.Tim}) *i = z.ganz();
    for (Real* r : {&g.Rhof, &g.Etaf, &g.Rho0, &g.Dp0, &g.KsVor}) *r = z.zahl();
    p.T(0, 0).Ok = z.flag();
    p.T(0, 0).Vol = z.zahl();
    p.T(0, 0).Lang = z.zahl();
    for (int S = 1; S <= kMaxS; ++S) {
        Strang& st = p.St(S);
        // The "S" prefix keeps every name non-empty. Only named strands are stored (see
        // `OnlyNamedStrandsAreStoredAndKeepTheirNumbers`), so this makes every strand reach the
        // file.
        st.Rbez = "S" + z.text();
        st.Stref = z.ganz();
        // The count ranges from 0 to `kMaxN`, and rows 0 to `NTs` are filled, so a strand has
        // between 1 and `kMaxN`+1 rows.
        st.NTs = static_cast<Int>(std::uniform_int_distribution<int>(0, kMaxN)(z.rng));
        st.RefVon = z.ganz();
        st.RefBis = z.ganz();
        st.DpRef = z.zahl();
        for (int N = 0; N <= st.NTs; ++N) zeileFuellen(p.T(N, S), z);
    }
}

// A fixed date and time keep the saved bytes the same from run to run. The date ends up in
// `Obj[35]`.
DateiMeldung speichern(Projekt& p, const std::string& pfad) {
    return ProjektSpeichern(p, pfad, "24.12.2026", "17:05");
}

DateiMeldung lesen(Projekt& p, const std::string& pfad) {
    return ProjektLesen(p, pfad);
}

// Saves, reads into a fresh project and saves again. Equal bytes show that reading restores
// whatever was written. The direct checks that follow compare against the original `p`, at the
// highest indices, so a field that both saves drop alike cannot pass unnoticed.
void rundreise(unsigned seed) {
    TempOrdner o;
    Projekt p;
    projektFuellen(p, seed);
    ASSERT_TRUE(speichern(p, o.datei("a.dp")).ok);
    Projekt q;
    const DateiMeldung m = lesen(q, o.datei("a.dp"));
    ASSERT_TRUE(m.ok) << m.text;
    ASSERT_TRUE(speichern(q, o.datei("b.dp")).ok);
    const std::string a = test::lesen(o.datei("a.dp"));
    const std::string b = test::lesen(o.datei("b.dp"));
    EXPECT_EQ(a, b) << "seed " << seed;
    // a few fields directly, the extremes included
    EXPECT_EQ(q.Obj.Obj[35], "24.12.2026");
    EXPECT_EQ(q.Fluid.FluidName[120], p.Fluid.FluidName[120]);
    EXPECT_EQ(q.Sto[6].VeTxt[19], p.Sto[6].VeTxt[19]);
    EXPECT_EQ(q.St(120).Rbez, p.St(120).Rbez);
    const int n = p.St(120).NTs;
    EXPECT_EQ(q.T(n, 120).Tsbem, p.T(n, 120).Tsbem);
    EXPECT_EQ(q.T(n, 120).Zeta[2], p.T(n, 120).Zeta[2]);
    EXPECT_EQ(q.T(n, 120).Zetxt[1], p.T(n, 120).Zetxt[1]);
    EXPECT_EQ(q.T(0, 0).Ok, p.T(0, 0).Ok);
}

TEST(ProjektDatei, RandomProjectRoundTripsByteForByte) {
    for (unsigned seed : {1u, 2u, 3u}) rundreise(seed);
}

TEST(ProjektDatei, RoundTripUnderGermanLocale) {
    // The name is copied into a string at once, because a later `setlocale` call may overwrite the
    // buffer it points to.
    const char* alt = std::setlocale(LC_ALL, nullptr);
    const std::string vorher = alt ? alt : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 missing";
    rundreise(4);
    // numbers keep "." whatever the locale says
    Projekt p;
    p.T(1, 1).Tsbez = "A";
    p.T(1, 1).Mpin = 0.5f;
    p.T(1, 1).Par = 1;
    p.St(1).NTs = 1;
    const auto z = test::zeilen(ProjektBytes(p));
    // The locale is restored before the first assertion that could return early from the test.
    std::setlocale(LC_ALL, vorher.c_str());
    ASSERT_GT(z.size(), 372u);
    EXPECT_EQ(z[345 + 5 + 20 + 7], ".5,0,0,0,1,0,0,0");
}

TEST(ProjektDatei, LayoutOfAnEmptyProjectAndOfOneSection) {
    Projekt p;
    auto z = test::zeilen(ProjektBytes(p));
    // An empty project has 345 lines and no strand blocks.
    ASSERT_EQ(z.size(), 345u);
    EXPECT_EQ(z[0], "Vornak-54");
    EXPECT_EQ(z[3], "FLUID");
    EXPECT_EQ(z[5], "\"\",0,0");
    EXPECT_EQ(z[127], "RAUIGKEIT");
    EXPECT_EQ(z[151], "STELLORGANE");
    EXPECT_EQ(z[155], "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"");
    EXPECT_EQ(z[297], "OBJEKT/GRUNDLAGEN");
    EXPECT_EQ(z[335], "0,0,0,0,0,0,0,0");
    EXPECT_EQ(z[338], "0,0,0,0,0,0,0,0");
    EXPECT_EQ(z[340], "RESULTATE");
    EXPECT_EQ(z[341], "#FALSE#");
    EXPECT_EQ(z[343], "0,0,0,0,0,0,0,0");
    EXPECT_EQ(z[344], "");

    // a strand with a name and no sections is stored with row 0 only
    p.St(3).Rbez = "Nord";
    p.St(3).NTs = 0;
    z = test::zeilen(ProjektBytes(p));
    // A strand block is 5 header lines, 20 lines per row and one closing line. With only row 0
    // that is 6 + 20 lines.
    ASSERT_EQ(z.size(), 345u + 6 + 20);
    EXPECT_EQ(z[345], "3");
    EXPECT_EQ(z[346], "Nord");
    EXPECT_EQ(z[347], "0,0,0,0,0,0,0,0");
    EXPECT_EQ(z[350], "0");
}

TEST(ProjektDatei, OnlyNamedStrandsAreStoredAndKeepTheirNumbers) {
    TempOrdner o;
    Projekt p;
    p.St(2).Rbez = "Zwei";
    // Strand 7 has no name, but its first section does, and that is enough for it to be stored.
    p.T(1, 7).Tsbez = "erste";
    p.St(7).NTs = 1;
    p.T(5, 9).Tsbez = "nur die fünfte"; // neither name nor first section: not stored
    p.St(9).NTs = 5;
    ASSERT_TRUE(speichern(p, o.datei("zwei-sieben.dp")).ok);
    const auto z = test::zeilen(test::lesen(o.datei("zwei-sieben.dp")));
    // Strand 2 with row 0 only takes 26 lines, and strand 7 with rows 0 and 1 takes 5 + 40 + 1 =
    // 46.
    ASSERT_EQ(z.size(), 345u + 26 + 46);
    EXPECT_EQ(z[345], "2");
    EXPECT_EQ(z[345 + 26], "7");

    Projekt q;
    // Reading does not clear memory first, so this row of a strand absent from the file keeps its
    // value.
    q.T(3, 9).Tsbez = "bleibt"; // reading clears nothing first
    ASSERT_TRUE(lesen(q, o.datei("zwei-sieben.dp")).ok);
    EXPECT_EQ(q.St(2).Rbez, "Zwei");
    EXPECT_EQ(q.T(1, 7).Tsbez, "erste");
    EXPECT_EQ(q.St(7).NTs, 1);
    EXPECT_TRUE(q.T(5, 9).Tsbez.empty());
    EXPECT_EQ(q.T(3, 9).Tsbez, "bleibt");
    for (int S : {1, 3, 4, 5, 6, 8, 120}) EXPECT_TRUE(q.St(S).Rbez.empty()) << S;
    EXPECT_EQ(q.SpeicherPfad, o.datei("zwei-sieben.dp"));
    // `Obco` is the file name without its extension.
    EXPECT_EQ(q.Obco, "zwei-sieben");
    EXPECT_EQ(q.ErsteZeile, "Vornak-54");
}

TEST(ProjektDatei, SaveSetsDateLineAndFlagAndRefusesBadNames) {
    TempOrdner o;
    Projekt p;
    p.Geaendert = kTrue;
    p.lblDatei = "vorher";
    // Each case must be refused: one has the wrong extension, one has an empty name before ".dp",
    // and one has no extension. The project must stay untouched and no file may be created.
    for (const std::string name : {"Haus.txt", ".dp", "Haus"}) {
        const DateiMeldung m = ProjektSpeichern(p, o.datei(name), "01.02.2027", "08:09");
        EXPECT_FALSE(m.ok);
        EXPECT_EQ(m.text, "NICHT gespeichert: Dateiname inkorrekt");
        EXPECT_FALSE(std::filesystem::exists(o.datei(name)));
    }
    EXPECT_EQ(p.lblDatei, "vorher");
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_TRUE(p.Obj.Obj[35].empty());

    EXPECT_TRUE(p.SpeicherPfad.empty());

    // the extension in any case
    const DateiMeldung m = ProjektSpeichern(p, o.datei("Haus A.DP"), "01.02.2027", "08:09");
    ASSERT_TRUE(m.ok) << m.text;
    EXPECT_EQ(p.SpeicherPfad, o.datei("Haus A.DP"));
    EXPECT_EQ(p.Obco, "Haus A");
    EXPECT_EQ(p.Obj.Obj[35], "01.02.2027");
    EXPECT_EQ(p.lblDatei, "Datei  " + o.datei("Haus A.DP") + "  gespeichert  08:09");
    EXPECT_EQ(p.Geaendert, 0);

    // the clock: dd.mm.yyyy and hh:mm
    ASSERT_TRUE(ProjektSpeichern(p, p.SpeicherPfad).ok);
    const std::string& d = p.Obj.Obj[35];
    ASSERT_EQ(d.size(), 10u);
    EXPECT_TRUE(d[2] == '.' && d[5] == '.');
    const std::string zeit = p.lblDatei.substr(p.lblDatei.size() - 5);
    EXPECT_EQ(zeit[2], ':');
}

TEST(ProjektDatei, FailedSaveKeepsTheOldFile) {
    TempOrdner o;
    Projekt p;
    p.St(1).Rbez = "alt";
    ASSERT_TRUE(speichern(p, o.datei("a.dp")).ok);
    const std::string alt = test::lesen(o.datei("a.dp"));
    p.lblDatei = "L";
    p.Geaendert = kTrue;
    p.St(1).Rbez = "neu";

    // a folder that does not exist
    DateiMeldung m = speichern(p, o.datei("fehlt/a.dp"));
    EXPECT_FALSE(m.ok);
    // `rfind(..., 0) == 0` tests that the message starts with this prefix, after which the
    // system's reason follows.
    EXPECT_EQ(m.text.rfind("Fehler beim Speichern von " + o.datei("fehlt/a.dp") + ": ", 0), 0u)
        << m.text;
    // a folder as target
    std::filesystem::create_directory(o.datei("ordner.dp"));
    EXPECT_FALSE(speichern(p, o.datei("ordner.dp")).ok);
    EXPECT_TRUE(std::filesystem::is_directory(o.datei("ordner.dp")));
    EXPECT_EQ(p.lblDatei, "L");
    EXPECT_EQ(p.Geaendert, kTrue);
    // The date was changed even though the save failed, while the label and the changed flag were
    // not.
    EXPECT_EQ(p.Obj.Obj[35], "24.12.2026"); // the date is set before writing

#ifndef _WIN32
    // a full disk: the file size limit makes the write fail half way
    struct rlimit vorher {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    auto* altSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit klein = vorher;
    klein.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    m = speichern(p, o.datei("a.dp"));
    // The limit and the signal handler are restored before any expectation is checked.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, altSignal);
    EXPECT_FALSE(m.ok);
    EXPECT_NE(m.text.find("Fehler beim Speichern von"), std::string::npos);
    // `a.dp` must still hold the earlier save, so the failed write must not have touched it.
    EXPECT_EQ(test::lesen(o.datei("a.dp")), alt);
    // The two entries are `a.dp` and the directory `ordner.dp`. A third entry would be a temporary
    // file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(o.str()), {}), 2)
        << "temporary file left behind";
#endif
}

// Older layouts are made from a current file by the differences of the layout
// table: the first line, 51 fluid rows up to 50, and up to 40 one slot of 16
// steps with an unusable line 2, no VAnz line and no zeta line for index 1.
std::string altesLayout(const std::string& aktuell, const std::string& ersteZeile, int version) {
    const auto z = test::zeilen(aktuell);
    std::vector<std::string> a;
    a.push_back(ersteZeile);
    for (std::size_t i = 1; i < 152; ++i) // through "STELLORGANE" (line 152)
        if (version > 50 || i < 56 || i > 125) a.push_back(z[i]);
    if (version > 40) {
        for (std::size_t i = 152; i < 345; ++i) a.push_back(z[i]);
    } else {
        a.push_back(z[152]);                                       // Vfab(1)
        a.push_back("unbrauchbar,x,\"y");                          // line 2 of the old slot block
        for (std::size_t i = 154; i < 172; ++i) a.push_back(z[i]); // kvs, header, steps 0..15
        for (std::size_t i = 296; i < 345; ++i)
            if (i != 343) a.push_back(z[i]); // without the VAnz line (344)
    }
    // Each strand block has 5 header lines. The line at offset 2 gives `Stref` and `NTs`, which
    // are needed to know how many 20-line rows follow.
    std::size_t i = 345;
    while (i < z.size()) {
        for (std::size_t k = 0; k < 5; ++k) a.push_back(z[i + k]);
        ZeilenLeser L(z[i + 2]);
        Int stref = 0, nts = 0;
        // If `Stref` fails to parse, `nts` stays 0 and only row 0 is copied.
        L.ganz(stref) && L.ganz(nts);
        i += 5;
        for (int N = 0; N <= nts; ++N, i += 20)
            for (std::size_t k = 0; k < 20; ++k)
                if (version > 40 || k != 12) a.push_back(z[i + k]);
        // The closing line of the strand block.
        a.push_back(z[i++]);
    }
    return test::verbinden(a);
}

TEST(ProjektDatei, OlderLayoutsReadWithTheirDifferences) {
    Projekt quelle;
    // `quelle` supplies the file, and `vorher` (seed 12) fills the target. Any field a layout does
    // not carry therefore still shows `vorher`'s value after reading.
    projektFuellen(quelle, 11);
    // The network flag is set so that the table can show which versions carry it back: 49 and up
    // read it as true, and older ones read it as false.
    quelle.T(0, 0).Ok = kTrue;
    quelle.VersionTag = "Vornak-54";
    const std::string aktuell = ProjektBytes(quelle);

    // a project full of other values shows which fields a layout leaves alone
    Projekt vorher;
    projektFuellen(vorher, 12);

    struct Fall {
        const char* ersteZeile;
        int version;
        bool netzOk;
    } faelle[] = {{"Vornak-54", 54, true},  {"Vornak-50", 50, true},  {"Vornak-49", 49, true},
                  {"Vornak-48", 48, false}, {"Vornak-45", 45, false}, {"Vornak-41", 41, false},
                  {"Vornak-40", 40, false}, {"Vornak-7", 0, false},   {"Version 12a", 12, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ersteZeile);
        EXPECT_EQ(DateiVersion(f.ersteZeile), f.version);
        TempOrdner o;
        test::schreiben(o.datei("alt.dp"), altesLayout(aktuell, f.ersteZeile, f.version));
        Projekt p = vorher;
        const DateiMeldung m = lesen(p, o.datei("alt.dp"));
        ASSERT_TRUE(m.ok) << m.text;
        EXPECT_EQ(p.ErsteZeile, f.ersteZeile);
        EXPECT_EQ(p.T(0, 0).Ok, f.netzOk ? kTrue : kFalse);

        const bool vieleFluide = f.version > 50, neu = f.version > 40;
        EXPECT_EQ(p.Fluid.FluidName[50], quelle.Fluid.FluidName[50]);
        EXPECT_EQ(p.Fluid.FluidName[51], (vieleFluide ? quelle : vorher).Fluid.FluidName[51]);
        EXPECT_EQ(p.Fluid.FluidEta[120], (vieleFluide ? quelle : vorher).Fluid.FluidEta[120]);
        EXPECT_EQ(p.Rau.RauK[20], quelle.Rau.RauK[20]);

        const Stellorgan& s1 = p.Sto[1];
        EXPECT_EQ(s1.Vfab, quelle.Sto[1].Vfab);
        // For version 40 and older these two fields get 1000 and 100000, not the value left in
        // memory.
        EXPECT_EQ(s1.Rho0V, neu ? quelle.Sto[1].Rho0V : 1000.0f);
        EXPECT_EQ(s1.Dp0V, neu ? quelle.Sto[1].Dp0V : 100000.0f);
        EXPECT_EQ(s1.Kvs, quelle.Sto[1].Kvs);
        EXPECT_EQ(s1.VeTxt[15], quelle.Sto[1].VeTxt[15]);
        // The old layout has only steps 0 to 15 and only slot 1, so step 16 and slot 6 keep
        // `vorher`'s values.
        EXPECT_EQ(s1.VeBis[16], (neu ? quelle : vorher).Sto[1].VeBis[16]);
        EXPECT_EQ(p.Sto[6].Vfab, (neu ? quelle : vorher).Sto[6].Vfab);
        EXPECT_EQ(p.Sto[3].VAnz, (neu ? quelle : vorher).Sto[3].VAnz);

        EXPECT_EQ(p.Obj.Obj[35], quelle.Obj.Obj[35]);
        EXPECT_EQ(p.Grd.Tim, quelle.Grd.Tim);
        EXPECT_EQ(p.T(0, 0).Lang, quelle.T(0, 0).Lang);
        for (int S : {1, 60, 120}) {
            const int n = quelle.St(S).NTs;
            EXPECT_EQ(p.St(S).DpRef, quelle.St(S).DpRef);
            const Teilstrecke& t = p.T(n, S);
            const Teilstrecke& alt = (neu ? quelle : vorher).T(n, S);
            // Zeta index 0 is carried by every layout, while index 1 is carried only after version
            // 40.
            EXPECT_EQ(t.Zetxt[0], quelle.T(n, S).Zetxt[0]);
            EXPECT_EQ(t.Zetxt[1], alt.Zetxt[1]);
            EXPECT_EQ(t.Zeta[1], alt.Zeta[1]);
            EXPECT_EQ(t.Anz[1], alt.Anz[1]);
            EXPECT_EQ(t.Zetot, quelle.T(n, S).Zetot);
            EXPECT_EQ(t.Vol, quelle.T(n, S).Vol);
        }
    }
}

TEST(ProjektDatei, FluidTableStaysWhenKept) {
    TempOrdner o;
    Projekt a;
    a.Fluid.FluidName[0] = "Sole";
    a.Fluid.FluidRho[0] = 1050;
    a.Rau.RauName[1] = "Stahl";
    ASSERT_TRUE(speichern(a, o.datei("a.dp")).ok);
    Projekt p;
    // With `FluidBehalten` set, the fluid table in memory survives the read, but the roughness
    // table is still taken from the file.
    p.FluidBehalten = true;
    p.Fluid.FluidName[0] = "Wasser";
    p.Fluid.FluidRho[0] = 998;
    ASSERT_TRUE(lesen(p, o.datei("a.dp")).ok);
    EXPECT_EQ(p.Fluid.FluidName[0], "Wasser");
    EXPECT_EQ(p.Fluid.FluidRho[0], 998.0f);
    EXPECT_EQ(p.Rau.RauName[1], "Stahl");

    // the tables read stay for a new project, and it saves them
    p.FluidBehalten = false;
    ASSERT_TRUE(lesen(p, o.datei("a.dp")).ok);
    // `DatenLoeschen` leaves both tables as read, so the next save writes them into the new file.
    DatenLoeschen(p);
    EXPECT_EQ(p.Fluid.FluidName[0], "Sole");
    ASSERT_TRUE(speichern(p, o.datei("neu.dp")).ok);
    Projekt q;
    ASSERT_TRUE(lesen(q, o.datei("neu.dp")).ok);
    EXPECT_EQ(q.Fluid.FluidRho[0], 1050.0f);
}

// A small project whose file the failure cases below damage.
std::string kleineDatei() {
    Projekt p;
    p.Obj.Obj[0] = "Objekt";
    p.St(2).Rbez = "Zwei";
    p.St(2).NTs = 1;
    p.T(1, 2).Tsbez = "A";
    p.St(5).Rbez = "Fünf";
    p.St(5).NTs = 2;
    p.T(1, 5).Tsbez = "B";
    p.T(2, 5).Tsbez = "C";
    // The network is marked correct so that the failure cases can show the flag being reset.
    p.T(0, 0).Ok = kTrue;
    return ProjektBytes(p);
}

TEST(ProjektDatei, ReadFailuresReportTheLineAndKeepWhatWasRead) {
    const auto z = test::zeilen(kleineDatei());
    // lines (from 1): 346 strand 2, 348 its Stref/NTs line, 351 row 0, 371 row 1,
    // 392 strand 5, 394 its counts, 397 row 0, 417 row 1, 437 row 2
    ASSERT_EQ(z[391], "5");
    struct Fall {
        std::size_t zeile; // 1-based line to replace, 0: cut the file after `schnitt` lines
        const char* neu;
        std::size_t schnitt;
        const char* fehler;
        bool strang5Teil; // strand 5's name was read before the error
    } faelle[] = {
        {0, "", 420, "Unerwartetes Dateiende in Zeile 421", true},
        {0, "", 391, "", false}, // ends cleanly after strand 2
        {0, "", 100, "Unerwartetes Dateiende in Zeile 101", false},
        {392, "121", 0, "Zeile 392: Strangnummer 121 liegt nicht in 0 bis 120", false},
        {392, "-1", 0, "Zeile 392: Strangnummer -1 liegt nicht in 0 bis 120", false},
        {392, "70000", 0, "Zeile 392: 70000 passt nicht in eine ganze Zahl", false},
        {394, "0,51,0,0,0,0,0,0", 0, "Zeile 394: Anzahl Teilstrecken 51 liegt nicht in 0 bis 50",
         true},
        {417, "51", 0, "Zeile 417: Zeilennummer 51 liegt nicht in 0 bis 50", true},
        {424, "0,0,0,0,abc,0,0,0", 0, "Zeile 424: 'abc' ist keine Zahl", true},
        {424, "0,0,0,0,1,x,y,z", 0, "", true}, // filler fields are not converted
        {424, "0,1e39,0,0,0,0,0,0", 0, "Zeile 424: '1e39' passt nicht in eine Zahl", true},
        {423, "vielleicht", 0, "Zeile 423: 'vielleicht' ist kein Wahrheitswert", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        // Each case damages its own copy of the lines.
        auto d = z;
        if (f.zeile)
            d[f.zeile - 1] = f.neu;
        else
            d.resize(f.schnitt);
        TempOrdner o;
        test::schreiben(o.datei("kaputt.dp"), test::verbinden(d));
        Projekt p;
        // Every field set here has a known value before the read, so the checks below can tell
        // what the failed read changed.
        p.SpeicherPfad = "vorher.dp";
        p.Obco = "vorher";
        p.lblDatei = "L";
        p.Geaendert = kTrue;
        p.T(0, 0).Ok = kTrue; // the flag of what was there before
        const DateiMeldung m = lesen(p, o.datei("kaputt.dp"));
        if (!*f.fehler) {
            EXPECT_TRUE(m.ok) << m.text;
            continue;
        }
        EXPECT_FALSE(m.ok);
        EXPECT_EQ(m.text, "Fehler beim Öffnen von " + o.datei("kaputt.dp") + ": " + f.fehler);
        // read up to the line before the one named in the message
        const std::string fehler = f.fehler;
        // Takes the number after the last "Zeile ". "…in Zeile 421" gives 420, and "Zeile 392: …"
        // gives 391.
        EXPECT_EQ(m.gelesenBis, std::stol(fehler.substr(fehler.rfind("Zeile ") + 6)) - 1);
        // a network read in part is no correct network, and "Speichern" must
        // not overwrite the damaged file with it
        EXPECT_EQ(p.T(0, 0).Ok, kFalse);
        EXPECT_EQ(p.SpeicherPfad, "");
        EXPECT_EQ(p.Obco, "vorher");
        EXPECT_EQ(p.lblDatei, "L");
        EXPECT_EQ(p.Geaendert, kTrue);
        if (f.zeile || f.schnitt > 345) {
            EXPECT_EQ(p.T(1, 2).Tsbez, "A"); // the strand before is in memory
            EXPECT_EQ(p.St(5).Rbez, f.strang5Teil ? "Fünf" : "");
        }
    }
}

TEST(ProjektDatei, MissingFileAndSuccessLine) {
    TempOrdner o;
    Projekt p;
    p.SpeicherPfad = "x.dp";
    DateiMeldung m = lesen(p, o.datei("fehlt.dp"));
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Öffnen von " + o.datei("fehlt.dp") + ": ", 0), 0u);
    // Something must follow the colon, namely the system's reason for the failure.
    EXPECT_GT(m.text.size(), ("Fehler beim Öffnen von " + o.datei("fehlt.dp") + ": ").size());
    EXPECT_EQ(m.gelesenBis, 0);
    EXPECT_EQ(p.SpeicherPfad, "");

    test::schreiben(o.datei("klein.dp"), kleineDatei());
    p.Geaendert = kTrue;
    m = lesen(p, o.datei("klein.dp"));
    ASSERT_TRUE(m.ok) << m.text;
    // The success line ends with the object name from `Obj[0]` of the file read.
    EXPECT_EQ(p.lblDatei, "Datei  " + o.datei("klein.dp") + "  geöffnet      Objekt");
    EXPECT_EQ(p.Geaendert, 0);
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
}

TEST(ProjektDatei, ObcoFromThePath) {
    // The file name is what follows the last '/', '\\' or ':'. Its part before the last dot is
    // kept, a name without a dot gives an empty result, and a dot in a folder name does not count.
    const std::pair<const char*, const char*> faelle[] = {{"C:\\Projekte\\Haus A.dp", "Haus A"},
                                                          {"D:Haus.alt.dp", "Haus.alt"},
                                                          {"C:\\Projekte\\.dp", ""},
                                                          {"C:\\Pro.jekte\\Haus", ""},
                                                          {"/home/u/Büro.dp", "Büro"},
                                                          {"", ""},
                                                          {"Haus.dp", "Haus"},
                                                          {"a/b\\c.d.e", "c.d"}};
    Projekt p;
    for (const auto& [pfad, obco] : faelle) {
        p.SpeicherPfad = pfad;
        p.Obco = "alt";
        ObcoBilden(p);
        EXPECT_EQ(p.Obco, obco) << pfad;
    }
}

// Fills everything first, then checks which parts `DatenLoeschen` resets and which it leaves
// alone.
TEST(ProjektDatei, DatenLoeschenClearsTheProjectButNotTablesAndSettings) {
    Projekt p;
    projektFuellen(p, 21);
    p.StellorganPuffer.Vfab = "Puffer";
    p.Sto[0].Vfab = "Platz 0";
    p.T(3, 4).OkStrom = kTrue;
    p.T(7, 0).Dp = 5;
    p.Ben.PathVornak = "C:\\P\\";
    p.Rohr.RohrZeilen[4] = "Rohr";
    p.FluidBehalten = true;
    p.LesePfad = p.SpeicherPfad = p.Obco = p.lblDatei = "x";
    p.Geaendert = kTrue;
    const FluidTabelle fluid = p.Fluid;
    DatenLoeschen(p);
    EXPECT_TRUE(p.StellorganPuffer.Vfab.empty());
    // Slots 1 to `kMaxV` are cleared, and slot 0 is checked separately below as kept.
    for (int v = 1; v <= kMaxV; ++v) {
        EXPECT_TRUE(p.Sto[static_cast<std::size_t>(v)].Vfab.empty());
        EXPECT_EQ(p.Sto[static_cast<std::size_t>(v)].VAnz, 0);
        EXPECT_EQ(p.Sto[static_cast<std::size_t>(v)].VeBis[19], 0.0f);
    }
    for (const auto& o : p.Obj.Obj) EXPECT_TRUE(o.empty());
    EXPECT_EQ(p.Grd.Rhof, 0.0f);
    EXPECT_TRUE(p.Grd.TimTxt.empty());
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(p.T(0, 0).Lang, 0.0f);
    EXPECT_TRUE(p.St(120).Rbez.empty());
    EXPECT_EQ(p.St(120).NTs, 0);
    EXPECT_TRUE(p.T(0, 1).Pte.empty());
    EXPECT_EQ(p.T(1, 60).Zeta[2], 0.0f);
    EXPECT_TRUE(p.LesePfad.empty() && p.SpeicherPfad.empty() && p.Obco.empty() &&
                p.lblDatei.empty());
    EXPECT_EQ(p.Geaendert, 0);
    // not cleared
    EXPECT_EQ(p.Fluid.FluidName, fluid.FluidName);
    EXPECT_EQ(p.Ben.PathVornak, "C:\\P\\");
    EXPECT_EQ(p.Rohr.RohrZeilen[4], "Rohr");
    EXPECT_TRUE(p.FluidBehalten);
    EXPECT_EQ(p.T(3, 4).OkStrom, kTrue);
    EXPECT_EQ(p.T(7, 0).Dp, 5.0f);
    EXPECT_EQ(p.Sto[0].Vfab, "Platz 0");
}

TEST(ProjektDatei, OutOfRangeCountInMemoryIsWrittenSoThatItReadsBack) {
    Projekt p;
    p.St(4).Rbez = "zu viele";
    p.St(4).NTs = 300;
    p.St(5).Rbez = "negativ";
    p.St(5).NTs = -2;
    Projekt q;
    const DateiMeldung m = ProjektLesenAusBytes(q, "m.dp", ProjektBytes(p));
    ASSERT_TRUE(m.ok) << m.text;
    // A count of 300 in memory must come back as 50, and -2 as 0. The strand is still read, name
    // included.
    EXPECT_EQ(q.St(4).NTs, 50);
    EXPECT_EQ(q.St(5).NTs, 0);
    EXPECT_EQ(q.St(5).Rbez, "negativ");
}

TEST(ProjektDatei, GarbageNeverCrashesOrLoops) {
    // one endless line of 100 MB; 10 MB of endless numbers (every strand block
    // names strand 1 again, so the reader runs to the end) and of commas
    const std::pair<std::string, std::size_t> faelle[] = {
        {std::string("\x81\xFF\x00\"x", 5), 100u << 20}, {"1\r\n", 10u << 20}, {",", 10u << 20}};
    for (const auto& [stueck, groesse] : faelle) {
        std::string b = stueck;
        while (b.size() < groesse) b += b;
        Projekt p;
        const DateiMeldung m = ProjektLesenAusBytes(p, "gross.dp", b);
        // Nothing is required of the result except that, if the read fails, it reports failure in
        // the usual form.
        if (!m.ok) {
            EXPECT_EQ(m.text.rfind("Fehler beim Öffnen von gross.dp: ", 0), 0u);
        }
    }
}

} // namespace
} // namespace vornak

namespace vornak {
namespace {

TEST(ProjektDatei, SaveAsProposal) {
    // The separator is taken from `pfadVerbinden` itself, so the expectations hold on every
    // platform.
    const std::string sep = pfadVerbinden("a", "b").substr(1, 1);
    // the temporary folder without the separator Windows puts at its end
    std::string da = std::filesystem::temp_directory_path().u8string();
    if (da.size() > 1 && (da.back() == '\\' || da.back() == '/')) da.pop_back();
    struct Fall {
        std::string speicherPfad;
        std::string pathVornak;
        std::string erwartet;
    } faelle[] = {
        {"", da + sep, da + sep + ".dp"},               // after "Neu"
        {"/w/Haus.df", da + sep, da + sep + "Haus.dp"}, // after the floor-heating import
        {"/w/Haus.df", da, da + sep + "Haus.dp"},
        {"/w/Haus.df", "", "/dok" + sep + "Haus.dp"},
        {"/w/Haus.df", "/gibt/es/nicht", "/dok" + sep + "Haus.dp"},
        {"/w/Haus.DP", da + sep, "/w/Haus.DP"}, // already a project name: kept
    };
    for (const Fall& f : faelle) {
        Projekt p;
        p.ProgPfad = "/prog";
        p.SpeicherPfad = f.speicherPfad;
        p.Ben.PathVornak = f.pathVornak;
        SpeichernUnterVorschlag(p, "/dok");
        EXPECT_EQ(p.SpeicherPfad, f.erwartet) << f.speicherPfad << " " << f.pathVornak;
    }
}

} // namespace
} // namespace vornak

namespace vornak {
namespace {

// A project in a folder named with umlauts and a blank, given by its full path
// (on Windows with the drive letter), is saved and read back unchanged: once in
// the temporary folder and once beside the test program (under Wine the build
// folder, which is reached through the drive Z:).
TEST(ProjektDatei, FolderWithUmlautsAndBlankByFullPath) {
    namespace fs = std::filesystem;
    Projekt beispiel;
    ASSERT_TRUE(ProjektLesen(beispiel, std::string(VORNAK_SOURCE_DIR) +
                                           "/examples/Heizung-Einfamilienhaus.dp")
                    .ok);

    TempOrdner o;
    // The second base lies beside the test program, inside the build folder.
    const fs::path neben = fs::absolute(pfadAusUtf8(VORNAK_BIN_DIR)) / "vornak-test-Müller";
    for (const fs::path& basis : {fs::absolute(pfadAusUtf8(o.str())), neben}) {
        const std::string ordner = pfadAlsUtf8(basis / pfadAusUtf8("Projekte Müller"));
        SCOPED_TRACE(ordner);
#ifdef _WIN32
        ASSERT_TRUE(pfadAusUtf8(ordner).has_root_name());
#endif
        std::error_code ec;
        // The error-code overload keeps a missing folder from throwing, and it clears what an
        // earlier run left behind.
        fs::remove_all(basis / pfadAusUtf8("Projekte Müller"), ec);
        fs::create_directories(pfadAusUtf8(ordner));

        Projekt p = beispiel;
        const DateiMeldung gespeichert =
            ProjektSpeichern(p, pfadVerbinden(ordner, "Haus Groß.dp"), "01.02.2026", "03:04");
        ASSERT_TRUE(gespeichert.ok) << gespeichert.text;

        std::string bytes, fehler;
        ASSERT_TRUE(dateiLesen(p.SpeicherPfad, bytes, fehler)) << fehler;
        // The file on disk must hold exactly the bytes `ProjektBytes` produces for the saved
        // project.
        EXPECT_TRUE(bytes == ProjektBytes(p));
        Projekt q;
        const DateiMeldung gelesen = ProjektLesen(q, p.SpeicherPfad);
        ASSERT_TRUE(gelesen.ok) << gelesen.text;
        EXPECT_TRUE(ProjektBytes(q) == bytes);
        EXPECT_EQ(q.St(1).Rbez, beispiel.St(1).Rbez);

        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(pfadAusUtf8(ordner)))
            namen.insert(pfadAlsUtf8(e.path().filename()));
        // Exactly one entry, spelled in UTF-8 as given, so no temporary file remains and the name
        // was not mangled.
        EXPECT_EQ(namen, std::set<std::string>{"Haus Groß.dp"});
        fs::remove_all(pfadAusUtf8(ordner), ec);
    }
    std::error_code ec;
    fs::remove_all(neben, ec);
}

} // namespace
} // namespace vornak
