// The design limits an engineer checks a network against: the pressure
// gradient R and the velocity v of a section per kind of medium and conduit,
// the lowest acceptable valve authority and the pressure drop above which a
// valve is likely to be heard. They are user settings, not project data: a
// small file of our own (kGrenzenDatei) in the folder where Userp.txt is
// saved, read and written here, so that the batch mode and every window use
// the same limits.
//
// Defaults and where they come from (the manual gives the same table):
// - Liquids in pipes, R_max 120 Pa/m: the planning guides name 50 to 100 Pa/m,
//   up to 200 Pa/m in large plants, as the design gradient of heating networks
//   (Baunetz Wissen, "Rohrnetzberechnung"; the same range in the handbooks of
//   the trade). 120 Pa/m is also the gradient above which the section editor
//   has always shown R orange, so the editor and the evaluation agree.
// - Liquids in pipes, v_max 1.0 m/s: guide values are 0.3 to 1.5 m/s in main
//   distribution pipes and 0.5 m/s in the connections of the heat emitters
//   (same source); 1.0 m/s keeps flow noise out of occupied rooms. One value
//   serves all sections, so we take the middle of the range for mains.
// - Gases in ducts, R_max 0.8 Pa/m: the friction rate of the equal-friction
//   method, 0.06 to 0.10 in. of water per 100 ft (0.5 to 0.8 Pa/m) in comfort
//   systems (ASHRAE Handbook Fundamentals, duct design); 0.8 Pa/m is also the
//   gradient above which the section editor shows R orange for gases.
// - Gases in ducts, v_max 6 m/s: comfort systems 4 to 7 m/s in main ducts
//   (ASHRAE); 6 m/s is what the Swiss cantonal energy rules (Vollzugshilfe
//   EN-4, ventilation) allow in the decisive run of ducts up to 10 000 m3/h.
//   VDI 2087 gives the German rules of duct sizing.
// - Authority at least 0.3: the authority of a valve is the pressure drop of
//   the open valve at design flow over the pressure difference across it when
//   it is closed (Petitjean, Total Hydronic Balancing, 1994). Other sources
//   (ASHRAE) divide by the valve's drop plus the rest of the circuit's drop at
//   design flow; with the available difference held at its design value, as
//   this program computes, both give the same number, and the first one also
//   holds where the difference rises as the valve closes, so we follow it.
//   Below 0.3 the valve's characteristic is deformed so far that it acts
//   open/closed; the literature asks for 0.3 to 0.5 (hydraulischer-abgleich.de,
//   "Ventilautorität"). We take the lower end because thermostatic radiator
//   valves (EN 215) preset for small flows rarely reach more.
// - Noise limit of a valve, liquids 20 kPa: above a pressure difference of 20
//   to 30 kPa across a thermostatic valve there is a risk of flow noise
//   (Petitjean, TA Hydronics, "Stabilising the differential pressure across
//   thermostatic valves"). We take the lower end.
// - Noise limit of a damper in a gas duct: none by default (0). The sound of a
//   damper depends on its face velocity and its setting (VDI 2081), not on its
//   pressure drop alone, so no pressure-drop limit can stand for it; the user
//   may set one.
// A limit of 0 switches that check off.
#pragma once

#include "model/projekt.hpp"

#include <string>

namespace vornak {

// The kind of medium and conduit a project's network carries.
enum class Medium {
    Fluessigkeit, // liquids in pipes (water, brines)
    Gas,          // gases in ducts (air)
};

// Density in kg/m3 below which a fluid counts as a gas. Gases at the pressures
// of building services have 0.5 to 2 kg/m3, even compressed air stays below 20;
// the liquids of the fluid table have 600 and more.
constexpr double kGasDichteGrenze = 100;

// The kind told from the fluid's density; a density that is not a positive
// number counts as a liquid.
Medium mediumAusDichte(double rhof);

// The kind of the project's fluid (its density Rhof of the basics).
Medium projektMedium(const Projekt& p);

// The limits of one kind of medium and conduit. 0 switches a check off.
struct Leitungsgrenzen {
    double rMax = 0;        // pressure gradient R, Pa/m
    double vMax = 0;        // velocity in one path, m/s
    double dpGeraeusch = 0; // pressure drop of a valve above which it may be heard, Pa
};

struct Auslegungsgrenzen {
    Leitungsgrenzen fluessigkeit{120, 1.0, 20000}; // liquids in pipes
    Leitungsgrenzen gas{0.8, 6.0, 0};              // gases in ducts
    double autoritaetMin = 0.3;                    // lowest acceptable valve authority, 0..1

    const Leitungsgrenzen& fuer(Medium m) const { return m == Medium::Gas ? gas : fluessigkeit; }
    Leitungsgrenzen& fuer(Medium m) { return m == Medium::Gas ? gas : fluessigkeit; }

    bool operator==(const Auslegungsgrenzen& o) const;
    bool operator!=(const Auslegungsgrenzen& o) const { return !(*this == o); }
};

// The name of the settings file.
constexpr const char* kGrenzenDatei = "Auslegungsgrenzen.txt";

// The file content (Windows-1252, CR LF): a first line naming the file, then
// one line "Name=Wert" per limit, numbers with "." as decimal point.
std::string grenzenBytes(const Auslegungsgrenzen& g);

// Reads a file content. Lines of names it does not know are skipped (a later
// version may add some). A value that is not a number, negative, not finite,
// or an authority above 1 keeps the default of that limit; the first such
// line is named in `fehler` ("Zeile 3: ..."), and the result is false. A
// content that does not start with the first line is refused whole (defaults,
// false).
bool grenzenAusBytes(const std::string& bytes, Auslegungsgrenzen& g, std::string& fehler);

// Outcome of reading or writing the settings file. `text` is empty on a clean
// read; otherwise what a window or the batch mode shows.
struct GrenzenMeldung {
    bool ok = true;
    std::string text;
};

// The settings file's path in `ordner` (the folder Userp.txt is saved in).
std::string grenzenPfad(const std::string& ordner);

// Reads the limits from `ordner`. No file there: the defaults, ok. A file that
// cannot be read or holds a faulty line: what could be read, the defaults for
// the rest, and "Fehler beim Öffnen von " + path + ": " + the reason.
GrenzenMeldung grenzenLesen(const std::string& ordner, Auslegungsgrenzen& g);

// Writes the limits into `ordner` through the safe save, creating the folder
// when it is missing. On success `text` is path + " gespeichert"; on failure
// "Fehler beim Speichern von " + path + ": " + the platform's description, and
// an existing file stays as it was.
GrenzenMeldung grenzenSpeichern(const std::string& ordner, const Auslegungsgrenzen& g);

// The folder the batch mode reads the limits from, the same one the windows
// use: the folder Userp.txt is saved in (see files/einstellungsort.hpp), found
// from the program's folder and the user's configuration folder.
std::string grenzenOrdner(const std::string& programmOrdner);

} // namespace vornak
