// The batch mode on a full project (120 strands of 50 sections) against just
// reading that file's bytes: the ratio tells how much of a "--calc" run is the
// calculation and the reader rather than the disk.

#include "cli/batch.hpp"
#include "files/projektdatei.hpp"
#include "files/textdatei.hpp"
#include "model/projekt.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

using namespace vornak;

// Strand 1 is the main strand; strands 2 to 120 branch off at its first point
// and rejoin it at its last, each with a valve that takes up the rest.
void vollesProjekt(Projekt& p) {
    p.Grd.Rhof = 1000;
    p.Grd.Etaf = 0.001f;
    p.Grd.KvStd = 1;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.Tim = 1;
    p.Grd.TimTxt = "h";
    for (int S = 1; S <= kMaxS; ++S) {
        Strang& st = p.St(S);
        st.Rbez = "Strang " + std::to_string(S);
        st.Stref = static_cast<Int>(S == 1 ? 0 : 1);
        st.NTs = kMaxN;
        p.T(0, S).Pte = "0";
        for (int N = 1; N <= kMaxN; ++N) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbez = "TS " + std::to_string(N);
            t.Pte = N == kMaxN ? std::to_string(N) : (S == 1 ? "" : "x") + std::to_string(N);
            t.Mpin = S == 1 ? 3600 : 360;
            t.Par = 1;
            t.Dia = S == 1 ? 0.05f : 0.025f;
            t.Lang = S == 1 ? 4.0f : 1.0f;
            t.Ks = 0.1f;
            t.Zeta[0] = 0.3f;
            t.Anz[0] = 2;
            if (S > 1 && N == kMaxN) t.Sto = 3;
        }
    }
}

const std::string& projektDatei() {
    static const std::string pfad = [] {
        const std::string f =
            (std::filesystem::temp_directory_path() / "vornak_cli_bench_voll.dp").string();
        Projekt p;
        vollesProjekt(p);
        std::ofstream(f, std::ios::binary | std::ios::trunc) << ProjektBytes(p);
        return f;
    }();
    return pfad;
}

const std::string kOrdner = std::string(VORNAK_SOURCE_DIR) + "/data";

class NullPuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_DateiBytesLesen(benchmark::State& state) {
    const std::string& f = projektDatei();
    std::string bytes, fehler;
    for (auto _ : state) {
        if (!dateiLesen(f, bytes, fehler)) state.SkipWithError(fehler.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DateiBytesLesen)->Unit(benchmark::kMillisecond);

// "vornak --calc FILE": start-up files, project reader, two network passes.
void BM_BatchCalc(benchmark::State& state) {
    const std::string& f = projektDatei();
    NullPuffer puffer;
    std::ostream nichts(&puffer);
    for (auto _ : state) {
        const int status = BatchAusfuehren({"--calc", f}, kOrdner, nichts, nichts);
        if (status != kStatusNetzOk) state.SkipWithError("full project is not a correct network");
    }
}
BENCHMARK(BM_BatchCalc)->Unit(benchmark::kMillisecond);

} // namespace
