// The network evaluation: the figures an engineer decides with, taken from
// the record after a network calculation. Nothing is stored in the project.
//
// Definitions (the manual's page "Netzauswertung" gives the same, with the
// sources of the limits in calc/grenzen.hpp):
//
// Circuit and duty point (calc/kreise.hpp): a strand without reference strand
// heads the circuit of every strand that refers to it, directly or through
// others; its pump or fan delivers the flow of the head strand's first section
// against the head strand's pressure drop. The head is also given as a column
// of the pumped fluid, H = dp / (rho g) with the fluid's density and g =
// 9.80665 m/s2, the way pump curves give it (for water within 2 % of metres of
// water column).
//
// Per strand, between its start and end point:
// - available (verfuegbar): what the reference strand offers between the two
//   points (DpRef, the sum of the reference strand's section pressure drops
//   from the branching to the rejoining point); for a head strand its own
//   pressure drop, the head.
// - needed (benoetigt): the strand's pressure drop without the valve that takes
//   up the rest (valve mode "dp aus Referenzstrang"): the sum of all section
//   pressure drops, where that valve's section counts with its friction and
//   single resistances only. Valves given by kv or by dp count in full.
// - reserve = available - needed. A valve of mode "dp aus Referenzstrang" is
//   set to exactly the reserve; a negative reserve means the strand needs more
//   than its reference strand offers, the fault the calculation reports as
//   " Druckverlust aktueller Strang zu gross  ". The head strand has reserve 0.
// - index strand ("ungünstigster Strang") of a circuit: the strand with the
//   smallest reserve, the head strand counting with 0, so in a balanced network
//   it is the head strand (its path sets the head), and a branch only when it
//   needs more than the head strand leaves it. Ties go to the head strand, then
//   to the lower number. This is the balancing of VDI 2073 part 2 and of the
//   handbooks (Recknagel): the pump covers the path with the largest pressure
//   drop, every other strand takes up its surplus at its balancing valve.
//
// Per valve (every section with a valve of mode 1, 2 or 3):
// - dpk: its pressure drop at design flow. When a preset step was chosen from
//   a kv-keyed valve definition, the drop with the step's kv (the valve as it
//   will be set, see calc/stufenwirkung.hpp); otherwise the drop the
//   calculation gives (kv or dp as given, or the exact need of mode 3).
// - closed: the pressure difference across the valve when it closes. With the
//   strand's flow stopped, every other resistance of the strand carries no
//   flow, so the valve sees the whole difference across the strand: the
//   available difference for a branch strand's valve, the head for a valve in
//   a head strand.
// - authority = dpk / closed (Petitjean: pressure drop of the open valve at
//   design flow over the drop across the closed valve). Flagged below the
//   authority limit of the settings, and a noise flag when dpk lies above the
//   noise limit of the medium.
// - Only a valve that controls or balances has an authority: one given by its
//   kv, one that takes up the rest, and one given by its pressure drop that
//   names a valve definition. A section given only by a pressure drop stands
//   for a component with a known drop (a cooler, an evaporator, a fire
//   damper, an air outlet in the sample projects): it is listed with its dpk
//   as "Bauteil", without authority and without flags.
//
// Design limits: every section whose pressure gradient R or velocity v (in
// one path) lies above the limit for the project's medium is listed with its
// value and the limit.
//
// Incomplete: figures are only given where the record holds them. A section
// whose calculation found an error may have stopped before its pressure drop
// and keep an old one, so a strand with such a section has no figures, and
// neither have the strands whose reference strand lies across it. The one
// exception is the fault the evaluation is there to show: a valve of mode 3
// that gets no pressure (the strand's sum is still the reference strand's
// difference, so its figures hold). The evaluation is complete only when the
// network calculation found no error, every strand in use belongs to a circuit
// and every figure could be given; otherwise its messages say why.
#pragma once

#include "calc/grenzen.hpp"
#include "calc/kreise.hpp"
#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vornak {

// g for the head as a column of the pumped fluid, m/s2.
constexpr double kErdbeschleunigung = 9.80665;

// Ties of the index strand are decided within this difference of reserves, Pa
// (the calculation stores single-precision figures).
constexpr double kReserveGleich = 0.05;

