// The window "Netzauswertung": its tables follow the section editor, a
// double-click opens the section of the line, the filter, the limits dialog.
#include "ui/frmauswertung.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "basis/eingabefeld.hpp"
#include "calc/grenzen.hpp"
#include "files/dateizugriff.hpp"
#include "hauptfenster.hpp"
#include "teilstrhilfe.hpp"
#include "ui/dlggrenzen.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"

using namespace vornak;

namespace {

// The column of a table whose heading is `titel`; -1 when there is none.
int spalte(const QTableWidget* t, const QString& titel) {
    for (int c = 0; c < t->columnCount(); ++c)
        if (t->horizontalHeaderItem(c)->text() == titel) return c;
    return -1;
}

class Auswertungsfenster : public test::HauptfensterTest {
  protected:
    // Strand 1 "Haupt" A-P1-P2-P3 with 720, 360 and 720 kg/h in DN 20; strand 2
    // "Zweig" from P1 to P2 with 360 kg/h, its second section a valve that
    // takes up the rest.
    void SetUp() override {
        HauptfensterTest::SetUp();
        test::wasser(p);
        test::strang(p, 1, "Haupt", 3, 0, "A", "", "P", 720);
        p.T(2, 1).Mpin = 360;
        test::strang(p, 2, "Zweig", 2, 1, "P1", "P2", "Z", 360);
        p.T(2, 2).Sto = 3;
        p.T(2, 2).Lang = 0;
        p.T(2, 2).Dia = 0;
    }

    frmAuswertung* oeffnen() {
        auto* menue = haupt.findChild<QAction*>(QStringLiteral("mnuAuswertung"));
        EXPECT_NE(menue, nullptr);
        EXPECT_EQ(menue->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        menue->trigger();
        auto* f = qobject_cast<frmAuswertung*>(haupt.fenster(Fenster::Auswertung).data());
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }

    // The line of section (S, N) in a table of sections; -1 when there is none.
    static int zeileVon(const frmAuswertung& f, const QTableWidget* t, int S, int N) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (f.teilstreckeDerZeile(t, r) == std::make_pair(S, N)) return r;
        return -1;
    }

