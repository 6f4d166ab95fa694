/*
 * Tests the section editor frmTeilstr through real focus changes, key clicks and mouse clicks, on
 * a two-strand project that the fixture builds and calculates. The tests build the window on the
 * project, the scripted dialogs and two window positions, show it, and then compare what the boxes
 * display with the section records the editor writes into the project. Three checks recur: the
 * change flag Geaendert, the calculated flag T(0,0).Ok, and d.unerwartet, which counts dialogs the
 * script did not expect. A second group reads the heating example from the source tree and pages
 * through it or checks the preset-step line.
 */
#include "ui/frmteilstr.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "calc/berechnung.hpp"
#include "calc/stufenwirkung.hpp"
#include "calc/texte.hpp"
#include "fensterhilfe.hpp"
#include "files/projektdatei.hpp"
#include "model/formatnum.hpp"
#include "output/drawingsurface.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "teilstrhilfe.hpp"
#include "ui/frmmulti.hpp"

using namespace vornak;
using vornak::test::DeutschesFormat;
using vornak::test::imWaehler;
using vornak::test::strang;
using vornak::test::tippen;
using vornak::test::wasser;
using vornak::test::zeileWaehlen;

namespace {

// Background colour of the widget's Window role. The tests compare it with hinweisFarbe and
// fehlerFarbe to tell whether a message or result label is highlighted.
QColor hinten(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Fixture project "Haus": water, strand 1 "Haupt" with five sections, strand 2 "Zweig" with two,
// two roughness entries, one pipe line, two zeta lines and a valve definition in slot 1. The
// network is calculated before Geaendert is cleared, so marks left by the calculation itself never
// count as a user change.
class FrmTeilstrTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    FensterLage multiLage;

    FrmTeilstrTest() {
        p.Obco = "Haus";
        wasser(p);
        strang(p, 1, "Haupt", 5);
        strang(p, 2, "Zweig", 2, 1, "P1", "P3", "Z");
        p.Rau.RauName[1] = "Stahlrohr neu";
        p.Rau.RauK[1] = 0.045f;
        p.Rau.RauName[2] = "Kupferrohr";
        p.Rau.RauK[2] = 0.0015f;
        p.Rohr.RohrZeilen[4] = "Kupfer 35 x 1,1                         32.8";
        p.Zeta.ZetaZeilen[4] = "Rohrbogen 90°, r/d = 1                      0.40";
        p.Zeta.ZetaZeilen[5] = "T-Stück Trennung, Abzweig                   1.50";
        p.Sto[1].Vfab = "Thermostatventil DN15";
        p.Sto[1].Kvs = 0.9f;
        NetzBerechnen(p);
        p.Geaendert = kFalse;
        // Strand 1, section 3 is where the editor opens. The first test shows that NbStart is
        // consumed and reset to 0.
        p.Sb = 1;
        p.NbStart = 3;
    }

    // Shorthand for section N of strand S. The strand defaults to 1, the strand the fixture opens.
    Teilstrecke& t(int N, int S = 1) { return p.T(N, S); }
};

TEST_F(FrmTeilstrTest, ShowsTheSectionNamedByTheStrandEditor) {
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Teilstrecke      Haus"));
    EXPECT_EQ(f.Nb(), 3);
    // The editor reads NbStart once and resets it to 0, so a later opening does not jump back to
    // section 3.
    EXPECT_EQ(p.NbStart, 0);
    EXPECT_EQ(f.lb3->text(), QStringLiteral("3"));
    EXPECT_EQ(f.txtS->text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtR->text(), QStringLiteral("3"));
    EXPECT_EQ(f.txtTsbez->text(), QStringLiteral("Hau-T3"));
    // The name box uses a fixed-pitch font, and its length limits match the stored fields: 18 for
    // the name, 90 for the remark and 4 for a point.
    EXPECT_TRUE(QFontInfo(f.txtTsbez->font()).fixedPitch());
    EXPECT_EQ(f.txtTsbez->maxLength(), 18);
    EXPECT_EQ(f.txtTsbem->maxLength(), 90);
    EXPECT_EQ(f.txtPte->maxLength(), 4);
    // the start point of a later section is the end point before it, locked
    EXPECT_EQ(f.txtPta->text(), QStringLiteral("P2"));
    EXPECT_TRUE(f.txtPta->isReadOnly());
    // A locked box is marked by the gesperrtFarbe base colour as well as by being read-only.
    EXPECT_EQ(f.txtPta->palette().color(QPalette::Base), gesperrtFarbe());
    EXPECT_EQ(f.txtPte->text(), QStringLiteral("P3"));
    // The section has a given mass flow of 360. The mass box therefore stays enabled, the volume
    // box is disabled, and the label beside them shows the derived volume flow V'.
    EXPECT_EQ(f.txtMpin->text(), QStringLiteral("360"));
    EXPECT_TRUE(f.txtMpin->isEnabled());
    EXPECT_FALSE(f.txtVpin->isEnabled());
    EXPECT_EQ(f.lbMpVp->text(), QStringLiteral("V' [m3/h]"));
    // Vp is stored per second, so Vp * 3600 gives m3/h. It is shown with width 8 and 3 decimals.
    EXPECT_EQ(f.lblMpVp->text(), QString::fromStdString(formatNum(t(3).Vp * 3600, 8, 3)));
    // A round cross-section shows only the diameter box. The rectangle's side boxes such as txtA1
    // stay hidden.
    EXPECT_EQ(f.cboRK->currentText(), QStringLiteral("Rund"));
    EXPECT_TRUE(f.txtDia->isVisible());
    EXPECT_FALSE(f.txtA1->isVisible());
    EXPECT_EQ(f.txtDia->text(), QStringLiteral("0.0216"));
    // results with their widths and decimals
    struct Wert {
        QLabel* l;
        float v;
        int stellen;
    };
    const Wert werte[] = {{f.lblDh, t(3).Dh, 4},   {f.lblAa, t(3).Aa, 6}, {f.lblVv, t(3).Vv, 3},
                          {f.lblRe, t(3).Re, 0},   {f.lblRr, t(3).Rr, 2}, {f.lblDpl, t(3).Dpl, 0},
                          {f.lblDpz, t(3).Dpz, 0}, {f.lblDp, t(3).Dp, 0}};
    // Each result label must equal formatNum of its section field at width 8. On failure the
    // label's object name names the culprit.
    for (const Wert& w : werte)
        EXPECT_EQ(w.l->text(), QString::fromStdString(formatNum(w.v, 8, w.stellen)))
            << w.l->objectName().toStdString();
    EXPECT_EQ(f.lblFlow->text(), QStringLiteral("Turbulent"));
    // The valve list has four modes. Item 3 carries the strand's reference strand number, which is
    // 0 here because strand 1 has no Stref set.
    ASSERT_EQ(f.cboSto->count(), 4);
    EXPECT_EQ(f.cboSto->itemText(3), QStringLiteral("dp aus Referenzstrang 0"));
    // Mode 0 (no valve) hides the slot box, while the message line stays visible.
    EXPECT_EQ(f.cboSto->currentIndex(), 0);
    EXPECT_FALSE(f.txtVEnr->isVisible());
    EXPECT_TRUE(f.lblMeld->isVisible());
    // The help line for the name box offers F6 for insertion beside F1.
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F6 = Einfügen Teilstrecke"));
    // Opening and filling the window must not mark the project as changed.
    EXPECT_EQ(p.Geaendert, kFalse);
}

TEST_F(FrmTeilstrTest, TypingIsStoredAtOnceInTheRegionalForm) {
    // Switches to the comma decimal separator for this test only, so the boxes show "0,5" and not
    // "0.5".
    DeutschesFormat de;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    f.txtLang->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed text replace the old value instead of being appended to
    // it.
    f.txtLang->selectAll();
    QTest::keyClicks(f.txtLang, QStringLiteral("0,5"));
    EXPECT_EQ(t(3).Lang, 0.5f); // before the box is left
    f.txtTsbem->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtLang->text(), QStringLiteral("0,5"));
    // a point as typed by habit counts as well
    tippen(f, f.txtLang, QStringLiteral("0.75"));
    EXPECT_EQ(t(3).Lang, 0.75f);
    // Input with a point is accepted too, but it is shown back with the comma of the regional
    // form.
    EXPECT_EQ(f.txtLang->text(), QStringLiteral("0,75"));

