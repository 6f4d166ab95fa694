#include "model/strangliste.hpp"

#include <gtest/gtest.h>

using namespace vornak;

namespace {

// A strand with a name, a start point and `n` sections named T1.. ending at P1..
void strang(Projekt& p, int S, const std::string& name, int n, int ref = 0) {
    p.St(S).Rbez = name;
    p.St(S).Stref = static_cast<Int>(ref);
    p.St(S).NTs = static_cast<Int>(n);
    p.T(0, S).Pte = "A";
    for (int i = 1; i <= n; ++i) {
        p.T(i, S).Tsbez = "T" + std::to_string(i);
        p.T(i, S).Pte = "P" + std::to_string(i);
        p.T(i, S).Lang = static_cast<Real>(i);
    }
}

std::string spalten(const std::string& z, std::size_t von, std::size_t bis) {
    return z.substr(von - 1, bis - von + 1);
}

TEST(StrangZeile, FixedColumnsPerHourAndPerSecond) {
    Projekt p;
    strang(p, 7, "Heizkreis Erdgeschoss", 2, 12);
    p.T(2, 7).Pte = "RL";
    auto& k = p.T(0, 7);
    k.Lang = 123.46f;
    k.Vol = 0.0456f;
    k.Dp = 12345.4f;
    k.Ok = kTrue;
    p.T(1, 7).Vp = 0.000125f; // 0.45 m3/h

    p.Grd.Tim = 1;
    std::string z = strangZeile(p, 7, ',');
    EXPECT_EQ(z.size(), 95u);
    EXPECT_EQ(spalten(z, 1, 6), "  7   ");
    EXPECT_EQ(spalten(z, 7, 41), "Heizkreis Erdgeschoss              ");
    EXPECT_EQ(spalten(z, 42, 48), " 12    ");
    EXPECT_EQ(spalten(z, 49, 57), "A   -RL  ");
    EXPECT_EQ(spalten(z, 58, 66), "    123,5");
    EXPECT_EQ(spalten(z, 67, 75), "    0,046");
    EXPECT_EQ(spalten(z, 76, 85), "     0,450");
    EXPECT_EQ(spalten(z, 86, 95), "     12345");

    p.Grd.Tim = 0;
    k.Ok = kFalse;
    p.St(7).Stref = 0;
    z = strangZeile(p, 7, '.');
    EXPECT_EQ(spalten(z, 42, 44), "   ");
    EXPECT_EQ(spalten(z, 78, 85), " 0.00013");
    EXPECT_EQ(z.substr(95), "   -");
}

TEST(StrangZeile, UnusedStrandAndListLength) {
    Projekt p;
    EXPECT_EQ(strangZeile(p, 1, '.'), "  1   " + std::string(35, ' '));
    EXPECT_EQ(strangListe(p, '.').size(), 1u); // empty project: strand 1 only

    p.T(1, 3).Tsbez = "x"; // a first section name alone puts a strand in use
    EXPECT_TRUE(strangBelegt(p, 3));
    p.Smax = 3;
    EXPECT_EQ(strangListe(p, '.').size(), 4u);
    p.Smax = 120;
    EXPECT_EQ(strangListe(p, '.').size(), 120u);
}

TEST(ZeilenNummer, FirstThreeCharacters) {
    EXPECT_EQ(zeilenNummer("  7   Name"), 7);
    EXPECT_EQ(zeilenNummer("120"), 120);
    EXPECT_EQ(zeilenNummer(" 5  T1"), 5);
    EXPECT_EQ(zeilenNummer(""), 0);
    EXPECT_EQ(zeilenNummer("abc"), 0);
}

TEST(StrangEinfuegen, MovesStrandsAndRelinksByName) {
    Projekt p;
    strang(p, 1, "Haupt", 2);
    strang(p, 2, "Zweig", 1, 1);
    strang(p, 3, "Ast", 1, 2);
    p.T(1, 2).Dp = 99; // a result is not carried along

    ASSERT_EQ(strangEinfuegen(p, 2), StrangErgebnis::Ok);
    EXPECT_FALSE(strangBelegt(p, 2));
    EXPECT_EQ(p.T(0, 2).Pte, "");
    EXPECT_EQ(p.St(3).Rbez, "Zweig");
    EXPECT_EQ(p.St(3).Stref, 1);
    EXPECT_EQ(p.T(1, 3).Tsbez, "T1");
    EXPECT_EQ(p.T(1, 3).Dp, 0);
    EXPECT_EQ(p.St(4).Rbez, "Ast");
    EXPECT_EQ(p.St(4).Stref, 3);
}

// References follow the strand itself, also where its name is empty or not
// unique, so a reference never ends up at another strand.
TEST(StrangEinfuegen, ReferencesFollowUnnamedAndNamesakeStrands) {
    Projekt p;
    strang(p, 1, "Gleich", 1);
    strang(p, 2, "", 1);
    strang(p, 3, "Gleich", 1);
    strang(p, 4, "Zweig", 1, 2);
    strang(p, 5, "Ast", 1, 3);
    p.St(6).Stref = 200; // an invalid number is left for the calculation to report
    ASSERT_EQ(strangEinfuegen(p, 2), StrangErgebnis::Ok);
    EXPECT_EQ(p.St(5).Stref, 3);
    EXPECT_EQ(p.St(6).Stref, 4);
    EXPECT_EQ(p.St(7).Stref, 200);
    ASSERT_EQ(strangEntfernen(p, 1), StrangErgebnis::Ok);
    EXPECT_EQ(p.St(4).Stref, 2);
    EXPECT_EQ(p.St(5).Stref, 3);
}

TEST(StrangEinfuegen, EmptyProjectStaysEmptyAndStrand120IsNeverLost) {
    Projekt p;
    EXPECT_EQ(strangEinfuegen(p, 1), StrangErgebnis::Ok);
    for (int s = 1; s <= kMaxS; ++s) EXPECT_FALSE(strangBelegt(p, s));

    strang(p, 120, "Letzter", 1);
    EXPECT_EQ(strangEinfuegen(p, 5), StrangErgebnis::Voll);
    EXPECT_EQ(p.St(120).Rbez, "Letzter");
    EXPECT_EQ(strangEinfuegen(p, 120), StrangErgebnis::Ok); // nothing moves
    EXPECT_EQ(p.St(120).Rbez, "Letzter");
    EXPECT_EQ(strangEinfuegen(p, 0), StrangErgebnis::KeineMarke);
    EXPECT_EQ(strangEinfuegen(p, 121), StrangErgebnis::KeineMarke);
}

TEST(StrangEntfernen, DropsReferenceToDeletedStrandAndRelinksOthers) {
    Projekt p;
    strang(p, 1, "Haupt", 2);
    strang(p, 2, "Zweig", 1, 1);
    strang(p, 3, "Ast", 1, 2);
    strang(p, 4, "Ast2", 1, 1);
    ASSERT_EQ(strangEntfernen(p, 2), StrangErgebnis::Ok);
    EXPECT_EQ(p.St(2).Rbez, "Ast");
    EXPECT_EQ(p.St(2).Stref, 0);
    EXPECT_EQ(p.St(3).Rbez, "Ast2");
    EXPECT_EQ(p.St(3).Stref, 1);
    EXPECT_FALSE(strangBelegt(p, 4));
}

TEST(StrangEntfernen, Strand120MovesDownAndRowsBeyondItsSectionsAreNotCarried) {
    Projekt p;
    strang(p, 119, "Vorletzter", 3);
    strang(p, 120, "Letzter", 2);
    strang(p, 1, "Erster", 1, 120);
    p.T(0, 120).Pte = "X";
    ASSERT_EQ(strangEntfernen(p, 119), StrangErgebnis::Ok);
    EXPECT_EQ(p.St(119).Rbez, "Letzter");
    EXPECT_EQ(p.St(119).NTs, 2);
    EXPECT_EQ(p.T(0, 119).Pte, "X");
    EXPECT_EQ(p.T(3, 119).Tsbez, ""); // old row 3 of strand 119 does not survive
    EXPECT_FALSE(strangBelegt(p, 120));
    EXPECT_EQ(p.T(1, 120).Tsbez, "");
    EXPECT_EQ(p.St(1).Stref, 119);
}

TEST(StrangKopieren, ChecksOfTheTarget) {
    Projekt p;
    strang(p, 1, "Haupt", 2);
    strang(p, 2, "Zweig", 1, 1);
    strang(p, 4, "Belegt", 1);
    struct Fall {
        const char* antwort;
        StrangErgebnis erwartet;
    };
    const Fall faelle[] = {
        {"", StrangErgebnis::KeineAntwort},
        {"0", StrangErgebnis::Unmoeglich},
        {"121", StrangErgebnis::Unmoeglich},
        {"2", StrangErgebnis::Unmoeglich},
        {"abc", StrangErgebnis::Unmoeglich},
        {"-3", StrangErgebnis::Unmoeglich},
        {"1e9", StrangErgebnis::Unmoeglich},
        {"4", StrangErgebnis::Besteht},
        {" 1.6 m", StrangErgebnis::Unmoeglich}, // rounds to 2, the source
        {"7x", StrangErgebnis::Ok},
        {"120.4", StrangErgebnis::Ok},
    };
    for (const Fall& f : faelle) {
        int ziel = -1;
        EXPECT_EQ(kopierZielPruefen(p, 2, f.antwort, ziel), f.erwartet) << f.antwort;
    }
    int ziel = 0;
    EXPECT_EQ(kopierZielPruefen(p, 0, "5", ziel), StrangErgebnis::KeineMarke);
}

TEST(StrangKopieren, CopiesInputsNameAndReferenceOnly) {
    Projekt p;
    strang(p, 2, "Zweig", 2, 1);
    p.T(1, 2).Dia = 0.02f;
    p.T(1, 2).Dp = 500;
    p.T(5, 9).Tsbez = "alt"; // stray row of the target
    ASSERT_EQ(strangDuplizieren(p, 2, "9"), StrangErgebnis::Ok);
    EXPECT_EQ(p.St(9).Rbez, "Zweig");
    EXPECT_EQ(p.St(9).Stref, 1);
    EXPECT_EQ(p.St(9).NTs, 2);
    EXPECT_EQ(p.T(1, 9).Dia, 0.02f);
    EXPECT_EQ(p.T(1, 9).Dp, 0);
    EXPECT_EQ(p.T(5, 9).Tsbez, "");
}

// ---- Sections ------------------------------------------------------------

TEST(TeilstreckeZeile, FixedColumnsAndTotalUnderThePressureDrops) {
    Projekt p;
    strang(p, 1, "S", 1);
    Teilstrecke& t = p.T(1, 1);
    t.Tsbez = "Vorlauf Keller";
    t.Mp = 0.1f;    // 360 kg/h
    t.Vp = 0.0001f; // 0.36 m3/h
    t.Par = 2;
    t.Dh = 0.0213f;
    t.Dpl = 1234.4f;
    t.Dpz = 56;
    t.Dpk = 0;
    t.Dp = 1290.4f;
    t.Ok = kTrue;
    auto& k = p.T(0, 1);
    k.Dpl = 1234.4f;
    k.Dpz = 56;
    k.Dp = 1290.4f;

    p.Grd.Tim = 1;
    std::string z = teilstreckeZeile(p, 1, 1, ',');
    EXPECT_EQ(z.size(), 98u);
    EXPECT_EQ(spalten(z, 1, 35), " 1  Vorlauf Keller      A   -P1    ");
    EXPECT_EQ(spalten(z, 36, 52), "     360    0,360");
    EXPECT_EQ(spalten(z, 53, 66), "    2   0,021 ");
    EXPECT_EQ(spalten(z, 67, 98), "    1234      56       0    1290");
    const std::string total = totalZeile(p, 1, ',');
    EXPECT_EQ(total.size(), z.size());
    EXPECT_EQ(total.substr(66), z.substr(66));
    EXPECT_EQ(total.substr(0, 33), "Total                   A   -P1  ");

    p.Grd.Tim = 0;
    t.Ok = kFalse;
    z = teilstreckeZeile(p, 1, 1, '.');
    EXPECT_EQ(spalten(z, 36, 52), "   0.100  0.00010");
    EXPECT_EQ(z.substr(98), "  -");
}

TEST(TeilstreckenListe, EmptyLastLineUnlessFull) {
    Projekt p;
    auto l = teilstreckenListe(p, 1, '.');
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], " 1");
    strang(p, 1, "Voll", kMaxN);
    l = teilstreckenListe(p, 1, '.');
    EXPECT_EQ(l.size(), 50u);
    EXPECT_EQ(zeilenNummer(l.back()), 50);
}