    // A click, then a double-click, as a user's hand does.
    static void doppelklicken(QTableWidget* t, int zeile) {
        QApplication::processEvents();
        t->scrollToItem(t->item(zeile, 0));
        const QRect r = t->visualItemRect(t->item(zeile, 0));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(Auswertungsfenster, TablesFollowAnEditInTheSectionEditor) {
    frmAuswertung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vornak-54      Netzauswertung      "));
    ASSERT_EQ(f->tblKreise->rowCount(), 1);
    EXPECT_EQ(f->tblKreise->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->tblKreise->item(0, spalte(f->tblKreise, QStringLiteral("m' [kg/h]")))->text(),
              QStringLiteral("720.0"));
    const StrangAuswertung* zweig = f->auswertung().strang(2);
    ASSERT_NE(zweig, nullptr);
    ASSERT_TRUE(zweig->mitWerten);
    const double vorher = zweig->reserve;
    const int reserve = spalte(f->tblStraenge, QStringLiteral("Reserve [Pa]"));
    EXPECT_EQ(f->tblStraenge->item(1, reserve)->text(), QString::number(std::lround(vorher)));

    // The branch's first pipe twice as long in the section editor: it needs
    // one more pipe's drop, and its valve keeps that much less in reserve.
    p.Sb = 2;
    p.NbStart = 1;
    frmTeilstr* t = haupt.TeilstreckeZeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    const double rohr = p.T(1, 2).Dp;
    test::tippen(*t, t->txtLang, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(p.T(1, 2).Lang, 10);

    test::zeigen(*f);
    const double nachher = f->auswertung().strang(2)->reserve;
    EXPECT_NEAR(nachher, vorher - rohr, 0.5);
    EXPECT_EQ(f->tblStraenge->item(1, reserve)->text(), QString::number(std::lround(nachher)));
    const int zeile = zeileVon(*f, f->tblTeilstrecken, 2, 1);
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(f->tblTeilstrecken->item(zeile, spalte(f->tblTeilstrecken, QStringLiteral("L [m]")))
                  ->text(),
              QStringLiteral("10"));
    // the evaluation's columns at the end of the line: the reserve of its strand
    EXPECT_EQ(
        f->tblTeilstrecken->item(zeile, spalte(f->tblTeilstrecken, QStringLiteral("Reserve [Pa]")))
            ->text(),
        QString::number(nachher, 'f', 1));
}

TEST_F(Auswertungsfenster, DoubleClickOpensTheSectionOfTheLine) {
    frmAuswertung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // sorted by strand, highest first: lines no longer follow the strands
    f->tabTabellen->setCurrentIndex(1);
    f->tblTeilstrecken->sortItems(0, Qt::DescendingOrder);
    const int zeile = zeileVon(*f, f->tblTeilstrecken, 2, 2);
    ASSERT_GE(zeile, 0);
    EXPECT_LT(zeile, 2) << "sorting moved the lines";
    doppelklicken(f->tblTeilstrecken, zeile);
    auto* t = qobject_cast<frmTeilstr*>(haupt.fenster(Fenster::Teilstr).data());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    EXPECT_EQ(p.Sb, 2);
    EXPECT_EQ(t->Nb(), 2);

    // a valve line opens its section too, the open editor moves to it
    test::zeigen(*f);
    f->tabTabellen->setCurrentIndex(2);
    const int v = zeileVon(*f, f->tblStellorgane, 2, 2);
    ASSERT_GE(v, 0);
    p.Sb = 1;
    doppelklicken(f->tblStellorgane, v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    EXPECT_EQ(p.Sb, 2);
    EXPECT_EQ(t->Nb(), 2);

    // a strand line opens the strand editor at that strand
    test::zeigen(*f);
    f->tabTabellen->setCurrentIndex(0);
    f->tblStraenge->sortItems(0, Qt::DescendingOrder);
    ASSERT_EQ(f->tblStraenge->item(0, 0)->text(), QStringLiteral("2"));
    doppelklicken(f->tblStraenge, 0);
    auto* s = qobject_cast<frmStrang*>(haupt.fenster(Fenster::Strang).data());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    EXPECT_EQ(p.Sb, 2);
}

TEST_F(Auswertungsfenster, FilterShowsOnlyMarkedSections) {
    frmAuswertung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // 720 kg/h of water in DN 20 (21.6 mm): v = 0.2 l/s / 3.66 cm2 = 0.55 m/s,
    // R about 190 Pa/m, above 120 Pa/m; 360 kg/h: 0.27 m/s, about 55 Pa/m.
    const int r = spalte(f->tblTeilstrecken, QStringLiteral("R [Pa/m]"));
    const int ueber = spalte(f->tblTeilstrecken, QStringLiteral("R über Grenze"));
    ASSERT_GE(r, 0);
    ASSERT_GE(ueber, 0);
    const int haupt1 = zeileVon(*f, f->tblTeilstrecken, 1, 1);
    const int haupt2 = zeileVon(*f, f->tblTeilstrecken, 1, 2);
    EXPECT_GT(f->tblTeilstrecken->item(haupt1, r)->data(Qt::UserRole + 4).toDouble(), 120);
    EXPECT_LT(f->tblTeilstrecken->item(haupt2, r)->data(Qt::UserRole + 4).toDouble(), 120);
    EXPECT_EQ(f->tblTeilstrecken->item(haupt1, ueber)->text(), QStringLiteral("ja"));
    EXPECT_EQ(f->tblTeilstrecken->item(haupt1, r)->background().color(), hinweisFarbe());

    f->tabTabellen->setCurrentIndex(1);
    for (int z = 0; z < f->tblTeilstrecken->rowCount(); ++z)
        EXPECT_FALSE(f->tblTeilstrecken->isRowHidden(z));
    f->chkMarkiert->click();
    EXPECT_FALSE(f->tblTeilstrecken->isRowHidden(haupt1));
    EXPECT_TRUE(f->tblTeilstrecken->isRowHidden(haupt2));
    EXPECT_FALSE(f->tblTeilstrecken->isRowHidden(zeileVon(*f, f->tblTeilstrecken, 1, 3)));
    // the filter stays on a recalculation; the lines follow the new marks
    p.T(1, 1).Dia = 0.0272f; // DN 25: about 60 Pa/m
    QWidget anderes;
    test::zeigen(anderes);
    test::zeigen(*f);
    EXPECT_TRUE(f->chkMarkiert->isChecked());
    EXPECT_TRUE(f->tblTeilstrecken->isRowHidden(zeileVon(*f, f->tblTeilstrecken, 1, 1)));
    EXPECT_FALSE(f->tblTeilstrecken->isRowHidden(zeileVon(*f, f->tblTeilstrecken, 1, 3)));
    f->chkMarkiert->click();
    for (int z = 0; z < f->tblTeilstrecken->rowCount(); ++z)
        EXPECT_FALSE(f->tblTeilstrecken->isRowHidden(z));
}

TEST_F(Auswertungsfenster, LimitsDialogSavesForAllAndTheTablesFollow) {
    frmAuswertung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->lblGrenzen->text().startsWith(
        QStringLiteral("Flüssigkeit in Rohren:  R max 120 Pa/m,  v max 1 m/s")))
        << f->lblGrenzen->text().toStdString();
    ASSERT_FALSE(f->auswertung().ueberschritten.empty());
    test::mitModalemDialog(
        [](QWidget* w) {
            auto* dlg = qobject_cast<dlgGrenzen*>(w);
            ASSERT_NE(dlg, nullptr);
            // a value that is no limit is refused with its reason
            dlg->felder[6]->setText(QStringLiteral("1.5"));
            dlg->cmdOk->click();
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(dlg->lblMeld->text(), QStringLiteral("Autorität min: eine Zahl von 0 bis 1"));
            dlg->cmdVorgaben->click();
            EXPECT_EQ(dlg->felder[6]->text(), QStringLiteral("0.3"));
            dlg->felder[0]->setText(QStringLiteral("300"));
            dlg->cmdOk->click();
        },
        [f] { f->cmdGrenzen->click(); });
    // saved beside Userp.txt, where the batch mode reads it too
    Auslegungsgrenzen g;
    ASSERT_TRUE(grenzenLesen(ordner.pfad().toStdString(), g).ok);
    EXPECT_EQ(g.fluessigkeit.rMax, 300);
    EXPECT_TRUE(f->lblGrenzen->text().contains(QStringLiteral("R max 300 Pa/m")));
    for (const GrenzUeberschreitung& u : f->auswertung().ueberschritten)
        EXPECT_NE(u.groesse, GrenzUeberschreitung::Groesse::R);
    // the next opening reads the same
    haupt.FensterSchliessen();
    EXPECT_TRUE(QTest::qWaitFor([this] { return haupt.fenster(Fenster::Auswertung).isNull(); }));
    f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->lblGrenzen->text().contains(QStringLiteral("R max 300 Pa/m")));
}

TEST_F(Auswertungsfenster, IncompleteNetworkSaysWhy) {
    p.T(2, 1).Mpin = 0; // strand 1's second section has no flow
    frmAuswertung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->auswertung().vollstaendig);
    EXPECT_TRUE(f->lblMeld->text().startsWith(QStringLiteral("Unvollständig: ")));
    EXPECT_TRUE(f->lblMeld->text().contains(QStringLiteral("Strang 1: Teilstrecke mit Fehler")))
        << f->lblMeld->text().toStdString();
    EXPECT_EQ(f->lblMeld->palette().color(QPalette::Window), fehlerFarbe());
    EXPECT_EQ(f->tblKreise->item(0, spalte(f->tblKreise, QStringLiteral("Indexstrang")))->text(),
              QStringLiteral("?"));
}

} // namespace
