#include "ui/frmstrang.hpp"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "basis/qtdialoge.hpp"
#include "calc/berechnung.hpp"
#include "calc/texte.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;
using vornak::test::strang;
using vornak::test::wasser;

namespace {

class FrmStrangTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    KopierQuelle quelle;

    FrmStrangTest() {
        p.Obco = "Haus";
        wasser(p);
        strang(p, 1, "Haupt", 3);
        strang(p, 2, "Zweig", 2, 1, "P1", "P2", "Z");
        p.Sb = 1;
        rechnen();
    }

    // The sections are computed as the overview leaves them.
    void rechnen() { NetzBerechnen(p); }

    static QStringList zeilen(const frmStrang& f) { return test::listenZeilen(f.lstTeilstr); }
    static void markieren(frmStrang& f, int zeile) { test::zeileMarkieren(f.lstTeilstr, zeile); }
};

TEST_F(FrmStrangTest, ShowsTheStrandWithSectionLinesEmptyLineAndTotal) {
    p.Sb = 0;
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    EXPECT_EQ(p.Sb, 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Strang      Haus"));
    EXPECT_EQ(f.txtR->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f.txtRbez->text(), QStringLiteral("Haupt"));
    EXPECT_EQ(f.txtStref->text(), QStringLiteral(" "));
    EXPECT_TRUE(QFontInfo(f.lstTeilstr->font()).fixedPitch());

    const QStringList z = zeilen(f);
    ASSERT_EQ(z.size(), 4);
    EXPECT_TRUE(
        z[0].startsWith(QStringLiteral(" 1  Hau-T1              A   -P1         360    0.360")));
    EXPECT_EQ(z[3], QStringLiteral(" 4"));
    // the four sums stand under the four pressure-drop columns
    const QString total = f.lblTotal->text();
    EXPECT_TRUE(total.startsWith(QStringLiteral("Total                   A   -P3 ")));
    EXPECT_EQ(total.size(), 98);
    EXPECT_EQ(total.mid(90).trimmed().toDouble(), std::round(p.T(0, 1).Dp));
}

TEST_F(FrmStrangTest, ColumnsPerSecond) {
    p.Grd.Tim = 0;
    for (int n = 1; n <= 3; ++n) p.T(n, 1).Mpin = 0.1f;
    rechnen();
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    EXPECT_TRUE(f.lblTabko->text().contains(QStringLiteral("m'[kg/s] V'[m3/s]")));
    EXPECT_EQ(zeilen(f)[0].mid(35, 17), QStringLiteral("   0.100  0.00010"));
}

TEST_F(FrmStrangTest, InsertWithAndWithoutCopySourceAcrossStrands) {
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    p.T(0, 0).Ok = kTrue;

    // without a copy source: a section named ">" from the strand's start point
    markieren(f, 0);
    QTest::keyClick(f.lstTeilstr, Qt::Key_Insert);
    EXPECT_EQ(p.St(1).NTs, 4);
    EXPECT_EQ(p.T(1, 1).Tsbez, ">");
    EXPECT_TRUE(zeilen(f)[0].startsWith(QStringLiteral(" 1  >                   A   -    ")));
    EXPECT_TRUE(zeilen(f)[0].endsWith(QStringLiteral("  -")));
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(f.lstTeilstr->currentRow(), 0);

    // copy section 4 (old section 3), go to strand 2 and insert there at the end
    markieren(f, 3);
    f.cmdCopy->click();
    EXPECT_EQ(quelle.S, 1);
    EXPECT_EQ(quelle.N, 4);
    f.cmdNext->click();
    EXPECT_EQ(p.Sb, 2);
    EXPECT_EQ(f.txtR->text(), QStringLiteral(" 2"));
    EXPECT_EQ(f.txtRbez->text(), QStringLiteral("Zweig"));
    EXPECT_EQ(f.txtStref->text(), QStringLiteral("1"));
    ASSERT_EQ(zeilen(f).size(), 3);
    markieren(f, 2);
    f.cmdInsert->click();
    EXPECT_EQ(p.St(2).NTs, 3);
    EXPECT_EQ(p.T(3, 2).Tsbez, "Hau-T3");
    EXPECT_EQ(p.T(3, 2).Pte, "");
    EXPECT_FALSE(quelle.gesetzt());
    // a second insert without a new copy
    f.cmdInsert->click();
    EXPECT_EQ(p.T(3, 2).Tsbez, ">");
    EXPECT_EQ(p.T(4, 2).Tsbez, "Hau-T3");

    // copy with nothing selected: message and no copy source
    f.lstTeilstr->clearSelection();
    f.cmdCopy->click();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text,
              QStringLiteral("Markieren Sie die zu kopierende Teilstrecke!"));
    EXPECT_EQ(d.nachrichten[0].titel, QStringLiteral("Teilstrecke kopieren"));
    f.cmdInsert->click();
    EXPECT_EQ(d.nachrichten.back().text,
              QStringLiteral(
                  "Markieren Sie die Teilstrecke, vor welcher die neue eingefügt werden soll"));
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmStrangTest, DeleteSection1KeepsItsEndPointAsStart) {
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    markieren(f, 0);
    QTest::keyClick(f.lstTeilstr, Qt::Key_Delete);
    EXPECT_TRUE(d.nachrichten.empty()); // no confirmation
    EXPECT_EQ(p.T(0, 1).Pte, "P1");
    EXPECT_EQ(p.St(1).NTs, 2);
    EXPECT_TRUE(zeilen(f)[0].startsWith(QStringLiteral(" 1  Hau-T2              P1  -P2")));
    EXPECT_TRUE(f.lblTotal->text().startsWith(QStringLiteral("Total                   P1  -P3 ")));
    EXPECT_EQ(p.Geaendert, kTrue);

    // the empty last line only shows the message
    markieren(f, 2);
    f.cmdDelete->click();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Markieren Sie die zu löschende Teilstrecke!"));
    EXPECT_EQ(d.nachrichten[0].titel, QStringLiteral("Teilstrecke löschen"));
    EXPECT_EQ(p.St(1).NTs, 2);
}

