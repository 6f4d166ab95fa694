// Size proposals: the smallest size of a series (the pipe series of the pipe
// table, round ducts after EN 1506, rectangular ducts after EN 1505) that keeps
// the pressure gradient R and the velocity v of a section within design
// limits. Every size is tried with the section calculation itself, on a copy
// of the project, so a proposal shows exactly the R and v that the calculation
// gives once the size is taken.
#pragma once

#include "calc/grenzen.hpp"
#include "model/projekt.hpp"

#include <array>
#include <string>
#include <vector>

namespace vornak {

// One size of a series, as it goes into a section.
struct Groesse {
    Int RK = 0;          // 0 round, 1 rectangular
    Real Dia = 0;        // m, round
    Real A1 = 0, A2 = 0; // m, rectangular: width a, height b
    std::string text;    // as offered: the pipe line's description, "Ø 250", "400 x 200"
};

struct Reihe {
    enum class Art { Rohr, Rund, Rechteckig };
    std::string name;
    Art art = Art::Rohr;
    std::vector<Groesse> groessen; // the smallest first
};

// Nominal diameters of circular sheet-metal ducts (EN 1506) and side lengths
// of rectangular ones (EN 1505), in mm.
constexpr std::array<int, 22> kRundkanalDurchmesser{63,  80,  100, 125,  150,  160, 200, 250,
                                                    300, 315, 355, 400,  450,  500, 560, 630,
                                                    710, 800, 900, 1000, 1120, 1250};
constexpr std::array<int, 15> kRechteckkanalSeiten{100, 150,  200,  250,  300,  400,  500, 600,
                                                   800, 1000, 1200, 1400, 1600, 1800, 2000};

constexpr const char* kReiheRund = "Rundkanal EN 1506";
constexpr const char* kReiheRechteck = "Rechteckkanal EN 1505";

// Which rectangles the rectangular series holds: sides a and b of EN 1505
// whose longer side is at most `seitenverhaeltnis` times the shorter one.
// Without a fixed height the width a is at least the height b; with one
// (`hoehe` > 0, in m) b is that height and a any side that keeps the ratio.
struct RechteckRegel {
    double seitenverhaeltnis = 4;
    Real hoehe = 0;
};

// The pipe series of the pipe table (lines from 4 on, as the chooser offers
// them): the lines whose descriptions begin with the same words (up to the
// first word that is a number or "DN") form one series, named by those words,
// in the order the table first names them. A series holds each inner diameter
// once, the smallest first.
std::vector<Reihe> rohrReihen(const RohrTabelle& t);
Reihe rundkanalReihe();
// Sizes ordered by cross-section, equal cross-sections the squarer first.
Reihe rechteckkanalReihe(const RechteckRegel& regel);

// The pipe series, then the round and the rectangular ducts.
std::vector<Reihe> alleReihen(const RohrTabelle& t, const RechteckRegel& regel);

// The series named `name` in `reihen`: the same name without regard to case,
// else the only one whose name begins with it. -1 when there is none (or more
// than one begins with it).
int reiheSuchen(const std::vector<Reihe>& reihen, const std::string& name);

struct Vorschlag {
    enum class Ergebnis {
        Groesse,          // `index` is the smallest size that keeps both limits
        KeineGroesse,     // not even the largest size does: `index` is the largest
        KeinDurchfluss,   // the section has no flow
        NichtBerechenbar, // the calculation stops before R (`grund` says why)
        KeineReihe,       // the series has no size (or no series fits the section)
    };
    Ergebnis ergebnis = Ergebnis::KeineReihe;
    int index = -1;
    Real Rr = 0; // R [Pa/m] and v [m/s] at the size of `index`
    Real Vv = 0;
    std::string grund;
};

// The proposal for section N (1..50) of strand S (1..120) of `p`, which stays
// unchanged: the smallest size with R <= g.rMax and v <= g.vMax (a limit of 0
// is no limit). A roughness of 0 or below counts as the basics' default, as the
// section editor shows it.
Vorschlag groesseVorschlagen(const Projekt& p, int S, int N, const Reihe& r,
                             const Leitungsgrenzen& g);

// Puts a size into a section: the form and its sides or diameter.
void groesseSetzen(Teilstrecke& t, const Groesse& g);

// A roughness of 0 or below becomes the basics' default KsVor (when that is
// above 0), as the section editor does before it shows the section.
void rauigkeitVorgeben(Teilstrecke& t, const Grundlagen& g);

// The series that a section is sized with when none is chosen: rectangular
// ducts for a rectangular section, round ducts for a round one carrying a gas
// (projektMedium); for a liquid the pipe series that holds the
// section's diameter (where several do, the one holding most diameters of the
// strand's other sections), else the one holding most diameters of the
// strand's other sections, else the first. -1 for sections of general form and
// where the pipe table has no series.
int reiheFuerTeilstrecke(const Projekt& p, int S, int N, const std::vector<Reihe>& reihen);

// The section's size as the list of changes shows it, in m with "." as the
// decimal point: "0.0273" (round), "0.4x0.2" (rectangular, a x b),
// "A0.05/U0.9" (general form).
std::string groesseText(const Teilstrecke& t);

// Sizing many sections at once.
struct Dimensionierung {
    int strang = 0;    // 0: every strand; else only this one
    bool alle = false; // also the sections that have a size
    int reihe = -1;    // index into `reihen`; -1: each section its own series
    Leitungsgrenzen grenzen;
    std::vector<Reihe> reihen;
};

struct DimensionierZeile {
    int S = 0, N = 0;
    std::string alt, neu; // sizes as groesseText gives them; `neu` empty when none
    std::string reihe;    // the series' name
    std::string text;     // the new size as offered (the series' text)
    Vorschlag vorschlag;
};

struct DimensionierErgebnis {
    std::vector<DimensionierZeile> geaendert;   // sections that took a new size
    std::vector<DimensionierZeile> ohneGroesse; // sections that no size served
};

// Sizes the sections of `p`: every section of the chosen strands that has no
// size yet (with `alle` every one) and needs one (a section without length and
// single resistances needs none), except those of general form. A section
// takes its proposal; one that no size of the series serves keeps its size and
// is listed. Sections that change get the default roughness where theirs is 0.
// Marks the project as changed when a section changed; runs no network
// calculation.
DimensionierErgebnis netzDimensionieren(Projekt& p, const Dimensionierung& d);

// The list a window shows after sizing, in a fixed-pitch font: a heading line,
// one line per changed section (strand, section, old and new size, the size as
// the series names it, R and v), then, after an empty line and a heading, one
// line per section that no size served with the reason. Numbers with
// `dezimal` as decimal separator.
std::vector<std::string> dimensionierListe(const DimensionierErgebnis& e, char dezimal);

// Why no size was taken, as the list says it.
std::string vorschlagGrund(const DimensionierZeile& z);

} // namespace vornak
