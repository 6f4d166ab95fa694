// The section results as a semicolon-separated table.
#include "files/csvexport.hpp"

#include "calc/stufenwirkung.hpp"
#include "files/dateizugriff.hpp"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vornak {

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kZeilenende = "\r\n";

// A spreadsheet skips blanks and control characters in front of a cell and
// may take what follows for a formula.
bool wieFormel(std::string_view s) {
    // A leading tab or carriage return marks the text at once, before any skipping.
    if (!s.empty() && (s[0] == '\t' || s[0] == '\r')) return true;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Skips blanks, control bytes and DEL, so "  =A1" is read from "=A1" and counts as a
        // formula.
        if (c <= 0x20 || c == 0x7F) {
            ++i;
        } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0xA0) {
            i += 2; // a control character U+0080..U+009F or the no-break space
        } else {
            break;
        }
    }
    // Only the first character after the skipped prefix decides. Text such as "-5" is marked too,
    // while empty text and text of skipped characters only are not.
    return i < s.size() && (s[i] == '=' || s[i] == '+' || s[i] == '-' || s[i] == '@');
}

// A text field: in double quotes (inner quotes doubled) when it holds the
// separator, a quote or a line break. A text that a spreadsheet would take for
// a formula gets a leading apostrophe.
std::string textFeld(std::string_view s) {
    std::string t;
    // The apostrophe goes in before quoting, so it ends up inside the quotes.
    if (wieFormel(s)) t = "'";
    t += s;
    // When quoting is needed, each quote is doubled: a;"b becomes "a;""b" with outer quotes.
    if (t.find_first_of(";\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

std::string signifikant(double v, const std::string& dezimal) {
    // Non-finite values give an empty cell.
    if (!std::isfinite(v)) return {};
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v == 0 ? 0.0 : v,
                                 std::chars_format::general, 7);
    std::string t(puffer, r.ptr);
    const std::size_t punkt = t.find('.');
    // The general format gives at most one point, and it is replaced by the chosen sign: 1234.5678
    // with "," becomes 1234,568.
    if (punkt != std::string::npos) t.replace(punkt, 1, dezimal);
    return t;
}

// Shape codes 0, 1 and 2 have names; any other code gives an empty cell.
const char* formText(Int rk) {
    switch (rk) {
    case 0:
        return "Rund";
    case 1:
        return "Rechteckig";
    case 2:
        return "Allgemeine Form";
    default:
        return "";
    }
}

// Builds the fields of one row.
class Zeile {
  public:
    void text(std::string_view s) { neu(TabellenFeld::Art::Text).text = std::string(s); }
    void zahl(double v) { neu(TabellenFeld::Art::Zahl).wert = v; }
    // A value converted to the shown time unit: seven significant digits, so
    // that 60 kg/h stays "60" and does not show the rounding of the conversion.
    void umgerechnet(double v) { neu(TabellenFeld::Art::Umgerechnet).wert = v; }
    void fest(double v, int stellen) {
        TabellenFeld& f = neu(TabellenFeld::Art::Fest);
        f.wert = v;
        f.stellen = stellen;
    }
    void ganz(long v) { neu(TabellenFeld::Art::Ganz).wert = static_cast<double>(v); }
    void leer() { neu(TabellenFeld::Art::Leer); }
    // Marks the field added last.
    void markieren(bool m = true) { felder_.back().markiert = m; }
    // Callable only on an rvalue Zeile, and it moves the fields out.
    std::vector<TabellenFeld> felder() && { return std::move(felder_); }

  private:
    // A new field has only its kind set. Callers fill wert, text or stellen afterwards.
    TabellenFeld& neu(TabellenFeld::Art art) {
        felder_.emplace_back();
        felder_.back().art = art;
        return felder_.back();
    }
    std::vector<TabellenFeld> felder_;
};

std::string dezimalFuerTabelle(const std::string& dezimal) {
    // A sign that is empty, or that holds the separator, a quote or a line break, falls back to
    // ".". Number cells therefore never need quoting.
    return dezimal.empty() || dezimal.find_first_of(";\"\r\n") != std::string::npos ? "." : dezimal;
}

} // namespace

std::vector<std::string> tabellenKopf(const Projekt& p) {
    const std::string je = p.Grd.Tim == 1 ? "h]" : "s]";
    // One heading per field of tabellenZeile, in the same order, 45 columns in all.
    return {"Strang", "Strang-Bez", "Teilstrecke", "Teilstr-Bez", "Anfang", "Ende", "m' [kg/" + je,
            "V' [m3/" + je, "Parallel", "Rohr/Kanal", "D [m]", "a [m]", "b [m]", "L [m]", "Dh [m]",
            "A [m2]", "v [m/s]", "Re [-]", "lamda [-]", "Strömung", "R [Pa/m]", "dpl [Pa]",
            "dpz [Pa]", "dpk [Pa]", "dp [Pa]", "kv [m3/" + je, "Stellorgan Nr.", "Voreinstellung",
            "kv Stufe [m3/" + je, "m' Stufe je Weg [kg/" + je, "dpk Stufe [Pa]", "Abweichung [%]",
            "Abweichung über ±10 %", "OK",
            // the network evaluation
            "Kreis", "Indexstrang", "verfügbar [Pa]", "benötigt [Pa]", "Reserve [Pa]",
            "dpk Auslegung [Pa]", "dp zu [Pa]", "Autorität [-]", "Hinweise Stellorgan",
            "R über Grenze", "v über Grenze"};
}

std::vector<TabellenFeld> tabellenZeile(const Projekt& p, const Netzauswertung& a, int S, int N) {
    const double zeit = p.Grd.Tim == 1 ? 3600 : 1; // shown flows per hour or per second
    const Teilstrecke& t = p.T(N, S);
    Zeile z;
    z.ganz(S);
    z.text(p.St(S).Rbez);
    z.ganz(N);
    z.text(t.Tsbez);
    // The section starts at the end point of the section before it.
    z.text(p.T(N - 1, S).Pte);
    z.text(t.Pte);
    z.umgerechnet(static_cast<double>(t.Mp) * zeit);
    z.umgerechnet(static_cast<double>(t.Vp) * zeit);
    z.ganz(t.Par);
    z.text(formText(t.RK));
    // Each branch adds three fields so later columns stay aligned: the diameter for round, sides a
    // and b for rectangular, nothing for other shapes.
    if (t.RK == 0) {
        z.zahl(t.Dia);
        z.leer();
        z.leer();
    } else if (t.RK == 1) {
        z.leer();
        z.zahl(t.A1);
        z.zahl(t.A2);
    } else {
        z.leer();
        z.leer();
        z.leer();
    }
    z.zahl(t.Lang);
    z.zahl(t.Dh);
    z.zahl(t.Aa);
    z.zahl(t.Vv);
    bool rUeber = false, vUeber = false;
    // A section may exceed both limits, and each matching entry sets its own flag.
    for (const GrenzUeberschreitung& u : a.ueberschritten) {
        if (u.strang != S || u.teilstrecke != N) continue;
        (u.groesse == GrenzUeberschreitung::Groesse::R ? rUeber : vUeber) = true;
    }
    // Marks the velocity cell just added. The R cell is marked after Rr below.
    z.markieren(vUeber);
    z.zahl(t.Re);
    z.zahl(t.Lamda);
    z.text(t.Flow);
    z.zahl(t.Rr);
    z.markieren(rUeber);
    z.zahl(t.Dpl);
    z.zahl(t.Dpz);
    z.zahl(t.Dpk);
    z.zahl(t.Dp);
    // Kv and the valve number are filled only for Sto 1 to 3.
    if (t.Sto >= 1 && t.Sto <= 3) {
        z.umgerechnet(static_cast<double>(t.Kvb) * zeit);
        z.ganz(t.VEnr);
    } else {
        z.leer();
        z.leer();
    }
    z.text(t.VE);
    const StufenWirkung w = stufenWirkung(p, S, N);
    // Step bounds are per hour; the table shows them in the project's unit.
    const double wert = w.stufenWert / 3600 * zeit;
    // A kv step fills the kv column and a mass-flow step the m' column. Each leaves the other
    // empty.
    if (w.art == StufenWirkung::Art::Kv) {
        z.umgerechnet(wert);
        z.leer();
    } else if (w.art == StufenWirkung::Art::Massenstrom) {
        z.leer();
        z.umgerechnet(wert);
    } else {
        z.leer();
        z.leer();
    }
    if (w.mitDpk)
        z.fest(w.dpkStufe, 0);
    else
        z.leer();
    if (w.mitAbweichung)
        z.fest(abweichungGerundet(w), 1);
    else
        z.leer();
    z.text(abweichungAuffaellig(w) ? "ja" : "");
    z.text(t.Ok == kFalse ? "nein" : "ja");
    z.markieren(t.Ok == kFalse);

    // The network evaluation: the strand's figures on every section of it,
    // the valve's on its section.
    const StrangAuswertung* s = a.strang(S);
    // The strand's figures repeat on every section of the strand.
    if (s != nullptr && s->kopf > 0)
        z.ganz(s->kopf);
    else
        z.leer();
    z.text(s != nullptr && s->index ? "ja" : "");
    if (s != nullptr && s->mitWerten) {
        z.fest(s->verfuegbar, 1);
        z.fest(s->benoetigt, 1);
        z.fest(s->reserve, 1);
        // Only a reserve below minus kReserveGleich is marked, not one between that bound and
        // zero.
        z.markieren(s->reserve < -kReserveGleich);
    } else {
        z.leer();
        z.leer();
        z.leer();
    }
    const VentilAuswertung* v = a.ventil(S, N);
    if (v != nullptr && v->mitDpk)
        z.fest(v->dpk, 1);
    else
        z.leer();
    if (v != nullptr && v->mitGeschlossen)
        z.fest(v->geschlossen, 1);
    else
        z.leer();
    if (v != nullptr && v->mitAutoritaet) {
        z.fest(v->autoritaet, 3);
        z.markieren((v->hinweise & kAutoritaetNiedrig) != 0);
    } else {
        z.leer();
    }
    std::string hinweise;
    if (v != nullptr)
        for (const std::string& h : ventilHinweisTexte(v->hinweise, a.grenzen, a.medium, "."))
            hinweise += (hinweise.empty() ? "" : ", ") + h;
    z.text(hinweise);
    // Marked when any hint other than kBauteil is set.
    z.markieren(v != nullptr && (v->hinweise & ~static_cast<unsigned>(kBauteil)) != 0);
    z.text(rUeber ? "ja" : "");
    z.markieren(rUeber);
    z.text(vUeber ? "ja" : "");
    z.markieren(vUeber);
    return std::move(z).felder();
}

std::string feldText(const TabellenFeld& f, const std::string& dezimal) {
    // Zahl uses kurzZahl, Umgerechnet seven significant digits, Fest stellen decimals. Ganz is
    // held as a double and cast back to long, and Leer gives an empty cell.
    switch (f.art) {
    case TabellenFeld::Art::Text:
        return f.text;
    case TabellenFeld::Art::Zahl:
        return kurzZahl(f.wert, dezimal);
    case TabellenFeld::Art::Umgerechnet:
        return signifikant(f.wert, dezimal);
    case TabellenFeld::Art::Fest:
        return festZahl(f.wert, f.stellen, dezimal);
    case TabellenFeld::Art::Ganz:
        return std::to_string(static_cast<long>(f.wert));
    case TabellenFeld::Art::Leer:
        break;
    }
    return {};
}

std::string CsvText(const Projekt& p, const std::string& dezimal, const Auslegungsgrenzen& g) {
    const std::string dz = dezimalFuerTabelle(dezimal);
    // The evaluation is computed once and shared by all rows.
    const Netzauswertung a = netzAuswerten(p, g);
    std::string aus = kBom;
    // Fields are joined by kCsvTrenner, and each row ends with CR LF.
    auto anhaengen = [&aus](const std::vector<std::string>& felder) {
        for (std::size_t i = 0; i < felder.size(); ++i) {
            if (i > 0) aus += kCsvTrenner;
            aus += felder[i];
        }
        aus += kZeilenende;
    };
    std::vector<std::string> felder;
    for (const std::string& titel : tabellenKopf(p)) felder.push_back(textFeld(titel));
    anhaengen(felder);
    // Only occupied strands are written, in ascending order, each with sections 1 to anzahlTs.
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p, S)) continue;
        const int nts = anzahlTs(p, S);
        for (int N = 1; N <= nts; ++N) {
            felder.clear();
            for (const TabellenFeld& f : tabellenZeile(p, a, S, N))
                felder.push_back(f.art == TabellenFeld::Art::Text ? textFeld(f.text)
                                                                  : feldText(f, dz));
            anhaengen(felder);
        }
    }
    return aus;
}

DateiMeldung CsvSpeichern(const Projekt& p, const std::string& pfad, const std::string& dezimal,
                          const Auslegungsgrenzen& g) {
    std::string fehler;
    // the table never replaces the project it comes from
    for (const std::string* projekt : {&p.SpeicherPfad, &p.LesePfad}) {
        fehler = projektUeberschreibenGrund(pfad, *projekt);
        if (!fehler.empty()) return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    }
    if (!dateiSicherSchreiben(pfad, CsvText(p, dezimal, g), fehler))
        return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    return {};
}

} // namespace vornak
