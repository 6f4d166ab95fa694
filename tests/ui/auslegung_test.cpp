// The windows of sizing and of the flow from a heat load, on the heating
// example: what they start with, what they compute as the user types, and
// what they answer; and how the section editor and the strand overview open
// them and take their answers.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stoffwertdatei.hpp"
#include "model/formatnum.hpp"
#include "model/verlauf.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "teilstrhilfe.hpp"
#include "ui/frmdimensionieren.hpp"
#include "ui/frmgroesse.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmteilstr.hpp"
#include "ui/frmwaermelast.hpp"

using namespace vornak;

namespace {

const std::string kDaten = std::string(VORNAK_SOURCE_DIR) + "/data";

void tippen(QLineEdit* t, const QString& text) {
    t->selectAll();
    QTest::keyClicks(t, text);
}

// Works every modal window that opens while `oeffnen` runs, each once, in the
// order they open; returns how many there were.
int modaleFenster(const std::function<void(QWidget*)>& handeln,
                  const std::function<void()>& oeffnen) {
    int anzahl = 0;
    QPointer<QWidget> zuletzt;
    QTimer suche; // stops with this scope, so it never outlives the test
    suche.setInterval(10);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == zuletzt || !w->isVisible()) return;
        zuletzt = w;
        ++anzahl;
        handeln(w);
    });
    suche.start();
    oeffnen();
    return anzahl;
}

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

// ---- The section editor ----------------------------------------------------

class EditorTest : public AuslegungTest {
  protected:
    FensterLage multiLage;

    EditorTest() {
        // The table of heat capacities and the limits come from the program's folder.
        p->ProgPfad = kDaten;
        p->Sb = 1;
        p->NbStart = 1;
        p->Geaendert = kFalse;
    }
    Teilstrecke& t() { return p->T(1, 1); }
};

TEST_F(EditorTest, F2InTheFlowBoxWritesTheFlowFromAHeatLoadInTheProjectsTimeUnit) {
    // 10 kW at 20 K in water of 70 C (c_p 4.1881): 0.119386 kg/s. Beyond the
    // table (110 C) the last row's c_p 4.2106 counts and the window says so.
    struct Fall {
        int tim;
        const char* t;
        double mp; // kg/s
        bool warnung;
    };
    for (const Fall& fall : {Fall{1, "70", 10000 / (4.1881 * 20) / 1000, false},
                             Fall{0, "70", 10000 / (4.1881 * 20) / 1000, false},
                             Fall{1, "110", 10000 / (4.2106 * 20) / 1000, true}}) {
        SCOPED_TRACE(std::string(fall.t) + " C, Tim " + std::to_string(fall.tim));
        p->Grd.Tim = static_cast<Int>(fall.tim);
        p->Grd.TimTxt = fall.tim == 1 ? "h" : "s";
        t().Mpin = 0;
        t().Vpin = 0.5f; // a volume flow is replaced by the mass flow
        p->Geaendert = kFalse;
        frmTeilstr f(*p, d, lage, multiLage);
        test::zeigen(f);
        QString warnung;
        const int fenster = modaleFenster(
            [&](QWidget* w) {
                auto* q = qobject_cast<frmWaermelast*>(w);
                ASSERT_NE(q, nullptr);
                tippen(q->txtT, QString::fromLatin1(fall.t));
                tippen(q->txtQ, QStringLiteral("10000"));
                tippen(q->txtDT, QStringLiteral("20"));
                warnung = q->lblWarnung->text();
                q->cmdUebernehmen->click();
            },
            [&] {
                f.txtVpin->setFocus(Qt::TabFocusReason);
                QTest::keyClick(f.txtVpin, Qt::Key_F2);
            });
        EXPECT_EQ(fenster, 1);
        EXPECT_EQ(warnung.isEmpty(), !fall.warnung) << warnung.toStdString();
        const double faktor = fall.tim == 1 ? 3600 : 1;
        EXPECT_NEAR(t().Mpin, fall.mp * faktor, 1e-5 * fall.mp * faktor);
        EXPECT_EQ(t().Vpin, 0);
        EXPECT_NEAR(t().Mp, fall.mp, 1e-6); // the section calculated with it
        EXPECT_EQ(static_cast<Real>(f.txtMpin->wert()), t().Mpin);
        EXPECT_TRUE(f.txtMpin->isEnabled());
        EXPECT_EQ(p->Geaendert, kTrue);
        // The box that holds the flow now has the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(f.txtMpin->hasFocus());
    }
}

