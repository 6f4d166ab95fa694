// The rules of the section editor that need no window: how the boxes read and
// show numbers, what the editor writes into a section before it shows it, the
// change fingerprint, the zeta description rules, the valve list and the
// insertion of a section before the shown one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/projekt.hpp"

namespace vornak {

// ---- Numbers in the boxes --------------------------------------------------

// A real box's text as a number: the region's decimal separator `dezimal`, ","
// and "." all count as the decimal point, blanks around the number are
// ignored, an exponent is allowed. Text that is not a number (an empty box, a
// letter, two separators) and numbers beyond single precision give 0.
float realFeld(std::string_view text, char dezimal);

// The text a box shows for a number: the shortest plain form that gives the
// value back, with at most 7 significant digits and `dezimal` as separator
// (0.0328 -> "0,0328"); exponent form only beyond 1E+15 and below 1E-10.
std::string kastenText(float v, char dezimal);

// ---- Showing a section -----------------------------------------------------

// What the editor writes into section (N, S) before it shows it: a section
// whose two flows are 0 takes both from the row before it; Par 0 or below
// becomes 1; a roughness of 0 or below becomes the basics' KsVor.
void anzeigeVorbereiten(Projekt& p, int S, int N);

// Which of the two flow boxes can be typed into: with a mass flow only the
// mass flow, with a volume flow only the volume flow, with neither both.
struct StromFreigabe {
    bool masse = true;
    bool volumen = true;
};
StromFreigabe stromFreigabe(const Teilstrecke& t);

// The four entries of the valve list; the last one names the reference strand.
std::array<std::string, 4> stellorganEintraege(int stref);

// The parts of the valve area a mode shows: the kv box (mode 1), the computed
// kv (modes 2 and 3), the slot number with product and preset (modes 1 to 3),
// the dpk box (mode 2). Other modes show nothing.
struct VentilBereich {
    bool kvEingabe = false;
    bool kvBerechnet = false;
    bool nummer = false;
    bool dpEingabe = false;
};
VentilBereich ventilBereich(int sto);

// ---- Zeta descriptions -----------------------------------------------------

// The editor's memory for the descriptions of the zeta boxes: the value the
// focused zeta box had when it got the focus, and per box the value last taken
// from the zeta list (0: none).
struct ZetaMerker {
    float fokusWert = 0;
    std::array<float, kZetaSlots> gewaehlt{};
};

// Leaving zeta box I of section t: the description goes when the value is 0,
// when it differs from the value at focus time, or when it differs from the
// value taken from the list with it. True when the description was removed.
bool zetaVerlassen(Teilstrecke& t, int I, ZetaMerker& m);

// ---- Inserting a section ---------------------------------------------------

// F6: inserts an empty section named ">" before section N of strand S; the
// rows N..49 move one down (row 50 is lost, OkStrom stays with its row), NTs
// grows by one (at most 50) and the network is no longer computed. False, and
// nothing changed, when the strand has 50 sections or S or N is out of range.
bool teilstreckeDavorEinfuegen(Projekt& p, int S, int N);

} // namespace vornak
