// The network evaluation as JSON and as the appendix "Netzauswertung".
#include "files/auswertungdatei.hpp"

#include "calc/stufenwirkung.hpp"
#include "files/dateizugriff.hpp"
#include "model/formatnum.hpp"
#include "model/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vornak {

namespace {

// ---- JSON -------------------------------------------------------------------

// A JSON number with seven significant digits (the figures come from single-
// precision results); null when it is not finite.
std::string jZahl(double v) {
    // JSON has no NaN or infinity, hence null, and -0 is written as 0. Precision 7 in general
    // format gives 1234.568 for 1234.5678 and 1.234568e+07 for 12345678.
    if (!std::isfinite(v)) return "null";
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v == 0 ? 0.0 : v,
                                 std::chars_format::general, 7);
    return std::string(puffer, r.ptr);
}

// The flag says whether the figure exists. Without it, null is written whatever v holds.
std::string jZahl(bool da, double v) {
    return da ? jZahl(v) : "null";
}

std::string jText(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\t':
            r += "\\t";
            break;
        default:
            if (c < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                r += u;
            } else {
                r += static_cast<char>(c);
            }
        }
    }
    return r + "\"";
}

// An object's members, one line per object in the arrays.
class Objekt {
  public:
    // wert goes in as it is and must already be JSON text, such as a jZahl, jText, jGanz or a
    // literal. The name is not escaped.
    Objekt& feld(const char* name, const std::string& wert) {
        if (!s_.empty()) s_ += ", ";
        s_ += '"';
        s_ += name;
        s_ += "\": ";
        s_ += wert;
        return *this;
    }
    std::string text() const { return "{" + s_ + "}"; }

  private:
    std::string s_;
};

std::string jListe(const std::vector<std::string>& elemente, const char* einzug) {
    // An empty array stays on one line. Otherwise each element gets its own CR LF line with einzug
    // in front and commas between.
    if (elemente.empty()) return "[]";
    std::string r = "[\r\n";
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        r += einzug;
        r += elemente[i];
        if (i + 1 < elemente.size()) r += ',';
        r += "\r\n";
    }
    // The closing bracket is indented two columns less than the elements, so "    " gives "  ",
    // the indent of the member that opened the array.
    r += std::string(einzug).substr(2);
    return r + "]";
}

// Unlike jListe, the texts are escaped here and the array stays on one line.
std::string jTextListe(const std::vector<std::string>& texte) {
    std::string r = "[";
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i > 0) r += ", ";
        r += jText(texte[i]);
    }
    return r + "]";
}

std::string jGanz(long v) {
    return std::to_string(v);
}

const char* groesseName(GrenzUeberschreitung::Groesse g) {
    // Every value other than R maps to "v".
    return g == GrenzUeberschreitung::Groesse::R ? "R" : "v";
}

// ---- appendix ---------------------------------------------------------------

std::string zahl(double v, int breite, int stellen) {
    // Passes through float into formatNum, padded to breite with stellen decimals.
    return formatNum(static_cast<float>(v), breite, stellen);
}

std::string nummer(int v, int breite) {
    // Right-aligned in breite columns, so the numbers line up under right-ended headings.
    return fitRechts(std::to_string(v), static_cast<std::size_t>(breite));
}

// Builds the lines of the appendix.
class Anhang {
  public:
    // Flows are held per second. Time unit 1 shows them per hour with factor 3600 and "h"; any
    // other value shows them per second with factor 1.
    Anhang(const Projekt& p, const Netzauswertung& a)
        : p_(p), a_(a), zeit_(p.Grd.Tim == 1 ? 3600.0 : 1.0), je_(p.Grd.Tim == 1 ? "h" : "s") {}

    std::vector<AnhangZeile> zeilen() {
        // The order is title, limits, any incompleteness with its messages at column 2, the
        // legend, then four tables. Each table opens with a blank line, a title and a table
        // heading.
        b_.titel("Netzauswertung");
        b_.leer();
        grenzwerte();
        if (!a_.vollstaendig) {
            b_.zeile().posten.push_back({0, "Unvollständig:", true});
            for (const std::string& m : a_.meldungen) b_.text(2, m);
        }
        b_.leer();
        b_.legende("verfügbar",
                   "Druckdifferenz zwischen Anfangs- und Endpunkt des Strangs aus dem");
        // The empty name continues the "verfügbar" legend on a second line at column 12.
        b_.legende("", "Referenzstrang; beim Kopfstrang eines Kreises die Förderhöhe");
        b_.legende("benötigt",
                   "Druckverlust des Strangs ohne das Stellorgan \"dp aus Referenzstrang\"");
        b_.legende("Reserve", "verfügbar - benötigt; Index: der ungünstigste Strang des Kreises");
        b_.legende("dp zu", "Druckdifferenz am geschlossenen Stellorgan; Autorität = dpk / dp zu");
        kreise();
        straenge();
        ventile();
        grenzen();
        return b_.fertig();
    }

