// Number items and the plain-text device of the report.
#include "bericht/printdevice.hpp"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace vornak {
namespace {

TEST(ZahlPosten, ShortestFormWithoutLeadingZero) {
    struct Fall {
        std::string aus;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {zahlPosten(0.5f), " .5 "},
        {zahlPosten(-2.0f), "-2 "},
        {zahlPosten(-0.25), "-.25 "},
        {zahlPosten(0.0f), " 0 "},
        {zahlPosten(-0.0f), " 0 "},
        {zahlPosten(0.1f), " .1 "}, // not the float's .100000001
        {zahlPosten(1.0f / 3.0f), " .3333333 "},
        {zahlPosten(1.0 / 3.0), " .333333333333333 "},
        {zahlPosten(1234567.0f), " 1234567 "},
        {zahlPosten(1e7f), " 1E+07 "},
        {zahlPosten(1.5e-6f), " 1.5E-06 "},
        {zahlPosten(0.0001f), " .0001 "},
        {zahlPosten(123456789.0), " 123456789 "},
        {zahlPosten(17), " 17 "},
        {zahlPosten(-3), "-3 "},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.aus, f.erwartet);
}

// A single value prints as the shortest text that gives it back, as the
// project file writes it: what the user typed. These values round to other
// digits at 7 significant digits; a value whose shortest text needs more than
// 7 digits prints rounded to 7.
TEST(ZahlPosten, SingleValuesAsTheShortestTextThatGivesThemBack) {
    struct Fall {
        float v;
        const char* erwartet;
        const char* siebenStellen; // what rounding to 7 digits gives
    };
    const Fall faelle[] = {
        {.0009858f, " .0009858 ", "0.0009858001"},
        {.000986f, " .000986 ", "0.0009860001"},
        {.00098232f, " .00098232 ", "0.0009823201"},
        {.0009864f, " .0009864 ", "0.0009863999"},
        {9.62e-7f, " 9.62E-07 ", "9.619999E-07"},
        {-9.551e-7f, "-9.551E-07 ", "9.550999E-07"},
        {9.36608e9f, " 9.36608E+09 ", "9.366079E+09"},
        {1.0000001f, " 1 ", "1"},                 // shortest 1.0000001: 8 digits
        {1.0f / 3.0f, " .3333333 ", "0.3333333"}, // shortest .33333334
    };
    for (const Fall& f : faelle) {
        char sieben[32];
        std::snprintf(sieben, sizeof sieben, "%.7G", std::fabs(double(f.v)));
        EXPECT_STREQ(sieben, f.siebenStellen) << f.erwartet;
        EXPECT_EQ(zahlPosten(f.v), f.erwartet);
    }
    // the text reads back as the value
    for (const Fall& f : faelle) {
        if (std::string(f.erwartet) == " 1 " || std::string(f.erwartet) == " .3333333 ") continue;
        float zurueck = 0;
        ASSERT_TRUE(zahlLesen(std::string(f.erwartet), zurueck)) << f.erwartet;
        EXPECT_EQ(zurueck, f.v) << f.erwartet;
    }
}

TEST(TextPrintDevice, ColumnTabs) {
    TextPrintDevice d;
    d.tab(5);
    d.text("abc"); // columns 5..7, position now 8
    d.tab(8);      // already there: nothing
    d.text("d");   // position 9
    d.tab(3);      // left of the position: next line, column 3
    d.zahl(0.5f);
    d.tab(0); // counts as column 1, which is left of the position
    d.text("x");
    d.zeilenEnde();
    d.zeilenEnde(); // a statement without items: an empty line
    d.tab(2);
    d.text("ä"); // one cell per character, also for umlauts
    d.tab(3);
    d.text("|");
    d.dokEnde();
    EXPECT_EQ(d.ausgabe(), "    abcd\n   .5 \nx\n\n ä|\n\f");
}

TEST(TextPrintDevice, VerticalPositionAndPages) {
    TextPrintDevice d;
    d.schrift("Courier New", 10, false);
    EXPECT_DOUBLE_EQ(d.posY(), 0);
    d.text("a");
    EXPECT_DOUBLE_EQ(d.posY(), 0) << "an open line has not moved on yet";
    d.zeilenEnde();
    EXPECT_DOUBLE_EQ(d.posY(), 10.0 / 60);
    // a line takes the largest size printed on it or in force at its end
    d.schriftGroesse(14);
    d.text("T");
    d.schriftGroesse(10);
    d.zeilenEnde();
    EXPECT_DOUBLE_EQ(d.posY(), 24.0 / 60);
    d.schriftGroesse(9);
    d.zeilenEnde();
    EXPECT_DOUBLE_EQ(d.posY(), 33.0 / 60);
    d.text("open");
    d.neueSeite(); // the open line ends on the old page
    EXPECT_DOUBLE_EQ(d.posY(), 0);
    d.text("b");
    d.dokEnde();
    EXPECT_EQ(d.ausgabe(), "a\nT\n\nopen\n\fb\n\f");
    const auto seiten = d.seiten();
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten[0], (std::vector<std::string>{"a", "T", "", "open"}));
    EXPECT_EQ(seiten[1], (std::vector<std::string>{"b"}));
}

} // namespace
} // namespace vornak