    // letters are refused: the value stays and the notice line says so
    const Real dia = t(3).Dia;
    tippen(f, f.txtDia, QStringLiteral("abc"));
    EXPECT_EQ(t(3).Dia, dia);
    EXPECT_TRUE(f.lblMelo->text().contains(QStringLiteral("'abc' ist keine Zahl - D bleibt ")))
        << f.lblMelo->text().toStdString();
    // The refusal appears on the notice line lblMelo, highlighted in hinweisFarbe.
    EXPECT_EQ(hinten(f.lblMelo), hinweisFarbe());

    // count boxes: whole numbers only; from 32000 on and fractions are refused
    // and the count from before stays
    struct Fall {
        const char* text;
        Int par;
    };
    // Worked cases, starting from a count of 1: "2.7x" and "2.5" are refused and keep 1; "40000"
    // is at or above 32000 and keeps 1; "3" is taken; "x" then keeps 3; "-3" is a whole number and
    // is taken, but it ends as 1 through the calculation.
    const Fall faelle[] = {{"2.7x", 1}, {"2.5", 1}, {"40000", 1}, {"3", 3}, {"x", 3}, {"-3", 1}};
    for (const Fall& fall : faelle) {
        f.txtPar->setFocus(Qt::TabFocusReason);
        f.txtPar->selectAll();
        QTest::keyClicks(f.txtPar, QString::fromLatin1(fall.text));
        // Moving the focus to the remark box leaves the count box, and leaving is what triggers
        // the check and the storing.
        f.txtTsbem->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(t(3).Par, fall.par) << fall.text;
    }
    // the calculation and the refresh make a count of 0 or less a single path
    EXPECT_EQ(t(3).Par, 1);
    EXPECT_EQ(f.txtPar->text(), QStringLiteral("1"));
    // The accepted entries marked the project, cleared the calculated flag and opened no dialog.
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmTeilstrTest, OneFlowBoxLocksTheOtherWhenLeft) {
    // Section 1 is used because its flow box can be emptied and retyped without touching a locked
    // start point.
    p.NbStart = 1;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    EXPECT_FALSE(f.txtVpin->isEnabled());
    // Emptying the mass box frees both flow boxes and reports an invalid flow.
    tippen(f, f.txtMpin, QString());
    EXPECT_TRUE(f.txtMpin->isEnabled());
    EXPECT_TRUE(f.txtVpin->isEnabled());
    EXPECT_TRUE(f.lblMeld->text().contains(QStringLiteral("unzulässiger Durchfluss")));
    // A volume flow typed into the freed box locks the mass box. The label beside them switches to
    // the derived mass flow, shown with 0 decimals.
    tippen(f, f.txtVpin, QStringLiteral("0.4"));
    EXPECT_FALSE(f.txtMpin->isEnabled());
    EXPECT_TRUE(f.txtVpin->isEnabled());
    EXPECT_EQ(f.lbMpVp->text(), QStringLiteral("m' [kg/h]"));
    EXPECT_EQ(f.lblMpVp->text(), QString::fromStdString(formatNum(t(1).Mp * 3600, 8, 0)));
    // Worked number: 0.4 m3/h * 999.7 kg/m3 = 399.88 kg/h. Mp is stored per second, hence the *
    // 3600.
    EXPECT_NEAR(t(1).Mp * 3600, 0.4 * 999.7, 0.01);
    tippen(f, f.txtVpin, QString());
    // Emptying the volume box and typing a mass flow restores the opening state: mass given,
    // volume locked.
    tippen(f, f.txtMpin, QStringLiteral("200"));
    EXPECT_TRUE(f.txtMpin->isEnabled());
    EXPECT_FALSE(f.txtVpin->isEnabled());
}

