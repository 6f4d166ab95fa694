// The printed report as text: reference reports of the examples, the layout
// rules of the front part and the strand tables, page breaks, and the text
// file's form.
#include "bericht/druckbericht.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bericht/simulationsanhang.hpp"
#include "berichthilfe.hpp"
#include "calc/auswertung.hpp"
#include "calc/simulation.hpp"
#include "files/auswertungdatei.hpp"
#include "files/dateizugriff.hpp"
#include "model/text.hpp"

namespace vornak {
namespace {

using namespace test;

std::string lesen(const std::string& pfad) {
    std::string b, f;
    dateiLesen(pfad, b, f);
    return b;
}

// The reference reports: tests/bericht/referenz/NAME-D.txt for detail D, and
// the heating example with the appendix of preset steps. With
// VORNAK_REFERENZ_NEU=1 in the environment the test writes them anew.
TEST(Druckbericht, ExamplesMatchTheirReferenceReports) {
    const bool neu = std::getenv("VORNAK_REFERENZ_NEU") != nullptr;
    auto vergleichen = [&](const Projekt& p, const BerichtOptionen& o, const std::string& datei) {
        SCOPED_TRACE(datei);
        std::string fehler;
        const std::string referenz =
            std::string(VORNAK_SOURCE_DIR) + "/tests/bericht/referenz/" + datei;
        const std::string erzeugt = berichtText(p, o);
        if (neu) {
            ASSERT_TRUE(dateiSicherSchreiben(referenz, erzeugt, fehler)) << fehler;
        }
        EXPECT_EQ(erzeugt, lesen(referenz))
            << "run the test with VORNAK_REFERENZ_NEU=1 to write the reference anew";
    };
    for (const char* name : {"Heizung-Einfamilienhaus", "Kaelte-Sole", "Lueftung-Buero"}) {
        const Projekt p = beispiel(name);
        for (int d = 1; d <= 3; ++d) {
            BerichtOptionen o;
            o.detail = d;
            o.datum = kDatum;
            vergleichen(p, o, std::string(name) + "-" + std::to_string(d) + ".txt");
        }
    }
    BerichtOptionen o;
    o.datum = kDatum;
    o.voreinstellungen = true;
    vergleichen(beispiel("Heizung-Einfamilienhaus"), o,
                "Heizung-Einfamilienhaus-3-Voreinstellungen.txt");
    // the cooling example with the appendix "Netzauswertung" (default limits)
    o.voreinstellungen = false;
    o.netzauswertung = true;
    vergleichen(beispiel("Kaelte-Sole"), o, "Kaelte-Sole-3-Netzauswertung.txt");
    // the heating example with the appendix "Simulation" (default limits)
    o.netzauswertung = false;
    o.simulation = true;
    vergleichen(beispiel("Heizung-Einfamilienhaus"), o, "Heizung-Einfamilienhaus-3-Simulation.txt");
}

using Zeilen = std::vector<std::string>;

std::vector<Zeilen> seiten(const Projekt& p, const BerichtOptionen& o) {
    TextPrintDevice d;
    berichtDrucken(d, p, o);
    return d.seiten();
}

Zeilen zeilen(const Projekt& p, const BerichtOptionen& o) {
    Zeilen z;
    for (const Zeilen& s : seiten(p, o)) z.insert(z.end(), s.begin(), s.end());
    return z;
}

// Index of the first line holding `text` (-1 when none does).
int zeileMit(const Zeilen& z, const std::string& text, int ab = 0) {
    for (int i = ab; i < static_cast<int>(z.size()); ++i)
        if (z[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

// Column (in characters) at which `text` starts in line i (-1 when it does not).
int spalte(const Zeilen& z, int i, const std::string& text) {
    if (i < 0 || i >= static_cast<int>(z.size())) return -1;
    const std::string& zeile = z[static_cast<std::size_t>(i)];
    const std::size_t pos = zeile.find(text);
    if (pos == std::string::npos) return -1;
    return static_cast<int>(zeichenAnzahl(std::string_view(zeile).substr(0, pos)));
}

TEST(Druckbericht, LayoutRules) {
    struct Fall {
        const char* was;
        std::function<void(Projekt&, BerichtOptionen&)> aendern;
        std::function<void(const Zeilen&)> pruefen;
    };
    const std::string name65(65, 'o');
    const std::string name66(66, 'o');
    const Fall faelle[] = {
        {"an object name of 65 characters stays beside its heading",
         [&](Projekt& p, BerichtOptionen&) { p.Obj.Obj[0] = name65; },
         [&](const Zeilen& z) {
             const int i = zeileMit(z, "Objekt");
             EXPECT_EQ(spalte(z, i, name65), 25);
         }},
        {"an object name of 66 characters goes to column 0 of the next line",
         [&](Projekt& p, BerichtOptionen&) { p.Obj.Obj[0] = name66; },
         [&](const Zeilen& z) {
             const int i = zeileMit(z, "Objekt");
             EXPECT_EQ(z[static_cast<std::size_t>(i)], "Objekt");
             EXPECT_EQ(spalte(z, i + 1, name66), 0);
         }},
        {"an empty fluid name leaves the fluid line open for the density",
         [](Projekt& p, BerichtOptionen&) { p.Fluid.FluidName[1].clear(); },
         [](const Zeilen& z) {
             const int i = zeileMit(z, "Fluid");
             EXPECT_EQ(spalte(z, i, "rho [kg/m3]= "), 25);
             EXPECT_EQ(spalte(z, i, "eta [Pas]= "), 50);
         }},
        {"a fluid name is followed by a line end", [](Projekt&, BerichtOptionen&) {},
         [](const Zeilen& z) {
             const int i = zeileMit(z, "Fluid");
             EXPECT_EQ(spalte(z, i, "Wasser"), 25);
             EXPECT_EQ(spalte(z, i + 1, "rho [kg/m3]=  1000 "), 25);
         }},
        {"a valve slot with VAnz 0 is not listed, the heading stays",
         [](Projekt& p, BerichtOptionen&) {
             p.Sto[1].VAnz = 0;
             p.Sto[3].Vfab = "Dritte";
             p.Sto[3].Kvs = 2.5f;
             p.Sto[3].VAnz = 12;
         },
         [](const Zeilen& z) {
             EXPECT_EQ(zeileMit(z, "Nr.1  "), -1);
             const int i = zeileMit(z, "Stellorgane . .");
             EXPECT_EQ(z[static_cast<std::size_t>(i) + 1],
                       "Nr.3  Dritte" + std::string(65, ' ') + "   2.50     12");
         }},
        {"a section whose number and name exceed 22 columns moves the flows down",
         [](Projekt& p, BerichtOptionen&) { p.T(1, 1).Tsbez = std::string(20, 'n'); },
         [](const Zeilen& z) {
             const int i = zeileMit(z, std::string(20, 'n'));
             EXPECT_EQ(z[static_cast<std::size_t>(i)], " 1 " + std::string(20, 'n'));
             EXPECT_EQ(spalte(z, i + 1, "   0.250  0.00025"), 22);
         }},
        {"a name that just fits keeps the flows on its line",
         [](Projekt& p, BerichtOptionen&) { p.T(1, 1).Tsbez = std::string(19, 'n'); },
         [](const Zeilen& z) {
             const int i = zeileMit(z, std::string(19, 'n'));
             EXPECT_EQ(spalte(z, i, "   0.250  0.00025"), 22);
         }},
        {"without a valve line 3 starts on a new line through its first tab",
         [](Projekt&, BerichtOptionen&) {},
         [](const Zeilen& z) {
             const int i = zeileMit(z, "Ø .0216 m");
             EXPECT_EQ(spalte(z, i, "Ø"), 3);
             EXPECT_EQ(spalte(z, i + 1, "   14000"), 22);
         }},
        {"a valve number with neither Re nor Lang continues line 2 at column 62",
         [](Projekt& p, BerichtOptionen&) {
             Teilstrecke& t = p.T(1, 1);
             t.Re = 0;
             t.Lang = 0;
             t.Zetot = 0;
             t.VEnr = 1;
             t.VE = "2";
         },
         [](const Zeilen& z) {
             const int i = zeileMit(z, "Ø .0216 m");
             EXPECT_EQ(spalte(z, i, "Nr.1 Ventil Lan  2"), 62);
         }},
        {"line 2 past column 62 sends the valve item to the next line",
         [](Projekt& p, BerichtOptionen&) {
             Teilstrecke& t = p.T(1, 1);
             t.Re = 0;
             t.Lang = 0;
             t.VEnr = 1;
             t.VE = "2";
         },
         [](const Zeilen& z) {
             const int i = zeileMit(z, "Ø .0216 m");
             EXPECT_EQ(spalte(z, i, "    1.50"), 67);
             EXPECT_EQ(spalte(z, i + 1, "Nr.1 Ventil Lan  2"), 62);
         }},
        {"a volume flow of 150 m3/s gives up decimals: 150.0000",
         [](Projekt& p, BerichtOptionen&) { p.T(1, 1).Vp = 150; },
         [](const Zeilen& z) {
             const int i = zeileMit(z, " 1 TS1");
             EXPECT_EQ(spalte(z, i, "150.0000"), 31);
         }},
        {"flows per hour are printed times 3600",
         [](Projekt& p, BerichtOptionen&) {
             p.Grd.Tim = 1;
             p.Grd.TimTxt = "h";
         },
         [](const Zeilen& z) {
             const int i = zeileMit(z, " 1 TS1");
             EXPECT_EQ(spalte(z, i, "     900    0.900"), 22);
             EXPECT_EQ(spalte(z, zeileMit(z, " Teilstrecke"), "m'[kg/h] V'[m3/h]"), 22);
             EXPECT_EQ(spalte(z, zeileMit(z, "kv[m3/h]"), "kv[m3/h]"), 76);
             EXPECT_EQ(spalte(z, zeileMit(z, "Nr.1 Ventil") - 1, "    1.80"), 76);
         }},
        {"a point name of 93 characters gets no dashes, a longer one is cut",
         [](Projekt& p, BerichtOptionen&) {
             p.T(0, 1).Pte = std::string(92, 'a');
             p.T(1, 1).Pte = std::string(93, 'b');
             p.T(2, 1).Pte = std::string(94, 'c');
         },
         [](const Zeilen& z) {
             EXPECT_NE(zeileMit(z, std::string(92, 'a') + "-"), -1);
             EXPECT_EQ(z[static_cast<std::size_t>(zeileMit(z, "bbb"))], std::string(93, 'b'));
             EXPECT_EQ(z[static_cast<std::size_t>(zeileMit(z, "ccc"))], std::string(93, 'c'));
         }},
        {"a first single resistance without text continues the open line 3",
         [](Projekt& p, BerichtOptionen&) {
             p.T(1, 1).Zetxt[0].clear();
             p.T(1, 1).Zeta[1] = 0.5f;
             p.T(1, 1).Anz[1] = 2;
         },
         [](const Zeilen& z) {
             const int i = zeileMit(z, "   14000");
             EXPECT_EQ(spalte(z, i, " 1.50x 1 "), 67);
             EXPECT_EQ(z[static_cast<std::size_t>(i) + 1], std::string(67, ' ') + " 0.50x 2 ");
         }},
        {"the remark goes to column 3",
         [](Projekt& p, BerichtOptionen&) { p.T(2, 1).Tsbem = "Bemerkung zwei"; },
         [](const Zeilen& z) { EXPECT_EQ(spalte(z, zeileMit(z, "Bemerkung zwei"), "B"), 3); }},
        {"range von 5 bis 3 prints the front part and no strand",
         [](Projekt& p, BerichtOptionen& o) {
             for (int S = 2; S <= 6; ++S) strangDoppeln(p, 1, S);
             o.von = 5;
             o.bis = 3;
         },
         [](const Zeilen& z) {
             EXPECT_NE(zeileMit(z, "Speicherdatum"), -1);
             EXPECT_EQ(zeileMit(z, "Strang "), -1);
             EXPECT_EQ(zeileMit(z, "Software Vornak-54", 3), static_cast<int>(z.size()) - 1);
         }},
        {"a range end of 0 prints no strand", [](Projekt&, BerichtOptionen& o) { o.bis = 0; },
         [](const Zeilen& z) { EXPECT_EQ(zeileMit(z, "Strang "), -1); }},
        {"only strands in the range that are in use are printed",
         [](Projekt& p, BerichtOptionen& o) {
             for (int S = 2; S <= 6; ++S) strangDoppeln(p, 1, S);
             p.St(3).Rbez.clear(); // a named first section keeps it
             p.St(4).Rbez.clear();
             p.T(1, 4).Tsbez.clear(); // both empty: skipped
             o.von = 2;
             o.bis = 5;
         },
         [](const Zeilen& z) {
             std::vector<std::string> koepfe;
             for (const std::string& s : z)
                 if (s.rfind("Strang ", 0) == 0) koepfe.push_back(s);
             EXPECT_EQ(koepfe, (std::vector<std::string>{"Strang  2    Strang A", "Strang  3    ",
                                                         "Strang  5    Strang A"}));
         }},
        {"page header: name, bold page number at 44, date stamp ending in column 92",
         [](Projekt&, BerichtOptionen&) {},
         [](const Zeilen& z) {
             EXPECT_EQ(z[0], "Probe" + std::string(39, ' ') + " 1 " +
                                 std::string(93 - 16 - 47, ' ') + kDatum);
             EXPECT_EQ(z[1], "Software Vornak-54");
             EXPECT_EQ(z[2], "");
         }},
        {"one line per section: line 1 and the point rule only",
         [](Projekt&, BerichtOptionen& o) { o.detail = kDetailZeile; },
         [](const Zeilen& z) {
             const int i = zeileMit(z, " 1 TS1");
             EXPECT_EQ(z[static_cast<std::size_t>(i) + 1].substr(0, 3), "P1-");
             EXPECT_EQ(zeileMit(z, "   Form"), -1);
             EXPECT_EQ(zeileMit(z, "Stranglänge"), -1);
             EXPECT_EQ(zeileMit(z, "A         Strömungsquerschnitt"), -1);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Projekt p = klein();
        BerichtOptionen o = optionen();
        f.aendern(p, o);
        f.pruefen(zeilen(p, o));
    }
}

// Where headings and values meet: the last column of each heading is the last
// column of its value.
TEST(Druckbericht, HeadingsStandOverTheirValues) {
    Projekt p = klein();
    p.T(2, 1).Re = 14000;
    const Zeilen z = zeilen(p, optionen());
    const int h1 = zeileMit(z, " Teilstrecke");
    const int h2 = zeileMit(z, "   Form");
    const int h3 = zeileMit(z, "lamda");
    const int l1 = zeileMit(z, " 2 TS2");
    const int l2 = l1 + 1;
    const int l3 = l1 + 2;
    ASSERT_EQ(z[static_cast<std::size_t>(h1)].size(), 93u);
    auto ende = [&](int zeile, const std::string& t) {
        const int s = spalte(z, zeile, t);
        return s < 0 ? -1 : s + static_cast<int>(zeichenAnzahl(t)) - 1;
    };
    struct Paar {
        int kopfZeile;
        const char* kopf;
        int wertZeile;
        const char* wert;
    };
    const Paar paare[] = {
        {h1, "m'[kg/s]", l1, "   0.250"}, {h1, "V'[m3/s]", l1, " 0.00025"},
        {h1, "Parall", l1, "       1"},   {h1, "Dh[m]", l1, "  0.0216"},
        {h1, "dpl[Pa]", l1, "    1650"},  {h1, "dpz[Pa]", l1, "     347"},
        {h1, "dpk[Pa]", l1, "    2500"},  {h1, "dp[Pa]", l1, "    4497"},
        {h2, "A[m2]", l2, "0.000366"},    {h2, "v[m/s]", l2, "   0.680"},
        {h2, "k[mm]", l2, "  0.0450"},    {h2, "L[m]", l2, "    5.00"},
        {h2, "zetatot", l2, "    1.50"},  {h2, "kv[m3/s]", l2, " 0.00050"},
        {h3, "Re", l3, "   14000"},       {h3, "lamda", l3, "  0.0310"},
        {h3, "R[Pa/m]", l3, "  330.00"},
    };
    for (const Paar& q : paare) {
        EXPECT_EQ(ende(q.kopfZeile, q.kopf), ende(q.wertZeile, q.wert)) << q.kopf;
        EXPECT_GT(ende(q.kopfZeile, q.kopf), 0) << q.kopf;
    }
    EXPECT_EQ(spalte(z, h3, "PreO"), spalte(z, l3, "Nr.1 Ventil Lan  4"));
    const int summe = zeileMit(z, "Total Druckverlust");
    EXPECT_EQ(ende(summe, "    6494"), 92);
    EXPECT_EQ(spalte(z, summe, "Total"), 3);
}

bool istKopf(const std::string& z) {
    return z.rfind(" Teilstrecke", 0) == 0;
}

TEST(Druckbericht, BreakBeforeSectionRepeatsHeadingsNotBeforeTotals) {
    // A break before a section: headings and an empty line, then the section.
    for (int detail = 1; detail <= 3; ++detail) {
        SCOPED_TRACE(detail);
        const Projekt p = lang(1, 50);
        const auto s = seiten(p, optionen(detail));
        ASSERT_GE(s.size(), 3u);
        for (std::size_t k = 2; k < s.size(); ++k) {
            const Zeilen& z = s[k];
            ASSERT_GT(z.size(), 8u);
            EXPECT_TRUE(istKopf(z[3])) << k;
            const std::size_t leer = detail == 1 ? 4 : 6;
            EXPECT_EQ(z[leer], "");
            EXPECT_EQ(spalte(z, static_cast<int>(leer) + 1, "TS"), 3) << k;
            for (const std::string& zeile : z) EXPECT_LE(zeichenAnzahl(zeile), 93u) << zeile;
        }
    }
    // Page heights at which the totals or the strand length come first on a
    // page: no headings there. Sections of eight lines fill the room that was
    // checked before them.
    int summeOben = 0, laengeOben = 0;
    for (int k = 0; k < 300; ++k) {
        const int n = 2 + k % 5;
        Projekt p = lang(1, n);
        for (int N = 1; N <= n; ++N) {
            Teilstrecke& t = p.T(N, 1);
            t.Zeta = {1.5f, 0.5f, 0.2f};
            t.Anz = {1, 1, 2};
            t.Zetxt = {"Bogen", "T-Stueck", "Schieber"};
            t.Tsbem = "Bemerkung";
        }
        p.Ben.Pglen = 3.0f + k / 60.0f;
        for (const auto& z : seiten(p, optionen(kDetailVollstaendig))) {
            if (z.size() < 4) continue;
            if (z[3].find("Total Druckverlust") != std::string::npos) ++summeOben;
            if (z[3].find("Stranglänge") != std::string::npos) ++laengeOben;
            for (std::size_t i = 3; i < z.size(); ++i)
                if (istKopf(z[i])) {
                    const bool davorUmbruch = i == 3;
                    const bool davorStrang = i >= 5 && z[i - 2].rfind("Strang ", 0) == 0;
                    EXPECT_TRUE(davorUmbruch || davorStrang) << z[i];
                    if (davorUmbruch) {
                        EXPECT_EQ(z[i + 3], "") << "detail 3: three headings";
                    }
                }
        }
    }
    EXPECT_GT(summeOben, 0);
    EXPECT_GT(laengeOben, 0);
}

TEST(Druckbericht, AppendixOfPresetStepsOnAPageOfItsOwn) {
    Projekt p = klein();
    mitStufen(p);
    // Strand 2: a valve keyed by mass flow, 900 kg/h against the step "B" of
    // 1000 kg/h: +11.1 %, marked.
    strangDoppeln(p, 1, 2);
    p.St(2).Rbez = "Strang mit einem sehr langen Namen";
    Stellorgan& m = p.Sto[2];
    m.Vfab = "Regler";
    m.Kvs = 4;
    m.StgrV = 1;
    m.VeBis[0] = 500;
    m.VeBis[1] = 1000;
    m.VeTxt[0] = "A";
    m.VeTxt[1] = "B";
    p.T(2, 2).VEnr = 2;
    p.T(2, 2).VE = "B";
    // Strand 3: kv 3.6 m3/h is beyond the last step: "MAXI", the need only.
    strangDoppeln(p, 1, 3);
    p.T(2, 3).Kvb = 0.001f;
    p.T(2, 3).VE = "MAXI";
    // Strand 4: no valve.
    strangDoppeln(p, 1, 4);
    p.T(2, 4).Sto = 0;
    p.T(2, 4).VEnr = 0;
    p.T(2, 4).VE.clear();

    BerichtOptionen o = optionen();
    const auto ohne = seiten(p, o);
    o.voreinstellungen = true;
    const auto mit = seiten(p, o);
    ASSERT_EQ(mit.size(), ohne.size() + 1);
    for (std::size_t k = 0; k + 1 < ohne.size(); ++k) EXPECT_EQ(mit[k], ohne[k]) << k;
    for (const Zeilen& z : ohne) EXPECT_EQ(zeileMit(z, "Voreinstellungen"), -1);

    // Strand 1: V'/V = sqrt(28994 / (3994 + 100000 * (0.9 / 2)^2)) = 1.0936.
    const Zeilen& a = mit.back();
    ASSERT_GE(a.size(), 16u);
    EXPECT_EQ(a[0].rfind("Probe", 0), 0u);
    EXPECT_NE(a[0].find(std::to_string(mit.size())), std::string::npos) << "page number";
    EXPECT_EQ(a[3], "Voreinstellungen");
    const int kopf = zeileMit(a, " Strang ");
    ASSERT_GT(kopf, 3);
    const std::string zeilen[] = {
        "  1 Strang A               2 TS2                   1.800  2           2.000 m3/h    +9.4 "
        "%",
        "  2 Strang mit einem sehr  2 TS2                   900.0  B          1000.0 kg/h   +11.1 "
        "% !",
        "  3 Strang A               2 TS2                   3.600  MAXI              m3/h",
        "",
        "Software Vornak-54",
    };
    for (std::size_t i = 0; i < std::size(zeilen); ++i)
        EXPECT_EQ(a[static_cast<std::size_t>(kopf) + 1 + i], zeilen[i]) << i;
    // Headings over their columns.
    EXPECT_EQ(spalte(a, kopf, "Bedarf") + 6, spalte(a, kopf + 1, "1.800") + 5);
    EXPECT_EQ(spalte(a, kopf, "Pre"), spalte(a, kopf + 3, "MAXI"));
    EXPECT_EQ(spalte(a, kopf, "Stufe") + 5, spalte(a, kopf + 1, "2.000") + 5);
    EXPECT_EQ(spalte(a, kopf, "Abweichung") + 10, spalte(a, kopf + 1, "+9.4 %") + 6);

    // The strands of the report only.
    o.von = 2;
    o.bis = 2;
    const auto zwei = seiten(p, o).back();
    EXPECT_EQ(zeileMit(zwei, "  1 Strang A"), -1);
    EXPECT_NE(zeileMit(zwei, "  2 Strang mit"), -1);
    EXPECT_EQ(zeileMit(zwei, "MAXI"), -1);

    // Without any step the appendix says so.
    const auto leer = seiten(klein(), optionen(kDetailZeile)).size();
    o = optionen(kDetailZeile);
    o.voreinstellungen = true;
    const auto s = seiten(klein(), o);
    ASSERT_EQ(s.size(), leer + 1);
    EXPECT_NE(zeileMit(s.back(), "Keine Stellorgane mit Voreinstellung"), -1);
}

TEST(Druckbericht, AppendixBreaksPagesWithItsHeadings) {
    Projekt p = lang(100, 2);
    mitStufen(p);
    BerichtOptionen o = optionen(kDetailZeile);
    o.voreinstellungen = true;
    const auto s = seiten(p, o);
    std::size_t erste = 0;
    while (erste < s.size() && zeileMit(s[erste], "Voreinstellungen") != 3) ++erste;
    ASSERT_LT(erste + 1, s.size()) << "the appendix runs over more than one page";
    int zeilen = 0;
    for (std::size_t k = erste; k < s.size(); ++k) {
        const Zeilen& z = s[k];
        if (k > erste) {
            ASSERT_GT(z.size(), 4u);
            EXPECT_EQ(z[3].find("  S Strang"), 0u) << k;
        }
        for (const std::string& zeile : z) {
            EXPECT_LE(zeichenAnzahl(zeile), 93u) << zeile;
            if (zeile.find(" TS2 ") != std::string::npos) ++zeilen;
        }
    }
    EXPECT_EQ(zeilen, 100);
}

// The appendix "Netzauswertung" after the strands and any other appendix, on
// pages of its own: the lines of the evaluation's text file under the page
// headers, headings repeated where a table breaks; the report before it is the
// same as without.
TEST(Druckbericht, AppendixNetzauswertung) {
    const Projekt p = beispiel("Heizung-Einfamilienhaus");
    BerichtOptionen o = optionen();
    o.voreinstellungen = true;
    const auto ohne = seiten(p, o);
    o.netzauswertung = true;
    o.grenzen.fluessigkeit.rMax = 50; // the user's limits reach the appendix
    const auto mit = seiten(p, o);
    ASSERT_EQ(mit.size(), ohne.size() + 1);
    for (std::size_t k = 0; k + 1 < ohne.size(); ++k) EXPECT_EQ(mit[k], ohne[k]) << k;
    EXPECT_EQ(zeileMit(ohne.back(), "Netzauswertung"), -1);
    EXPECT_NE(zeileMit(mit[mit.size() - 2], "Voreinstellungen"), -1);

    const Zeilen& a = mit.back();
    // from its title on, the page holds the evaluation's text, line for line,
    // behind the report's left margin
    const int titel = zeileMit(a, "Netzauswertung");
    ASSERT_GE(titel, 0);
    const std::size_t rand = a[static_cast<std::size_t>(titel)].find("Netzauswertung");
    EXPECT_EQ(a[static_cast<std::size_t>(titel)], std::string(rand, ' ') + "Netzauswertung");
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(titel); i < a.size(); ++i) {
        std::string z = a[i].substr(std::min(rand, a[i].size()));
        while (!z.empty() && z.back() == ' ') z.pop_back();
        text += z + "\n";
    }
    const std::string anhang = anhangText(auswertungAnhang(p, netzAuswerten(p, o.grenzen)));
    EXPECT_EQ(text.substr(0, anhang.size()), anhang);
    EXPECT_NE(zeileMit(a, "Grenzen: R 50 Pa/m"), -1);

    // 100 strands: the strands' table breaks and its heading comes again
    Projekt l = lang(100, 2);
    mitStufen(l);
    o = optionen(kDetailZeile);
    o.netzauswertung = true;
    const auto s = seiten(l, o);
    std::size_t erste = 0;
    while (erste < s.size() && zeileMit(s[erste], "Netzauswertung") != 3) ++erste;
    ASSERT_LT(erste + 1, s.size()) << "the appendix runs over more than one page";
    int zeilen = 0, koepfe = 0, seitenMitKopf = 0;
    for (std::size_t k = erste; k < s.size(); ++k) {
        for (const std::string& zeile : s[k]) {
            EXPECT_LE(zeichenAnzahl(zeile), 93u) << zeile;
            if (zeile.rfind("    Strang               Ref Kreis", 0) == 0) ++koepfe;
            if (zeile.find(" Strang A            ") == 3) ++zeilen;
        }
        // a page that goes on with a table starts with its heading
        if (k > erste && s[k].size() > 3 && s[k][3].rfind("    ", 0) == 0) ++seitenMitKopf;
    }
    EXPECT_GE(zeilen, 100);
    EXPECT_GE(koepfe, 2);
    EXPECT_GE(seitenMitKopf, 1);
}

// The appendix "Simulation" after the strands and the other appendices, on pages
// of its own; the report before it stays as it is without. It follows the
// pump model, the closed strands and the noise limit it is given, and every
// line keeps to the report's width.
TEST(Druckbericht, AppendixSimulation) {
    Projekt p = beispiel("Heizung-Einfamilienhaus");
    p.Ben.Rand = {0, 0}; // columns are string positions
    BerichtOptionen o = optionen();
    o.voreinstellungen = true;
    o.netzauswertung = true;
    o.grenzen.fluessigkeit.dpGeraeusch = 5000; // low enough for controllers
    const auto ohne = seiten(p, o);
    o.simulation = true;
    o.pumpe = PumpenArt::Kennlinie;
    o.geschlossen = {3, 4};
    const auto mit = seiten(p, o);
    ASSERT_GT(mit.size(), ohne.size());
    for (std::size_t k = 0; k + 1 < ohne.size(); ++k) EXPECT_EQ(mit[k], ohne[k]) << k;
    EXPECT_EQ(zeileMit(ohne.back(), "Simulation"), -1);
    EXPECT_NE(zeileMit(mit[ohne.size() - 1], "Teilstrecken über den Auslegungsgrenzen"), -1);

    // from its title on, the pages hold the appendix's lines under their headers
    SimVorgaben v;
    v.pumpe = o.pumpe;
    v.geschlossen = o.geschlossen;
    v.geraeuschGrenze = 5000;
    const SimErgebnis e = simulieren(p, v);
    ASSERT_TRUE(e.ok) << e.fehler;
    Zeilen anhang;
    for (std::size_t k = ohne.size(); k < mit.size(); ++k) {
        ASSERT_GT(mit[k].size(), 3u);
        EXPECT_EQ(mit[k][1], versionsZeile(p));
        anhang.insert(anhang.end(), mit[k].begin() + 3, mit[k].end());
    }
    ASSERT_FALSE(anhang.empty());
    EXPECT_EQ(anhang[0], "Simulation");
    std::string text;
    for (std::string z : anhang) {
        EXPECT_LE(zeichenAnzahl(z), 93u) << z;
        while (!z.empty() && z.back() == ' ') z.pop_back();
        text += z + "\n";
    }
    const std::string soll = anhangText(simulationsAnhang(p, e));
    EXPECT_EQ(text.substr(0, soll.size()), soll);

    EXPECT_EQ(spalte(anhang, zeileMit(anhang, "Pumpe"), "Kennlinie: feste Drehzahl"), 12);
    EXPECT_NE(zeileMit(anhang, "über der Geräuschgrenze von 5000 Pa"), -1);
    // each case under its name with the pump's duty, the user's choice last
    int fall = -1;
    for (const SimFall& f : e.faelle) {
        do {
            fall = zeileMit(anhang, f.name + " ", fall + 1);
        } while (fall != -1 && anhang[static_cast<std::size_t>(fall)].rfind(f.name, 0) != 0);
        ASSERT_NE(fall, -1) << f.name;
        EXPECT_EQ(spalte(anhang, fall, "Kreis 1: "), 25) << f.name;
    }
    EXPECT_EQ(e.faelle.back().name, kSimAuswahl);
    EXPECT_EQ(spalte(anhang, fall + 1, "geschlossen: Strang 3, 4"), 3);
    // one line per flagged section, a recommendation wherever the case has one
    int markiert = 0, empfohlen = 0;
    for (const SimFall& f : e.faelle) {
        for (const SimTeilstrecke& t : f.teilstrecken)
            markiert += t.hinweisAbweichung || t.hinweisGeraeusch;
        empfohlen += static_cast<int>(f.empfehlungen.size());
    }
    int zeilen = 0, regler = 0;
    for (int i = 0; i < static_cast<int>(anhang.size()); ++i) {
        zeilen += spalte(anhang, i, " %") == 74; // the deviation of a section's line
        regler += anhang[static_cast<std::size_t>(i)].rfind("   Kreis 1: ", 0) == 0;
    }
    EXPECT_EQ(zeilen, markiert);
    EXPECT_GT(empfohlen, 0);
    EXPECT_EQ(regler, empfohlen);
}

// Over several pages a table broken by a page starts the next page with its
// heading, a case's name never stands alone at the foot of a page, and no page
// starts with an empty line. 100 equal strands, each its own circuit, whose
// valves all lie above the noise limit: 100 lines in the case "Auslegung".
TEST(Druckbericht, AppendixSimulationBreaksPagesWithItsHeadings) {
    Projekt p = lang(100, 2);
    mitStufen(p);
    for (int S = 1; S <= 100; ++S) // each strand as computed, between points of its own
        for (int N = 0; N <= 2; ++N) {
            p.T(N, S).Ok = kTrue;
            p.T(N, S).Pte += "-" + std::to_string(S);
        }
    BerichtOptionen o = optionen(kDetailZeile);
    o.simulation = true;
    const auto s = seiten(p, o);
    std::size_t erste = 0;
    while (erste < s.size() && zeileMit(s[erste], "Simulation") != 3) ++erste;
    ASSERT_LT(erste + 2, s.size()) << "the appendix runs over more than two pages";
    int zeilen = 0, fortgesetzt = 0;
    for (std::size_t k = erste; k < s.size(); ++k) {
        const Zeilen& z = s[k];
        ASSERT_GT(z.size(), 4u);
        EXPECT_NE(z[3], "") << "page " << k << " starts with an empty line";
        std::size_t u = z.size() - 1;
        while (u > 0 && z[u].find_first_not_of(' ') == std::string::npos) --u;
        EXPECT_EQ(z[u].find(" offen "), std::string::npos) << "page " << k << " ends with a name";
        EXPECT_NE(z[u].rfind("Auslegung ", 0), 0u) << "page " << k << " ends with a name";
        if (k > erste && z[3].find(" % ") != std::string::npos)
            ADD_FAILURE() << "page " << k << " goes on with a line without its heading";
        if (k > erste && z[3].rfind("  S Strang", 0) == 0) ++fortgesetzt;
        for (int i = 0; i < static_cast<int>(z.size()); ++i) zeilen += spalte(z, i, " %") == 74;
    }
    EXPECT_GE(fortgesetzt, 1);
    EXPECT_GE(zeilen, 100);
}

// The text file: Windows-1252, CR LF, a form feed after each page; the date
// stamp of the clock when none is given.
TEST(Druckbericht, TextFile) {
    const std::string b = berichtText(klein(), optionen());
    EXPECT_EQ(b.find("Stranglänge  [m]"), std::string::npos) << "not UTF-8";
    EXPECT_NE(b.find(utf8ZuCp1252("Stranglänge  [m]")), std::string::npos);
    EXPECT_EQ(b.back(), '\f');
    std::size_t lf = 0;
    for (std::size_t i = 1; i < b.size(); ++i)
        if (b[i] == '\n') {
            ++lf;
            EXPECT_EQ(b[i - 1], '\r') << i;
        }
    EXPECT_GT(lf, 20u);

    BerichtOptionen ohneDatum = optionen();
    ohneDatum.datum.clear();
    EXPECT_NE(berichtText(klein(), ohneDatum).find(datumStempel().substr(0, 10)),
              std::string::npos);

    EXPECT_TRUE(berichtIstPdf("a/b.PDF"));
    EXPECT_FALSE(berichtIstPdf("b.txt"));
    EXPECT_FALSE(berichtIstPdf("pdf"));
}

// Settings that would stop every page from holding a line.
TEST(Druckbericht, PageHeightAndFontSizeOfZero) {
    Projekt p = lang(2, 50);
    p.Ben.Pglen = 0;
    p.Ben.Fosi[0] = 0;
    const auto s = seiten(p, optionen());
    const auto normal = [&] {
        Projekt q = lang(2, 50);
        q.Ben.Pglen = 10.9f;
        q.Ben.Fosi[0] = 10;
        return seiten(q, optionen());
    }();
    EXPECT_EQ(s, normal);
}

} // namespace
} // namespace vornak
