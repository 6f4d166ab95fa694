// The network simulation on the full network of 120 strands of 50 sections:
// one solve of the case "Auslegung" (network, ordering, iterations), and the
// whole simulation with its 120 load cases.
#include "calc/kreise.hpp"
#include "calc/netzloeser.hpp"
#include "calc/simulation.hpp"
#include "model/projekt.hpp"
#include "projekte.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vornak;

// One solve of the design case, valves at their steps, from the design flows.
void BM_SimulationAuslegung(benchmark::State& state) {
    auto p = bench::netzProjekt(kMaxS, kMaxN);
    if (p->T(0, 0).Ok != kTrue) {
        state.SkipWithError("Netz nicht korrekt");
        return;
    }
    const SimNetz netz = simNetzBauen(*p, kreiseFinden(*p), false);
    if (!netz.fehler.empty()) {
        state.SkipWithError(netz.fehler.c_str());
        return;
    }
    std::vector<int> strecke;
    const NetzModell m = simModell(netz, PumpenArt::Konstant, {}, strecke);
    std::vector<double> start;
    for (int i : strecke) start.push_back(netz.strecken[static_cast<std::size_t>(i)].auslegung);
    NetzLoesung l;
    for (auto _ : state) {
        l = netzLoesen(m, start);
        benchmark::DoNotOptimize(l);
    }
    if (!l.ok) state.SkipWithError(l.fehler.c_str());
    state.counters["knoten"] = m.knoten;
    state.counters["strecken"] = static_cast<double>(m.strecken.size());
    state.counters["iterationen"] = l.iterationen;
}
BENCHMARK(BM_SimulationAuslegung)->Unit(benchmark::kMillisecond);

// The same from zero flow in every section: the iterations a solve needs
// without the design flows as its start.
void BM_SimulationAuslegungAusNull(benchmark::State& state) {
    auto p = bench::netzProjekt(kMaxS, kMaxN);
    const SimNetz netz = simNetzBauen(*p, kreiseFinden(*p), false);
    std::vector<int> strecke;
    const NetzModell m = simModell(netz, PumpenArt::Kennlinie, {}, strecke);
    NetzLoesung l;
    for (auto _ : state) {
        l = netzLoesen(m, {});
        benchmark::DoNotOptimize(l);
    }
    if (!l.ok) state.SkipWithError(l.fehler.c_str());
    state.counters["iterationen"] = l.iterationen;
}
BENCHMARK(BM_SimulationAuslegungAusNull)->Unit(benchmark::kMillisecond);

// The whole simulation: network, the design case and one case per terminal strand.
void BM_SimulationAlleFaelle(benchmark::State& state) {
    auto p = bench::netzProjekt(kMaxS, kMaxN);
    const std::vector<Kreis> k = kreiseFinden(*p);
    SimVorgaben v;
    v.geraeuschGrenze = 20000;
    SimErgebnis e;
    for (auto _ : state) {
        e = simulieren(*p, k, v);
        benchmark::DoNotOptimize(e);
    }
    if (!e.ok) state.SkipWithError(e.fehler.empty() ? "Fall ohne Lösung" : e.fehler.c_str());
    int iterationen = 0;
    for (const SimFall& f : e.faelle) iterationen = std::max(iterationen, f.iterationen);
    state.counters["faelle"] = static_cast<double>(e.faelle.size());
    state.counters["iterationen_max"] = iterationen;
}
BENCHMARK(BM_SimulationAlleFaelle)->Unit(benchmark::kMillisecond);

} // namespace
