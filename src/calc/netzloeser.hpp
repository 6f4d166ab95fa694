// The solver of the network simulation: mass flows in the links and pressures
// at the nodes of a network of sections driven by pumps (or fans).
//
// Method: the Global Gradient Algorithm of Todini and Pilati (1988), as EPANET
// uses it. Each iteration linearises every link's pressure drop at its present
// flow (slope g, P = 1/g), solves the node equations for the pressures
// (a symmetric positive definite system: sparse LDL^T with a minimum degree
// ordering, computed once per network) and takes the new link flows
// Q' = Q - P dp(Q) + P (p_from - p_to), which satisfy the mass balance at every
// node by construction.
//
// Pumps: a pump of constant head, or of a head that follows its own flow
// (proportional pressure), fixes the pressure difference between its two
// nodes; the two nodes are solved as one unknown with that offset, and the
// pump's flow is what the balance at its nodes leaves. A proportional pump's
// head is taken at the flow of the previous iteration. A pump with a curve
// (head falling with the flow) is a link like the sections.
//
// Pressure reference: in each connected part of the network the suction node
// of its first pump has the pressure 0. A part without a pump carries no flow
// and its pressures are undefined (NaN); the caller decides whether that is a
// fault.
//
// Converged when the largest change of a link's or pump's flow in the last
// iteration, relative to that flow, is below aenderungMax (flows below a
// thousandth of the largest flow count as that thousandth), and the largest
// imbalance of mass at any node is below bilanzMax times the largest flow.
// Where the slope of a link's pressure drop falls below a hundred-thousandth
// of (largest design head / largest design flow), as at zero flow through a
// valve, the link is taken as linear with that slope (as EPANET does).
#pragma once

#include "calc/hydraulik.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vornak {

enum class PumpenArt : std::uint8_t {
    Konstant,     // the design head at every flow
    Proportional, // the head falls linearly with the flow to half the design head at zero flow
    // A fixed-speed curve through the design point: H = H0 (4/3 - 1/3 (m/m0)^2),
    // the curve EPANET fits to a single design point (shutoff head 4/3 of the
    // design head, maximum flow twice the design flow).
    Kennlinie,
};

// The head (Pa) of a pump with design point (m0 kg/s, h0 Pa) at the flow m.
double pumpenDruck(PumpenArt art, double h0, double m0, double m);

struct NetzStrecke {
    int von = 0; // node where the positive flow enters
    int nach = 0;
    Widerstand w;
};

struct NetzPumpe {
    int von = 0;  // suction node
    int nach = 0; // discharge node
    PumpenArt art = PumpenArt::Konstant;
    double druck = 0; // design head, Pa (> 0)
    double strom = 0; // design flow, kg/s (> 0)
};

struct NetzModell {
    int knoten = 0;
    std::vector<NetzStrecke> strecken;
    std::vector<NetzPumpe> pumpen;
};

struct LoeserVorgaben {
    Reibungsgesetz gesetz = Reibungsgesetz::Programm;
    int iterationenMax = 100;
    double aenderungMax = 1e-6;
    double bilanzMax = 1e-9;
};

struct NetzLoesung {
    bool ok = false;
    std::string fehler;     // why there is no solution ("" when ok)
    int fehlerStrecke = -1; // the link whose pressure drop could not be computed, else -1
    int iterationen = 0;
    double aenderung = 0;            // largest relative flow change of the last iteration
    double bilanz = 0;               // largest node imbalance relative to the largest flow
    std::vector<double> strom;       // per link, kg/s
    std::vector<double> pumpenStrom; // per pump, kg/s
    std::vector<double> druck;       // per node, Pa against the reference; NaN where undefined
    std::vector<char> ohnePumpe;     // per node: lies in a part of the network without a pump
};

// Solves the network. `start` holds a first flow per link (the design flows;
// a size other than the number of links starts every link at zero); pumps
// start at their design flow.
NetzLoesung netzLoesen(const NetzModell& modell, const std::vector<double>& start,
                       const LoeserVorgaben& vorgaben = {});

} // namespace vornak
