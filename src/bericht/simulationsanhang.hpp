// The report's appendix "Simulation": what the network does with the chosen
// preset steps and its pumps at design and at part load. It names the pump
// model and explains the figures, then gives per load case the pump's duty,
// the sections whose open valve lies beyond +-10 % of its design flow or above
// the noise limit, and the differential-pressure controllers recommended per
// circuit.
#pragma once

#include <vector>

#include "calc/simulation.hpp"
#include "files/anhang.hpp"
#include "model/projekt.hpp"

namespace vornak {

// The lines of the appendix for the simulation `e` of project `p`. Flows in the
// project's time unit.
std::vector<AnhangZeile> simulationsAnhang(const Projekt& p, const SimErgebnis& e);

} // namespace vornak
