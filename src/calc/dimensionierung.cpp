#include "calc/dimensionierung.hpp"

#include "calc/berechnung.hpp"
#include "calc/stufenwirkung.hpp"
#include "model/formatnum.hpp"
#include "model/text.hpp"
#include "model/wahlliste.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vornak {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The series name of a pipe line's description: its words up to the first
// one that is a number or "DN".
std::string reihenName(std::string_view beschreibung) {
    std::string name;
    std::size_t i = 0;
    while (i < beschreibung.size()) {
        while (i < beschreibung.size() && beschreibung[i] == ' ') ++i;
        std::size_t ende = beschreibung.find(' ', i);
        if (ende == std::string_view::npos) ende = beschreibung.size();
        const std::string_view wort = beschreibung.substr(i, ende - i);
        if (wort.empty() || istZiffer(wort[0]) || wort == "DN") break;
        if (!name.empty()) name += ' ';
        name += wort;
        i = ende;
    }
    return name;
}

// A length in mm as the size texts show it: whole millimetres without
// decimals, else one decimal.
std::string mmText(double mm) {
    const double r = std::round(mm * 10) / 10;
    return r == std::round(r) ? festZahl(r, 0, ".") : festZahl(r, 1, ".");
}

bool gleicheGroesse(const Teilstrecke& t, const Groesse& g) {
    if (t.RK != g.RK) return false;
    return g.RK == 0 ? t.Dia == g.Dia : (t.A1 == g.A1 && t.A2 == g.A2);
}

bool hatGroesse(const Teilstrecke& t) {
    return t.RK == 0 ? t.Dia > 0 : (t.A1 > 0 && t.A2 > 0);
}

bool brauchtGroesse(const Teilstrecke& t) {
    return t.Lang != 0 || t.Zeta[0] != 0 || t.Zeta[1] != 0 || t.Zeta[2] != 0;
}

std::string ohneRandBlanks(const std::string& s) {
    return std::string(trimme(s));
}

// R and v of a proposal within the limits; a limit of 0 is no limit.
bool haelt(const Vorschlag& v, const Leitungsgrenzen& g) {
    return (g.rMax <= 0 || static_cast<double>(v.Rr) <= g.rMax) &&
           (g.vMax <= 0 || static_cast<double>(v.Vv) <= g.vMax);
}

// Tries sizes on a copy of the project with the section calculation. The
// copy's section gets back its own inputs after each proposal.
class Pruefstand {
  public:
    explicit Pruefstand(const Projekt& p) : kopie_(std::make_unique<Projekt>(p)) {}

    Vorschlag vorschlagen(int S, int N, const Reihe& r, const Leitungsgrenzen& g) {
        Teilstrecke& t = kopie_->T(N, S);
        const Teilstrecke original = t;
        Vorschlag v = suchen(S, N, r, g);
        t = original;
        return v;
    }

    // The section as the project now holds it (after a size was taken).
    void uebernehmen(int S, int N, const Teilstrecke& t) { kopie_->T(N, S) = t; }

  private:
    // The section with size `gr`: false with the reason when the calculation
    // stops before R.
    bool rechnen(int S, int N, const Groesse& gr, Vorschlag& v) {
        Teilstrecke& t = kopie_->T(N, S);
        groesseSetzen(t, gr);
        rauigkeitVorgeben(t, kopie_->Grd);
        t.Mp = -1; // what the calculation does not reach stays below 0
        t.Rr = -1;
        const Bericht b = Ncalc(*kopie_, S, N);
        if (!b.abbruch.empty()) {
            v.ergebnis = Vorschlag::Ergebnis::NichtBerechenbar;
            v.grund = b.abbruch;
            return false;
        }
        if (t.Mp != -1 && t.Mp <= 0) {
            v.ergebnis = Vorschlag::Ergebnis::KeinDurchfluss;
            v.grund = ohneRandBlanks(b.fehler);
            return false;
        }
        if (t.Mp == -1 || t.Rr < 0) {
            v.ergebnis = Vorschlag::Ergebnis::NichtBerechenbar;
            v.grund = ohneRandBlanks(b.fehler);
            return false;
        }
        v.Rr = t.Rr;
        v.Vv = t.Vv;
        return true;
    }