  private:
    std::string strangName(int S, std::size_t breite) const {
        // Three columns of number, a blank and the fitted name make 4 + breite columns: 24 for
        // breite 20, ending before the next item at column 25.
        return nummer(S, 3) + " " + fitLinks(p_.St(S).Rbez, breite);
    }
    std::string streckenName(int S, int N, std::size_t breite) const {
        return nummer(N, 2) + " " + fitLinks(p_.T(N, S).Tsbez, breite);
    }

    void grenzwerte() {
        const Leitungsgrenzen& l = a_.grenzen.fuer(a_.medium);
        auto wert = [](double v, const char* einheit) {
            // A limit of zero or less means none and shows as "ohne".
            return v > 0 ? kurzZahl(v, ".") + einheit : std::string("ohne");
        };
        b_.text(0, std::string("Medium: ") +
                       (a_.medium == Medium::Gas ? "Gas in Kanälen" : "Flüssigkeit in Rohren"));
        b_.text(0, "Grenzen: R " + wert(l.rMax, " Pa/m") + ", v " + wert(l.vMax, " m/s") +
                       ", Autorität " + wert(a_.grenzen.autoritaetMin, "") + ", Geräusch dpk " +
                       wert(l.dpGeraeusch, " Pa"));
    }

    void kreise() {
        b_.leer();
        b_.titel("Kreise und Betriebspunkte");
        // Right headings end just before the column where their right-aligned numbers end: m' at
        // 38 with width 10 fills 38 to 47, and its heading ends at 47.
        b_.kopf({{4, "Kopfstrang"}, {25, "Anfang"}, {32, "Ende"}}, {{48, "m' [kg/" + je_ + "]"},
                                                                    {59, "V' [m3/" + je_ + "]"},
                                                                    {69, "dp [Pa]"},
                                                                    {77, "H [m]"},
                                                                    {85, "Index"}});
        if (a_.kreise.empty()) b_.text(0, "Keine Kreise");
        for (const KreisAuswertung& k : a_.kreise) {
            AnhangZeile& z = b_.zeile();
            z.posten.push_back({0, strangName(k.kreis.kopf, 20), false});
            z.posten.push_back({25, fitLinks(k.kreis.anfang, 6), false});
            z.posten.push_back({32, fitLinks(k.kreis.ende, 6), false});
            if (k.mitBetriebspunkt) {
                z.posten.push_back({38, zahl(k.kreis.massenstrom * zeit_, 10, 2), false});
                z.posten.push_back(
                    {49, zahl(k.kreis.volumenstrom * zeit_, 10, zeit_ > 1 ? 4 : 6), false});
                z.posten.push_back({60, zahl(k.kreis.foerderhoehe, 9, 0), false});
                if (k.mitFoerderhoeheM)
                    z.posten.push_back({70, zahl(k.foerderhoeheM, 7, 2), false});
            } else {
                z.posten.push_back({38, "nicht berechnet", false});
            }
            // Without an index strand, a question mark stands right-aligned in the five Index
            // columns.
            z.posten.push_back({80, k.indexStrang > 0 ? nummer(k.indexStrang, 5) : "    ?", false});
        }
    }

    void straenge() {
        b_.leer();
        b_.titel("Stränge");
        b_.kopf({{4, "Strang"}, {80, "Index"}}, {{28, "Ref"},
                                                 {34, "Kreis"},
                                                 {50, "verfügbar [Pa]"},
                                                 {64, "benötigt [Pa]"},
                                                 {78, "Reserve [Pa]"}});
        for (const StrangAuswertung& s : a_.straenge) {
            AnhangZeile& z = b_.zeile();
            z.posten.push_back({0, strangName(s.strang, 20), false});
            // A missing reference or circuit shows a right-aligned dash in its columns.
            z.posten.push_back({25, s.referenz > 0 ? nummer(s.referenz, 3) : "  -", false});
            z.posten.push_back({29, s.kopf > 0 ? nummer(s.kopf, 5) : "    -", false});
            if (s.mitWerten) {
                z.posten.push_back({38, zahl(s.verfuegbar, 12, 0), false});
                z.posten.push_back({52, zahl(s.benoetigt, 12, 0), false});
                z.posten.push_back({66, zahl(s.reserve, 12, 0), false});
                if (s.index) z.posten.push_back({80, "Index", true});
            } else {
                // Without figures, the reason fills the row from column 36, cut to the 57 columns
                // left.
                z.posten.push_back({36, links(s.grund, kAnhangBreite - 36), false});
            }
        }
        if (a_.straenge.empty()) b_.text(0, "Keine Stränge");
    }

