// The network calculation: every section and strand, the unique names of
// reference strands, the network totals, the valve counts, the comparison of
// each strand with its reference strand and the kv-standard checks.
#include "calc/berechnung.hpp"
#include "calc/intern.hpp"
#include "model/text.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vornak {

namespace {

using intern::d;
using intern::real;

// The reference pressure difference rounded half up to whole Pa, as digits.
std::string ganzePa(Real dref) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(d(dref) + 0.5));
    return buf;
}

bool hatFehlschlag(const Bericht& b) {
    return !b.abbruch.empty();
}

// Smax, and reference strands of equal names made unique.
void namenEindeutig(Projekt& p, Bericht& b) {
    int smax = 0;
    for (int S = kMaxS; S >= 1; --S) {
        if (strangBelegt(p, S)) {
            smax = S;
            break;
        }
    }
    p.Smax = static_cast<Int>(smax);
    std::array<bool, kMaxS + 1> referenz{};
    for (int j = 1; j <= smax; ++j) {
        const int r = p.St(j).Stref;
        if (r >= 1 && r <= smax && r != j) referenz[static_cast<std::size_t>(r)] = true;
    }
    for (int i = 1; i <= smax; ++i) {
        if (!referenz[static_cast<std::size_t>(i)]) continue;
        for (int j = i + 1; j <= smax; ++j) {
            if (!referenz[static_cast<std::size_t>(j)]) continue;
            std::string& name = p.St(j).Rbez;
            if (p.St(i).Rbez != name) continue;
            if (zeichenAnzahl(name) > 74)
                b.fehlerMelden(texte::zuLangeStrangBez(i));
            else
                name += '\'';
        }
    }
}

// All sections and strands in ascending order. True when a section
// or strand calculation ended by a failure.
bool alleBerechnen(Projekt& p, const BerichtEmpfaenger& empfaenger) {
    bool fehlschlag = false;
    // One report for all calculations: its texts keep their memory.
    Bericht b;
    for (int S = 1; S <= kMaxS; ++S) {
        intern::RefSuche suche;
        // NTs is re-read after each section: the first call recomputes it.
        for (int N = 1; N <= anzahlTs(p, S); ++N) {
            intern::ncalc(p, S, N, &suche, b);
            fehlschlag = fehlschlag || hatFehlschlag(b);
            if (empfaenger) empfaenger(S, N, b);
        }
        intern::strangBerechnen(p, S, b);
        fehlschlag = fehlschlag || hatFehlschlag(b);
        if (empfaenger) empfaenger(S, 0, b);
    }
    return fehlschlag;
}

// The number of paths that use each loaded valve slot.
void ventileZaehlen(Projekt& p) {
    std::array<long, kMaxV + 1> anzahl{};
    for (int S = 1; S <= kMaxS; ++S) {
        const int n = anzahlTs(p, S);
        for (int N = 1; N <= n; ++N) {
            const Teilstrecke& t = p.T(N, S);
            if (t.VEnr < 1 || t.VEnr > kMaxV) continue;
            long& a = anzahl[static_cast<std::size_t>(t.VEnr)];
            a += t.Par;
            if (a > 32767 || a < -32768) intern::abbrechen(texte::kGanzzahlUeberlauf);
        }
    }
    for (int V = 1; V <= kMaxV; ++V) {
        Stellorgan& v = p.Sto[static_cast<std::size_t>(V)];
        v.VAnz = v.Vfab.empty() ? Int{0} : static_cast<Int>(anzahl[static_cast<std::size_t>(V)]);
    }
}

