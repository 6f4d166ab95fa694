// Floor-heating import: never crashes or loops; a failure keeps the presets unset.
#include "files/warmo.hpp"
#include "fuzz_ziel.hpp"

using namespace vornak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static auto* satz = new fuzz::Satz;
    Projekt& p = satz->frisch();
    const DateiMeldung m = WarmoLesenAusBytes(p, "fuzz.df", fuzz::alsText(daten, groesse));
    satz->gelesen();
    fuzz::pruefe(m.ok == (p.Grd.KvStd == 1), "presets exactly after a successful import");
    fuzz::pruefe(m.ok || (p.SpeicherPfad.empty() && p.lblDatei.empty()),
                 "a failed import sets no paths");
    return 0;
}
