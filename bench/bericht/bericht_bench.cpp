// The printed report of a full project (120 strands of 50 sections) at full
// detail into a PDF file, and the same report as text. Counters: pages, KiB of
// PDF per page, and the peak resident memory of the process after the run.
// The run with 12 strands comes first: when the peak after the full report is
// no higher than after the small one, the pages were not kept in memory.

#include "bericht/druckbericht.hpp"
#include "calc/berechnung.hpp"
#include "model/projekt.hpp"
#include "output/printdevice.hpp"
#include "projekte.hpp"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <string>

namespace {

using namespace vornak;

// The full project of the benchmarks, each branch's valve with a preset step.
// Every section has three single resistances and a remark, so it takes the
// most lines the full detail prints.
void berichtProjekt(Projekt& p, int straenge) {
    p.Ben.Fona = {"Courier New", "Calibri"};
    p.Ben.Fobo = {0, -1};
    p.Ben.Fosi = {10, 12};
    p.Ben.Rand = {3, 10};
    p.Ben.Pglen = 10.9f;
    p.Obco = "Vollausbau";
    p.Obj.Obj[0] = "Bürogebäude mit 120 Strängen";
    p.Obj.Obj[35] = "12.12.2026";
    bench::vollesProjekt(p, straenge);
    Stellorgan& v = p.Sto[1];
    v.Vfab = "Strangregulierventil DN 20";
    v.Kvs = 5;
    for (int K = 0; K < kSteps; ++K) {
        v.VeBis[static_cast<std::size_t>(K)] = 0.25f * static_cast<float>(K + 1);
        v.VeTxt[static_cast<std::size_t>(K)] = std::to_string(K + 1);
    }
    for (int S = 1; S <= straenge; ++S) {
        for (int N = 1; N <= kMaxN; ++N) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbem = "Abschnitt " + std::to_string(N) + " von Strang " + std::to_string(S);
            t.Zeta = {0.3f, 0.5f, 1.2f};
            t.Anz = {2, 1, 1};
            t.Zetxt = {"Rohrbogen 90°", "T-Stück Durchgang", "Kugelhahn"};
            if (t.Sto == 3) t.VEnr = 1;
        }
    }
    NetzBerechnen(p);
    NetzBerechnen(p);
}

long spitzeKiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Passes everything on to the page printer and counts the pages.
class SeitenZaehler : public PrintDevice {
  public:
    explicit SeitenZaehler(PrintDevice& d) : d_(d) {}
    void tab(int c) override {
        schrift();
        d_.tab(c);
    }
    void text(std::string_view s) override {
        schrift();
        d_.text(s);
    }
    void zeilenEnde() override {
        schrift();
        d_.zeilenEnde();
    }
    double posY() const override { return d_.posY(); }
    void neueSeite() override {
        ++seiten;
        d_.neueSeite();
    }
    void dokEnde() override { d_.dokEnde(); }
    bool ok() const override { return d_.ok(); }
    void einpassen(int spalten, double hoehe) override {
        schrift();
        d_.einpassen(spalten, hoehe);
    }
    int seiten = 1;

  private:
    void schrift() { d_.schrift(schriftName(), schriftPunkte(), schriftFett()); }
    PrintDevice& d_;
};

void BerichtPdf(benchmark::State& state) {
    Projekt p;
    berichtProjekt(p, static_cast<int>(state.range(0)));
    BerichtOptionen o;
    o.datum = "01.02.2026 08:30";
    QTemporaryDir dir;
    const QString datei = dir.filePath("bericht.pdf");
    double seiten = 0;
    for (auto _ : state) {
        QPdfWriter schreiber(datei);
        pdfEinrichten(schreiber);
        PrinterDevice dev(schreiber);
        SeitenZaehler z(dev);
        berichtDrucken(z, p, o);
        if (!dev.ok()) state.SkipWithError("PDF nicht geschrieben");
        seiten = z.seiten;
    }
    state.counters["pages"] = seiten;
    state.counters["KiB_per_page"] = static_cast<double>(QFileInfo(datei).size()) / 1024.0 / seiten;
    state.counters["peak_RSS_MiB"] = static_cast<double>(spitzeKiB()) / 1024.0;
    state.counters["s_per_300_pages"] =
        benchmark::Counter(seiten / 300.0, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
BENCHMARK(BerichtPdf)->Arg(12)->Arg(kMaxS)->Unit(benchmark::kMillisecond);

void BerichtText(benchmark::State& state) {
    Projekt p;
    berichtProjekt(p, kMaxS);
    BerichtOptionen o;
    o.datum = "01.02.2026 08:30";
    for (auto _ : state) {
        TextPrintDevice text;
        berichtDrucken(text, p, o);
        benchmark::DoNotOptimize(text.ausgabe().data());
    }
}
BENCHMARK(BerichtText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