TEST_F(FrmStrangTest, FullStrandHasNoEmptyLineAndRefusesInsert) {
    strang(p, 3, "Voll", kMaxN);
    p.Sb = 3;
    rechnen();
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    ASSERT_EQ(zeilen(f).size(), kMaxN);
    EXPECT_TRUE(zeilen(f).back().startsWith(QStringLiteral("50  Vol-T50")));
    f.lstTeilstr->clearSelection();
    f.cmdInsert->click();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text,
              QStringLiteral("Einfügen nicht möglich, zu viele Teilstrecken"));
    EXPECT_EQ(d.nachrichten[0].titel, QStringLiteral("Teilstrecke einfügen"));
    EXPECT_EQ(p.St(3).NTs, kMaxN);
}

TEST_F(FrmStrangTest, ReferenceBox200And40000) {
    p.Sb = 2;
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    EXPECT_EQ(f.lblMeld->text(), QStringLiteral(" Fehlerhafte Teilstrecken: 1, 2  "));

    f.txtStref->setFocus();
    f.txtStref->selectAll();
    QTest::keyClicks(f.txtStref, QStringLiteral("200"));
    EXPECT_EQ(p.St(2).Stref, 200);
    f.lstTeilstr->setFocus(); // leaving the box recalculates
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(d.nachrichten[0].text.startsWith(QStringLiteral("Fehler ")));
    EXPECT_EQ(f.txtStref->text(), QStringLiteral("200"));
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);

    // 40000 pasted at once is too large: the stored number stays; typed key by
    // key, the last key leaves the 4000 of the keys before
    d.leeren();
    f.txtStref->setFocus();
    f.txtStref->selectAll();
    f.txtStref->insert(QStringLiteral("40000"));
    EXPECT_EQ(p.St(2).Stref, 200);
    f.txtStref->selectAll();
    QTest::keyClicks(f.txtStref, QStringLiteral("40000"));
    EXPECT_EQ(p.St(2).Stref, 4000);
}

// With real message boxes: closing the failure box gives the window back its
// activation and its name field the focus; neither may recalculate and show
// the box again.
TEST_F(FrmStrangTest, FailureBoxAppearsOnceWithRealDialogs) {
    p.St(1).Stref = 200;
    QtDialoge echt;
    int boxen = 0;
    QTimer schliessen;
    schliessen.setInterval(20);
    QObject::connect(&schliessen, &QTimer::timeout, [&boxen] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxen;
            m->accept();
        }
    });
    schliessen.start();
    frmStrang f(p, echt, lage, quelle);
    // No further box is the absence of an event: only a while of waiting shows it.
    const auto zurueck = [&f] {
        f.activateWindow();
        QTest::qWait(150);
    };
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&boxen] { return boxen == 1; }));
    zurueck();
    EXPECT_EQ(boxen, 1);
    f.txtRbez->setFocus(); // the name field's focus recalculates
    EXPECT_TRUE(QTest::qWaitFor([&boxen] { return boxen == 2; }));
    zurueck();
    EXPECT_EQ(boxen, 2);
}

TEST_F(FrmStrangTest, NameChangeStepsAndChangeCheck) {
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    f.txtRbez->setFocus();
    EXPECT_EQ(f.txtRbez->palette().color(QPalette::Base), QColor(Qt::cyan));
    QTest::keyClicks(f.txtRbez, QStringLiteral("x"));
    EXPECT_EQ(p.St(1).Rbez, "Hauptx");
    EXPECT_EQ(p.Geaendert, kFalse);
    f.cmdNext->click(); // the change check runs before the step
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(p.Sb, 2);
    EXPECT_TRUE(f.txtRbez->hasFocus());
    f.cmdPrev->click();
    f.cmdPrev->click();
    EXPECT_EQ(p.Sb, 1); // not below 1
    p.Sb = 120;
    f.cmdNext->click();
    EXPECT_EQ(p.Sb, 120);
    EXPECT_EQ(f.txtR->text(), QStringLiteral(" 120"));
}

