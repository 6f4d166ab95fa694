// Cost of one network calculation on full projects, against the numerical core
// it cannot avoid: one friction-factor evaluation per section.
//
// The project: strand 1 is the main strand; every other strand branches off it
// at a named point and rejoins it at a later one. Flows balance at every point,
// the sections carry zeta values and valves in all modes (kv known, dpk known,
// dp from the reference strand) that use the six loaded valve slots.
#include "calc/berechnung.hpp"
#include "calc/reibung.hpp"
#include "model/projekt.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vornak;

// A four-character point name: two base-36 digits for the strand, two for the point.
std::string punkt(int strang, int nr) {
    const char* z = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string s;
    s += z[strang / 36 % 36];
    s += z[strang % 36];
    s += z[nr / 36 % 36];
    s += z[nr % 36];
    return s;
}

std::string mpunkt(int k) {
    return "M" + std::to_string(k);
}

void ventile(Projekt& p) {
    for (int V = 1; V <= kMaxV; ++V) {
        Stellorgan& v = p.Sto[static_cast<std::size_t>(V)];
        v.Vfab = "Ventil " + std::to_string(V);
        v.StgrV = static_cast<Int>(V % 2); // odd slots: mass flow per path, even: kv
        v.Kvs = 200;
        v.Rho0V = 1000;
        v.Dp0V = 100000;
        for (std::size_t k = 0; k < kSteps; ++k) {
            const float stufe = static_cast<float>(k + 1);
            v.VeBis[k] = v.StgrV == 1 ? stufe * 20 : stufe * 0.25f; // kg/h or m3/h
            v.VeTxt[k] = std::to_string(k + 1);
        }
    }
}

Teilstrecke& rohr(Projekt& p, int S, int N, const std::string& pte, float mp, float dia, int art) {
    Teilstrecke& t = p.T(N, S);
    t.Tsbez = "T" + std::to_string(N);
    t.Pte = pte;
    t.Mpin = mp;
    t.Par = static_cast<Int>(1 + art % 2);
    t.RK = static_cast<Int>(art % 3 == 2 ? 1 : 0);
    t.Dia = dia;
    t.A1 = dia;
    t.A2 = dia * 0.8f;
    t.Lang = 2 + static_cast<float>(art % 5);
    t.Ks = 0.05f;
    t.Zeta[0] = 0.3f;
    t.Anz[0] = static_cast<Int>(art % 3);
    t.Zeta[1] = art % 2 ? 1.2f : 0.0f;
    return t;
}

// `anzahl` strands of `n` sections each (n >= 5).
std::unique_ptr<Projekt> projekt(int anzahl, int n) {
    auto p = std::make_unique<Projekt>();
    Grundlagen& g = p->Grd;
    g.Rhof = 998;
    g.Etaf = 0.001f;
    g.KvStd = 1;
    g.Rho0 = 1000;
    g.Dp0 = 100000;
    g.KsVor = 0.05f;
    ventile(*p);

    // Branch strand i leaves the main strand at an even point a and rejoins it
    // at a later odd point b, carrying q kg/s.
    struct Ast {
        int a, b;
        float q;
    };
    std::vector<Ast> aeste;
    const int paare = (n - 2) / 2;
    for (int i = 0; i < anzahl - 1; ++i) {
        const int a = 2 + 2 * (i % paare);
        int b = a + 1 + 2 * (i % 3);
        if (b > n - 1) b = a + 1;
        aeste.push_back({a, b, 0.02f + 0.002f * static_cast<float>(i % 7)});
    }
    // Main strand: its flow after point k is the base flow less the branches
    // that are away at that point.
    const float basis = 1.0f;
    p->St(1).Rbez = "Hauptstrang";
    p->T(0, 1).Pte = mpunkt(0);
    for (int N = 1; N <= n; ++N) {
        float mp = basis;
        for (const Ast& a : aeste) mp += (a.a <= N - 1 && N - 1 < a.b) ? 0.0f : a.q;
        Teilstrecke& t = rohr(*p, 1, N, mpunkt(N), mp, 0.2f, N);
        t.RK = 0;
        t.Par = 1;
        t.Sto = 2; // a large valve pressure drop on every main section
        t.Dpin = 3000;
        t.VEnr = static_cast<Int>(1 + N % kMaxV);
    }
    p->St(1).NTs = static_cast<Int>(n);
    // Branch strands.
    for (int i = 0; i < anzahl - 1; ++i) {
        const int S = i + 2;
        const Ast& a = aeste[static_cast<std::size_t>(i)];
        p->St(S).Rbez = "Ast " + std::to_string(S);
        p->St(S).Stref = 1;
        p->T(0, S).Pte = mpunkt(a.a);
        for (int N = 1; N <= n; ++N) {
            const std::string pte = N == n ? mpunkt(a.b) : punkt(S, N);
            Teilstrecke& t = rohr(*p, S, N, pte, a.q, 0.025f, N + S);
            if (N % 5 == 1) { // kv known
                t.Sto = 1;
                t.Kvin = 0.001f;
                t.VEnr = static_cast<Int>(1 + (N + S) % kMaxV);
            } else if (N % 5 == 3) { // dpk known
                t.Sto = 2;
                t.Dpin = 50;
                t.VEnr = static_cast<Int>(1 + (N * S) % kMaxV);
            } else if (N == n) { // takes up the rest against the main strand
                t.Sto = 3;
                t.VEnr = static_cast<Int>(1 + S % kMaxV);
            }
        }
        p->St(S).NTs = static_cast<Int>(n);
    }
    // Two passes: the state every later calculation starts from.
    NetzBerechnen(*p);
    NetzBerechnen(*p);
    return p;
}

