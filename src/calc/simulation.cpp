// The network simulation: the network of a project, its load cases and what
// they show.
#include "calc/simulation.hpp"

#include "calc/stufenwirkung.hpp"
#include "calc/texte.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace vornak {

namespace {

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

double d(Real v) {
    return static_cast<double>(v);
}

std::string strangText(int S) {
    return "Strang " + std::to_string(S);
}

// The kv per path (m3/s) at which the simulation takes the valve of section (N, S).
double ventilKv(const Projekt& p, int S, int N, bool stetig) {
    const Teilstrecke& t = p.T(N, S);
    const double bedarf = d(t.Kvb);
    if (stetig) return bedarf;
    if (t.VEnr >= 1 && t.VEnr <= kMaxV) {
        const Stellorgan& v = p.Sto[z(t.VEnr)];
        if (!v.Vfab.empty() && t.VE == texte::kMaxi && v.Kvs > 0) return d(v.Kvs) / 3600;
    }
    const StufenWirkung w = stufenWirkung(p, S, N);
    if (w.art == StufenWirkung::Art::Kv && w.stufenWert > 0) return w.stufenWert / 3600;
    if (w.art == StufenWirkung::Art::Massenstrom && w.bedarf > 0 && w.stufenWert > 0)
        return bedarf * w.stufenWert / w.bedarf;
    return bedarf;
}

// Nodes by point name; an unnamed point is the node of its strand and row.
class KnotenListe {
  public:
    explicit KnotenListe(std::vector<SimKnoten>& knoten) : knoten_(knoten) {}
    int knoten(const Projekt& p, int S, int N) {
        const std::string& name = p.T(N, S).Pte;
        if (name.empty()) {
            const auto [it, neu] = unbenannt_.try_emplace(S * (kMaxN + 1) + N, 0);
            if (neu) {
                it->second = static_cast<int>(knoten_.size());
                knoten_.push_back({"", S, N});
            }
            return it->second;
        }
        const auto [it, neu] = benannt_.try_emplace(name, 0);
        if (neu) {
            it->second = static_cast<int>(knoten_.size());
            knoten_.push_back({name, S, N});
        }
        return it->second;
    }

