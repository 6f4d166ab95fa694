// The road of an engineer through the three editing levels: from the main
// window to the overview, the strand editor and the section editor, and a
// whole small network typed in that way.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "calc/berechnung.hpp"
#include "fensterhilfe.hpp"
#include "files/projektdatei.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "teilstrhilfe.hpp"
#include "ui/frmselect.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"

using namespace vornak;

namespace {

// The click first makes the row current, and the double click then opens it. Both go to the
// viewport, which receives a QListWidget's mouse events.
void doppelklick(QListWidget* l, int zeile) {
    const QRect r = l->visualItemRect(l->item(zeile));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

// The old text is selected, so the typed text replaces it. The box keeps the focus afterwards.
void schreiben(QLineEdit* t, const QString& text) {
    t->setFocus(Qt::TabFocusReason);
    t->selectAll();
    QTest::keyClicks(t, text);
}

// Steps down with the arrow key until the index reaches the mode, then leaves the box so the
// choice is handled. It only moves down, so a mode below the current one is never reached.
void stellorgan(frmTeilstr& f, int modus) {
    f.cboSto->setFocus(Qt::TabFocusReason);
    while (f.cboSto->currentIndex() < modus) QTest::keyClick(f.cboSto, Qt::Key_Down);
    f.txtTsbem->setFocus(Qt::TabFocusReason);
}

// Looks both editors up in the main window's window table on each call, so it always sees the
// current window. qobject_cast gives null if none exists.
struct Fenster3 {
    frmSelect& haupt;
    frmStrang* strang() const {
        return qobject_cast<frmStrang*>(haupt.fenster(Fenster::Strang).data());
    }
    frmTeilstr* teilstr() const {
        return qobject_cast<frmTeilstr*>(haupt.fenster(Fenster::Teilstr).data());
    }
};

TEST(NetzEingabe, StrandEditorOpensTheSectionEditorAtTheChosenSection) {
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    frmSelect haupt(ordner.pfad(), p, d);
    ASSERT_TRUE(haupt.startOk());
    test::wasser(p);
    // One strand of four sections, calculated, with strand 1 current.
    test::strang(p, 1, "Haupt", 4);
    NetzBerechnen(p);
    p.Sb = 1;
    const Fenster3 w{haupt};
    haupt.StrangZeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.strang()));

    // Row 2, counted from 0, opens section 3, "Hau-T3".
    doppelklick(w.strang()->lstTeilstr, 2);
    frmTeilstr* ts = w.teilstr();
    ASSERT_NE(ts, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ts));
    EXPECT_EQ(ts->Nb(), 3);
    EXPECT_EQ(ts->txtTsbez->text(), QStringLiteral("Hau-T3"));

    // "^" goes back; the editor stays open behind and shows the next choice
    ts->cmdVerz->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.strang()));
    EXPECT_TRUE(ts->isVisible());
    doppelklick(w.strang()->lstTeilstr, 1);
    // The second double click reuses the open editor instead of creating another.
    EXPECT_EQ(w.teilstr(), ts);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ts));
    EXPECT_EQ(ts->Nb(), 2);

    // F1 opens the chapter's help; Esc closes and the place is remembered
    QTest::keyClick(ts->txtTsbez, Qt::Key_F1);
    EXPECT_NE(haupt.fenster(Fenster::Hlp).data(), nullptr);
    // The help opened is the chapter file for pressure drop.
    EXPECT_TRUE(QString::fromStdString(p.HlpDatei).endsWith(QStringLiteral("3_Druckverlust.hlp")));
    ts->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ts));
    // Moving the window makes its position nonzero, so after Esc the stored left edge proves the
    // position was kept.
    ts->move(200, 150);
    QTest::keyClick(ts->txtTsbez, Qt::Key_Escape);
    EXPECT_FALSE(ts->isVisible());
    EXPECT_NE(haupt.lagen()[Fenster::Teilstr].links, 0);
    EXPECT_EQ(d.unerwartet, 0);
}

