// The circuits of a network. A strand without a reference strand is a closed
// path from the pump's (or fan's) outlet back to its inlet; every strand that
// names it as reference strand, directly or through other branch strands,
// branches off that path and rejoins it, so all of them are fed by the same
// pump: they form one circuit, headed by the strand without reference. The
// head strand is the path the pump's head is sized to; its duty point is the
// flow of its first section (what the pump delivers) and the strand's
// pressure drop (the head it must deliver).
//
// Computed from the record after a network calculation; nothing is stored.
#pragma once

#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vornak {

struct Kreis {
    int kopf = 0;              // the head strand 1..120
    std::vector<int> straenge; // every strand of the circuit: the head first, then ascending
    std::string anfang;        // start point of the head strand, Pte(0, kopf)
    std::string ende;          // end point of the head strand, Pte(NTs, kopf)

    // The duty point of the circuit's pump or fan.
    double massenstrom = 0;  // kg/s: Mp of the head strand's first section
    double volumenstrom = 0; // m3/s: Vp of that section
    double foerderhoehe = 0; // Pa: the head strand's pressure drop Dp(0, kopf)
    // True when the head strand's calculation found no error (Ok(0, kopf))
    // and its first section carries a flow; otherwise the duty point is not to
    // be trusted.
    bool berechnet = false;
};

// The head strand of strand S: its reference strands followed until one
// without a reference strand. 0 when S is not in use or outside 1..120, or
// when the chain names a number outside 1..120, a strand not in use or itself,
// or runs in a circle (such a strand belongs to no circuit).
int kopfStrang(const Projekt& p, int S);

// Every circuit of the project, in ascending order of the head strand: each
// strand in use without a reference strand that is the head strand of some
// other strand, and each strand in use without a reference strand and with
// sections that no other strand refers to (a circuit of one strand).
std::vector<Kreis> kreiseFinden(const Projekt& p);

} // namespace vornak