  private:
    std::vector<SimKnoten>& knoten_;
    std::unordered_map<std::string, int> benannt_;
    std::unordered_map<int, int> unbenannt_;
};

bool endlichNichtNegativ(double v) {
    return std::isfinite(v) && v >= 0;
}

// The section's link; false when its figures give no valid characteristic.
bool streckeBauen(const Projekt& p, int S, int N, bool stetig, SimStrecke& s) {
    const Teilstrecke& t = p.T(N, S);
    const Grundlagen& g = p.Grd;
    const double rho = d(g.Rhof);
    s.strang = S;
    s.teilstrecke = N;
    s.auslegung = d(t.Mp);
    s.par = t.Par < 1 ? 1 : t.Par;
    s.dh = t.Dh > 0 ? d(t.Dh) : 0;
    s.aa = d(t.Aa);
    s.lang = d(t.Lang);
    s.ks = d(t.Ks);
    s.zetot = d(t.Zetot);
    const double flaeche = s.par * s.aa; // all paths
    Widerstand& w = s.w;
    if (s.dh > 0) {
        if (!(flaeche > 0)) return false;
        w.a = s.lang / s.dh / (2 * rho * flaeche * flaeche);
        w.b = s.zetot / (2 * rho * flaeche * flaeche);
        w.reJeStrom = s.dh / (flaeche * d(g.Etaf));
        w.ks = s.ks;
        w.dh = s.dh;
    }
    s.ventil = t.Sto >= 1 && t.Sto <= 3;
    if (s.ventil) {
        s.kv = ventilKv(p, S, N, stetig);
        if (!(s.kv > 0)) return false;
        const double kvAlle = s.par * s.kv;
        s.dpkJe = d(g.Dp0) / (d(g.Rho0) * rho * kvAlle * kvAlle);
        w.b += s.dpkJe;
    }
    return s.auslegung > 0 && endlichNichtNegativ(w.a) && endlichNichtNegativ(w.b) &&
           endlichNichtNegativ(w.reJeStrom) && std::isfinite(s.dpkJe);
}

double gerundet(double prozent) {
    const double r = std::round(prozent * 10) / 10;
    return r == 0 ? 0.0 : r;
}

// Where the controllers go that keep the valves above the limit in case `f`
// below it; `druck` holds the node pressures of the case "Auslegung".
void empfehlungen(const Projekt& p, const SimNetz& netz, double grenze,
                  const std::vector<double>& druck, const SimFall& auslegung, SimFall& f) {
    if (!(grenze > 0)) return;
    // The difference at design between two nodes (NaN where unknown).
    auto differenz = [&](int von, int nach) { return druck[z(von)] - druck[z(nach)]; };
    auto strecke = [&](int S, int N) -> const SimStrecke& {
        return netz.strecken[z(netz.ersteStrecke[z(S)] + N - 1)];
    };
    auto strangDifferenz = [&](int X) {
        return differenz(strecke(X, 1).von, strecke(X, anzahlTs(p, X)).nach);
    };
    const std::vector<int> enden = endStraenge(p);
    std::map<std::tuple<int, int, int, bool>, SimEmpfehlung> nachOrt;
    auto eintragen = [&](int kopf, int X, int N, double soll, bool wirksam, int S) {
        SimEmpfehlung& e = nachOrt[{kopf, X, N, wirksam}];
        e.kopf = kopf;
        e.strang = X;
        e.teilstrecke = N;
        e.von = p.T(N == 0 ? 0 : N - 1, X).Pte;
        e.bis = p.T(N == 0 ? anzahlTs(p, X) : N, X).Pte;
        e.sollwert = soll;
        e.wirksam = wirksam;
        if (std::find(e.fuer.begin(), e.fuer.end(), S) == e.fuer.end()) e.fuer.push_back(S);
    };
    for (const SimTeilstrecke& t : f.teilstrecken) {
        if (!t.hinweisGeraeusch) continue;
        const int S = t.strang;
        const Kreis* k = nullptr;
        for (const Kreis& kk : netz.kreise)
            if (std::find(kk.straenge.begin(), kk.straenge.end(), S) != kk.straenge.end()) k = &kk;
        if (!k) continue;
        // From the strand up along its reference strands to the head strand.
        std::vector<int> kette{S};
        for (int X = S; X != k->kopf;) {
            const int R = p.St(X).Stref;
            if (R < 1 || R > kMaxS || netz.ersteStrecke[z(R)] < 0 ||
                std::find(kette.begin(), kette.end(), R) != kette.end()) {
                kette.resize(1);
                break;
            }
            kette.push_back(R);
            X = R;
        }
        int ort = 0;
        for (int X : kette) {
            const double dp = strangDifferenz(X);
            if (dp > 0 && dp <= grenze) ort = X;
        }
        if (ort != 0) {
            eintragen(k->kopf, ort, 0, strangDifferenz(ort), true, S);
            continue;
        }
        const SimTeilstrecke& a =
            auslegung.teilstrecken[z(netz.ersteStrecke[z(S)] + t.teilstrecke - 1)];
        const bool wirksam = a.mitDpk && a.dpk <= grenze;
        if (std::find(enden.begin(), enden.end(), S) != enden.end()) {
            eintragen(k->kopf, S, 0, strangDifferenz(S), wirksam, S);
        } else {
            const SimStrecke& s = strecke(S, t.teilstrecke);
            eintragen(k->kopf, S, t.teilstrecke, differenz(s.von, s.nach), wirksam, S);
        }
    }
    for (auto& [ort, e] : nachOrt) f.empfehlungen.push_back(std::move(e));
}

} // namespace

std::vector<int> endStraenge(const Projekt& p) {
    std::vector<int> aus;
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p, S)) continue;
        bool ventil = false;
        for (int N = 1; N <= anzahlTs(p, S); ++N) {
            const Int sto = p.T(N, S).Sto;
            ventil = ventil || (sto >= 1 && sto <= 3);
        }
        bool referenz = false;
        for (int j = 1; j <= kMaxS && !referenz; ++j)
            referenz = j != S && strangBelegt(p, j) && p.St(j).Stref == S;
        if (ventil && !referenz) aus.push_back(S);
    }
    return aus;
}

SimNetz simNetzBauen(const Projekt& p, const std::vector<Kreis>& kreise, bool stetig) {
    SimNetz n;
    if (p.T(0, 0).Ok != kTrue) {
        n.fehler = "Das Netz ist nicht korrekt berechnet.";
        return n;
    }
    if (kreise.empty()) {
        n.fehler = "Kein Kreis: kein Strang ohne Referenzstrang dient anderen als Referenz.";
        return n;
    }
    n.rho = d(p.Grd.Rhof);
    n.eta = d(p.Grd.Etaf);
    n.kreise = kreise;
    KnotenListe knoten(n.knoten);
    n.ersteStrecke.assign(z(kMaxS) + 1, -1);
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p, S)) continue;
        const int nts = anzahlTs(p, S);
        if (nts > 0) n.ersteStrecke[z(S)] = static_cast<int>(n.strecken.size());
        for (int N = 1; N <= nts; ++N) {
            SimStrecke s;
            if (!streckeBauen(p, S, N, stetig, s)) {
                n.fehler = strangText(S) + ", Teilstrecke " + std::to_string(N) +
                           ": kein gültiger Widerstand.";
                return n;
            }
            s.von = knoten.knoten(p, S, N - 1);
            s.nach = knoten.knoten(p, S, N);
            n.strecken.push_back(s);
        }
    }
    for (std::size_t i = 0; i < kreise.size(); ++i) {
        const Kreis& k = kreise[i];
        const int H = k.kopf;
        const std::string kreis = "Kreis " + std::to_string(H);
        if (!strangBelegt(p, H) || anzahlTs(p, H) == 0) {
            n.fehler = kreis + ": Strang ohne Teilstrecken.";
            return n;
        }
        if (!k.berechnet || !(k.massenstrom > 0) || !(k.foerderhoehe > 0) ||
            !std::isfinite(k.massenstrom) || !std::isfinite(k.foerderhoehe)) {
            n.fehler = kreis + ": kein Auslegungspunkt der Pumpe.";
            return n;
        }
        SimPumpe pu;
        pu.kreis = static_cast<int>(i);
        pu.von = knoten.knoten(p, H, anzahlTs(p, H));
        pu.nach = knoten.knoten(p, H, 0);
        if (pu.von == pu.nach) {
            n.fehler = kreis + ": Anfangs- und Endpunkt des Strangs sind gleich.";
            return n;
        }
        n.pumpen.push_back(pu);
    }
    return n;
}

