/*
 * Tests the main selection window frmSelect against a temporary program folder, a shared Projekt
 * and a SkriptDialoge object that supplies queued answers and records every question, message and
 * file request. The fixture builds each window through starten(), which passes the folder, the
 * project and the dialogs, so tests can change the project directly and then trigger menu actions,
 * keys or activation. Most tests write a project file first with hausSchreiben() or copy an
 * example, read it through the command-line argument, then check labels, the caption and the
 * recorded dialogs. Answers are consumed in order, and d.leeren() resets the records between
 * phases of one test.
 */
#include "ui/frmselect.hpp"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "basis/anzeige.hpp"
#include "fensterhilfe.hpp"
#include "files/csvexport.hpp"
#include "files/epanetdatei.hpp"
#include "files/projektdatei.hpp"
#include "files/stellorgandatei.hpp"
#include "model/text.hpp"
#include "output/drawingsurface.hpp"
#include "output/frmbmp.hpp"
#include "output/frmhlp.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmsimulation.hpp"
#include "ui/frmteilstr.hpp"
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

using namespace vornak;
using vornak::test::gibtEs;
using vornak::test::ProgrammOrdner;

namespace {

// Prefix of every caption and dialog title; captions below are this tag, six spaces, then the
// project's object code (Obco), which is empty for a new project.
const QString kTag = QStringLiteral("Vornak-54");

class FrmSelectTest : public ::testing::Test {
  protected:
    // Runs before each test; the C locale makes numbers come out with a point ("998.2"), and tests
    // that need the German form switch the default themselves.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        zuletztSchreiben({}); // other tests' projects do not show in the file menu
    }
    // Restores the system locale, so a German default set inside one test does not leak into the
    // next.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Builds a window on the fixture's folder, project and dialogs and records a failure if the
    // start did not succeed; MissingTableFileEndsTheStartWithItsMessage builds its window directly
    // because it expects the start to fail.
    std::unique_ptr<frmSelect> starten(const QString& argument = {}) {
        auto w = std::make_unique<frmSelect>(ordner.pfad(), p, d, argument);
        EXPECT_TRUE(w->startOk());
        return w;
    }

    // A project "Haus.dp" (or another name) in the program folder: object name,
    // density, a calculated network of 1.234 m3, slot 1 used by 3 paths, slot 2
    // with a kvs but no product.
    QString hausSchreiben(const QString& name = QStringLiteral("Haus.dp")) {
        // A fresh project is filled and saved, so the fixture's own project p stays untouched
        // until a test reads the file.
        Projekt q;
        q.Obj.Obj[0] = "Haus Müller";
        q.Grd.Rhof = 998.2f;
        // Marks the network as computed; only then does the summary show "OK" and the volume
        // instead of "unvollständig" and ".".
        q.T(0, 0).Ok = kTrue;
        q.T(0, 0).Vol = 1.234f;
        q.Sto[1].Vfab = "Zonenventil DN15";
        q.Sto[1].Kvs = 2.5f;
        q.Sto[1].VAnz = 3;
        // Slot 2 gets a kvs but no product name, which the summary shows as "." (see lblVfab2 in
        // SummaryOfAReadProject).
        q.Sto[2].Kvs = 4;
        q.St(1).Rbez = "Heizkreis";
        // The date string given here is the one lblDatum shows after the file is read back.
        const DateiMeldung m = ProjektSpeichern(q, ss(ordner.datei(name)), "01.02.2026", "10:00");
        EXPECT_TRUE(m.ok) << m.text;
        return ordner.datei(name);
    }

    // Leaves the project as if the user had edited it.
    void bearbeitet() {
        // Object name and object code differ, so tests can tell the edited state ("Bearbeitet")
        // from the one read from file, and the clearing question can name the code "Haus".
        p.Obj.Obj[0] = "Bearbeitet";
        p.Obco = "Haus";
        p.Geaendert = kTrue;
    }

    // Returns an empty string for a missing label, so a missing name is reported as one failure
    // and the test goes on instead of crashing.
    static QString text(frmSelect& w, const char* name) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }
    // May return null after recording the failure; callers that trigger the action at once rely on
    // the label and action names existing.
    static QAction* menue(frmSelect& w, const char* name) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Temporary program folder holding the table files and the projekte and warmo subfolders that
    // the paths below point into.
    ProgrammOrdner ordner;
    Projekt p;
    // Queued answers for questions and file dialogs, and records of what was asked; shared by
    // every window the test opens.
    SkriptDialoge d;
    SkriptWache wache{d};
};

