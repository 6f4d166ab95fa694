// The network simulation: which flows really result in the whole network with
// the valves at their chosen preset steps and the pump (or fan) of each
// circuit, at design and at part load. Computed from the record after a
// correct network calculation; nothing is stored in the project.
//
// The network: one node per point name (equal names are one node, as the
// strands use them; an unnamed point is a node of its own), one link per
// section from its start to its end point with the section's characteristic
// (calc/hydraulik.hpp). Parallel paths count as that many equal pipes. The
// valve of a section is taken as a kv per path:
//   - the kv of its chosen preset step (a definition keyed by kv: the step's
//     bound; keyed by the mass flow per path: the needed kv scaled by the
//     step's bound over the design flow per path), "MAXI" at the kvs;
//   - without a step: "kv bekannt" as given, "dp bekannt" as the resistance it
//     has at the design flow, "dp aus Referenzstrang" at the kv it needs;
//   - with `stetig` every valve at the kv it needs (no rounding to a step);
//   - a closed valve passes nothing: its section is left out of the network.
// Each circuit has its pump between its head strand's end point (suction) and
// start point (discharge), with the circuit's design duty point; the end point
// is the pressure reference.
//
// Load cases: "Auslegung" (every valve as chosen), for each terminal strand (a
// strand with a valve that no other strand uses as reference) "nur Strang S
// offen" (the valves of all other terminal strands closed), and, when the user
// ticks strands, "Auswahl geschlossen" (their valves closed).
#pragma once

#include "calc/kreise.hpp"
#include "calc/netzloeser.hpp"
#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vornak {

struct SimKnoten {
    std::string name; // the point name; empty: an unnamed point
    int strang = 0;   // unnamed: the strand and the row whose end point it is
    int punkt = 0;
};

struct SimStrecke {
    int strang = 0;
    int teilstrecke = 0;
    int von = 0; // node of the start point
    int nach = 0;
    double auslegung = 0; // design mass flow, kg/s
    // One path of the section: number of paths, hydraulic diameter (0: no
    // friction), cross-section, length, roughness (mm), total zeta.
    int par = 1;
    double dh = 0;
    double aa = 0;
    double lang = 0;
    double ks = 0;
    double zetot = 0;
    bool ventil = false; // the section has a valve
    double kv = 0;       // its kv per path as the simulation takes it, m3/s
    double dpkJe = 0;    // the valve's pressure drop per (kg/s)^2
    Widerstand w;        // the whole section
};

struct SimPumpe {
    int kreis = 0; // index into SimNetz::kreise
    int von = 0;   // suction: the head strand's end point
    int nach = 0;  // discharge: its start point
};

struct SimNetz {
    std::string fehler; // why there is no network ("" when built)
    double rho = 0;
    double eta = 0;
    std::vector<SimKnoten> knoten;
    std::vector<SimStrecke> strecken; // sections of the strands in use, by strand and row
    std::vector<Kreis> kreise;
    std::vector<SimPumpe> pumpen; // one per circuit
    // Index in `strecken` of the first section of each strand (-1: none), so
    // that section (N, S) is strecken[ersteStrecke[S] + N - 1].
    std::vector<int> ersteStrecke;
};

// The network of a correctly calculated project with the pumps of the given
// circuits (kreiseFinden, calc/kreise.hpp).
SimNetz simNetzBauen(const Projekt& p, const std::vector<Kreis>& kreise, bool stetig);

// The solver's model of the network with the given pump model and the valves of
// the strands in `geschlossen` closed; `strecke` receives, per link of the
// model, the index of its section in `netz.strecken`.
NetzModell simModell(const SimNetz& netz, PumpenArt pumpe, const std::vector<int>& geschlossen,
                     std::vector<int>& strecke);

// Strands with a valve that no other strand uses as reference, ascending.
std::vector<int> endStraenge(const Projekt& p);

