#include "ui/zuletzt.hpp"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "basis/anzeige.hpp"
#include "fensterhilfe.hpp"
#include "files/projektdatei.hpp"
#include "skriptdialoge.hpp"
#include "ui/frmobjekt.hpp"
#include "ui/frmselect.hpp"

using namespace vornak;
using vornak::test::ProgrammOrdner;

namespace {

QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

TEST(ZuletztListe, NewestFirstOnceEachAndAtMostEight) {
    QTemporaryDir dir;
    const auto datei = [&](const QString& name) { return nativ(dir.filePath(name)); };
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    QFile(datei("a.dp")).open(QIODevice::WriteOnly);

    QStringList liste;
    for (int i = 1; i <= 9; ++i)
        liste = zuletztVorne(liste, datei(QStringLiteral("p%1.dp").arg(i)));
    ASSERT_EQ(liste.size(), kZuletztAnzahl);
    EXPECT_EQ(liste.front(), datei("p9.dp"));
    EXPECT_EQ(liste.back(), datei("p2.dp")); // the oldest went

    // Another spelling of a file on the list moves it to the front; the list
    // holds it once, in its plain form.
    liste = zuletztVorne(liste, datei("p5.dp"));
    liste = zuletztVorne(liste, dir.path() + QStringLiteral("/sub/../p4.dp"));
    EXPECT_EQ(liste.mid(0, 3), (QStringList{datei("p4.dp"), datei("p5.dp"), datei("p9.dp")}));
    EXPECT_EQ(liste.size(), kZuletztAnzahl);
    EXPECT_EQ(liste.count(datei("p5.dp")), 1);

#ifndef _WIN32
    // A link names the file it points to.
    ASSERT_TRUE(QFile::link(datei("a.dp"), datei("sub/link.dp")));
    liste = zuletztVorne({datei("a.dp"), datei("p9.dp")}, datei("sub/link.dp"));
    EXPECT_EQ(liste, (QStringList{datei("sub/link.dp"), datei("p9.dp")}));
    EXPECT_EQ(zuletztOhne(liste, datei("a.dp")), QStringList{datei("p9.dp")});
#endif

    // Empty entries (a damaged settings file) are dropped; an empty path adds nothing.
    EXPECT_EQ(zuletztVorne({QString(), datei("p1.dp"), QString()}, QString()),
              QStringList{datei("p1.dp")});
    EXPECT_EQ(zuletztOhne({datei("p1.dp"), datei("p2.dp")}, dir.path() + "/sub/../p1.dp"),
              QStringList{datei("p2.dp")});
}

TEST(ZuletztListe, MenuTextsNumberedWithTheFolderWhereNamesRepeat) {
    const QStringList liste = {nativ(QStringLiteral("/a/Haus.dp")),
                               nativ(QStringLiteral("/b/Müller & Söhne.dp")),
                               nativ(QStringLiteral("/c/haus.dp"))};
    EXPECT_EQ(zuletztTexte(liste),
              (QStringList{QStringLiteral("&1 Haus.dp  (") + nativ("/a") + ")",
                           QStringLiteral("&2 Müller && Söhne.dp"),
                           QStringLiteral("&3 haus.dp  (") + nativ("/c") + ")"}));
}

TEST(ZuletztListe, KeptInTheSettingsOfTheTests) {
    // The tests' main points the user's settings at a folder of its own.
    const QString datei = QSettings(QStringLiteral("Vornak"), QStringLiteral("Vornak")).fileName();
    EXPECT_FALSE(datei.startsWith(QDir::homePath() + QStringLiteral("/.config")))
        << datei.toStdString();
    zuletztSchreiben({nativ(QStringLiteral("/x/Eins.dp")), nativ(QStringLiteral("/x/Zwei.dp"))});
    EXPECT_EQ(zuletztLesen(), (QStringList{nativ(QStringLiteral("/x/Eins.dp")),
                                           nativ(QStringLiteral("/x/Zwei.dp"))}));
    zuletztSchreiben({});
    EXPECT_TRUE(zuletztLesen().isEmpty());
}

// The list in the main window's file menu.
class ZuletztMenue : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        zuletztSchreiben({});
    }
    void TearDown() override {
        zuletztSchreiben({});
        QLocale::setDefault(QLocale::system());
    }

    std::unique_ptr<frmSelect> starten(const QString& argument = {}) {
        auto w = std::make_unique<frmSelect>(ordner.pfad(), p, d, argument);
        EXPECT_TRUE(w->startOk());
        return w;
    }

    // A project file named `name` in the projects folder, its object `objekt`.
    QString projekt(const QString& name, const std::string& objekt) {
        Projekt q;
        q.Obj.Obj[0] = objekt;
        const DateiMeldung m = ProjektSpeichern(
            q, ss(ordner.datei(QStringLiteral("projekte/") + name)), "01.02.2026", "10:00");
        EXPECT_TRUE(m.ok) << m.text;
        return nativ(ordner.datei(QStringLiteral("projekte/") + name));
    }

    static QAction* menue(frmSelect& w, const QString& name) {
        auto* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    // The visible entries of the file menu from "&Drucken..." on.
    static QString menueEnde(frmSelect& w) {
        auto* datei = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
        QStringList folge;
        bool ab = false;
        for (QAction* a : datei->actions()) {
            ab = ab || a->objectName() == QStringLiteral("mnuPrint");
            if (ab && a->isVisible()) folge << (a->isSeparator() ? "-" : a->objectName());
        }
        return folge.join(' ');
    }
    static QString eintrag(frmSelect& w, int n) {
        return menue(w, QStringLiteral("mnuZuletzt%1").arg(n))->text();
    }

    ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
};