TEST_F(FrmSelectTest, StartWithoutArgumentShowsEmptyProjectTitlesAndMenu) {
    auto w = starten();
    // Without an argument Obco is empty, so the caption is only the tag followed by six spaces.
    EXPECT_EQ(w->windowTitle(), kTag + "      ");
    EXPECT_EQ(text(*w, "lblTitel"), kTag + "  DRUCKVERLUSTE IN ROHR- UND KANALNETZEN");
    EXPECT_EQ(text(*w, "lblTitel2"), QStringLiteral("für  Flüssigkeiten  und  Gase"));
    EXPECT_EQ(text(*w, "lblRho"), ".");
    EXPECT_EQ(text(*w, "lblVol"), ".");
    EXPECT_EQ(text(*w, "lblBerech"), QStringLiteral("unvollständig"));
    EXPECT_EQ(text(*w, "lblVfab6"), ".");
    EXPECT_EQ(text(*w, "lblDatum"), ".");
    EXPECT_EQ(text(*w, "lblDatei"), "");
    EXPECT_EQ(p.Rau.RauName[1], "Stahlrohr"); // the tables were read
    // The project receives the program folder as ProgPfad, converted with ss to the project's
    // string type.
    EXPECT_EQ(p.ProgPfad, ss(ordner.pfad()));
    EXPECT_TRUE(d.nachrichten.empty());

    // One expected menu entry: object name, text with its accelerator mark, shortcut in Qt's
    // portable text form, and enabled state.
    struct Eintrag {
        const char* name;
        const char* text;
        const char* taste;
        bool aktiv;
    };
    const Eintrag eintraege[] = {
        {"mnuNeu", "&Neu", "Ctrl+N", true},
        {"mnuFOpenVornak", "&Oeffnen  Vornak...", "Ctrl+O", true},
        {"mnuFOpenV1", "Oeffnen Stellorgan &1...", "", true},
        {"mnuFOpenV6", "Oeffnen Stellorgan &6...", "", true},
        {"mnuFOpenF", "Oeffnen &Warmo...", "", true},
        {"mnuFSave", "&Speichern", "Ctrl+S", true},
        {"mnuFSaveUnter", "Speichern &unter...", "", true},
        {"mnuFExportCsv", "Export &CSV...", "", true},
        {"mnuPrint", "&Drucken...", "Ctrl+P", true},
        {"mnuExit", "&Beenden", "Ctrl+B", true},
        {"mnuObjekt", "&Objekt", "", true},
        {"mnuGrundlagen", "&Grundlagen", "", true},
        {"mnuStraenge", "Druck&verlust", "", true},
        {"mnuGrafik", "Gra&fik", "", true},
        {"mnuSimulation", "&Simulation", "", true},
        {"mnuBenutz", "&Programmbenutzung", "", true},
        {"mnuKventil", "St&ellorgan", "", true},
        {"mnuManual", "&Handbuch...", "", true},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = menue(*w, e.name);
        // A missing action has already been recorded as a failure by menue(), so the checks on it
        // are skipped.
        if (!a) continue;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.text)) << e.name;
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(e.taste)) << e.name;
        EXPECT_EQ(a->isEnabled(), e.aktiv) << e.name;
    }
    // The file menu in its order, with its three separators.
    auto* datei = w->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(datei, nullptr);
    QStringList folge;
    for (QAction* a : datei->actions())
        if (a->isVisible()) folge << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(folge.join(' '), "mnuNeu mnuFOpenVornak mnuFOpenV1 mnuFOpenV2 mnuFOpenV3 mnuFOpenV4 "
                               "mnuFOpenV5 mnuFOpenV6 mnuFOpenF - mnuFSave mnuFSaveUnter "
                               "mnuFExportCsv mnuFExportEpanet - "
                               "mnuPrint - mnuExit");
}

// Only an argument naming a file that ends in .dp, with or without surrounding quotes, is read;
// every other argument leaves the project empty without any message.
TEST_F(FrmSelectTest, CommandLineOpensAProjectEndingInDp) {
    const QString haus = hausSchreiben();
    // Upper-case "GROSS.DP" shows that the extension test ignores case; the object code is the
    // file name without extension.
    const QString gross = hausSchreiben(QStringLiteral("GROSS.DP"));
    struct Fall {
        QString argument;
        std::string obco; // empty: nothing read
    };
    // Traced: "\"…Haus.dp\"" loses its quotes and is read, giving Obco "Haus"; "…Haus.dp.bak" ends
    // in .bak and is not read; "\"\"" leaves an empty name, so nothing is read.
    const Fall faelle[] = {
        {'"' + haus + '"', "Haus"},
        {haus, "Haus"}, // a shell passes the path without quotes
        {'"' + gross + '"', "GROSS"},
        {'"' + haus + ".bak\"", ""},
        {haus + '"', ""}, // a quote at one end only stays part of the name
        {QStringLiteral("\"\""), ""},
        {QStringLiteral("x"), ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argument.toStdString());
        // Each case starts from an empty project and empty records, so an object code or message
        // from an earlier case cannot make it pass.
        p = Projekt();
        d.leeren();
        auto w = starten(f.argument);
        EXPECT_EQ(p.Obco, f.obco);
        EXPECT_EQ(w->windowTitle(), kTag + "      " + qs(f.obco));
        // Holds for every case, including the rejected arguments: a wrong name is ignored
        // silently, not reported.
        EXPECT_TRUE(d.nachrichten.empty());
    }

    // A project that cannot be read: its message, and the program goes on.
    p = Projekt();
    d.leeren();
    const QString fehlt = ordner.datei("Fehlt.dp");
    // A .dp name that does not exist is read and fails; this gives exactly one message, and the
    // caption stays empty.
    auto w = starten('"' + fehlt + '"');
    EXPECT_EQ(d.nachrichtTexte().size(), 1);
    EXPECT_TRUE(d.nachrichten.at(0).text.startsWith(QStringLiteral("Fehler beim Öffnen von ") +
                                                    fehlt + ": "));
    EXPECT_EQ(w->windowTitle(), kTag + "      ");
}

TEST_F(FrmSelectTest, SummaryOfAReadProject) {
    const QString haus = hausSchreiben();
    auto w = starten('"' + haus + '"');
    // C locale from SetUp: one decimal for the density, and the volume 1.234 is rounded to two
    // decimals, "1.23".
    EXPECT_EQ(text(*w, "lblRho"), "998.2 kg/m3");
    EXPECT_EQ(text(*w, "lblBerech"), "OK");
    EXPECT_EQ(text(*w, "lblVol"), "1.23 m3");
    // The count 3 comes from VAnz and the product and kvs from slot 1; the spacing is part of the
    // format.
    EXPECT_EQ(text(*w, "lblVfab1"), "3x   Zonenventil DN15    kvs= 2.5 m3/h");
    EXPECT_EQ(text(*w, "lblVfab2"), "."); // a kvs without a product
    EXPECT_EQ(text(*w, "lblDatum"), "01.02.2026");
    EXPECT_EQ(text(*w, "lblDatei"),
              QStringLiteral("Datei  ") + haus + QStringLiteral("  geöffnet      Haus Müller"));

    // Numbers in the user's regional form; the volume rounded to two decimals.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    p.T(0, 0).Vol = 2.996f;
    // ZusammenfassungZeigen reads the shared project again; changes made to p are not seen until
    // it runs.
    w->ZusammenfassungZeigen();
    EXPECT_EQ(text(*w, "lblRho"), "998,2 kg/m3");
    EXPECT_EQ(text(*w, "lblVol"), "3 m3");
    EXPECT_EQ(text(*w, "lblVfab1"), "3x   Zonenventil DN15    kvs= 2,5 m3/h");

    // An edit elsewhere clears the network flag: "unvollständig" and ".".
    p.T(0, 0).Ok = kFalse;
    w->ZusammenfassungZeigen();
    EXPECT_EQ(text(*w, "lblBerech"), QStringLiteral("unvollständig"));
    EXPECT_EQ(text(*w, "lblVol"), ".");
}