struct SimVorgaben {
    PumpenArt pumpe = PumpenArt::Konstant;
    Reibungsgesetz gesetz = Reibungsgesetz::Programm;
    bool stetig = false;          // every valve at the kv it needs
    std::vector<int> geschlossen; // the strands the user closes ("Auswahl geschlossen")
    double geraeuschGrenze = 0;   // valve pressure drop that may be heard, Pa; 0: no check
};

// Names of the load cases of the design and of the strands the user closes.
constexpr const char* kSimAuslegung = "Auslegung";
constexpr const char* kSimAuswahl = "Auswahl geschlossen";

// The flow deviation beyond which a valve's flow is marked, per cent.
constexpr double kSimAbweichungGrenze = 10.0;

struct SimTeilstrecke {
    int strang = 0;
    int teilstrecke = 0;
    double strom = 0;      // kg/s
    double auslegung = 0;  // kg/s
    double abweichung = 0; // per cent, rounded to one decimal
    bool ventil = false;
    bool zu = false;     // its valve is closed in this case
    bool mitDpk = false; // dpk is known
    double dpk = 0;      // pressure drop across the valve (closed: across the section), Pa
    bool hinweisAbweichung = false; // an open valve whose flow lies beyond +-10 %
    bool hinweisGeraeusch = false;  // an open valve above the noise limit
};

struct SimPumpenPunkt {
    int kopf = 0;     // head strand of the circuit
    double strom = 0; // kg/s
    double druck = 0; // head at that flow, Pa
};

// A differential-pressure controller that keeps the valves of the strands
// `fuer` below the noise limit: it holds the pressure difference between two
// points at `sollwert`, the difference they have in the case "Auslegung".
// It is put as close to the pump as it still helps: across the strand nearest
// the head strand whose difference at design lies below the limit (no valve
// below it can then see more); else across the strand of the valve itself when
// no other strand branches off it (its flow and so its valve stay as at
// design); else across the valve's section.
struct SimEmpfehlung {
    int kopf = 0;        // head strand of the circuit
    int strang = 0;      // where the controller holds the difference
    int teilstrecke = 0; // 0: across the whole strand, else across this section
    std::string von;
    std::string bis;
    double sollwert = 0;   // Pa
    std::vector<int> fuer; // strands whose valves lie above the limit in this case
    // False: the valve lies above the limit already at design; no controller
    // helps, its preset or size must change.
    bool wirksam = true;
};

struct SimFall {
    std::string name;
    std::vector<int> geschlossen; // strands whose valves are closed
    bool ok = false;
    std::string fehler;
    int iterationen = 0;
    double bilanz = 0;                        // largest node imbalance relative to the largest flow
    std::vector<SimTeilstrecke> teilstrecken; // every section, by strand and row
    std::vector<SimPumpenPunkt> pumpen;
    std::vector<SimEmpfehlung> empfehlungen;
};

struct SimErgebnis {
    bool ok = false;    // every case solved
    std::string fehler; // why nothing could be simulated
    SimVorgaben vorgaben;
    std::vector<SimFall> faelle; // "Auslegung" first
};

// Runs every load case on a correctly calculated project (network flag Ok(0, 0))
// with the pumps of its circuits (kreiseFinden).
SimErgebnis simulieren(const Projekt& p, const SimVorgaben& vorgaben);
// The same with the circuits given.
SimErgebnis simulieren(const Projekt& p, const std::vector<Kreis>& kreise,
                       const SimVorgaben& vorgaben);

// Texts of the simulation.
const char* pumpenName(PumpenArt art); // "konstant", "proportional", "kennlinie"
bool pumpenArtLesen(const std::string& name, PumpenArt& art); // the same names
const char* pumpenText(PumpenArt art); // "Konstantdruck", "Proportionaldruck", "Kennlinie"
// "Kreis 1: Differenzdruckregler über Strang 3 (V2 - R2), Sollwert 8,5 kPa, für Strang 4, 5"
std::string empfehlungText(const SimEmpfehlung& e, const std::string& dezimal);

} // namespace vornak
