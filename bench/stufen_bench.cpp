// The stages of a batch run on full projects (120 strands of 50 sections),
// each on its own: reading the file's bytes, creating the record, parsing,
// the two network passes, formatting the file and writing it safely.
// Project 0 carries valves in every mode and a few findings; project 1 is the
// plain full project of the batch benchmark, both computed as saved.

#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/textdatei.hpp"
#include "model/projekt.hpp"
#include "projekte.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

namespace {

std::atomic<long> gAllokationen{0};

} // namespace

// Counts the heap allocations of this program (the passes should make none).
// The memory is released through a pointer the compiler cannot see through,
// so that it does not pair the replaced operators with the inlined calls.
namespace {
void (*volatile gFreigeben)(void*) = std::free;
} // namespace

void* operator new(std::size_t n) {
    gAllokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    gFreigeben(p);
}
void operator delete(void* p, std::size_t) noexcept {
    gFreigeben(p);
}

namespace {

using namespace vornak;

// The saved file of project 0 or 1, written once into the temporary folder.
const std::string& datei(int welches) {
    static const std::array<std::string, 2> pfade = [] {
        const auto ordner = std::filesystem::temp_directory_path();
        std::string p[2] = {(ordner / "vornak_stufen_netz.dp").string(),
                            (ordner / "vornak_stufen_voll.dp").string()};
        auto netz = bench::netzProjekt(kMaxS, kMaxN);
        auto voll = std::make_unique<Projekt>();
        bench::vollesProjekt(*voll);
        NetzBerechnen(*voll);
        NetzBerechnen(*voll);
        std::ofstream(p[0], std::ios::binary | std::ios::trunc) << ProjektBytes(*netz);
        std::ofstream(p[1], std::ios::binary | std::ios::trunc) << ProjektBytes(*voll);
        return std::array<std::string, 2>{p[0], p[1]};
    }();
    return pfade[static_cast<std::size_t>(welches)];
}

std::string bytesVon(int welches) {
    std::string b, fehler;
    dateiLesen(datei(welches), b, fehler);
    return b;
}

std::unique_ptr<Projekt> gelesen(int welches) {
    auto p = std::make_unique<Projekt>();
    ProjektLesenAusBytes(*p, datei(welches), bytesVon(welches));
    return p;
}

void BM_StufeLesen(benchmark::State& state) {
    const std::string& f = datei(static_cast<int>(state.range(0)));
    std::string bytes, fehler;
    for (auto _ : state) {
        if (!dateiLesen(f, bytes, fehler)) state.SkipWithError(fehler.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}

void BM_StufeAnlegen(benchmark::State& state) {
    for (auto _ : state) {
        auto p = std::make_unique<Projekt>();
        benchmark::DoNotOptimize(p.get());
    }
}

// Creating the record and parsing the bytes into it, as the batch mode does.
void BM_StufeAnlegenUndZerlegen(benchmark::State& state) {
    const std::string bytes = bytesVon(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto p = std::make_unique<Projekt>();
        if (!ProjektLesenAusBytes(*p, "x.dp", bytes).ok) state.SkipWithError("not read");
        benchmark::DoNotOptimize(p.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}

void BM_StufeZweiDurchgaenge(benchmark::State& state) {
    auto p = gelesen(static_cast<int>(state.range(0)));
    long allokationen = 0;
    for (auto _ : state) {
        const long vorher = gAllokationen.load();
        NetzBerechnen(*p);
        NetzBerechnen(*p);
        allokationen += gAllokationen.load() - vorher;
    }
    state.counters["allokationen_pro_durchgang"] =
        static_cast<double>(allokationen) / 2.0 / static_cast<double>(state.iterations());
}

void BM_StufeFormatieren(benchmark::State& state) {
    auto p = gelesen(static_cast<int>(state.range(0)));
    std::size_t n = 0;
    for (auto _ : state) {
        const std::string b = ProjektBytes(*p);
        n = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

void BM_StufeSchreiben(benchmark::State& state) {
    const std::string bytes = bytesVon(static_cast<int>(state.range(0)));
    const std::string ziel =
        (std::filesystem::temp_directory_path() / "vornak_stufen_aus.dp").string();
    std::string fehler;
    for (auto _ : state)
        if (!dateiSicherSchreiben(ziel, bytes, fehler)) state.SkipWithError(fehler.c_str());
    std::error_code ec;
    std::filesystem::remove(ziel, ec);
}

BENCHMARK(BM_StufeLesen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StufeAnlegen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StufeAnlegenUndZerlegen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StufeZweiDurchgaenge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StufeFormatieren)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StufeSchreiben)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