TEST_F(FrmSelectTest, ActivationRefreshesTheSummary) {
    auto w = starten();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A second top-level window takes the focus, so that reactivating the main window is a real
    // activation change.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    // What another window did meanwhile...
    p.T(0, 0).Ok = kTrue;
    p.T(0, 0).Vol = 0.5f;
    p.Obco = "Anders";
    // Activation alone must refresh the labels and the caption, with no explicit call to
    // ZusammenfassungZeigen.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // ...shows as soon as the main window is active again.
    EXPECT_EQ(text(*w, "lblBerech"), "OK");
    EXPECT_EQ(text(*w, "lblVol"), "0.5 m3");
    EXPECT_EQ(w->windowTitle(), kTag + "      Anders");
}

TEST_F(FrmSelectTest, MissingTableFileEndsTheStartWithItsMessage) {
    // Without this table file the start fails; the message spells "Oeffnen" with "Oe", unlike the
    // "Öffnen" of project read errors.
    QFile::remove(ordner.datei("Rauigkeit.txt"));
    frmSelect w(ordner.pfad(), p, d);
    EXPECT_FALSE(w.startOk());
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(d.nachrichten[0].text.startsWith("Fehler beim Oeffnen von " +
                                                 ordner.datei("Rauigkeit.txt") + ": "))
        << d.nachrichten[0].text.toStdString();
    // A plain message, not a yes/no question.
    EXPECT_FALSE(d.nachrichten[0].jaNein);
    // It closes without the question about unsaved data.
    p.Geaendert = kTrue;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(d.nachrichten.size(), 1u);
}

TEST_F(FrmSelectTest, NewAsksOnlyWithUnsavedChanges) {
    const QString haus = hausSchreiben();
    auto w = starten('"' + haus + '"');

    // Unsaved changes, answered No: nothing changes.
    bearbeitet();
    // Each queued answer is used by the next yes/no question, in order.
    d.knopfAntworten = {Knopf::Nein};
    menue(*w, "mnuNeu")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    const Nachricht& frage = d.nachrichten[0];
    EXPECT_EQ(frage.titel, "Neues Projekt");
    EXPECT_EQ(frage.text, QStringLiteral("Residente Daten Haus löschen?"));
    // The question defaults to No and shows the stop symbol, so pressing Enter keeps the data.
    EXPECT_TRUE(frage.jaNein && frage.neinVorgabe && frage.stopSymbol);
    EXPECT_EQ(p.Obj.Obj[0], "Bearbeitet");
    EXPECT_EQ(p.Geaendert, kTrue);

    // Answered Yes: cleared.
    d.knopfAntworten = {Knopf::Ja};
    menue(*w, "mnuNeu")->trigger();
    EXPECT_EQ(p.Obj.Obj[0], "");
    EXPECT_EQ(p.Sto[1].Vfab, "");
    // After clearing, the project counts as unchanged, which is why the third New below asks
    // nothing.
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(w->windowTitle(), kTag + "      ");
    EXPECT_EQ(text(*w, "lblVfab1"), ".");

    // Without changes: no question.
    p.Obj.Obj[0] = "Nur angesehen";
    menue(*w, "mnuNeu")->trigger();
    EXPECT_EQ(d.nachrichten.size(), 2u);
    EXPECT_EQ(p.Obj.Obj[0], "");
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmSelectTest, OpenAProject) {
    const QString haus = hausSchreiben();
    auto w = starten();

    // The open dialog returns this path; a std::nullopt answer stands for a cancelled dialog.
    d.oeffnenAntworten = {haus};
    menue(*w, "mnuFOpenVornak")->trigger();
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    const DateiAnfrage& a = d.oeffnenFragen[0];
    EXPECT_EQ(a.titel, kTag + "      Oeffnen Vornak");
    EXPECT_EQ(a.filter, "Vornak-Dateien  *.dp|*.dp");
    // The proposal is a wildcard pattern in the projekte folder, not a file name.
    EXPECT_EQ(a.vorschlag, ordner.datei("projekte/*.dp"));
    EXPECT_EQ(p.Obco, "Haus");
    // The read path becomes the save path, so a later "Speichern" writes back to the same file.
    EXPECT_EQ(p.SpeicherPfad, ss(haus));
    EXPECT_EQ(w->windowTitle(), kTag + "      Haus");
    EXPECT_EQ(text(*w, "lblBerech"), "OK");
    EXPECT_TRUE(d.nachrichten.empty());

    // A file that cannot be read: its message, the window stays with an empty project.
    const QString fehlt = ordner.datei("fehlt.dp");
    d.oeffnenAntworten = {fehlt};
    menue(*w, "mnuFOpenVornak")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(
        d.nachrichten[0].text.startsWith(QStringLiteral("Fehler beim Öffnen von ") + fehlt + ": "));
    // A failed read does not keep the earlier project: it is left empty.
    EXPECT_EQ(p.Obco, "");
    EXPECT_EQ(p.Obj.Obj[0], "");
}