TEST_F(FrmStrangTest, MessageLinesOfTheStrandCalculation) {
    p.T(3, 1).Pte = "A"; // the start point again: duplicate-point warning
    p.St(1).Stref = 1;   // self reference: error
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    EXPECT_TRUE(f.lblMeld->text().contains(QString::fromUtf8(texte::kSelbstReferenz)));
    EXPECT_EQ(f.lblMeld->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(f.lblMelo->text().contains(QStringLiteral(" Punkt A ist mehrfach vorhanden  ")));
    EXPECT_EQ(f.lblMelo->palette().color(QPalette::Window), QColor(255, 192, 128));
}

TEST_F(FrmStrangTest, DoubleClickSetsNbStartAndButtonsSignal) {
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    QSignalSpy teil(&f, &frmStrang::teilstreckeOeffnen);
    QSignalSpy hoch(&f, &frmStrang::uebersichtZeigen);
    const QRect r = f.lstTeilstr->visualItemRect(f.lstTeilstr->item(1));
    QTest::mouseClick(f.lstTeilstr->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f.lstTeilstr->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(teil.count(), 1);
    EXPECT_EQ(p.NbStart, 2);
    f.cmdVerz->click();
    EXPECT_EQ(hoch.count(), 1);
}

TEST_F(FrmStrangTest, ResizeRulesAndRememberedGeometry) {
    {
        frmStrang f(p, d, lage, quelle);
        test::zeigen(f);
        f.hoeheSetzen(7000);
        QApplication::processEvents();
        const double tpp = 1440.0 / f.logicalDpiY();
        EXPECT_NEAR(f.lstTeilstr->height() * tpp, 7000 - 4110, 30);
        EXPECT_NEAR(f.lblTotal->y() * tpp, 7000 - 2400, 30);
        EXPECT_NEAR(f.cmdInsert->y() * tpp, 7000 - 2040, 30);
        EXPECT_NEAR(f.lblMelo->y() * tpp, 7000 - 1560, 30);
        EXPECT_NEAR(f.lblHlz->y() * tpp, 7000 - 1080, 30);
        EXPECT_LE(f.lstTeilstr->y() + f.lstTeilstr->height(), f.lblTotal->y());
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_NEAR(lage.hoehe, 7000, 30);
    // a remembered height of 6000 twips or less is not restored
    lage.hoehe = 5000;
    frmStrang h(p, d, lage, quelle);
    EXPECT_NEAR(h.hoeheTwips(), 8400, 30);
}

} // namespace

namespace {

// What the user must see in full: the longest line of the list (a faulty
// section with its closing mark) beside the scroll bar, the message lines with
// all their text above the help line, and the first focus on the list.
TEST_F(FrmStrangTest, LongestLineAndMessagesShowInFull) {
    p.T(2, 1).Dia = 0; // a faulty section: its line ends in the fault mark
    p.St(1).Stref = 1; // self reference: an error in the strand line
    rechnen();
    frmStrang f(p, d, lage, quelle);
    test::zeigen(f);
    EXPECT_EQ(QApplication::focusWidget(), f.lstTeilstr);

    int laengste = 0;
    const QFontMetrics fm(f.lstTeilstr->font());
    for (const QString& z : zeilen(f)) laengste = std::max(laengste, fm.horizontalAdvance(z));
    ASSERT_TRUE(zeilen(f).at(1).trimmed().endsWith(QLatin1Char('-')));
    EXPECT_LE(textEinzug(f.lstTeilstr) + laengste, f.lstTeilstr->viewport()->width());
    EXPECT_FALSE(f.lstTeilstr->horizontalScrollBar()->isVisible());

    // a long error text wraps and the line grows: nothing is cut off
    QString lang;
    for (int i = 0; i < 3; ++i)
        lang += QStringLiteral(" Unzulässiger Druckverlust im Referenzstrang %1 oder fehlerhafte "
                               "Punktbezeichnung.  ")
                    .arg(i + 2);
    for (QLabel* l : {f.lblMeld, f.lblMelo}) {
        l->setText(lang);
        f.hoeheSetzen(f.hoeheTwips() + 15); // the resize rule lays them out again
        QApplication::processEvents();
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
        EXPECT_LE(l->geometry().bottom(), f.lblHlz->geometry().top());
        EXPECT_LE(f.lblHlz->geometry().bottom(), f.height());
    }
}

} // namespace
