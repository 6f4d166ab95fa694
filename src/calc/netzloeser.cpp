// The Global Gradient Algorithm on the network of sections and pumps.
#include "calc/netzloeser.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <utility>

namespace vornak {

namespace {

// Sparse LDL^T of a symmetric matrix whose pattern stays the same for many
// factorizations. The order of elimination is found by the minimum degree rule
// on the pattern; eliminating a node joins its remaining neighbours, and those
// neighbours are the pattern of its column of L. The networks are chains
// (strands) joined at a few points, so the fill stays small.
class Zerlegung {
  public:
    // Builds the elimination order and the fixed pattern of L from the edges between unknowns
    // 0..n-1. It must run before any other method. Self-edges are dropped and duplicates merged,
    // so a pair listed twice gets one slot.
    void aufbauen(int n, const std::vector<std::pair<int, int>>& kanten) {
        n_ = n;
        std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(n));
        for (const auto& [i, j] : kanten) {
            if (i == j) continue;
            nachbarn[static_cast<std::size_t>(i)].push_back(j);
            nachbarn[static_cast<std::size_t>(j)].push_back(i);
        }
        // set_union below needs sorted lists without duplicates.
        for (auto& v : nachbarn) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
        }
        // Minimum degree, ties by the lower number.
        std::set<std::pair<std::size_t, int>> offen;
        // Keyed by (degree, unknown), so begin() is always the open unknown of least current
        // degree.
        for (int i = 0; i < n; ++i) offen.insert({nachbarn[static_cast<std::size_t>(i)].size(), i});
        pos_.assign(static_cast<std::size_t>(n), -1);
        std::vector<std::vector<int>> spalten(static_cast<std::size_t>(n));
        std::vector<int> vereint;
        for (int schritt = 0; schritt < n; ++schritt) {
            const int v = offen.begin()->second;
            offen.erase(offen.begin());
            pos_[static_cast<std::size_t>(v)] = schritt;
            std::vector<int>& nv = nachbarn[static_cast<std::size_t>(v)];
            // Eliminating v joins each remaining neighbour u to v's other neighbours and removes
            // v. u's key must be erased with its old degree before its list changes. Example: v
            // with neighbours {2,5} turns 2's list {v,7} into {5,7}.
            for (int u : nv) {
                std::vector<int>& nu = nachbarn[static_cast<std::size_t>(u)];
                offen.erase({nu.size(), u});
                vereint.clear();
                std::set_union(nu.begin(), nu.end(), nv.begin(), nv.end(),
                               std::back_inserter(vereint));
                vereint.erase(std::remove_if(vereint.begin(), vereint.end(),
                                             [&](int x) { return x == u || x == v; }),
                              vereint.end());
                nu.swap(vereint);
                offen.insert({nu.size(), u});
            }
            // The neighbours at elimination are exactly the rows of this column of L, fill
            // included. So zerlegen never needs a slot the pattern lacks.
            spalten[static_cast<std::size_t>(schritt)] = std::move(nv);
            nv.clear();
        }
        // Columns by position, rows as positions in ascending order.
        start_.assign(static_cast<std::size_t>(n) + 1, 0);
        zeile_.clear();
        for (int k = 0; k < n; ++k) {
            std::vector<int>& s = spalten[static_cast<std::size_t>(k)];
            // Each row position is greater than k, because the neighbours still open are
            // eliminated later.
            for (int& u : s) u = pos_[static_cast<std::size_t>(u)];
            std::sort(s.begin(), s.end());
            zeile_.insert(zeile_.end(), s.begin(), s.end());
            start_[static_cast<std::size_t>(k) + 1] = static_cast<int>(zeile_.size());
        }
        wert_.assign(zeile_.size(), 0.0);
        d_.assign(static_cast<std::size_t>(n), 0.0);
        d0_.assign(static_cast<std::size_t>(n), 0.0);
    }