TEST_F(FrmSelectTest, AProjectReadInPartIsNoCorrectNetwork) {
    // The file says the network was computed, but it ends after 200 lines.
    const QString haus = hausSchreiben();
    // The project is read in full and cut to its first 200 lines; the check for more than 300
    // lines makes sure the cut really removes content.
    QFile f(haus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    f.close();
    ASSERT_GT(zeilen.size(), 300);
    QByteArray anfang;
    for (int i = 0; i < 200; ++i) anfang += zeilen[i] + '\n';
    test::schreiben(haus, anfang.toStdString());

    auto w = starten();
    d.oeffnenAntworten = {haus};
    menue(*w, "mnuFOpenVornak")->trigger();
    // A project read only in part produces the read error and is still kept, with its network
    // marked as not computed.
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(
        d.nachrichten[0].text.startsWith(QStringLiteral("Fehler beim Öffnen von ") + haus + ": "));
    EXPECT_EQ(text(*w, "lblBerech"), QStringLiteral("unvollständig"));
    EXPECT_EQ(text(*w, "lblDatei"),
              QStringLiteral("Datei  ") + haus + QStringLiteral("  nur bis Zeile 200 gelesen"));
    // "Speichern" cannot overwrite the damaged file.
    EXPECT_EQ(p.SpeicherPfad, "");

    // The print window needs a new calculation first.
    d.druckerAntworten = {ordner.datei("a.pdf")};
    menue(*w, "mnuPrint")->trigger();
    // fenster() keeps a guarded pointer per child window; data() gives the raw window, or null if
    // it was never opened.
    auto* druck = qobject_cast<frmPrint*>(w->fenster(Fenster::Print).data());
    ASSERT_NE(druck, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(druck));
    // Printing stays disabled and the print window tells the user to check the network, because
    // the read was incomplete.
    EXPECT_FALSE(druck->cmdA->isEnabled());
    EXPECT_EQ(druck->lblMeld->text(), QStringLiteral(" Kontrollieren Sie Menü Uebersicht  "));
}

TEST_F(FrmSelectTest, OpenWithUnsavedChanges) {
    const QString haus = hausSchreiben();
    auto w = starten('"' + haus + '"');
    bearbeitet();

    // No: nothing changes, no file dialog.
    d.knopfAntworten = {Knopf::Nein};
    // With No the file dialog is never shown, so the file request list stays empty.
    menue(*w, "mnuFOpenVornak")->trigger();
    EXPECT_TRUE(d.oeffnenFragen.empty());
    EXPECT_EQ(p.Obj.Obj[0], "Bearbeitet");
    EXPECT_EQ(p.Sto[1].Vfab, "Zonenventil DN15");

    // Yes, then the dialog is cancelled: the project is empty all the same.
    d.knopfAntworten = {Knopf::Ja};
    // Yes clears the project before the dialog; cancelling the dialog afterwards does not bring
    // the old data back.
    d.oeffnenAntworten = {std::nullopt};
    menue(*w, "mnuFOpenVornak")->trigger();
    EXPECT_EQ(d.oeffnenFragen.size(), 1u);
    EXPECT_EQ(p.Obj.Obj[0], "");
    EXPECT_EQ(p.Sto[1].Vfab, "");
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(p.SpeicherPfad, "");
    EXPECT_EQ(w->windowTitle(), kTag + "      ");
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmSelectTest, OpenProposesTheProjectFolder) {
    auto w = starten();
    // Native directory separator, used where the window joins a folder without a trailing
    // separator to "*.dp".
    const std::string sep(1, QDir::separator().toLatin1());
    const std::string projekte = ss(ordner.datei("projekte"));
    const std::string dokumente = ss(QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    struct Fall {
        std::string pathVornak;
        std::string speicherPfad; // the project open before
        std::string vorschlag;
    };
    // Traced: "projekte/" already ends in a separator and gets "*.dp" directly; "projekte" gets
    // the native separator first; a folder that does not exist falls back to the folder of
    // SpeicherPfad, else to the user's documents folder.
    const Fall faelle[] = {
        {projekte + "/", "", projekte + "/*.dp"},
        {projekte, "", projekte + sep + "*.dp"},
        // a default folder that does not exist: the current project's folder,
        // else the documents folder
        {"/gibt/es/nicht", projekte + "/Haus.dp", projekte + "/*.dp"},
        {"/gibt/es/nicht", "", dokumente + sep + "*.dp"},
        {"", "", dokumente + sep + "*.dp"},
    };
    for (const Fall& f : faelle) {
        p.Ben.PathVornak = f.pathVornak;
        p.SpeicherPfad = f.speicherPfad;
        d.oeffnenAntworten = {std::nullopt};
        menue(*w, "mnuFOpenVornak")->trigger();
        // File requests pile up across the loop, so the last one belongs to the current case.
        EXPECT_EQ(ss(d.oeffnenFragen.back().vorschlag), f.vorschlag) << f.pathVornak;
    }
}

TEST_F(FrmSelectTest, SaveIsRefusedAfterNew) {
    auto w = starten();
    menue(*w, "mnuNeu")->trigger();
    // After New the save path is empty, so "Speichern" refuses with an untitled plain message and
    // writes nothing into projekte.
    menue(*w, "mnuFSave")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, "NICHT gespeichert: Dateiname inkorrekt");
    EXPECT_EQ(d.nachrichten[0].titel, "");
    EXPECT_FALSE(d.nachrichten[0].jaNein);
    EXPECT_TRUE(QDir(ordner.datei("projekte")).isEmpty());
}

TEST_F(FrmSelectTest, SaveAs) {
    auto w = starten();
    p.Obj.Obj[0] = "Neubau";
    p.Geaendert = kTrue;

    // Cancelled: nothing written; the proposal stays as the save path.
    d.speichernAntworten = {std::nullopt};
    menue(*w, "mnuFSaveUnter")->trigger();
    ASSERT_EQ(d.speichernFragen.size(), 1u);
    const DateiAnfrage& a = d.speichernFragen[0];
    EXPECT_EQ(a.titel, kTag + "      Speichern unter");
    EXPECT_EQ(a.filter, "Vornak-Dateien  *.dp|*.dp");
    EXPECT_TRUE(a.ueberschreibenFragen);
    // The proposal is the object code plus ".dp" in projekte; with an empty code only ".dp"
    // remains.
    EXPECT_EQ(a.vorschlag, ordner.datei("projekte/.dp")); // no name yet after a new project
    EXPECT_TRUE(QDir(ordner.datei("projekte")).isEmpty());
    EXPECT_EQ(p.Geaendert, kTrue);

    // Another extension is refused with the reason; nothing is written and
    // the save path is not taken.
    const QString falsch = ordner.datei("projekte/Neubau.txt");
    // A name with another extension is refused after the dialog, with the reason, and the project
    // stays marked as changed.
    d.speichernAntworten = {falsch};
    menue(*w, "mnuFSaveUnter")->trigger();
    EXPECT_EQ(d.nachrichtTexte(),
              QStringList{"NICHT gespeichert: Dateiname inkorrekt - Projektdateien enden auf .dp"});
    EXPECT_FALSE(gibtEs(falsch));
    EXPECT_EQ(p.Geaendert, kTrue);
    // The refused name must not have become the save path.
    EXPECT_FALSE(endetMitOhneFall(p.SpeicherPfad, ".txt"));

    // A name without extension gets ".dp": written, the caption names it, and
    // "Speichern" works from now on.
    const QString neu = ordner.datei("projekte/Neubau Müller.dp");
    // Traced: "Neubau Müller" has no extension, so ".dp" is appended and the file neu is written;
    // the caption then shows the new object code.
    d.speichernAntworten = {ordner.datei("projekte/Neubau Müller")};
    menue(*w, "mnuFSaveUnter")->trigger();
    EXPECT_TRUE(gibtEs(neu));
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(w->windowTitle(), kTag + "      Neubau Müller");
    EXPECT_TRUE(
        text(*w, "lblDatei").startsWith(QStringLiteral("Datei  ") + neu + "  gespeichert  "));
    // After saving, lblDatum no longer shows "." but the date of the save.
    EXPECT_NE(text(*w, "lblDatum"), ".");
    // A successful save adds no message; the count still holds only the earlier refusal.
    EXPECT_EQ(d.nachrichten.size(), 1u);

    // Such a name of a file that is there already: replaced only after Yes.
    d.speichernAntworten = {ordner.datei("projekte/Neubau Müller")};
    d.knopfAntworten = {Knopf::Nein};
    menue(*w, "mnuFSaveUnter")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 2u);
    EXPECT_EQ(d.nachrichten[1].text, neu + " existiert bereits. Ersetzen?");

    // Save-as of a named project proposes its own file.
    d.speichernAntworten = {std::nullopt};
    menue(*w, "mnuFSaveUnter")->trigger();
    // With a save path set, the proposal is that same file instead of the code-based name.
    EXPECT_EQ(d.speichernFragen.back().vorschlag, neu);
    // The file is deleted so that "Speichern" must really write it, to the save path chosen above,
    // without a question or message.
    QFile::remove(neu);
    menue(*w, "mnuFSave")->trigger();
    EXPECT_TRUE(gibtEs(neu));
    EXPECT_EQ(d.nachrichten.size(), 2u);
}

