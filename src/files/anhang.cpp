/*
 * Builds the lines of a report appendix as text items at fixed columns and renders them as plain
 * text. AnhangBau appends lines to its vector, and each helper cuts or breaks its text so it ends
 * within kAnhangBreite. fertig moves the finished lines out. umbrechen does the word breaking used
 * by umbrochen and legende. anhangText pads each line's items in stored order, and padding only
 * moves forward, so items must come in ascending column order, which kopf gets by sorting.
 */
#include "files/anhang.hpp"

#include <algorithm>

#include "model/text.hpp"

namespace vornak {

std::string anhangText(const std::vector<AnhangZeile>& zeilen) {
    std::string r;
    for (const AnhangZeile& z : zeilen) {
        std::string zeile;
        std::size_t breite = 0; // characters of `zeile`
        for (const AnhangPosten& t : z.posten) {
            // Negative columns count as 0. An item whose column is already passed gets no padding:
            // items "ab" at 0 and "c" at 5 give "ab", three blanks, "c".
            const auto s = static_cast<std::size_t>(std::max(t.spalte, 0));
            if (breite < s) {
                zeile.append(s - breite, ' ');
                breite = s;
            }
            zeile += t.text;
            // The width grows by zeichenAnzahl, the same count the columns are measured in, not by
            // the bytes appended.
            breite += zeichenAnzahl(t.text);
        }
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        r += zeile;
        r += '\n';
    }
    return r;
}

std::vector<std::string> umbrechen(const std::string& text, int breite) {
    std::vector<std::string> r;
    // Widths below 1 count as 1, so each cut piece keeps at least one character.
    const auto b = static_cast<std::size_t>(std::max(breite, 1));
    std::string zeile;
    std::size_t laenge = 0; // characters of `zeile`
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of blanks, and blanks at either end, only separate words, and none of them is kept.
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        std::string wort = text.substr(i, ende - i);
        i = ende;
        std::size_t w = zeichenAnzahl(wort);
        // A word that does not fit after a blank closes the current line. With width 5, "aa bbb c"
        // gives "aa" and then "bbb c", since 3 + 1 + 1 = 5 still fits.
        if (laenge > 0 && laenge + 1 + w > b) {
            r.push_back(zeile);
            zeile.clear();
            laenge = 0;
        }
        // Each cut piece becomes a line of its own, and w drops by b per piece until at most b
        // characters are left to start the next line.
        while (w > b) { // a word longer than a line
            r.push_back(links(wort, b));
            wort = mitte(wort, b);
            w -= b;
        }
        if (w == 0) continue;
        if (laenge > 0) {
            zeile += ' ';
            ++laenge;
        }
        zeile += wort;
        laenge += w;
    }
    // Only a line holding text is kept, so empty or all-blank text gives no line.
    if (laenge > 0) r.push_back(zeile);
    return r;
}

AnhangZeile& AnhangBau::zeile() {
    z_.emplace_back();
    return z_.back();
}

AnhangZeile& AnhangBau::letzte() {
    return z_.empty() ? zeile() : z_.back();
}

void AnhangBau::leer() {
    z_.emplace_back();
}

void AnhangBau::titel(const std::string& t) {
    AnhangZeile& z = zeile();
    z.titel = true;
    z.posten.push_back({0, links(t, kAnhangBreite), true});
}

void AnhangBau::text(int spalte, const std::string& t, bool fett) {
    zeile().posten.push_back(
        {spalte, links(t, static_cast<std::size_t>(std::max(kAnhangBreite - spalte, 0))), fett});
}

void AnhangBau::umbrochen(int spalte, int weiter, const std::string& t) {
    // Only the first piece uses the width from spalte. The rest is joined with single blanks and
    // broken again to the width from weiter. Spalte 10 and weiter 2 allow 83 characters first and
    // 91 after that.
    const std::vector<std::string> teile = umbrechen(t, kAnhangBreite - spalte);
    if (teile.empty()) return;
    text(spalte, teile.front());
    // the rest again, broken to the width from `weiter`
    std::string rest;
    for (std::size_t i = 1; i < teile.size(); ++i) rest += (i > 1 ? " " : "") + teile[i];
    for (const std::string& s : umbrechen(rest, kAnhangBreite - weiter)) text(weiter, s);
}

void AnhangBau::legende(const std::string& name, const std::string& t) {
    const std::vector<std::string> teile = umbrechen(t, kAnhangBreite - 12);
    AnhangZeile& z = zeile();
    // Cutting the name to 11 keeps a blank before column 12. An empty name, as for a continued
    // legend, leaves column 0 blank.
    if (!name.empty()) z.posten.push_back({0, links(name, 11), false});
    if (!teile.empty()) z.posten.push_back({12, teile.front(), false});
    for (std::size_t i = 1; i < teile.size(); ++i) text(12, teile[i]);
}

void AnhangBau::kopf(std::initializer_list<std::pair<int, std::string>> links,
                     std::initializer_list<std::pair<int, std::string>> rechts) {
    AnhangZeile& z = zeile();
    z.kopf = true;
    for (const auto& [s, t] : links) z.posten.push_back({s, t, false});
    // A right text ends in column e-1: "m' [kg/h]" (9 characters) with e 48 starts at 39.
    for (const auto& [e, t] : rechts)
        z.posten.push_back({e - static_cast<int>(zeichenAnzahl(t)), t, false});
    std::sort(z.posten.begin(), z.posten.end(),
              [](const AnhangPosten& x, const AnhangPosten& y) { return x.spalte < y.spalte; });
}

} // namespace vornak
