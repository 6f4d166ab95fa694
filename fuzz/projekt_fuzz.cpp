// Project file reader: never crashes or loops, and whatever it read writes a
// file that reads back without error into a new record and writes the same
// bytes again.
#include "files/projektdatei.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static auto* eingabe = new fuzz::Satz;
    static auto* zurueck = new fuzz::Satz;
    Projekt& p = eingabe->frisch();
    p.FluidBehalten = groesse % 2 == 1; // both ways of reading the fluid rows
    const DateiMeldung m = ProjektLesenAusBytes(p, "fuzz.dp", fuzz::alsText(daten, groesse));
    eingabe->gelesen();
    fuzz::pruefe(m.ok || !m.text.empty(), "a failure has a message");
    const std::string erste = ProjektBytes(p);

    Projekt& q = zurueck->frisch();
    const bool ok = ProjektLesenAusBytes(q, "fuzz.dp", erste).ok;
    zurueck->gelesen();
    fuzz::pruefe(ok, "a written project reads back");
    fuzz::pruefe(ProjektBytes(q) == erste, "a written project writes the same bytes again");
    return 0;
}
