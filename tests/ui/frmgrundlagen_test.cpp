#include "ui/frmgrundlagen.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "basis/eingabefeld.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;

namespace {

class FrmGrundlagenTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;

    FrmGrundlagenTest() {
        p.Obco = "Haus";
        p.Fluid.FluidName[0] = "frei";
        p.Fluid.FluidName[1] = "Wasser 10 Grad";
        p.Fluid.FluidRho[1] = 999.7f;
        p.Fluid.FluidEta[1] = 0.001307f;
        p.Fluid.FluidName[2] = "Luft 20 Grad";
        p.Fluid.FluidRho[2] = 1.204f;
        p.Fluid.FluidEta[2] = 0.0000182f;
        p.Rau.RauName[0] = "frei";
        p.Rau.RauName[1] = "Stahlrohr";
        p.Rau.RauK[1] = 0.045f;
        p.Grd.Rhof = 998;
        p.Grd.Etaf = 0.001f;
        p.Grd.KsVor = 0.1f;
        p.Grd.TimTxt = "s";
        p.T(0, 0).Ok = kTrue;
    }

    static bool grau(const Eingabefeld* t) {
        return t->gesperrt() && t->palette().color(QPalette::Base) == gesperrtFarbe();
    }
    static void waehlen(QComboBox* c, int eintrag) {
        c->setCurrentIndex(eintrag);
        emit c->activated(eintrag);
    }
    static void tippen(QLineEdit* t, const QString& text) {
        t->selectAll();
        QTest::keyClicks(t, text);
    }
};

TEST_F(FrmGrundlagenTest, OpensWithTheProjectsBasicsAndChangesNothing) {
    p.Grd.FluidNr = 1;
    p.Grd.Rhof = 999.7f;
    p.Grd.Etaf = 0.001307f;
    const Projekt vorher = p;
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Grundlagen      Haus"));
    EXPECT_EQ(f.cboFluid->count(), 3);
    EXPECT_EQ(f.cboFluid->currentText(), QStringLiteral("Wasser 10 Grad"));
    EXPECT_EQ(f.txtRhof->text(), QStringLiteral("999.7"));
    EXPECT_EQ(f.txtEtaf->text(), QStringLiteral("0.001307"));
    EXPECT_TRUE(grau(f.txtRhof));
    EXPECT_TRUE(grau(f.txtEtaf));
    EXPECT_EQ(f.cboKv->currentText(), QStringLiteral("Werte eingeben"));
    EXPECT_FALSE(f.txtRho0->gesperrt());
    EXPECT_EQ(f.cboKs->currentText(), QStringLiteral("frei"));
    EXPECT_EQ(f.txtKs->text(), QStringLiteral("0.1"));
    EXPECT_FALSE(f.txtKs->gesperrt());
    QStringList zeiten;
    for (int i = 0; i < f.cboTim->count(); ++i) zeiten << f.cboTim->itemText(i);
    EXPECT_EQ(zeiten, (QStringList{"Sekunde [s]", "Stunde    [h]"}));
    EXPECT_EQ(f.lblTim->text(), QStringLiteral("Zeiteinheit für  m', V', kv"));
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe"));

    // walking through every field and closing leaves the project as it was
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.cboFluid, f.txtRhof, f.txtEtaf, f.cboKv, f.txtRho0,
                                         f.txtDp0, f.cboKs, f.txtKs, f.cboTim, f.cboFluid}) {
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
    }
    f.close();
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    EXPECT_EQ(p.Grd.Rhof, vorher.Grd.Rhof);
    EXPECT_EQ(p.Grd.Etaf, vorher.Grd.Etaf);
    EXPECT_EQ(p.Grd.KsVor, vorher.Grd.KsVor);
    EXPECT_EQ(p.Grd.Tim, vorher.Grd.Tim);
    EXPECT_EQ(d.nachrichten.size(), 0u);
}

TEST_F(FrmGrundlagenTest, OpeningReappliesTheChosenTableRowsBeforeTheReference) {
    p.Grd.FluidNr = 1; // values in the project differ from the table row
    p.Grd.KvStd = 2;
    p.Grd.KsNr = 1;
    frmGrundlagen f(p, d, lage);
    EXPECT_EQ(p.Grd.Rhof, 999.7f);
    EXPECT_EQ(p.Grd.Rho0, 1.2f);
    EXPECT_EQ(p.Grd.Dp0, 100.0f);
    EXPECT_EQ(p.Grd.KsVor, 0.045f);
    EXPECT_TRUE(grau(f.txtKs));
    test::zeigen(f);
    f.close();
    EXPECT_EQ(p.Geaendert, kFalse);
}

