// One table of cases that makes every error, notice and failure text of the
// section, strand and network calculation appear, with its kind and whether it
// stops the call.
#include "calc_hilfe.hpp"

#include <functional>
#include <limits>

namespace vornak {
namespace {

using testhilfe::rohr;
using testhilfe::strang;
using testhilfe::wasserProjekt;

// Selects what the test runs: Ncalc on the section (N, S), StrangBerechnen on strand S, or
// NetzBerechnen twice on the whole project.
enum class Aufruf { Teilstrecke, Strang, Netz };
// Selects where the text must show up: Fehler in the error line with its red flag, Hinweis in the
// notice line with its orange flag, and Abbruch as the whole abort text.
enum class Art { Fehler, Hinweis, Abbruch };

// One row of the table. The test builds a fresh water project, runs aufbau on it, makes the call
// chosen by aufruf and checks the text, its kind and whether the call stopped.
struct Fall {
    const char* name;
    Aufruf aufruf;
    // Network cases leave both at 0 and never read them. The project's accessor takes the section
    // first, so the section is T(N, S).
    int S, N; // the section (N, S) or the strand S that is computed
    std::function<void(Projekt&)> aufbau;
    // For Fehler and Hinweis the text only has to occur within the line, but its leading blank and
    // trailing blanks are part of the match. For Abbruch it must equal the abort text exactly.
    std::string text;
    Art art;
    // True when the text must come with an early return. The test compares it with its own
    // evidence that the call reached its last step.
    bool stoppt;
};

// Computes strand S section by section from 1 to NTs, in order, so that branches referring to S
// find results already stored in its sections.
void abschnitte(Projekt& p, int S) {
    for (int N = 1; N <= p.St(S).NTs; ++N) Ncalc(p, S, N);
}

// Section (1, 1): a round pipe carrying 1 kg/s.
void einfach(Projekt& p) {
    // Sets the flow to 1 kg/s. NTs = 1 makes this single section the whole strand.
    rohr(p, 1, 1, "B", 1.0f);
    p.St(1).NTs = 1;
}

// Reference strand 1 A-B-C-D (computed); strand 2 from B to D via X with the
// flow `mp`, section 2 in valve mode 3.
void modus3(Projekt& p, float mp) {
    // The reference strand carries 3 kg/s in each section and is computed in full before strand
    // 2's first section. Section (2, 2) in mode 3 can then take the pressure drop between B and D
    // from strand 1. The cases pass 0.5 or 3.5 kg/s; with 3.5 the section reports the strand's
    // drop as too large.
    strang(p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {3, 3, 3});
    strang(p, 2, "Neben", 1, {"B", "X", "D"}, {mp, mp});
    p.T(2, 2).Sto = 3;
    abschnitte(p, 1);
    Ncalc(p, 2, 1);
}

// Strand 1 A-B-C-D (computed) and strand 2 with reference strand 1.
void nebenstrang(Projekt& p, std::initializer_list<const char*> punkte) {
    // The first point becomes the strand's start point in section 0, and each further point ends
    // one pipe section of 1 kg/s. Example: {"B", "X", "D"} gives start B, section 1 to X, section
    // 2 to D and NTs = 2.
    strang(p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {1, 1, 1});
    abschnitte(p, 1);
    std::vector<float> fluesse(punkte.size() - 1, 1.0f);
    p.St(2).Stref = 1;
    int N = 0;
    for (const char* pt : punkte) {
        if (N == 0)
            p.T(0, 2).Pte = pt;
        else
            rohr(p, 2, N, pt, 1.0f);
        ++N;
    }
    p.St(2).NTs = static_cast<Int>(N - 1);
}

// A slot with kvs 1 m3/h and steps 0.1 .. 1.0; section (1, 1) needs kv `kv` m3/h.
void voreinstellung(Projekt& p, float kv) {
    // Fills valve slot 1 with kvs 1 and six preset steps whose upper bounds rise from 0.1 to 1.0,
    // labelled "1" to "6". A required kv of 1.2 lies above kvs and gives "too small". A kv of 0.05
    // lies below the first step and gives the notice "too large".
    Stellorgan& v = p.Sto[1];
    v.Vfab = "V";
    v.Kvs = 1;
    v.Rho0V = 1000;
    v.Dp0V = 100000;
    const float bis[] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (std::size_t k = 0; k < 6; ++k) {
        v.VeBis[k] = bis[k];
        v.VeTxt[k] = std::to_string(k + 1);
    }
    p.Grd.Tim = 1;
    Teilstrecke& t = rohr(p, 1, 1, "B", 360.0f);
    t.Sto = 1;
    t.Kvin = kv;
    t.VEnr = 1;
}

// Network: reference strand 1 A-B-C with 1000 Pa per section, strand 4 from A
// to C with pressure drop `d`.
void netz(Projekt& p, float d) {
    // Every section is a pipe with a valve in mode 2 that takes its drop from Dpin. Strand 1 adds
    // up to 1000 + 1000 = 2000 Pa from A to C, and strand 4 spans the same points in one section
    // of d Pa. With d = 2000 the strands balance, while 1990 and 2010 make the network report
    // strand 4 as smaller or larger.
    auto ventil = [&](int S, int N, const char* pte, float dpk) {
        Teilstrecke& t = rohr(p, S, N, pte, 1.0f, 0.0f, 0.0f);
        t.Sto = 2;
        t.Dpin = dpk;
    };
    // Strands 2 and 3 stay free so that a case can add its own strands there.
    p.St(1).Rbez = "Haupt";
    p.T(0, 1).Pte = "A";
    ventil(1, 1, "B", 1000);
    ventil(1, 2, "C", 1000);
    p.St(1).NTs = 2;
    p.St(4).Rbez = "Vier";
    p.St(4).Stref = 1;
    p.T(0, 4).Pte = "A";
    ventil(4, 1, "C", d);
    p.St(4).NTs = 1;
}

// Used as the roughness in KeineZahl so that the section's arithmetic yields an invalid number.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Grouped by call: section cases first, then strand cases, then network cases. Rows that share a
// builder differ only in the field they spoil afterwards.
const Fall kFaelle[] = {
    // ---- section calculation ---------------------------------------------
    {"Grundlagen", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.Grd.Rhof = 0;
     },
     " Grundlagen inkorrekt", Art::Fehler, true},
    {"Durchfluss", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Mpin = 0;
     },
     " unzulässiger Durchfluss  ", Art::Fehler, true},
    {"Seitenlaenge", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).RK = 1;
         p.T(1, 1).A1 = -1;
         p.T(1, 1).A2 = 0.1f;
     },
     " unzulässige Seitenlänge  ", Art::Fehler, true},
    {"Umfang", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).RK = 2;
         p.T(1, 1).Aka = 0.01f;
     },
     " unzulässiger Umfang  ", Art::Fehler, true},
    {"Flaeche", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).RK = 2;
         p.T(1, 1).Aka = -0.01f;
         p.T(1, 1).Uka = 0.4f;
     },
     " unzulässige Fläche  ", Art::Fehler, true},
    {"HydrDurchmesser", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Dia = 0;
     },
     " unzulässiger hydraulischer Durchmesser  ", Art::Fehler, false},
    {"Rauigkeit", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Ks = 0;
     },
     " unzulässige Rauigkeit  ", Art::Fehler, true},
    {"Reynolds", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p); // an unknown form keeps Dh and Aa: a diameter without area
         p.T(1, 1).RK = 7;
         p.T(1, 1).Dh = 0.05f;
         p.T(1, 1).Aa = 0;
     },
     " unzulässige Reynoldszahl  ", Art::Fehler, true},
    {"NichtGeoeffnet", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 2;
         p.T(1, 1).Dpin = 100;
         p.T(1, 1).VEnr = 3;
     },
     " Stellorgan nicht geöffnet  ", Art::Hinweis, false},
    {"KvWertModus1", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 1;
         p.T(1, 1).Kvin = 0;
     },
     " unzulässiger kv-Wert  ", Art::Fehler, true},
    {"KvWertModus2", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 2;
         p.T(1, 1).Dpin = 100;
         p.Grd.Dp0 = 0;
     },
     " unzulässiger kv-Wert  ", Art::Fehler, true},
    {"KvWertModus3", Aufruf::Teilstrecke, 2, 2,
     [](Projekt& p) {
         modus3(p, 0.5f);
         p.Grd.Dp0 = 0;
     },
     " unzulässiger kv-Wert  ", Art::Fehler, false},
    {"KleineDruckdifferenz", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 2;
         p.T(1, 1).Dpin = 0;
     },
     " zu kleine Druckdifferenz  ", Art::Fehler, true},
    {"MehrereDpRef", Aufruf::Teilstrecke, 2, 2,
     [](Projekt& p) {
         modus3(p, 0.5f);
         p.T(1, 2).Sto = 3;
     },
     " mehrere 'dp aus Referenzstrang' im Strang unzulässig  ", Art::Fehler, true},
    {"RefNrModus3", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 3;
     },
     " unzulässige Referenzstrang-Nr  ", Art::Fehler, true},
    {"RefNrSelbst", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.St(1).Stref = 1;
     },
     " unzulässige Referenzstrang-Nr  ", Art::Fehler, true},
    {"RefNrNegativ", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.St(1).Stref = -2;
     },
     " unzulässige Referenzstrang-Nr  ", Art::Fehler, true},
    {"StrangZuGross", Aufruf::Teilstrecke, 2, 2, [](Projekt& p) { modus3(p, 3.5f); },
     " Druckverlust aktueller Strang zu gross  ", Art::Fehler, false},
    {"KeineBezeichnung", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) { rohr(p, 1, 1, "", 1.0f).Tsbez.clear(); }, " keine Bezeichnung  ", Art::Fehler,
     false},
    {"KleinesStellorgan", Aufruf::Teilstrecke, 1, 1, [](Projekt& p) { voreinstellung(p, 1.2f); },
     " zu kleines Stellorgan  ", Art::Fehler, false},
    {"GrossesStellorgan", Aufruf::Teilstrecke, 1, 1, [](Projekt& p) { voreinstellung(p, 0.05f); },
     " zu grosses Stellorgan  ", Art::Hinweis, false},
    {"Punktbezeichnung", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Pte = "BBBBB";
     },
     " Punktbezeichnung inkorrekt  ", Art::Fehler, true},
    {"AnfangNebenstrang", Aufruf::Teilstrecke, 2, 1,
     [](Projekt& p) {
         nebenstrang(p, {"", "X", "D"});
     },
     " Anfangspunkt Nebenstrang fehlt  ", Art::Fehler, false},
    {"EndeNebenstrang", Aufruf::Teilstrecke, 2, 2,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", ""});
     },
     " Endpunkt Nebenstrang fehlt  ", Art::Fehler, false},
    {"VerkehrteReihenfolge", Aufruf::Teilstrecke, 2, 1,
     [](Projekt& p) {
         nebenstrang(p, {"C", "X", "B"});
     },
     " verkehrte Punktreihenfolge  ", Art::Fehler, true},
    {"AnfangFehltImRef", Aufruf::Teilstrecke, 2, 1,
     [](Projekt& p) {
         nebenstrang(p, {"Q", "X", "D"});
     },
     " Anfangspunkt aktueller Strang fehlt im Referenzstrang  ", Art::Fehler, false},
    {"EndeFehltImRef", Aufruf::Teilstrecke, 2, 2,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "Q"});
     },
     " Endpunkt aktueller Strang fehlt im Referenzstrang  ", Art::Fehler, false},
    {"DpRefNichtBerechenbar", Aufruf::Teilstrecke, 2, 2,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "Q"});
         p.T(2, 2).Sto = 3;
     },
     " Druckverlust im Referenzstrang nicht berechenbar  ", Art::Fehler, true},
    {"NichtAnschliessbar", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         // Strand 3 refers to strand 2 and strand 2 refers to strand 1. Both branches are
         // computed, deepest first, then section 1 of strand 1. The test then computes section 2
         // of strand 1, which reports strand 2 at B.
         strang(p, 1, "Haupt", 0, {"A", "B", "C"}, {3, 1});
         strang(p, 2, "Neben", 1, {"B", "X", "C"}, {2, 2});
         strang(p, 3, "Drei", 2, {"B", "Y"}, {1});
         abschnitte(p, 3);
         abschnitte(p, 2);
         Ncalc(p, 1, 1);
     },
     " Strang 2 nicht an Punkt B (S1) anschliessbar  ", Art::Fehler, false},
    {"VerteilpunktFrage", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         // The flow falls from 3 to 2 kg/s at B with no branch computed there, so the balance can
         // only be questioned. In the next case a branch takes 0.5 kg/s at B, and since 3 ≠ 2 +
         // 0.5 it becomes an error.
         strang(p, 1, "Haupt", 0, {"A", "B", "C"}, {3, 2});
         Ncalc(p, 1, 1);
     },
     " Strombilanz Verteilpunkt B?  ", Art::Hinweis, false},
    {"Verteilpunkt", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         strang(p, 1, "Haupt", 0, {"A", "B", "C"}, {3, 2});
         strang(p, 2, "Neben", 1, {"B", "C"}, {0.5f});
         Ncalc(p, 2, 1);
         Ncalc(p, 1, 1);
     },
     " Strombilanz inkorrekt Verteilpunkt B  ", Art::Fehler, false},
    {"MischpunktFrage", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         // The flow rises from 2 to 3 kg/s at C. A branch from A joining at C with 0.5 kg/s still
         // misses, because 2 + 0.5 ≠ 3.
         strang(p, 1, "Haupt", 0, {"A", "C", "D"}, {2, 3});
         Ncalc(p, 1, 1);
     },
     " Strombilanz Mischpunkt C?  ", Art::Hinweis, false},
    {"Mischpunkt", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         strang(p, 1, "Haupt", 0, {"A", "C", "D"}, {2, 3});
         strang(p, 2, "Neben", 1, {"A", "C"}, {0.5f});
         Ncalc(p, 2, 1);
         Ncalc(p, 1, 1);
     },
     " Strombilanz inkorrekt Mischpunkt C  ", Art::Fehler, false},
    {"AnfangspunktFrage", Aufruf::Teilstrecke, 1, 2,
     [](Projekt& p) {
         // The empty middle point leaves the point where the flow changes unnamed.
         strang(p, 1, "Haupt", 0, {"A", "", "C"}, {3, 2});
         Ncalc(p, 1, 1);
     },
     " Strombilanz Anfangspunkt?  ", Art::Hinweis, false},
    {"Anfangspunkt", Aufruf::Teilstrecke, 2, 1,
     [](Projekt& p) {
         strang(p, 1, "Haupt", 0, {"A", "B", "C"}, {3, 2});
         abschnitte(p, 1);
         strang(p, 2, "Neben", 1, {"B", "C"}, {0.5f});
     },
     " Strombilanz Anfangspunkt B  ", Art::Fehler, false},
    {"Endpunkt", Aufruf::Teilstrecke, 2, 1,
     [](Projekt& p) {
         // Strand 1 keeps 2 kg/s throughout, so a 1 kg/s branch ending at C breaks the balance at
         // that end point.
         strang(p, 1, "Haupt", 0, {"A", "B", "C", "D"}, {2, 2, 2});
         abschnitte(p, 1);
         strang(p, 2, "Neben", 1, {"A", "C"}, {1});
     },
     " Strombilanz Endpunkt C  ", Art::Fehler, false},
    {"Ueberlauf", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         // A diameter of 1e30 drives the section's arithmetic past the range of the numbers used.
         p.T(1, 1).Dia = 1e30f;
     },
     "Fehler Überlauf", Art::Abbruch, true},
    {"DivisionDurchNull", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         // k / (3.71 D) = 1 exactly and Re so large that Colebrook's x is 1.
         einfach(p);
         p.Grd.Etaf = 1e-20f;
         p.T(1, 1).Dia = 1;
         p.T(1, 1).Ks = 3710;
         p.T(1, 1).Mpin = 785;
     },
     "Fehler Division durch Null", Art::Abbruch, true},
    {"Wurzel", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Sto = 2;
         p.T(1, 1).Dpin = 100;
         // A negative reference pressure difference puts a negative number under the root in the
         // kv calculation of mode 2.
         p.Grd.Dp0 = -100000;
     },
     "Fehler Wurzel aus einer negativen Zahl", Art::Abbruch, true},
    {"KeineZahl", Aufruf::Teilstrecke, 1, 1,
     [](Projekt& p) {
         einfach(p);
         p.T(1, 1).Ks = kNaN;
     },
     "Fehler ungültiges Rechenergebnis", Art::Abbruch, true},

    // ---- strand calculation (strand 2 from B to D on strand 1) -------------
    {"PunktMehrfach", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         // X appears twice among the strand's points.
         nebenstrang(p, {"B", "X", "Y", "X", "D"});
     },
     " Punkt X ist mehrfach vorhanden  ", Art::Hinweis, false},
    {"StrangAnfangFehlt", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"Q", "X", "D"});
     },
     " Anfangspunkt aktueller Strang fehlt im Referenzstrang.  ", Art::Fehler, false},
    {"StrangEndeFehlt", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "Q"});
     },
     " Endpunkt aktueller Strang fehlt im Referenzstrang.  ", Art::Fehler, false},
    {"PunkteBezeichnen", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "D"});
         p.T(0, 1).Pte = ""; // found in the reference strand as its (empty) start point
         p.T(0, 2).Pte = "";
     },
     " Anfangs- und Endpunkt aktueller Strang bezeichnen.  ", Art::Fehler, false},
    {"SelbstReferenz", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "D"});
         // The strand names itself as its reference strand.
         p.St(2).Stref = 2;
     },
     " Der aktuelle Strang kann nicht Referenzstrang sein.  ", Art::Fehler, false},
    {"RefNichtVorhanden", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "D"});
         // Strand 7 is never filled by the builder, so it counts as absent.
         p.St(2).Stref = 7;
     },
     " Referenzstrang Sref=7 nicht vorhanden.  ", Art::Fehler, false},
    {"VerschiedeneDurchfluesse", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         // The test itself gives sections 1 and 2 the flows 1 and 2 kg/s, so this notice always
         // appears as the strand call's last step.
         nebenstrang(p, {"B", "X", "D"});
     },
     " Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  ", Art::Hinweis, false},
    {"StrangRefNrUeber120", Aufruf::Strang, 2, 0,
     [](Projekt& p) {
         nebenstrang(p, {"B", "X", "D"});
         // 121 lies just past the highest strand number, 120, that the abort text allows.
         p.St(2).Stref = 121;
     },
     "Fehler Referenzstrang-Nr ausserhalb von 1 bis 120", Art::Abbruch, true},

    // ---- network calculation ----------------------------------------------
    {"ZuLangeStrangBez", Aufruf::Netz, 0, 0,
     [](Projekt& p) {
         netz(p, 2000);
         // Both names run to 75 characters. Strand 3 refers to strand 2, so the long-named strand
         // 2 takes part as a reference as well, yet the message names strand 1.
         p.St(1).Rbez = std::string(75, 'n');
         strang(p, 2, std::string(75, 'n'), 0, {"A", "B"}, {1});
         strang(p, 3, "Ast", 2, {"A", "B"}, {1});
     },
     " Zu lange Strang-Bez, in Strang 1.  ", Art::Fehler, false},
    {"StrangKleiner", Aufruf::Netz, 0, 0, [](Projekt& p) { netz(p, 1990); },
     " Druckverlust Strang 4 ist kleiner als Druckverlust im Referenzstrang 1 (2000 Pa).  ",
     Art::Fehler, false},
    {"StrangGroesser", Aufruf::Netz, 0, 0, [](Projekt& p) { netz(p, 2010); },
     " Druckverlust Strang 4 ist grösser als Druckverlust im Referenzstrang 1 (2000 Pa).  ",
     Art::Fehler, false},
    {"DpRefUnzulaessig", Aufruf::Netz, 0, 0,
     [](Projekt& p) {
         netz(p, 2000);
         p.T(0, 4).Pte = "Q";
     },
     " Unzulässiger Druckverlust im Referenzstrang 1 oder fehlerhafte Punktbezeichnung.  ",
     Art::Fehler, false},
    {"RefNrInStrang", Aufruf::Netz, 0, 0,
     [](Projekt& p) {
         netz(p, 2000);
         p.St(4).Stref = -1;
     },
     " Unzulässige Referenzstrang-Nr in Strang 4.  ", Art::Fehler, false},
    {"KvStandardInkorrekt", Aufruf::Netz, 0, 0,
     [](Projekt& p) {
         netz(p, 2000);
         p.Grd.Dp0 = 0;
     },
     " kv-Standard inkorrekt.  ", Art::Fehler, true},
    {"KvStandardInkompatibel", Aufruf::Netz, 0, 0, [](Projekt& p) { netz(p, 2000); },
     " kv-Standard inkompatibel zu geöffnetem Ventil.  ", Art::Fehler, true},
    {"VAnzUeberlauf", Aufruf::Netz, 0, 0,
     [](Projekt& p) {
         // Both sections of strand 1 get VEnr 5 and Par 20000, which makes an integer count in the
         // network calculation overflow and abort.
         netz(p, 2000);
         for (int N = 1; N <= 2; ++N) {
             p.T(N, 1).VEnr = 5;
             p.T(N, 1).Par = 20000;
         }
     },
     "Fehler Überlauf einer Ganzzahl", Art::Abbruch, true},
};