    Vorschlag suchen(int S, int N, const Reihe& r, const Leitungsgrenzen& g) {
        Vorschlag v;
        if (r.groessen.empty()) {
            v.grund = "Reihe ohne Grössen";
            return v;
        }
        for (std::size_t i = 0; i < r.groessen.size(); ++i) {
            if (!rechnen(S, N, r.groessen[i], v)) return v;
            v.index = static_cast<int>(i);
            if (haelt(v, g)) {
                v.ergebnis = Vorschlag::Ergebnis::Groesse;
                return v;
            }
        }
        v.ergebnis = Vorschlag::Ergebnis::KeineGroesse;
        return v;
    }

    std::unique_ptr<Projekt> kopie_;
};

} // namespace

std::vector<Reihe> rohrReihen(const RohrTabelle& t) {
    std::vector<Reihe> reihen;
    for (std::size_t i = 4; i < kRohrLines; ++i) {
        const std::string& zeile = t.RohrZeilen[i];
        if (zeile.empty()) continue;
        const Real dia = rohrAusZeile(zeile);
        if (!(dia > 0) || !std::isfinite(dia)) continue;
        const std::string beschreibung = ohneRandBlanks(links(zeile, 40));
        std::string name = reihenName(beschreibung);
        if (name.empty()) name = "Rohre";
        auto it = std::find_if(reihen.begin(), reihen.end(),
                               [&](const Reihe& r) { return r.name == name; });
        if (it == reihen.end()) {
            reihen.push_back(Reihe{name, Reihe::Art::Rohr, {}});
            it = reihen.end() - 1;
        }
        it->groessen.push_back(Groesse{0, dia, 0, 0, beschreibung});
    }
    for (Reihe& r : reihen) {
        std::stable_sort(r.groessen.begin(), r.groessen.end(),
                         [](const Groesse& a, const Groesse& b) { return a.Dia < b.Dia; });
        r.groessen.erase(
            std::unique(r.groessen.begin(), r.groessen.end(),
                        [](const Groesse& a, const Groesse& b) { return a.Dia == b.Dia; }),
            r.groessen.end());
    }
    return reihen;
}

Reihe rundkanalReihe() {
    Reihe r{kReiheRund, Reihe::Art::Rund, {}};
    for (int d : kRundkanalDurchmesser)
        r.groessen.push_back(Groesse{0, static_cast<Real>(d / 1000.0), 0, 0, "Ø " + mmText(d)});
    return r;
}

Reihe rechteckkanalReihe(const RechteckRegel& regel) {
    Reihe r{kReiheRechteck, Reihe::Art::Rechteckig, {}};
    struct Paar {
        double a, b; // mm
    };
    std::vector<Paar> paare;
    const double verhaeltnis = regel.seitenverhaeltnis >= 1 ? regel.seitenverhaeltnis : 1;
    auto passt = [&](double a, double b) {
        return std::max(a, b) <= verhaeltnis * std::min(a, b) * (1 + 1e-9);
    };
    if (regel.hoehe > 0) {
        const double b = std::round(static_cast<double>(regel.hoehe) * 10000) / 10;
        for (int a : kRechteckkanalSeiten)
            if (passt(a, b)) paare.push_back({static_cast<double>(a), b});
    } else {
        for (int a : kRechteckkanalSeiten)
            for (int b : kRechteckkanalSeiten)
                if (a >= b && passt(a, b))
                    paare.push_back({static_cast<double>(a), static_cast<double>(b)});
    }
    std::stable_sort(paare.begin(), paare.end(), [](const Paar& x, const Paar& y) {
        if (x.a * x.b != y.a * y.b) return x.a * x.b < y.a * y.b;
        return x.a + x.b < y.a + y.b;
    });
    for (const Paar& q : paare)
        r.groessen.push_back(Groesse{1, 0, static_cast<Real>(q.a / 1000),
                                     static_cast<Real>(q.b / 1000),
                                     mmText(q.a) + " x " + mmText(q.b)});
    return r;
}

std::vector<Reihe> alleReihen(const RohrTabelle& t, const RechteckRegel& regel) {
    std::vector<Reihe> reihen = rohrReihen(t);
    reihen.push_back(rundkanalReihe());
    reihen.push_back(rechteckkanalReihe(regel));
    return reihen;
}

