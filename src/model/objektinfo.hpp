// The rules of the object form and the settings form that need no window: which
// object texts and address lines have a box and how long they may be, the
// defaults the object texts take from the address lines, the margins and the
// font sizes of the settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/projekt.hpp"

namespace vornak {

// The object texts 0 to 29 are the ones the object form shows and compares.
constexpr int kObjFormular = 30;

// True for the object texts 0 to 29 that have a box: all but 2 to 5, 10, 16, 22.
bool objektHatFeld(int i);
// Longest text of an object box: 38 for telephone and e-mail (9, 11, 15, 17,
// 21, 23), 90 for the others.
int objektLaenge(int i);

// The architect and author texts (12 to 23) that are still empty take the
// address lines Arpv(0) to Arpv(11) of the settings.
void objektVorgaben(ObjektInfo& o, const Benutzung& b);

// True for the address lines with a box in the settings form: all but 4 and 10.
bool arpvHatFeld(int i);
// 38 for telephone and e-mail (3, 5, 9, 11), 90 for the others.
int arpvLaenge(int i);

// A margin box: the leading number of the text, rounded (halves to even), when
// its magnitude is below 32000; otherwise the margin keeps its value.
void randAusText(Int& rand, std::string_view text);

// The sizes the font dialog offers: 7 to 12 points for the normal font (0),
// 8 to 14 for the title font (1).
struct SchriftGrenzen {
    int kleinste;
    int groesste;
};
SchriftGrenzen schriftGrenzen(int schrift);
// A size brought into those bounds (a size that is no number gives the smallest).
Real schriftGroesseBegrenzen(int schrift, double punkte);

// The folder of a file path: the text up to and with its last "\", "/" or ":";
// empty when there is none.
std::string ordnerVon(std::string_view pfad);

} // namespace vornak