NetzModell simModell(const SimNetz& netz, PumpenArt pumpe, const std::vector<int>& geschlossen,
                     std::vector<int>& strecke) {
    std::vector<char> zu(z(kMaxS) + 1, 0);
    for (int S : geschlossen)
        if (S >= 1 && S <= kMaxS) zu[z(S)] = 1;
    NetzModell m;
    m.knoten = static_cast<int>(netz.knoten.size());
    strecke.clear();
    for (std::size_t i = 0; i < netz.strecken.size(); ++i) {
        const SimStrecke& s = netz.strecken[i];
        if (s.ventil && zu[z(s.strang)]) continue;
        m.strecken.push_back({s.von, s.nach, s.w});
        strecke.push_back(static_cast<int>(i));
    }
    for (const SimPumpe& pu : netz.pumpen) {
        const Kreis& k = netz.kreise[z(pu.kreis)];
        NetzPumpe np;
        np.von = pu.von;
        np.nach = pu.nach;
        np.art = pumpe;
        np.druck = k.foerderhoehe;
        np.strom = k.massenstrom;
        m.pumpen.push_back(np);
    }
    return m;
}

SimErgebnis simulieren(const Projekt& p, const SimVorgaben& vorgaben) {
    return simulieren(p, kreiseFinden(p), vorgaben);
}

