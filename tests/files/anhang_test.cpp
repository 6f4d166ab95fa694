// Appendix lines: breaking long texts at blanks, the builder's columns and the
// plain-text form.
#include "files/anhang.hpp"

#include <gtest/gtest.h>

#include "model/text.hpp"

namespace vornak {
namespace {

using Teile = std::vector<std::string>;

TEST(Anhang, TextsBreakAtBlanks) {
    struct Fall {
        std::string text;
        int breite;
        Teile soll;
    };
    const Fall faelle[] = {
        {"", 10, {}},
        {"   ", 10, {}},
        {"eins zwei drei", 14, {"eins zwei drei"}},
        {"eins zwei drei", 13, {"eins zwei", "drei"}},
        {"eins  zwei   drei ", 9, {"eins zwei", "drei"}},
        // widths count characters, not bytes
        {"Förderhöhe Kühlraum", 10, {"Förderhöhe", "Kühlraum"}},
        // a word longer than a line is cut
        {"ab Differenzdruckregler", 6, {"ab", "Differ", "enzdru", "ckregl", "er"}},
        {"abcdef", 3, {"abc", "def"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text + " / " + std::to_string(f.breite));
        EXPECT_EQ(umbrechen(f.text, f.breite), f.soll);
    }
}

// Legends and broken texts go on at their columns and never pass column 92;
// headings end where they are told; the text form puts each item at its column.
TEST(Anhang, BuilderColumnsAndTextForm) {
    AnhangBau b;
    b.titel("Titel");
    b.letzte().posten.push_back({25, "Kreis 1"});
    b.legende("Name", std::string(70, 'a') + " " + std::string(20, 'b'));
    b.umbrochen(3, 12, "Kreis 1: " + std::string(80, 'c') + " " + std::string(85, 'd'));
    b.leer();
    b.kopf({{2, "S"}}, {{20, "m'"}, {30, "dpk"}});
    b.text(90, "abcdef", true);
    const std::vector<AnhangZeile> z = b.fertig();
    ASSERT_EQ(z.size(), 9u);
    EXPECT_TRUE(z[0].titel);
    EXPECT_TRUE(z[0].posten[0].fett);
    EXPECT_TRUE(z[7].kopf);
    EXPECT_FALSE(z[8].kopf);
    EXPECT_EQ(z[8].posten[0].text, "abc"); // cut at the right edge
    EXPECT_TRUE(z[8].posten[0].fett);

    const std::string text = anhangText(z);
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1)
        zeilen.push_back(text.substr(a, e - a));
    const std::vector<std::string> soll = {
        "Titel" + std::string(20, ' ') + "Kreis 1",
        "Name        " + std::string(70, 'a'),
        std::string(12, ' ') + std::string(20, 'b'),
        "   Kreis 1: " + std::string(80, 'c'),
        std::string(12, ' ') + std::string(81, 'd'),
        std::string(12, ' ') + "dddd",
        "",
        "  S" + std::string(15, ' ') + "m'" + std::string(7, ' ') + "dpk",
        std::string(90, ' ') + "abc",
    };
    EXPECT_EQ(zeilen, soll);
}

} // namespace
} // namespace vornak
