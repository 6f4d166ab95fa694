// The one rule of the number boxes of every window: what a typed text is
// worth, and what the window says when it refuses one.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

// How a box's text reads as a number.
enum class ZahlStatus {
    Ok,        // a number (an empty box counts as 0)
    KeineZahl, // letters, two separators, a sign or exponent without digits
    NichtGanz, // a count box holding a fraction ("2.5")
    ZuGross,   // beyond single precision, or a count of 32000 and more
};

struct ZahlEingabe {
    ZahlStatus status = ZahlStatus::Ok;
    double wert = 0; // the value when status is Ok
};

// Reads the text of a box. Blanks around it are ignored; ",", "." and the
// region's separator `dezimal` all count as the decimal point (at most one of
// them); a sign and an exponent are allowed ("-1,5e3"). An empty text is 0.
// A count box (`ganz`) takes whole numbers below 32000 in magnitude; "2.0"
// is the whole number 2. Texts a user has on the way to a number ("-", "1e")
// are no number yet: the box keeps its value until the text is one.
ZahlEingabe zahlLesen(std::string_view text, char dezimal, bool ganz);

// What the window's message line says when a box is left with a text that
// is refused: "'abc' ist keine Zahl - L bleibt 4". `name` names the value,
// `bleibt` is the text of the value that is kept.
std::string zahlAblehnung(ZahlStatus status, std::string_view text, std::string_view name,
                          std::string_view bleibt);

} // namespace vornak
