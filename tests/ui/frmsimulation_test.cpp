#include "ui/frmsimulation.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "calc/berechnung.hpp"
#include "fensterhilfe.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;

namespace {

// Head strand 1: PU -> A (9 kPa at 3 kg/s), A -> B (a valve of known pressure
// drop, 10 kPa at 1 kg/s), B -> KR (9 kPa at 3 kg/s); strands 2 and 3 from A to
// B with 1 kg/s and a valve that takes up the rest. Water, flows per second.
// With one branch closed and constant head: 2.494 kg/s, 1.247 through the open
// branch (+24.7 %), 15556 Pa across A - B.
class FrmSimulationTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    QTemporaryDir grenzen; // no Auslegungsgrenzen.txt: the defaults, 20 kPa
    DruckBereich wahl;     // the choices the window shares with the print window

    FrmSimulationTest() {
        p.Obco = "Teillast";
        p.Grd.Rhof = 1000;
        p.Grd.Etaf = 0.001f;
        p.Grd.KvStd = 1;
        p.Grd.Rho0 = 1000;
        p.Grd.Dp0 = 100000;
        p.Grd.Tim = 0;
        p.Grd.TimTxt = "s";
        auto ts = [&](int S, int N, const char* ende, float mp, Int sto, float dp) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbez = "TS" + std::to_string(N);
            t.Pte = ende;
            t.Mpin = mp;
            t.Par = 1;
            t.Sto = sto;
            t.Dpin = dp;
        };
        p.St(1).Rbez = "Kreis";
        p.T(0, 1).Pte = "PU";
        ts(1, 1, "A", 3, 2, 9000);
        ts(1, 2, "B", 1, 2, 10000);
        ts(1, 3, "KR", 3, 2, 9000);
        p.St(1).NTs = 3;
        for (int S : {2, 3}) {
            p.St(S).Rbez = "Ast " + std::to_string(S);
            p.St(S).Stref = 1;
            p.T(0, S).Pte = "A";
            ts(S, 1, "B", 1, 3, 0);
            p.St(S).NTs = 1;
        }
        // As a project read from its file: the results of a calculation in place.
        NetzBerechnen(p);
    }

    static int zeileVon(const frmSimulation& f, int S) {
        for (int z = 0; z < f.tblFall->rowCount(); ++z)
            if (f.tblFall->item(z, 0)->text() == QString::number(S)) return z;
        return -1;
    }
};

} // namespace

TEST_F(FrmSimulationTest, CasesTableAndClosedStrands) {
    frmSimulation f(p, d, lage, grenzen.path().toStdString(), wahl);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Simulation      Teillast"));
    ASSERT_EQ(f.cboFall->count(), 3) << f.lblMeld->text().toStdString();
    EXPECT_EQ(f.cboFall->itemText(1), QStringLiteral("nur Strang 2 offen"));
    // Every section has a valve here: five lines; at design exact.
    ASSERT_EQ(f.tblFall->rowCount(), 5);
    EXPECT_EQ(f.tblFall->item(zeileVon(f, 2), 4)->text(), QStringLiteral("1.0000"));
    EXPECT_EQ(f.lblPumpe->text(), QStringLiteral("Kreis 1: 3.0000 kg/s, 28000 Pa"));
    EXPECT_EQ(f.lstEmpfehlung->item(0)->text(),
              QStringLiteral("Kein Stellorgan über der Geräuschgrenze"));
    EXPECT_TRUE(f.lblMeld->text().isEmpty());

    // Only strand 2 open: it gets a quarter more; strand 3 is closed.
    f.cboFall->setCurrentIndex(1);
    const int zwei = zeileVon(f, 2);
    EXPECT_EQ(f.tblFall->item(zwei, 4)->text(), QStringLiteral("1.2472"));
    EXPECT_EQ(f.tblFall->item(zwei, 5)->text(), QStringLiteral("+24.7"));
    EXPECT_EQ(f.tblFall->item(zwei, 5)->background().color(), QColor(255, 192, 128));
    EXPECT_EQ(f.tblFall->item(zwei, 6)->text(), QStringLiteral("15556"));
    EXPECT_EQ(f.tblFall->item(zeileVon(f, 3), 7)->text(), QStringLiteral("geschlossen"));

    // The fixed-speed curve gives more head at part load; the case stays chosen.
    f.cboPumpe->setCurrentIndex(2);
    EXPECT_EQ(f.cboFall->currentIndex(), 1);
    EXPECT_EQ(f.tblFall->item(zeileVon(f, 2), 4)->text(), QStringLiteral("1.2983"));

    // Ticking strand 3 adds the case of the user's choice.
    ASSERT_EQ(f.lstZu->count(), 3);
    f.lstZu->item(2)->setCheckState(Qt::Checked);
    ASSERT_EQ(f.cboFall->count(), 4);
    EXPECT_EQ(f.cboFall->itemText(3), QStringLiteral("Auswahl geschlossen"));
    EXPECT_EQ(f.ergebnis().faelle[3].geschlossen, std::vector<int>{3});
    EXPECT_TRUE(d.nachrichten.empty());

    // The choices are kept for the report's appendix and for the window's
    // next opening.
    EXPECT_EQ(wahl.pumpe, PumpenArt::Kennlinie);
    EXPECT_EQ(wahl.geschlossen, std::vector<int>{3});
    frmSimulation wieder(p, d, lage, grenzen.path().toStdString(), wahl);
    test::zeigen(wieder);
    EXPECT_EQ(wieder.cboPumpe->currentIndex(), 2);
    ASSERT_EQ(wieder.lstZu->count(), 3);
    EXPECT_EQ(wieder.lstZu->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(wieder.lstZu->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(wieder.cboFall->count(), 4);
}

TEST_F(FrmSimulationTest, DoubleClickOpensTheSectionAndFaultsShowRed) {
    frmSimulation f(p, d, lage, grenzen.path().toStdString(), wahl);
    test::zeigen(f);
    QSignalSpy oeffnen(&f, &frmSimulation::teilstreckeOeffnen);
    emit f.tblFall->cellDoubleClicked(zeileVon(f, 3), 2);
    ASSERT_EQ(oeffnen.count(), 1);
    EXPECT_EQ(p.Sb, 3);
    EXPECT_EQ(p.NbStart, 1);

    // A branch whose valve cannot take up the rest: the network is not
    // correct, and the window says so instead of showing flows.
    p.T(1, 2).Lang = 10;
    p.T(1, 2).Dia = 0.01f;
    p.T(1, 2).Ks = 0.1f;
    QWidget anderes;
    test::zeigen(anderes);
    test::zeigen(f);
    EXPECT_EQ(f.lblMeld->text(), QStringLiteral(" Das Netz ist nicht korrekt berechnet."));
    EXPECT_EQ(f.lblMeld->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(f.tblFall->rowCount(), 0);
}