    void ventile() {
        b_.leer();
        b_.titel("Stellorgane");
        b_.kopf({{4, "Strang"}, {17, "Teilstr."}, {28, "Art"}, {33, "Stufe"}, {74, "Hinweise"}},
                {{49, "kv [m3/" + je_ + "]"}, {58, "dpk [Pa]"}, {67, "dp zu"}, {73, "Aut."}});
        if (a_.ventile.empty()) b_.text(0, "Keine Stellorgane");
        for (const VentilAuswertung& v : a_.ventile) {
            AnhangZeile& z = b_.zeile();
            // Width 9 gives 13 columns (0 to 12). The section name at 14 takes 12 columns (14 to
            // 25), ending before Art at 28.
            z.posten.push_back({0, strangName(v.strang, 9), false});
            z.posten.push_back({14, streckenName(v.strang, v.teilstrecke, 9), false});
            // Mode 1 shows "kv", 2 shows "dp", and any other mode "Rest".
            z.posten.push_back({28, v.modus == 1 ? "kv" : v.modus == 2 ? "dp" : "Rest", false});
            z.posten.push_back({33, fitLinks(v.stufe, 6), false});
            // kv per second is a small number: more decimals
            if (v.mitKv) z.posten.push_back({40, zahl(v.kv * zeit_, 9, zeit_ > 1 ? 3 : 6), false});
            if (v.mitDpk) z.posten.push_back({50, zahl(v.dpk, 8, 0), false});
            if (v.mitGeschlossen) z.posten.push_back({59, zahl(v.geschlossen, 8, 0), false});
            if (v.mitAutoritaet) z.posten.push_back({68, zahl(v.autoritaet, 5, 2), false});
            const std::vector<std::string> h =
                ventilHinweisTexte(v.hinweise, a_.grenzen, a_.medium, ".");
            for (std::size_t i = 0; i < h.size(); ++i) {
                // The first hint joins the valve's own line through letzte. Each further hint gets
                // a new line with only that hint, cut to the 19 columns from 74 to the edge.
                AnhangZeile& ziel = i == 0 ? b_.letzte() : b_.zeile();
                ziel.posten.push_back({74, links(h[i], kAnhangBreite - 74), false});
            }
        }
    }

    void grenzen() {
        b_.leer();
        b_.titel("Teilstrecken über den Auslegungsgrenzen");
        b_.kopf({{4, "Strang"}, {22, "Teilstrecke"}, {40, "Größe"}},
                {{60, "Wert"}, {72, "Grenze"}});
        if (a_.ueberschritten.empty()) b_.text(0, "Keine");
        for (const GrenzUeberschreitung& u : a_.ueberschritten) {
            const bool r = u.groesse == GrenzUeberschreitung::Groesse::R;
            AnhangZeile& z = b_.zeile();
            // Strand (0 to 17) and section (19 to 36) take 18 columns each, ending before Größe at
            // 40.
            z.posten.push_back({0, strangName(u.strang, 14), false});
            z.posten.push_back({19, streckenName(u.strang, u.teilstrecke, 15), false});
            z.posten.push_back({40, r ? "R [Pa/m]" : "v [m/s]", false});
            z.posten.push_back({50, zahl(u.wert, 10, 2), false});
            z.posten.push_back({62, zahl(u.grenze, 10, 2), false});
        }
    }

    const Projekt& p_;
    const Netzauswertung& a_;
    const double zeit_;
    const std::string je_;
    AnhangBau b_;
};

} // namespace

std::vector<AnhangZeile> auswertungAnhang(const Projekt& p, const Netzauswertung& a) {
    return Anhang(p, a).zeilen();
}

