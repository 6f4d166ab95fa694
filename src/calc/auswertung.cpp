// The network evaluation.
#include "calc/auswertung.hpp"

#include "calc/stufenwirkung.hpp"
#include "calc/texte.hpp"

#include <array>
#include <cmath>

namespace vornak {

namespace {

// Values are converted to double so that the sums and comparisons below run in double precision.
double d(Real v) {
    return static_cast<double>(v);
}

// The section of strand S whose valve takes up the rest (mode 3); 0 when none.
// A strand with more than one such section is faulty and has none.
int ausgleichsStrecke(const Projekt& p, int S) {
    // Example: Sto 3 only on section 4 gives 4, while Sto 3 on sections 2 and 5 returns 0 as soon
    // as section 5 is reached.
    int gefunden = 0;
    for (int N = 1; N <= anzahlTs(p, S); ++N) {
        if (p.T(N, S).Sto != 3) continue;
        if (gefunden != 0) return 0;
        gefunden = N;
    }
    return gefunden;
}

// True when the record holds the pressure drops of strand S as the last
// calculation left them: every section without error, except a mode-3 valve
// that got no pressure while the strand's sum is still the reference strand's
// difference (its pressure drop is then what the calculation set, and the
// strand's reserve is what the evaluation must show).
bool druckverlusteGueltig(const Projekt& p, int S) {
    const int n = anzahlTs(p, S);
    for (int N = 1; N <= n; ++N) {
        const Teilstrecke& t = p.T(N, S);
        if (t.Ok == kTrue) continue;
        // The form !(Dpk <= 0) also rejects a NaN Dpk, and !(ref > 0) rejects a NaN or
        // non-positive reference.
        if (t.Sto != 3 || !(t.Dpk <= 0) || ausgleichsStrecke(p, S) != N) return false;
        const double summe = d(p.T(0, S).Dp);
        const double ref = d(p.St(S).DpRef);
        // Tolerance example: with ref 1000 Pa the sum may differ by up to 1000 * 1e-4 + 0.01 =
        // 0.11 Pa.
        if (!(ref > 0) || std::fabs(summe - ref) > 1e-4 * ref + 0.01) return false;
    }
    return true;
}

// The reference strand's pressure drop between the strand's points, summed the
// way the section calculation sums it; compared with DpRef it tells whether
// DpRef was built from the reference strand's present results.
bool dpRefAktuell(const Projekt& p, int S) {
    const Strang& st = p.St(S);
    const int R = st.Stref;
    const int nR = anzahlTs(p, R);
    // A recorded point range that does not fit inside the reference strand counts as not current.
    if (st.RefVon < 1 || st.RefBis < st.RefVon || st.RefBis > nR) return false;
    float summe = 0;
    for (int j = st.RefVon; j <= st.RefBis; ++j)
        summe = static_cast<float>(d(summe) + d(p.T(j, R).Dp));
    return summe == st.DpRef;
}

std::string zahlOhneNullen(double v, const std::string& dezimal) {
    return kurzZahl(v, dezimal);
}

} // namespace

// Linear search that returns the first match, or nullptr. The pointer points into straenge and
// stays valid only while that vector is unchanged; ventil below works the same way on ventile.
const StrangAuswertung* Netzauswertung::strang(int S) const {
    for (const StrangAuswertung& s : straenge)
        if (s.strang == S) return &s;
    return nullptr;
}

const VentilAuswertung* Netzauswertung::ventil(int S, int N) const {
    for (const VentilAuswertung& v : ventile)
        if (v.strang == S && v.teilstrecke == N) return &v;
    return nullptr;
}

Netzauswertung netzAuswerten(const Projekt& p, const Auslegungsgrenzen& g) {
    Netzauswertung a;
    a.grenzen = g;
    a.medium = projektMedium(p);
    // A network-wide error does not stop the evaluation: it only marks the result incomplete, and
    // strands that are valid on their own still get figures.
    if (p.T(0, 0).Ok != kTrue) {
        a.vollstaendig = false;
        a.meldungen.push_back("Die Netzberechnung meldet Fehler: nur Werte fehlerfreier Stränge");
    }

    // Strands: which ones hold their pressure drops, and their figures.
    std::array<bool, kMaxS + 1> gueltig{};
    // A 0 entry means the strand has no record (unused or without sections). Storing index + 1
    // lets the zero-filled array mean "none".
    std::array<int, kMaxS + 1> eintrag{}; // index + 1 into a.straenge
    // Validity is collected for every strand before any reserve is computed, because a reference
    // strand may have a higher number than the strand that refers to it.
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p, S) || anzahlTs(p, S) == 0) continue;
        gueltig[static_cast<std::size_t>(S)] = druckverlusteGueltig(p, S);
        StrangAuswertung s;
        s.strang = S;
        s.referenz = p.St(S).Stref;
        s.kopf = kopfStrang(p, S);
        s.ausgleich = ausgleichsStrecke(p, S);
        a.straenge.push_back(s);
        eintrag[static_cast<std::size_t>(S)] = static_cast<int>(a.straenge.size());
    }
    // The order of checks decides the reason stored: no circuit, own section errors, then
    // reference strand with errors, missing DpRef, stale DpRef.
    for (StrangAuswertung& s : a.straenge) {
        const int S = s.strang;
        if (s.kopf == 0) {
            s.grund = "gehört zu keinem Kreis";
            continue;
        }
        if (!gueltig[static_cast<std::size_t>(S)]) {
            s.grund = "Teilstrecke mit Fehler";
            continue;
        }
        double benoetigt = 0;
        for (int N = 1; N <= anzahlTs(p, S); ++N) {
            const Teilstrecke& t = p.T(N, S);
            // Example: sections with Dp 300 and 200 plus a balancing section with Dpl 50 and Dpz
            // 20 need 570 Pa. With DpRef 800 the reserve is 230.
            benoetigt += N == s.ausgleich ? d(t.Dpl) + d(t.Dpz) : d(t.Dp);
        }
        double verfuegbar = 0;
        // A strand without a reference strand is offered its own total from the strand record T(0,
        // S).
        if (s.referenz == 0) {
            verfuegbar = d(p.T(0, S).Dp);
        } else {
            const int R = s.referenz;
            if (!gueltig[static_cast<std::size_t>(R)]) {
                s.grund = "Referenzstrang mit Fehler";
                continue;
            }
            if (!(p.St(S).DpRef > 0)) {
                s.grund = "Druckdifferenz im Referenzstrang nicht berechnet";
                continue;
            }
            if (!dpRefAktuell(p, S)) {
                s.grund = "Druckdifferenz im Referenzstrang veraltet, Netz erneut berechnen";
                continue;
            }
            verfuegbar = d(p.St(S).DpRef);
        }
        s.mitWerten = true;
        s.benoetigt = benoetigt;
        s.verfuegbar = verfuegbar;
        // The head strand's path sets the head: reserve 0 by definition.
        s.reserve = s.referenz == 0 ? 0.0 : verfuegbar - benoetigt;
    }
    // A strand whose reference strand has no figures cannot have its own: the
    // difference it is offered rests on the reference strand's results.
    for (bool weiter = true; weiter;) {
        // The loop repeats until nothing changes, so losses spread along chains. If strand 2
        // refers to 5 and 5 refers to 7, which has no figures, the first pass clears 5 and the
        // second pass clears 2. The loop ends because mitWerten only ever goes from true to false.
        // A reference to a strand with no record clears too.
        weiter = false;
        for (StrangAuswertung& s : a.straenge) {
            if (!s.mitWerten || s.referenz == 0) continue;
            const int e = eintrag[static_cast<std::size_t>(s.referenz)];
            if (e > 0 && a.straenge[static_cast<std::size_t>(e - 1)].mitWerten) continue;
            s.mitWerten = false;
            s.grund = "Referenzstrang ohne Werte";
            weiter = true;
        }
    }
    // One message per strand without figures, in strand order.
    for (const StrangAuswertung& s : a.straenge) {
        if (s.mitWerten) continue;
        a.vollstaendig = false;
        a.meldungen.push_back("Strang " + std::to_string(s.strang) + ": " + s.grund);
    }

    // Circuits, their duty points and index strands.
    for (Kreis& k : kreiseFinden(p)) {
        KreisAuswertung ka;
        ka.kreis = std::move(k);
        const int e = eintrag[static_cast<std::size_t>(ka.kreis.kopf)];
        const bool kopfGut = e > 0 && a.straenge[static_cast<std::size_t>(e - 1)].mitWerten;
        // A duty point needs both a head strand with figures and a circuit the calculation
        // reached.
        ka.mitBetriebspunkt = kopfGut && ka.kreis.berechnet;
        // The head in metres is foerderhoehe / (Rhof * kErdbeschleunigung), and only for a liquid
        // with positive density.
        if (ka.mitBetriebspunkt && a.medium == Medium::Fluessigkeit && p.Grd.Rhof > 0) {
            ka.foerderhoeheM = ka.kreis.foerderhoehe / (d(p.Grd.Rhof) * kErdbeschleunigung);
            ka.mitFoerderhoeheM = true;
        }
        if (!ka.mitBetriebspunkt) {
            a.vollstaendig = false;
            a.meldungen.push_back("Kreis " + std::to_string(ka.kreis.kopf) +
                                  ": Betriebspunkt nicht berechnet");
        }
        int index = 0;
        double kleinste = 0;
        bool alle = true;
        // One strand without figures anywhere in the circuit leaves the circuit with no index
        // strand at all. A later reserve must be lower by more than kReserveGleich to win, so a
        // near-tie keeps the earlier strand.
        for (int S : ka.kreis.straenge) {
            const int i = eintrag[static_cast<std::size_t>(S)];
            if (i == 0) continue; // in use without sections: nothing flows there
            const StrangAuswertung& s = a.straenge[static_cast<std::size_t>(i - 1)];
            if (!s.mitWerten) {
                alle = false;
                break;
            }
            // the head first, then ascending: a strictly smaller reserve wins
            if (index == 0 || s.reserve < kleinste - kReserveGleich) {
                index = S;
                kleinste = s.reserve;
            }
        }
        if (alle && index > 0) {
            ka.indexStrang = index;
            // The index strand is marked both in the circuit and in its own strand record.
            a.straenge[static_cast<std::size_t>(eintrag[static_cast<std::size_t>(index)] - 1)]
                .index = true;
        }
        a.kreise.push_back(std::move(ka));
    }

    // Valves and design limits, section by section.
    const Leitungsgrenzen& lg = g.fuer(a.medium);
    for (const StrangAuswertung& s : a.straenge) {
        const int S = s.strang;
        for (int N = 1; N <= anzahlTs(p, S); ++N) {
            const Teilstrecke& t = p.T(N, S);
            // The balancing section of a valid strand counts as usable for its valve figures, but
            // since its Ok is not true it gets no pipe-limit check.
            const bool gut =
                t.Ok == kTrue || (gueltig[static_cast<std::size_t>(S)] && N == s.ausgleich);
            if (gut && t.Ok == kTrue) {
                if (lg.rMax > 0 && d(t.Rr) > lg.rMax)
                    a.ueberschritten.push_back(
                        {S, N, GrenzUeberschreitung::Groesse::R, d(t.Rr), lg.rMax});
                if (lg.vMax > 0 && d(t.Vv) > lg.vMax)
                    a.ueberschritten.push_back(
                        {S, N, GrenzUeberschreitung::Groesse::v, d(t.Vv), lg.vMax});
            }
            // Only modes 1 to 3 give a valve record. Other sections have still had their pipe
            // checks above.
            if (t.Sto < 1 || t.Sto > 3) continue;
            VentilAuswertung v;
            v.strang = S;
            v.teilstrecke = N;
            v.modus = t.Sto;
            v.stufe = t.VE;
            if (t.VE == texte::kMaxi) v.hinweise |= kStufeMaxi;
            if (t.VEnr >= 1 && t.VEnr <= kMaxV) {
                const Stellorgan& so = p.Sto[static_cast<std::size_t>(t.VEnr)];
                // Kvs is divided by 3600 before it is compared with Kvb, e.g. Kvs 3.6 becomes
                // 0.001. The check applies only to a valve whose Vfab is not empty.
                if (!so.Vfab.empty() && t.Kvb > static_cast<float>(d(so.Kvs) / 3600))
                    v.hinweise |= kZuKlein;
            }
            // Kv and dpk come from the step's effect when it supplies both, otherwise from the
            // record's positive Dpk. A mode-3 valve with neither is flagged kOhneRestdruck.
            if (gut) {
                const StufenWirkung w = stufenWirkung(p, S, N);
                if (abweichungAuffaellig(w)) v.hinweise |= kStufeAbweichung;
                if (w.art == StufenWirkung::Art::Kv && w.mitDpk) {
                    v.mitKv = true;
                    v.kv = w.stufenWert / 3600;
                    v.mitDpk = true;
                    v.dpk = w.dpkStufe;
                } else if (t.Dpk > 0) {
                    v.mitKv = t.Kvb > 0;
                    v.kv = d(t.Kvb);
                    v.mitDpk = true;
                    v.dpk = d(t.Dpk);
                } else if (t.Sto == 3) {
                    v.hinweise |= kOhneRestdruck;
                }
            }
            // The closed-valve pressure is the difference the strand is offered, so it exists only
            // for strands with figures.
            if (s.mitWerten) {
                v.mitGeschlossen = true;
                v.geschlossen = s.verfuegbar;
            }
            // A mode-2 valve counts as a control valve only when it refers to a catalog valve with
            // a non-empty Vfab. Any other mode-2 valve is flagged kBauteil and gets no authority
            // and no noise note.
            const bool regelorgan =
                t.Sto != 2 || (t.VEnr >= 1 && t.VEnr <= kMaxV &&
                               !p.Sto[static_cast<std::size_t>(t.VEnr)].Vfab.empty());
            if (!regelorgan) {
                v.hinweise |= kBauteil;
            } else if (v.mitDpk && v.mitGeschlossen && v.geschlossen > 0) {
                v.mitAutoritaet = true;
                // Example: dpk 2000 Pa against 8000 Pa closed gives an authority of 0.25.
                v.autoritaet = v.dpk / v.geschlossen;
                if (g.autoritaetMin > 0 && v.autoritaet < g.autoritaetMin)
                    v.hinweise |= kAutoritaetNiedrig;
            }
            if (regelorgan && v.mitDpk && lg.dpGeraeusch > 0 && v.dpk > lg.dpGeraeusch)
                v.hinweise |= kGeraeusch;
            a.ventile.push_back(std::move(v));
        }
    }
    return a;
}

