// The evaluation as JSON and as the text of the report's appendix.
#include "files/auswertungdatei.hpp"

#include "../calc/auswertung_hilfe.hpp"
#include "dateihilfe.hpp"
#include "model/text.hpp"

namespace vornak {
namespace {

using testhilfe::zweiKreise;

// Runs NetzBerechnen the given number of times, twice by default, and then evaluates with default
// Auslegungsgrenzen; the evaluation sees only what the last pass left in the project.
Netzauswertung berechnetAusgewertet(Projekt& p, int durchgaenge = 2) {
    for (int i = 0; i < durchgaenge; ++i) NetzBerechnen(p);
    return netzAuswerten(p, Auslegungsgrenzen{});
}

bool enthaelt(const std::string& s, const std::string& teil) {
    return s.find(teil) != std::string::npos;
}

TEST(AuswertungDatei, JsonOfTwoCircuits) {
    auto p = zweiKreise();
    p->Grd.Tim = 1; // flows per hour on screen: the JSON stays per hour anyway
    p->Grd.TimTxt = "h";
    // With Grd.Tim set to 1, each entered flow Mpin and kv value Kvin of strands 1 to 4 is scaled
    // by 3600, so the per-hour figures describe the same network as the per-second ones.
    for (int S = 1; S <= 4; ++S)
        for (int N = 1; N <= p->St(S).NTs; ++N) {
            p->T(N, S).Mpin *= 3600;
            p->T(N, S).Kvin *= 3600;
        }
    // The strand name carries a quote, a backslash and a tab; the check below that the JSON holds
    // no raw tab shows they are escaped.
    p->St(2).Rbez = "ohne \"Ventil\" \\ Tab\t";
    const std::string j = auswertungJson(*p, berechnetAusgewertet(*p));
    // rfind with position 0 tests for a prefix: the file opens with CR LF line ends, two-space
    // indentation, a complete evaluation and an empty message list.
    EXPECT_EQ(j.rfind("{\r\n  \"vollstaendig\": true,\r\n  \"meldungen\": [],\r\n", 0), 0u) << j;
    EXPECT_EQ(j.substr(j.size() - 3), "}\r\n");
    EXPECT_TRUE(enthaelt(j, "\"medium\": \"fluessigkeit\""));
    // The default limits for a liquid, as the appendix line "Grenzen" repeats them.
    EXPECT_TRUE(enthaelt(j, "\"grenzwerte\": {\"r_max_pa_m\": 120, \"v_max_m_s\": 1, "
                            "\"autoritaet_min\": 0.3, \"dp_geraeusch_pa\": 20000}"));
    // circuit 1: 1 kg/s = 3600 kg/h = 3.6 m3/h, index strand 1
    EXPECT_TRUE(enthaelt(j,
                         "{\"strang\": 1, \"foerderstrom_kgh\": 3600, \"foerderstrom_m3h\": 3.6, "
                         "\"foerderhoehe_pa\": 8417.0"))
        << j;
    // 8417 Pa over about 1000 kg/m3 times g gives roughly 0.858 m; the substring needs only the
    // leading "0.85", while the appendix rounds to 0.86.
    EXPECT_TRUE(enthaelt(j, "\"index_strang\": 1, \"foerderhoehe_m\": 0.85"));
    // Circuit 1 runs from point P to point R through strands 1 and 2.
    EXPECT_TRUE(enthaelt(j, "\"anfang\": \"P\", \"ende\": \"R\", \"straenge\": [1, 2]}"));
    EXPECT_TRUE(
        enthaelt(j, "{\"strang\": 4, \"foerderstrom_kgh\": 1800, \"foerderstrom_m3h\": 1.8"));
    // the head strand has no reference strand: null, reserve 0
    EXPECT_TRUE(enthaelt(j, "{\"strang\": 4, \"referenz\": null, \"verfuegbar_pa\": 30000, "
                            "\"benoetigt_pa\": 30000, \"reserve_pa\": 0, \"kreis\": 4, \"index\": "
                            "true, \"grund\": null}"));
    // Strand 3 hangs on strand 4: reserve 3500 = 4000 available minus 500 needed.
    EXPECT_TRUE(enthaelt(j, "{\"strang\": 3, \"referenz\": 4, \"verfuegbar_pa\": 4000, "
                            "\"benoetigt_pa\": 500, \"reserve_pa\": 3500, \"kreis\": 4, \"index\": "
                            "false, \"grund\": null}"));
    // a component: no authority; the noisy valve: its key, kv per hour
    EXPECT_TRUE(enthaelt(j, "{\"strang\": 1, \"teilstrecke\": 3, \"dpk_pa\": 1000, \"autoritaet\": "
                            "null, \"hinweise\": [\"bauteil\"], \"modus\": 2, \"voreinstellung\": "
                            "null, \"kv_m3h\": 36, \"dp_geschlossen_pa\": 8417.0"));
    // Authority 0.8333333 = 25000 / 30000, dpk over the drop when closed; 25000 Pa is above the
    // 20000 Pa noise limit, hence "geraeusch"; kv 3.6 m3/h is the appendix's 0.001 m3/s times
    // 3600.
    EXPECT_TRUE(
        enthaelt(j, "{\"strang\": 4, \"teilstrecke\": 1, \"dpk_pa\": 25000, \"autoritaet\": "
                    "0.8333333, \"hinweise\": [\"geraeusch\"], \"modus\": 1, "
                    "\"voreinstellung\": null, \"kv_m3h\": 3.6, \"dp_geschlossen_pa\": 30000}"));
    // R of 667.2 Pa/m on section 2 of strand 1 is listed against the 120 Pa/m limit.
    EXPECT_TRUE(
        enthaelt(j, "{\"strang\": 1, \"teilstrecke\": 2, \"groesse\": \"R\", \"wert\": 667.2"));
    // v of 1.018592 m/s is just over the 1 m/s limit.
    EXPECT_TRUE(enthaelt(j, "\"groesse\": \"v\", \"wert\": 1.018592, \"grenze\": 1}"));
    // texts escaped
    EXPECT_FALSE(enthaelt(j, "\t"));
    // The start point of strand 4 holds a quote, a backslash and a tab, each escaped with a
    // backslash in the output.
    auto q = zweiKreise();
    q->St(4).Rbez = "x";
    q->T(0, 4).Pte = "a\"\\\t";
    const std::string k = auswertungJson(*q, berechnetAusgewertet(*q));
    EXPECT_TRUE(enthaelt(k, "\"anfang\": \"a\\\"\\\\\\t\"")) << k;
}

TEST(AuswertungDatei, JsonSaysNullWhereAFigureIsMissing) {
    auto p = zweiKreise();
    p->T(1, 3).Mpin = 0; // strand 3 stops before its pressure drop
    p->Grd.Rhof = 1.2f;  // and a gas has no head in metres
    p->Grd.Etaf = 1.8e-5f;
    // With a gas density the noise limit, the head in metres and the index strand all come out as
    // null.
    const std::string j = auswertungJson(*p, berechnetAusgewertet(*p));
    EXPECT_TRUE(enthaelt(j, "\"vollstaendig\": false,\r\n  \"meldungen\": [\"Die Netzberechnung "
                            "meldet Fehler: nur Werte fehlerfreier Stränge\", \"Strang 3: "
                            "Teilstrecke mit Fehler\"]"))
        << j;
    EXPECT_TRUE(enthaelt(j, "\"medium\": \"gas\""));
    EXPECT_TRUE(enthaelt(j, "\"dp_geraeusch_pa\": null"));
    EXPECT_TRUE(enthaelt(j, "\"index_strang\": null, \"foerderhoehe_m\": null"));
    // Strand 3 cannot be evaluated, so all its pressures are null and "grund" names the failed
    // section instead.
    EXPECT_TRUE(enthaelt(j,
                         "{\"strang\": 3, \"referenz\": 4, \"verfuegbar_pa\": null, "
                         "\"benoetigt_pa\": null, \"reserve_pa\": null, \"kreis\": 4, \"index\": "
                         "false, \"grund\": \"Teilstrecke mit Fehler\"}"));
    // Every figure of the failed section is null and its hint list is empty.
    EXPECT_TRUE(enthaelt(j, "{\"strang\": 3, \"teilstrecke\": 1, \"dpk_pa\": null, \"autoritaet\": "
                            "null, \"hinweise\": [], \"modus\": 1, \"voreinstellung\": null, "
                            "\"kv_m3h\": null, \"dp_geschlossen_pa\": null}"));
}

TEST(AuswertungDatei, AppendixText) {
    auto p = zweiKreise();
    const Netzauswertung a = berechnetAusgewertet(*p);
    const std::vector<AnhangZeile> zeilen = auswertungAnhang(*p, a);
    // Items of a line must not overlap and must end by kAnhangBreite; frei counts characters, not
    // bytes, so umlauts take one column each.
    for (const AnhangZeile& z : zeilen) {
        int frei = 0; // the first column the next item may use
        for (const AnhangPosten& t : z.posten) {
            EXPECT_GE(t.spalte, frei) << t.text;
            frei = t.spalte + static_cast<int>(zeichenAnzahl(t.text));
            EXPECT_LE(frei, kAnhangBreite) << t.text;
        }
    }
    const std::string text = anhangText(zeilen);
    // anhangText ends lines with LF alone; a CR is put before each LF before test::zeilen splits
    // the text.
    const std::vector<std::string> z = test::zeilen([&] {
        std::string crlf;
        for (char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        return crlf;
    }());
    // Returns the first line with the given start, or a text that cannot equal any expected line,
    // so a missing line shows up readably in the failure.
    auto zeileMit = [&](const std::string& anfang) {
        for (const std::string& s : z)
            if (s.rfind(anfang, 0) == 0) return s;
        return std::string("(keine Zeile ") + anfang + ")";
    };
    EXPECT_EQ(z[0], "Netzauswertung");
    EXPECT_EQ(zeileMit("Grenzen"),
              "Grenzen: R 120 Pa/m, v 1 m/s, Autorität 0.3, Geräusch dpk 20000 Pa");
    // flows per second, as the project gives them
    EXPECT_EQ(zeileMit("    Kopfstrang"),
              "    Kopfstrang           Anfang Ende   m' [kg/s]  V' [m3/s]   dp [Pa]   H [m]   "
              "Index");
    // Per second: 1.00 kg/s, 0.001000 m3/s, 8417 Pa and 0.86 m head, strand 1 as index.
    EXPECT_EQ(
        zeileMit("  1 Kessel               P"),
        "  1 Kessel               P      R           1.00   0.001000      8417    0.86       1");
    EXPECT_EQ(zeileMit("    Strang               Ref"),
              "    Strang               Ref Kreis  verfügbar [Pa] benötigt [Pa]  Reserve [Pa]  "
              "Index");
    EXPECT_EQ(zeileMit("  3 Zweig                "),
              "  3 Zweig                  4     4            4000           500          3500");
    EXPECT_EQ(
        zeileMit("  4 Kreis 2                -"),
        "  4 Kreis 2                -     4           30000         30000             0  Index");
    EXPECT_EQ(zeileMit("    Strang       Teilstr."),
              "    Strang       Teilstr.   Art  Stufe  kv [m3/s] dpk [Pa]    dp zu  Aut. Hinweise");
    // The same valve as in the JSON: kv 0.001000 m3/s, authority rounded to 0.83.
    EXPECT_EQ(zeileMit("  4 Kreis 2    1"), "  4 Kreis 2    1 TS1        kv           0.001000    "
                                            "25000    30000  0.83 Geräusch > 20000 Pa");
    EXPECT_EQ(zeileMit("  1 Kessel     3"),
              "  1 Kessel     3 TS3        dp           0.010000     1000     8417       Bauteil");
    EXPECT_EQ(zeileMit("  2 ohne Ventil     1 TS1               v"),
              "  2 ohne Ventil     1 TS1               v [m/s]         1.02        1.00");
}

// The format follows the extension, regardless of case: "a.JSON" gets exactly the JSON text.
TEST(AuswertungDatei, SavedAsJsonOrText) {
    auto p = zweiKreise();
    const Netzauswertung a = berechnetAusgewertet(*p);
    test::TempOrdner o;
    ASSERT_TRUE(auswertungSpeichern(*p, a, o.datei("a.JSON")).ok);
    EXPECT_EQ(test::lesen(o.datei("a.JSON")), auswertungJson(*p, a));
    ASSERT_TRUE(auswertungSpeichern(*p, a, o.datei("a.txt")).ok);
    const std::string text = test::lesen(o.datei("a.txt"));
    // Windows-1252 with CR LF: "Stränge" with a single byte 0xE4
    EXPECT_TRUE(enthaelt(text, "Str\xE4nge\r\n"));
    // After converting back to UTF-8, the first line break of the text file is a CR LF pair.
    EXPECT_EQ(cp1252ZuUtf8(text).find('\n'), cp1252ZuUtf8(text).find("\r\n") + 1);
    // A path into a missing folder fails, and the message starts with the path and a colon.
    const DateiMeldung m = auswertungSpeichern(*p, a, o.datei("fehlt/a.json"));
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Speichern von " + o.datei("fehlt/a.json") + ": ", 0), 0u);
}

} // namespace
} // namespace vornak
