// The four table readers (fluid, roughness, pipe and zeta lines) on one input.
#include "files/startdateien.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes = fuzz::alsText(daten, groesse);
    FluidTabelle f;
    FluidLesenAusBytes(f, bytes);
    RauigkeitTabelle r;
    RauigkeitLesenAusBytes(r, bytes);
    RohrTabelle ro;
    fuzz::pruefe(RohrLesenAusBytes(ro, bytes).empty(), "pipe lines always read");
    ZetaTabelle z;
    fuzz::pruefe(ZetaLesenAusBytes(z, bytes).empty(), "zeta lines always read");
    return 0;
}