int reiheSuchen(const std::vector<Reihe>& reihen, const std::string& name) {
    const std::string gesucht = grossAscii(trimme(name));
    if (gesucht.empty()) return -1;
    int treffer = -1;
    int anfaenge = 0;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        const std::string n = grossAscii(reihen[i].name);
        if (n == gesucht) return static_cast<int>(i);
        if (n.compare(0, gesucht.size(), gesucht) == 0) {
            treffer = static_cast<int>(i);
            ++anfaenge;
        }
    }
    return anfaenge == 1 ? treffer : -1;
}

Vorschlag groesseVorschlagen(const Projekt& p, int S, int N, const Reihe& r,
                             const Leitungsgrenzen& g) {
    if (S < 1 || S > kMaxS || N < 1 || N > kMaxN) {
        Vorschlag v;
        v.ergebnis = Vorschlag::Ergebnis::NichtBerechenbar;
        v.grund = "keine Teilstrecke";
        return v;
    }
    Pruefstand stand(p);
    return stand.vorschlagen(S, N, r, g);
}

void groesseSetzen(Teilstrecke& t, const Groesse& g) {
    t.RK = g.RK;
    if (g.RK == 0) {
        t.Dia = g.Dia;
    } else {
        t.A1 = g.A1;
        t.A2 = g.A2;
    }
}

void rauigkeitVorgeben(Teilstrecke& t, const Grundlagen& g) {
    if (t.Ks <= 0 && g.KsVor > 0) t.Ks = g.KsVor;
}

int reiheFuerTeilstrecke(const Projekt& p, int S, int N, const std::vector<Reihe>& reihen) {
    if (S < 1 || S > kMaxS || N < 1 || N > kMaxN) return -1;
    const Teilstrecke& t = p.T(N, S);
    auto ersteVon = [&](Reihe::Art art) {
        for (std::size_t i = 0; i < reihen.size(); ++i)
            if (reihen[i].art == art) return static_cast<int>(i);
        return -1;
    };
    if (t.RK == 1) return ersteVon(Reihe::Art::Rechteckig);
    if (t.RK != 0) return -1;
    if (projektMedium(p) == Medium::Gas) return ersteVon(Reihe::Art::Rund);
    // Does pipe series i hold the diameter?
    auto fuehrt = [&](std::size_t i, Real dia) {
        if (reihen[i].art != Reihe::Art::Rohr || !(dia > 0)) return false;
        for (const Groesse& g : reihen[i].groessen)
            if (g.Dia == dia) return true;
        return false;
    };
    // The series that hold the section's diameter (all pipe series when none
    // does), and among them the one holding most diameters of the strand's
    // other sections; on a tie, and when the strand tells nothing, the first.
    std::vector<std::size_t> kandidaten;
    for (std::size_t i = 0; i < reihen.size(); ++i)
        if (fuehrt(i, t.Dia)) kandidaten.push_back(i);
    if (kandidaten.empty())
        for (std::size_t i = 0; i < reihen.size(); ++i)
            if (reihen[i].art == Reihe::Art::Rohr) kandidaten.push_back(i);
    if (kandidaten.empty()) return -1;
    std::size_t beste = kandidaten[0];
    int besteAnzahl = 0;
    for (std::size_t i : kandidaten) {
        int anzahl = 0;
        for (int j = 1; j <= anzahlTs(p, S); ++j)
            if (j != N && p.T(j, S).RK == 0 && fuehrt(i, p.T(j, S).Dia)) ++anzahl;
        if (anzahl > besteAnzahl) {
            beste = i;
            besteAnzahl = anzahl;
        }
    }
    return static_cast<int>(beste);
}

std::string groesseText(const Teilstrecke& t) {
    switch (t.RK) {
    case 0:
        return kurzZahl(t.Dia, ".");
    case 1:
        return kurzZahl(t.A1, ".") + "x" + kurzZahl(t.A2, ".");
    default:
        return "A" + kurzZahl(t.Aka, ".") + "/U" + kurzZahl(t.Uka, ".");
    }
}