SimErgebnis simulieren(const Projekt& p, const std::vector<Kreis>& kreise,
                       const SimVorgaben& vorgaben) {
    SimErgebnis e;
    e.vorgaben = vorgaben;
    const SimNetz netz = simNetzBauen(p, kreise, vorgaben.stetig);
    if (!netz.fehler.empty()) {
        e.fehler = netz.fehler;
        return e;
    }

    // The load cases.
    std::vector<char> mitVentil(z(kMaxS) + 1, 0);
    for (const SimStrecke& s : netz.strecken)
        if (s.ventil) mitVentil[z(s.strang)] = 1;
    SimFall auslegung;
    auslegung.name = kSimAuslegung;
    e.faelle.push_back(auslegung);
    const std::vector<int> enden = endStraenge(p);
    for (int T : enden) {
        SimFall f;
        f.name = "nur " + strangText(T) + " offen";
        for (int U : enden)
            if (U != T) f.geschlossen.push_back(U);
        e.faelle.push_back(f);
    }
    std::set<int> auswahl;
    for (int S : vorgaben.geschlossen)
        if (S >= 1 && S <= kMaxS && mitVentil[z(S)]) auswahl.insert(S);
    if (!auswahl.empty()) {
        SimFall f;
        f.name = kSimAuswahl;
        f.geschlossen.assign(auswahl.begin(), auswahl.end());
        e.faelle.push_back(f);
    }

    LoeserVorgaben lv;
    lv.gesetz = vorgaben.gesetz;
    e.ok = true;
    std::vector<double> druckAuslegung;
    for (std::size_t fi = 0; fi < e.faelle.size(); ++fi) {
        SimFall& f = e.faelle[fi];
        std::vector<char> zu(z(kMaxS) + 1, 0);
        for (int S : f.geschlossen) zu[z(S)] = 1;
        std::vector<int> strecke;
        const NetzModell m = simModell(netz, vorgaben.pumpe, f.geschlossen, strecke);
        std::vector<double> start;
        start.reserve(strecke.size());
        for (int i : strecke) start.push_back(netz.strecken[z(i)].auslegung);
        const NetzLoesung l = netzLoesen(m, start, lv);
        f.iterationen = l.iterationen;
        f.bilanz = l.bilanz;
        if (fi == 0) {
            // At design every section must reach a pump.
            for (const NetzStrecke& s : m.strecken) {
                if (!l.ohnePumpe[z(s.von)]) continue;
                const SimStrecke& ss = netz.strecken[z(strecke[z(&s - m.strecken.data())])];
                e.fehler = strangText(ss.strang) + " ist mit keiner Pumpe verbunden.";
                e.ok = false;
                e.faelle.resize(1);
                f.fehler = e.fehler;
                return e;
            }
        }
        if (!l.ok) {
            f.fehler = l.fehler;
            if (l.fehlerStrecke >= 0) {
                const SimStrecke& s = netz.strecken[z(strecke[z(l.fehlerStrecke)])];
                f.fehler += " (" + strangText(s.strang) + ", Teilstrecke " +
                            std::to_string(s.teilstrecke) + ")";
            }
            e.ok = false;
            continue;
        }
        f.ok = true;
        if (fi == 0) druckAuslegung = l.druck;
        std::vector<double> strom(netz.strecken.size(), 0.0);
        for (std::size_t i = 0; i < strecke.size(); ++i) strom[z(strecke[i])] = l.strom[i];
        for (std::size_t i = 0; i < netz.strecken.size(); ++i) {
            const SimStrecke& s = netz.strecken[i];
            SimTeilstrecke t;
            t.strang = s.strang;
            t.teilstrecke = s.teilstrecke;
            t.strom = strom[i];
            t.auslegung = s.auslegung;
            t.abweichung = gerundet((t.strom / t.auslegung - 1) * 100);
            t.ventil = s.ventil;
            t.zu = s.ventil && zu[z(s.strang)];
            if (t.zu) {
                const double dp = l.druck[z(s.von)] - l.druck[z(s.nach)];
                t.mitDpk = std::isfinite(dp);
                t.dpk = t.mitDpk ? dp : 0;
            } else if (s.ventil) {
                t.mitDpk = true;
                t.dpk = s.dpkJe * t.strom * std::fabs(t.strom);
                t.hinweisAbweichung = std::fabs(t.abweichung) > kSimAbweichungGrenze;
                t.hinweisGeraeusch =
                    vorgaben.geraeuschGrenze > 0 && t.dpk > vorgaben.geraeuschGrenze;
            }
            f.teilstrecken.push_back(t);
        }
        for (std::size_t i = 0; i < netz.pumpen.size(); ++i) {
            const Kreis& k = netz.kreise[z(netz.pumpen[i].kreis)];
            SimPumpenPunkt pp;
            pp.kopf = k.kopf;
            pp.strom = l.pumpenStrom[i];
            pp.druck = pumpenDruck(vorgaben.pumpe, k.foerderhoehe, k.massenstrom, pp.strom);
            f.pumpen.push_back(pp);
        }
    }
    if (e.faelle.front().ok)
        for (SimFall& f : e.faelle)
            if (f.ok)
                empfehlungen(p, netz, vorgaben.geraeuschGrenze, druckAuslegung, e.faelle.front(),
                             f);
    return e;
}

const char* pumpenName(PumpenArt art) {
    switch (art) {
    case PumpenArt::Proportional:
        return "proportional";
    case PumpenArt::Kennlinie:
        return "kennlinie";
    case PumpenArt::Konstant:
        break;
    }
    return "konstant";
}

bool pumpenArtLesen(const std::string& name, PumpenArt& art) {
    for (PumpenArt a : {PumpenArt::Konstant, PumpenArt::Proportional, PumpenArt::Kennlinie})
        if (name == pumpenName(a)) {
            art = a;
            return true;
        }
    return false;
}

const char* pumpenText(PumpenArt art) {
    switch (art) {
    case PumpenArt::Proportional:
        return "Proportionaldruck";
    case PumpenArt::Kennlinie:
        return "Kennlinie";
    case PumpenArt::Konstant:
        break;
    }
    return "Konstantdruck";
}

std::string empfehlungText(const SimEmpfehlung& e, const std::string& dezimal) {
    std::string fuer;
    for (std::size_t i = 0; i < e.fuer.size(); ++i) {
        if (i > 0) fuer += ", ";
        fuer += std::to_string(e.fuer[i]);
    }
    std::string t = "Kreis " + std::to_string(e.kopf) + ": ";
    if (!e.wirksam)
        return t + "Stellorgan in Strang " + fuer +
               " schon bei Auslegung über der Geräuschgrenze: Voreinstellung oder Ventil ändern";
    t += "Differenzdruckregler über Strang " + std::to_string(e.strang);
    if (e.teilstrecke > 0) t += ", Teilstrecke " + std::to_string(e.teilstrecke);
    return t + " (" + e.von + " - " + e.bis + "), Sollwert " +
           festZahl(e.sollwert / 1000, 1, dezimal) + " kPa, für Strang " + fuer;
}

} // namespace vornak
