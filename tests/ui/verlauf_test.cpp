// Undo and redo of edits in the windows, through Ctrl+Z and Ctrl+Y in the
// window where the edit was made and through the main window's edit menu.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/berechnung.hpp"
#include "fensterhilfe.hpp"
#include "files/projektdatei.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "teilstrhilfe.hpp"
#include "ui/frmgrundlagen.hpp"
#include "ui/frmkventil.hpp"
#include "ui/frmobjekt.hpp"
#include "ui/frmselect.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"

using namespace vornak;

namespace {

// The record as a file holds it, after a network calculation on a copy: equal
// inputs give equal texts, whatever the windows calculated in between.
std::string stand(const Projekt& p) {
    Projekt k(p);
    NetzBerechnen(k);
    return ProjektBytes(k);
}

void taste(Qt::Key k, QWidget* fenster) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != fenster) ziel = fenster;
    QTest::keyClick(ziel, k, Qt::ControlModifier);
}

// The lines of a list up to their results (number, names, points): the rows
// put back are calculated again, a row inserted a moment ago was not.
QString zeilen(const QListWidget* l) {
    QStringList z = test::listenZeilen(l);
    for (QString& s : z) s.truncate(36);
    return z.join('\n');
}

// A project opened from its file (so the history starts on it): strand 1 with
// four sections, strand 2 with two.
class VerlaufTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Projekt q;
        beispiel(q);
        q.Obj.Obj[0] = "Haus";
        NetzBerechnen(q);
        ASSERT_TRUE(ProjektSpeichern(q, ss(ordner.datei("Haus.dp")), "01.02.2026", "10:00").ok);
        haupt = std::make_unique<frmSelect>(ordner.pfad(), p, d, ordner.datei("Haus.dp"));
        ASSERT_TRUE(haupt->startOk());
        ASSERT_EQ(p.Obco, "Haus");
    }

    virtual void beispiel(Projekt& q) {
        test::wasser(q);
        test::strang(q, 1, "Haupt", 4);
        test::strang(q, 2, "Zweig", 2, 0, "B", "", "Z");
    }

  public:
    // The windows, opened through the main window as its menu does.
    QWidget* teilstreckeOeffnen(int S, int N) {
        p.Sb = static_cast<Int>(S);
        p.NbStart = static_cast<Int>(N);
        return aktiv(haupt->TeilstreckeZeigen());
    }
    QWidget* strangOeffnen(int S) {
        p.Sb = static_cast<Int>(S);
        return aktiv(haupt->StrangZeigen());
    }
    QWidget* uebersichtOeffnen() { return aktiv(haupt->StraengeZeigen()); }
    QWidget* grundlagenOeffnen() { return aktiv(haupt->GrundlagenZeigen()); }
    QWidget* objektOeffnen() { return aktiv(haupt->ObjektZeigen()); }
    QWidget* ventilOeffnen() { return aktiv(haupt->KventilZeigen()); }
    // "&Speichern" of the main window, which the user reaches from there.
    void speichern() {
        QWidget* vorher = QApplication::activeWindow();
        haupt->show();
        haupt->activateWindow();
        aktiv(haupt.get());
        haupt->Speichern();
        if (vorher) {
            vorher->activateWindow();
            aktiv(vorher);
        }
    }

  protected:
    static QWidget* aktiv(QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    QAction* aktion(const char* name) {
        auto* a = haupt->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    std::unique_ptr<frmSelect> haupt;
};

// Each edit: the window it is made in, the edit itself and what the window shows of it.
struct Fall {
    const char* name;
    std::function<QWidget*(VerlaufTest&)> oeffnen;
    std::function<void(QWidget*, SkriptDialoge&)> bearbeiten;
    std::function<QString(QWidget*)> anzeige;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class VerlaufFaelle : public VerlaufTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(VerlaufFaelle, EditGoesWithCtrlZAndComesBackWithCtrlY) {
    const Fall& f = GetParam();
    QWidget* w = f.oeffnen(*this);
    ASSERT_NE(w, nullptr);
    const std::string vorher = stand(p);
    const std::string zeigteVorher = ss(f.anzeige(w));

    f.bearbeiten(w, d);
    const std::string nachher = stand(p);
    const std::string zeigteNachher = ss(f.anzeige(w));
    ASSERT_NE(nachher, vorher);
    ASSERT_NE(zeigteNachher, zeigteVorher);

    taste(Qt::Key_Z, w);
    EXPECT_EQ(stand(p), vorher);
    EXPECT_EQ(ss(f.anzeige(w)), zeigteVorher);
    EXPECT_EQ(p.Geaendert, kFalse); // as opened

    taste(Qt::Key_Y, w);
    EXPECT_EQ(stand(p), nachher);
    EXPECT_EQ(ss(f.anzeige(w)), zeigteNachher);
    EXPECT_EQ(p.Geaendert, kTrue);

    // Nothing more to redo; once more back, and forward with Ctrl+Shift+Z.
    taste(Qt::Key_Y, w);
    EXPECT_EQ(stand(p), nachher);
    taste(Qt::Key_Z, w);
    EXPECT_EQ(stand(p), vorher);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(stand(p), nachher);
}

QWidget* teilstrecke2(VerlaufTest& t);
QWidget* strang1(VerlaufTest& t);
QWidget* strang2(VerlaufTest& t);
QWidget* uebersicht(VerlaufTest& t);
QWidget* grundlagen(VerlaufTest& t);
QWidget* objekt(VerlaufTest& t);
QWidget* ventil(VerlaufTest& t);

frmTeilstr& ts(QWidget* w) {
    return *static_cast<frmTeilstr*>(w);
}
frmStrang& st(QWidget* w) {
    return *static_cast<frmStrang*>(w);
}
frmStraenge& ue(QWidget* w) {
    return *static_cast<frmStraenge*>(w);
}
frmGrundlagen& gr(QWidget* w) {
    return *static_cast<frmGrundlagen*>(w);
}

const Fall kFaelle[] = {
    {"SectionLengthTyped", teilstrecke2,
     [](QWidget* w, SkriptDialoge&) { test::tippen(ts(w), ts(w).txtLang, QStringLiteral("12.5")); },
     [](QWidget* w) { return ts(w).txtLang->text() + ' ' + ts(w).lblDpl->text(); }},
    {"SectionNameTypedBoxNotLeft", teilstrecke2,
     [](QWidget* w, SkriptDialoge&) {
         // Ctrl+Z in the box takes back the typing, not the edit before it.
         QLineEdit* k = ts(w).txtTsbez;
         k->setFocus(Qt::TabFocusReason);
         k->selectAll();
         QTest::keyClicks(k, QStringLiteral("Neu"));
     },
     [](QWidget* w) { return ts(w).txtTsbez->text(); }},
    {"SectionValveMode", teilstrecke2,
     [](QWidget* w, SkriptDialoge&) {
         ts(w).cboSto->setFocus(Qt::TabFocusReason);
         QTest::keyClick(ts(w).cboSto, Qt::Key_Down);
         ts(w).txtTsbem->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return QString::number(ts(w).cboSto->currentIndex()); }},
    {"SectionInsertedWithF6", teilstrecke2,
     [](QWidget* w, SkriptDialoge&) {
         ts(w).txtTsbez->setFocus(Qt::TabFocusReason);
         QTest::keyClick(ts(w).txtTsbez, Qt::Key_F6);
     },
     [](QWidget* w) { return ts(w).txtTsbez->text(); }},
    {"StrandEditorInsert", strang1,
     [](QWidget* w, SkriptDialoge&) {
         test::zeileMarkieren(st(w).lstTeilstr, 1);
         st(w).cmdInsert->click();
     },
     [](QWidget* w) { return zeilen(st(w).lstTeilstr); }},
    {"StrandEditorCopyAndInsert", strang1,
     [](QWidget* w, SkriptDialoge&) {
         test::zeileMarkieren(st(w).lstTeilstr, 0);
         st(w).cmdCopy->click();
         test::zeileMarkieren(st(w).lstTeilstr, 3);
         st(w).cmdInsert->click();
     },
     [](QWidget* w) { return zeilen(st(w).lstTeilstr); }},
    {"StrandEditorDelete", strang1,
     [](QWidget* w, SkriptDialoge&) {
         test::zeileMarkieren(st(w).lstTeilstr, 1);
         st(w).cmdDelete->click();
     },
     [](QWidget* w) { return zeilen(st(w).lstTeilstr); }},
    {"StrandEditorReference", strang2,
     [](QWidget* w, SkriptDialoge&) {
         st(w).txtStref->setFocus(Qt::TabFocusReason);
         st(w).txtStref->selectAll();
         QTest::keyClicks(st(w).txtStref, QStringLiteral("1"));
         st(w).lstTeilstr->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return st(w).txtStref->text(); }},
    {"StrandEditorEditsThatCancelInASum", strang2,
     [](QWidget* w, SkriptDialoge&) {
         // One section less and a reference strand one higher, the focus
         // staying in the reference box (Alt+L clicks the delete button).
         test::zeileMarkieren(st(w).lstTeilstr, 0);
         st(w).txtStref->setFocus(Qt::TabFocusReason);
         st(w).txtStref->selectAll();
         QTest::keyClicks(st(w).txtStref, QStringLiteral("1"));
         st(w).cmdDelete->click();
         st(w).lstTeilstr->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return st(w).txtStref->text() + '\n' + zeilen(st(w).lstTeilstr); }},
    {"StrandEditorName", strang1,
     [](QWidget* w, SkriptDialoge&) {
         st(w).txtRbez->setFocus(Qt::TabFocusReason);
         st(w).txtRbez->selectAll();
         QTest::keyClicks(st(w).txtRbez, QStringLiteral("Vorlauf"));
         st(w).lstTeilstr->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return st(w).txtRbez->text(); }},
    {"OverviewInsert", uebersicht,
     [](QWidget* w, SkriptDialoge&) {
         test::zeileMarkieren(ue(w).lstStraenge, 0);
         ue(w).cmdInsert->click();
     },
     [](QWidget* w) { return zeilen(ue(w).lstStraenge); }},
    {"OverviewCopy", uebersicht,
     [](QWidget* w, SkriptDialoge& d) {
         test::zeileMarkieren(ue(w).lstStraenge, 0);
         d.eingabeAntworten.push_back(QStringLiteral("5"));
         ue(w).cmdCopy->click();
     },
     [](QWidget* w) { return zeilen(ue(w).lstStraenge); }},
    {"OverviewDelete", uebersicht,
     [](QWidget* w, SkriptDialoge& d) {
         test::zeileMarkieren(ue(w).lstStraenge, 0);
         d.knopfAntworten.push_back(Knopf::Ja);
         ue(w).cmdDelete->click();
     },
     [](QWidget* w) { return zeilen(ue(w).lstStraenge); }},
    {"BasicsDensityTyped", grundlagen,
     [](QWidget* w, SkriptDialoge&) {
         gr(w).txtRhof->setFocus(Qt::TabFocusReason);
         gr(w).txtRhof->selectAll();
         QTest::keyClicks(gr(w).txtRhof, QStringLiteral("1025"));
         gr(w).txtEtaf->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return gr(w).txtRhof->text(); }},
    {"BasicsTimeUnit", grundlagen,
     [](QWidget* w, SkriptDialoge&) {
         gr(w).cboTim->setFocus(Qt::TabFocusReason);
         QTest::keyClick(gr(w).cboTim, Qt::Key_Up);
         gr(w).txtRhof->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return gr(w).cboTim->currentText(); }},
    {"ObjectText", objekt,
     [](QWidget* w, SkriptDialoge&) {
         auto& o = *static_cast<frmObjekt*>(w);
         o.txtObj[0]->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(o.txtObj[0], QStringLiteral(" am See"));
         o.txtObj[1]->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) { return static_cast<frmObjekt*>(w)->txtObj[0]->text(); }},
    {"ValveAcceptedIntoSlot2", ventil,
     [](QWidget* w, SkriptDialoge&) {
         auto& v = *static_cast<frmKventil*>(w);
         v.cboNr->setCurrentIndex(2);
         emit v.cboNr->activated(2);
         const std::pair<QLineEdit*, const char*> eingaben[] = {
             {v.txtFab, "Thermostat"}, {v.txtKvs, "0.4"},     {v.txtRho0, "1000"},
             {v.txtDp0, "100000"},     {v.txtMkv[0], "0.16"}, {v.txtEin[0], "1"}};
         for (const auto& [kasten, text] : eingaben) {
             kasten->selectAll();
             QTest::keyClicks(kasten, QString::fromLatin1(text));
         }
         v.cmdOk->click();
     },
     [](QWidget* w) { return static_cast<frmKventil*>(w)->txtFab->text(); }},
};

QWidget* teilstrecke2(VerlaufTest& t) {
    return t.teilstreckeOeffnen(1, 2);
}
QWidget* strang1(VerlaufTest& t) {
    return t.strangOeffnen(1);
}
QWidget* strang2(VerlaufTest& t) {
    return t.strangOeffnen(2);
}
QWidget* uebersicht(VerlaufTest& t) {
    return t.uebersichtOeffnen();
}
QWidget* grundlagen(VerlaufTest& t) {
    return t.grundlagenOeffnen();
}
QWidget* objekt(VerlaufTest& t) {
    return t.objektOeffnen();
}
QWidget* ventil(VerlaufTest& t) {
    return t.ventilOeffnen();
}

INSTANTIATE_TEST_SUITE_P(Fenster, VerlaufFaelle, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.name);
                         });

