// The project file (.dp): writing, reading the current and the older layouts,
// clearing the resident project and deriving the project name.
#pragma once

#include "model/projekt.hpp"

#include <string>

namespace vornak {

// Outcome of a file operation. `text` is what the window shows: the message
// box text when !ok; on success the message line where the operation has one.
struct DateiMeldung {
    bool ok = true;
    std::string text;
    // A project file that failed to read: the last line read whole (0 when
    // none was, for instance when the file could not be opened).
    long gelesenBis = 0;
};

// Reads the project file `pfad` into p; LesePfad becomes `pfad` (the file the
// windows name). On success sets lblDatei, SpeicherPfad = `pfad`, Obco and
// Geaendert = 0. On failure what was read stays (it may help to rescue a
// damaged file), but a network read in part is not correct: the network flag
// is cleared whatever the file said, and SpeicherPfad is emptied so that
// "Speichern" cannot overwrite the damaged file with what was read; Obco,
// lblDatei and Geaendert keep their values, and the result says up to which
// line the file was read.
DateiMeldung ProjektLesen(Projekt& p, const std::string& pfad);

// The same for a file content held in memory; `pfad` names it in the messages
// and becomes SpeicherPfad on success.
DateiMeldung ProjektLesenAusBytes(Projekt& p, const std::string& pfad, const std::string& bytes);

// Writes p to `pfad` (today's date and time from the clock). A name that does
// not end in ".dp" or has no name before it is refused and nothing changes.
// On success SpeicherPfad becomes `pfad`, with Obco, lblDatei and Geaendert = 0;
// on a write error only the save date Obj(35) has changed.
DateiMeldung ProjektSpeichern(Projekt& p, const std::string& pfad);
// The same with the save date (dd.mm.yyyy) and time (hh:mm) given.
DateiMeldung ProjektSpeichern(Projekt& p, const std::string& pfad, const std::string& datum,
                              const std::string& zeit);

// The message of a file name that ProjektSpeichern refuses.
inline constexpr const char* kDateinameInkorrekt = "NICHT gespeichert: Dateiname inkorrekt";

// True when ProjektSpeichern takes `pfad`: it ends in ".dp" (in any case) and
// has a name before the extension.
bool ProjektNameGueltig(const std::string& pfad);

// Today's date from the clock as the save date Obj(35): dd.mm.yyyy.
std::string SpeicherDatum();

// The file content of the current layout (Windows-1252, CR LF) as it stands in p.
std::string ProjektBytes(const Projekt& p);

// The layout version of a first line: its last three characters read as a
// leading number, sign dropped ("Vornak-54" gives 54; no number gives 0).
double DateiVersion(const std::string& ersteZeile);

// Clears all resident project data, the valve buffer and the file fields.
// Reference tables, user settings and FluidBehalten stay.
void DatenLoeschen(Projekt& p);

// The project name of a path: its file name without folder and last extension
// (empty when nothing stands before the extension or there is none).
std::string ObcoAus(const std::string& pfad);

// Obco = ObcoAus(SpeicherPfad).
void ObcoBilden(Projekt& p);

// The folder the project dialogs (open, save as) start in: the default project
// folder PathVornak of the settings when it is an existing folder, else the
// folder of the current project file SpeicherPfad when that exists, else
// `ersatz` (the window passes the user's documents folder).
std::string ProjektDialogOrdner(const Projekt& p, const std::string& ersatz);

// The proposal of "Speichern unter...": Obco when it is empty; when SpeicherPfad
// does not end in ".dp", it becomes ProjektDialogOrdner(p, ersatz) + Obco + ".dp".
void SpeichernUnterVorschlag(Projekt& p, const std::string& ersatz);

// Appends the platform's separator unless the folder ends in "\" or "/".
std::string mitTrenner(const std::string& ordner);

} // namespace vornak
