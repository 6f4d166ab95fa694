// Valve file reader: never crashes, and what it read round-trips.
#include "files/stellorgandatei.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Stellorgan v;
    StellorganLesenAusBytes(v, fuzz::alsText(daten, groesse));
    const std::string erste = StellorganBytes(v);
    Stellorgan w;
    fuzz::pruefe(StellorganLesenAusBytes(w, erste).empty(), "a written valve file reads back");
    fuzz::pruefe(StellorganBytes(w) == erste, "a written valve file writes the same bytes again");
    return 0;
}