TEST_F(FrmSelectTest, ExportCsvThroughTheSaveDialog) {
    const QString projekt = ordner.datei("projekte/Heizung.dp");
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(VORNAK_SOURCE_DIR "/examples/Heizung-Einfamilienhaus.dp"), projekt));
    auto w = starten('"' + projekt + '"');
    ASSERT_EQ(p.Obco, "Heizung");
    // The export must compute the network itself; even a cancelled export leaves Ok set and the
    // summary showing "OK".
    p.T(0, 0).Ok = kFalse; // as after an edit: the export computes the network first

    // Cancelled: the dialog proposes a table beside the project; nothing written.
    d.speichernAntworten = {std::nullopt};
    menue(*w, "mnuFExportCsv")->trigger();
    ASSERT_EQ(d.speichernFragen.size(), 1u);
    const DateiAnfrage a = d.speichernFragen[0];
    EXPECT_EQ(a.titel, kTag + "      Export CSV");
    EXPECT_EQ(a.filter, "CSV-Dateien  *.csv|*.csv");
    EXPECT_TRUE(a.ueberschreibenFragen);
    // The proposal is the project's path with .csv in place of .dp, and no such file exists yet.
    EXPECT_EQ(a.vorschlag, ordner.datei("projekte/Heizung.csv"));
    EXPECT_FALSE(gibtEs(a.vorschlag));
    EXPECT_EQ(p.T(0, 0).Ok, kTrue);
    EXPECT_EQ(text(*w, "lblBerech"), "OK");

    // Saved with the user's decimal separator, through the safe save.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    d.speichernAntworten = {a.vorschlag};
    menue(*w, "mnuFExportCsv")->trigger();
    ASSERT_TRUE(gibtEs(a.vorschlag));
    QFile f(a.vorschlag);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    f.close();
    EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    // The file equals CsvText with "," as decimal separator, taken from the German default set
    // above; ";0," shows a field starting with a comma decimal.
    EXPECT_EQ(inhalt.toStdString(), CsvText(p, ","));
    EXPECT_TRUE(inhalt.contains(";0,"));
    // Exporting does not mark the project as changed.
    EXPECT_EQ(p.Geaendert, kFalse);

    // A name without extension gets ".csv"; an existing file of that name is
    // replaced only after Yes.
    const QString ohne = ordner.datei("Tabelle");
    d.speichernAntworten = {ohne};
    menue(*w, "mnuFExportCsv")->trigger();
    // A name without extension gets ".csv" added; no question is asked because no such file
    // existed.
    EXPECT_FALSE(gibtEs(ohne));
    ASSERT_TRUE(gibtEs(ohne + ".csv"));
    EXPECT_TRUE(d.nachrichten.empty());
    QFile::remove(a.vorschlag);
    // The second export is moved to the proposed name, so that inhalt still holds the first one
    // for the comparison below.
    QFile::rename(ohne + ".csv", a.vorschlag); // keep the content apart
    test::schreiben(ohne + ".csv", "alt");
    // Two triggers use these answers in pairs: the first answers the replace question No and
    // leaves "alt"; the second answers Yes and replaces it.
    d.speichernAntworten = {ohne, ohne};
    d.knopfAntworten = {Knopf::Nein, Knopf::Ja};
    menue(*w, "mnuFExportCsv")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, ohne + ".csv existiert bereits. Ersetzen?");
    EXPECT_TRUE(d.nachrichten[0].neinVorgabe);
    QFile alt(ohne + ".csv");
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "alt");
    alt.close();
    // This second export adds a second replace question, so the folder error below is the third
    // message.
    menue(*w, "mnuFExportCsv")->trigger();
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), inhalt);
    alt.close();

    // A folder that does not exist: the message names the file.
    const QString falsch = ordner.datei("fehlt/Heizung.csv");
    d.speichernAntworten = {falsch};
    menue(*w, "mnuFExportCsv")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 3u);
    // A missing folder gives a save error naming the file; records were not cleared, so it is the
    // third message.
    EXPECT_TRUE(d.nachrichten[2].text.startsWith("Fehler beim Speichern von " + falsch + ": "))
        << d.nachrichten[2].text.toStdString();
    EXPECT_FALSE(gibtEs(falsch));
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmSelectTest, ExportEpanetAndTheSimulationWindow) {
    const QString projekt = ordner.datei("projekte/Heizung.dp");
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(VORNAK_SOURCE_DIR "/examples/Heizung-Einfamilienhaus.dp"), projekt));
    auto w = starten('"' + projekt + '"');
    ASSERT_EQ(p.Obco, "Heizung");

    // The input file beside the project, with a pump of constant head.
    const QString inp = ordner.datei("projekte/Heizung.inp");
    d.speichernAntworten = {inp};
    menue(*w, "mnuFExportEpanet")->trigger();
    ASSERT_EQ(d.speichernFragen.size(), 1u);
    EXPECT_EQ(d.speichernFragen[0].titel, kTag + "      Export EPANET");
    EXPECT_EQ(d.speichernFragen[0].vorschlag, inp);
    EXPECT_EQ(d.speichernFragen[0].filter, "EPANET-Dateien  *.inp|*.inp");
    QFile f(inp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string erwartet, fehler;
    // The expected file is built from the same project with a simulation network from kreiseFinden
    // and a pump of constant head, so it has to match byte for byte.
    ASSERT_TRUE(epanetText(p, simNetzBauen(p, kreiseFinden(p), false), PumpenArt::Konstant, {},
                           erwartet, fehler));
    EXPECT_EQ(f.readAll().toStdString(), erwartet);
    const QString falsch = ordner.datei("fehlt/Heizung.inp");
    d.speichernAntworten = {falsch};
    menue(*w, "mnuFExportEpanet")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(d.nachrichten[0].text.startsWith("Fehler beim Speichern von " + falsch + ": "));

    // The window "Simulation"; a double-click opens the section editor there.
    menue(*w, "mnuSimulation")->trigger();
    // The simulation window may be a child of the main window or a top-level window, so both are
    // searched; a top-level match replaces a child match.
    auto* sim = w->findChild<frmSimulation*>();
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSimulation*>(t)) sim = s;
    ASSERT_NE(sim, nullptr);
    test::zeigen(*sim);
    ASSERT_EQ(sim->cboFall->count(), 6);
    // Double-clicking row 1 opens the section editor and sets p.Sb to the number in that row's
    // first cell.
    emit sim->tblFall->cellDoubleClicked(1, 0);
    frmTeilstr* ts = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmTeilstr*>(t)) ts = s;
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(p.Sb, sim->tblFall->item(1, 0)->text().toInt());
    sim->close();
    ts->close();
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmSelectTest, ValveFileIntoASlot) {
    Stellorgan v;
    v.Vfab = "Thermostatventil DN10";
    v.Rho0V = 1000;
    v.Dp0V = 100000;
    v.Kvs = 0.86f;
    v.VeBis[0] = 0.25f;
    v.VeTxt[0] = "1";
    const QString datei = ordner.datei("V-Thermo.txt");
    // The valve file is written in the byte form StellorganBytes produces from the valve.
    test::schreiben(datei, StellorganBytes(v));

    auto w = starten();
    // Slot 2 has a product used by 4 sections, which makes loading into it a warning case.
    p.Sto[2].Vfab = "Altes Ventil";
    p.Sto[2].VAnz = 4;
    p.T(0, 0).Ok = kTrue;

    // Cancelled: nothing changes.
    d.oeffnenAntworten = {std::nullopt};
    menue(*w, "mnuFOpenV2")->trigger();
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    EXPECT_EQ(d.oeffnenFragen[0].titel, kTag + "      Oeffnen Stellorgan 2");
    EXPECT_EQ(d.oeffnenFragen[0].filter, "V-Dateien  V*.txt|V*.txt");
    // The proposal uses "V*.*" although the filter only lists "V*.txt" files.
    EXPECT_EQ(d.oeffnenFragen[0].vorschlag, ordner.datei("V*.*"));
    EXPECT_EQ(p.Sto[2].Vfab, "Altes Ventil");
    EXPECT_EQ(p.Geaendert, kFalse);

    // A slot used by sections: the warning first, then the load.
    d.leeren();
    d.oeffnenAntworten = {datei};
    menue(*w, "mnuFOpenV2")->trigger();
    // The warning is a plain message shown before the load; the load goes ahead, as no question is
    // asked.
    EXPECT_EQ(d.nachrichtTexte(),
              QStringList{QStringLiteral("Sie überschreiben das bereits verwendete Stellorgan 2")});
    EXPECT_EQ(p.Sto[2].Vfab, "Thermostatventil DN10");
    EXPECT_FLOAT_EQ(p.Sto[2].VeBis[0], 0.25f);
    EXPECT_EQ(p.Geaendert, kTrue);
    // Loading a valve marks the project as changed and clears the computed network.
    EXPECT_EQ(text(*w, "lblBerech"), QStringLiteral("unvollständig"));
    // The count 4 stays with the slot; product and kvs come from the file, shown with the C locale
    // as "0.86".
    EXPECT_EQ(text(*w, "lblVfab2"), "4x   Thermostatventil DN10    kvs= 0.86 m3/h");
    EXPECT_EQ(text(*w, "lblDatei"), QStringLiteral("Datei  ") + datei +
                                        QStringLiteral("  geöffnet      Thermostatventil DN10"));

    // An empty slot, and a product no section uses: no warning.
    d.leeren();
    // Slot 3 has a product but no section count, so overwriting it gives no warning, just like the
    // empty slot 1.
    p.Sto[3].Vfab = "Unbenutzt";
    d.oeffnenAntworten = {datei, datei};
    menue(*w, "mnuFOpenV1")->trigger();
    menue(*w, "mnuFOpenV3")->trigger();
    EXPECT_TRUE(d.nachrichten.empty());
    EXPECT_EQ(p.Sto[1].Vfab, "Thermostatventil DN10");
    EXPECT_EQ(p.Sto[3].Vfab, "Thermostatventil DN10");

    // A file that cannot be read: its message; the slot keeps its product.
    d.leeren();
    p.Sto[4].Vfab = "Bleibt";
    // A failed read leaves slot 4 with its product.
    d.oeffnenAntworten = {ordner.datei("V-fehlt.txt")};
    menue(*w, "mnuFOpenV4")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(d.nachrichten[0].text.startsWith(QStringLiteral("Fehler beim Öffnen von ")));
    EXPECT_EQ(p.Sto[4].Vfab, "Bleibt");
}