    // The slot of the entry (i, j), i != j, of the unknowns i and j.
    int platz(int i, int j) const {
        // i and j must be a pair passed to aufbauen. The unknown eliminated first gives the
        // column.
        int a = pos_[static_cast<std::size_t>(i)];
        int b = pos_[static_cast<std::size_t>(j)];
        if (a > b) std::swap(a, b);
        return eintrag(a, b);
    }

    // Clears the values but keeps the pattern; diagonale and ausserhalb then sum the contributions
    // of a new matrix of the same shape.
    void nullen() {
        std::fill(wert_.begin(), wert_.end(), 0.0);
        std::fill(d_.begin(), d_.end(), 0.0);
    }
    void diagonale(int i, double v) {
        d_[static_cast<std::size_t>(pos_[static_cast<std::size_t>(i)])] += v;
    }
    void ausserhalb(int platz, double v) { wert_[static_cast<std::size_t>(platz)] += v; }

    // False when a pivot is not clearly positive (the matrix is singular).
    bool zerlegen() {
        // Keeps the assembled diagonal so that each pivot is judged against its own starting size.
        // A pivot below 1e-13 of that size, non-positive or NaN stops the factorization.
        d0_ = d_;
        for (int k = 0; k < n_; ++k) {
            const double dk = d_[static_cast<std::size_t>(k)];
            if (!(dk > 1e-13 * d0_[static_cast<std::size_t>(k)]) || !(dk > 0)) return false;
            const int a = start_[static_cast<std::size_t>(k)];
            const int e = start_[static_cast<std::size_t>(k) + 1];
            // Right-looking step: the column's entries become L's entries a/dk, and then every
            // later pair of rows is updated. Example: rows {3,5} with values 2 and 4 and dk 2 give
            // l3 1 and l5 2, so d3 -= 2, d5 -= 8 and entry (3,5) -= 4.
            for (int x = a; x < e; ++x) wert_[static_cast<std::size_t>(x)] /= dk;
            for (int x = a; x < e; ++x) {
                const int r1 = zeile_[static_cast<std::size_t>(x)];
                const double l1 = wert_[static_cast<std::size_t>(x)];
                d_[static_cast<std::size_t>(r1)] -= l1 * l1 * dk;
                for (int y = x + 1; y < e; ++y) {
                    const int r2 = zeile_[static_cast<std::size_t>(y)];
                    // r1 < r2 because the rows are sorted. The slot exists because eliminating k
                    // joined r1 and r2 in aufbauen.
                    wert_[static_cast<std::size_t>(eintrag(r1, r2))] -=
                        l1 * wert_[static_cast<std::size_t>(y)] * dk;
                }
            }
        }
        // On success wert_ holds L below a unit diagonal and d_ holds D. Another call needs a
        // fresh assembly after nullen.
        return true;
    }

    // Solves in place: `x` holds the right-hand side by unknown, then the solution.
    void loesen(std::vector<double>& x) {
        // Permutes into elimination order and runs forward substitution with unit L by columns. It
        // then divides by D and back-substitutes with L^T, reading column k of L as row k of L^T,
        // and finally permutes back.
        y_.assign(static_cast<std::size_t>(n_), 0.0);
        for (int i = 0; i < n_; ++i)
            y_[static_cast<std::size_t>(pos_[static_cast<std::size_t>(i)])] =
                x[static_cast<std::size_t>(i)];
        for (int k = 0; k < n_; ++k) {
            const double yk = y_[static_cast<std::size_t>(k)];
            for (int e = start_[static_cast<std::size_t>(k)];
                 e < start_[static_cast<std::size_t>(k) + 1]; ++e)
                y_[static_cast<std::size_t>(zeile_[static_cast<std::size_t>(e)])] -=
                    wert_[static_cast<std::size_t>(e)] * yk;
        }
        for (int k = 0; k < n_; ++k)
            y_[static_cast<std::size_t>(k)] /= d_[static_cast<std::size_t>(k)];
        for (int k = n_ - 1; k >= 0; --k) {
            double s = y_[static_cast<std::size_t>(k)];
            for (int e = start_[static_cast<std::size_t>(k)];
                 e < start_[static_cast<std::size_t>(k) + 1]; ++e)
                s -= wert_[static_cast<std::size_t>(e)] *
                     y_[static_cast<std::size_t>(zeile_[static_cast<std::size_t>(e)])];
            y_[static_cast<std::size_t>(k)] = s;
        }
        for (int i = 0; i < n_; ++i)
            x[static_cast<std::size_t>(i)] =
                y_[static_cast<std::size_t>(pos_[static_cast<std::size_t>(i)])];
    }