TEST_F(FrmTeilstrTest, PagingShowsNewRowsAndShorterStrandsWithoutMarkingChanges) {
    p.NbStart = 5;
    // Section 5 gets two parallel paths. The new row after it then shows that only the flow is
    // carried over, not the count, since txtPar shows 1.
    t(5).Par = 2;
    NetzBerechnen(p);
    p.Geaendert = kFalse;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // a never-used row starts with the flow of the section before it
    QTest::mouseClick(f.cmdNext, Qt::LeftButton);
    // Five sections exist, so row 6 is the first never-used row.
    EXPECT_EQ(f.Nb(), 6);
    EXPECT_EQ(f.txtR->text(), QStringLiteral("6"));
    EXPECT_EQ(f.txtTsbez->text(), QString());
    EXPECT_EQ(f.txtMpin->text(), QStringLiteral("360"));
    EXPECT_EQ(f.txtPar->text(), QStringLiteral("1"));
    // The new row's start point is the end point of section 5.
    EXPECT_EQ(f.txtPta->text(), QStringLiteral("P5"));
    EXPECT_EQ(f.txtKs->text(), QStringLiteral("0.045"));
    EXPECT_TRUE(f.txtTsbez->hasFocus());
    // The focus jumps to the empty name box, and the message line asks for a name.
    EXPECT_TRUE(f.lblMeld->text().contains(QStringLiteral("keine Bezeichnung")));
    QTest::mouseClick(f.cmdNext, Qt::LeftButton);
    QTest::mouseClick(f.cmdPrev, Qt::LeftButton);
    EXPECT_EQ(f.Nb(), 6);

    // another strand with fewer sections shows its last one
    QTest::mouseClick(f.cmdNexts, Qt::LeftButton);
    EXPECT_EQ(p.Sb, 2);
    // Strand 2 has only two sections, so the shown section drops from 6 to that strand's last one,
    // 2.
    EXPECT_EQ(f.Nb(), 2);
    EXPECT_EQ(f.txtS->text(), QStringLiteral("2"));
    EXPECT_EQ(f.txtTsbez->text(), QStringLiteral("Zwe-T2"));
    // The reference-strand item is rebuilt for the new strand, whose reference is 1.
    EXPECT_EQ(f.cboSto->itemText(3), QStringLiteral("dp aus Referenzstrang 1"));
    EXPECT_TRUE(f.cmdPrev->hasFocus());
    // a box entered and left after the strand arrow compares with this section
    f.txtLang->setFocus(Qt::TabFocusReason);
    f.txtTsbem->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(f.cmdPrevs, Qt::LeftButton);
    EXPECT_EQ(p.Sb, 1);
    // Strand 1 has a section 2, so the number is kept when going back.
    EXPECT_EQ(f.Nb(), 2);
    QTest::mouseClick(f.cmdPrev, Qt::LeftButton);
    // The second click stays at 1: there is no section before the first.
    QTest::mouseClick(f.cmdPrev, Qt::LeftButton);
    EXPECT_EQ(f.Nb(), 1);
    // Only the first section's start point can be typed. Here it shows the strand's start "A".
    EXPECT_FALSE(f.txtPta->isReadOnly());
    EXPECT_EQ(f.txtPta->text(), QStringLiteral("A"));
    // Paging and switching strands never marked the project, and no dialog appeared.
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmTeilstrTest, LeavingBoxesUnchangedDoesNotMarkTheProject) {
    // Zeta text, valve mode 1, kv and slot are filled so that those boxes join the keyboard round.
    t(3).Zeta[0] = 0.5f;
    t(3).Zetxt[0] = "Bogen";
    t(3).Sto = 1;
    t(3).Kvin = 2.5f;
    t(3).VEnr = 1;
    NetzBerechnen(p);
    p.Geaendert = kFalse;
    // Ok is set by hand so the test can see a real change clear it.
    p.T(0, 0).Ok = kTrue;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // every box and both lists once round with the keyboard
    for (int i = 0; i < 40; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(p.Geaendert, kFalse);
    // Passing through the zeta box without typing keeps its picked description. The F2 zeta test
    // shows that typing over the value clears it.
    EXPECT_EQ(t(3).Zetxt[0], "Bogen");
    tippen(f, f.txtKvin, QStringLiteral("2.6"));
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    // saved in between: closing does not count the change again, a new one does
    p.Geaendert = kFalse;
    f.txtLang->setFocus(Qt::TabFocusReason);
    // Focusing a box without typing and then closing must not count as a change.
    f.close();
    EXPECT_EQ(p.Geaendert, kFalse);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtLang->setFocus(Qt::TabFocusReason);
    // The digit is typed, but the box is never left. Closing must still commit it and mark the
    // project.
    QTest::keyClicks(f.txtLang, QStringLiteral("1"));
    f.close();
    EXPECT_EQ(p.Geaendert, kTrue);
}

TEST_F(FrmTeilstrTest, KeyboardReachesEveryBoxInBandOrder) {
    // Valve mode 2 brings the pressure-drop and slot boxes into the round.
    t(3).Sto = 2;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // The round starts at cmdPrevs. After 24 Tab presses the last name equals the first, which
    // proves the order wraps. The locked start point, the disabled volume box and the result
    // labels are all absent from it.
    f.cmdPrevs->setFocus(Qt::TabFocusReason);
    QStringList folge;
    for (int i = 0; i < 24; ++i) {
        folge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList erwartet = {
        "cmdPrevs",  "cmdNexts",   "cmdPrev",   "cmdNext",    "cmdVerz",   "txtTsbez",
        "txtPte",    "txtPar",     "txtMpin",   "cboRK",      "txtLang",   "txtKs",
        "txtDia",    "txtZeta(0)", "txtAnz(0)", "txtZeta(1)", "txtAnz(1)", "txtZeta(2)",
        "txtAnz(2)", "cboSto",     "txtDpin",   "txtVEnr",    "txtTsbem",  "cmdPrevs"};
    EXPECT_EQ(folge, erwartet);
}

TEST_F(FrmTeilstrTest, F6InsertsBeforeTheShownSectionOrRefusesOnAFullStrand) {
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // A marker length on section 3 shows where the shifted record ends up.
    t(3).Lang = 7;
    // F6 inserts an empty section named ">" at position 3 and moves sections 3 to 5 to 4 to 6, so
    // NTs goes from 5 to 6.
    QTest::keyClick(f.txtTsbez, Qt::Key_F6);
    EXPECT_EQ(p.St(1).NTs, 6);
    EXPECT_EQ(f.txtTsbez->text(), QStringLiteral(">"));
    EXPECT_EQ(t(3).Tsbez, ">");
    EXPECT_EQ(t(3).Pte, "");
    EXPECT_EQ(f.txtPte->text(), QString());
    // The new section takes the flow of the section before it, while its end point stays empty.
    EXPECT_EQ(f.txtMpin->text(), QStringLiteral("360")); // the flow of the section before
    EXPECT_EQ(t(4).Tsbez, "Hau-T3");
    // The old section 3 now sits at 4 with its length 7. The old section 5 sits at 6 with its end
    // point P5.
    EXPECT_EQ(t(4).Lang, 7.0f);
    EXPECT_EQ(t(6).Tsbez, "Hau-T5");
    EXPECT_EQ(t(6).Pte, "P5");
    // The insertion invalidates the calculated network.
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    // naming the new section marks the project as changed
    f.txtLang->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.Geaendert, kTrue);

    // The strand is filled to 50 named sections, the count at which the editor refuses another
    // insertion.
    p.St(1).NTs = 50;
    for (int n = 7; n <= 50; ++n) t(n).Tsbez = "X" + std::to_string(n);
    f.txtTsbez->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.txtTsbez, Qt::Key_F6);
    // Exactly one message reports the refusal, and nothing moves: NTs stays 50, section 3 keeps
    // ">" and section 50 keeps "X50".
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text,
              QStringLiteral("Einfügen nicht möglich, zu viele Teilstrecken"));
    EXPECT_EQ(p.St(1).NTs, 50);
    EXPECT_EQ(t(3).Tsbez, ">");
    EXPECT_EQ(t(50).Tsbez, "X50");
}