TEST_F(ZuletztMenue, OpenedAndSavedProjectsComeFirst) {
    const QString eins = projekt(QStringLiteral("Eins.dp"), "Eins");
    const QString zwei = projekt(QStringLiteral("Zwei.dp"), "Zwei");
    {
        auto w = starten();
        EXPECT_EQ(menueEnde(*w), "mnuPrint - mnuExit"); // nothing opened yet

        auto w2 = starten('"' + eins + '"'); // the command line counts as opening
        d.oeffnenAntworten = {zwei};
        menue(*w2, "mnuFOpenVornak")->trigger();
        EXPECT_EQ(menueEnde(*w2), "mnuPrint - mnuZuletzt1 mnuZuletzt2 - mnuExit");
        EXPECT_EQ(eintrag(*w2, 1), "&1 Zwei.dp");
        EXPECT_EQ(eintrag(*w2, 2), "&2 Eins.dp");
        EXPECT_EQ(menue(*w2, "mnuZuletzt1")->toolTip(), zwei);

        // "Speichern unter..." puts the new file in front.
        const QString drei = nativ(ordner.datei(QStringLiteral("projekte/Drei.dp")));
        d.speichernAntworten = {drei};
        menue(*w2, "mnuFSaveUnter")->trigger();
        EXPECT_EQ(zuletztLesen(), (QStringList{drei, zwei, eins}));

        // A file that could not be read is not noted.
        d.oeffnenAntworten = {ordner.datei(QStringLiteral("projekte/Fehlt.dp"))};
        menue(*w2, "mnuFOpenVornak")->trigger();
        EXPECT_EQ(d.nachrichten.size(), 1u);
        EXPECT_EQ(zuletztLesen(), (QStringList{drei, zwei, eins}));

        // The first window shows the list as its menu opens.
        auto* datei = w->findChild<QMenu*>(QStringLiteral("mnuFile"));
        emit datei->aboutToShow();
        EXPECT_EQ(eintrag(*w, 3), "&3 Eins.dp");
    }
    // The next start finds the list in the settings.
    auto w = starten();
    EXPECT_EQ(menueEnde(*w), "mnuPrint - mnuZuletzt1 mnuZuletzt2 mnuZuletzt3 - mnuExit");
}

TEST_F(ZuletztMenue, OpeningFromTheListAsksLikeOpen) {
    const QString eins = projekt(QStringLiteral("Eins.dp"), "Eins");
    const QString zwei = projekt(QStringLiteral("Zwei.dp"), "Zwei");
    zuletztSchreiben({zwei, eins});
    auto w = starten('"' + zwei + '"');
    frmObjekt* objekt = w->ObjektZeigen();
    p.Obj.Obj[0] = "Bearbeitet";
    p.Geaendert = kTrue;

    // No: the open windows are closed as by "Oeffnen", the data stay.
    d.knopfAntworten = {Knopf::Nein};
    menue(*w, "mnuZuletzt2")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Residente Daten Zwei löschen?"));
    EXPECT_FALSE(objekt->isVisible());
    EXPECT_EQ(p.Obj.Obj[0], "Bearbeitet");
    EXPECT_EQ(zuletztLesen(), (QStringList{zwei, eins}));

    // Yes: the project is read and goes to the front of the list.
    d.knopfAntworten = {Knopf::Ja};
    menue(*w, "mnuZuletzt2")->trigger();
    EXPECT_EQ(p.Obj.Obj[0], "Eins");
    EXPECT_EQ(p.Obco, "Eins");
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(w->windowTitle(), qs(p.VersionTag) + "      Eins");
    EXPECT_EQ(zuletztLesen(), (QStringList{eins, zwei}));
    EXPECT_EQ(eintrag(*w, 1), "&1 Eins.dp");

    // Without changes no question.
    menue(*w, "mnuZuletzt2")->trigger();
    EXPECT_EQ(p.Obco, "Zwei");
    EXPECT_EQ(d.nachrichten.size(), 2u);
}

TEST_F(ZuletztMenue, AMissingProjectIsTakenOffTheListWithAMessage) {
    const QString eins = projekt(QStringLiteral("Eins.dp"), "Eins");
    const QString weg = projekt(QStringLiteral("Weg.dp"), "Weg");
    zuletztSchreiben({weg, eins});
    ASSERT_TRUE(QFile::remove(weg));
    auto w = starten('"' + eins + '"');
    EXPECT_EQ(eintrag(*w, 2), "&2 Weg.dp"); // offered as long as it is not tried
    p.Geaendert = kTrue;

    // Nothing is asked or opened: one message, and the entry is gone.
    menue(*w, "mnuZuletzt2")->trigger();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_FALSE(d.nachrichten[0].jaNein);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Die Datei ") + weg +
                                         QStringLiteral(" gibt es nicht mehr. Sie wird aus der "
                                                        "Liste der zuletzt geöffneten Projekte "
                                                        "entfernt."));
    EXPECT_EQ(p.Obco, "Eins");
    EXPECT_EQ(p.Geaendert, kTrue);
    EXPECT_EQ(zuletztLesen(), QStringList{eins});
    EXPECT_EQ(menueEnde(*w), "mnuPrint - mnuZuletzt1 - mnuExit");
}

} // namespace
