// Valve definition files (V*.txt): 24 lines, the same block the project file
// stores for each valve slot.
#pragma once

#include "files/projektdatei.hpp"
#include "files/textdatei.hpp"

#include <string>

namespace vornak {

// File -> p.StellorganPuffer. Failure: "Fehler beim Öffnen von " + pfad + ": "
// + description; the buffer keeps what was read.
DateiMeldung StellorganLesen(Projekt& p, const std::string& pfad);

// p.StellorganPuffer -> file. ok: text = pfad + "  gespeichert";
// failure: "Fehler beim Speichern : " + description, the old file untouched.
DateiMeldung StellorganSpeichern(const Projekt& p, const std::string& pfad);

// Reads the file, then lblDatei, Geaendert = -1, Ok(0, 0) = 0 and copies the
// buffer into slot V (1..6). On failure slot V, Geaendert and Ok(0, 0) stay.
DateiMeldung StellorganInSlotLaden(Projekt& p, int V, const std::string& pfad);

// The question before loading into slot V: "Sie überschreiben das bereits
// verwendete Stellorgan " + V when the slot holds a product that sections used
// at the last network calculation; empty otherwise (and for V outside 1..6).
std::string StellorganUeberschreibenWarnung(const Projekt& p, int V);

// The reader on a content held in memory: error description, empty on success.
std::string StellorganLesenAusBytes(Stellorgan& v, const std::string& bytes);

// The 24 lines of a valve definition (Windows-1252, CR LF).
std::string StellorganBytes(const Stellorgan& v);

// Writes the 24-line block of one definition (valve file and project file).
void StellorganBlockSchreiben(ZeilenSchreiber& w, const Stellorgan& v);

} // namespace vornak
