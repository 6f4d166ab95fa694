// The message texts of the hydraulic calculation, exactly as the windows show
// them (leading and trailing blanks included), and the builders of the texts
// that carry numbers and point names.
#pragma once

#include <string>
#include <vector>

namespace vornak::texte {

// --- Section calculation: errors (error line, section Ok = 0) --------------
inline constexpr const char* kGrundlagenInkorrekt = " Grundlagen inkorrekt";
// These texts start with one blank and end with two (kGrundlagenInkorrekt above has none at the
// end), so texts put one after another on the same error line stay apart; the builders below keep
// the same shape.
inline constexpr const char* kDurchfluss = " unzulässiger Durchfluss  ";
inline constexpr const char* kSeitenlaenge = " unzulässige Seitenlänge  ";
inline constexpr const char* kLaenge = " unzulässige Länge  ";
inline constexpr const char* kAnzahl = " unzulässige Anzahl  ";
inline constexpr const char* kUmfang = " unzulässiger Umfang  ";
inline constexpr const char* kFlaeche = " unzulässige Fläche  ";
inline constexpr const char* kHydrDurchmesser = " unzulässiger hydraulischer Durchmesser  ";
inline constexpr const char* kRauigkeit = " unzulässige Rauigkeit  ";
inline constexpr const char* kReynolds = " unzulässige Reynoldszahl  ";
inline constexpr const char* kKvWert = " unzulässiger kv-Wert  ";
inline constexpr const char* kKleineDruckdifferenz = " zu kleine Druckdifferenz  ";
inline constexpr const char* kMehrereDpRef =
    " mehrere 'dp aus Referenzstrang' im Strang unzulässig  ";
inline constexpr const char* kReferenzstrangNr = " unzulässige Referenzstrang-Nr  ";
inline constexpr const char* kStrangZuGross = " Druckverlust aktueller Strang zu gross  ";
inline constexpr const char* kKeineBezeichnung = " keine Bezeichnung  ";
inline constexpr const char* kKleinesStellorgan = " zu kleines Stellorgan  ";

// --- Section calculation: notices (notice line, Ok untouched) --------------
inline constexpr const char* kNichtGeoeffnet = " Stellorgan nicht geöffnet  ";
// This is the counterpart of kKleinesStellorgan, but it goes to the notice line. A too large
// control element therefore leaves the section's Ok as it is, while a too small one is an error.
inline constexpr const char* kGrossesStellorgan = " zu grosses Stellorgan  ";

// The preset label when the need exceeds every step bound.
inline constexpr const char* kMaxi = "MAXI";

// The flow regimes.
inline constexpr const char* kLaminar = "Laminar";
// Unlike the message texts, the names of the flow regimes and kMaxi carry no leading or trailing
// blanks.
inline constexpr const char* kKritisch = "Kritisch";
inline constexpr const char* kTurbulent = "Turbulent";

// --- Points, reference strand and flow balance (inside the section calculation)
inline constexpr const char* kPunktbezeichnung = " Punktbezeichnung inkorrekt  ";
inline constexpr const char* kAnfangNebenstrang = " Anfangspunkt Nebenstrang fehlt  ";
inline constexpr const char* kEndeNebenstrang = " Endpunkt Nebenstrang fehlt  ";
inline constexpr const char* kVerkehrteReihenfolge = " verkehrte Punktreihenfolge  ";
inline constexpr const char* kAnfangFehltImRef =
    " Anfangspunkt aktueller Strang fehlt im Referenzstrang  ";
inline constexpr const char* kEndeFehltImRef =
    " Endpunkt aktueller Strang fehlt im Referenzstrang  ";
inline constexpr const char* kDpRefNichtBerechenbar =
    " Druckverlust im Referenzstrang nicht berechenbar  ";
// This text names no point and asks a question. bilanzAnfangspunkt below names the point and has
// no question mark.
inline constexpr const char* kBilanzAnfangspunktFrage = " Strombilanz Anfangspunkt?  ";

// The texts with a point name, appended straight to the message line: a
// section of a large network may report one in every calculation.
inline void nichtAnschliessbar(std::string& aus, long strang, const std::string& punkt, long s) {
    // The text is appended to aus, not returned. strang 12, punkt "A3" and s 5 append " Strang 12
    // nicht an Punkt A3 (S5) anschliessbar  ".
    aus += " Strang ";
    aus += std::to_string(strang);
    aus += " nicht an Punkt ";
    aus += punkt;
    aus += " (S";
    aus += std::to_string(s);
    aus += ") anschliessbar  ";
}
// The question variants end in "?  " and the incorrect variants in "  ". With p = "V1" this one
// appends " Strombilanz Verteilpunkt V1?  ".
inline void bilanzVerteilpunktFrage(std::string& aus, const std::string& p) {
    (aus += " Strombilanz Verteilpunkt ") += p;
    aus += "?  ";
}
inline void bilanzVerteilpunkt(std::string& aus, const std::string& p) {
    (aus += " Strombilanz inkorrekt Verteilpunkt ") += p;
    aus += "  ";
}
inline void bilanzMischpunktFrage(std::string& aus, const std::string& p) {
    (aus += " Strombilanz Mischpunkt ") += p;
    aus += "?  ";
}
inline void bilanzMischpunkt(std::string& aus, const std::string& p) {
    (aus += " Strombilanz inkorrekt Mischpunkt ") += p;
    aus += "  ";
}
inline void bilanzAnfangspunkt(std::string& aus, const std::string& p) {
    (aus += " Strombilanz Anfangspunkt ") += p;
    aus += "  ";
}
inline void bilanzEndpunkt(std::string& aus, const std::string& p) {
    (aus += " Strombilanz Endpunkt ") += p;
    aus += "  ";
}

// --- Strand calculation --------------------------------------------------
inline constexpr const char* kStrangAnfangFehlt =
    " Anfangspunkt aktueller Strang fehlt im Referenzstrang.  ";
// The wording is the same as kAnfangFehltImRef and kEndeFehltImRef above, but with a full stop
// before the blanks, so these are distinct strings.
inline constexpr const char* kStrangEndeFehlt =
    " Endpunkt aktueller Strang fehlt im Referenzstrang.  ";
inline constexpr const char* kPunkteBezeichnen =
    " Anfangs- und Endpunkt aktueller Strang bezeichnen.  ";
inline constexpr const char* kSelbstReferenz =
    " Der aktuelle Strang kann nicht Referenzstrang sein.  ";
inline constexpr const char* kVerschiedeneDurchfluesse =
    " Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  ";

// Unlike the section builders, this one returns a new string instead of appending. p = "A1" gives
// " Punkt A1 ist mehrfach vorhanden  ".
inline std::string punktMehrfach(const std::string& p) {
    return " Punkt " + p + " ist mehrfach vorhanden  ";
}
inline std::string referenzNichtVorhanden(long r) {
    // r = 5 gives " Referenzstrang Sref=5 nicht vorhanden.  ".
    return " Referenzstrang Sref=" + std::to_string(r) + " nicht vorhanden.  ";
}
// A red line that says nothing else names the faulty parts: " Fehlerhafte
// Teilstrecken: 1, 4  " in a strand, " Fehlerhafte Stränge: 3, 7  " in the network.
inline void fehlerhafteNennen(std::string& aus, const char* was, const std::vector<int>& nr) {
    (aus += " Fehlerhafte ") += was;
    aus += ": ";
    // was = "Teilstrecken" and nr = {1, 4} append " Fehlerhafte Teilstrecken: 1, 4  ". An empty nr
    // leaves the colon followed by three blanks.
    for (std::size_t i = 0; i < nr.size(); ++i) {
        // The separator goes before every number but the first, so the line has no trailing comma.
        if (i > 0) aus += ", ";
        aus += std::to_string(nr[i]);
    }
    aus += "  ";
}

// --- Network calculation -------------------------------------------------
inline constexpr const char* kKvStandardInkorrekt = " kv-Standard inkorrekt.  ";
inline constexpr const char* kKvStandardInkompatibel =
    " kv-Standard inkompatibel zu geöffnetem Ventil.  ";

inline std::string zuLangeStrangBez(long i) {
    return " Zu lange Strang-Bez, in Strang " + std::to_string(i) + ".  ";
}
// `dref` is the reference pressure difference already rounded to whole Pa, as digits.
inline std::string strangKleiner(long s, long r, const std::string& dref) {
    // The numbers are not formatted here, so dref must already be rounded by the caller. s 7, r 3
    // and dref "1250" give " Druckverlust Strang 7 ist kleiner als Druckverlust im Referenzstrang
    // 3 (1250 Pa).  ".
    return " Druckverlust Strang " + std::to_string(s) +
           " ist kleiner als Druckverlust im Referenzstrang " + std::to_string(r) + " (" + dref +
           " Pa).  ";
}
inline std::string strangGroesser(long s, long r, const std::string& dref) {
    return " Druckverlust Strang " + std::to_string(s) +
           " ist grösser als Druckverlust im Referenzstrang " + std::to_string(r) + " (" + dref +
           " Pa).  ";
}
inline std::string dpRefUnzulaessig(long r) {
    return " Unzulässiger Druckverlust im Referenzstrang " + std::to_string(r) +
           " oder fehlerhafte Punktbezeichnung.  ";
}
inline std::string referenzNrInStrang(long s) {
    return " Unzulässige Referenzstrang-Nr in Strang " + std::to_string(s) + ".  ";
}

// --- Failures: "Fehler " + a short description ----------------------------
inline constexpr const char* kFehler = "Fehler ";
// The short descriptions carry no blanks and no full stop; fehler() puts kFehler, whose trailing
// blank separates the two, in front of them.
inline constexpr const char* kUeberlauf = "Überlauf";
inline constexpr const char* kDivisionNull = "Division durch Null";
inline constexpr const char* kLogarithmus = "Logarithmus einer nicht positiven Zahl";
inline constexpr const char* kWurzel = "Wurzel aus einer negativen Zahl";
inline constexpr const char* kUngueltigeZahl = "ungültiges Rechenergebnis";
// The ranges 1 to 120 and 1 to 50 are written into these texts as digits.
inline constexpr const char* kRefNrBereich = "Referenzstrang-Nr ausserhalb von 1 bis 120";
inline constexpr const char* kStrangNrBereich = "Strang-Nr ausserhalb von 1 bis 120";
inline constexpr const char* kTeilstreckeNrBereich = "Teilstrecken-Nr ausserhalb von 1 bis 50";
inline constexpr const char* kGanzzahlUeberlauf = "Überlauf einer Ganzzahl";

// fehler(kDivisionNull) gives "Fehler Division durch Null", without the blanks of the line
// messages.
inline std::string fehler(const char* beschreibung) {
    return std::string(kFehler) + beschreibung;
}

} // namespace vornak::texte
