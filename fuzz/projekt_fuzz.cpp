// Project file reader: never crashes or loops, and whatever it read writes a
// file that reads back without error and writes the same bytes again.
#include "files/projektdatei.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes = fuzz::alsText(daten, groesse);
    for (bool fluidBehalten : {false, true}) {
        Projekt p;
        p.LesePfad = "fuzz.dp";
        p.FluidBehalten = fluidBehalten;
        const DateiMeldung m = ProjektLesenAusBytes(p, bytes);
        fuzz::pruefe(m.ok || !m.text.empty(), "a failure has a message");
        if (fluidBehalten) break;
        const std::string erste = ProjektBytes(p);
        Projekt q;
        q.LesePfad = "fuzz.dp";
        const DateiMeldung m2 = ProjektLesenAusBytes(q, erste);
        fuzz::pruefe(m2.ok, "a written project reads back");
        fuzz::pruefe(ProjektBytes(q) == erste, "a written project writes the same bytes again");
    }
    return 0;
}
