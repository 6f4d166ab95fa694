// What one undo step costs on a full project (120 strands of 50 sections): the
// bytes the history keeps for it and the time of recording and undoing it.
//
// step_bytes is the history's own count; heap_bytes is what the allocator
// handed out for the step (glibc only), the history's copy of the project
// (about the size of the section table) not included.
#include "model/strangliste.hpp"
#include "model/verlauf.hpp"
#include "projekte.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using namespace vornak;

double heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return static_cast<double>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

// The full project, calculated. `lang`: every row different from every other
// (a strand moved changes all its rows), names and remarks at their longest
// (18 and 90 characters) and a zeta text of 40, all kept outside the row.
std::unique_ptr<Projekt> vollesProjekt(bool lang) {
    auto p = std::make_unique<Projekt>();
    bench::vollesProjekt(*p);
    if (lang)
        for (int S = 1; S <= kMaxS; ++S)
            for (int N = 1; N <= kMaxN; ++N) {
                Teilstrecke& t = p->T(N, S);
                const std::string kennung = std::to_string(S) + "/" + std::to_string(N);
                t.Tsbez = kennung + std::string(18 - kennung.size(), 'N');
                t.Tsbem = kennung + std::string(90 - kennung.size(), 'B');
                t.Zetxt[0] = kennung + std::string(40 - kennung.size(), 'Z');
            }
    NetzBerechnen(*p);
    return p;
}

using Bearbeitung = std::function<void(Projekt&, int)>;

// One edit recorded, then undone, in every iteration; arg 0: the plain full
// project (its branch strands alike), 1: every row different, long texts.
void schritt(benchmark::State& state, const Bearbeitung& bearbeiten) {
    auto p = vollesProjekt(state.range(0) != 0);
    Verlauf v;
    v.zuruecksetzen(*p);

    const double vorher = heapInUse();
    bearbeiten(*p, 0);
    v.aufzeichnen(*p);
    state.counters["step_bytes"] = static_cast<double>(v.bytes());
    state.counters["heap_bytes"] = heapInUse() - vorher;
    v.rueckgaengig(*p);

    int i = 0;
    for (auto _ : state) {
        bearbeiten(*p, ++i);
        v.aufzeichnen(*p);
        v.rueckgaengig(*p);
    }
}

void BM_SchrittEineTeilstrecke(benchmark::State& state) {
    schritt(state, [](Projekt& p, int i) { p.T(25, 60).Lang = 2.0f + static_cast<Real>(i % 7); });
}

void BM_SchrittTeilstreckeEingefuegt(benchmark::State& state) {
    // A strand of 49 sections, so that the insertion has room: all its rows move.
    schritt(state, [](Projekt& p, int) {
        p.St(60).NTs = kMaxN - 1;
        KopierQuelle q;
        teilstreckeEinfuegen(p, 60, 1, q);
    });
}

void BM_SchrittStrangGeloescht(benchmark::State& state) {
    // The first strand deleted in the overview: every other strand moves up.
    schritt(state, [](Projekt& p, int) { strangEntfernen(p, 1); });
}

void BM_SchrittGrundlagen(benchmark::State& state) {
    schritt(state, [](Projekt& p, int i) { p.Grd.Rhof = 990.0f + static_cast<Real>(i % 7); });
}

// The check a window's change detection adds when nothing changed.
void BM_AufzeichnenOhneAenderung(benchmark::State& state) {
    auto p = vollesProjekt(state.range(0) != 0);
    Verlauf v;
    v.zuruecksetzen(*p);
    for (auto _ : state) benchmark::DoNotOptimize(v.aufzeichnen(*p));
}

BENCHMARK(BM_SchrittEineTeilstrecke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittTeilstreckeEingefuegt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittStrangGeloescht)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittGrundlagen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AufzeichnenOhneAenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