TEST_F(FrmGrundlagenTest, KvStandardsLockAndUnlockTheirFields) {
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    waehlen(f.cboKv, 1);
    EXPECT_EQ(f.txtRho0->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.txtDp0->text(), QStringLiteral("100000"));
    EXPECT_EQ(p.Grd.KvStd, 1);
    EXPECT_EQ(p.Grd.Rho0, 1000.0f);
    EXPECT_EQ(p.Grd.Dp0, 100000.0f);
    EXPECT_TRUE(grau(f.txtRho0));
    EXPECT_TRUE(grau(f.txtDp0));
    waehlen(f.cboKv, 0);
    EXPECT_FALSE(f.txtRho0->gesperrt());
    EXPECT_EQ(f.txtRho0->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(p.Grd.Rho0, 1000.0f);
    EXPECT_EQ(p.Grd.Dp0, 100000.0f);
    EXPECT_EQ(f.txtDp0->text(), QStringLiteral("100000"));
    waehlen(f.cboKv, 2);
    EXPECT_EQ(p.Grd.Rho0, 1.2f);
    EXPECT_EQ(p.Grd.Dp0, 100.0f);
    EXPECT_EQ(f.txtRho0->text(), QStringLiteral("1.2"));
    // a locked field takes no typing
    tippen(f.txtDp0, QStringLiteral("5"));
    EXPECT_EQ(p.Grd.Dp0, 100.0f);
}

TEST_F(FrmGrundlagenTest, FluidRowAboveZeroAndRowZero) {
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    EXPECT_FALSE(f.txtRhof->gesperrt());
    waehlen(f.cboFluid, 2);
    EXPECT_EQ(p.Grd.FluidNr, 2);
    EXPECT_EQ(p.Grd.Rhof, 1.204f);
    EXPECT_EQ(p.Grd.Etaf, 0.0000182f);
    EXPECT_TRUE(grau(f.txtRhof));
    waehlen(f.cboFluid, 0);
    EXPECT_EQ(p.Grd.FluidNr, 0);
    EXPECT_FALSE(f.txtRhof->gesperrt());
    EXPECT_FALSE(f.txtEtaf->gesperrt());
    EXPECT_EQ(p.Grd.Rhof, 1.204f);
    tippen(f.txtRhof, QStringLiteral("1.3"));
    EXPECT_EQ(p.Grd.Rhof, 1.3f);

    // roughness the same way
    waehlen(f.cboKs, 1);
    EXPECT_EQ(p.Grd.KsNr, 1);
    EXPECT_EQ(p.Grd.KsVor, 0.045f);
    EXPECT_TRUE(grau(f.txtKs));
    waehlen(f.cboKs, 0);
    EXPECT_FALSE(f.txtKs->gesperrt());
    EXPECT_EQ(p.Grd.KsVor, 0.045f);
}

TEST_F(FrmGrundlagenTest, TimeUnitChangesNoStoredFlow) {
    p.T(1, 1).Mpin = 0.1f;
    p.T(1, 1).Vpin = 0.0001f;
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    waehlen(f.cboTim, 1);
    EXPECT_EQ(p.Grd.Tim, 1);
    EXPECT_EQ(p.Grd.TimTxt, "h");
    EXPECT_EQ(p.T(1, 1).Mpin, 0.1f);
    EXPECT_EQ(p.T(1, 1).Vpin, 0.0001f);
    waehlen(f.cboTim, 0);
    EXPECT_EQ(p.Grd.TimTxt, "s");
    QTest::keyClick(f.cboTim, Qt::Key_Down); // chosen with the keyboard
    EXPECT_EQ(p.Grd.Tim, 1);
    EXPECT_EQ(p.T(1, 1).Mpin, 0.1f);
}

TEST_F(FrmGrundlagenTest, TypingStoresAtOnceALetterIsNotStoredLeavingMarks) {
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    f.txtRhof->setFocus();
    QTRY_VERIFY(f.txtRhof->hasFocus());
    EXPECT_EQ(f.txtRhof->palette().color(QPalette::Base), fokusFarbe());
    QTRY_COMPARE(f.txtRhof->selectedText(), QStringLiteral("998"));
    QTest::keyClicks(f.txtRhof, QStringLiteral("a"));
    EXPECT_EQ(p.Grd.Rhof, 998.0f);
    EXPECT_EQ(p.Geaendert, kFalse); // not before the field is left
    f.txtRhof->selectAll();
    QTest::keyClicks(f.txtRhof, QStringLiteral("1000"));
    EXPECT_EQ(p.Grd.Rhof, 1000.0f);
    f.txtEtaf->setFocus();
    QTRY_VERIFY(f.txtEtaf->hasFocus());
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
}

TEST_F(FrmGrundlagenTest, SmallChangesMarkTooAndEscapeChecksBeforeClosing) {
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    f.txtEtaf->setFocus();
    QTRY_VERIFY(f.txtEtaf->hasFocus());
    tippen(f.txtEtaf, QStringLiteral("0.0011"));
    EXPECT_EQ(p.Grd.Etaf, 0.0011f);
    f.move(200, 150);
    QTest::keyClick(f.txtEtaf, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_NE(lage.links, 0);
    EXPECT_NE(lage.oben, 0);
}

TEST_F(FrmGrundlagenTest, HelpKeyAndRegionalNumbers) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    p.Grd.Rhof = 998.2f;
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.txtRhof->text(), QStringLiteral("998,2"));
    tippen(f.txtRhof, QStringLiteral("1000,5"));
    EXPECT_EQ(p.Grd.Rhof, 1000.5f);
    tippen(f.txtRhof, QStringLiteral("1.000")); // a point is a decimal point too
    EXPECT_EQ(p.Grd.Rhof, 1.0f);

    QSignalSpy hilfe(&f, &FensterBasis::hilfe);
    QTest::keyClick(f.cboTim, Qt::Key_F1);
    ASSERT_EQ(hilfe.count(), 1);
    EXPECT_EQ(hilfe.at(0).at(0).toString(), QStringLiteral("3_Druckverlust.hlp"));
}

TEST_F(FrmGrundlagenTest, RowsTheListsDoNotOfferAreKept) {
    p.Grd.FluidNr = 7; // no such row in the table
    p.Grd.KvStd = 5;
    p.Grd.Tim = 3;
    frmGrundlagen f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.cboFluid->currentIndex(), -1);
    EXPECT_FALSE(f.txtRhof->gesperrt());
    EXPECT_EQ(p.Grd.FluidNr, 7);
    EXPECT_EQ(p.Grd.Rhof, 998.0f);
    EXPECT_EQ(f.cboKv->currentIndex(), -1);
    EXPECT_EQ(p.Grd.KvStd, 5);
    EXPECT_EQ(p.Grd.Tim, 3);
    f.close();
    EXPECT_EQ(p.Geaendert, kFalse);
}

} // namespace
