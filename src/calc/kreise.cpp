// The circuits of a network.
#include "calc/kreise.hpp"

#include <array>

namespace vornak {

// Walks one reference link per step and checks each named strand before moving on. A reference
// that is dangling, unused or points to the strand itself therefore yields 0 rather than a head.
int kopfStrang(const Projekt& p, int S) {
    if (S < 1 || S > kMaxS || !strangBelegt(p, S)) return 0;
    // A chain without a circle has at most 120 links.
    for (int schritte = 0; schritte <= kMaxS; ++schritte) {
        const int R = p.St(S).Stref;
        if (R == 0) return S;
        if (R < 1 || R > kMaxS || R == S || !strangBelegt(p, R)) return 0;
        S = R;
    }
    return 0; // a circle of reference strands
}

std::vector<Kreis> kreiseFinden(const Projekt& p) {
    std::array<int, kMaxS + 1> kopf{};
    std::array<bool, kMaxS + 1> fuehrt{}; // the head strand of another strand
    for (int S = 1; S <= kMaxS; ++S) {
        kopf[static_cast<std::size_t>(S)] = kopfStrang(p, S);
        const int k = kopf[static_cast<std::size_t>(S)];
        if (k > 0 && k != S) fuehrt[static_cast<std::size_t>(k)] = true;
    }
    std::vector<Kreis> kreise;
    for (int K = 1; K <= kMaxS; ++K) {
        if (kopf[static_cast<std::size_t>(K)] != K) continue;
        // A head strand that leads no other strand and has no sections is not reported as a
        // circuit.
        if (!fuehrt[static_cast<std::size_t>(K)] && anzahlTs(p, K) == 0) continue;
        Kreis k;
        k.kopf = K;
        k.straenge.push_back(K);
        for (int S = 1; S <= kMaxS; ++S)
            if (S != K && kopf[static_cast<std::size_t>(S)] == K) k.straenge.push_back(S);
        const int n = anzahlTs(p, K);
        // With no sections, anfang and ende both come from T(0, K).
        k.anfang = p.T(0, K).Pte;
        k.ende = p.T(n, K).Pte;
        // With no sections the duty point keeps its zeros and berechnet stays false.
        if (n > 0) {
            const Teilstrecke& erste = p.T(1, K);
            k.massenstrom = static_cast<double>(erste.Mp);
            k.volumenstrom = static_cast<double>(erste.Vp);
            k.foerderhoehe = static_cast<double>(p.T(0, K).Dp);
            k.berechnet = p.T(0, K).Ok == kTrue && erste.Ok == kTrue && erste.Mp > 0;
        }
        kreise.push_back(std::move(k));
    }
    return kreise;
}

} // namespace vornak
