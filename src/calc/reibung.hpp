// The friction factor of a section: the Colebrook-White relation solved by a
// fixed number of fixed-point steps, with the laminar and critical zones below
// Re 2320. This is the numerical core of every section calculation.
#pragma once

#include <cstdint>

namespace vornak {

enum class Regime : std::uint8_t { Laminar, Kritisch, Turbulent };

// Arithmetic failures that C++ does not trap and the calculation detects.
enum class Rechenfehler : std::uint8_t {
    keiner,
    Ueberlauf,    // a value does not fit single precision when it is stored
    DivisionNull, // a division by zero
    Logarithmus,  // the logarithm of a number that is not positive
    Ungueltig,    // a value that is no number (from an input that is none)
};

struct Reibung {
    float lamda = 0;                            // friction factor, single precision
    Regime regime = Regime::Turbulent;          // flow regime
    Rechenfehler fehler = Rechenfehler::keiner; // set: lamda and regime are not valid
};

// Friction factor for the stored Reynolds number `re` (> 0), roughness `ks` in
// mm (> 0) and hydraulic diameter `dh` in m (> 0). Each expression is evaluated
// in double and every intermediate value is rounded to single precision.
Reibung reibungszahl(float re, float ks, float dh);

// The regime as the section shows it: "Laminar", "Kritisch" or "Turbulent".
const char* regimeText(Regime r);

} // namespace vornak
