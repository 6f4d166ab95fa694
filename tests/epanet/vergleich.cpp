// Writes the networks of the comparison with EPANET: the three examples and
// generated networks, each with both pump models EPANET knows, in the case
// "Auslegung" and one case "nur Strang S offen". For each it writes the EPANET
// input file NAME.inp and NAME.json with the simulation's flows of every open
// link, in m3/h under both friction laws:
//   {"programm": {"S1_1": 0.318, ...}, "swameejain": {...}}
// vergleich.mjs solves the input files with epanet-js and compares.
//   epanet_vergleich ORDNER

#include "../calc/zufallsnetz.hpp"
#include "calc/simulation.hpp"
#include "files/dateizugriff.hpp"
#include "files/epanetdatei.hpp"
#include "files/projektdatei.hpp"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

using namespace vornak;

namespace {

std::string zahl(double v) {
    char puffer[40];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 12);
    return std::string(puffer, r.ptr);
}

// The flows of the open links of a case, in m3/h, as JSON members.
std::string stroeme(const SimNetz& netz, const SimFall& f, double rho, PumpenArt pumpe) {
    std::string s;
    for (std::size_t i = 0; i < f.teilstrecken.size(); ++i) {
        const SimTeilstrecke& t = f.teilstrecken[i];
        if (t.zu) continue;
        const SimStrecke& st = netz.strecken[i];
        const std::string id = (st.dh > 0 || !st.ventil ? "S" : "V") + std::to_string(t.strang) +
                               "_" + std::to_string(t.teilstrecke);
        if (!s.empty()) s += ", ";
        s += "\"" + id + "\": " + zahl(t.strom / rho * 3600);
    }
    // The flow of the valve that stands for a pump of constant head is not
    // what EPANET balances (it holds the head with a huge coefficient); that of
    // a pump with a curve is.
    if (pumpe == PumpenArt::Kennlinie)
        for (const SimPumpenPunkt& pp : f.pumpen)
            s += ", \"P" + std::to_string(pp.kopf) + "\": " + zahl(pp.strom / rho * 3600);
    return "{" + s + "}";
}

bool schreiben(const std::string& pfad, const std::string& text) {
    std::string fehler;
    if (dateiSicherSchreiben(pfad, text, fehler)) return true;
    std::fprintf(stderr, "%s: %s\n", pfad.c_str(), fehler.c_str());
    return false;
}

// All runs of one network; false on a failure.
bool netz(const std::string& ordner, const std::string& name, const Projekt& p,
          const std::vector<Kreis>& kreise) {
    for (PumpenArt pumpe : {PumpenArt::Kennlinie, PumpenArt::Konstant}) {
        SimVorgaben v;
        v.pumpe = pumpe;
        SimErgebnis e[2];
        for (int g = 0; g < 2; ++g) {
            v.gesetz = g == 0 ? Reibungsgesetz::Programm : Reibungsgesetz::SwameeJain;
            e[g] = simulieren(p, kreise, v);
            if (!e[g].ok) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(),
                             e[g].fehler.empty() ? "Fall ohne Lösung" : e[g].fehler.c_str());
                return false;
            }
        }
        const SimNetz sn = simNetzBauen(p, kreise, false);
        for (std::size_t fi = 0; fi < e[0].faelle.size() && fi < 2; ++fi) {
            const SimFall& f = e[0].faelle[fi];
            const std::string lauf =
                name + "_" + pumpenName(pumpe) + (fi == 0 ? "_auslegung" : "_teillast");
            std::string inp, fehler;
            if (!epanetText(p, sn, pumpe, f.geschlossen, inp, fehler)) {
                std::fprintf(stderr, "%s: %s\n", lauf.c_str(), fehler.c_str());
                return false;
            }
            const std::string json =
                "{\"fall\": \"" + f.name + "\", \"teillast\": " + (fi == 0 ? "false" : "true") +
                ", \"programm\": " + stroeme(sn, f, sn.rho, pumpe) +
                ", \"swameejain\": " + stroeme(sn, e[1].faelle[fi], sn.rho, pumpe) + "}\n";
            if (!schreiben(pfadVerbinden(ordner, lauf + ".inp"), inp) ||
                !schreiben(pfadVerbinden(ordner, lauf + ".json"), json))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: epanet_vergleich ORDNER\n");
        return 2;
    }
    const std::string ordner = argv[1];
    bool gut = true;
    struct Beispiel {
        const char* datei;
        const char* name;
    };
    const Beispiel beispiele[] = {
        {"Heizung-Einfamilienhaus.dp", "heizung"},
        {"Lueftung-Buero.dp", "lueftung"},
        {"Kaelte-Sole.dp", "kaelte"},
    };
    for (const Beispiel& b : beispiele) {
        Projekt p;
        const DateiMeldung m =
            ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/" + b.datei);
        if (!m.ok) {
            std::fprintf(stderr, "%s\n", m.text.c_str());
            return 2;
        }
        NetzBerechnen(p);
        NetzBerechnen(p);
        gut = netz(ordner, b.name, p, kreiseFinden(p)) && gut;
    }
    int netze = 0;
    for (unsigned saat = 1; saat <= 24; ++saat) {
        const testnetz::Zufallsnetz n = testnetz::zufallsnetz(saat);
        if (!n.projekt) continue;
        ++netze;
        gut = netz(ordner, "netz" + std::to_string(saat), *n.projekt, n.kreise) && gut;
    }
    std::printf("%d generierte Netze geschrieben\n", netze);
    return gut && netze >= 20 ? 0 : 1;
}