TEST_F(FrmTeilstrTest, F2TakesRoughnessAndPipeDiameter) {
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    f.txtKs->setFocus(Qt::TabFocusReason);
    // The help line follows the focused box and offers the roughness chooser for Ks.
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Rauigkeit"));
    // imWaehler opens the F2 chooser from the box and runs the lambda on the frmMulti window.
    imWaehler(f.txtKs, [](frmMulti& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Rauigkeit"));
        EXPECT_EQ(m.lstKlima->count(), 2);
        // Row 1 (counted from 0) is the fixture's second roughness entry, whose k is 0.0015.
        zeileWaehlen(m, 1);
    });
    EXPECT_EQ(t(3).Ks, 0.0015f);
    EXPECT_EQ(f.txtKs->text(), QStringLiteral("0.0015"));
    // Esc in the list changes nothing
    imWaehler(f.txtKs, [](frmMulti& m) { QTest::keyClick(m.lstKlima, Qt::Key_Escape); });
    EXPECT_EQ(t(3).Ks, 0.0015f);

    f.txtDia->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Rohr-Dimensionen"));
    // Row 0 is the only pipe line. Its 32.8 mm becomes a diameter of 0.0328 m.
    imWaehler(f.txtDia, [](frmMulti& m) { zeileWaehlen(m, 0); });
    EXPECT_EQ(t(3).Dia, 0.0328f);
    EXPECT_EQ(f.txtDia->text(), QStringLiteral("0.0328"));
    // the recalculation follows when the box is left
    const float dp = t(3).Dp;
    f.txtLang->setFocus(Qt::TabFocusReason);
    EXPECT_LT(t(3).Dp, dp);
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmTeilstrTest, F2ZetaKeepsItsDescriptionUntilTheValueIsTypedOver) {
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // The middle one of the three zeta boxes is used.
    QLineEdit* z = f.txtZeta[1];
    z->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Zeta-Werte"));
    imWaehler(z, [](frmMulti& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Zeta-Werte"));
        zeileWaehlen(m, 1);
    });
    // Row 1 is the T-piece line. Zeta 1.50 is taken, and the description is stored with its
    // trailing padding while the label shows it trimmed.
    EXPECT_EQ(t(3).Zeta[1], 1.5f);
    EXPECT_EQ(t(3).Zetxt[1], "T-Stück Trennung, Abzweig            ");
    EXPECT_EQ(f.lblZetxt[1]->text().trimmed(), QStringLiteral("T-Stück Trennung, Abzweig"));
    EXPECT_EQ(z->text(), QStringLiteral("1.5"));
    // leaving the box keeps the picked description; the count becomes 1
    f.txtAnz[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(t(3).Zetxt[1], "T-Stück Trennung, Abzweig            ");
    // Leaving the zeta box sets an empty count to 1, so the zeta adds a pressure drop Dpz.
    EXPECT_EQ(f.txtAnz[1]->text(), QStringLiteral("1"));
    EXPECT_GT(t(3).Dpz, 0.0f);
    // another pick, then the value typed over: the description goes
    z->setFocus(Qt::TabFocusReason);
    imWaehler(z, [](frmMulti& m) { zeileWaehlen(m, 0); });
    // Row 0 is the bend line with zeta 0.40.
    EXPECT_EQ(t(3).Zeta[1], 0.4f);
    tippen(f, z, QStringLiteral("0.45"));
    EXPECT_EQ(t(3).Zeta[1], 0.45f);
    // A typed value replaces the picked one, and both the stored description and its label are
    // cleared.
    EXPECT_EQ(t(3).Zetxt[1], "");
    EXPECT_EQ(f.lblZetxt[1]->text(), QString());
}

TEST_F(FrmTeilstrTest, F2ValveTakesSlotNumberAndKvs) {
    // Mode 1 with kv 2 makes the kv box visible before the window opens.
    t(3).Sto = 1;
    t(3).Kvin = 2;
    NetzBerechnen(p);
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    ASSERT_TRUE(f.txtKvin->isVisible());
    EXPECT_EQ(f.lblKvin->text(), QStringLiteral("kv [m3/h]"));
    f.txtKvin->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = geöffnete Stellorgane"));
    imWaehler(f.txtKvin, [](frmMulti& m) {
        // The valve chooser has seven rows. Row 1 is slot 1 of the fixture: it gives kvs 0.9 and
        // slot number 1, and it shows the manufacturer text.
        EXPECT_EQ(m.lstKlima->count(), 7);
        zeileWaehlen(m, 1);
    });
    EXPECT_EQ(t(3).Kvin, 0.9f);
    EXPECT_EQ(t(3).VEnr, 1);
    EXPECT_EQ(f.txtKvin->text(), QStringLiteral("0.9"));
    EXPECT_EQ(f.txtVEnr->text(), QStringLiteral("1"));
    EXPECT_EQ(f.lblVfab->text(), QStringLiteral("Thermostatventil DN15"));
    // line 0: no valve definition
    f.txtVEnr->setFocus(Qt::TabFocusReason);
    imWaehler(f.txtVEnr, [](frmMulti& m) { zeileWaehlen(m, 0); });
    // Row 0 sets the slot to 0 and empties the manufacturer text, while the kv taken before stays.
    EXPECT_EQ(t(3).VEnr, 0);
    EXPECT_EQ(t(3).Kvin, 0.9f);
    EXPECT_EQ(f.lblVfab->text(), QString());

    // with flows per second the kv box holds kv per second
    p.Grd.Tim = 0;
    p.Grd.TimTxt = "s";
    f.txtKvin->setFocus(Qt::TabFocusReason);
    imWaehler(f.txtKvin, [](frmMulti& m) { zeileWaehlen(m, 1); });
    // Worked number: 0.9 m3/h / 3600 = 0.00025 per second.
    EXPECT_FLOAT_EQ(t(3).Kvin, 0.9f / 3600);
}

TEST_F(FrmTeilstrTest, ValveListShowsTheAreaOfEachMode) {
    // A reference strand of 2 must show up in the fourth list item.
    p.St(1).Stref = 2;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    EXPECT_EQ(f.cboSto->itemText(3), QStringLiteral("dp aus Referenzstrang 2"));
    struct Fall {
        int sto;
        bool kv, kvb, nr, dp;
    };
    // Visibility per mode: 2 shows the dp box, the kvb label and the slot; 1 shows the kv box and
    // the slot; 3 shows the kvb label and the slot; 0 shows none. Starting with 2 makes every step
    // change what is visible.
    const Fall faelle[] = {{2, false, true, true, true},
                           {1, true, false, true, false},
                           {3, false, true, true, false},
                           {0, false, false, false, false}};
    f.cboSto->setFocus(Qt::TabFocusReason);
    for (const Fall& fall : faelle) {
        f.cboSto->setCurrentIndex(fall.sto);
        // The signal is emitted by hand because QComboBox::setCurrentIndex does not emit
        // activated, which the editor listens to.
        emit f.cboSto->activated(fall.sto);
        EXPECT_EQ(t(3).Sto, fall.sto);
        EXPECT_EQ(f.txtKvin->isVisible(), fall.kv) << fall.sto;
        EXPECT_EQ(f.lblKvb->isVisible(), fall.kvb) << fall.sto;
        EXPECT_EQ(f.txtVEnr->isVisible(), fall.nr) << fall.sto;
        EXPECT_EQ(f.txtDpin->isVisible(), fall.dp) << fall.sto;
    }
    // choosing a form shows its boxes
    f.cboRK->setFocus(Qt::TabFocusReason);
    f.cboRK->setCurrentIndex(1);
    // Form 1 is the rectangle. Its two side boxes replace the diameter box, and the message
    // reports an invalid hydraulic diameter.
    emit f.cboRK->activated(1);
    EXPECT_EQ(t(3).RK, 1);
    EXPECT_TRUE(f.txtA1->isVisible() && f.txtA2->isVisible());
    EXPECT_FALSE(f.txtDia->isVisible());
    EXPECT_TRUE(
        f.lblMeld->text().contains(QStringLiteral("unzulässiger hydraulischer Durchmesser")));
}

TEST_F(FrmTeilstrTest, MessageLinesInTheirColoursOnlyWhileActive) {
    t(3).Sto = 1;
    t(3).Kvin = 2;
    t(3).VEnr = 4; // a slot without a definition: a notice
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // An open slot without a definition gives a notice on lblMelo. The error line lblMeld stays
    // empty and is not in the error colour.
    EXPECT_TRUE(f.lblMelo->text().contains(QStringLiteral("Stellorgan nicht geöffnet")));
    EXPECT_EQ(hinten(f.lblMelo), hinweisFarbe());
    EXPECT_EQ(f.lblMeld->text(), QString());
    EXPECT_NE(hinten(f.lblMeld), fehlerFarbe());
    // the R value of a small pipe is highlighted
    tippen(f, f.txtDia, QStringLiteral("0.01"));
    EXPECT_GT(t(3).Rr, 120.0f);
    EXPECT_EQ(hinten(f.lblRr), hinweisFarbe());

    // Activating another window hides the message lines, and showing the editor again brings them
    // back.
    QWidget anderes;
    test::zeigen(anderes);
    EXPECT_FALSE(f.lblMelo->isVisible());
    test::zeigen(f);
    EXPECT_TRUE(f.lblMelo->isVisible());
}

// Pixels of one colour on the symbol's area.
int pixel(const frmTeilstr& f, const QColor& farbe) {
    // Counts only exact colour matches, so anti-aliased edge pixels are not included.
    const QImage& b = f.picSymbol->bild();
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixelColor(x, y) == farbe ? 1 : 0;
    return n;
}

TEST_F(FrmTeilstrTest, SymbolShowsFrictionAndAValveTakingTheRest) {
    // Both sections of strand 2 get length 1, and section 2 gets mode 3. The calculation then
    // gives that valve a positive Dpk, which is asserted before the window is opened.
    p.T(1, 2).Lang = 1;
    p.T(2, 2).Lang = 1;
    p.T(2, 2).Sto = 3;
    NetzBerechnen(p);
    ASSERT_GT(p.T(2, 2).Dpk, 0.0f);
    p.Sb = 2;
    p.NbStart = 2;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    // The friction area and the valve area are each drawn in their own fixed colour.
    const QColor reibung(204, 204, 255), ventil(255, 63, 63);
    EXPECT_GT(pixel(f, reibung), 0);
    EXPECT_GT(pixel(f, ventil), 0);
    // a section without any pressure drop shows only its pipe
    QTest::mouseClick(f.cmdNext, Qt::LeftButton);
    EXPECT_EQ(pixel(f, reibung), 0);
    EXPECT_EQ(pixel(f, ventil), 0);
    // The pipe itself is drawn in pure blue.
    EXPECT_GT(pixel(f, QColor(0, 0, 255)), 0);
}

TEST_F(FrmTeilstrTest, FocusStylingAndSelection) {
    // A diameter with more digits than the box shows.
    t(3).Dia = 0.001234567f;
    t(3).Zeta[2] = -0.5f; // counts are not set by the calculation for negative values
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    f.txtDia->setFocus(Qt::TabFocusReason);
    // The box shows the value shortened to 0.0012345 and selects it on entry. QTRY_COMPARE polls,
    // so a selection made after the focus event still passes.
    QTRY_COMPARE(f.txtDia->selectedText(), QStringLiteral("0.0012345"));
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Rohr-Dimensionen"));
    f.txtTsbem->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtTsbem->palette().color(QPalette::Base), fokusFarbe());
    // The remark box has no F2 chooser, so only F1 is offered.
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe"));
    f.txtTsbez->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtTsbem->palette().color(QPalette::Base), QColor(Qt::white));
    // Only the focused box has the focus colour. A left box returns to white.
    EXPECT_EQ(f.txtTsbez->palette().color(QPalette::Base), fokusFarbe());
    f.txtAnz[2]->setFocus(Qt::TabFocusReason);
    // Entering the count box of a negative zeta sets the count to 1, which the calculation does
    // not do.
    EXPECT_EQ(t(3).Anz[2], 1);
    EXPECT_EQ(f.txtAnz[2]->text(), QStringLiteral("1"));
    // Esc closes the window
    QTest::keyClick(f.txtAnz[2], Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

namespace {

// The heating example, section by section and box by box: looking changes nothing.
TEST(FrmTeilstrBeispiel, PagingAndTabbingThroughTheHeatingExampleLeavesItUnchanged) {
    test::CLocale ort;
    Projekt p;
    ASSERT_TRUE(
        ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/Heizung-Einfamilienhaus.dp")
            .ok);
    NetzBerechnen(p);
    // The example must have more than one strand, or the strand loop would test nothing.
    ASSERT_GT(p.Smax, 1);
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage, multiLage;
    p.Sb = 1;
    p.NbStart = 1;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    for (int S = 1; S <= p.Smax; ++S) {
        ASSERT_EQ(p.Sb, S);
        while (f.Nb() > 1) QTest::mouseClick(f.cmdPrev, Qt::LeftButton);
        for (int N = 1; N <= p.St(S).NTs; ++N) {
            ASSERT_EQ(f.Nb(), N);
            // Thirty Tab presses cover a full round of the boxes for any valve mode seen in the
            // tab order test.
            for (int i = 0; i < 30; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::mouseClick(f.cmdNext, Qt::LeftButton);
        }
        QTest::mouseClick(f.cmdNexts, Qt::LeftButton);
    }
    // Going through every section and box of the example leaves it unmarked and opens no dialog.
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(d.unerwartet, 0);
}

Projekt heizung() {
    Projekt p;
    // EXPECT_TRUE is used because GoogleTest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(
        ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/Heizung-Einfamilienhaus.dp")
            .ok);
    NetzBerechnen(p);
    NetzBerechnen(p);
    return p;
}

// Visible controls of the window that share pixels with `w`.
QStringList ueberdeckt(const QWidget& fenster, const QWidget* w) {
    QStringList r;
    // Only direct children are considered. The window itself and w are excluded, as are hidden
    // controls.
    for (const QWidget* c : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != w && c->isVisible() && c->geometry().intersects(w->geometry()))
            r << c->objectName();
    return r;
}

// What the preset step does stands beside the step in the user's decimal
// separator, orange beyond 10 %, empty without a step, and inside its band.
TEST(FrmTeilstrBeispiel, PresetStepEffectBesideTheStep) {
    DeutschesFormat de;
    Projekt p = heizung();
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage, multiLage;
    struct Fall {
        int S, N;
        const char* text;
        bool markiert;
    };
    // Worked cases: strand 2, section 2 deviates by 15.4 %, above 10 %, and is highlighted; strand
    // 1, section 5 deviates by 6.1 % and is not; strand 1, section 4 has no valve, so the line is
    // empty.
    const Fall faelle[] = {
        {2, 2, "kv Stufe 0,62 m3/h  dpk 2401 Pa  Abweichung +15,4 %", true},
        {1, 5, "kv Stufe 0,22 m3/h  dpk 3214 Pa  Abweichung +6,1 %", false},
        {1, 4, "", false}, // no valve
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.S) + "/" + std::to_string(fall.N));
        p.Sb = static_cast<Int>(fall.S);
        p.NbStart = static_cast<Int>(fall.N);
        frmTeilstr f(p, d, lage, multiLage);
        test::zeigen(f);
        EXPECT_EQ(f.lblStufe->text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(hinten(f.lblStufe) == hinweisFarbe(), fall.markiert);
        // The line must lie inside the window, overlap no visible control, and fit its text plus
        // indent into its width.
        EXPECT_TRUE(f.rect().contains(f.lblStufe->geometry()));
        EXPECT_EQ(ueberdeckt(f, f.lblStufe), QStringList());
        EXPECT_LE(f.lblStufe->fontMetrics().horizontalAdvance(f.lblStufe->text()) +
                      f.lblStufe->indent(),
                  f.lblStufe->width());
    }

    // The line follows every recalculation of the section.
    p.Sb = 2;
    p.NbStart = 2;
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    const QString vorher = f.lblStufe->text();
    // A much smaller diameter changes the step effect. The line must equal stufenText of
    // stufenWirkung for strand 2, section 2 with the comma separator.
    tippen(f, f.txtDia, QStringLiteral("0,01"));
    EXPECT_NE(f.lblStufe->text(), vorher);
    EXPECT_EQ(f.lblStufe->text(), QString::fromStdString(stufenText(stufenWirkung(p, 2, 2), ",")));
    // without a valve there is no step and no line
    f.cboSto->setFocus(Qt::TabFocusReason);
    f.cboSto->setCurrentIndex(0);
    // Mode 0 empties the line and removes its highlight.
    emit f.cboSto->activated(0);
    EXPECT_EQ(f.lblStufe->text(), QString());
    EXPECT_NE(hinten(f.lblStufe), hinweisFarbe());
}

} // namespace

