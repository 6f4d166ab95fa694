// A project read, calculated twice, written and read back: the calculation
// takes whatever a file holds without crashing or throwing, and its results
// survive the file unchanged.
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static auto* eingabe = new fuzz::Satz;
    static auto* zurueck = new fuzz::Satz;
    Projekt& p = eingabe->frisch();
    ProjektLesenAusBytes(p, "fuzz.dp", fuzz::alsText(daten, groesse));
    eingabe->gelesen();
    eingabe->allesErreicht(); // results go to every strand
    NetzBerechnen(p);
    const Bericht b = NetzBerechnen(p);
    fuzz::pruefe(p.T(0, 0).Ok == kFalse || (b.abbruch.empty() && !b.fehlerRot),
                 "a network with a failure is not marked correct");
    const std::string erste = ProjektBytes(p);

    Projekt& q = zurueck->frisch();
    const bool ok = ProjektLesenAusBytes(q, "fuzz.dp", erste).ok;
    zurueck->gelesen();
    fuzz::pruefe(ok, "a calculated project reads back");
    fuzz::pruefe(ProjektBytes(q) == erste, "a calculated project writes the same bytes again");
    return 0;
}