struct KreisAuswertung {
    Kreis kreis;                   // head strand, strands, points and duty point
    bool mitBetriebspunkt = false; // the duty point's figures hold
    double foerderhoeheM = 0;      // head as a column of the fluid, m (liquids only)
    bool mitFoerderhoeheM = false;
    int indexStrang = 0; // 0: not known (a strand of the circuit has no figures)
};

struct StrangAuswertung {
    int strang = 0;
    int referenz = 0;       // Stref
    int kopf = 0;           // head strand of its circuit, 0: none
    int ausgleich = 0;      // section of the valve that takes up the rest (mode 3), 0: none
    bool mitWerten = false; // available, needed and reserve hold
    double verfuegbar = 0;  // Pa
    double benoetigt = 0;   // Pa
    double reserve = 0;     // Pa
    bool index = false;     // the index strand of its circuit
    std::string grund;      // why the figures are missing (empty when they hold)
};

// What is noted about a valve, as bits.
enum VentilHinweis : unsigned {
    kAutoritaetNiedrig = 1u << 0, // authority below the limit
    kGeraeusch = 1u << 1,         // dpk above the noise limit
    kStufeMaxi = 1u << 2,         // the need exceeds every preset step ("MAXI")
    kStufeAbweichung = 1u << 3,   // the chosen step changes the flow by more than 10 %
    kZuKlein = 1u << 4,           // the needed kv exceeds the valve's kvs
    kOhneRestdruck = 1u << 5,     // mode 3 with nothing left for the valve
    kBauteil = 1u << 6,           // a pressure drop given without a valve definition
};

struct VentilAuswertung {
    int strang = 0;
    int teilstrecke = 0;
    int modus = 0;      // Sto 1..3
    std::string stufe;  // the chosen preset step VE (empty: none)
    bool mitKv = false; // the kv at design: of the step, or as computed
    double kv = 0;      // m3/s
    bool mitDpk = false;
    double dpk = 0; // Pa at design flow
    bool mitGeschlossen = false;
    double geschlossen = 0; // Pa across the closed valve
    bool mitAutoritaet = false;
    double autoritaet = 0;
    unsigned hinweise = 0; // VentilHinweis bits
};

struct GrenzUeberschreitung {
    int strang = 0;
    int teilstrecke = 0;
    enum class Groesse { R, v } groesse = Groesse::R;
    double wert = 0;   // Pa/m or m/s
    double grenze = 0; // the limit, same unit
};

struct Netzauswertung {
    bool vollstaendig = true;
    std::vector<std::string> meldungen; // why it is incomplete, one text each
    Medium medium = Medium::Fluessigkeit;
    Auslegungsgrenzen grenzen;
    std::vector<KreisAuswertung> kreise;
    std::vector<StrangAuswertung> straenge;           // strands in use with sections, ascending
    std::vector<VentilAuswertung> ventile;            // in strand and section order
    std::vector<GrenzUeberschreitung> ueberschritten; // in strand and section order, R before v

    // The entry of strand S, nullptr when it has none.
    const StrangAuswertung* strang(int S) const;
    // The entry of the valve of section (S, N), nullptr when it has none.
    const VentilAuswertung* ventil(int S, int N) const;
};

// The evaluation of the record as it stands after a network calculation.
Netzauswertung netzAuswerten(const Projekt& p, const Auslegungsgrenzen& g);

// The notes of a valve as short texts for windows and reports, at most 19
// characters each ("Autorität < 0.3", "Geräusch > 20000 Pa", "Stufe MAXI",
// "Abweichung > ±10 %", "kvs zu klein", "kein Restdruck", "Bauteil"), in the
// order of the bits, with `dezimal` as decimal separator.
std::vector<std::string> ventilHinweisTexte(unsigned hinweise, const Auslegungsgrenzen& g, Medium m,
                                            const std::string& dezimal);

// The notes of a valve as keys of the machine form ("autoritaet", "geraeusch",
// "maxi", "abweichung", "zu_klein", "ohne_restdruck", "bauteil").
std::vector<std::string> ventilHinweisSchluessel(unsigned hinweise);

} // namespace vornak