  private:
    // The slot of row b in column a (a < b); the pattern holds it.
    int eintrag(int a, int b) const {
        const auto anfang = zeile_.begin() + start_[static_cast<std::size_t>(a)];
        const auto ende = zeile_.begin() + start_[static_cast<std::size_t>(a) + 1];
        return static_cast<int>(std::lower_bound(anfang, ende, b) - zeile_.begin());
    }

    int n_ = 0;
    std::vector<int> pos_;   // unknown -> position in the order of elimination
    std::vector<int> start_; // column k: slots start_[k] .. start_[k + 1] - 1
    std::vector<int> zeile_; // row (position) of each slot
    // The lower-triangle entries as assembled; L after zerlegen.
    std::vector<double> wert_;
    // The assembled diagonal; D after zerlegen.
    std::vector<double> d_;
    std::vector<double> d0_;
    // Scratch vector for loesen.
    std::vector<double> y_;
};

int wurzel(std::vector<int>& eltern, int i) {
    // Path halving: each visited node is pointed at its grandparent, which shortens later
    // searches.
    while (eltern[static_cast<std::size_t>(i)] != i) {
        eltern[static_cast<std::size_t>(i)] =
            eltern[static_cast<std::size_t>(eltern[static_cast<std::size_t>(i)])];
        i = eltern[static_cast<std::size_t>(i)];
    }
    return i;
}

bool gruppenPumpe(PumpenArt a) {
    // Pumps of these kinds take their head at the previous iteration's pump flow, so within one
    // iteration they fix the pressure difference between their nodes. Kennlinie pumps become links
    // with a slope instead.
    return a != PumpenArt::Kennlinie;
}

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

double pumpenDruck(PumpenArt art, double h0, double m0, double m) {
    // m0 must be nonzero. Every law gives h0 at x = 1, and Konstant ignores x.
    const double x = m / m0;
    switch (art) {
    case PumpenArt::Konstant:
        break;
    case PumpenArt::Proportional:
        // Gives half the design head at zero flow. Example: x = 0.6 gives 0.8 h0.
        return h0 * (0.5 + 0.5 * x);
    case PumpenArt::Kennlinie:
        // Gives 4/3 h0 at zero flow and zero head at x = 2, and rises beyond 4/3 h0 for reverse
        // flow (5/3 h0 at x = -1).
        return h0 * (4.0 / 3.0 - x * std::fabs(x) / 3.0);
    }
    return h0;
}