TEST(TeilstreckeEinfuegen, WithoutCopySource) {
    Projekt p;
    strang(p, 1, "S", 2);
    p.T(0, 0).Ok = kTrue;
    KopierQuelle q;
    ASSERT_EQ(teilstreckeEinfuegen(p, 1, 1, q), TeilErgebnis::Ok);
    EXPECT_EQ(p.St(1).NTs, 3);
    EXPECT_EQ(p.T(1, 1).Tsbez, ">");
    EXPECT_EQ(p.T(1, 1).Pte, "");
    EXPECT_EQ(p.T(1, 1).Lang, 0);
    EXPECT_EQ(p.T(2, 1).Tsbez, "T1");
    EXPECT_EQ(p.T(3, 1).Tsbez, "T2");
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    // the empty last line appends
    ASSERT_EQ(teilstreckeEinfuegen(p, 1, 4, q), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(4, 1).Tsbez, ">");
    EXPECT_EQ(teilstreckeEinfuegen(p, 1, 6, q), TeilErgebnis::KeineMarke);
    EXPECT_EQ(teilstreckeEinfuegen(p, 1, 0, q), TeilErgebnis::KeineMarke);
}

TEST(TeilstreckeEinfuegen, CopySourceMovesWithTheShiftAndIsUsedOnce) {
    Projekt p;
    strang(p, 1, "S", 6);
    p.T(5, 1).VE = "3";
    p.T(5, 1).Ok = kTrue;
    p.T(5, 1).Dia = 0.05f;
    KopierQuelle q;
    ASSERT_EQ(teilstreckeKopieren(p, 1, 5, q), TeilErgebnis::Ok);
    ASSERT_EQ(teilstreckeEinfuegen(p, 1, 2, q), TeilErgebnis::Ok);
    const Teilstrecke& neu = p.T(2, 1);
    EXPECT_EQ(neu.Tsbez, "T5");
    EXPECT_EQ(neu.Dia, 0.05f);
    EXPECT_EQ(neu.Pte, "");
    EXPECT_EQ(neu.VE, "");
    EXPECT_EQ(neu.Ok, kFalse);
    EXPECT_EQ(p.T(6, 1).Tsbez, "T5"); // the source, moved up
    EXPECT_EQ(p.T(6, 1).Pte, "P5");
    EXPECT_FALSE(q.gesetzt());

    // copying the section at the insert place itself
    ASSERT_EQ(teilstreckeKopieren(p, 1, 3, q), TeilErgebnis::Ok);
    ASSERT_EQ(teilstreckeEinfuegen(p, 1, 3, q), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(3, 1).Tsbez, "T2");
    EXPECT_EQ(p.T(4, 1).Tsbez, "T2");
}