std::vector<std::string> ventilHinweisTexte(unsigned hinweise, const Auslegungsgrenzen& g, Medium m,
                                            const std::string& dezimal) {
    std::vector<std::string> t;
    // The texts come in a fixed order, and the two thresholds are printed from g for medium m.
    if (hinweise & kAutoritaetNiedrig)
        t.push_back("Autorität < " + zahlOhneNullen(g.autoritaetMin, dezimal));
    if (hinweise & kGeraeusch)
        t.push_back("Geräusch > " + zahlOhneNullen(g.fuer(m).dpGeraeusch, dezimal) + " Pa");
    if (hinweise & kStufeMaxi) t.push_back("Stufe MAXI");
    if (hinweise & kStufeAbweichung) t.push_back("Abweichung > ±10 %");
    if (hinweise & kZuKlein) t.push_back("kvs zu klein");
    if (hinweise & kOhneRestdruck) t.push_back("kein Restdruck");
    if (hinweise & kBauteil) t.push_back("Bauteil");
    return t;
}

// Same order as ventilHinweisTexte, so both lists line up entry by entry for the same flags.
std::vector<std::string> ventilHinweisSchluessel(unsigned hinweise) {
    std::vector<std::string> t;
    if (hinweise & kAutoritaetNiedrig) t.push_back("autoritaet");
    if (hinweise & kGeraeusch) t.push_back("geraeusch");
    if (hinweise & kStufeMaxi) t.push_back("maxi");
    if (hinweise & kStufeAbweichung) t.push_back("abweichung");
    if (hinweise & kZuKlein) t.push_back("zu_klein");
    if (hinweise & kOhneRestdruck) t.push_back("ohne_restdruck");
    if (hinweise & kBauteil) t.push_back("bauteil");
    return t;
}

} // namespace vornak
