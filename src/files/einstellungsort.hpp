// Where the user settings file Userp.txt is read at start and written by the
// settings form. The program's folder is the default. When the program may not
// write its own folder (installed for all users), the user's own configuration
// folder takes over: its Userp.txt is read when there is one, and saving goes
// there.
#pragma once

#include <string>

#include "files/projektdatei.hpp"

namespace vornak {

struct EinstellungsOrt {
    std::string leseOrdner;    // the folder whose Userp.txt was read at start
    std::string schreibOrdner; // the folder "&Speichern" writes Userp.txt into
};

// `benutzerOrdner` is the user's configuration folder (empty when the platform
// has none); `programmSchreibbar` tells whether the program may write its own
// folder, `benutzerDateiDa` whether a Userp.txt lies in the user's folder.
EinstellungsOrt einstellungsOrtWaehlen(const std::string& programmOrdner,
                                       const std::string& benutzerOrdner, bool programmSchreibbar,
                                       bool benutzerDateiDa);

// The same, with the two questions asked of the file system.
EinstellungsOrt einstellungsOrtFinden(const std::string& programmOrdner,
                                      const std::string& benutzerOrdner);

// The user's own configuration folder of the program, the one the windows
// take from Qt (QStandardPaths::AppConfigLocation with the application name
// "Vornak"), found without Qt so that the batch mode finds the same folder:
// on Linux $XDG_CONFIG_HOME/Vornak when that is an absolute path, else
// $HOME/.config/Vornak; on Windows %LOCALAPPDATA%\Vornak. Empty when the
// platform gives none.
std::string benutzerKonfigOrdner();

// True when a file can be created in `ordner` (tried with a file of its own
// that is removed at once).
bool ordnerSchreibbar(const std::string& ordner);

// Writes Userp.txt into the write folder of `ort`, creating that folder when it
// is missing. The result is that of UserpSchreiben.
DateiMeldung EinstellungenSpeichern(Projekt& p, const EinstellungsOrt& ort);

} // namespace vornak
