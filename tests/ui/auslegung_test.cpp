// The windows of sizing and of the flow from a heat load, on the heating
// example: what they start with, what they compute as the user types, and
// what they answer.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stoffwertdatei.hpp"
#include "skriptdialoge.hpp"
#include "teilstrhilfe.hpp"
#include "ui/eingabefeld.hpp"
#include "ui/frmdimensionieren.hpp"
#include "ui/frmgroesse.hpp"
#include "ui/frmwaermelast.hpp"

using namespace vornak;

namespace {

const std::string kDaten = std::string(VORNAK_SOURCE_DIR) + "/data";

class AuslegungTest : public ::testing::Test {
  protected:
    test::DeutschesFormat format;
    std::unique_ptr<Projekt> p = std::make_unique<Projekt>();
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    Stoffwerte stoffe;

    AuslegungTest() {
        EXPECT_TRUE(StartdateienLesen(*p, kDaten).ok);
        EXPECT_TRUE(ProjektLesen(*p, std::string(VORNAK_SOURCE_DIR) +
                                         "/examples/Heizung-Einfamilienhaus.dp")
                        .ok);
        EXPECT_TRUE(StoffwerteLesen(stoffe, kDaten).ok);
        NetzBerechnen(*p);
    }

    static void tippen(QLineEdit* t, const QString& text) {
        t->selectAll();
        QTest::keyClicks(t, text);
    }
};

TEST_F(AuslegungTest, FlowFromAHeatLoad) {
    // The example runs with water 70 °C and flows per hour.
    frmWaermelast w(*p, d, lage, stoffe, "");
    EXPECT_EQ(w.cboMedium->currentText(), QStringLiteral("Wasser"));
    EXPECT_EQ(w.txtT->text(), QStringLiteral("70"));
    EXPECT_EQ(w.txtCp->text(), QStringLiteral("4,1881"));
    EXPECT_FALSE(w.optLuftwechsel->isEnabled());
    EXPECT_FALSE(w.cmdUebernehmen->isEnabled());
    tippen(w.txtQ, QStringLiteral("10000"));
    tippen(w.txtDT, QStringLiteral("20"));
    // 10000 W / (4.1881 kJ/(kg K) x 20 K) = 0.119386 kg/s = 429.79 kg/h
    EXPECT_NEAR(w.ergebnis().eintrag, 429.79, 0.01);
    EXPECT_TRUE(w.ergebnis().masse);
    EXPECT_TRUE(w.lblErgebnis->text().startsWith(QStringLiteral("m' = 429,79 kg/h")))
        << w.lblErgebnis->text().toStdString();
    EXPECT_EQ(w.lblWarnung->text(), QString());
    // Outside the table: the last row, and the window says so.
    tippen(w.txtT, QStringLiteral("110"));
    EXPECT_EQ(w.txtCp->text(), QStringLiteral("4,2106"));
    EXPECT_EQ(w.lblWarnung->text(),
              QStringLiteral("Wasser: Tabelle von 0 bis 95 °C, c_p und Dichte bei 95 °C"));
    // A c_p typed by hand stays until the medium or the temperature changes.
    tippen(w.txtCp, QStringLiteral("4"));
    EXPECT_NEAR(w.ergebnis().eintrag, 10000 / 80000.0 * 3600, 0.01);
    w.cboMedium->setCurrentIndex(w.cboMedium->findText(QStringLiteral("Propylenglykol 40 %")));
    EXPECT_NE(w.txtCp->text(), QStringLiteral("4"));

    std::optional<WaermelastErgebnis> antwort;
    test::mitModalemDialog([&](QWidget*) { w.cmdUebernehmen->click(); },
                           [&] { antwort = w.exec(); });
    ASSERT_TRUE(antwort.has_value());
    EXPECT_EQ(antwort->eintrag, w.ergebnis().eintrag);
}

TEST_F(AuslegungTest, FlowFromAnAirChangeForAGas) {
    p->Grd.Rhof = 1.204f;
    p->Grd.FluidNr = 0;
    p->Grd.Tim = 0;
    frmWaermelast w(*p, d, lage, stoffe, "");
    EXPECT_EQ(w.cboMedium->currentText(), QStringLiteral("Luft"));
    ASSERT_TRUE(w.optLuftwechsel->isEnabled());
    w.optLuftwechsel->setChecked(true);
    EXPECT_FALSE(w.txtQ->isEnabled());
    tippen(w.txtN, QStringLiteral("2"));
    tippen(w.txtV, QStringLiteral("450"));
    EXPECT_FALSE(w.ergebnis().masse);
    EXPECT_FLOAT_EQ(w.ergebnis().eintrag, 0.25f); // 900 m3/h in m3/s
    // Without the table the window says why, and c_p can still be typed.
    const Stoffwerte leer;
    frmWaermelast ohne(*p, d, lage, leer, "Fehler beim Öffnen von Waermekapazitaet.txt: fehlt");
    EXPECT_TRUE(ohne.lblWarnung->text().startsWith(QStringLiteral("Fehler beim Öffnen")));
    tippen(ohne.txtCp, QStringLiteral("1,006"));
    tippen(ohne.txtQ, QStringLiteral("1006"));
    tippen(ohne.txtDT, QStringLiteral("10"));
    EXPECT_NEAR(ohne.ergebnis().mp, 0.1, 1e-6);
}

TEST_F(AuslegungTest, SizeProposalForOneSection) {
    // Section 1 of strand 1: the boiler's main, threaded pipe DN 25.
    frmGroesse w(*p, d, lage, 1, 1, Auslegungsgrenzen{});
    ASSERT_NE(w.reihe(), nullptr);
    EXPECT_EQ(w.reihe()->name, "Gewinderohr M");
    EXPECT_EQ(w.felder.txtRmax->text(), QStringLiteral("120"));
    EXPECT_EQ(w.felder.txtVmax->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.felder.txtHoehe->isEnabled());
    ASSERT_EQ(w.vorschlag().ergebnis, Vorschlag::Ergebnis::Groesse);
    const Vorschlag soll = groesseVorschlagen(*p, 1, 1, *w.reihe(), {120, 1, 0});
    EXPECT_EQ(w.vorschlag().index, soll.index);
    EXPECT_EQ(w.vorschlag().Rr, soll.Rr);
    EXPECT_TRUE(w.lblVorschlagWert->text().startsWith(
        qs(w.reihe()->groessen[static_cast<std::size_t>(soll.index)].text)));
    // A tighter limit: a larger size.
    tippen(w.felder.txtRmax, QStringLiteral("20"));
    EXPECT_GT(w.vorschlag().index, soll.index);
    EXPECT_LE(w.vorschlag().Rr, 20);
    // Rectangular ducts: the aspect ratio and the height apply.
    w.cboReihe->setCurrentIndex(w.cboReihe->findText(QString::fromUtf8(kReiheRechteck)));
    EXPECT_TRUE(w.felder.txtHoehe->isEnabled());
    tippen(w.felder.txtHoehe, QStringLiteral("0,1"));
    ASSERT_EQ(w.vorschlag().ergebnis, Vorschlag::Ergebnis::Groesse);
    EXPECT_EQ(w.reihe()->groessen[static_cast<std::size_t>(w.vorschlag().index)].A2, 0.1f);
    // More than any size of the series: nothing to take.
    tippen(w.felder.txtRmax, QStringLiteral("0,001"));
    EXPECT_EQ(w.vorschlag().ergebnis, Vorschlag::Ergebnis::KeineGroesse);
    EXPECT_FALSE(w.cmdUebernehmen->isEnabled());
    tippen(w.felder.txtRmax, QStringLiteral("120"));

    std::optional<Groesse> antwort;
    test::mitModalemDialog([&](QWidget*) { w.cmdUebernehmen->click(); },
                           [&] { antwort = w.exec(); });
    ASSERT_TRUE(antwort.has_value());
    EXPECT_EQ(antwort->RK, 1);
    EXPECT_EQ(antwort->A2, 0.1f);
    // Esc answers nothing.
    frmGroesse abbruch(*p, d, lage, 1, 1, Auslegungsgrenzen{});
    test::mitModalemDialog([&](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); },
                           [&] { antwort = abbruch.exec(); });
    EXPECT_FALSE(antwort.has_value());
}