TEST(TeilstreckeEinfuegen, AcrossStrandsAndRefusals) {
    Projekt p;
    strang(p, 1, "S1", 3);
    strang(p, 2, "S2", 1);
    KopierQuelle q;
    ASSERT_EQ(teilstreckeKopieren(p, 1, 3, q), TeilErgebnis::Ok);
    ASSERT_EQ(teilstreckeEinfuegen(p, 2, 2, q), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(2, 2).Tsbez, "T3");
    ASSERT_EQ(teilstreckeEinfuegen(p, 2, 3, q), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(3, 2).Tsbez, ">");

    // the empty last line and no selection give no copy source
    EXPECT_EQ(teilstreckeKopieren(p, 2, 4, q), TeilErgebnis::KeineMarke);
    EXPECT_FALSE(q.gesetzt());
    EXPECT_EQ(teilstreckeKopieren(p, 2, 0, q), TeilErgebnis::KeineMarke);

    strang(p, 3, "Voll", kMaxN);
    EXPECT_EQ(teilstreckeEinfuegen(p, 3, 1, q), TeilErgebnis::ZuViele);
    EXPECT_EQ(teilstreckeEinfuegen(p, 3, 0, q), TeilErgebnis::ZuViele);
}

TEST(TeilstreckeEntfernen, FirstSectionKeepsItsEndPointAsStart) {
    Projekt p;
    strang(p, 1, "S", 3);
    p.T(0, 0).Ok = kTrue;
    ASSERT_EQ(teilstreckeEntfernen(p, 1, 1), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(0, 1).Pte, "P1");
    EXPECT_EQ(p.T(1, 1).Tsbez, "T2");
    EXPECT_EQ(p.T(2, 1).Tsbez, "T3");
    EXPECT_EQ(p.T(3, 1).Tsbez, "");
    EXPECT_EQ(p.St(1).NTs, 2);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);

    // a middle section: the next one starts at the deleted one's start point
    ASSERT_EQ(teilstreckeEntfernen(p, 1, 2), TeilErgebnis::Ok);
    EXPECT_EQ(p.T(1, 1).Pte, "P2");
    EXPECT_EQ(p.St(1).NTs, 1);

    EXPECT_EQ(teilstreckeEntfernen(p, 1, 2), TeilErgebnis::KeineMarke); // empty last line
    EXPECT_EQ(teilstreckeEntfernen(p, 1, 0), TeilErgebnis::KeineMarke);
    EXPECT_EQ(p.St(1).NTs, 1);
}

} // namespace
