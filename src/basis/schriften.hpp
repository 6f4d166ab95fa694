// Font names of the settings and the windows mapped to the free fonts that are
// installed in their place, metric-compatible where one exists.
#pragma once

#include <QFont>
#include <QString>

namespace vornak {

// "Courier New" -> "Liberation Mono", "Calibri" -> "Carlito", "Lucida Console"
// -> "DejaVu Sans Mono", "Arial" and "MS Sans Serif" -> "Liberation Sans",
// "Times New Roman" -> "Liberation Serif" (compared without regard to case);
// other names unchanged. The one font table of the windows, the report and the
// drawings.
QString freieSchrift(const QString& name);

// True for the fixed-pitch fonts among those names (and their free substitutes).
bool festeBreite(const QString& name);

// The font `name` (mapped) in `punkte` points; fixed-pitch names get the
// type-writer style hint so that a missing font falls back to a fixed-pitch one.
QFont schriftFuer(const QString& name, double punkte, bool fett = false);

// The fonts of the windows' controls: the same as schriftFuer.
inline QFont formSchrift(const QString& name, double punkte, bool fett = false) {
    return schriftFuer(name, punkte, fett);
}

// Registers the fonts that ship in the folder "fonts" of the program's folder
// (the Windows program brings the free fonts above along) for this run.
// Where the system's font for the windows, its menus or its message boxes is
// not installed (Wine without its fonts falls back to a serif), they take
// "DejaVu Sans" in the same size, as on Linux. Needs the application object. Returns the number of
// fonts registered.
int mitgelieferteSchriften(const QString& programmOrdner);

} // namespace vornak
