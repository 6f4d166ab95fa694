// The network of the simulation as an EPANET input file (.inp), so that the
// network can be opened in EPANET and its flows compared.
//
// SI units with flows in m3/h (CMH) and the Darcy-Weisbach formula; the
// fluid's specific gravity (density / 1000) and its kinematic viscosity
// relative to water at 20 °C. All nodes lie at elevation 0 and heads are in
// metres of the fluid, dp / (rho g) with EPANET's g = 32.2 ft/s^2.
//
// Each section is a pipe "S<strang>_<teilstrecke>" with its roughness, length
// and its single resistances as minor-loss coefficient. EPANET's pipes are
// round and single: a rectangular duct, a general form or parallel paths
// become one equivalent round pipe with the same Reynolds number, relative
// roughness and pressure drop at every flow (diameter 4 A / (pi Dh) with A the
// area of all paths, roughness and length scaled to match). A section without
// length gets a pipe of 0.1 mm (EPANET takes no length of 0); one without a
// cross-section has no pipe.
//
// A valve is a throttle control valve "V<strang>_<teilstrecke>" behind the
// pipe (at a node "K<strang>_<teilstrecke>" between them) whose loss
// coefficient passes the simulation's kv: K = 2 Dp0 / Rho0 (pi D^2 / 4 / (Par kv))^2.
// A closed valve is set CLOSED in [STATUS].
//
// Each circuit's pump "P<strang>" (the head strand) runs from the head strand's
// end point to its start point: with a fixed-speed curve a pump with the
// one-point curve "C<strang>" at the design point (EPANET fits through it the
// same curve as the simulation); with a constant head a pressure breaker
// valve from the start to the end point set to the head, which keeps that
// difference whatever the flow (EPANET's own way of giving a pump a fixed
// head). A pump with proportional pressure has no counterpart in EPANET.
// The end point of the first circuit in each connected part is a reservoir of
// head 0.
//
// Node IDs are the point names made valid for EPANET (letters, digits and the
// printable signs except ";" and double quotes; umlauts spelt out, anything
// else "_"), unnamed points "P<strang>_<punkt>", and unique; each junction's
// line names its point in a comment.
#pragma once

#include "calc/simulation.hpp"
#include "files/projektdatei.hpp"

#include <string>
#include <vector>

namespace vornak {

// EPANET's kinematic viscosity of water at 20 °C, 1.1e-5 ft^2/s, in m2/s: the
// unit of the relative viscosity.
constexpr double kEpanetViskositaet = 1.1e-5 * 0.3048 * 0.3048;
// EPANET's acceleration of gravity, 32.2 ft/s^2, in m/s^2.
constexpr double kEpanetG = 32.2 * 0.3048;

// The file content (Windows-1252, CR LF) of the network with the given pump
// model and the valves of the strands `geschlossen` closed. False with the
// reason in `fehler` when it cannot be written (a pump with proportional
// pressure, a part of the network without a pump).
bool epanetText(const Projekt& p, const SimNetz& netz, PumpenArt pumpe,
                const std::vector<int>& geschlossen, std::string& aus, std::string& fehler);

// Builds the network of the correctly calculated project with its circuits
// (valves at their chosen steps) and writes it to `pfad` through the
// safe save. On failure the text says why: "Fehler beim Speichern von " + path
// + ": " + the reason, or the reason the network cannot be written.
DateiMeldung EpanetSpeichern(const Projekt& p, PumpenArt pumpe, const std::vector<int>& geschlossen,
                             const std::string& pfad);

} // namespace vornak
