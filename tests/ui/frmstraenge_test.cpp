/*
 * Tests of the strand overview window frmStraenge, built on a project that each fixture helper
 * fills and that the window edits directly. Every test opens the window, drives it by clicks, keys
 * and double-clicks, and then checks both the rendered list lines and the project fields behind
 * them. Dialog answers are queued in the SkriptDialoge before the action that asks, and the
 * questions and messages it records are compared afterwards. Rows are read at fixed character
 * offsets of the monospaced list text, so these checks follow the column layout given by
 * strangKopf.
 */
#include "ui/frmstraenge.hpp"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "model/strangliste.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;
using vornak::test::strang;
using vornak::test::wasser;

namespace {

class FrmStraengeTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;

    // The title's last word comes from Obco, as the title check below shows; wasser fills the
    // fluid data that the flow columns are converted with.
    FrmStraengeTest() {
        p.Obco = "Haus";
        wasser(p);
    }

    // Three strands: 1 main strand A..P3, 2 and 3 branches of it.
    void dreiStraenge() {
        strang(p, 1, "Haupt", 3);
        strang(p, 2, "Zweig", 1, 1, "P1", "P2", "Z");
        // Strand 3 uses strand 2 as its reference and strand 2 uses strand 1, so inserting or
        // deleting at strand 2 must shift or drop these references, as the tests below check.
        strang(p, 3, "Ast", 1, 2, "P1", "P2", "X");
    }

    static QStringList zeilen(const frmStraenge& f) { return test::listenZeilen(f.lstStraenge); }
    static void markieren(frmStraenge& f, int zeile) { test::zeileMarkieren(f.lstStraenge, zeile); }
};

// An empty project still shows one line, the strand number and 35 blanks, so that there is
// something to mark and insert before.
TEST_F(FrmStraengeTest, EmptyProjectShowsOneLineAndInsertKeepsItEmpty) {
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Uebersicht      Haus"));
    EXPECT_EQ(zeilen(f), QStringList{QStringLiteral("  1   ") + QString(35, QLatin1Char(' '))});
    EXPECT_TRUE(QFontInfo(f.lstStraenge->font()).fixedPitch());
    // T(0, 0).Ok holds the state of the whole network; with nothing in it, it stays kTrue, while
    // the faulty-strand test shows it going kFalse.
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);

    markieren(f, 0);
    f.cmdInsert->click();
    EXPECT_EQ(zeilen(f).size(), 1);
    // Inserting before the empty line adds no strand and asks nothing.
    EXPECT_FALSE(strangBelegt(p, 1));
    EXPECT_EQ(d.nachrichten.size(), 0u);
}

TEST_F(FrmStraengeTest, ColumnsPerHourAndPerSecond) {
    strang(p, 1, "Haupt", 2);
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.lblTabko->text(), QString::fromStdString(strangKopf(1)));
    EXPECT_TRUE(f.lblTabko->text().contains(QStringLiteral("V'1[m3/h]")));
    // 360 kg/h of water at 999.7 kg/m3: 0.360 m3/h, three decimals
    EXPECT_EQ(zeilen(f).at(0).mid(77, 8), QStringLiteral("   0.360"));
    EXPECT_EQ(zeilen(f).at(0).mid(48, 9), QStringLiteral("A   -P2  "));
    EXPECT_EQ(zeilen(f).at(0).mid(57, 9), QStringLiteral("     10.0"));
    // Changing the default locale and calling aktivieren redraws the lines, so the decimal
    // separator follows the region.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    f.aktivieren();
    EXPECT_EQ(zeilen(f).at(0).mid(77, 8), QStringLiteral("   0,360")); // regional separator
    // Back to the C locale so that the remaining checks in this test read decimal points.
    QLocale::setDefault(QLocale::c());

    p.Grd.Tim = 0;
    p.Grd.TimTxt = "s";
    // Dividing the mass flows by 3600 keeps the physical flow while switching to seconds: 0.360
    // m3/h / 3600 = 0.0001 m3/s, shown with five decimals as " 0.00010".
    p.T(1, 1).Mpin = p.T(1, 1).Mpin / 3600;
    p.T(2, 1).Mpin = p.T(2, 1).Mpin / 3600;
    f.aktivieren();
    EXPECT_TRUE(f.lblTabko->text().contains(QStringLiteral("V'1[m3/s]")));
    EXPECT_EQ(zeilen(f).at(0).mid(77, 8), QStringLiteral(" 0.00010"));
    // Two lines: strand 1 and the empty line after the last used strand.
    EXPECT_EQ(zeilen(f).size(), 2);
}

