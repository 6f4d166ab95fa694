#include "model/zahleingabe.hpp"

#include <gtest/gtest.h>

namespace vornak {
namespace {

struct Fall {
    const char* text;
    char dezimal;
    bool ganz;
    ZahlStatus status;
    double wert;
};

TEST(ZahlEingabe, TextsOfABoxAsNumbers) {
    const Fall faelle[] = {
        {"", '.', false, ZahlStatus::Ok, 0},
        {"   ", ',', false, ZahlStatus::Ok, 0},
        {"4", '.', false, ZahlStatus::Ok, 4},
        {" 0,5 ", '.', false, ZahlStatus::Ok, 0.5},
        {"0.5", ',', false, ZahlStatus::Ok, 0.5},
        {"0,5", ',', false, ZahlStatus::Ok, 0.5},
        {".0009858", '.', false, ZahlStatus::Ok, 0.0009858},
        {"-1,5e3", ',', false, ZahlStatus::Ok, -1500},
        {"+2", '.', false, ZahlStatus::Ok, 2},
        {"1.", '.', false, ZahlStatus::Ok, 1},
        {"1e-400", '.', false, ZahlStatus::Ok, 0},
        // no number (yet): letters, a lone sign or exponent, two separators
        {"abc", '.', false, ZahlStatus::KeineZahl, 0},
        {"4m", '.', false, ZahlStatus::KeineZahl, 0},
        {"-", '.', false, ZahlStatus::KeineZahl, 0},
        {"1e", '.', false, ZahlStatus::KeineZahl, 0},
        {"1e+", '.', false, ZahlStatus::KeineZahl, 0},
        {"1,5.2", '.', false, ZahlStatus::KeineZahl, 0},
        {"1 000", '.', false, ZahlStatus::KeineZahl, 0},
        {"nan", '.', false, ZahlStatus::KeineZahl, 0},
        {"inf", '.', false, ZahlStatus::KeineZahl, 0},
        {"1e39", '.', false, ZahlStatus::ZuGross, 0},
        {"1e400", '.', false, ZahlStatus::ZuGross, 0},
        // count boxes
        {"3", '.', true, ZahlStatus::Ok, 3},
        {"-3", '.', true, ZahlStatus::Ok, -3},
        {"2.0", ',', true, ZahlStatus::Ok, 2},
        {"2.5", '.', true, ZahlStatus::NichtGanz, 0},
        {"2,5", ',', true, ZahlStatus::NichtGanz, 0},
        {"32000", '.', true, ZahlStatus::ZuGross, 0},
        {"31999", '.', true, ZahlStatus::Ok, 31999},
        {"", '.', true, ZahlStatus::Ok, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const ZahlEingabe z = zahlLesen(f.text, f.dezimal, f.ganz);
        EXPECT_EQ(z.status, f.status);
        EXPECT_DOUBLE_EQ(z.wert, f.wert);
    }
}

TEST(ZahlEingabe, RefusalSaysWhatWasRefusedAndWhatIsKept) {
    EXPECT_EQ(zahlAblehnung(ZahlStatus::KeineZahl, " abc ", "L", "4"),
              "'abc' ist keine Zahl - L bleibt 4");
    EXPECT_EQ(zahlAblehnung(ZahlStatus::NichtGanz, "2.5", "Anzahl", "2"),
              "'2.5' ist keine ganze Zahl - Anzahl bleibt 2");
    EXPECT_EQ(zahlAblehnung(ZahlStatus::ZuGross, "1e40", "zeta", "0,5"),
              "'1e40' ist zu groß - zeta bleibt 0,5");
    EXPECT_EQ(zahlAblehnung(ZahlStatus::Ok, "4", "L", "4"), "");
}

} // namespace
} // namespace vornak