std::string auswertungJson(const Projekt& p, const Netzauswertung& a) {
    (void)p;
    const Leitungsgrenzen& l = a.grenzen.fuer(a.medium);
    // Limits of zero or less mean none and are written as null.
    auto grenze = [](double v) { return v > 0 ? jZahl(v) : std::string("null"); };

    std::vector<std::string> kreise;
    for (const KreisAuswertung& k : a.kreise) {
        std::vector<std::string> straenge;
        // The circuit's strands as a one-line array of integers.
        for (int S : k.kreis.straenge) straenge.push_back(jGanz(S));
        std::string liste = "[";
        for (std::size_t i = 0; i < straenge.size(); ++i)
            liste += (i > 0 ? ", " : "") + straenge[i];
        liste += "]";
        kreise.push_back(
            Objekt()
                .feld("strang", jGanz(k.kreis.kopf))
                .feld("foerderstrom_kgh", jZahl(k.mitBetriebspunkt, k.kreis.massenstrom * 3600))
                .feld("foerderstrom_m3h", jZahl(k.mitBetriebspunkt, k.kreis.volumenstrom * 3600))
                .feld("foerderhoehe_pa", jZahl(k.mitBetriebspunkt, k.kreis.foerderhoehe))
                .feld("index_strang", k.indexStrang > 0 ? jGanz(k.indexStrang) : "null")
                .feld("foerderhoehe_m", jZahl(k.mitFoerderhoeheM, k.foerderhoeheM))
                .feld("anfang", jText(k.kreis.anfang))
                .feld("ende", jText(k.kreis.ende))
                .feld("straenge", liste)
                .text());
    }
    std::vector<std::string> straenge;
    for (const StrangAuswertung& s : a.straenge) {
        straenge.push_back(Objekt()
                               .feld("strang", jGanz(s.strang))
                               .feld("referenz", s.referenz > 0 ? jGanz(s.referenz) : "null")
                               .feld("verfuegbar_pa", jZahl(s.mitWerten, s.verfuegbar))
                               .feld("benoetigt_pa", jZahl(s.mitWerten, s.benoetigt))
                               .feld("reserve_pa", jZahl(s.mitWerten, s.reserve))
                               .feld("kreis", s.kopf > 0 ? jGanz(s.kopf) : "null")
                               .feld("index", s.index ? "true" : "false")
                               .feld("grund", s.grund.empty() ? "null" : jText(s.grund))
                               .text());
    }
    std::vector<std::string> ventile;
    for (const VentilAuswertung& v : a.ventile) {
        ventile.push_back(Objekt()
                              .feld("strang", jGanz(v.strang))
                              .feld("teilstrecke", jGanz(v.teilstrecke))
                              .feld("dpk_pa", jZahl(v.mitDpk, v.dpk))
                              .feld("autoritaet", jZahl(v.mitAutoritaet, v.autoritaet))
                              .feld("hinweise", jTextListe(ventilHinweisSchluessel(v.hinweise)))
                              .feld("modus", jGanz(v.modus))
                              .feld("voreinstellung", v.stufe.empty() ? "null" : jText(v.stufe))
                              .feld("kv_m3h", jZahl(v.mitKv, v.kv * 3600))
                              .feld("dp_geschlossen_pa", jZahl(v.mitGeschlossen, v.geschlossen))
                              .text());
    }
    std::vector<std::string> ueber;
    for (const GrenzUeberschreitung& u : a.ueberschritten) {
        ueber.push_back(Objekt()
                            .feld("strang", jGanz(u.strang))
                            .feld("teilstrecke", jGanz(u.teilstrecke))
                            .feld("groesse", jText(groesseName(u.groesse)))
                            .feld("wert", jZahl(u.wert))
                            .feld("grenze", jZahl(u.grenze))
                            .text());
    }

    // Top-level members come in this fixed order, one per CR LF line, with the four arrays last.
    // The last member has no trailing comma.
    std::string r = "{\r\n";
    r += "  \"vollstaendig\": " + std::string(a.vollstaendig ? "true" : "false") + ",\r\n";
    r += "  \"meldungen\": " + jTextListe(a.meldungen) + ",\r\n";
    r += "  \"medium\": " + jText(a.medium == Medium::Gas ? "gas" : "fluessigkeit") + ",\r\n";
    r += "  \"grenzwerte\": " +
         Objekt()
             .feld("r_max_pa_m", grenze(l.rMax))
             .feld("v_max_m_s", grenze(l.vMax))
             .feld("autoritaet_min", grenze(a.grenzen.autoritaetMin))
             .feld("dp_geraeusch_pa", grenze(l.dpGeraeusch))
             .text() +
         ",\r\n";
    r += "  \"kreise\": " + jListe(kreise, "    ") + ",\r\n";
    r += "  \"straenge\": " + jListe(straenge, "    ") + ",\r\n";
    r += "  \"stellorgane\": " + jListe(ventile, "    ") + ",\r\n";
    r += "  \"grenzen\": " + jListe(ueber, "    ") + "\r\n";
    r += "}\r\n";
    return r;
}

std::string auswertungBytes(const Projekt& p, const Netzauswertung& a, const std::string& pfad) {
    if (endetMitOhneFall(pfad, ".json")) return auswertungJson(p, a);
    const std::string text = anhangText(auswertungAnhang(p, a));
    std::string crlf;
    // Each "\n" becomes "\r\n" before the code-page conversion. The reserve allows about one line
    // break per 40 characters.
    crlf.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return utf8ZuCp1252(crlf);
}

DateiMeldung auswertungSpeichern(const Projekt& p, const Netzauswertung& a,
                                 const std::string& pfad) {
    std::string fehler;
    // Success returns a default DateiMeldung.
    if (!dateiSicherSchreiben(pfad, auswertungBytes(p, a, pfad), fehler))
        return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    return {};
}

} // namespace vornak
