// The list logic of the strand overview and the strand editor: the fixed-column
// lines, and inserting, copying and deleting strands and sections. No window
// and no calculation here: the callers run the calculations afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/projekt.hpp"

namespace vornak {

// ---- Strands -------------------------------------------------------------

// Column header of the overview: flows per hour when tim = 1, else per second.
std::string strangKopf(int tim);

// Overview line of strand S (1..120); `dezimal` is the regional decimal separator.
std::string strangZeile(const Projekt& p, int S, char dezimal);

// Overview lines for strands 1 to Smax + 1, at most 120 (the last one is the
// empty place after the last strand).
std::vector<std::string> strangListe(const Projekt& p, char dezimal);

// The number in the first three characters of a list line; 0 when there is none.
int zeilenNummer(std::string_view zeile);

// Empties strand S: every field of its rows 0..50 (OkStrom stays, the next
// section calculation sets it) and its strand fields. S outside 1..120 is ignored.
void strangLeeren(Projekt& p, int S);

// Copies the section inputs of rows 0..NTs(von) and the name, reference number
// and section count of strand `von` onto strand `nach`, which is emptied first.
// Results are not copied: the network calculation that follows computes them.
void strangUebertragen(Projekt& p, int von, int nach);

enum class StrangErgebnis {
    Ok,
    KeineMarke,   // no strand selected (number <= 0 or outside 1..120)
    Voll,         // insert would push strand 120, which is in use, out of the table
    Unmoeglich,   // copy: target below 1, above 120 or the source itself
    Besteht,      // copy: target in use
    KeineAntwort, // copy: empty answer
};

// Inserts an empty strand before S0: strands S0..119 move up by one and every
// reference follows the strand it names (and thus its name) to its new number.
// Refused when S0 < 120 and strand 120 is in use.
StrangErgebnis strangEinfuegen(Projekt& p, int S0);

// Deletes strand S0: strands S0+1..120 move down by one, strand 120 becomes
// empty; references follow the strands they name, references to S0 become 0.
StrangErgebnis strangEntfernen(Projekt& p, int S0);

// The strands that name S0 as their reference strand, in ascending order.
std::vector<int> referenzNutzer(const Projekt& p, int S0);

// The checks of the copy command for the typed answer; `ziel` receives the target.
StrangErgebnis kopierZielPruefen(const Projekt& p, int S0, std::string_view antwort, int& ziel);

// Copies strand S0 onto strand `ziel` after kopierZielPruefen has passed.
StrangErgebnis strangDuplizieren(Projekt& p, int S0, std::string_view antwort);

// ---- Sections ------------------------------------------------------------

// Section marked by the copy command of the strand editor; S = 0: none.
struct KopierQuelle {
    int S = 0;
    int N = 0;
    bool gesetzt() const { return S != 0; }
};

// Column header of the strand editor by the time unit.
std::string teilstreckenKopf(int tim);

// Section line N (1..NTs) of strand S.
std::string teilstreckeZeile(const Projekt& p, int S, int N, char dezimal);

// Section lines 1..NTs, then the empty line NTs + 1 when NTs < 50.
std::vector<std::string> teilstreckenListe(const Projekt& p, int S, char dezimal);

// The total line of strand S under the four pressure-drop columns.
std::string totalZeile(const Projekt& p, int S, char dezimal);

enum class TeilErgebnis {
    Ok,
    ZuViele,    // insert: the strand has 50 sections
    KeineMarke, // no (valid) section selected
};

// Inserts a section before N0 (1..NTs + 1) of strand S: a copy of the copy
// source (with an empty end point and preset label, not computed), or a section
// named ">". The copy source is used once and then forgotten.
TeilErgebnis teilstreckeEinfuegen(Projekt& p, int S, int N0, KopierQuelle& quelle);

// Marks section N0 of strand S as copy source. When N0 is not one of its
// sections 1..NTs (nothing or the empty last line selected) there is no copy
// source afterwards.
TeilErgebnis teilstreckeKopieren(const Projekt& p, int S, int N0, KopierQuelle& quelle);

// Deletes section N0 (1..NTs) of strand S; deleting section 1 keeps its end
// point as the strand's start point.
TeilErgebnis teilstreckeEntfernen(Projekt& p, int S, int N0);

} // namespace vornak
