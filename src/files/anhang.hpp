// The lines of a report appendix: items of text at columns, 93 columns wide
// like every line of the report. The report prints them under its page headers
// (bericht/druckbericht.hpp); as plain text they are also the content of a text
// file. A builder gives the appendices one form for titles, legends, table
// headings and texts too long for one line.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vornak {

// The appendix is 93 columns wide, like every line of the report.
constexpr int kAnhangBreite = 93;

// One item of an appendix line: its text from column `spalte` (0-based).
// Items of a line never overlap and never pass column 92.
struct AnhangPosten {
    int spalte = 0;
    std::string text;
    bool fett = false;
};

struct AnhangZeile {
    std::vector<AnhangPosten> posten; // none: an empty line
    bool kopf = false;  // the heading of a table: printed again after a page break inside it
    bool titel = false; // the heading of a part: a page break rather falls before it
};

// The appendix as plain text: each item at its column, trailing blanks cut,
// lines ended by "\n", UTF-8.
std::string anhangText(const std::vector<AnhangZeile>& zeilen);

// A text cut into lines of at most `breite` characters at its blanks; a word
// longer than a line is cut. An empty text gives no line.
std::vector<std::string> umbrechen(const std::string& text, int breite);

// Builds the lines of an appendix.
class AnhangBau {
  public:
    // A new line, returned for its items.
    AnhangZeile& zeile();
    // The last line, for more items (a new line when there is none).
    AnhangZeile& letzte();
    void leer();
    // The bold heading of a part.
    void titel(const std::string& t);
    // A text from column `spalte`, cut at the right edge.
    void text(int spalte, const std::string& t, bool fett = false);
    // A text from column `spalte`, broken at blanks into as many lines as it
    // needs; the lines after the first start at column `weiter`.
    void umbrochen(int spalte, int weiter, const std::string& t);
    // A legend line: the name at column 0, its meaning from column 12, broken
    // into further lines at column 12 when it is long.
    void legende(const std::string& name, const std::string& t);
    // A table heading: texts starting at their columns (`links`) and texts
    // ending just before their columns (`rechts`, over right-aligned numbers).
    void kopf(std::initializer_list<std::pair<int, std::string>> links,
              std::initializer_list<std::pair<int, std::string>> rechts);

    std::vector<AnhangZeile> fertig() { return std::move(z_); }

  private:
    std::vector<AnhangZeile> z_;
};

} // namespace vornak