// A floor-heating file with the version line `version`, object name `objekt`
// and density 998.5.
std::string warmoDatei(const std::string& version, const std::string& objekt) {
    // Every line ends in CRLF: the version line, seven header lines, two rows of thirteen numbers
    // and a 999 line, then filler lines, the object name followed by 35 further object lines, and
    // a last line beginning with the density 998.5.
    std::string s = version + "\r\n";
    for (int i = 0; i < 7; ++i) s += "Kopf\r\n";
    s += "1,0,0,0,0,0,0,0,0,0,0,0,0\r\n2,0,0,0,0,0,0,0,0,0,0,0,0\r\n999\r\n";
    for (int i = 0; i < 4; ++i) s += "x\r\n";
    s += "0,0\r\nx\r\n";
    for (int i = 0; i < 20; ++i) s += "0,0\r\n";
    s += "x\r\nx\r\n" + objekt + "\r\n";
    for (int i = 1; i < 36; ++i) s += "Objekt " + std::to_string(i) + "\r\n";
    s += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n998.5,0,.00102,0,0,0,0,0\r\n";
    return s;
}

TEST_F(FrmSelectTest, FloorHeatingImport) {
    const QString df = ordner.datei("warmo/Fussboden.df");
    // The file lies in the warmo subfolder, where the import dialog makes its proposal.
    test::schreiben(df, warmoDatei("Warmo-44", "Kindergarten"));
    const QString haus = hausSchreiben();
    auto w = starten('"' + haus + '"');

    // Unsaved changes, answered No: nothing happens.
    bearbeitet();
    d.knopfAntworten = {Knopf::Nein};
    menue(*w, "mnuFOpenF")->trigger();
    // With No the file dialog is never shown.
    EXPECT_TRUE(d.oeffnenFragen.empty());
    EXPECT_EQ(p.Obj.Obj[0], "Bearbeitet");

    // Yes and the file: the import.
    d.leeren();
    d.knopfAntworten = {Knopf::Ja};
    d.oeffnenAntworten = {df};
    menue(*w, "mnuFOpenF")->trigger();
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    EXPECT_EQ(d.oeffnenFragen[0].titel, kTag + "      Oeffnen Warmo");
    EXPECT_EQ(d.oeffnenFragen[0].filter, "Dateien  *.df|*.df");
    EXPECT_EQ(d.oeffnenFragen[0].vorschlag, ordner.datei("warmo/*.df"));
    EXPECT_EQ(p.Obj.Obj[0], "Kindergarten");
    // The project read before is cleared before the import, so the slot product from hausSchreiben
    // is gone.
    EXPECT_EQ(p.Sto[1].Vfab, ""); // cleared before the import
    // The caption takes the file name without extension as object code.
    EXPECT_EQ(w->windowTitle(), kTag + "      Fussboden");
    EXPECT_EQ(text(*w, "lblRho"), "998.5 kg/m3");
    EXPECT_EQ(text(*w, "lblBerech"), QStringLiteral("unvollständig"));
    EXPECT_EQ(text(*w, "lblDatei"),
              QStringLiteral("Datei  ") + df + QStringLiteral("  geöffnet      Kindergarten"));
    EXPECT_TRUE(d.nachrichten.size() == 1u); // the clearing question only

    // "Speichern" refuses the .df name.
    menue(*w, "mnuFSave")->trigger();
    // The .df file is not taken as a save path, so "Speichern" refuses.
    EXPECT_EQ(d.nachrichten.back().text, "NICHT gespeichert: Dateiname inkorrekt");

    // Cancelled: an empty project, no message.
    d.leeren();
    d.oeffnenAntworten = {std::nullopt};
    menue(*w, "mnuFOpenF")->trigger();
    // After the import the project counts as unchanged, so this time no clearing question is
    // asked; the cancelled dialog leaves an empty project.
    EXPECT_TRUE(d.nachrichten.empty());
    EXPECT_EQ(p.Obj.Obj[0], "");
    EXPECT_EQ(w->windowTitle(), kTag + "      ");
}

