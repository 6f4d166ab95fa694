// The page printer fed line by line, and its plain-text form.
//
// Standard library only: the report prints onto a PrintDevice without knowing
// the printer, and TextPrintDevice gives the report as plain text, so that the
// batch mode writes a text report without Qt. The page printer with Qt,
// PrinterDevice, is in output/printdevice.hpp.
//
// Both backends advance the vertical position by the same line height: a line
// is (font size in points) / 60 inches high, that is 1.2 times the font size.
// A line that mixes sizes takes the largest size printed on it or in force at
// its end. So a report breaks its pages at the same lines on paper and in text.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/text.hpp"

namespace vornak {

// Height of one printed line in inches for a font of `punkte` points.
inline double zeilenHoehe(double punkte) {
    return punkte / 60.0;
}

// The digits of a number item: shortest general form with at most `stellen`
// significant digits, no leading zero before the point (.5, 1.5E-06), no sign.
// Exponent form below 1E-04 and from 10^stellen on.
inline std::string zahlZiffern(double v, int stellen) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return "Inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", stellen, std::fabs(v));
    std::string s = buf;
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return s;
}

// The digits of a single value: the shortest text that gives the value back
// (as the project file writes it, so .0009858 stays .0009858), or its 7-digit
// rounding where that text would need more than 7 significant digits.
inline std::string zahlZiffern(float v) {
    if (std::isnan(v) || std::isinf(v)) return zahlZiffern(double(v), 7);
    v = std::fabs(v);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int ziffern = 0;
    for (const char* c = buf; c < r.ptr && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') ++ziffern;
    return ziffern <= 7 ? zahlText(v) : zahlZiffern(double(v), 7);
}

// A number item as printed: a blank (or "-" when negative), the digits, a blank.
// Single values carry up to 7 significant digits, double values up to 15.
inline std::string zahlPosten(float v) {
    return std::string(v < 0 ? "-" : " ") + zahlZiffern(v) + " ";
}
inline std::string zahlPosten(double v) {
    return std::string(v < 0 ? "-" : " ") + zahlZiffern(v, 15) + " ";
}
inline std::string zahlPosten(int v) {
    return zahlPosten(static_cast<double>(v));
}

// A page printer. Items go onto the current line; columns count from 1 in units
// of the current font's average character width. The vertical position is the
// top of the current line in inches from the top of the printable area.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;

    // The font for the following items, also within a line.
    void schrift(const std::string& name, double punkte, bool fett) {
        name_ = name;
        punkte_ = punkte;
        fett_ = fett;
    }
    void schriftGroesse(double punkte) { punkte_ = punkte; }
    void schriftFett(bool fett) { fett_ = fett; }
    const std::string& schriftName() const { return name_; }
    double schriftPunkte() const { return punkte_; }
    bool schriftFett() const { return fett_; }

    // Column tab: moves to column c (c below 1 counts as 1). Nothing happens at
    // c; a position past c ends the line and printing goes on at column c of the
    // next line.
    virtual void tab(int c) = 0;
    // A text item, printed unchanged (UTF-8).
    virtual void text(std::string_view s) = 0;
    // Number items (see zahlPosten).
    void zahl(float v) { text(zahlPosten(v)); }
    void zahl(double v) { text(zahlPosten(v)); }
    void zahl(int v) { text(zahlPosten(v)); }
    // Ends the line (a print statement without items: an empty line).
    virtual void zeilenEnde() = 0;
    void leerzeilen(int n) {
        for (int i = 0; i < n; ++i) zeilenEnde();
    }
    // Position of the next line in inches from the top of the printable area.
    virtual double posY() const = 0;
    // Printing goes on at the top of the next page.
    virtual void neueSeite() = 0;
    // Ends and sends the job. Nothing may be printed after it.
    virtual void dokEnde() = 0;
    // False once the device has failed; it then ignores everything.
    virtual bool ok() const { return true; }
    // Announces, before anything is printed, that the job prints up to column
    // `spalten` of the current font and down to `hoehe` inches. A page printer
    // whose printable area is smaller draws its pages scaled down so that they
    // fit; columns, line heights and positions keep their values.
    virtual void einpassen(int spalten, double hoehe) {
        (void)spalten;
        (void)hoehe;
    }

  private:
    std::string name_;
    double punkte_ = 10;
    bool fett_ = false;
};

// Plain text: one character per column cell whatever the font, each line ended
// by "\n", each page (also the last, at the end of the document) by a form
// feed. A tab writes its blanks only when a text follows it on the line.
class TextPrintDevice : public PrintDevice {
  public:
    void tab(int c) override {
        if (c < 1) c = 1;
        if (spalte_ > c) zeilenEnde();
        if (spalte_ < c) {
            spalte_ = c; // the blanks are written when an item follows
            offen_ = true;
        }
    }
    void text(std::string_view s) override {
        groessteSchrift_ = std::max(groessteSchrift_, schriftPunkte());
        offen_ = true;
        if (s.empty()) return;
        zeile_.append(static_cast<std::size_t>(spalte_ - 1 - zeichen_), ' ');
        zeile_ += s;
        zeichen_ = spalte_ - 1 + static_cast<int>(zeichenAnzahl(s));
        spalte_ = zeichen_ + 1;
    }
    void zeilenEnde() override {
        y_ += zeilenHoehe(std::max(groessteSchrift_, schriftPunkte()));
        zeileAbschliessen();
    }
    double posY() const override { return y_; }
    void neueSeite() override {
        if (offen_) zeileAbschliessen();
        aus_ += '\f';
        y_ = 0;
    }
    void dokEnde() override { neueSeite(); }

    // Everything printed so far (UTF-8).
    const std::string& ausgabe() const { return aus_; }
    // The pages ended so far, each as its lines without their line ends.
    std::vector<std::vector<std::string>> seiten() const {
        std::vector<std::vector<std::string>> s(1);
        std::string z;
        for (char ch : aus_) {
            if (ch == '\n') {
                s.back().push_back(z);
                z.clear();
            } else if (ch == '\f') {
                s.emplace_back();
            } else {
                z += ch;
            }
        }
        s.pop_back(); // the part after the last form feed is no page yet
        return s;
    }

  private:
    void zeileAbschliessen() {
        aus_ += zeile_;
        aus_ += '\n';
        zeile_.clear();
        spalte_ = 1;
        zeichen_ = 0;
        groessteSchrift_ = 0;
        offen_ = false;
    }

    std::string aus_;
    std::string zeile_;
    int spalte_ = 1;  // column of the next item
    int zeichen_ = 0; // characters written on the line
    double y_ = 0;
    double groessteSchrift_ = 0;
    bool offen_ = false;
};

} // namespace vornak