TEST(NetzEingabe, TypedNetworkGivesTheResultsOfTheSameNetworkFromAFile) {
    test::DeutschesFormat de;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    frmSelect haupt(ordner.pfad(), p, d);
    ASSERT_TRUE(haupt.startOk());
    // The fluid data come from the helper, not from typing.
    test::wasser(p); // the basics come from their own form
    const Fenster3 w{haupt};

    // the overview of the empty project: its only line opens strand 1
    auto* menue = haupt.findChild<QAction*>(QStringLiteral("mnuStraenge"));
    ASSERT_NE(menue, nullptr);
    menue->trigger();
    auto* uebersicht = qobject_cast<frmStraenge*>(haupt.fenster(Fenster::Straenge).data());
    ASSERT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    doppelklick(uebersicht->lstStraenge, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.strang()));
    // The strand gets its name before its first section is opened.
    schreiben(w.strang()->txtRbez, QStringLiteral("Haupt"));
    doppelklick(w.strang()->lstTeilstr, 0);
    frmTeilstr* ts = w.teilstr();
    ASSERT_NE(ts, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ts));
    EXPECT_EQ(ts->Nb(), 1);

    // strand 1: two sections A-B-C, the second with a given valve pressure drop
    test::tippen(*ts, ts->txtTsbez, QStringLiteral("Vorlauf"));
    test::tippen(*ts, ts->txtPta, QStringLiteral("A"));
    test::tippen(*ts, ts->txtPte, QStringLiteral("B"));
    test::tippen(*ts, ts->txtMpin, QStringLiteral("360"));
    test::tippen(*ts, ts->txtLang, QStringLiteral("10"));
    test::tippen(*ts, ts->txtDia, QStringLiteral("0,0216"));
    test::tippen(*ts, ts->txtZeta[0], QStringLiteral("1,5"));
    test::tippen(*ts, ts->txtAnz[0], QStringLiteral("2"));
    QTest::mouseClick(ts->cmdNext, Qt::LeftButton);
    // The next section starts with the flow of the one before.
    EXPECT_EQ(ts->txtMpin->text(), QStringLiteral("360"));
    test::tippen(*ts, ts->txtTsbez, QStringLiteral("Ruecklauf"));
    test::tippen(*ts, ts->txtPte, QStringLiteral("C"));
    test::tippen(*ts, ts->txtLang, QStringLiteral("8"));
    test::tippen(*ts, ts->txtDia, QStringLiteral("0,0216"));
    // Mode 2, given pressure drop, with 5000 Pa typed; no error is reported.
    stellorgan(*ts, 2);
    test::tippen(*ts, ts->txtDpin, QStringLiteral("5000"));
    EXPECT_EQ(ts->lblMeld->text(), QString());

    // strand 2 branches off at A and joins at C; its valve takes what is left
    ts->cmdVerz->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.strang()));
    QTest::mouseClick(w.strang()->cmdNext, Qt::LeftButton);
    EXPECT_EQ(p.Sb, 2);
    schreiben(w.strang()->txtRbez, QStringLiteral("Zweig"));
    // Strand 2 takes strand 1 as its reference, which mode 3 of its valve relies on.
    schreiben(w.strang()->txtStref, QStringLiteral("1"));
    doppelklick(w.strang()->lstTeilstr, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ts));
    EXPECT_EQ(ts->Nb(), 1);
    test::tippen(*ts, ts->txtTsbez, QStringLiteral("Abzweig"));
    test::tippen(*ts, ts->txtPta, QStringLiteral("A"));
    test::tippen(*ts, ts->txtPte, QStringLiteral("C"));
    test::tippen(*ts, ts->txtMpin, QStringLiteral("100"));
    test::tippen(*ts, ts->txtLang, QStringLiteral("6"));
    test::tippen(*ts, ts->txtDia, QStringLiteral("0,016"));
    stellorgan(*ts, 3);
    EXPECT_EQ(ts->cboSto->currentText(), QStringLiteral("dp aus Referenzstrang 1"));
    EXPECT_EQ(ts->lblMeld->text(), QString());
    // Esc leaves the remark box and closes the editor. The typed network has marked the project.
    QTest::keyClick(ts->txtTsbem, Qt::Key_Escape);
    EXPECT_EQ(p.Geaendert, kTrue);

    // back to the overview, which computes the network
    menue->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    EXPECT_EQ(p.Smax, 2);

    // the same network written as a file and read back
    Projekt q;
    // The same network is built field by field. Ks is set to KsVor, which is the value the typed
    // sections are expected to have kept, since no Ks was typed.
    test::wasser(q);
    q.St(1).Rbez = "Haupt";
    q.St(1).NTs = 2;
    q.T(0, 1).Pte = "A";
    const char* namen[] = {"Vorlauf", "Ruecklauf"};
    for (int n = 1; n <= 2; ++n) {
        Teilstrecke& t = q.T(n, 1);
        t.Tsbez = namen[n - 1];
        t.Pte = n == 1 ? "B" : "C";
        t.Mpin = 360;
        t.Par = 1;
        t.Lang = n == 1 ? 10 : 8;
        t.Ks = q.Grd.KsVor;
        t.Dia = 0.0216f;
    }
    q.T(1, 1).Zeta[0] = 1.5f;
    q.T(1, 1).Anz[0] = 2;
    q.T(2, 1).Sto = 2;
    q.T(2, 1).Dpin = 5000;
    q.St(2).Rbez = "Zweig";
    q.St(2).Stref = 1;
    q.St(2).NTs = 1;
    q.T(0, 2).Pte = "A";
    Teilstrecke& z = q.T(1, 2);
    z.Tsbez = "Abzweig";
    z.Pte = "C";
    z.Mpin = 100;
    z.Par = 1;
    z.Lang = 6;
    z.Ks = q.Grd.KsVor;
    z.Dia = 0.016f;
    z.Sto = 3;
    Projekt r;
    // The project is written to bytes and read back, so the comparison goes through the file
    // format, and is then calculated.
    ASSERT_TRUE(ProjektLesenAusBytes(r, "netz.dp", ProjektBytes(q)).ok);
    NetzBerechnen(r);

    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    EXPECT_EQ(r.T(0, 0).Ok, kTrue);
    for (int S = 1; S <= 2; ++S) {
        ASSERT_EQ(p.St(S).NTs, r.St(S).NTs) << S;
        EXPECT_EQ(p.St(S).Rbez, r.St(S).Rbez);
        EXPECT_EQ(p.T(0, S).Dp, r.T(0, S).Dp) << S;
        for (int N = 1; N <= r.St(S).NTs; ++N) {
            const Teilstrecke& a = p.T(N, S);
            const Teilstrecke& b = r.T(N, S);
            EXPECT_EQ(a.Tsbez, b.Tsbez);
            EXPECT_EQ(a.Pte, b.Pte);
            EXPECT_EQ(a.Ok, kTrue) << S << "/" << N;
            // Results are compared with EXPECT_EQ on floats: the same input must give bit-equal
            // values.
            for (auto feld :
                 {&Teilstrecke::Mp, &Teilstrecke::Re, &Teilstrecke::Dpl, &Teilstrecke::Dpz,
                  &Teilstrecke::Dpk, &Teilstrecke::Kvb, &Teilstrecke::Dp})
                EXPECT_EQ(a.*feld, b.*feld) << S << "/" << N;
        }
    }
    // The branch valve takes the pressure left over from the reference strand, so its Dpk is
    // positive.
    EXPECT_GT(p.T(1, 2).Dpk, 0.0f);
    EXPECT_EQ(d.unerwartet, 0);
}

} // namespace
