// Settings file reader: never crashes, and what it read round-trips.
#include "files/startdateien.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Benutzung b;
    UserpLesenAusBytes(b, fuzz::alsText(daten, groesse));
    const std::string erste = UserpBytes(b);
    Benutzung c;
    fuzz::pruefe(UserpLesenAusBytes(c, erste).empty(), "a written Userp.txt reads back");
    fuzz::pruefe(UserpBytes(c) == erste, "a written Userp.txt writes the same bytes again");
    return 0;
}
