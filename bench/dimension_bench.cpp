// Cost of size proposals: one section (the editor's key: a copy of the project
// and the section calculation for each size tried) and every section of a
// full network at once (one copy, then the section calculation per size).
#include "calc/dimensionierung.hpp"
#include "files/startdateien.hpp"
#include "model/projekt.hpp"
#include "projekte.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vornak;

const RohrTabelle& rohrTabelle() {
    static const RohrTabelle t = [] {
        auto p = std::make_unique<Projekt>();
        if (!StartdateienLesen(*p, std::string(VORNAK_SOURCE_DIR) + "/data").ok)
            throw std::runtime_error("Startdateien fehlen");
        return p->Rohr;
    }();
    return t;
}

// One proposal for a branch section of the full network; argument: index of
// the series (0 the threaded pipes, the pipe table's first series; the last
// one the rectangular ducts, the longest series).
void BM_VorschlagEinerTeilstrecke(benchmark::State& state) {
    auto p = bench::netzProjekt(kMaxS, kMaxN);
    const std::vector<Reihe> reihen = alleReihen(rohrTabelle(), RechteckRegel{});
    const Reihe& r = reihen.at(static_cast<std::size_t>(state.range(0)));
    const Leitungsgrenzen g{120, 1.0, 0};
    Vorschlag v;
    for (auto _ : state) {
        v = groesseVorschlagen(*p, 2, 10, r, g);
        benchmark::DoNotOptimize(v);
    }
    state.counters["groesse"] = v.index;
    state.counters["groessen_der_reihe"] = static_cast<double>(r.groessen.size());
}
BENCHMARK(BM_VorschlagEinerTeilstrecke)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// Every section of a full network sized anew, each with its own series.
void BM_NetzDimensionieren(benchmark::State& state) {
    const auto vorlage = bench::netzProjekt(kMaxS, kMaxN);
    Dimensionierung d;
    d.reihen = alleReihen(rohrTabelle(), RechteckRegel{});
    d.alle = true;
    d.grenzen = {120, 1.0, 0};
    std::size_t geaendert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Projekt>(*vorlage);
        state.ResumeTiming();
        const DimensionierErgebnis e = netzDimensionieren(*p, d);
        geaendert = e.geaendert.size();
        benchmark::DoNotOptimize(geaendert);
    }
    state.counters["geaendert"] = static_cast<double>(geaendert);
}
BENCHMARK(BM_NetzDimensionieren)->Unit(benchmark::kMillisecond);

} // namespace
