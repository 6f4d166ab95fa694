// Project file reader: never crashes or loops, and whatever it read writes a
// file that reads back without error and writes the same bytes again.
#include "files/projektdatei.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Projekt p;
    p.LesePfad = "fuzz.dp";
    p.FluidBehalten = groesse % 2 == 1; // both ways of reading the fluid rows
    const DateiMeldung m = ProjektLesenAusBytes(p, fuzz::alsText(daten, groesse));
    fuzz::pruefe(m.ok || !m.text.empty(), "a failure has a message");
    const std::string erste = ProjektBytes(p);
    // Everything the file carries is cleared or overwritten by a current-layout
    // read, so the cleared record stands for a fresh one.
    DatenLoeschen(p);
    p.FluidBehalten = false;
    p.LesePfad = "fuzz.dp";
    fuzz::pruefe(ProjektLesenAusBytes(p, erste).ok, "a written project reads back");
    fuzz::pruefe(ProjektBytes(p) == erste, "a written project writes the same bytes again");
    return 0;
}
