// The hydraulic calculation: one section, one strand, the whole network. Each
// reads and writes the project record in place and returns the report that a
// window shows. Message texts: calc/texte.hpp.
#pragma once

#include "calc/bericht.hpp"
#include "model/projekt.hpp"

namespace vornak {

// Section calculation of section Nb (1..50) of strand Sb (1..120): hydraulics,
// point names, reference strand, valve and preset step, flow balance. Numbers
// outside those ranges give a failure report and touch nothing.
Bericht Ncalc(Projekt& p, int Sb, int Nb);

// The preset step of the valve of section (Nb, Sb): stores its label in VE.
// Errors and notices go to `b`. Ncalc calls it in valve modes 1, 2 and 3; a
// slot number outside 0..6 counts as no valve definition.
void NcalcVE(Projekt& p, int Sb, int Nb, Bericht& b);

// Strand calculation of strand S (1..120): the sums of its sections into row 0,
// the strand flag Ok(0, S) and the checks against the reference strand.
Bericht StrangBerechnen(Projekt& p, int S);

// Network calculation: every section and strand, Smax, unique names of
// reference strands, network totals, VAnz, the reference comparison and the
// kv-standard checks; sets the network flag Ok(0, 0). The optional receiver
// gets every report in the order the calculations ran: (S, N >= 1) for a
// section, (S, 0) for a strand, (0, 0) for the network itself. The receiver
// must not change the record while the calculation runs. A failure that ends a
// section or strand calculation (its report's `abbruch`) leaves the network
// incomplete: Ok(0, 0) = 0 and the error line red.
Bericht NetzBerechnen(Projekt& p, const BerichtEmpfaenger& empfaenger = {});

} // namespace vornak