// After a save, entering and leaving a box without typing changes nothing:
// the project stays saved and the network keeps its flag.
struct NachDemSpeichern {
    const char* name;
    std::function<QWidget*(VerlaufTest&)> oeffnen;
    std::function<void(QWidget*)> bearbeiten;
    std::function<void(QWidget*)> eintretenUndVerlassen;
};

void PrintTo(const NachDemSpeichern& f, std::ostream* os) {
    *os << f.name;
}

class GespeichertBleibt : public VerlaufTest,
                          public ::testing::WithParamInterface<NachDemSpeichern> {};

TEST_P(GespeichertBleibt, LeavingABoxAfterASaveMarksNothing) {
    const NachDemSpeichern& f = GetParam();
    QWidget* w = f.oeffnen(*this);
    ASSERT_NE(w, nullptr);
    f.bearbeiten(w);
    ASSERT_EQ(p.Geaendert, kTrue);
    speichern();
    ASSERT_EQ(p.Geaendert, kFalse);
    NetzBerechnen(p); // as the overview does
    ASSERT_EQ(p.T(0, 0).Ok, kTrue);
    const std::string gespeichert = stand(p);

    f.eintretenUndVerlassen(w);
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    EXPECT_EQ(stand(p), gespeichert);
}

const NachDemSpeichern kNachDemSpeichern[] = {
    {"Basics", grundlagen,
     [](QWidget* w) {
         gr(w).txtRhof->setFocus(Qt::TabFocusReason);
         gr(w).txtRhof->selectAll();
         QTest::keyClicks(gr(w).txtRhof, QStringLiteral("1025"));
         gr(w).txtEtaf->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) {
         gr(w).txtRhof->setFocus(Qt::TabFocusReason);
         gr(w).txtEtaf->setFocus(Qt::TabFocusReason);
     }},
    {"Object", objekt,
     [](QWidget* w) {
         auto& o = *static_cast<frmObjekt*>(w);
         o.txtObj[0]->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(o.txtObj[0], QStringLiteral(" am See"));
         o.txtObj[1]->setFocus(Qt::TabFocusReason);
     },
     [](QWidget* w) {
         auto& o = *static_cast<frmObjekt*>(w);
         o.txtObj[0]->setFocus(Qt::TabFocusReason);
         o.txtObj[1]->setFocus(Qt::TabFocusReason);
     }},
};