TEST_F(FrmTeilstrTest, ResultsAnErrorDoesNotReachShowBlank) {
    frmTeilstr f(p, d, lage, multiLage);
    test::zeigen(f);
    ASSERT_FALSE(f.lblVv->text().trimmed().isEmpty());
    // The hydraulic diameter is kept to show that a later length error leaves the geometry results
    // standing.
    const QString dh = f.lblDh->text();

    // No flow: the calculation stops before velocity, friction and pressure drops.
    tippen(f, f.txtMpin, QStringLiteral("-100"));
    EXPECT_TRUE(f.lblMeld->text().contains(QStringLiteral("unzulässiger Durchfluss")));
    // A flow of -100 empties every result from the hydraulic diameter on, including the flow
    // regime.
    for (QLabel* l : {f.lblDh, f.lblVv, f.lblRe, f.lblRr, f.lblDpl, f.lblDp, f.lblFlow})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();

    // A negative length stops after the geometry: the diameter holds, the rest goes.
    tippen(f, f.txtMpin, QStringLiteral("360"));
    // Restoring the flow of 360 brings the results back before the length test.
    EXPECT_FALSE(f.lblVv->text().trimmed().isEmpty());
    tippen(f, f.txtLang, QStringLiteral("-5"));
    EXPECT_TRUE(f.lblMeld->text().contains(QStringLiteral("unzulässige Länge")));
    // With a length of -5 the diameter stays, but velocity, R and the pressure drops go empty.
    EXPECT_EQ(f.lblDh->text(), dh);
    for (QLabel* l : {f.lblVv, f.lblRr, f.lblDpl, f.lblDp})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();

    tippen(f, f.txtLang, QStringLiteral("5"));
    EXPECT_FALSE(f.lblDpl->text().trimmed().isEmpty());
    // A valid length of 5 restores the friction drop and is stored.
    EXPECT_EQ(t(3).Lang, 5);
}
