/*
 * Runs the program without a window. BatchArgumenteLesen turns the arguments into a BatchAuftrag,
 * refusing duplicates, missing values and options that lack the option they depend on;
 * BatchAusfuehren then prints help or the version, or calls rechnen. rechnen builds and checks the
 * list of outputs first, then reads the start files and the project, sizes sections when asked and
 * computes the network for the requested number of passes. It prints the size lines and the last
 * pass's messages before the files are written. The outputs' content functions capture the
 * project, the job and the design limits by reference and run only at writing time, so they see
 * the computed network and the limits read after the calculation.
 */
#include "cli/batch.hpp"

#include "calc/auswertung.hpp"
#include "calc/berechnung.hpp"
#include "calc/dimensionierung.hpp"
#include "calc/grenzen.hpp"
#include "calc/kreise.hpp"
#include "calc/simulation.hpp"
#include "calc/stufenwirkung.hpp"
#include "cli/ausgaben.hpp"
#include "files/auswertungdatei.hpp"
#include "files/csvexport.hpp"
#include "files/dateizugriff.hpp"
#include "files/epanetdatei.hpp"
#include "files/projektdatei.hpp"
#include "files/simulationsdatei.hpp"
#include "files/startdateien.hpp"
#include "model/projekt.hpp"
#include "model/text.hpp"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <ostream>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <climits>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <windows.h>
// needs the declarations of windows.h
#include <shellapi.h>
#endif

