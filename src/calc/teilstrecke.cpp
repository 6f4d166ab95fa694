// The section calculation: hydraulics of one section, its point names and
// reference strand, its valve with the preset step and the flow balance at its
// points. Every result is evaluated in double and stored in single precision.
#include "calc/berechnung.hpp"
#include "calc/intern.hpp"
#include "model/text.hpp"

#include <cmath>

namespace vornak {

namespace intern {

namespace {

double quadrat(double x) {
    return x * x;
}

// A point name is valid when it has at most 4 characters and is not made of
// one, two or three blanks only. An empty name is valid.
bool punktGueltig(const std::string& s) {
    if (s.size() > 4 && zeichenAnzahl(s) > 4) return false;
    const bool nurBlanks = s.find_first_not_of(' ') == std::string::npos;
    return !(nurBlanks && !s.empty() && s.size() <= 3);
}

class Teilrechnung {
  public:
    Teilrechnung(Projekt& p, int S, int N, RefSuche* suche, Bericht& b)
        : p_(p), S_(S), N_(N), t_(p.T(N, S)), st_(p.St(S)), g_(p.Grd), suche_(suche), b_(b) {}

    // The whole section; an Abbruch thrown on the way leaves the closing checks out.
    void rechnen() {
        t_.Ok = kTrue;
        t_.OkStrom = kTrue;
        hydraulik();
        schluss();
    }

  private:
    void fehler(std::string_view text) {
        b_.fehlerMelden(text);
        t_.Ok = kFalse;
    }
    void hinweis(std::string_view text) { b_.hinweisMelden(text); }
    // The error and notice lines for a text built in place.
    std::string& fehlerZeile() {
        b_.fehlerRot = true;
        t_.Ok = kFalse;
        return b_.fehler;
    }
    std::string& hinweisZeile() {
        b_.hinweisOrange = true;
        return b_.hinweis;
    }

    bool stunden() const { return g_.Tim == 1; }

    // Basics, flows, geometry, friction, resistances, points, valve and flow
    // balance; returns where the call stops.
    void hydraulik();
    bool geometrie();
    void reibung();
    void anzahlTeilstrecken();
    bool punkteUndReferenz();
    bool referenzPunkteSuchen(int R);
    bool stellorgan();
    bool kvAusDruckverlust();
    void zetaVentil();
    bool modusReferenz();
    void strombilanz();
    void bilanzAnfang();
    void bilanzAbzweig();
    void bilanzEinmuendung();
    void schluss();

