// The results of the network simulation as JSON, the machine form of the
// batch mode's --simulation (the README documents the schema):
//   {"pumpe": "konstant", "stetig": false, "geraeuschgrenze_pa": 20000,
//    "fehler": null,
//    "faelle": [{"name": "Auslegung", "geschlossen": [], "fehler": null,
//                "iterationen": 3,
//                "pumpen": [{"strang", "durchfluss_kgh", "foerderhoehe_pa"}],
//                "teilstrecken": [{"strang", "teilstrecke", "durchfluss_kgh",
//                                  "auslegung_kgh", "abweichung_prozent",
//                                  "dpk_pa", "hinweise"}],
//                "empfehlungen": [{"kreis", "strang", "teilstrecke", "von",
//                                  "bis", "sollwert_pa", "fuer", "wirksam",
//                                  "text"}]}, ...]}
// The design case comes first. Flows are per hour whatever the project's time
// unit; a figure that does not exist is null. UTF-8 (as JSON asks) with CR LF.
#pragma once

#include "calc/simulation.hpp"

#include <string>

namespace vornak {

std::string simulationJson(const SimErgebnis& e);

} // namespace vornak