TEST_F(AuslegungTest, SizingJobFromTheWindow) {
    frmDimensionieren w(*p, d, lage, 3, Auslegungsgrenzen{});
    EXPECT_TRUE(w.optStrang->isChecked());
    EXPECT_TRUE(w.optOhneGroesse->isChecked());
    Dimensionierung a = w.auftrag();
    EXPECT_EQ(a.strang, 3);
    EXPECT_FALSE(a.alle);
    EXPECT_EQ(a.reihe, -1);
    EXPECT_EQ(a.grenzen.rMax, 120);
    w.optNetz->setChecked(true);
    w.optAlle->setChecked(true);
    w.cboReihe->setCurrentIndex(w.cboReihe->findText(QStringLiteral("Kupferrohr")));
    tippen(w.felder.txtVmax, QStringLiteral("0,8"));
    a = w.auftrag();
    EXPECT_EQ(a.strang, 0);
    EXPECT_TRUE(a.alle);
    ASSERT_GE(a.reihe, 0);
    EXPECT_EQ(a.reihen[static_cast<std::size_t>(a.reihe)].name, "Kupferrohr");
    EXPECT_FLOAT_EQ(static_cast<float>(a.grenzen.vMax), 0.8f);
    // Without a marked strand only the whole network.
    frmDimensionieren netz(*p, d, lage, 0, Auslegungsgrenzen{});
    EXPECT_FALSE(netz.optStrang->isEnabled());
    EXPECT_TRUE(netz.optNetz->isChecked());

    // The list of the result.
    const DimensionierErgebnis e = netzDimensionieren(*p, a);
    frmDimErgebnis liste(*p, d, lage, e);
    EXPECT_EQ(liste.lstErgebnis->count(), static_cast<int>(dimensionierListe(e, ',').size()));
    EXPECT_TRUE(liste.lblKopf->text().startsWith(QString::number(e.geaendert.size())));
}

} // namespace
