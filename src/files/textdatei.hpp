// Line and field conventions of all text files: Windows-1252 with CR LF on
// disk, UTF-8 in memory. Text lines are read whole; value lines are read field
// by field, fields counted across line ends.
#pragma once

#include "files/dateizugriff.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vornak {

// Reads a file held in memory. The first error is kept (text with the line
// number); every later call does nothing and returns false.
class ZeilenLeser {
  public:
    // `bytes` is the raw file content (Windows-1252). A reader made from a
    // view or a named string reads it where it stands: the bytes must outlive
    // the reader. A reader made from a temporary string keeps it.
    explicit ZeilenLeser(std::string_view bytes) : b_(bytes) {}
    explicit ZeilenLeser(const char* bytes) : b_(bytes) {}
    explicit ZeilenLeser(std::string&& bytes) : eigen_(std::move(bytes)), b_(eigen_) {}
    ZeilenLeser(const ZeilenLeser&) = delete;
    ZeilenLeser& operator=(const ZeilenLeser&) = delete;

    // Reads the next line whole (commas and quotes included), without its line end.
    bool zeile(std::string& aus);
    // Reads and drops `n` lines.
    bool zeilenUeberspringen(int n = 1);

    // Value fields. Blanks and empty lines before a field are skipped.
    bool text(std::string& aus);
    bool ganz(std::int16_t& aus);
    bool zahl(float& aus);
    bool wahr(std::int16_t& aus); // #TRUE# -> -1, #FALSE# -> 0
    // Reads and drops `n` fields (the filler zeros of a value line).
    bool felder(int n);

    // True when nothing but blanks and line ends is left.
    bool amEnde() const;
    // True when no byte is left at all (an empty last line still counts).
    bool dateiEnde() const { return pos_ >= b_.size(); }
    bool ok() const { return fehler_.empty(); }
    const std::string& fehler() const { return fehler_; }
    // Line number (from 1) of the line the next read starts in.
    long zeilenNr() const { return zeile_; }

    // Sets an error of the caller's own ("Zeile 12: Strangnummer 121 ...").
    void fehlerSetzen(const std::string& text);
    // The line number that an error found at the last field refers to.
    long feldZeile() const { return feldZeile_; }
    // The line the first error was found in (0 while there is none).
    long fehlerZeile() const { return fehlerZeile_; }

  private:
    bool feld(std::string_view& roh, bool& inAnf);
    void zeilenendeLesen();
    bool dateiende();

    std::string eigen_; // the bytes when the reader keeps them
    std::string_view b_;
    std::size_t pos_ = 0;
    long zeile_ = 1;
    long feldZeile_ = 1;
    long fehlerZeile_ = 0;
    std::string fehler_;
};

// Builds a file in memory from UTF-8 texts; `bytes()` gives Windows-1252 with
// CR LF (the texts are converted as they are added).
class ZeilenSchreiber {
  public:
    // A text line; line breaks inside it become blanks.
    void zeile(std::string_view s);
    void leer(int n = 1);

    // Value fields of the current line; `ende()` closes the line.
    void text(std::string_view s); // double quotes become apostrophes, line breaks blanks
    void ganz(long v);
    void zahl(float v);
    void wahr(std::int16_t v);
    // Integer zeros up to `anzahl` fields on the current line.
    void auffuellen(int anzahl);
    void ende();

    const std::string& bytes() const& { return s_; }
    std::string bytes() && { return std::move(s_); }
    // Room for `n` bytes, for a file whose size is known in advance.
    void reservieren(std::size_t n) { s_.reserve(n); }

  private:
    void trenner();
    void textAnhaengen(std::string_view s, bool anfuehrung);
    std::string s_;
    int felder_ = 0;
};

} // namespace vornak
