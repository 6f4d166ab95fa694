// Import of a floor-heating data file (.df): object texts, density and
// viscosity, read at fixed positions only.
#pragma once

#include "files/projektdatei.hpp"

#include <string>

namespace vornak {

// Reads the floor-heating file `pfad` after the caller's DatenLoeschen and file
// dialog; LesePfad becomes `pfad`. On success presets the basics for water with
// flows per hour, clears the network flag and sets lblDatei, SpeicherPfad =
// `pfad`, Obco and Geaendert = 0. On failure what was read stays; presets,
// lblDatei and SpeicherPfad are not set.
DateiMeldung WarmoLesen(Projekt& p, const std::string& pfad);

// The file-open dialog's proposal: PathWarmo (or the program's folder ProgPfad
// when PathWarmo is empty) with a separator + "*.df".
std::string WarmoDialogPfad(const Projekt& p);

// The same for a content held in memory (`pfad` names it in the messages).
DateiMeldung WarmoLesenAusBytes(Projekt& p, const std::string& pfad, const std::string& bytes);

} // namespace vornak
