#include "ui/frmstrang.hpp"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "basis/eingabefeld.hpp"
#include "fensterhilfe.hpp"
#include "hauptfenster.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmgrundlagen.hpp"
#include "ui/frmkventil.hpp"
#include "ui/frmselect.hpp"
#include "ui/frmstraenge.hpp"

using namespace vornak;

namespace {

using Opener = test::HauptfensterTest;

// The road from the main window's menu to the strand editor and back.
TEST_F(Opener, MenuOverviewStrandEditorHelpAndClosing) {
    test::wasser(p);
    test::strang(p, 1, "Haupt", 2);
    test::strang(p, 2, "Zweig", 1, 1, "A", "P2", "Z");

    auto* menue = haupt.findChild<QAction*>(QStringLiteral("mnuStraenge"));
    ASSERT_NE(menue, nullptr);
    ASSERT_TRUE(menue->isEnabled());
    menue->trigger();
    auto* uebersicht = qobject_cast<frmStraenge*>(haupt.fenster(Fenster::Straenge).data());
    ASSERT_NE(uebersicht, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    ASSERT_EQ(uebersicht->lstStraenge->count(), 3);
    EXPECT_EQ(p.Smax, 2);

    // double-click on strand 2 opens the strand editor on it
    const QRect r = uebersicht->lstStraenge->visualItemRect(uebersicht->lstStraenge->item(1));
    QTest::mouseClick(uebersicht->lstStraenge->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(uebersicht->lstStraenge->viewport(), Qt::LeftButton, {}, r.center());
    auto* strang = qobject_cast<frmStrang*>(haupt.fenster(Fenster::Strang).data());
    ASSERT_NE(strang, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(strang));
    EXPECT_EQ(p.Sb, 2);
    EXPECT_EQ(strang->txtR->text(), QStringLiteral(" 2"));

    // F1 opens the help viewer with the chapter's file
    QTest::keyClick(strang->lstTeilstr, Qt::Key_F1);
    EXPECT_NE(haupt.fenster(Fenster::Hlp).data(), nullptr);
    EXPECT_TRUE(QString::fromStdString(p.HlpDatei).endsWith(QStringLiteral("3_Druckverlust.hlp")));

    // "^" brings the overview forward; the same menu entry does not open a second one
    strang->cmdVerz->click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    menue->trigger();
    EXPECT_EQ(haupt.fenster(Fenster::Straenge).data(), uebersicht);

    // another strand chosen while the editor is open: the same editor shows it
    const QRect r1 = uebersicht->lstStraenge->visualItemRect(uebersicht->lstStraenge->item(0));
    QTest::mouseClick(uebersicht->lstStraenge->viewport(), Qt::LeftButton, {}, r1.center());
    QTest::mouseDClick(uebersicht->lstStraenge->viewport(), Qt::LeftButton, {}, r1.center());
    EXPECT_EQ(haupt.fenster(Fenster::Strang).data(), strang);
    EXPECT_TRUE(QTest::qWaitForWindowActive(strang));
    EXPECT_EQ(strang->txtR->text(), QStringLiteral(" 1"));
    EXPECT_EQ(strang->txtRbez->text(), QStringLiteral("Haupt"));

    // closing all windows remembers the overview's height for the next opening
    uebersicht->hoeheSetzen(6000);
    haupt.FensterSchliessen();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(haupt.fenster(Fenster::Straenge).data(), nullptr);
    EXPECT_EQ(haupt.fenster(Fenster::Strang).data(), nullptr);
    menue->trigger();
    auto* wieder = qobject_cast<frmStraenge*>(haupt.fenster(Fenster::Straenge).data());
    ASSERT_NE(wieder, nullptr);
    EXPECT_NEAR(wieder->hoeheTwips(), 6000, 30);
    EXPECT_EQ(d.unerwartet, 0);
}

// The basics and the valve configuration from the menu; the valve window
// opens again on the slot it showed last.
TEST_F(Opener, BasicsAndValveConfiguration) {

    auto* grundlagen = haupt.findChild<QAction*>(QStringLiteral("mnuGrundlagen"));
    ASSERT_NE(grundlagen, nullptr);
    ASSERT_TRUE(grundlagen->isEnabled());
    grundlagen->trigger();
    auto* g = qobject_cast<frmGrundlagen*>(haupt.fenster(Fenster::Grundlagen).data());
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(g));
    EXPECT_EQ(g->cboFluid->count(), 2); // the tables of the program folder
    grundlagen->trigger();
    EXPECT_EQ(haupt.fenster(Fenster::Grundlagen).data(), g);

    auto* ventil = haupt.findChild<QAction*>(QStringLiteral("mnuKventil"));
    ASSERT_NE(ventil, nullptr);
    ASSERT_TRUE(ventil->isEnabled());
    ventil->trigger();
    auto* k = qobject_cast<frmKventil*>(haupt.fenster(Fenster::Kventil).data());
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(k));
    EXPECT_EQ(k->cboNr->currentIndex(), 0);
    k->cboNr->setCurrentIndex(4);
    emit k->cboNr->activated(4);
    QTest::keyClick(k->txtKvs, Qt::Key_F1);
    EXPECT_TRUE(
        QString::fromStdString(p.HlpDatei).endsWith(QStringLiteral("2_Administration.hlp")));

    haupt.FensterSchliessen();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(haupt.fenster(Fenster::Kventil).data(), nullptr);
    ventil->trigger();
    k = qobject_cast<frmKventil*>(haupt.fenster(Fenster::Kventil).data());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->cboNr->currentIndex(), 4);
    EXPECT_EQ(d.unerwartet, 0);
}

} // namespace

namespace {

// A section inserted in the strand editor and then saved is not unsaved data:
// closing the editor (also when quitting or opening) must not mark the project
// changed again.
TEST_F(Opener, SavedInsertIsNotMarkedChangedAgain) {
    test::wasser(p);
    test::strang(p, 1, "Haupt", 2);
    p.Obj.Obj[0] = "Haus";
    p.Sb = 1;

    frmStrang* strang = haupt.StrangZeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(strang));
    strang->lstTeilstr->setCurrentRow(0);
    strang->cmdInsert->click();
    ASSERT_EQ(p.St(1).NTs, 3);
    EXPECT_EQ(p.Geaendert, kTrue);

    p.SpeicherPfad = ordner.datei("projekte/Haus.dp").toStdString();
    haupt.Speichern();
    ASSERT_EQ(p.Geaendert, 0) << p.lblDatei;

    // quitting closes the editor first and then asks only the short question
    d.knopfAntworten = {Knopf::Nein};
    EXPECT_FALSE(haupt.close());
    EXPECT_EQ(p.Geaendert, 0);
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Beenden ?"));

    // opening asks no clearing question
    d.leeren();
    haupt.StrangZeigen();
    d.oeffnenAntworten = {std::nullopt};
    haupt.OeffnenVornak();
    EXPECT_EQ(d.nachrichten.size(), 0u) << d.nachrichtTexte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.unerwartet, 0);
}

} // namespace