NetzLoesung netzLoesen(const NetzModell& modell, const std::vector<double>& start,
                       const LoeserVorgaben& vorgaben) {
    // An error return before the loop leaves these starting values; ohnePumpe is kept as computed
    // once it has been set below.
    NetzLoesung l;
    const int nK = modell.knoten;
    const int nS = static_cast<int>(modell.strecken.size());
    const int nP = static_cast<int>(modell.pumpen.size());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    l.strom.assign(z(nS), 0.0);
    l.pumpenStrom.assign(z(nP), 0.0);
    l.druck.assign(z(nK), nan);
    l.ohnePumpe.assign(z(nK), 1);

    auto knotenGut = [nK](int k) { return k >= 0 && k < nK; };
    for (const NetzStrecke& s : modell.strecken)
        if (!knotenGut(s.von) || !knotenGut(s.nach)) {
            l.fehler = "Strecke mit ungültigem Knoten";
            return l;
        }
    double hoeheMax = 0;
    double stromMax = 0;
    for (const NetzPumpe& p : modell.pumpen) {
        // The negated tests also reject NaN. A positive, finite design point is what pumpenDruck
        // divides by and what scales gMin.
        if (!knotenGut(p.von) || !knotenGut(p.nach) || !(p.druck > 0) || !(p.strom > 0) ||
            !std::isfinite(p.druck) || !std::isfinite(p.strom)) {
            l.fehler = "Pumpe mit ungültigem Auslegungspunkt";
            return l;
        }
        if (p.von == p.nach) {
            l.fehler = "Pumpe mit gleichem Saug- und Druckpunkt";
            return l;
        }
        hoeheMax = std::max(hoeheMax, p.druck);
        stromMax = std::max(stromMax, p.strom);
    }

    // Connected parts and their pressure reference: the suction node of the
    // first pump of each part.
    std::vector<int> eltern(z(nK));
    std::iota(eltern.begin(), eltern.end(), 0);
    auto verbinden = [&](int a, int b) { eltern[z(wurzel(eltern, a))] = wurzel(eltern, b); };
    for (const NetzStrecke& s : modell.strecken) verbinden(s.von, s.nach);
    for (const NetzPumpe& p : modell.pumpen) verbinden(p.von, p.nach);
    std::vector<int> bezug(z(nK), -1); // by root of the part
    // The first pump in list order sets a part's reference node, which is its suction node and
    // later gets pressure 0.
    for (const NetzPumpe& p : modell.pumpen) {
        const int w = wurzel(eltern, p.von);
        if (bezug[z(w)] < 0) bezug[z(w)] = p.von;
    }
    std::vector<char> gepumpt(z(nK), 0);
    for (int k = 0; k < nK; ++k) {
        // Nodes of parts without a pump keep NaN pressure, and their sections keep zero flow.
        gepumpt[z(k)] = bezug[z(wurzel(eltern, k))] >= 0;
        l.ohnePumpe[z(k)] = !gepumpt[z(k)];
    }

    // Groups: nodes joined by pumps that fix their pressure difference, as
    // trees with a parent pump per node (a cycle of such pumps is a contradiction).
    std::vector<int> gruppe(z(nK), -1);
    std::vector<int> elternPumpe(z(nK), -1);
    std::vector<int> reihe; // nodes of all groups, each group in breadth-first order
    reihe.reserve(z(nK));
    std::vector<std::vector<int>> pumpenAn(z(nK));
    for (int i = 0; i < nP; ++i)
        if (gruppenPumpe(modell.pumpen[z(i)].art)) {
            pumpenAn[z(modell.pumpen[z(i)].von)].push_back(i);
            pumpenAn[z(modell.pumpen[z(i)].nach)].push_back(i);
        }
    int gruppen = 0;
    for (int k = 0; k < nK; ++k) {
        if (gruppe[z(k)] >= 0) continue;
        const std::size_t anfang = reihe.size();
        gruppe[z(k)] = gruppen;
        reihe.push_back(k);
        // reihe lists parents before children within each group. Offsets are therefore computed
        // forward and pump flows backward.
        for (std::size_t r = anfang; r < reihe.size(); ++r) {
            const int n = reihe[r];
            for (int i : pumpenAn[z(n)]) {
                // Skipping the parent pump keeps the tree edge from counting as a loop. Any other
                // pump that reaches a grouped node closes a loop of fixed heads; two such pumps in
                // parallel already do.
                if (i == elternPumpe[z(n)]) continue;
                const NetzPumpe& p = modell.pumpen[z(i)];
                const int m = p.von == n ? p.nach : p.von;
                if (gruppe[z(m)] >= 0) {
                    l.fehler = "Pumpen fester Förderhöhe bilden eine Masche";
                    return l;
                }
                gruppe[z(m)] = gruppen;
                elternPumpe[z(m)] = i;
                reihe.push_back(m);
            }
        }
        ++gruppen;
    }

    // Unknowns: the groups of parts with a pump that do not hold their part's reference.
    std::vector<int> unbekannte(z(gruppen), -1);
    std::vector<char> fest(z(gruppen), 0);
    for (int k = 0; k < nK; ++k)
        if (gepumpt[z(k)] && bezug[z(wurzel(eltern, k))] == k) fest[z(gruppe[z(k)])] = 1;
    int nU = 0;
    std::vector<char> gruppeGepumpt(z(gruppen), 0);
    for (int k = 0; k < nK; ++k)
        if (gepumpt[z(k)]) gruppeGepumpt[z(gruppe[z(k)])] = 1;
    // Unknowns are numbered 0..nU-1 in group order. Groups of parts without a pump get none.
    for (int g = 0; g < gruppen; ++g)
        if (gruppeGepumpt[z(g)] && !fest[z(g)]) unbekannte[z(g)] = nU++;

    // The links of the iteration: sections and pumps with a curve, in parts with a pump.
    struct Glied {
        int von, nach;
        int strecke; // index of the section, or -1
        int pumpe;   // index of the pump, or -1
        int platz;   // slot of the off-diagonal entry, or -1
    };
    std::vector<Glied> glieder;
    glieder.reserve(z(nS + nP));
    for (int i = 0; i < nS; ++i) {
        const NetzStrecke& s = modell.strecken[z(i)];
        // A section's ends lie in one part, so checking von is enough.
        if (gepumpt[z(s.von)]) glieder.push_back({s.von, s.nach, i, -1, -1});
    }
    for (int i = 0; i < nP; ++i) {
        const NetzPumpe& p = modell.pumpen[z(i)];
        if (!gruppenPumpe(p.art)) glieder.push_back({p.von, p.nach, -1, i, -1});
    }
    std::vector<std::pair<int, int>> kanten;
    for (const Glied& g : glieder) {
        const int a = unbekannte[z(gruppe[z(g.von)])];
        const int b = unbekannte[z(gruppe[z(g.nach)])];
        // Only links between two different unknown groups couple the equations. A link to the
        // fixed group adds only to the diagonal and the right-hand side.
        if (a >= 0 && b >= 0 && a != b) kanten.push_back({a, b});
    }
    Zerlegung zerlegung;
    zerlegung.aufbauen(nU, kanten);
    for (Glied& g : glieder) {
        const int a = unbekannte[z(gruppe[z(g.von)])];
        const int b = unbekannte[z(gruppe[z(g.nach)])];
        if (a >= 0 && b >= 0 && a != b) g.platz = zerlegung.platz(a, b);
    }

    // First flows.
    std::vector<double> q(glieder.size(), 0.0);
    for (std::size_t i = 0; i < glieder.size(); ++i) {
        const Glied& g = glieder[i];
        if (g.strecke >= 0)
            q[i] = start.size() == z(nS) ? start[z(g.strecke)] : 0.0;
        else
            q[i] = modell.pumpen[z(g.pumpe)].strom;
        if (!std::isfinite(q[i])) q[i] = 0;
    }
    // In the first iteration, group pump heads are taken at the design flow.
    for (int i = 0; i < nP; ++i) l.pumpenStrom[z(i)] = modell.pumpen[z(i)].strom;

    // gMin is the smallest slope a link may have, so that 1/slope stays finite at zero flow.
    // Example: a pump of 30000 at 1.5 gives 1e-5 * 20000 = 0.2.
    const double gMin = nP > 0 ? 1e-5 * hoeheMax / stromMax : 1e-5;
    std::vector<double> versatz(z(nK), 0.0); // pressure of a node above its group's unknown
    std::vector<double> festWert(z(gruppen), 0.0);
    std::vector<double> pp(glieder.size()), cc(glieder.size());
    std::vector<double> rechts(z(nU)), u(z(nU));
    std::vector<double> bilanz(z(nK));
    std::vector<double> qNeu(glieder.size());
    std::vector<double> pumpeNeu(z(nP));

    for (int it = 1; it <= vorgaben.iterationenMax; ++it) {
        l.iterationen = it;
        // Offsets along the pump trees, with the heads at the present pump flows.
        for (int n : reihe) {
            const int i = elternPumpe[z(n)];
            if (i < 0) {
                versatz[z(n)] = 0;
                continue;
            }
            const NetzPumpe& p = modell.pumpen[z(i)];
            const double h = pumpenDruck(p.art, p.druck, p.strom, l.pumpenStrom[z(i)]);
            versatz[z(n)] = n == p.nach ? versatz[z(p.von)] + h : versatz[z(p.nach)] - h;
        }
        for (int k = 0; k < nK; ++k)
            if (gepumpt[z(k)] && bezug[z(wurzel(eltern, k))] == k)
                festWert[z(gruppe[z(k)])] = -versatz[z(k)];

        // Linearised links and the node equations.
        zerlegung.nullen();
        std::fill(rechts.begin(), rechts.end(), 0.0);
        // Each link is replaced by its tangent at q: q' = cc + P (p_von - p_nach), with P =
        // 1/slope and cc = q - P dp.
        for (std::size_t i = 0; i < glieder.size(); ++i) {
            const Glied& g = glieder[i];
            double dp = 0;
            double steigung = 0;
            if (g.strecke >= 0) {
                if (!druckverlust(modell.strecken[z(g.strecke)].w, vorgaben.gesetz, q[i], dp,
                                  steigung)) {
                    l.fehler = "Druckverlust nicht berechenbar";
                    l.fehlerStrecke = g.strecke;
                    return l;
                }
            } else {
                const NetzPumpe& p = modell.pumpen[z(g.pumpe)];
                dp = -pumpenDruck(p.art, p.druck, p.strom, q[i]);
                // For a Kennlinie pump, dp is minus its head, and the slope is the derivative 2/3
                // h0 |q| / m0^2. That slope is zero at zero flow, hence the clamp below.
                steigung = 2.0 / 3.0 * p.druck * std::fabs(q[i]) / (p.strom * p.strom);
            }
            if (steigung < gMin) {
                steigung = gMin;
                // A clamped section is made linear through zero, so its cc becomes 0. A pump keeps
                // its head.
                if (g.strecke >= 0) dp = gMin * q[i];
            }
            const double P = 1 / steigung;
            pp[i] = P;
            cc[i] = q[i] - P * dp;
            const int gv = gruppe[z(g.von)];
            const int gn = gruppe[z(g.nach)];
            // A link inside one group adds no equation term, but its flow is still updated below.
            if (gv == gn) continue;
            // konstant is the link's flow when both group bases are zero. Each group's equation
            // states that the net outflow of its links is zero.
            const double konstant = cc[i] + P * (versatz[z(g.von)] - versatz[z(g.nach)]);
            const int a = unbekannte[z(gv)];
            const int b = unbekannte[z(gn)];
            // On the von side the outflow is konstant + P u_a - P u_b; the nach side takes its
            // negative. A fixed end moves P times its festWert to the right-hand side.
            if (a >= 0) {
                zerlegung.diagonale(a, P);
                rechts[z(a)] -= konstant;
                if (b < 0) rechts[z(a)] += P * festWert[z(gn)];
            }
            if (b >= 0) {
                zerlegung.diagonale(b, P);
                rechts[z(b)] += konstant;
                if (a < 0) rechts[z(b)] += P * festWert[z(gv)];
            }
            if (g.platz >= 0) zerlegung.ausserhalb(g.platz, -P);
        }
        if (!zerlegung.zerlegen()) {
            l.fehler = "Gleichungssystem singulär";
            return l;
        }
        u = rechts;
        zerlegung.loesen(u);
        // Only pumped nodes get a pressure. The fixed group uses festWert as its base.
        for (int k = 0; k < nK; ++k) {
            if (!gepumpt[z(k)]) continue;
            const int g = gruppe[z(k)];
            const double basis = unbekannte[z(g)] >= 0 ? u[z(unbekannte[z(g)])] : festWert[z(g)];
            l.druck[z(k)] = basis + versatz[z(k)];
        }

        // New flows of the links, then of the pumps in the groups from the
        // balance at their nodes, leaves first.
        std::fill(bilanz.begin(), bilanz.end(), 0.0);
        double groesster = 0;
        for (std::size_t i = 0; i < glieder.size(); ++i) {
            const Glied& g = glieder[i];
            // bilanz holds each node's net outflow through links.
            qNeu[i] = cc[i] + pp[i] * (l.druck[z(g.von)] - l.druck[z(g.nach)]);
            bilanz[z(g.von)] += qNeu[i];
            bilanz[z(g.nach)] -= qNeu[i];
            groesster = std::max(groesster, std::fabs(qNeu[i]));
        }
        for (int i = 0; i < nP; ++i) pumpeNeu[z(i)] = l.pumpenStrom[z(i)];
        // Leaves first: each pump takes over the balance of its child node, which is complete
        // because that node's own children were handled before. The fixed group needs no equation:
        // every link adds at one end and subtracts at the other, so its root balances once the
        // other groups do.
        for (auto r = reihe.rbegin(); r != reihe.rend(); ++r) {
            const int n = *r;
            const int i = elternPumpe[z(n)];
            if (i < 0 || !gepumpt[z(n)]) continue;
            const NetzPumpe& p = modell.pumpen[z(i)];
            if (n == p.nach) {
                // At its outlet node the pump supplies that node's outflow and draws the same flow
                // from its suction node. At a suction node, the pump flow is minus that node's
                // outflow.
                pumpeNeu[z(i)] = bilanz[z(n)];
                bilanz[z(p.von)] += pumpeNeu[z(i)];
            } else {
                pumpeNeu[z(i)] = -bilanz[z(n)];
                bilanz[z(p.nach)] -= pumpeNeu[z(i)];
            }
            bilanz[z(n)] = 0;
            groesster = std::max(groesster, std::fabs(pumpeNeu[z(i)]));
        }

        // Convergence.
        const double boden = 1e-3 * groesster;
        double aenderung = 0;
        for (std::size_t i = 0; i < glieder.size(); ++i) {
            aenderung = std::max(aenderung,
                                 std::fabs(qNeu[i] - q[i]) / std::max(std::fabs(qNeu[i]), boden));
            q[i] = qNeu[i];
        }
        for (int i = 0; i < nP; ++i) {
            if (!gruppenPumpe(modell.pumpen[z(i)].art)) continue;
            aenderung = std::max(aenderung, std::fabs(pumpeNeu[z(i)] - l.pumpenStrom[z(i)]) /
                                                std::max(std::fabs(pumpeNeu[z(i)]), boden));
            l.pumpenStrom[z(i)] = pumpeNeu[z(i)];
        }
        // Kennlinie pumps take their flow from their link.
        for (std::size_t i = 0; i < glieder.size(); ++i)
            if (glieder[i].pumpe >= 0) l.pumpenStrom[z(glieder[i].pumpe)] = q[i];
        double unwucht = 0;
        for (int k = 0; k < nK; ++k) unwucht = std::max(unwucht, std::fabs(bilanz[z(k)]));
        l.aenderung = aenderung;
        // The worst remaining node residual, relative to the largest flow when that is nonzero.
        l.bilanz = groesster > 0 ? unwucht / groesster : unwucht;
        // The negated test keeps iterating when either measure is NaN.
        if (!(aenderung <= vorgaben.aenderungMax && l.bilanz <= vorgaben.bilanzMax)) continue;

        // Section flows are written only on convergence; pressures and pump flows are written in
        // every iteration.
        for (std::size_t i = 0; i < glieder.size(); ++i)
            if (glieder[i].strecke >= 0) l.strom[z(glieder[i].strecke)] = q[i];
        l.ok = true;
        return l;
    }
    // Without convergence, strom stays zero while druck, pumpenStrom, aenderung and bilanz hold
    // the last iteration's values.
    l.fehler = "keine Konvergenz nach " + std::to_string(vorgaben.iterationenMax) + " Iterationen";
    return l;
}

} // namespace vornak
