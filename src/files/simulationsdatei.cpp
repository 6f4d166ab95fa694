// The results of the network simulation as JSON.
#include "files/simulationsdatei.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vornak {

namespace {

constexpr const char* kZeilenende = "\r\n";

// A JSON number with seven significant digits; null when there is none.
std::string zahl(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";
    char puffer[40];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 7);
    return std::string(puffer, r.ptr);
}

std::string text(const std::string& s) {
    std::string t = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            t += '\\';
            t += c;
        } else if (u < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", u);
            t += puffer;
        } else {
            t += c;
        }
    }
    return t + '"';
}

std::string textOderNull(const std::string& s) {
    return s.empty() ? "null" : text(s);
}

std::string liste(const std::vector<int>& v) {
    std::string t = "[";
    for (std::size_t i = 0; i < v.size(); ++i) t += (i ? ", " : "") + std::to_string(v[i]);
    return t + "]";
}

std::string wahr(bool b) {
    return b ? "true" : "false";
}

// Per hour.
double jeStunde(double kgs) {
    return kgs * 3600;
}

void fall(std::string& aus, const SimFall& f, bool letzter) {
    aus += "    {";
    aus += kZeilenende;
    aus += "      \"name\": " + text(f.name) + "," + kZeilenende;
    aus += "      \"geschlossen\": " + liste(f.geschlossen) + "," + kZeilenende;
    aus += "      \"fehler\": " + textOderNull(f.fehler) + "," + kZeilenende;
    aus += "      \"iterationen\": " + std::to_string(f.iterationen) + "," + kZeilenende;
    aus += "      \"pumpen\": [";
    for (std::size_t i = 0; i < f.pumpen.size(); ++i) {
        const SimPumpenPunkt& p = f.pumpen[i];
        aus += std::string(i ? "," : "") + kZeilenende +
               "        {\"strang\": " + std::to_string(p.kopf) +
               ", \"durchfluss_kgh\": " + zahl(jeStunde(p.strom)) +
               ", \"foerderhoehe_pa\": " + zahl(p.druck) + "}";
    }
    aus += std::string(f.pumpen.empty() ? "" : kZeilenende) + (f.pumpen.empty() ? "" : "      ") +
           "]," + kZeilenende;
    aus += "      \"teilstrecken\": [";
    for (std::size_t i = 0; i < f.teilstrecken.size(); ++i) {
        const SimTeilstrecke& t = f.teilstrecken[i];
        std::vector<std::string> hinweise;
        if (t.zu) hinweise.push_back("geschlossen");
        if (t.hinweisAbweichung) hinweise.push_back("abweichung");
        if (t.hinweisGeraeusch) hinweise.push_back("geraeusch");
        std::string h = "[";
        for (std::size_t k = 0; k < hinweise.size(); ++k) h += (k ? ", " : "") + text(hinweise[k]);
        h += "]";
        aus += std::string(i ? "," : "") + kZeilenende +
               "        {\"strang\": " + std::to_string(t.strang) +
               ", \"teilstrecke\": " + std::to_string(t.teilstrecke) +
               ", \"durchfluss_kgh\": " + zahl(jeStunde(t.strom)) +
               ", \"auslegung_kgh\": " + zahl(jeStunde(t.auslegung)) +
               ", \"abweichung_prozent\": " + zahl(t.abweichung) +
               ", \"dpk_pa\": " + (t.mitDpk ? zahl(t.dpk) : "null") + ", \"hinweise\": " + h + "}";
    }
    aus += std::string(f.teilstrecken.empty() ? "" : kZeilenende) +
           (f.teilstrecken.empty() ? "" : "      ") + "]," + kZeilenende;
    aus += "      \"empfehlungen\": [";
    for (std::size_t i = 0; i < f.empfehlungen.size(); ++i) {
        const SimEmpfehlung& e = f.empfehlungen[i];
        aus += std::string(i ? "," : "") + kZeilenende +
               "        {\"kreis\": " + std::to_string(e.kopf) +
               ", \"strang\": " + std::to_string(e.strang) +
               ", \"teilstrecke\": " + (e.teilstrecke ? std::to_string(e.teilstrecke) : "null") +
               ", \"von\": " + text(e.von) + ", \"bis\": " + text(e.bis) +
               ", \"sollwert_pa\": " + zahl(e.sollwert) + ", \"fuer\": " + liste(e.fuer) +
               ", \"wirksam\": " + wahr(e.wirksam) + ", \"text\": " + text(empfehlungText(e, ".")) +
               "}";
    }
    aus += std::string(f.empfehlungen.empty() ? "" : kZeilenende) +
           (f.empfehlungen.empty() ? "" : "      ") + "]" + kZeilenende;
    aus += std::string("    }") + (letzter ? "" : ",") + kZeilenende;
}

} // namespace

std::string simulationJson(const SimErgebnis& e) {
    std::string aus = "{";
    aus += kZeilenende;
    aus += std::string("  \"pumpe\": ") + text(pumpenName(e.vorgaben.pumpe)) + "," + kZeilenende;
    aus += "  \"stetig\": " + wahr(e.vorgaben.stetig) + "," + kZeilenende;
    aus += "  \"geraeuschgrenze_pa\": " +
           (e.vorgaben.geraeuschGrenze > 0 ? zahl(e.vorgaben.geraeuschGrenze) : "null") + "," +
           kZeilenende;
    aus += "  \"fehler\": " + textOderNull(e.fehler) + "," + kZeilenende;
    aus += "  \"faelle\": [";
    aus += kZeilenende;
    for (std::size_t i = 0; i < e.faelle.size(); ++i)
        fall(aus, e.faelle[i], i + 1 == e.faelle.size());
    aus += "  ]";
    aus += kZeilenende;
    aus += "}";
    aus += kZeilenende;
    return aus;
}

} // namespace vornak