    Projekt& p_;
    const int S_;
    const int N_;
    Teilstrecke& t_;
    Strang& st_;
    const Grundlagen& g_;
    RefSuche* suche_;
    Bericht& b_;
};

void Teilrechnung::hydraulik() {
    // Basics.
    if (g_.Rhof <= 0 || g_.Etaf <= 0 || g_.Rho0 <= 0) {
        fehler(texte::kGrundlagenInkorrekt);
        return;
    }
    // Flows: an entered mass flow wins; the volume flow counts only when it is 0.
    const double teiler = stunden() ? 3600.0 : 1.0;
    if (t_.Mpin == 0) {
        t_.Mp = real(d(t_.Vpin) * d(g_.Rhof) / teiler);
        t_.Vp = real(d(t_.Vpin) / teiler);
    } else {
        t_.Mp = real(d(t_.Mpin) / teiler);
        t_.Vp = real(d(t_.Mpin) / d(g_.Rhof) / teiler);
    }
    // No flow, no section.
    if (t_.Mp <= 0) {
        fehler(texte::kDurchfluss);
        return;
    }
    // Diameter and cross-section by the form; at least one path.
    if (!geometrie()) return;
    // A length or a count of fittings below 0 would give a negative pressure
    // drop that passes for a result: stop as for a side length below 0.
    if (t_.Lang < 0) {
        fehler(texte::kLaenge);
        return;
    }
    for (int i = 0; i < kZetaSlots; ++i) {
        if (t_.Anz[i] < 0) {
            fehler(texte::kAnzahl);
            return;
        }
    }
    if (t_.Par < 1) t_.Par = 1;
    // Velocity in one of the parallel paths, dynamic pressure, Reynolds number.
    t_.Vv = t_.Aa > 0 ? real(d(t_.Vp) / d(t_.Aa) / t_.Par) : 0.0f;
    t_.Pd = real(d(g_.Rhof) / 2 * d(t_.Vv) * d(t_.Vv));
    t_.Re = real(d(t_.Vv) * d(t_.Dh) * d(g_.Rhof) / d(g_.Etaf));
    // Friction.
    if (t_.Dh <= 0) {
        if (t_.Lang != 0 || t_.Zeta[0] != 0 || t_.Zeta[1] != 0 || t_.Zeta[2] != 0)
            fehler(texte::kHydrDurchmesser);
        t_.Flow.clear();
        t_.Lamda = 0;
        t_.Rr = 0;
    } else {
        if (t_.Ks <= 0) {
            fehler(texte::kRauigkeit);
            return;
        }
        if (t_.Re <= 0) {
            fehler(texte::kReynolds);
            return;
        }
        reibung();
    }
    // Friction pressure drop over the length.
    t_.Dpl = real(d(t_.Rr) * d(t_.Lang));
    // Single resistances; a value with count 0 counts once.
    for (int i = 0; i < kZetaSlots; ++i)
        if (t_.Zeta[i] > 0 && t_.Anz[i] == 0) t_.Anz[i] = 1;
    t_.Zetot =
        real(d(t_.Zeta[0]) * t_.Anz[0] + d(t_.Zeta[1]) * t_.Anz[1] + d(t_.Zeta[2]) * t_.Anz[2]);
    t_.Dpz = real(d(t_.Zetot) * d(t_.Pd));
    anzahlTeilstrecken();
    if (!punkteUndReferenz()) return;
    if (!stellorgan()) return;
    strombilanz();
    // Content of all paths.
    t_.Vol = real(d(t_.Aa) * d(t_.Lang) * t_.Par);
}

// Hydraulic diameter and cross-section by the form; false where the call stops.
bool Teilrechnung::geometrie() {
    switch (t_.RK) {
    case 0:
        t_.Dh = t_.Dia;
        t_.Aa = real(3.14159 / 4 * d(t_.Dia) * d(t_.Dia));
        break;
    case 1:
        if (t_.A1 < 0 || t_.A2 < 0) {
            fehler(texte::kSeitenlaenge);
            return false;
        }
        if (t_.A1 > 0 && t_.A2 > 0)
            t_.Dh = real(2 * d(t_.A1) * d(t_.A2) / (d(t_.A1) + d(t_.A2)));
        else
            t_.Dh = 0;
        t_.Aa = real(d(t_.A1) * d(t_.A2));
        break;
    case 2:
        if (t_.Uka <= 0) {
            fehler(texte::kUmfang);
            return false;
        }
        t_.Dh = real(4 * d(t_.Aka) / d(t_.Uka));
        t_.Aa = t_.Aka;
        break;
    default: // Dh and Aa stay as they are
        break;
    }
    if (t_.Aa < 0) {
        fehler(texte::kFlaeche);
        return false;
    }
    return true;
}

// Friction factor, regime and pressure gradient.
void Teilrechnung::reibung() {
    const Reibung r = reibungszahl(t_.Re, t_.Ks, t_.Dh);
    if (r.fehler != Rechenfehler::keiner) abbrechen(beschreibung(r.fehler));
    t_.Lamda = r.lamda;
    t_.Flow = regimeText(r.regime);
    t_.Rr = real(d(t_.Lamda) / d(t_.Dh) * d(t_.Pd));
}

// The strand's number of sections: the highest N with a name.
void Teilrechnung::anzahlTeilstrecken() {
    Int n = 0;
    for (int i = kMaxN; i >= 1; --i) {
        if (!p_.T(i, S_).Tsbez.empty()) {
            n = static_cast<Int>(i);
            break;
        }
    }
    st_.NTs = n;
}

// Point names, the branch strand's end points and its reference strand.
// False where the call stops.
bool Teilrechnung::punkteUndReferenz() {
    const std::string& anfang = p_.T(0, S_).Pte;
    const int nts = st_.NTs; // 0..50, just computed
    const std::string& ende = p_.T(nts, S_).Pte;
    // Point names.
    if (!punktGueltig(anfang) || !punktGueltig(t_.Pte)) {
        fehler(texte::kPunktbezeichnung);
        return false;
    }
    // A branch strand needs its first and last point.
    const int R = st_.Stref;
    if (R > 0) {
        if (N_ == 1 && anfang.empty()) fehler(texte::kAnfangNebenstrang);
        if (N_ == nts && ende.empty()) fehler(texte::kEndeNebenstrang);
    }
    // Reference strand number.
    if (R > kMaxS || R < 0 || R == S_) {
        fehler(texte::kReferenzstrangNr);
        return false;
    }
    st_.RefVon = 0;
    st_.RefBis = 0;
    st_.DpRef = 0;
    if (R == 0) return true;
    return referenzPunkteSuchen(R);
}

// The reference strand R (1..120, not S): the rows where S branches off and rejoins, and its
// pressure drop between them.
bool Teilrechnung::referenzPunkteSuchen(int R) {
    const std::string& anfang = p_.T(0, S_).Pte;
    const int nts = st_.NTs;
    const std::string& ende = p_.T(nts, S_).Pte;
    // RefVon: the reference section that starts at the branching point;
    // RefBis: the one that ends at the rejoining point. The last match wins.
    Int von = 0;
    Int bis = 0;
    if (suche_ && suche_->strang == S_ && suche_->stref == R && suche_->nts == nts) {
        von = suche_->refVon;
        bis = suche_->refBis;
    } else {
        if (!anfang.empty()) {
            for (int i = kMaxN; i >= 1; --i) {
                if (punktGleich(p_.T(i - 1, R).Pte, anfang)) {
                    von = static_cast<Int>(i);
                    break;
                }
            }
        }
        if (!ende.empty()) {
            for (int i = kMaxN; i >= 1; --i) {
                if (punktGleich(p_.T(i, R).Pte, ende)) {
                    bis = static_cast<Int>(i);
                    break;
                }
            }
        }
        if (suche_) *suche_ = RefSuche{S_, R, nts, von, bis};
    }
    st_.RefVon = von;
    st_.RefBis = bis;
    // The reference strand's pressure drop between the two points.
    if (von > 0 && bis > 0) {
        Real summe = 0;
        for (int j = von; j <= bis; ++j) summe = real(d(summe) + d(p_.T(j, R).Dp));
        st_.DpRef = summe;
    }
    // The branch must rejoin after it leaves.
    if (bis < von && bis != 0) {
        fehler(texte::kVerkehrteReihenfolge);
        return false;
    }
    // Both points must lie on the reference strand.
    if (N_ == 1 && von == 0 && !anfang.empty()) fehler(texte::kAnfangFehltImRef);
    if (N_ == nts && bis == 0 && !ende.empty()) fehler(texte::kEndeFehltImRef);
    // Mode 3 needs the reference strand's pressure drop.
    if (st_.DpRef == 0 && t_.Sto == 3) {
        fehler(texte::kDpRefNichtBerechenbar);
        return false;
    }
    return true;
}

// The valve by its mode. False where the call stops.
bool Teilrechnung::stellorgan() {
    if (t_.VEnr > kMaxV || t_.VEnr < 0) t_.VEnr = 0;
    if (t_.VEnr > 0 && p_.Sto[static_cast<std::size_t>(t_.VEnr)].Vfab.empty())
        hinweis(texte::kNichtGeoeffnet);
    switch (t_.Sto) {
    case 0:
        t_.Kvb = 0;
        t_.Zetav = 0;
        t_.Dpk = 0;
        t_.VEnr = 0;
        t_.VE.clear();
        t_.Dp = real(d(t_.Dpl) + d(t_.Dpz));
        return true;
    case 1:
        t_.Kvb = real(stunden() ? d(t_.Kvin) / 3600 : d(t_.Kvin));
        if (t_.Kvb <= 0) {
            fehler(texte::kKvWert);
            return false;
        }
        zetaVentil();
        t_.Dpk = real(d(g_.Dp0) * d(g_.Rhof) / d(g_.Rho0) * quadrat(d(t_.Vp) / t_.Par / d(t_.Kvb)));
        ncalcVE(p_, S_, N_, b_);
        t_.Dp = real(d(t_.Dpl) + d(t_.Dpz) + d(t_.Dpk));
        return true;
    case 2:
        t_.Dpk = t_.Dpin;
        if (t_.Dpk <= 0) {
            fehler(texte::kKleineDruckdifferenz);
            return false;
        }
        if (!kvAusDruckverlust()) {
            fehler(texte::kKvWert);
            return false;
        }
        zetaVentil();
        ncalcVE(p_, S_, N_, b_);
        t_.Dp = real(d(t_.Dpl) + d(t_.Dpz) + d(t_.Dpk));
        return true;
    case 3:
        return modusReferenz();
    default: // any other mode: Dp keeps its value
        return true;
    }
}

// Kvb = Vp / Par * sqrt(Rhof / Rho0 * Dp0 / Dpk), for Dpk > 0. False when Kvb <= 0.
bool Teilrechnung::kvAusDruckverlust() {
    const double radikand = d(g_.Rhof) / d(g_.Rho0) * d(g_.Dp0) / d(t_.Dpk);
    if (radikand < 0) abbrechen(texte::kWurzel);
    t_.Kvb = real(d(t_.Vp) / t_.Par * std::sqrt(radikand));
    return t_.Kvb > 0;
}

// Zetav = 2 * Dp0 / Rho0 * (Aa / Kvb)^2, for Kvb > 0.
void Teilrechnung::zetaVentil() {
    t_.Zetav = real(2 * d(g_.Dp0) / d(g_.Rho0) * quadrat(d(t_.Aa) / d(t_.Kvb)));
}

// Valve mode 3: the valve takes up what the reference strand leaves over.
bool Teilrechnung::modusReferenz() {
    // The other sections' pressure drops; at most one section in mode 3.
    Real summe = 0;
    for (int j = 1; j <= kMaxN; ++j) {
        if (j == N_) continue;
        const Teilstrecke& tj = p_.T(j, S_);
        if (tj.Sto == 3) {
            fehler(texte::kMehrereDpRef);
            return false;
        }
        summe = real(d(summe) + d(tj.Dp));
    }
    // Mode 3 needs a valid reference strand.
    if (st_.Stref > kMaxS || st_.Stref < 1 || st_.Stref == S_) {
        fehler(texte::kReferenzstrangNr);
        return false;
    }
    // The section takes what the reference offers minus the other sections;
    // the valve what is left after friction and resistances.
    t_.Dp = real(d(st_.DpRef) - d(summe));
    t_.Dpk = real(d(t_.Dp) - d(t_.Dpl) - d(t_.Dpz));
    // The kv that drops exactly that.
    bool kvOk = false;
    if (t_.Dpk <= 0) {
        fehler(texte::kStrangZuGross);
        t_.Kvb = 0;
        t_.Zetav = 0;
        t_.VE.clear();
    } else {
        kvOk = kvAusDruckverlust();
    }
    // Its resistance coefficient.
    if (!kvOk) {
        fehler(texte::kKvWert);
        t_.Zetav = 0;
    } else {
        zetaVentil();
    }
    // Its preset step.
    ncalcVE(p_, S_, N_, b_);
    return true;
}

// Flow balance at the section's start, branch and rejoining points.
void Teilrechnung::strombilanz() {
    if (N_ > 1) bilanzAnfang();
    if (st_.Stref > 0) {
        if (N_ == 1 && st_.RefVon > 1) bilanzAbzweig();
        if (N_ == st_.NTs && st_.RefBis > 0) bilanzEinmuendung();
    }
}

// D1: at the point P where this section starts (N > 1).
void Teilrechnung::bilanzAnfang() {
    const Teilstrecke& vor = p_.T(N_ - 1, S_);
    const std::string& P = vor.Pte;
    const double mpVor = d(vor.Mp);
    const double mp = d(t_.Mp);
    if (P.empty()) {
        if (mp > 0 && std::fabs(mpVor / mp - 1) > 0.004) {
            t_.OkStrom = kFalse;
            hinweis(texte::kBilanzAnfangspunktFrage);
        }
        return;
    }
    if (mpVor > 1.00001 * mp) {
        // Distribution point: flow leaves the strand at P.
        Real summe = t_.Mp;
        for (int j = 1; j <= kMaxS; ++j) {
            if (j == S_) continue;
            const int rj = p_.St(j).Stref;
            if (rj < 1 || rj > kMaxS) continue; // cannot be a reference strand of S
            const std::string& anfangJ = p_.T(0, j).Pte;
            if (p_.St(rj).Stref == S_ && punktGleich(P, anfangJ) &&
                punktGleich(p_.T(0, rj).Pte, anfangJ))
                texte::nichtAnschliessbar(fehlerZeile(), rj, P, S_);
            if (rj == S_ && punktGleich(anfangJ, P)) summe = real(d(summe) + d(p_.T(1, j).Mp));
        }
        if (summe > 0 && std::fabs(mpVor / d(summe) - 1) > 0.004) {
            t_.OkStrom = kFalse;
            if (std::fabs(d(summe) - mp) / mpVor < 0.00001)
                texte::bilanzVerteilpunktFrage(hinweisZeile(), P);
            else
                texte::bilanzVerteilpunkt(fehlerZeile(), P);
        }
    } else if (mpVor < 0.99999 * mp) {
        // Mixing point: flow joins the strand at P.
        Real summe = vor.Mp;
        for (int j = 1; j <= kMaxS; ++j) {
            if (j == S_) continue;
            const int rj = p_.St(j).Stref;
            if (rj < 1 || rj > kMaxS) continue;
            const std::string& endeJ = endpunkt(p_, j);
            if (p_.St(rj).Stref == S_ && punktGleich(P, endeJ) &&
                punktGleich(endpunkt(p_, rj), endeJ))
                texte::nichtAnschliessbar(fehlerZeile(), rj, P, S_);
            if (rj == S_ && punktGleich(endeJ, P))
                summe = real(d(summe) + d(p_.T(anzahlTs(p_, j), j).Mp));
        }
        if (mp > 0 && std::fabs(d(summe) / mp - 1) > 0.004) {
            t_.OkStrom = kFalse;
            if (std::fabs(d(summe) - mpVor) / mp < 0.00001)
                texte::bilanzMischpunktFrage(hinweisZeile(), P);
            else
                texte::bilanzMischpunkt(fehlerZeile(), P);
        }
    }
}

// D2: where this branch strand leaves its reference strand (N = 1, RefVon > 1).
void Teilrechnung::bilanzAbzweig() {
    const int R = st_.Stref; // 1..120 and not S: step C passed
    const int V = st_.RefVon;
    if (R < 1 || R > kMaxS || V < 2 || V > kMaxN) return;
    const std::string& anfang = p_.T(0, S_).Pte;
    const double vorher = d(p_.T(V - 1, R).Mp);
    Real summe = p_.T(V, R).Mp;
    for (int j = 1; j <= kMaxS; ++j) {
        if (j == R) continue;
        if (p_.St(j).Stref == R && punktGleich(p_.T(0, j).Pte, anfang))
            summe = real(d(summe) + d(p_.T(1, j).Mp));
    }
    if (summe > 0 && std::fabs((vorher - d(summe)) / d(summe)) > 0.004) {
        texte::bilanzAnfangspunkt(fehlerZeile(), anfang);
        p_.T(V, R).OkStrom = kFalse;
    }
}

// D3: where this branch strand rejoins its reference strand (N = NTs,
// 0 < RefBis < NTs of the reference strand).
void Teilrechnung::bilanzEinmuendung() {
    const int R = st_.Stref;
    const int B = st_.RefBis;
    if (R < 1 || R > kMaxS || B < 1 || B >= anzahlTs(p_, R)) return;
    const std::string& ende = endpunkt(p_, S_);
    const double nachher = d(p_.T(B + 1, R).Mp);
    Real summe = p_.T(B, R).Mp;
    for (int j = 1; j <= kMaxS; ++j) {
        if (j == R) continue;
        if (p_.St(j).Stref == R && punktGleich(endpunkt(p_, j), ende))
            summe = real(d(summe) + d(p_.T(anzahlTs(p_, j), j).Mp));
    }
    if (nachher > 0 && std::fabs((d(summe) - nachher) / nachher) > 0.004)
        texte::bilanzEndpunkt(fehlerZeile(), ende);
}

// Closing checks, always (unless a failure ended the call): the name, and
// the highlights of R, dpz and dpk.
void Teilrechnung::schluss() {
    if (t_.Tsbez.empty()) {
        if (!t_.Pte.empty())
            t_.Tsbez = "..-" + t_.Pte;
        else
            fehler(texte::kKeineBezeichnung);
    }
    b_.hlRr = t_.Rr > 120 || (d(t_.Rr) > 0.8 && g_.Rhof < 2);
    b_.hlDpz = t_.Zetot != 0 && t_.Dpz == 0;
    b_.hlDpk = t_.Dpk < 0;
}

} // namespace

void ncalc(Projekt& p, int S, int N, RefSuche* suche, Bericht& b) {
    b.leeren();
    if (S < 1 || S > kMaxS || N < 1 || N > kMaxN) {
        b.abbruch = texte::fehler(texte::kTeilstreckeNrBereich);
        return;
    }
    try {
        Teilrechnung(p, S, N, suche, b).rechnen();
    } catch (const Abbruch& a) {
        b.abbruch = texte::fehler(a.beschreibung);
    }
}

// The preset step: the label of the first step whose bound reaches the need.
void ncalcVE(Projekt& p, int Sb, int Nb, Bericht& b) {
    if (Sb < 1 || Sb > kMaxS || Nb < 1 || Nb > kMaxN) return;
    Teilstrecke& t = p.T(Nb, Sb);
    // No valve definition in the slot.
    if (t.VEnr < 1 || t.VEnr > kMaxV || p.Sto[static_cast<std::size_t>(t.VEnr)].Vfab.empty()) {
        t.VE.clear();
        return;
    }
    const Stellorgan& v = p.Sto[static_cast<std::size_t>(t.VEnr)];
    // Bounds and kvs are per hour; each right-hand side is rounded to single
    // precision before it is compared.
    auto proSekunde = [](Real proStunde) { return real(d(proStunde) / 3600); };
    // The kv needed is larger than the valve's kvs.
    if (t.Kvb > proSekunde(v.Kvs)) {
        b.fehlerMelden(texte::kKleinesStellorgan);
        t.Ok = kFalse;
        t.VE.clear();
        return;
    }
    // The quantity that selects the step.
    Real q = 0;
    if (v.StgrV == 0)
        q = t.Kvb;
    else if (v.StgrV == 1)
        q = real(d(t.Mp) / (t.Par < 1 ? 1 : t.Par));
    // Nothing to select by.
    if (q <= 0) {
        t.VE.clear();
        return;
    }
    // Below three quarters of the smallest step: the valve is oversized.
    if (q < real(0.75 * d(v.VeBis[0]) / 3600)) b.hinweisMelden(texte::kGrossesStellorgan);
    // The first step whose upper bound reaches q.
    for (int k = 0; k < kSteps; ++k) {
        if (q <= proSekunde(v.VeBis[static_cast<std::size_t>(k)])) {
            t.VE = v.VeTxt[static_cast<std::size_t>(k)];
            return;
        }
    }
    t.VE = texte::kMaxi;
}

} // namespace intern

Bericht Ncalc(Projekt& p, int Sb, int Nb) {
    Bericht b;
    intern::ncalc(p, Sb, Nb, nullptr, b);
    return b;
}

void NcalcVE(Projekt& p, int Sb, int Nb, Bericht& b) {
    try {
        intern::ncalcVE(p, Sb, Nb, b);
    } catch (const intern::Abbruch& a) {
        b.abbruch = texte::fehler(a.beschreibung);
    }
}

} // namespace vornak
