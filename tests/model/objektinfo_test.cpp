#include "model/objektinfo.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vornak {
namespace {

TEST(ObjektInfo, BoxesWithTheirLengths) {
    int boxen = 0;
    for (int i = -1; i <= kObj; ++i) {
        if (!objektHatFeld(i)) continue;
        ++boxen;
        const bool kurz = i == 9 || i == 11 || i == 15 || i == 17 || i == 21 || i == 23;
        EXPECT_EQ(objektLaenge(i), kurz ? 38 : 90) << i;
    }
    EXPECT_EQ(boxen, 23); // 0 to 29 without 2 to 5, 10, 16 and 22
    for (int i : {2, 3, 4, 5, 10, 16, 22, 30, 35}) EXPECT_FALSE(objektHatFeld(i)) << i;

    int zeilen = 0;
    for (int i = -1; i <= kArpv; ++i) {
        if (!arpvHatFeld(i)) continue;
        ++zeilen;
        EXPECT_EQ(arpvLaenge(i), (i % 6 == 3 || i % 6 == 5) ? 38 : 90) << i;
    }
    EXPECT_EQ(zeilen, 10);
    EXPECT_FALSE(arpvHatFeld(4));
    EXPECT_FALSE(arpvHatFeld(10));
}

TEST(ObjektInfo, EmptyArchitectAndAuthorTextsTakeTheAddressLines) {
    Benutzung b;
    for (int i = 0; i < kArpv; ++i) b.Arpv[static_cast<std::size_t>(i)] = "A" + std::to_string(i);
    ObjektInfo o;
    o.Obj[0] = "Haus";
    o.Obj[11] = "client@x";
    o.Obj[13] = "eigene Sachbearbeitung";
    o.Obj[24] = "Bem";
    objektVorgaben(o, b);
    EXPECT_EQ(o.Obj[12], "A0");
    EXPECT_EQ(o.Obj[13], "eigene Sachbearbeitung"); // a text of its own stays
    EXPECT_EQ(o.Obj[16], "A4");                     // entries without a box as well
    EXPECT_EQ(o.Obj[22], "A10");
    EXPECT_EQ(o.Obj[23], "A11");
    EXPECT_EQ(o.Obj[0], "Haus");
    EXPECT_EQ(o.Obj[11], "client@x");
    EXPECT_EQ(o.Obj[10], "");
    EXPECT_EQ(o.Obj[24], "Bem");
}

TEST(ObjektInfo, MarginTakesTheRoundedLeadingNumberBelow32000) {
    struct Fall {
        const char* text;
        Int erwartet;
    };
    const Fall faelle[] = {{"2.5", 2},    {"3.5", 4},          {"abc", 0},         {"", 0},
                           {" 7 x", 7},   {"-2.5", -2},        {"31999.4", 31999}, {"12,7", 12},
                           {"1e3", 1000}, {"-31999.6", -32000}};
    for (const Fall& f : faelle) {
        Int rand = 9;
        randAusText(rand, f.text);
        EXPECT_EQ(rand, f.erwartet) << f.text;
    }
    // 32000 and more in magnitude keep the margin: typed digit by digit
    Int rand = 3;
    for (const char* t : {"4", "40", "400", "4000", "40000"}) randAusText(rand, t);
    EXPECT_EQ(rand, 4000);
    randAusText(rand, "-32000");
    EXPECT_EQ(rand, 4000);
    randAusText(rand, "1e99");
    EXPECT_EQ(rand, 4000);
}

TEST(ObjektInfo, FontSizesStayWithinTheirBounds) {
    EXPECT_EQ(schriftGrenzen(0).kleinste, 7);
    EXPECT_EQ(schriftGrenzen(0).groesste, 12);
    EXPECT_EQ(schriftGrenzen(1).kleinste, 8);
    EXPECT_EQ(schriftGrenzen(1).groesste, 14);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(0, 10.5), 10.5f);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(0, 6), 7);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(0, 14), 12);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(1, 7), 8);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(1, 14), 14);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(1, std::numeric_limits<double>::quiet_NaN()), 8);
    EXPECT_FLOAT_EQ(schriftGroesseBegrenzen(0, std::numeric_limits<double>::infinity()), 12);
}

TEST(ObjektInfo, FolderOfAPathKeepsItsSeparator) {
    EXPECT_EQ(ordnerVon("C:\\Daten\\Projekte\\x.dp"), "C:\\Daten\\Projekte\\");
    EXPECT_EQ(ordnerVon("/home/anna/warmo/x.df"), "/home/anna/warmo/");
    EXPECT_EQ(ordnerVon("C:x.dp"), "C:");
    EXPECT_EQ(ordnerVon("x.dp"), "");
    EXPECT_EQ(ordnerVon(""), "");
}

} // namespace
} // namespace vornak