namespace vornak {

namespace {

// This text is printed on the error stream after every refused command line; kHilfe repeats these
// lines word for word below its first line.
constexpr const char* kAufruf =
    "Aufruf: vornak --calc EIN.dp [--out AUS.dp] [--messages] [--passes N]\n"
    "                [--csv TABELLE.csv [--csv-komma]] [--auswertung AUS.json|.txt]\n"
    "                [--report BERICHT.pdf|.txt [--detail 1|2|3] [--from S] [--to S]\n"
    "                 [--voreinstellungen] [--netzauswertung] [--simulation-anhang]]\n"
    "                [--grafik GRAFIK.pdf|.png [--zoom Z]]\n"
    "                [--dimensionieren [--reihe NAME] [--rmax PA_M] [--vmax M_S] [--alle]]\n"
    "                [--simulation SIM.json] [--epanet NETZ.inp]\n"
    "                 [--pumpe konstant|proportional|kennlinie] [--geschlossen S,S,...]\n"
    "       vornak --help | --version\n";

// This text is printed to the standard output for --help. The ranges it states (passes, strands,
// zoom) are written as digits, while BatchArgumenteLesen checks against kDurchgaengeMax, kMaxS,
// kZoomMin and kZoomMax, so the text does not follow those constants by itself.
constexpr const char* kHilfe =
    "Aufruf: vornak [PROJEKT.dp]       öffnet das Projekt im Hauptfenster\n"
    "       vornak --calc EIN.dp [--out AUS.dp] [--messages] [--passes N]\n"
    "                [--csv TABELLE.csv [--csv-komma]] [--auswertung AUS.json|.txt]\n"
    "                [--report BERICHT.pdf|.txt [--detail 1|2|3] [--from S] [--to S]\n"
    "                 [--voreinstellungen] [--netzauswertung] [--simulation-anhang]]\n"
    "                [--grafik GRAFIK.pdf|.png [--zoom Z]]\n"
    "                [--dimensionieren [--reihe NAME] [--rmax PA_M] [--vmax M_S] [--alle]]\n"
    "                [--simulation SIM.json] [--epanet NETZ.inp]\n"
    "                 [--pumpe konstant|proportional|kennlinie] [--geschlossen S,S,...]\n"
    "       vornak --help | --version\n"
    "\n"
    "Ohne Fenster:\n"
    "  --calc EIN.dp  liest die Startdateien aus dem Programmordner und das Projekt\n"
    "                 EIN.dp und berechnet das Netz N-mal nacheinander, damit Stränge,\n"
    "                 deren Referenzstrang eine höhere Nummer hat, aktuelle Werte sehen\n"
    "  --out AUS.dp   speichert das berechnete Projekt als AUS.dp\n"
    "  --messages     gibt die Meldungen des letzten Durchgangs in UTF-8 aus, in der\n"
    "                 Reihenfolge der Berechnung, eine Zeile je Meldungszeile mit Text:\n"
    "                   S<TAB>N<TAB>Fehler<TAB>Hinweis   Teilstrecke N von Strang S\n"
    "                   S<TAB>0<TAB>Fehler<TAB>Warnung   Strang S\n"
    "                   0<TAB>0<TAB>Meldung<TAB>         Netz\n"
    "                 Ein Abbruch (\"Fehler ...\") steht in der Fehlerspalte.\n"
    "  --passes N     Anzahl der Durchgänge, 1 bis 1000 (Vorgabe 2)\n"
    "  --csv DATEI    speichert die Ergebnisse der Teilstrecken als Tabelle für eine\n"
    "                 Tabellenkalkulation: eine Zeile je Teilstrecke, Kopfzeile mit\n"
    "                 Einheiten, Felder mit \";\" getrennt, UTF-8; mit Voreinstellung,\n"
    "                 kv der Stufe und Abweichung des Durchflusses und am Ende den\n"
    "                 Spalten der Netzauswertung\n"
    "  --csv-komma    Dezimalkomma statt Dezimalpunkt in der Tabelle\n"
    "  --auswertung DATEI\n"
    "                 speichert die Netzauswertung: Kreise mit Betriebspunkt und\n"
    "                 ungünstigstem Strang, Reserven der Stränge, Autorität der\n"
    "                 Stellorgane, Teilstrecken über den Auslegungsgrenzen; als JSON\n"
    "                 (Endung .json) oder als Text des Berichtsanhangs; die Grenzen\n"
    "                 aus Auslegungsgrenzen.txt beim Userp.txt des Benutzers\n"
    "  --report DATEI druckt den Bericht nach der Berechnung als PDF oder Text\n"
    "  --detail N     Umfang des Berichts: 1 Zeile (1) oder 3 Zeilen (2) je\n"
    "                 Teilstrecke oder vollständig (3, Vorgabe)\n"
    "  --from S       erster Strang des Berichts, 1 bis 120 (Vorgabe 1)\n"
    "  --to S         letzter Strang des Berichts, 1 bis 120 (Vorgabe 120)\n"
    "  --voreinstellungen\n"
    "                 hängt dem Bericht eine Seite \"Voreinstellungen\" an: je Stellorgan\n"
    "                 mit Voreinstellung Bedarf, Stufe, kv der Stufe und Abweichung des\n"
    "                 Durchflusses, über ±10 % markiert\n"
    "  --netzauswertung\n"
    "                 hängt dem Bericht den Anhang \"Netzauswertung\" an (wie\n"
    "                 --auswertung als Text)\n"
    "  --simulation-anhang\n"
    "                 hängt dem Bericht den Anhang \"Simulation\" an: je Fall die\n"
    "                 Teilstrecken, deren Stellorgan über ±10 % oder über der\n"
    "                 Geräuschgrenze liegt, und die empfohlenen Differenzdruckregler;\n"
    "                 mit --pumpe und --geschlossen wie --simulation\n"
    "  --grafik DATEI zeichnet das ganze Netz nach der Berechnung als PDF oder PNG\n"
    "  --zoom Z       Massstab der Grafik, 0.6 bis 1.4 (Vorgabe 1.4)\n"
    "  --dimensionieren\n"
    "                 gibt vor dem Rechnen jeder Teilstrecke ohne Grösse (mit Länge oder\n"
    "                 Einzelwiderständen) die kleinste Grösse der Reihe, bei der\n"
    "                 R <= Rmax und v <= vmax bleiben, wie die Teilstreckenberechnung\n"
    "                 sie ergibt, und gibt je geänderter Teilstrecke eine Zeile aus:\n"
    "                   S<TAB>N<TAB>alt<TAB>neu<TAB>R[Pa/m]<TAB>v[m/s]\n"
    "                 Grössen in m: D rund, BxH rechteckig; neu \"keine\", wenn keine\n"
    "                 Grösse der Reihe reicht (die Teilstrecke bleibt, R und v gelten\n"
    "                 für die grösste Grösse). Allgemeine Formen bleiben, wie sie sind.\n"
    "  --reihe NAME   die Reihe: eine Rohrart der Rohrtabelle (Gewinderohr M,\n"
    "                 Stahlrohr nahtlos, Präzisionsstahlrohr, Kupferrohr, ...),\n"
    "                 \"Rundkanal EN 1506\" oder \"Rechteckkanal EN 1505\" (Seiten bis\n"
    "                 1:4); ein eindeutiger Anfang genügt. Ohne --reihe: rechteckige\n"
    "                 Teilstrecken Rechteckkanal, runde bei Gas Rundkanal, bei\n"
    "                 Flüssigkeit die Rohrart ihres Durchmessers oder des Strangs\n"
    "  --rmax PA_M    Grenze des Druckgefälles R in Pa/m (Vorgabe: Auslegungsgrenzen)\n"
    "  --vmax M_S     Grenze der Geschwindigkeit v in m/s (Vorgabe: Auslegungsgrenzen)\n"
    "  --alle         dimensioniert auch die Teilstrecken, die schon eine Grösse haben\n"
    "  --simulation DATEI\n"
    "                 simuliert das berechnete Netz mit den gewählten Voreinstellungen\n"
    "                 und der Pumpe jedes Kreises: Auslegung, je Endstrang \"nur Strang\n"
    "                 S offen\", mit --geschlossen \"Auswahl geschlossen\"; schreibt je\n"
    "                 Fall die Durchflüsse, Abweichungen, dpk, Hinweise und empfohlenen\n"
    "                 Differenzdruckregler als JSON (UTF-8, Durchflüsse je Stunde)\n"
    "  --epanet DATEI schreibt das Netz als EPANET-Eingabedatei (.inp)\n"
    "  --pumpe ART    Pumpe der Simulation: konstant (Vorgabe), proportional (fällt\n"
    "                 linear auf die halbe Förderhöhe bei Nulldurchfluss) oder kennlinie\n"
    "                 (feste Drehzahl durch den Auslegungspunkt); EPANET kennt nur\n"
    "                 konstant und kennlinie\n"
    "  --geschlossen S,S,...\n"
    "                 Stränge, deren Stellorgane im Fall \"Auswahl geschlossen\"\n"
    "                 geschlossen sind\n"
    "  --help         diese Hilfe\n"
    "  --version      die Versionskennung\n"
    "\n"
    "Ausgaben: Vor der Berechnung wird jede Ausgabe abgewiesen, die das Projekt\n"
    "  von --calc oder eine andere Ausgabe desselben Aufrufs ist (auch über\n"
    "  Verknüpfungen oder anders geschrieben); dann wird nichts geschrieben.\n"
    "  Nach der Berechnung wird jede Ausgabe für sich geschrieben, erst in eine\n"
    "  temporäre Datei, dann an ihren Platz; misslingt das, bleibt die alte\n"
    "  Datei. Jede Ausgabe wird auf der Fehlerausgabe gemeldet, als\n"
    "  \"Tabelle geschrieben: PFAD\" oder mit ihrer Meldung und \"Tabelle nicht\n"
    "  geschrieben: GRUND\". Ist das Netz nicht korrekt (Exit-Status 1), werden\n"
    "  Bericht, Simulation und EPANET-Datei nicht geschrieben; Projekt (--out),\n"
    "  Tabelle (--csv), Netzauswertung (--auswertung) und Grafik (--grafik)\n"
    "  werden geschrieben, denn sie zeigen, was falsch ist.\n"
    "\n"
    "Exit-Status: 0 Netz OK und keine Fehlermeldung im letzten Durchgang,\n"
    "             1 Netz unvollständig oder eine Fehlermeldung,\n"
    "             2 Aufruf- oder Dateifehler (Meldung auf der Fehlerausgabe).\n";

// Anything that starts with two dashes counts as an option, known or not, so wert() refuses it as
// a value; a single "-" is taken as a value.
bool istOption(const std::string& a) {
    return a.size() >= 2 && a[0] == '-' && a[1] == '-';
}

// A whole decimal number in lo..hi (hi below 10000), nothing else.
bool ganzeZahlLesen(const std::string& s, int lo, int hi, int& aus) {
    // At most four digits keep v below 10000, so v * 10 cannot overflow an int. Leading zeros
    // count toward the four, so "0007" passes and "00007" does not.
    if (s.empty() || s.size() > 4) return false;
    int v = 0;
    for (char c : s) {
        // A sign, a blank or a decimal point refuses the whole string, so "-3" and " 3" both fail.
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // aus is written only on success, so a refused value leaves the caller's variable as it was.
    if (v < lo || v > hi) return false;
    aus = v;
    return true;
}

// A column of a message line: tabs and line breaks of a text (a point name
// read from a file may hold one) would split the line, so they become blanks.
std::string spalte(const std::string& s) {
    // A point name "A\tB" becomes "A B", so the message line keeps its four columns.
    std::string r = s;
    for (char& c : r)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return r;
}

bool istPng(const std::string& pfad) {
    return endetMitOhneFall(pfad, ".png");
}

// The outputs the command line asks for, in the order they are written. The
// project, the table, the evaluation and the diagram are written for any
// network (they show what is wrong, as the windows do); the report, the
// simulation and the EPANET file only for a correct one.
std::vector<BatchAusgabe> ausgaben(const BatchAuftrag& auftrag, Projekt& p,
                                   const Auslegungsgrenzen& grenzen, BatchZeichner* zeichner) {
    // Each entry is added only when its option was given, in this fixed order: project, table,
    // evaluation, report, simulation, EPANET, diagram. AusgabenSchreiben keeps that order.
    std::vector<BatchAusgabe> liste;
    if (!auftrag.aus.empty()) {
        // The aggregate order is option, was, pfad, namePruefen, nurKorrektesNetz, netzMeldung,
        // inhalt; the two functions are set after construction.
        BatchAusgabe a{"--out", "Projekt", auftrag.aus, {}, false, {}, {}};
        a.namePruefen = [](const std::string& pfad) {
            return ProjektNameGueltig(pfad) ? std::string() : std::string(kDateinameInkorrekt);
        };
        a.inhalt = [&p](std::string& bytes, std::string&, std::string&) {
            // SpeicherDatum() is stamped into p.Obj.Obj[35] just before serialising. This changes
            // p itself, so every output after this one in the list sees the stamped project.
            p.Obj.Obj[35] = SpeicherDatum();
            bytes = ProjektBytes(p);
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    if (!auftrag.csv.empty()) {
        BatchAusgabe a{"--csv", "Tabelle", auftrag.csv, {}, false, {}, {}};
        a.inhalt = [&p, &auftrag, &grenzen](std::string& bytes, std::string&, std::string&) {
            // --csv-komma switches the decimal separator of the table from "." to ",".
            bytes = CsvText(p, auftrag.csvKomma ? "," : ".", grenzen);
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    if (!auftrag.auswertung.empty()) {
        BatchAusgabe a{"--auswertung", "Netzauswertung", auftrag.auswertung, {}, false, {}, {}};
        a.inhalt = [&p, &auftrag, &grenzen](std::string& bytes, std::string&, std::string&) {
            // The evaluation is computed at writing time, from the calculated p and the limits
            // rechnen reads after the calculation.
            bytes = auswertungBytes(p, netzAuswerten(p, grenzen), auftrag.auswertung);
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    if (!auftrag.bericht.empty()) {
        // as the print window: only a correct network is printed
        BatchAusgabe a{"--report", "Bericht", auftrag.bericht, {}, true, kNetzNichtKorrekt, {}};
        a.inhalt = [&p, &auftrag, &grenzen, zeichner](std::string& bytes, std::string& meldung,
                                                      std::string& grund) {
            BerichtOptionen o;
            o.detail = auftrag.detail;
            // Only a strand given on the command line (above 0) replaces the option's own bound.
            if (auftrag.von > 0) o.von = auftrag.von;
            if (auftrag.bis > 0) o.bis = auftrag.bis;
            o.voreinstellungen = auftrag.voreinstellungen;
            o.netzauswertung = auftrag.netzauswertung;
            o.grenzen = grenzen;
            if (auftrag.simulationsAnhang) {
                o.simulation = true;
                // The result is not checked, because BatchArgumenteLesen has already refused any
                // name that pumpenArtLesen cannot read.
                if (!auftrag.pumpe.empty()) pumpenArtLesen(auftrag.pumpe, o.pumpe);
                o.geschlossen = auftrag.geschlossen;
            }
            // A text report needs no drawer; only the PDF goes through the BatchZeichner.
            if (!berichtIstPdf(auftrag.bericht)) {
                bytes = berichtText(p, o);
                return kStatusNetzOk;
            }
            // The reason is preset so that a missing drawer, or one that fails without setting a
            // reason, still reports kOhneFenster.
            grund = kOhneFenster;
            if (zeichner == nullptr || !zeichner->berichtPdf(p, o, bytes, grund)) {
                meldung = speicherFehler(auftrag.bericht, grund);
                // A drawing failure counts as a call or file error, not as a network error.
                return kStatusAufrufFehler;
            }
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    // The simulation's pump model; the command line has checked the name.
    PumpenArt pumpe = PumpenArt::Konstant;
    // The pump is read once here and captured by value by both the simulation and the EPANET
    // output.
    if (!auftrag.pumpe.empty()) pumpenArtLesen(auftrag.pumpe, pumpe);
    if (!auftrag.simulation.empty()) {
        BatchAusgabe a{"--simulation",
                       "Simulation",
                       auftrag.simulation,
                       {},
                       true,
                       "Keine Simulation: Das Netz ist nicht korrekt berechnet.",
                       {}};
        a.inhalt = [&p, &auftrag, pumpe](std::string& bytes, std::string& meldung,
                                         std::string& grund) {
            SimVorgaben v;
            v.pumpe = pumpe;
            v.geschlossen = auftrag.geschlossen;
            // The noise limit of the user's design limits (a faulty file: the
            // defaults for what it lacks); ProgPfad is the program's folder.
            Auslegungsgrenzen g;
            // The limits are read here from p.ProgPfad instead of using the shared limits. rechnen
            // reads those only for the table, the evaluation and the report's appendices, so they
            // can be unread on a call with --simulation alone. The result of grenzenLesen is not
            // checked.
            grenzenLesen(grenzenOrdner(p.ProgPfad), g);
            v.geraeuschGrenze = g.fuer(projektMedium(p)).dpGeraeusch;
            const SimErgebnis e = simulieren(p, v);
            if (!e.fehler.empty()) {
                meldung = "Keine Simulation: " + e.fehler;
                grund = e.fehler;
                // A failed simulation refuses only this output, with kStatusNetzFehler; the other
                // outputs are still written.
                return kStatusNetzFehler;
            }
            bytes = simulationJson(e);
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    if (!auftrag.epanet.empty()) {
        BatchAusgabe a{
            "--epanet", "EPANET-Datei", auftrag.epanet,
            {},         true,           "Keine EPANET-Datei: Das Netz ist nicht korrekt berechnet.",
            {}};
        a.inhalt = [&p, &auftrag, pumpe](std::string& bytes, std::string& meldung,
                                         std::string& grund) {
            // The network for EPANET is built at writing time from the calculated project.
            // epanetText fills grund, which then also forms the message line.
            if (!epanetText(p, simNetzBauen(p, kreiseFinden(p), false), pumpe, auftrag.geschlossen,
                            bytes, grund)) {
                meldung = "Keine EPANET-Datei: " + grund;
                return kStatusNetzFehler;
            }
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    if (!auftrag.grafik.empty()) {
        BatchAusgabe a{"--grafik", "Grafik", auftrag.grafik, {}, false, {}, {}};
        // This check runs before the calculation, so a name that is neither .pdf nor .png stops
        // the whole call.
        a.namePruefen = [](const std::string& pfad) {
            return berichtIstPdf(pfad) || istPng(pfad)
                       ? std::string()
                       : "Die Grafik kann nur als .pdf oder .png gespeichert werden: " + pfad;
        };
        a.inhalt = [&p, &auftrag, zeichner](std::string& bytes, std::string& meldung,
                                            std::string& grund) {
            grund = kOhneFenster;
            if (zeichner == nullptr ||
                !zeichner->grafik(p, berichtIstPdf(auftrag.grafik), auftrag.zoom, bytes, grund)) {
                meldung = speicherFehler(auftrag.grafik, grund);
                return kStatusAufrufFehler;
            }
            return kStatusNetzOk;
        };
        liste.push_back(std::move(a));
    }
    return liste;
}

// --dimensionieren: sizes the project before the calculation. The lines of the
// changes (and of the sections that no size served) go to `zeilen`. False, with
// the reason in `fehler`, for a series that does not exist and for a settings
// file of the limits that cannot be read.
bool dimensionieren(Projekt& p, const BatchAuftrag& auftrag, const std::string& ordner,
                    std::string& zeilen, std::string& fehler) {
    Dimensionierung d;
    // The candidate series come from the project's pipe table with a default RechteckRegel.
    d.reihen = alleReihen(p.Rohr, RechteckRegel{});
    if (!auftrag.reihe.empty()) {
        d.reihe = reiheSuchen(d.reihen, auftrag.reihe);
        // A negative index means no series matched; the message then lists every series name in
        // quotes.
        if (d.reihe < 0) {
            fehler = "vornak: keine Reihe \"" + auftrag.reihe + "\"; es gibt:";
            for (const Reihe& r : d.reihen) fehler += " \"" + r.name + "\"";
            return false;
        }
    }
    // The limits of the user's settings for the project's medium, unless the
    // command line gives both.
    Auslegungsgrenzen grenzen;
    // A negative rmax or vmax means the option was not given. The settings file is read only when
    // at least one of them is missing, so with both given an unreadable file does not stop the
    // sizing.
    if (auftrag.rmax < 0 || auftrag.vmax < 0) {
        const GrenzenMeldung m = grenzenLesen(grenzenOrdner(ordner), grenzen);
        if (!m.ok) {
            fehler = m.text;
            return false;
        }
    }
    d.grenzen = grenzen.fuer(projektMedium(p));
    // The limits of the project's medium come first, and a given option then replaces only its own
    // limit.
    if (auftrag.rmax >= 0) d.grenzen.rMax = auftrag.rmax;
    if (auftrag.vmax >= 0) d.grenzen.vMax = auftrag.vmax;
    d.alle = auftrag.alle;
    // p is passed by reference and sized by netzDimensionieren; the lines below only report the
    // result.
    const DimensionierErgebnis e = netzDimensionieren(p, d);

    // One line per section, in the order of strands and sections.
    std::vector<const DimensionierZeile*> liste;
    for (const DimensionierZeile& z : e.geaendert) liste.push_back(&z);
    // Sections without a size give a line only when no size of the series sufficed; other entries
    // of ohneGroesse are left out.
    for (const DimensionierZeile& z : e.ohneGroesse)
        if (z.vorschlag.ergebnis == Vorschlag::Ergebnis::KeineGroesse) liste.push_back(&z);
    // The two lists are merged by strand, then by section: (2,5) comes before (3,1), and (3,1)
    // before (3,4).
    std::sort(liste.begin(), liste.end(),
              [](const DimensionierZeile* x, const DimensionierZeile* y) {
                  return x->S != y->S ? x->S < y->S : x->N < y->N;
              });
    for (const DimensionierZeile* z : liste) {
        // An empty new size prints as "keine". R gets two decimals and v three, always with "." as
        // the decimal separator.
        zeilen += std::to_string(z->S) + '\t' + std::to_string(z->N) + '\t' + z->alt + '\t' +
                  (z->neu.empty() ? std::string("keine") : z->neu) + '\t' +
                  festZahl(z->vorschlag.Rr, 2, ".") + '\t' + festZahl(z->vorschlag.Vv, 3, ".") +
                  '\n';
    }
    return true;
}

int rechnen(const BatchAuftrag& auftrag, const std::string& ordner, std::ostream& aus,
            std::ostream& fehler, BatchZeichner* zeichner) {
    Projekt p;
    // ProgPfad is set before the outputs are built, because the simulation output reads its limits
    // from it.
    p.ProgPfad = ordner;
    // The user's design limits for the evaluation and its columns of the
    // table, read after the calculation.
    Auslegungsgrenzen grenzen;
    // No output may overwrite the project or another output: checked before
    // anything is read, so that such a call writes nothing.
    const std::vector<BatchAusgabe> liste = ausgaben(auftrag, p, grenzen, zeichner);
    // Refused outputs end the call before any file is read.
    if (!AusgabenPruefen(liste, auftrag.ein, fehler)) return kStatusAufrufFehler;
    // The start files come from the program folder, not from the project's folder.
    DateiMeldung m = StartdateienLesen(p, ordner);
    if (!m.ok) {
        fehler << m.text << '\n';
        return kStatusAufrufFehler;
    }
    // The input is made absolute from the working folder, the same way AusgabenPruefen compared
    // it.
    m = ProjektLesen(p, absoluterPfad(auftrag.ein));
    if (!m.ok) {
        fehler << m.text << '\n';
        return kStatusAufrufFehler;
    }

    std::string groessen;
    // Sizing runs after the project is read and before any pass, so every pass computes with the
    // new sizes.
    if (auftrag.dimensionieren) {
        std::string grund;
        if (!dimensionieren(p, auftrag, ordner, groessen, grund)) {
            fehler << grund << '\n';
            return kStatusAufrufFehler;
        }
    }

    // Every pass but the last runs without a receiver; the last one collects
    // its findings in the order the calculations ran.
    std::string zeilen;
    // Set by the receiver and by the network's report; together with the network's Ok flag it
    // decides whether the network counts as correct.
    bool fehlerGemeldet = false;
    const BerichtEmpfaenger empfaenger = [&](int S, int N, const Bericht& b) {
        // A red flag, an error or an abort marks the run as faulty even when the finding produces
        // no line.
        if (b.fehlerRot || !b.fehler.empty() || !b.abbruch.empty()) fehlerGemeldet = true;
        // The abort text is appended to the error text, so an abort appears in the error column.
        const std::string fehlerSpalte = b.fehler + b.abbruch;
        if (fehlerSpalte.empty() && b.hinweis.empty()) return;
        // Strand 3, section 2, with error "x" and no notice, gives the line "3\t2\tx\t\n".
        zeilen += std::to_string(S) + '\t' + std::to_string(N) + '\t' + spalte(fehlerSpalte) +
                  '\t' + spalte(b.hinweis) + '\n';
    };
    // There are durchgaenge - 1 silent passes, then the reporting one. With 2 passes, one pass
    // runs without a receiver, so strands whose reference strand has a higher number see the
    // values of that first pass.
    for (int i = 1; i < auftrag.durchgaenge; ++i) NetzBerechnen(p);
    const Bericht netz = NetzBerechnen(p, empfaenger);
    // The network's own report also counts, through its red flag and its abort.
    if (netz.fehlerRot || !netz.abbruch.empty()) fehlerGemeldet = true;

    // The limits are read only when an output uses them, and only after the calculation. A faulty
    // file is reported but does not stop the call.
    if (!auftrag.csv.empty() || !auftrag.auswertung.empty() || auftrag.netzauswertung ||
        auftrag.simulationsAnhang) {
        const GrenzenMeldung gm = grenzenLesen(grenzenOrdner(ordner), grenzen);
        if (!gm.ok) fehler << gm.text << '\n';
    }
    // What has been found reaches its reader before the files are written.
    aus << groessen;
    // The size lines go out on every call, the message lines only with --messages.
    if (auftrag.meldungen) aus << zeilen;
    // The flush lets a reader of the standard output have the findings before the writing messages
    // appear on the error stream.
    aus.flush();

    // Only a network without a single error counts as correct. The network flag
    // alone would let through a faulty section that stopped before its pressure
    // drop (its strand then sums to 0 Pa and does not clear the flag), and a
    // calculation that ended by a failure did not finish its checks.
    const bool korrekt = p.T(0, 0).Ok == kTrue && !fehlerGemeldet;
    // Outputs that need a correct network are refused when korrekt is false; the others are
    // written anyway.
    const int geschrieben = AusgabenSchreiben(liste, korrekt, fehler);
    // std::max keeps the higher status. With all files written but a faulty network, the call
    // still ends with kStatusNetzFehler.
    return std::max(geschrieben, korrekt ? kStatusNetzOk : kStatusNetzFehler);
}

} // namespace

bool BatchArgumenteLesen(const std::vector<std::string>& argumente, BatchAuftrag& auftrag,
                         std::string& fehler) {
    // The job is reset first, so every field not given keeps its default and nothing remains from
    // an earlier call.
    auftrag = BatchAuftrag{};
    if (argumente.empty()) {
        fehler = "keine Option angegeben";
        return false;
    }
    const std::string& erste = argumente[0];
    // --help and --version are accepted only as the first and only argument; anywhere else they
    // are refused further down.
    if (erste == "--help" || erste == "--version") {
        if (argumente.size() > 1) {
            fehler = erste + " steht allein";
            return false;
        }
        auftrag.art = erste == "--help" ? BatchAuftrag::Art::Hilfe : BatchAuftrag::Art::Version;
        return true;
    }
    // Each flag records that its option was seen. The flags serve the duplicate checks and, after
    // the loop, the checks of options that depend on another option.
    bool hatCalc = false, hatOut = false, hatMessages = false, hatPasses = false;
    bool hatReport = false, hatDetail = false, hatFrom = false, hatTo = false;
    bool hatGrafik = false, hatZoom = false, hatCsv = false, hatKomma = false;
    bool hatVoreinstellungen = false, hatAuswertung = false, hatNetzauswertung = false,
         hatSimulationsAnhang = false;
    bool hatDimensionieren = false, hatReihe = false, hatRmax = false, hatVmax = false,
         hatAlle = false;
    bool hatSimulation = false, hatEpanet = false, hatPumpe = false, hatGeschlossen = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // wert takes the next argument as the value and moves i past it. It refuses a second
        // occurrence, a missing or empty next argument, and one starting with "--": "--csv
        // --messages" gives "--csv braucht einen Dateinamen".
        auto wert = [&](bool& schon, std::string& ziel, const char* was) {
            if (schon) {
                fehler = a + " ist doppelt angegeben";
                return false;
            }
            schon = true;
            if (i + 1 >= argumente.size() || argumente[i + 1].empty() ||
                istOption(argumente[i + 1])) {
                fehler = a + " braucht " + was;
                return false;
            }
            ziel = argumente[++i];
            return true;
        };
        // A switch without a value, given at most once.
        auto schalter = [&](bool& schon, bool& ziel) {
            if (schon) {
                fehler = a + " ist doppelt angegeben";
                return false;
            }
            schon = true;
            ziel = true;
            return true;
        };
        // ganz reads a count in a range: "--detail 4" gives "--detail braucht eine ganze Zahl von
        // 1 bis 3, nicht "4"".
        auto ganz = [&](bool& schon, int lo, int hi, int& ziel) {
            std::string n;
            if (!wert(schon, n, "eine Anzahl")) return false;
            if (!ganzeZahlLesen(n, lo, hi, ziel)) {
                fehler = a + " braucht eine ganze Zahl von " + std::to_string(lo) + " bis " +
                         std::to_string(hi) + ", nicht \"" + n + "\"";
                return false;
            }
            return true;
        };
        // A limit: a number of 0 or more with "." as decimal point.
        auto grenze = [&](bool& schon, float& ziel) {
            std::string z;
            if (!wert(schon, z, "eine Zahl")) return false;
            float v = 0;
            // The character filter refuses signs, exponents, commas and blanks before zahlLesen
            // sees the text, so a limit is never negative; isfinite refuses a result that is not
            // finite.
            if (z.find_first_not_of("0123456789.") != std::string::npos || !zahlLesen(z, v) ||
                !std::isfinite(v)) {
                fehler = a + " braucht eine Zahl von 0 an, nicht \"" + z + "\"";
                return false;
            }
            ziel = v;
            return true;
        };
        if (a == "--calc") {
            if (!wert(hatCalc, auftrag.ein, "einen Dateinamen")) return false;
        } else if (a == "--out") {
            if (!wert(hatOut, auftrag.aus, "einen Dateinamen")) return false;
        } else if (a == "--passes") {
            if (!ganz(hatPasses, 1, kDurchgaengeMax, auftrag.durchgaenge)) return false;
        } else if (a == "--messages") {
            if (!schalter(hatMessages, auftrag.meldungen)) return false;
        } else if (a == "--csv") {
            if (!wert(hatCsv, auftrag.csv, "einen Dateinamen")) return false;
        } else if (a == "--auswertung") {
            if (!wert(hatAuswertung, auftrag.auswertung, "einen Dateinamen")) return false;
        } else if (a == "--csv-komma") {
            if (!schalter(hatKomma, auftrag.csvKomma)) return false;
        } else if (a == "--report") {
            if (!wert(hatReport, auftrag.bericht, "einen Dateinamen")) return false;
        } else if (a == "--voreinstellungen") {
            if (!schalter(hatVoreinstellungen, auftrag.voreinstellungen)) return false;
        } else if (a == "--netzauswertung") {
            if (!schalter(hatNetzauswertung, auftrag.netzauswertung)) return false;
        } else if (a == "--simulation-anhang") {
            if (!schalter(hatSimulationsAnhang, auftrag.simulationsAnhang)) return false;
        } else if (a == "--detail") {
            if (!ganz(hatDetail, 1, 3, auftrag.detail)) return false;
        } else if (a == "--from") {
            if (!ganz(hatFrom, 1, kMaxS, auftrag.von)) return false;
        } else if (a == "--to") {
            if (!ganz(hatTo, 1, kMaxS, auftrag.bis)) return false;
        } else if (a == "--grafik") {
            if (!wert(hatGrafik, auftrag.grafik, "einen Dateinamen")) return false;
        } else if (a == "--zoom") {
            std::string z;
            if (!wert(hatZoom, z, "einen Massstab")) return false;
            float v = 0;
            // The same character filter as for the limits, then the range kZoomMin to kZoomMax.
            // The message states that range as digits.
            if (z.find_first_not_of("0123456789.") != std::string::npos || !zahlLesen(z, v) ||
                v < kZoomMin || v > kZoomMax) {
                fehler = "--zoom braucht eine Zahl von 0.6 bis 1.4, nicht \"" + z + "\"";
                return false;
            }
            auftrag.zoom = v;
        } else if (a == "--dimensionieren") {
            if (!schalter(hatDimensionieren, auftrag.dimensionieren)) return false;
        } else if (a == "--reihe") {
            if (!wert(hatReihe, auftrag.reihe, "den Namen einer Reihe")) return false;
        } else if (a == "--rmax") {
            if (!grenze(hatRmax, auftrag.rmax)) return false;
        } else if (a == "--vmax") {
            if (!grenze(hatVmax, auftrag.vmax)) return false;
        } else if (a == "--alle") {
            if (!schalter(hatAlle, auftrag.alle)) return false;
        } else if (a == "--simulation") {
            if (!wert(hatSimulation, auftrag.simulation, "einen Dateinamen")) return false;
        } else if (a == "--epanet") {
            if (!wert(hatEpanet, auftrag.epanet, "einen Dateinamen")) return false;
        } else if (a == "--pumpe") {
            if (!wert(hatPumpe, auftrag.pumpe, "ein Pumpenmodell")) return false;
            // The pump name is checked at once but kept as text; ausgaben() reads it again into a
            // PumpenArt.
            PumpenArt art = PumpenArt::Konstant;
            if (!pumpenArtLesen(auftrag.pumpe, art)) {
                fehler = "--pumpe braucht konstant, proportional oder kennlinie, nicht \"" +
                         auftrag.pumpe + "\"";
                return false;
            }
        } else if (a == "--geschlossen") {
            std::string liste;
            if (!wert(hatGeschlossen, liste, "Strangnummern")) return false;
            // S,S,... each 1..120
            std::size_t anfang = 0;
            // "3,7" gives {3, 7}. An empty piece, from "3,,7" or a trailing comma, is refused, and
            // the same number given twice is kept twice.
            for (;;) {
                const std::size_t komma = liste.find(',', anfang);
                // With no further comma, komma is npos, and the length npos - anfang takes the
                // rest of the string.
                const std::string n = liste.substr(anfang, komma - anfang);
                int S = 0;
                if (!ganzeZahlLesen(n, 1, kMaxS, S)) {
                    fehler = "--geschlossen braucht Strangnummern von 1 bis 120, durch Kommas "
                             "getrennt, nicht \"" +
                             liste + "\"";
                    return false;
                }
                auftrag.geschlossen.push_back(S);
                if (komma == std::string::npos) break;
                anfang = komma + 1;
            }
        } else if (a == "--help" || a == "--version") {
            fehler = a + " steht allein";
            return false;
        } else if (istOption(a)) {
            fehler = "unbekannte Option " + a;
            return false;
        } else {
            fehler = "überzähliges Argument " + a;
            return false;
        }
    }
    if (!hatCalc) {
        fehler = "--calc fehlt";
        return false;
    }
    // These checks come after all options are read, so an option may stand before or after the one
    // it depends on.
    for (const auto& [hat, name] :
         {std::pair{hatDetail, "--detail"}, std::pair{hatFrom, "--from"}, std::pair{hatTo, "--to"},
          std::pair{hatVoreinstellungen, "--voreinstellungen"},
          std::pair{hatNetzauswertung, "--netzauswertung"},
          std::pair{hatSimulationsAnhang, "--simulation-anhang"}}) {
        if (hat && !hatReport) {
            fehler = std::string(name) + " gilt nur mit --report";
            return false;
        }
    }
    // Sizing options without --dimensionieren are refused rather than ignored.
    for (const auto& [hat, name] : {std::pair{hatReihe, "--reihe"}, std::pair{hatRmax, "--rmax"},
                                    std::pair{hatVmax, "--vmax"}, std::pair{hatAlle, "--alle"}}) {
        if (hat && !hatDimensionieren) {
            fehler = std::string(name) + " gilt nur mit --dimensionieren";
            return false;
        }
    }
    for (const auto& [hat, name] :
         {std::pair{hatPumpe, "--pumpe"}, std::pair{hatGeschlossen, "--geschlossen"}}) {
        // --pumpe and --geschlossen need at least one of the three outputs that simulate the
        // network.
        if (hat && !hatSimulation && !hatEpanet && !hatSimulationsAnhang) {
            fehler =
                std::string(name) + " gilt nur mit --simulation, --epanet oder --simulation-anhang";
            return false;
        }
    }
    // This is checked on the text, because the job keeps the pump name as given.
    if (hatEpanet && auftrag.pumpe == "proportional") {
        fehler = "EPANET kennt keine Pumpe mit Proportionaldruck: --pumpe konstant oder kennlinie";
        return false;
    }
    if (hatKomma && !hatCsv) {
        fehler = "--csv-komma gilt nur mit --csv";
        return false;
    }
    if (hatZoom && !hatGrafik) {
        fehler = "--zoom gilt nur mit --grafik";
        return false;
    }
    return true;
}

bool BatchAuftrag::zeichnen() const {
    // A text report needs no drawer; a PDF report and any diagram do.
    return (!bericht.empty() && berichtIstPdf(bericht)) || !grafik.empty();
}

const char* BatchAufruf() {
    return kAufruf;
}

int BatchAusfuehren(const std::vector<std::string>& argumente, const std::string& ordner,
                    std::ostream& aus, std::ostream& fehler, BatchZeichner* zeichner) {
    BatchAuftrag auftrag;
    std::string grund;
    if (!BatchArgumenteLesen(argumente, auftrag, grund)) {
        // The usage text follows the reason on the error stream.
        fehler << "vornak: " << grund << '\n' << kAufruf;
        return kStatusAufrufFehler;
    }
    // This is checked before anything is read, so a drawing call without a drawer fails at once.
    // For help and version both paths are empty, so the check passes.
    if (auftrag.zeichnen() && zeichner == nullptr) {
        fehler << kOhneFenster << '\n';
        return kStatusAufrufFehler;
    }
    // The status stays kStatusAufrufFehler only if no case of the switch matches.
    int status = kStatusAufrufFehler;
    switch (auftrag.art) {
    case BatchAuftrag::Art::Hilfe:
        aus << kHilfe;
        status = kStatusNetzOk;
        break;
    case BatchAuftrag::Art::Version:
        aus << kVersionTag << '\n';
        status = kStatusNetzOk;
        break;
    case BatchAuftrag::Art::Rechnen:
        // Exceptions from the calculation and the writing end the call with kStatusAufrufFehler.
        // std::bad_alloc is caught before std::exception, from which it derives.
        try {
            status = rechnen(auftrag, ordner, aus, fehler, zeichner);
        } catch (const std::bad_alloc&) {
            fehler << "Fehler: zu wenig Speicher\n";
            return kStatusAufrufFehler;
        } catch (const std::exception& e) {
            fehler << "Fehler: " << e.what() << '\n';
            return kStatusAufrufFehler;
        }
        break;
    }
    // Findings that did not reach their reader (a full disk, a closed pipe)
    // must not pass for a clean run.
    if (!aus.flush()) {
        fehler << "Fehler beim Schreiben der Ausgabe\n";
        return kStatusAufrufFehler;
    }
    return status;
}

std::vector<std::string> BatchArgumente(int argc, char** argv) {
    std::vector<std::string> argumente;
#ifdef _WIN32
    // argv holds the arguments in the ANSI code page, which has no room for
    // most names; the wide command line gives every one of them as UTF-8.
    int n = 0;
    // argv[0] is skipped either way, so the list starts with the first argument. The wide array is
    // freed with LocalFree on success, and also before rethrowing an exception; if
    // CommandLineToArgvW fails, argv is used instead.
    if (LPWSTR* breit = ::CommandLineToArgvW(::GetCommandLineW(), &n)) {
        try {
            for (int i = 1; i < n; ++i)
                argumente.push_back(pfadAlsUtf8(std::filesystem::path(breit[i])));
        } catch (...) {
            ::LocalFree(breit);
            throw;
        }
        ::LocalFree(breit);
        return argumente;
    }
#endif
    // A null entry becomes an empty string, which wert() refuses as a value.
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i] != nullptr ? argv[i] : "");
    return argumente;
}

std::string ProgrammOrdner(const char* argv0) {
    namespace fs = std::filesystem;
    fs::path datei;
#ifdef __linux__
    char buf[PATH_MAX];
    // readlink does not end the name with a zero byte, so the length n is used. An n equal to the
    // buffer's size may mean the name was cut, so it is not used.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buf)
        datei = pfadAusUtf8(std::string(buf, static_cast<std::size_t>(n)));
#elif defined(_WIN32)
    // the wide name: argv holds the program's path in the ANSI code page only
    wchar_t buf[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, buf, 32768);
    // A result of the full buffer size means the name was cut, so it is not used.
    if (n > 0 && n < 32768) datei = fs::path(std::wstring(buf, n));
#endif
    // When the platform gave no path, the folder of argv[0] is used, which may be relative.
    if (datei.empty() && argv0 != nullptr) datei = fs::path(argv0);
    std::error_code ec;
    fs::path ordner = datei.parent_path();
    // A bare program name has no parent folder; "." stands for the working folder.
    if (ordner.empty()) ordner = ".";
    const fs::path abs = fs::absolute(ordner, ec);
    // If making the folder absolute fails, the relative folder is kept.
    if (!ec) ordner = abs;
    // lexically_normal removes "." and ".." parts without touching the file system.
    return pfadAlsUtf8(ordner.lexically_normal());
}

} // namespace vornak

int batchMain(int argc, char** argv, vornak::BatchZeichner* zeichner) {
#ifdef SIGPIPE
    // A reader that closes the pipe early turns into a write error with
    // status 2 instead of ending the program by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // This catches what escapes rechnen's own handlers, such as a failure while collecting the
    // arguments or finding the program folder.
    try {
        return vornak::BatchAusfuehren(vornak::BatchArgumente(argc, argv),
                                       vornak::ProgrammOrdner(argc > 0 ? argv[0] : nullptr),
                                       std::cout, std::cerr, zeichner);
    } catch (...) {
        std::cerr << "Fehler beim Start des Stapelbetriebs\n";
        return vornak::kStatusAufrufFehler;
    }
}