DimensionierErgebnis netzDimensionieren(Projekt& p, const Dimensionierung& d) {
    DimensionierErgebnis e;
    if (d.strang < 0 || d.strang > kMaxS) return e;
    const int von = d.strang == 0 ? 1 : d.strang;
    const int bis = d.strang == 0 ? kMaxS : d.strang;
    std::unique_ptr<Pruefstand> stand;
    for (int S = von; S <= bis; ++S) {
        for (int N = 1; N <= anzahlTs(p, S); ++N) {
            Teilstrecke& t = p.T(N, S);
            if (t.RK != 0 && t.RK != 1) continue;
            const bool hat = hatGroesse(t);
            if (hat ? !d.alle : !brauchtGroesse(t)) continue;
            DimensionierZeile z;
            z.S = S;
            z.N = N;
            z.alt = groesseText(t);
            const int ri = d.reihe >= 0 ? d.reihe : reiheFuerTeilstrecke(p, S, N, d.reihen);
            if (ri < 0 || ri >= static_cast<int>(d.reihen.size())) {
                z.vorschlag.grund = "keine Reihe";
                e.ohneGroesse.push_back(std::move(z));
                continue;
            }
            const Reihe& reihe = d.reihen[static_cast<std::size_t>(ri)];
            z.reihe = reihe.name;
            if (!stand) stand = std::make_unique<Pruefstand>(p);
            z.vorschlag = stand->vorschlagen(S, N, reihe, d.grenzen);
            const Vorschlag& v = z.vorschlag;
            if (v.ergebnis != Vorschlag::Ergebnis::Groesse) {
                if (v.index >= 0) z.text = reihe.groessen[static_cast<std::size_t>(v.index)].text;
                e.ohneGroesse.push_back(std::move(z));
                continue;
            }
            const Groesse& g = reihe.groessen[static_cast<std::size_t>(v.index)];
            if (gleicheGroesse(t, g)) continue;
            groesseSetzen(t, g);
            rauigkeitVorgeben(t, p.Grd);
            stand->uebernehmen(S, N, t);
            z.neu = groesseText(t);
            z.text = g.text;
            e.geaendert.push_back(std::move(z));
        }
    }
    if (!e.geaendert.empty()) datenGeaendert(p);
    return e;
}

std::string vorschlagGrund(const DimensionierZeile& z) {
    switch (z.vorschlag.ergebnis) {
    case Vorschlag::Ergebnis::KeineGroesse:
        return "keine Grösse der Reihe reicht, auch nicht " + z.text;
    case Vorschlag::Ergebnis::KeinDurchfluss:
        return "kein Durchfluss";
    case Vorschlag::Ergebnis::NichtBerechenbar:
        return z.vorschlag.grund;
    case Vorschlag::Ergebnis::KeineReihe:
        return z.vorschlag.grund.empty() ? "keine Reihe" : z.vorschlag.grund;
    case Vorschlag::Ergebnis::Groesse:
        break;
    }
    return {};
}

std::vector<std::string> dimensionierListe(const DimensionierErgebnis& e, char dezimal) {
    auto mitTrenner = [dezimal](std::string s) {
        for (char& c : s)
            if (c == '.') c = dezimal;
        return s;
    };
    auto anfang = [&](const DimensionierZeile& z) {
        return formatNum(static_cast<float>(z.S), 3, 0) + formatNum(static_cast<float>(z.N), 4, 0) +
               "  " + fitLinks(mitTrenner(z.alt), 13);
    };
    std::vector<std::string> l;
    if (!e.geaendert.empty()) {
        l.push_back("  S   N  alt          neu          Grösse                       R[Pa/m]  "
                    "v[m/s]");
        for (const DimensionierZeile& z : e.geaendert)
            l.push_back(anfang(z) + fitLinks(mitTrenner(z.neu), 13) + fitLinks(z.text, 28) +
                        formatNum(z.vorschlag.Rr, 8, 2, dezimal) +
                        formatNum(z.vorschlag.Vv, 8, 3, dezimal));
    }
    if (!e.ohneGroesse.empty()) {
        if (!l.empty()) l.emplace_back();
        l.push_back("  S   N  alt          ohne passende Grösse");
        for (const DimensionierZeile& z : e.ohneGroesse) l.push_back(anfang(z) + vorschlagGrund(z));
    }
    return l;
}

} // namespace vornak
