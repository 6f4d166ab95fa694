// Waermekapazitaet.txt in the program's folder: a heading line, then rows of
// four value fields: medium (quoted), temperature [C], c_p [kJ/(kg K)],
// density [kg/m3]. Read when the flow is taken from a heat load, not at start.
#pragma once

#include "files/projektdatei.hpp"
#include "model/stoffwerte.hpp"

#include <string>

namespace vornak {

constexpr const char* kStoffwertDatei = "Waermekapazitaet.txt";

// Reads the file into `s` (replacing its rows). A failure gives
// "Fehler beim Öffnen von " + path + ": " + description and leaves `s` empty.
DateiMeldung StoffwerteLesen(Stoffwerte& s, const std::string& ordner);

// The reader on a content held in memory; the error description (with its line
// number), empty on success. Rows with an empty medium name, a temperature out
// of order within their medium or a c_p or density of 0 or below are refused.
std::string StoffwerteLesenAusBytes(Stoffwerte& s, const std::string& bytes);

} // namespace vornak