// Lets failure output show the case by its name instead of printing the struct's bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Has no members of its own; it only binds the test to Fall parameters from kFaelle.
class Meldungen : public ::testing::TestWithParam<Fall> {};

// Each call's way of showing that it ran to its end:
// - section: its last step stores the content Vol (a stopped call leaves it alone);
// - strand: the last step, the flow check, warns about the flows 1 and 2 kg/s
//   that the cases give the strand's first two sections;
// - network: the last step reports the second of two incompatible valve slots
//   (5 and 6) that every network case has.
TEST_P(Meldungen, TextKindAndStop) {
    const Fall& f = GetParam();
    auto p = wasserProjekt();
    f.aufbau(*p);
    Bericht b;
    bool bisZumEnde = false;
    const std::string flussText = texte::kVerschiedeneDurchfluesse;
    const std::string ventilText = texte::kKvStandardInkompatibel;
    switch (f.aufruf) {
    case Aufruf::Teilstrecke: {
        // Ncalc overwrites Vol only in its last step. A marker still in place afterwards shows
        // that the call returned early.
        const Real marke = -12345;
        p->T(f.N, f.S).Vol = marke;
        b = Ncalc(*p, f.S, f.N);
        bisZumEnde = p->T(f.N, f.S).Vol != marke;
        // Errors must leave the section's Ok flag at kFalse and notices at kTrue. Aborts make no
        // claim about the flag.
        if (f.art == Art::Fehler) {
            EXPECT_EQ(p->T(f.N, f.S).Ok, kFalse);
        }
        if (f.art == Art::Hinweis) {
            EXPECT_EQ(p->T(f.N, f.S).Ok, kTrue) << b.fehler;
        }
        break;
    }
    case Aufruf::Strang: {
        // Marking every section as computed lets StrangBerechnen run over them. Flows of 1 and 2
        // kg/s make its final flow check emit a warning, and finding that warning in the notice
        // line is the proof of a full run.
        for (int N = 1; N <= p->St(f.S).NTs; ++N) p->T(N, f.S).Ok = kTrue;
        p->T(1, f.S).Mp = 1;
        p->T(2, f.S).Mp = 2;
        b = StrangBerechnen(*p, f.S);
        bisZumEnde = b.hinweis.find(flussText) != std::string::npos;
        if (f.art == Art::Fehler) {
            EXPECT_EQ(p->T(0, f.S).Ok, kFalse);
        }
        if (f.art == Art::Hinweis) {
            EXPECT_EQ(p->T(0, f.S).Ok, kTrue) << b.fehler;
        }
        break;
    }
    case Aufruf::Netz: {
        // Each network case gets slots 5 and 6 with their own reference density and pressure
        // difference. The final valve check reports them as incompatible with the project's kv
        // standard, and the second slot's report marks the end of the run.
        for (int V = 5; V <= 6; ++V) {
            Stellorgan& v = p->Sto[static_cast<std::size_t>(V)];
            v.Vfab = "inkompatibel";
            v.Rho0V = 1.2f;
            v.Dp0V = 100;
        }
        // The first call's report is dropped; only the second call's report is checked.
        NetzBerechnen(*p);
        b = NetzBerechnen(*p);
        const std::size_t hier = b.fehler.find(f.text);
        // The search for the end marker starts after the case's own text, or at 0 if that text is
        // missing. This keeps a case whose text equals the marker from counting itself.
        const std::size_t ab = hier == std::string::npos ? 0 : hier + f.text.size();
        bisZumEnde = b.fehler.find(ventilText, ab) != std::string::npos;
        // The incompatible slots make every network case an error for the network as a whole.
        EXPECT_EQ(p->T(0, 0).Ok, kFalse);
        break;
    }
    }
    // Fehler and Hinweis need the text somewhere in their line, their colour flag set and no abort
    // text. Abbruch needs the abort text to match exactly and checks nothing else.
    switch (f.art) {
    case Art::Fehler:
        EXPECT_NE(b.fehler.find(f.text), std::string::npos) << "error line: '" << b.fehler << "'";
        EXPECT_TRUE(b.fehlerRot);
        EXPECT_EQ(b.abbruch, "");
        break;
    case Art::Hinweis:
        EXPECT_NE(b.hinweis.find(f.text), std::string::npos)
            << "notice line: '" << b.hinweis << "'";
        EXPECT_TRUE(b.hinweisOrange);
        EXPECT_EQ(b.abbruch, "");
        break;
    case Art::Abbruch:
        EXPECT_EQ(b.abbruch, f.text);
        break;
    }
    // An early stop must leave no end marker, and a full run must leave one. The case's stoppt
    // flag decides which is expected.
    EXPECT_EQ(bisZumEnde, !f.stoppt)
        << "error line: '" << b.fehler << "' notice line: '" << b.hinweis << "'";
}

// Each row's name becomes the test's suffix, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(CalcTexte, Meldungen, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
} // namespace vornak