TEST_F(FrmStraengeTest, FaultyStrandIsMarkedAndTheMessageLineTurnsRed) {
    strang(p, 1, "Haupt", 2);
    strang(p, 2, "Kaputt", 2, 0, "B");
    // A section without a cross-section cannot be computed: the strand's line ends in the fault
    // mark "   -", the network state goes to kFalse and the message line is painted red.
    p.T(2, 2).Dia = 0; // no cross-section
    p.T(1, 2).Mpin = 400;
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    const QStringList z = zeilen(f);
    ASSERT_EQ(z.size(), 3);
    EXPECT_FALSE(z.at(0).endsWith(QStringLiteral("   -")));
    EXPECT_TRUE(z.at(1).endsWith(QStringLiteral("   -")));
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(f.lblMeld->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// Inserting at row 1 moves strands 2 and 3 to 3 and 4; only a reference to a moved strand follows,
// so strand 4 now refers to 3 while strand 3 keeps its reference to 1.
TEST_F(FrmStraengeTest, InsertBeforeStrand2MovesTheReferenceAlong) {
    dreiStraenge();
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    ASSERT_EQ(zeilen(f).size(), 4);
    markieren(f, 1);
    QTest::keyClick(f.lstStraenge, Qt::Key_Insert);

    EXPECT_EQ(zeilen(f).size(), 5);
    EXPECT_FALSE(strangBelegt(p, 2));
    EXPECT_EQ(p.St(3).Rbez, "Zweig");
    EXPECT_EQ(p.St(3).Stref, 1);
    EXPECT_EQ(p.St(4).Rbez, "Ast");
    EXPECT_EQ(p.St(4).Stref, 3);
    // Characters 41 to 43 of a line are the reference column, here of the moved strand 4.
    EXPECT_TRUE(zeilen(f).at(3).mid(41, 3) == QStringLiteral("  3"));
    EXPECT_EQ(f.lstStraenge->currentRow(), 1); // the selection stays
    EXPECT_EQ(p.Geaendert, kTrue);
}

TEST_F(FrmStraengeTest, DeleteAsksAndDropsTheReferenceToTheDeletedStrand) {
    dreiStraenge();
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    markieren(f, 1);

    // The first answer is No, so nothing may change and Geaendert stays kFalse.
    d.knopfAntworten.push_back(Knopf::Nein);
    QTest::keyClick(f.lstStraenge, Qt::Key_Delete);
    ASSERT_EQ(d.nachrichten.size(), 1u);
    // the question names the strand that uses strand 2 as its reference
    EXPECT_EQ(d.nachrichten[0].text,
              QStringLiteral("Wollen Sie Strang 2 wirklich löschen?\n\nStrang 3 verwendet Strang 2 "
                             "als Referenzstrang und hat danach keinen mehr."));
    EXPECT_EQ(d.nachrichten[0].titel, QStringLiteral("Strang löschen"));
    EXPECT_TRUE(d.nachrichten[0].jaNein);
    EXPECT_EQ(p.St(2).Rbez, "Zweig");
    EXPECT_EQ(p.Geaendert, kFalse);

    d.knopfAntworten.push_back(Knopf::Ja);
    f.cmdDelete->click();
    EXPECT_EQ(p.St(2).Rbez, "Ast");
    // After Yes, old strand 3 becomes strand 2 and, since its reference was the deleted strand,
    // has none.
    EXPECT_EQ(p.St(2).Stref, 0);
    EXPECT_EQ(zeilen(f).size(), 3);
    EXPECT_EQ(p.Geaendert, kTrue);
    // and the message line says afterwards which strand lost its reference
    EXPECT_TRUE(f.lblMeld->text().contains(
        QStringLiteral(" Strang 2 gelöscht: Strang 2 ohne Referenzstrang  ")))
        << f.lblMeld->text().toStdString();

    // an empty strand goes without a question; nothing selected gives the message
    markieren(f, 2);
    // Row 2 is now the empty line: it is deleted without a question, so the message count stays at
    // the two questions so far.
    f.cmdDelete->click();
    EXPECT_EQ(d.nachrichten.size(), 2u);
    f.lstStraenge->clearSelection();
    f.cmdDelete->click();
    EXPECT_EQ(d.nachrichten.back().text, QStringLiteral("Markieren Sie den zu löschenden Strang!"));
    EXPECT_EQ(d.unerwartet, 0);
}

// The list shows used strands plus one empty line, but never more than 120 lines.
TEST_F(FrmStraengeTest, DeleteWithStrand120InUse) {
    strang(p, 1, "Haupt", 1);
    strang(p, 2, "Zweig", 1);
    strang(p, 120, "Letzter", 2, 0, "Q");
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(zeilen(f).size(), 120); // Smax + 1, at most 120
    markieren(f, 0);
    d.knopfAntworten.push_back(Knopf::Ja);
    f.cmdDelete->click();
    EXPECT_EQ(p.St(119).Rbez, "Letzter");
    EXPECT_EQ(p.T(0, 119).Pte, "Q");
    EXPECT_FALSE(strangBelegt(p, 120));
    // After the shift the highest used strand is 119, so 119 + 1 gives 120 lines again.
    EXPECT_EQ(zeilen(f).size(), 120);
    EXPECT_TRUE(zeilen(f).at(118).contains(QStringLiteral("Letzter")));

    // inserting now would push strand 120 out: refused
    p.St(120).Rbez = "Neu";
    markieren(f, 5);
    f.cmdInsert->click();
    EXPECT_EQ(d.nachrichten.back().text,
              QStringLiteral("Einfügen nicht möglich, Strang 120 ist belegt"));
    EXPECT_EQ(p.St(120).Rbez, "Neu");
}

// Each answer is asked for once; an empty answer cancels without a message, 0 and 121 are out of
// range, 2 is the source itself, "x" is no number and 3 is already used.
TEST_F(FrmStraengeTest, EveryRefusalOfTheCopy) {
    dreiStraenge();
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    const QString titel = QStringLiteral("Strang kopieren");

    f.lstStraenge->clearSelection();
    f.cmdCopy->click();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Markieren Sie den zu kopierenden Strang!"));
    EXPECT_TRUE(d.eingabeFragen.empty());

    markieren(f, 1);
    struct Fall {
        const char* antwort;
        const char* meldung; // nullptr: no message
    };
    const Fall faelle[] = {
        {"", nullptr},
        {"0", "Unmögliche Wahl der neuen Strang-Nr."},
        {"121", "Unmögliche Wahl der neuen Strang-Nr."},
        {"2", "Unmögliche Wahl der neuen Strang-Nr."},
        {"x", "Unmögliche Wahl der neuen Strang-Nr."},
        {"3", "Dieser Strang besteht bereits."},
    };
    for (const Fall& c : faelle) {
        d.leeren();
        d.eingabeAntworten.push_back(QString::fromUtf8(c.antwort));
        f.cmdCopy->click();
        ASSERT_EQ(d.eingabeFragen.size(), 1u);
        EXPECT_EQ(d.eingabeFragen[0], QStringLiteral("Strang 2 kopieren auf Strang-Nr.:"));
        if (c.meldung) {
            ASSERT_EQ(d.nachrichten.size(), 1u) << c.antwort;
            EXPECT_EQ(d.nachrichten[0].text, QString::fromUtf8(c.meldung));
            EXPECT_EQ(d.nachrichten[0].titel, titel);
        } else {
            EXPECT_TRUE(d.nachrichten.empty());
        }
    }
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(zeilen(f).size(), 4);

    d.leeren();
    // Strand 6 is free: the copy keeps its reference to 1, is recalculated at once, and the list
    // grows to strands 1 to 6 plus the empty line.
    d.eingabeAntworten.push_back(QStringLiteral("6"));
    f.cmdCopy->click();
    EXPECT_TRUE(d.nachrichten.empty());
    EXPECT_EQ(p.St(6).Rbez, "Zweig");
    EXPECT_EQ(p.St(6).Stref, 1);
    EXPECT_NE(p.T(1, 6).Dp, 0); // computed by the calculation after the copy
    EXPECT_EQ(zeilen(f).size(), 7);
    EXPECT_EQ(p.Geaendert, kTrue);
}

TEST_F(FrmStraengeTest, DoubleClickOpensTheStrandAndKeysReachTheWindow) {
    dreiStraenge();
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    QSignalSpy oeffnen(&f, &frmStraenge::strangOeffnen);
    QSignalSpy hilfe(&f, &EbenenFenster::hilfe);
    QListWidgetItem* it = f.lstStraenge->item(2);
    const QRect r = f.lstStraenge->visualItemRect(it);
    // The first click marks the row, so the double-click that follows opens the strand of row 2,
    // which is strand 3.
    QTest::mouseClick(f.lstStraenge->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f.lstStraenge->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(oeffnen.count(), 1);
    EXPECT_EQ(p.Sb, 3);

    QTest::keyClick(f.lstStraenge, Qt::Key_F1);
    ASSERT_EQ(hilfe.count(), 1);
    EXPECT_EQ(hilfe.at(0).at(0).toString(), QStringLiteral("3_Druckverlust.hlp"));

    // Escape sent to the list reaches the window and hides it.
    QTest::keyClick(f.lstStraenge, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// Heights are in twips; 1440 / logicalDpiY converts pixels, e.g. 15 twips per pixel at 96 dpi,
// where the tolerance of 30 twips is two pixels.
TEST_F(FrmStraengeTest, ResizeRulesAndRememberedGeometry) {
    {
        frmStraenge f(p, d, lage);
        test::zeigen(f);
        // Each control keeps a fixed distance from the bottom: a 6000-twip window leaves the list
        // 3150 twips high.
        f.hoeheSetzen(6000);
        QApplication::processEvents();
        const double tpp = 1440.0 / f.logicalDpiY();
        EXPECT_NEAR(f.lstStraenge->height() * tpp, 6000 - 2850, 30);
        EXPECT_NEAR(f.cmdInsert->y() * tpp, 6000 - 2040, 30);
        EXPECT_NEAR(f.lblMeld->y() * tpp, 6000 - 1560, 30);
        EXPECT_NEAR(f.lblHlz->y() * tpp, 6000 - 1080, 30);
        EXPECT_LE(f.lstStraenge->y() + f.lstStraenge->height(), f.cmdInsert->y());
        f.move(200, 150);
        // The block ends f before g is built, so closing stores height and position in lage and g
        // starts from them.
        f.close();
    }
    EXPECT_NEAR(lage.hoehe, 6000, 30);
    EXPECT_NE(lage.oben, 0);
    frmStraenge g(p, d, lage);
    EXPECT_NEAR(g.hoeheTwips(), 6000, 30);
    EXPECT_EQ(g.pos(), QPoint(200, 150));
}

TEST_F(FrmStraengeTest, SelectionStaysAfterRecalculation) {
    dreiStraenge();
    frmStraenge f(p, d, lage);
    test::zeigen(f);
    markieren(f, 2);
    // The recalculation redraws the list, but the marked row still maps to strand 3.
    f.aktivieren();
    EXPECT_EQ(f.markierterStrang(), 3);
}

} // namespace