TEST_F(EditorTest, QButtonOpensTheSameWindowAndEscChangesNothing) {
    frmTeilstr f(*p, d, lage, multiLage);
    test::zeigen(f);
    const Teilstrecke vorher = t();
    const int fenster = modaleFenster(
        [](QWidget* w) {
            ASSERT_NE(qobject_cast<frmWaermelast*>(w), nullptr);
            QTest::keyClick(w, Qt::Key_Escape);
        },
        [&] { f.cmdQ->click(); });
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(t().Mpin, vorher.Mpin);
    EXPECT_EQ(t().Vpin, vorher.Vpin);
    EXPECT_EQ(p->Geaendert, kFalse);
}

TEST_F(EditorTest, ProposalWritesTheSizeAndTheSectionShowsItsRAndV) {
    t().Dia = 0; // entered without a size
    frmTeilstr f(*p, d, lage, multiLage);
    test::zeigen(f);
    ASSERT_EQ(t().RK, 0);
    EXPECT_TRUE(f.cmdDim->isVisible());
    Groesse genommen;
    Vorschlag vorschlag;
    const int fenster = modaleFenster(
        [&](QWidget* w) {
            auto* g = qobject_cast<frmGroesse*>(w);
            ASSERT_NE(g, nullptr);
            tippen(g->felder.txtRmax, QStringLiteral("20"));
            ASSERT_EQ(g->vorschlag().ergebnis, Vorschlag::Ergebnis::Groesse);
            vorschlag = g->vorschlag();
            genommen = g->reihe()->groessen[static_cast<std::size_t>(vorschlag.index)];
            g->cmdUebernehmen->click();
        },
        [&] {
            f.txtDia->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.txtDia, Qt::Key_F3);
        });
    ASSERT_EQ(fenster, 1);
    // The size is in the section and its calculation shows what was proposed.
    EXPECT_EQ(t().Dia, genommen.Dia);
    EXPECT_EQ(t().Rr, vorschlag.Rr);
    EXPECT_EQ(t().Vv, vorschlag.Vv);
    EXPECT_LE(t().Rr, 20);
    EXPECT_LE(t().Vv, 1);
    EXPECT_EQ(static_cast<Real>(f.txtDia->wert()), genommen.Dia);
    EXPECT_EQ(f.lblRr->text(), QString::fromStdString(formatNum(t().Rr, 8, 2, ',')));
    EXPECT_EQ(f.lblVv->text(), QString::fromStdString(formatNum(t().Vv, 8, 3, ',')));
    EXPECT_EQ(p->Geaendert, kTrue);

    // The button, a rectangular duct with a fixed height: the form follows.
    p->Geaendert = kFalse;
    modaleFenster(
        [&](QWidget* w) {
            auto* g = qobject_cast<frmGroesse*>(w);
            ASSERT_NE(g, nullptr);
            g->cboReihe->setCurrentIndex(g->cboReihe->findText(QString::fromUtf8(kReiheRechteck)));
            tippen(g->felder.txtHoehe, QStringLiteral("0,1"));
            g->cmdUebernehmen->click();
        },
        [&] { f.cmdDim->click(); });
    EXPECT_EQ(t().RK, 1);
    EXPECT_EQ(t().A2, 0.1f);
    EXPECT_EQ(f.cboRK->currentIndex(), 1);
    EXPECT_TRUE(f.txtA1->isVisible());
    EXPECT_EQ(f.txtA2->text(), QStringLiteral("0,1"));
    EXPECT_EQ(p->Geaendert, kTrue);

    // Esc takes nothing; a general form has no series to propose from.
    p->Geaendert = kFalse;
    const Real a1 = t().A1;
    modaleFenster([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
                  [&] {
                      f.txtA1->setFocus(Qt::TabFocusReason);
                      QTest::keyClick(f.txtA1, Qt::Key_F3);
                  });
    EXPECT_EQ(t().A1, a1);
    EXPECT_EQ(p->Geaendert, kFalse);
    f.cboRK->setCurrentIndex(2);
    emit f.cboRK->activated(2);
    EXPECT_FALSE(f.cmdDim->isVisible());
}

// ---- The strand overview ----------------------------------------------------