INSTANTIATE_TEST_SUITE_P(Fenster, GespeichertBleibt, ::testing::ValuesIn(kNachDemSpeichern),
                         [](const ::testing::TestParamInfo<NachDemSpeichern>& i) {
                             return std::string(i.param.name);
                         });

// Strand 2 branches off strand 1 at P1 and rejoins it at P3; its valve takes
// up what strand 1 leaves over between the two points.
class VerlaufZweigTest : public VerlaufTest {
  protected:
    void beispiel(Projekt& q) override {
        test::wasser(q);
        test::strang(q, 1, "Haupt", 4);
        test::strang(q, 2, "Zweig", 2, 1, "P1", "P3", "Z");
        q.T(2, 2).Sto = 3;
        NetzBerechnen(q);
    }
};

TEST_F(VerlaufZweigTest, AnEditOfTheReferenceStrandLeavesTheBranchUnchanged) {
    auto& t = *static_cast<frmTeilstr*>(teilstreckeOeffnen(1, 2));
    test::tippen(t, t.txtLang, QStringLiteral("12"));
    ASSERT_EQ(p.Geaendert, kTrue);
    speichern();
    ASSERT_EQ(p.Geaendert, kFalse);
    // The branch's section with the valve, as stored before the reference
    // changed; its calculation on leaving a box gives it another dp.
    QTest::mouseClick(t.cmdNexts, Qt::LeftButton);
    ASSERT_EQ(p.Sb, 2);
    ASSERT_EQ(t.Nb(), 2);
    const float dp = p.T(2, 2).Dp;
    t.txtLang->setFocus(Qt::TabFocusReason);
    t.txtTsbem->setFocus(Qt::TabFocusReason);
    ASSERT_NE(p.T(2, 2).Dp, dp);
    EXPECT_EQ(p.Geaendert, kFalse);
}