void netzRechnen(Projekt& p, Bericht& b, const BerichtEmpfaenger& empfaenger, bool& fehlschlag) {
    Teilstrecke& netz = p.T(0, 0);
    namenEindeutig(p, b);
    fehlschlag = alleBerechnen(p, empfaenger);
    // Network totals.
    Real lang = 0;
    Real vol = 0;
    for (int S = 1; S <= kMaxS; ++S) {
        lang = real(d(lang) + d(p.T(0, S).Lang));
        vol = real(d(vol) + d(p.T(0, S).Vol));
    }
    netz.Lang = lang;
    netz.Vol = vol;
    ventileZaehlen(p);
    netz.Ok = kTrue;
    // Each strand against the pressure difference its reference strand offers.
    for (int S = 1; S <= kMaxS; ++S) {
        const int R = p.St(S).Stref;
        if (R <= 0) continue;
        const double D = d(p.T(0, S).Dp);
        const Real dref = p.St(S).DpRef;
        if (dref > 0) {
            const double kleiner = d(dref) - D;
            if (kleiner > 1 && kleiner / d(dref) > 0.004) {
                b.fehlerMelden(texte::strangKleiner(S, R, ganzePa(dref)));
                p.T(0, S).Ok = kFalse;
                netz.Ok = kFalse;
            }
            const double groesser = D - d(dref);
            if (groesser > 1 && groesser / d(dref) > 0.004) {
                b.fehlerMelden(texte::strangGroesser(S, R, ganzePa(dref)));
                p.T(0, S).Ok = kFalse;
                netz.Ok = kFalse;
            }
        } else {
            b.fehlerMelden(texte::dpRefUnzulaessig(R));
            netz.Ok = kFalse;
        }
    }
    // Reference numbers.
    for (int S = 1; S <= kMaxS; ++S) {
        const int R = p.St(S).Stref;
        if (R > kMaxS || R < 0 || R == S) {
            b.fehlerMelden(texte::referenzNrInStrang(S));
            p.T(0, S).Ok = kFalse;
            netz.Ok = kFalse;
        }
    }
    // Faulty strands with a pressure drop; named unless a text says what is wrong.
    std::vector<int> fehlerhaft;
    for (int S = 1; S <= kMaxS; ++S) {
        if (p.T(0, S).Ok == kFalse && p.T(0, S).Dp != 0) {
            b.fehlerRot = true;
            netz.Ok = kFalse;
            fehlerhaft.push_back(S);
        }
    }
    if (!fehlerhaft.empty() && b.fehler.empty())
        texte::fehlerhafteNennen(b.fehler, "Stränge", fehlerhaft);
    // The kv standard of the basics.
    const Grundlagen& g = p.Grd;
    if (g.Rho0 <= 0 || g.Dp0 <= 0) {
        b.fehlerMelden(texte::kKvStandardInkorrekt);
        netz.Ok = kFalse;
        return;
    }
    // The loaded valves must use the same kv standard (within 0.5 %).
    for (int V = 1; V <= kMaxV; ++V) {
        const Stellorgan& v = p.Sto[static_cast<std::size_t>(V)];
        if (v.Vfab.empty()) continue;
        if (std::fabs(d(g.Rho0) - d(v.Rho0V)) / d(g.Rho0) > 0.005 ||
            std::fabs(d(g.Dp0) - d(v.Dp0V)) / d(g.Dp0) > 0.005) {
            b.fehlerMelden(texte::kKvStandardInkompatibel);
            netz.Ok = kFalse;
            return;
        }
    }
}

} // namespace

Bericht NetzBerechnen(Projekt& p, const BerichtEmpfaenger& empfaenger) {
    Bericht b;
    bool fehlschlag = false;
    try {
        netzRechnen(p, b, empfaenger, fehlschlag);
    } catch (const intern::Abbruch& a) {
        b.abbruch = texte::fehler(a.beschreibung);
        fehlschlag = true;
    }
    // A failure of a section, a strand or the network itself leaves the
    // network incomplete.
    if (fehlschlag) {
        p.T(0, 0).Ok = kFalse;
        b.fehlerRot = true;
    }
    if (empfaenger) empfaenger(0, 0, b);
    return b;
}

} // namespace vornak