TEST(AuslegungUebersicht, SizingIsOneStepThenTheNetworkCalculatesAndTheListShowsIt) {
    test::DeutschesFormat format;
    Projekt p;
    ASSERT_TRUE(StartdateienLesen(p, kDaten).ok);
    p.ProgPfad = kDaten;
    p.Obco = "Neu";
    // A new network with flows, lengths and points only: a main strand and a
    // branch that refers to it.
    test::wasser(p);
    test::strang(p, 1, "Haupt", 3);
    test::strang(p, 2, "Zweig", 2, 1, "P1", "P3", "Z", 180);
    for (int S = 1; S <= 2; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N) p.T(N, S).Dia = 0;
    p.T(1, 1).Mpin = 540; // the branch's flow joins the main strand
    // The branch is short and its valve takes up what the main strand loses more.
    p.T(1, 2).Lang = p.T(2, 2).Lang = 1;
    p.T(2, 1).Zeta[0] = 5;
    p.T(2, 1).Anz[0] = 1;
    p.T(1, 2).Sto = 3;
    p.Geaendert = kFalse;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    frmStraenge f(p, d, lage);
    Verlauf verlauf;
    verlauf.zuruecksetzen(p);
    f.verlaufTeilen(verlauf);
    test::zeigen(f);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse); // without sizes it does not calculate

    // The whole network, each section with its own series.
    QStringList liste;
    QString kopf;
    auto listeLesen = [&](QWidget* w) {
        auto* e = qobject_cast<frmDimErgebnis*>(w);
        ASSERT_NE(e, nullptr);
        liste = test::listenZeilen(e->lstErgebnis);
        kopf = e->lblKopf->text();
        e->cmdOk->click();
    };
    int fenster = modaleFenster(
        [&](QWidget* w) {
            if (auto* j = qobject_cast<frmDimensionieren*>(w)) {
                EXPECT_FALSE(j->optStrang->isEnabled()); // no strand marked
                EXPECT_TRUE(j->optNetz->isChecked());
                j->cmdDimensionieren->click();
                return;
            }
            listeLesen(w);
        },
        [&] { f.cmdDimensionieren->click(); });
    EXPECT_EQ(fenster, 2);
    EXPECT_EQ(verlauf.schritte(), 1u);
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kTrue) << f.lblMeld->text().toStdString();
    EXPECT_EQ(f.lblMeld->text().trimmed(), QString());
    for (int S = 1; S <= 2; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N) {
            SCOPED_TRACE(std::to_string(S) + "/" + std::to_string(N));
            EXPECT_GT(p.T(N, S).Dia, 0);
            EXPECT_LE(p.T(N, S).Rr, 120);
            EXPECT_LE(p.T(N, S).Vv, 1);
        }
    EXPECT_TRUE(kopf.startsWith(QStringLiteral("5 Teilstrecken mit neuer Grösse, 0 ohne")))
        << kopf.toStdString();
    ASSERT_EQ(liste.size(), 6);
    EXPECT_TRUE(liste[1].startsWith(QStringLiteral("  1   1  0   "))) << liste[1].toStdString();

    // The branch marked, all its sections, a limit no size keeps: listed, unchanged.
    test::zeileMarkieren(f.lstStraenge, 1);
    const Real dia = p.T(1, 2).Dia;
    fenster = modaleFenster(
        [&](QWidget* w) {
            if (auto* j = qobject_cast<frmDimensionieren*>(w)) {
                EXPECT_TRUE(j->optStrang->isChecked());
                j->optAlle->setChecked(true);
                tippen(j->felder.txtRmax, QStringLiteral("0,001"));
                j->cmdDimensionieren->click();
                return;
            }
            listeLesen(w);
        },
        [&] { f.cmdDimensionieren->click(); });
    EXPECT_EQ(fenster, 2);
    EXPECT_EQ(verlauf.schritte(), 1u); // nothing changed, no step
    EXPECT_EQ(p.T(1, 2).Dia, dia);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0], QStringLiteral("  S   N  alt          ohne passende Grösse"));
    EXPECT_TRUE(liste[1].startsWith(QStringLiteral("  2   1  "))) << liste[1].toStdString();
    EXPECT_TRUE(kopf.startsWith(QStringLiteral("0 Teilstrecken mit neuer Grösse, 2 ohne")));

    // Esc in the job window does nothing; undo takes every size back at once.
    fenster = modaleFenster([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
                            [&] { f.cmdDimensionieren->click(); });
    EXPECT_EQ(fenster, 1);
    ASSERT_TRUE(verlauf.rueckgaengig(p));
    for (int S = 1; S <= 2; ++S)
        for (int N = 1; N <= p.St(S).NTs; ++N) EXPECT_EQ(p.T(N, S).Dia, 0);
}

} // namespace