TEST_F(FrmSelectTest, ClosingAsksByState) {
    struct Fall {
        const char* wie;
        Int geaendert;
        std::string objekt;
        std::optional<Knopf> antwort; // nothing: no question expected
        bool geschlossen;
    };
    // Traced: unchanged with no object name closes without a question; unchanged with a name asks
    // a plain question; changed asks the warning question whatever the name.
    const Fall faelle[] = {
        {"unchanged, no object name", kFalse, "", std::nullopt, true},
        {"unchanged, named, Yes", kFalse, "Haus", Knopf::Ja, true},
        {"unchanged, named, No", kFalse, "Haus", Knopf::Nein, false},
        {"changed, Yes", kTrue, "", Knopf::Ja, true},
        {"changed, No", kTrue, "Haus", Knopf::Nein, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        d.leeren();
        auto w = starten();
        w->show();
        p.Geaendert = f.geaendert;
        p.Obj.Obj[0] = f.objekt;
        // Another window is open: it closes whatever the answer.
        QPointer<QWidget> anderes = new QWidget;
        // A window is placed into the Strang slot of the main window's window list.
        w->fenster(Fenster::Strang) = anderes;
        anderes->show();
        if (f.antwort) d.knopfAntworten = {*f.antwort};

        EXPECT_EQ(w->close(), f.geschlossen);
        EXPECT_FALSE(anderes->isVisible());
        EXPECT_EQ(w->isVisible(), !f.geschlossen);
        // An empty queue means the question must not appear at all; a case with an answer expects
        // exactly one question.
        ASSERT_EQ(d.nachrichten.size(), f.antwort ? 1u : 0u);
        if (!f.antwort) continue;
        const Nachricht& n = d.nachrichten[0];
        EXPECT_TRUE(n.jaNein);
        if (f.geaendert) {
            EXPECT_EQ(n.titel, "Beenden");
            EXPECT_EQ(n.text, "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?");
            // Unsaved data gives a warning with No as default and the stop symbol; otherwise a
            // plain question with neither.
            EXPECT_TRUE(n.neinVorgabe && n.stopSymbol);
        } else {
            EXPECT_EQ(n.titel, kTag + "      Beenden");
            EXPECT_EQ(n.text, "Beenden ?");
            EXPECT_FALSE(n.neinVorgabe || n.stopSymbol);
        }
    }
}

TEST_F(FrmSelectTest, EscapeAndExitCloseThroughTheQuestion) {
    auto w = starten();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    p.Obj.Obj[0] = "Haus";
    // Three closing routes, each asking once: Escape and Exit are answered No, and the button is
    // answered Yes, which closes the window.
    d.knopfAntworten = {Knopf::Nein, Knopf::Nein, Knopf::Ja};
    QTest::keyClick(w.get(), Qt::Key_Escape);
    menue(*w, "mnuExit")->trigger();
    EXPECT_TRUE(w->isVisible());
    w->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(d.nachrichtTexte(), QStringList({"Beenden ?", "Beenden ?", "Beenden ?"}));
}

TEST_F(FrmSelectTest, KeysSeenBeforeTheControls) {
    auto w = starten();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* ziel = w->findChild<QLabel*>(QStringLiteral("lblDatei"));

    // The key goes to a label, so it must be handled by the window before the controls; with Shift
    // added the combination does nothing.
    QTest::keyClick(ziel, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(p.FluidBehalten);
    // Ctrl+Alt+F sets FluidBehalten without any message.
    QTest::keyClick(ziel, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(p.FluidBehalten);
    EXPECT_TRUE(d.nachrichten.empty()); // nothing is shown

    // F1: the help viewer with the first chapter; pressed again, the same viewer.
    test::schreiben(ordner.datei("1_Info.hlp"), "Vornak\r\nErste Schritte\r\n");
    QTest::keyClick(ziel, Qt::Key_F1);
    // F1 opens the help file with the first chapter in the program folder and stores its path in
    // HlpDatei.
    EXPECT_EQ(p.HlpDatei, ss(ordner.datei("1_Info.hlp")));
    QPointer<QWidget> hlp = w->fenster(Fenster::Hlp);
    ASSERT_TRUE(hlp);
    EXPECT_TRUE(hlp->isVisible());
    EXPECT_TRUE(hlp->findChild<QPlainTextEdit*>()->toPlainText().contains("Erste Schritte"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Pressed again from the main window, F1 reuses the open viewer; the guarded pointers compare
    // equal.
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(w->fenster(Fenster::Hlp), hlp);
    EXPECT_TRUE(d.nachrichten.empty());

    // Closing the main window closes the viewer first.
    EXPECT_TRUE(w->close());
    // The guarded pointer becomes null if the viewer is deleted, so a null or a hidden viewer both
    // pass.
    EXPECT_FALSE(hlp && hlp->isVisible());
}

TEST_F(FrmSelectTest, LayoutInTwipsAtNinetySixDpi) {
    auto w = starten();
    // At 96 dpi a twip is 96/1440 = 1/15 pixel; on other screens the pixel sizes below do not
    // apply.
    if (std::abs(pixelProTwip(w.get()) - 1.0 / 15.0) > 1e-9) GTEST_SKIP() << "screen not at 96 dpi";
    // At 1/15 pixel per twip, 784 x 541 pixels correspond to 11760 x 8115 twips.
    EXPECT_EQ(w->centralWidget()->size(), QSize(784, 541));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDatei"))->geometry(),
              QRect(16, 360, 769, 33));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblVfab3"))->geometry(),
              QRect(48, 224, 729, 12));
    // The button's right edge lies left of the client area, so it is never seen, yet it can still
    // be clicked from code, as in EscapeAndExitCloseThroughTheQuestion.
    EXPECT_LT(w->findChild<QPushButton*>(QStringLiteral("cmdExit"))->geometry().right(), 0);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // fixed size
}

} // namespace

namespace {

TEST_F(FrmSelectTest, ManualMenuShowsATextInTheHelpViewerAndAPictureInThePictureViewer) {
    auto w = starten();
    test::schreiben(ordner.datei("2_Administration.hlp"), "Verwaltung\r\n");
    // A plain blue picture, so one pixel is enough to show that the viewer loaded this file.
    QImage seite(100, 80, QImage::Format_RGB32);
    seite.fill(Qt::blue);
    ASSERT_TRUE(seite.save(ordner.datei("4_Handbuch1-2.bmp")));

    d.oeffnenAntworten = {std::nullopt}; // cancelled: nothing opens
    menue(*w, "mnuManual")->trigger();
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    const DateiAnfrage& a = d.oeffnenFragen[0];
    EXPECT_EQ(a.titel, kTag + QStringLiteral("      Handbuch"));
    // One pattern proposes both kinds of file: a single character and an underscore, then any name
    // and a three-letter extension ending in "p".
    EXPECT_EQ(a.vorschlag, QDir::toNativeSeparators(ordner.datei("?_*.??p")));
    EXPECT_TRUE(a.filter.startsWith(QStringLiteral("Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p")));
    EXPECT_FALSE(w->fenster(Fenster::Hlp));
    EXPECT_FALSE(w->fenster(Fenster::Bmp));

    // Three triggers use these answers in turn: the help text, the picture, and the same picture
    // again.
    d.oeffnenAntworten = {QDir::toNativeSeparators(ordner.datei("2_Administration.hlp")),
                          QDir::toNativeSeparators(ordner.datei("4_Handbuch1-2.bmp")),
                          QDir::toNativeSeparators(ordner.datei("4_Handbuch1-2.bmp"))};
    menue(*w, "mnuManual")->trigger();
    auto* hlp = qobject_cast<FrmHlp*>(w->fenster(Fenster::Hlp).data());
    ASSERT_NE(hlp, nullptr);
    EXPECT_TRUE(hlp->txtHlp->toPlainText().startsWith(QStringLiteral("Verwaltung")));

    menue(*w, "mnuManual")->trigger();
    auto* bmp = qobject_cast<FrmBmp*>(w->fenster(Fenster::Bmp).data());
    ASSERT_NE(bmp, nullptr);
    EXPECT_TRUE(bmp->isVisible());
    // A picture also becomes HlpDatei, as a help text does.
    EXPECT_EQ(p.HlpDatei, ss(ordner.datei("4_Handbuch1-2.bmp")));
    EXPECT_EQ(bmp->Picture2->bild().pixelColor(5, 5), QColor(Qt::blue));

    menue(*w, "mnuManual")->trigger(); // the same picture: the same viewer, not reloaded
    EXPECT_EQ(w->fenster(Fenster::Bmp).data(), bmp);
    // Choosing the file already shown keeps the viewer and loads it only once.
    EXPECT_EQ(bmp->ladungen(), 1);
    EXPECT_EQ(d.unerwartet, 0);
    EXPECT_TRUE(d.nachrichten.empty());

    // New closes the viewers with the other windows.
    menue(*w, "mnuNeu")->trigger();
    EXPECT_FALSE(w->fenster(Fenster::Bmp) && w->fenster(Fenster::Bmp)->isVisible());
}

} // namespace