// The inputs of the friction factor of every section, as the calculation left them.
struct Eingang {
    float re, ks, dh;
};

std::vector<Eingang> reibungsEingaben(const Projekt& p, int anzahl, int n) {
    std::vector<Eingang> e;
    for (int S = 1; S <= anzahl; ++S)
        for (int N = 1; N <= n; ++N) {
            const Teilstrecke& t = p.T(N, S);
            e.push_back({t.Re, t.Ks, t.Dh});
        }
    return e;
}

void pruefen(benchmark::State& state, const Projekt& p, const Bericht& b) {
    int fehlerhafteAbschnitte = 0;
    for (int S = 1; S <= kMaxS; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N)
            if (p.T(N, S).Ok != kTrue) ++fehlerhafteAbschnitte;
    state.counters["netz_ok"] = p.T(0, 0).Ok == kTrue ? 1 : 0;
    state.counters["fehlerhafte_abschnitte"] = fehlerhafteAbschnitte;
    if (!b.abbruch.empty()) state.SkipWithError(b.abbruch.c_str());
}

// One network calculation; arguments: strands, sections per strand.
void BM_Netzberechnung(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    auto p = projekt(anzahl, n);
    Bericht b;
    for (auto _ : state) {
        b = NetzBerechnen(*p);
        benchmark::DoNotOptimize(b);
    }
    state.counters["abschnitte"] = anzahl * n;
    state.counters["ns_pro_abschnitt"] = benchmark::Counter(
        static_cast<double>(anzahl * n),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    pruefen(state, *p, b);
}
BENCHMARK(BM_Netzberechnung)
    ->Args({12, 5})
    ->Args({60, 25})
    ->Args({120, 50})
    ->Unit(benchmark::kMicrosecond);

// The core alone: 6000 friction-factor evaluations on the inputs of the full project.
void BM_Reibungszahl6000(benchmark::State& state) {
    auto p = projekt(120, 50);
    const std::vector<Eingang> e = reibungsEingaben(*p, 120, 50);
    for (auto _ : state) {
        for (const Eingang& x : e) {
            Reibung r = reibungszahl(x.re, x.ks, x.dh);
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["auswertungen"] = static_cast<double>(e.size());
}
BENCHMARK(BM_Reibungszahl6000)->Unit(benchmark::kMicrosecond);

// Both in one loop, alternating, each timed in processor time (the machine may
// be busy with other work): the factor between the whole network calculation
// and its unavoidable core.
void BM_NetzGegenKern(benchmark::State& state) {
    auto p = projekt(120, 50);
    const std::vector<Eingang> e = reibungsEingaben(*p, 120, 50);
    std::clock_t netz = 0;
    std::clock_t kern = 0;
    Bericht b;
    for (auto _ : state) {
        const std::clock_t t0 = std::clock();
        b = NetzBerechnen(*p);
        benchmark::DoNotOptimize(b);
        const std::clock_t t1 = std::clock();
        for (const Eingang& x : e) {
            Reibung r = reibungszahl(x.re, x.ks, x.dh);
            benchmark::DoNotOptimize(r);
        }
        const std::clock_t t2 = std::clock();
        netz += t1 - t0;
        kern += t2 - t1;
    }
    const double it = static_cast<double>(state.iterations());
    const double us = 1e6 / CLOCKS_PER_SEC;
    state.counters["netz_us"] = static_cast<double>(netz) * us / it;
    state.counters["kern_us"] = static_cast<double>(kern) * us / it;
    state.counters["faktor"] = kern > 0 ? static_cast<double>(netz) / static_cast<double>(kern) : 0;
    pruefen(state, *p, b);
}
BENCHMARK(BM_NetzGegenKern)->Unit(benchmark::kMicrosecond);

} // namespace
