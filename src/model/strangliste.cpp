#include "model/strangliste.hpp"

#include <cmath>

#include "model/formatnum.hpp"
#include "model/text.hpp"

namespace vornak {

namespace {

std::string zahl(float v, int w, int d, char dez) {
    return formatNum(v, w, d, dez);
}

// Every field of a section row except OkStrom, which the next section
// calculation recomputes.
void zeileUebernehmen(const Teilstrecke& von, Teilstrecke& nach) {
    if (&von == &nach) return;
    const Int okStrom = nach.OkStrom;
    nach = von;
    nach.OkStrom = okStrom;
}

void zeileLeeren(Teilstrecke& t) {
    const Int okStrom = t.OkStrom;
    t = Teilstrecke{};
    t.OkStrom = okStrom;
}

// The section inputs that copying a strand takes along.
void eingabenKopieren(const Teilstrecke& von, Teilstrecke& nach) {
    nach.Tsbez = von.Tsbez;
    nach.Tsbem = von.Tsbem;
    nach.Pte = von.Pte;
    nach.Mpin = von.Mpin;
    nach.Vpin = von.Vpin;
    nach.Par = von.Par;
    nach.RK = von.RK;
    nach.Lang = von.Lang;
    nach.Ks = von.Ks;
    nach.Dia = von.Dia;
    nach.A1 = von.A1;
    nach.A2 = von.A2;
    nach.Aka = von.Aka;
    nach.Uka = von.Uka;
    nach.Zeta = von.Zeta;
    nach.Anz = von.Anz;
    nach.Zetxt = von.Zetxt;
    nach.Sto = von.Sto;
    nach.Kvin = von.Kvin;
    nach.VEnr = von.VEnr;
    nach.Dpin = von.Dpin;
}

// References follow the strands they point at when strands move: `verschiebung`
// maps an old strand number to its new one (0: the strand is gone). Numbers
// outside 1..120 are left as they are for the calculation to report.
template <typename F> void referenzenNachfuehren(Projekt& p, F verschiebung) {
    for (int i = 1; i <= kMaxS; ++i) {
        Int& r = p.St(i).Stref;
        if (inRange(r, 1, kMaxS)) r = static_cast<Int>(verschiebung(r));
    }
}

} // namespace

// ---- Strands -------------------------------------------------------------

std::string strangKopf(int tim) {
    return tim == 1
               ? "S    Strang-Bezeichnung                Sref     Punkte       L[m]    V[m3]   "
                 "V'1[m3/h]   dp[Pa]"
               : "S    Strang-Bezeichnung                Sref     Punkte       L[m]    V[m3]   "
                 "V'1[m3/s]   dp[Pa]";
}

std::string strangZeile(const Projekt& p, int S, char dez) {
    if (!inRange(S, 1, kMaxS)) return std::string();
    const Strang& st = p.St(S);
    std::string z = zahl(static_cast<float>(S), 3, 0, dez) + "   " + fitLinks(st.Rbez, 35);
    if (!strangBelegt(p, S)) return z;
    z += st.Stref == 0 ? std::string(3, ' ') : zahl(st.Stref, 3, 0, dez);
    z += "    ";
    z += fitLinks(p.T(0, S).Pte, 4) + "-" + fitLinks(p.T(anzahlTs(p, S), S).Pte, 4);
    const Teilstrecke& kopf = p.T(0, S);
    z += zahl(kopf.Lang, 9, 1, dez);
    z += zahl(kopf.Vol, 9, 3, dez);
    z += "  ";
    const Real vp = p.T(1, S).Vp;
    z += p.Grd.Tim == 1 ? zahl(vp * 3600.0f, 8, 3, dez) : zahl(vp, 8, 5, dez);
    z += zahl(kopf.Dp, 10, 0, dez);
    if (kopf.Ok == kFalse) z += "   -";
    return z;
}

std::vector<std::string> strangListe(const Projekt& p, char dez) {
    int letzte = p.Smax + 1;
    if (letzte < 1) letzte = 1;
    if (letzte > kMaxS) letzte = kMaxS;
    std::vector<std::string> z;
    z.reserve(static_cast<std::size_t>(letzte));
    for (int s = 1; s <= letzte; ++s) z.push_back(strangZeile(p, s, dez));
    return z;
}

int zeilenNummer(std::string_view zeile) {
    const std::string kopf = links(zeile, 3);
    const double v = fuehrendeZahl(kopf);
    if (!(std::fabs(v) < 1000.0)) return 0;
    return static_cast<int>(rundeGerade(v));
}

void strangLeeren(Projekt& p, int S) {
    if (!inRange(S, 1, kMaxS)) return;
    for (int n = 0; n <= kMaxN; ++n) zeileLeeren(p.T(n, S));
    p.St(S) = Strang{};
}

void strangUebertragen(Projekt& p, int von, int nach) {
    if (!inRange(von, 1, kMaxS) || !inRange(nach, 1, kMaxS) || von == nach) return;
    strangLeeren(p, nach);
    const int nts = anzahlTs(p, von);
    for (int n = 0; n <= nts; ++n) eingabenKopieren(p.T(n, von), p.T(n, nach));
    p.St(nach).Stref = p.St(von).Stref;
    p.St(nach).NTs = p.St(von).NTs;
    p.St(nach).Rbez = p.St(von).Rbez;
}

StrangErgebnis strangEinfuegen(Projekt& p, int S0) {
    if (!inRange(S0, 1, kMaxS)) return StrangErgebnis::KeineMarke;
    // Moving strand 120 out of the table would lose it.
    if (S0 < kMaxS && strangBelegt(p, kMaxS)) return StrangErgebnis::Voll;
    for (int s = kMaxS; s >= S0 + 1; --s) {
        strangUebertragen(p, s - 1, s);
        strangLeeren(p, s - 1);
    }
    if (S0 < kMaxS)
        referenzenNachfuehren(p, [S0](int r) { return r < S0 ? r : (r < kMaxS ? r + 1 : 0); });
    return StrangErgebnis::Ok;
}

StrangErgebnis strangEntfernen(Projekt& p, int S0) {
    if (!inRange(S0, 1, kMaxS)) return StrangErgebnis::KeineMarke;
    for (int s = S0; s <= kMaxS - 1; ++s) strangUebertragen(p, s + 1, s);
    strangLeeren(p, kMaxS);
    referenzenNachfuehren(p, [S0](int r) { return r < S0 ? r : (r == S0 ? 0 : r - 1); });
    return StrangErgebnis::Ok;
}

std::vector<int> referenzNutzer(const Projekt& p, int S0) {
    std::vector<int> nutzer;
    if (!inRange(S0, 1, kMaxS)) return nutzer;
    for (int s = 1; s <= kMaxS; ++s)
        if (s != S0 && p.St(s).Stref == S0) nutzer.push_back(s);
    return nutzer;
}

StrangErgebnis kopierZielPruefen(const Projekt& p, int S0, std::string_view antwort, int& ziel) {
    ziel = 0;
    if (!inRange(S0, 1, kMaxS)) return StrangErgebnis::KeineMarke;
    if (antwort.empty()) return StrangErgebnis::KeineAntwort;
    const double v = rundeGerade(fuehrendeZahl(antwort));
    if (!(v >= 1.0 && v <= kMaxS) || static_cast<int>(v) == S0) return StrangErgebnis::Unmoeglich;
    ziel = static_cast<int>(v);
    if (strangBelegt(p, ziel)) return StrangErgebnis::Besteht;
    return StrangErgebnis::Ok;
}

StrangErgebnis strangDuplizieren(Projekt& p, int S0, std::string_view antwort) {
    int ziel = 0;
    const StrangErgebnis e = kopierZielPruefen(p, S0, antwort, ziel);
    if (e != StrangErgebnis::Ok) return e;
    strangUebertragen(p, S0, ziel);
    return StrangErgebnis::Ok;
}

// ---- Sections ------------------------------------------------------------

std::string teilstreckenKopf(int tim) {
    return tim == 1 ? "N  Teilstrecke          Punkte    m'[kg/h] V'[m3/h]  Par   Dh[m]  dpl[Pa] "
                      "dpz[Pa] dpk[Pa]  dp[Pa]"
                    : "N  Teilstrecke          Punkte    m'[kg/s] V'[m3/s]  Par   Dh[m]  dpl[Pa] "
                      "dpz[Pa] dpk[Pa]  dp[Pa]";
}

std::string teilstreckeZeile(const Projekt& p, int S, int N, char dez) {
    if (!inRange(S, 1, kMaxS) || !inRange(N, 1, kMaxN)) return std::string();
    const Teilstrecke& t = p.T(N, S);
    std::string z = zahl(static_cast<float>(N), 2, 0, dez) + "  " + fitLinks(t.Tsbez, 20);
    z += fitLinks(p.T(N - 1, S).Pte, 4) + "-" + fitLinks(t.Pte, 4) + "  ";
    if (p.Grd.Tim == 1) {
        z += zahl(t.Mp * 3600.0f, 8, 0, dez) + " " + zahl(t.Vp * 3600.0f, 8, 3, dez);
    } else {
        z += zahl(t.Mp, 8, 3, dez) + " " + zahl(t.Vp, 8, 5, dez);
    }
    z += zahl(t.Par, 5, 0, dez);
    z += zahl(t.Dh, 8, 3, dez) + " ";
    z += zahl(t.Dpl, 8, 0, dez) + zahl(t.Dpz, 8, 0, dez) + zahl(t.Dpk, 8, 0, dez) +
         zahl(t.Dp, 8, 0, dez);
    if (t.Ok == kFalse) z += "  -";
    return z;
}

std::vector<std::string> teilstreckenListe(const Projekt& p, int S, char dez) {
    std::vector<std::string> z;
    if (!inRange(S, 1, kMaxS)) return z;
    const int nts = anzahlTs(p, S);
    for (int n = 1; n <= nts; ++n) z.push_back(teilstreckeZeile(p, S, n, dez));
    if (nts < kMaxN) z.push_back(zahl(static_cast<float>(nts + 1), 2, 0, dez));
    return z;
}

std::string totalZeile(const Projekt& p, int S, char dez) {
    if (!inRange(S, 1, kMaxS)) return std::string();
    const Teilstrecke& k = p.T(0, S);
    std::string z = "Total                   ";
    z += fitLinks(k.Pte, 4) + "-" + fitLinks(p.T(anzahlTs(p, S), S).Pte, 4);
    z += std::string(33, ' ');
    z += zahl(k.Dpl, 8, 0, dez) + zahl(k.Dpz, 8, 0, dez) + zahl(k.Dpk, 8, 0, dez) +
         zahl(k.Dp, 8, 0, dez);
    return z;
}

TeilErgebnis teilstreckeEinfuegen(Projekt& p, int S, int N0, KopierQuelle& quelle) {
    if (!inRange(S, 1, kMaxS)) return TeilErgebnis::KeineMarke;
    const int nts = anzahlTs(p, S);
    if (nts >= kMaxN) return TeilErgebnis::ZuViele;
    if (!inRange(N0, 1, nts + 1)) return TeilErgebnis::KeineMarke;

    for (int n = kMaxN; n >= N0 + 1; --n) zeileUebernehmen(p.T(n - 1, S), p.T(n, S));
    if (quelle.S == S && quelle.N > N0) ++quelle.N;

    Teilstrecke& neu = p.T(N0, S);
    if (quelle.gesetzt() && inRange(quelle.S, 1, kMaxS) && inRange(quelle.N, 1, kMaxN)) {
        const Teilstrecke vorlage = p.T(quelle.N, quelle.S);
        zeileUebernehmen(vorlage, neu);
        neu.Pte.clear();
        neu.VE.clear();
        neu.Ok = kFalse;
    } else {
        zeileLeeren(neu);
        neu.Tsbez = ">";
    }
    quelle = KopierQuelle{};
    p.St(S).NTs = static_cast<Int>(nts + 1);
    p.T(0, 0).Ok = kFalse;
    return TeilErgebnis::Ok;
}

TeilErgebnis teilstreckeKopieren(const Projekt& p, int S, int N0, KopierQuelle& quelle) {
    quelle = KopierQuelle{};
    if (!inRange(S, 1, kMaxS) || !inRange(N0, 1, anzahlTs(p, S))) return TeilErgebnis::KeineMarke;
    quelle.S = S;
    quelle.N = N0;
    return TeilErgebnis::Ok;
}

TeilErgebnis teilstreckeEntfernen(Projekt& p, int S, int N0) {
    if (!inRange(S, 1, kMaxS)) return TeilErgebnis::KeineMarke;
    const int nts = anzahlTs(p, S);
    if (!inRange(N0, 1, nts)) return TeilErgebnis::KeineMarke;
    if (N0 == 1) p.T(0, S).Pte = p.T(1, S).Pte;
    for (int n = N0; n <= kMaxN - 1; ++n) zeileUebernehmen(p.T(n + 1, S), p.T(n, S));
    zeileLeeren(p.T(kMaxN, S));
    p.St(S).NTs = static_cast<Int>(nts - 1);
    p.T(0, 0).Ok = kFalse;
    return TeilErgebnis::Ok;
}

} // namespace vornak