TEST_F(VerlaufTest, EditMenuAndTheSavedState) {
    // Beside the file menu, disabled while there is nothing to take back.
    QStringList leiste;
    for (QAction* a : haupt->findChild<QMenuBar*>()->actions()) leiste << a->text();
    EXPECT_EQ(leiste.mid(0, 3).join(' '), QStringLiteral("&Datei &Bearbeiten &Objekt"));
    QAction* undo = aktion("mnuUndo");
    QAction* redo = aktion("mnuRedo");
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig"));
    EXPECT_EQ(undo->shortcut().toString(), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederherstellen"));
    EXPECT_EQ(redo->shortcut().toString(), QStringLiteral("Ctrl+Y"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // The overview stays open behind the section editor.
    auto* ue = static_cast<frmStraenge*>(uebersichtOeffnen());
    const QStringList uebersichtVorher = test::listenZeilen(ue->lstStraenge);
    auto& t = *static_cast<frmTeilstr*>(teilstreckeOeffnen(1, 2));
    test::tippen(t, t.txtLang, QStringLiteral("7"));
    EXPECT_TRUE(undo->isEnabled());
    haupt->Speichern();
    ASSERT_EQ(p.Geaendert, kFalse);
    test::tippen(t, t.txtLang, QStringLiteral("8"));
    ASSERT_EQ(p.Geaendert, kTrue);

    struct Schritt {
        QAction* aktion;
        const char* laenge;
        Int geaendert;
    };
    const Schritt schritte[] = {
        {undo, "7", kFalse}, // the saved state
        {undo, "5", kTrue},  // as opened, but the file holds 7 now
        {redo, "7", kFalse},
        {redo, "8", kTrue},
    };
    for (const Schritt& s : schritte) {
        s.aktion->trigger();
        EXPECT_EQ(t.txtLang->text(), QString::fromLatin1(s.laenge));
        EXPECT_EQ(p.T(2, 1).Lang, t.txtLang->text().toFloat());
        EXPECT_EQ(p.Geaendert, s.geaendert) << s.laenge;
    }
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // the open overview shows the data put back
    EXPECT_EQ(test::listenZeilen(ue->lstStraenge), uebersichtVorher);
}

TEST_F(VerlaufTest, NewAndOpenClearTheHistory) {
    auto loeschen = [this] {
        auto& s = *static_cast<frmStrang*>(strangOeffnen(1));
        test::zeileMarkieren(s.lstTeilstr, 1);
        s.cmdDelete->click();
        ASSERT_EQ(p.St(1).NTs, 3);
        ASSERT_TRUE(haupt->verlauf().kannRueckgaengig());
    };
    auto nichtsZurueck = [this](const char* nach) {
        SCOPED_TRACE(nach);
        const std::string vorher = stand(p);
        EXPECT_EQ(p.Geaendert, kFalse);
        QTest::keyClick(haupt.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(stand(p), vorher);
        EXPECT_EQ(p.Geaendert, kFalse);
    };

    loeschen();
    d.knopfAntworten.push_back(Knopf::Ja); // "Residente Daten Haus löschen?"
    d.oeffnenAntworten.push_back(ordner.datei("Haus.dp"));
    haupt->OeffnenVornak();
    EXPECT_EQ(p.St(1).NTs, 4);
    EXPECT_FALSE(haupt->verlauf().kannRueckgaengig());
    nichtsZurueck("Oeffnen");
    // the closed windows go before the next opening
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    loeschen();
    d.knopfAntworten.push_back(Knopf::Ja);
    haupt->ZuletztOeffnen(ordner.datei("Haus.dp")); // from the list of recent projects
    EXPECT_EQ(p.St(1).NTs, 4);
    EXPECT_FALSE(haupt->verlauf().kannRueckgaengig());
    nichtsZurueck("zuletzt geoeffnet");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    loeschen();
    d.knopfAntworten.push_back(Knopf::Ja);
    haupt->Neu();
    EXPECT_TRUE(p.St(1).Rbez.empty());
    EXPECT_FALSE(haupt->verlauf().kannRueckgaengig());
    nichtsZurueck("Neu");
}

} // namespace
