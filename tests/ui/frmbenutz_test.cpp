/*
 * Tests the window for the program-use settings (frmBenutz). Each test builds a Projekt whose
 * fonts, margins, page length, paths and address lines have distinct values, shows the window and
 * drives its boxes with focus and key clicks, then checks both the boxes and p.Ben. Dialogs are
 * answered from queues in SkriptDialoge, which also records each question, so a test pushes its
 * answer before pressing the key. Saving writes Userp.txt into the write folder of
 * EinstellungsOrt. On POSIX systems NurLesen locks folders to test a failed save, and a read-only
 * program folder whose settings go to the user's configuration folder.
 */
#include "ui/frmbenutz.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "basis/anzeige.hpp"
#include "fensterhilfe.hpp"
#include "files/startdateien.hpp"
#include "files/textdatei.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmobjekt.hpp"
#include "ui/frmselect.hpp"

using namespace vornak;

namespace {

// Returns the whole file as bytes, or an empty string when it cannot be opened; tests compare
// these results to show whether a file was rewritten.
std::string lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

#ifndef _WIN32
// While it lives, the folders given cannot be written by this process: their
// rights become r-x, and a process running as root (which may write anywhere)
// acts as "nobody". Folders in `eigene` belong to "nobody" meanwhile, so that
// it may write there.
class NurLesen {
  public:
    // The chmod runs before the root check, so a run without root only loses write rights; only as
    // root are the `eigene` entries handed over and the effective uid switched, since root would
    // ignore the r-x rights.
    NurLesen(const QStringList& gesperrt, const QStringList& eigene = {}) : gesperrt_(gesperrt) {
        for (const QString& o : gesperrt) ::chmod(QFile::encodeName(o).constData(), 0555);
        if (::geteuid() != 0) return;
        for (const QString& o : eigene) {
            if (::chown(QFile::encodeName(o).constData(), kNiemand, kNiemand) != 0)
                ADD_FAILURE() << "chown";
        }
        // seteuid changes only the effective uid, so the destructor can still switch back to 0.
        gewechselt_ = ::seteuid(kNiemand) == 0;
        EXPECT_TRUE(gewechselt_);
    }
    // Switches back to root before restoring 0755; in the other order the process would still lack
    // the rights to chmod folders it does not own.
    ~NurLesen() {
        if (gewechselt_ && ::seteuid(0) != 0) ADD_FAILURE() << "seteuid";
        for (const QString& o : gesperrt_) ::chmod(QFile::encodeName(o).constData(), 0755);
    }
    // Copying is forbidden because two copies would restore the rights and the uid twice.
    NurLesen(const NurLesen&) = delete;
    NurLesen& operator=(const NurLesen&) = delete;

  private:
    // The uid and gid given to the `eigene` entries and taken by the process while it runs as
    // root.
    static constexpr uid_t kNiemand = 65534;
    QStringList gesperrt_;
    // True only after a successful switch, so the destructor never calls seteuid(0) when no switch
    // happened.
    bool gewechselt_ = false;
};
#endif

class FrmBenutzTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    EinstellungsOrt einstOrt;

    // Each index holds a different value, so a box bound to the wrong index shows up; Fobo holds
    // one of each state, to check both "Standard" and "Fett". Arpv line i holds "Zeile " plus
    // 10+i, so txtArpv[11] must show "Zeile 21".
    FrmBenutzTest() {
        p.Ben.Fona = {"Courier New", "Calibri"};
        p.Ben.Fobo = {kFalse, kTrue};
        p.Ben.Fosi = {10, 12.5f};
        p.Ben.Rand = {3, 10};
        p.Ben.Pglen = 10.9f;
        p.Ben.PathVornak = "C:\\Daten\\";
        p.Ben.PathWarmo = "/daten/warmo/";
        p.Ben.Kept = {"Zeile 8", "Zeile 9"};
        for (int i = 0; i < kArpv; ++i)
            p.Ben.Arpv[static_cast<std::size_t>(i)] = "Zeile " + std::to_string(10 + i);
        // Reading and writing both happen in the test's own program folder.
        einstOrt = {ss(ordner.pfad()), ss(ordner.pfad())};
    }

    // Waits until focus has really arrived, because the window reacts to focus changes: key hints,
    // the selection on entering and the commit on leaving a box.
    static void fokus(QLineEdit* t) {
        t->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([t] { return t->hasFocus(); }));
    }
    // Empties the box and types `text` key by key.
    static void tippen(QLineEdit* t, const QString& text) {
        fokus(t);
        t->selectAll();
        // The box is emptied by a key event, so the window sees the change as it would see a
        // user's edit.
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, text);
    }
};

TEST_F(FrmBenutzTest, ShowsTheSettings) {
    // With the German locale, numbers show with a decimal comma: 12.5 becomes "12,5" and 10.9
    // becomes "10,9".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Konfigurieren Programmbenutzung"));
    EXPECT_EQ(f.txtFona[0]->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.txtFobo[0]->text(), QStringLiteral("Standard"));
    EXPECT_EQ(f.txtFosi[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(f.txtFobo[1]->text(), QStringLiteral("Fett"));
    EXPECT_EQ(f.txtFosi[1]->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(f.txtFona[0]->isReadOnly());
    EXPECT_EQ(f.txtRando->text(), QStringLiteral("3"));
    EXPECT_EQ(f.txtRandL->text(), QStringLiteral("10"));
    EXPECT_EQ(f.txtPglen->text(), QStringLiteral("10,9"));
    EXPECT_EQ(f.txtPathVornak->text(), QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(f.txtArpv[11]->text(), QStringLiteral("Zeile 21"));
    EXPECT_EQ(f.txtArpv[4], nullptr);
    EXPECT_EQ(f.txtArpv[10], nullptr);
    EXPECT_EQ(f.lblMeld->text(), QString());
    EXPECT_TRUE(f.cmdSave->toolTip().contains(QStringLiteral("Userp.txt")));
    // filling the boxes changed nothing
    EXPECT_FLOAT_EQ(p.Ben.Pglen, 10.9f);
    EXPECT_EQ(p.Ben.Rand[1], 10);

    // the page height in the regional form; empty is 0
    tippen(f.txtPglen, QStringLiteral("11,5"));
    // The typed value reaches p.Ben at once, without leaving the box.
    EXPECT_FLOAT_EQ(p.Ben.Pglen, 11.5f);
    tippen(f.txtPglen, QString());
    EXPECT_EQ(p.Ben.Pglen, 0.0f);
    // address lines hold 38 or 90 characters
    tippen(f.txtArpv[9], QString(50, QLatin1Char('7')));
    EXPECT_EQ(p.Ben.Arpv[9].size(), 38u);
    tippen(f.txtArpv[8], QString(100, QLatin1Char('a')));
    EXPECT_EQ(p.Ben.Arpv[8].size(), 90u);
}

TEST_F(FrmBenutzTest, MarginsTakeWholeNumbersOnly) {
    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    struct Fall {
        const char* text;
        Int erwartet;
        const char* meldung;
    };
    // The cases run in order, each starting from the previous result. "2.5" is refused and 10
    // stays, "4" is taken, "abc" and "40000" are refused and 4 stays, and "2,0" in comma form
    // gives 2.
    for (const Fall& fall :
         {Fall{"2.5", 10, "'2.5' ist keine ganze Zahl - Rand links bleibt 10"}, Fall{"4", 4, ""},
          Fall{"abc", 4, "'abc' ist keine Zahl - Rand links bleibt 4"},
          Fall{"40000", 4, "'40000' ist zu groß - Rand links bleibt 4"}, Fall{"2,0", 2, ""}}) {
        tippen(f.txtRandL, QString::fromLatin1(fall.text));
        // Moving focus away commits the box; a refusal names the value that stays.
        fokus(f.txtPathVornak);
        EXPECT_EQ(p.Ben.Rand[1], fall.erwartet) << fall.text;
        if (*fall.meldung) {
            EXPECT_EQ(f.lblMeld->text(), QString::fromUtf8(fall.meldung));
        }
    }
    EXPECT_EQ(p.Ben.Rand[0], 3);
    tippen(f.txtRando, QStringLiteral("-7"));
    // The top margin accepts a negative whole number.
    EXPECT_EQ(p.Ben.Rand[0], -7);

    // entering selects the first nine characters
    f.txtPglen->setText(QStringLiteral("10.123456789"));
    fokus(f.txtPglen);
    // The selection may come after the focus event, so the test waits for it instead of checking
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&f] { return f.txtPglen->selectedText().size() == 9; }));
    EXPECT_EQ(f.txtPglen->selectionStart(), 0);
}

TEST_F(FrmBenutzTest, KeyHintsAndFontDialog) {
    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    fokus(f.txtFona[0]);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Schrift wählen"));
    EXPECT_EQ(f.txtFona[0]->palette().color(QPalette::Base), QColor(0, 255, 255));

    // The answer is queued before F2, because the font dialog takes the next answer from the
    // queue.
    d.schriftAntworten.push_back(SchriftAntwort{QStringLiteral("Liberation Mono"), 10, true});
    QTest::keyClick(f.txtFona[0], Qt::Key_F2);
    ASSERT_EQ(d.schriftFragen.size(), 1u);
    const SchriftAnfrage& a = d.schriftFragen[0];
    EXPECT_EQ(a.name, QStringLiteral("Courier New"));
    EXPECT_EQ(a.groesse, 10);
    EXPECT_FALSE(a.fett);
    // The body font is limited to 7 to 12 points and to fixed pitch; the title font at 453 gets
    // other limits.
    EXPECT_EQ(a.kleinste, 7);
    EXPECT_EQ(a.groesste, 12);
    EXPECT_TRUE(a.nurFesteBreite);
    EXPECT_EQ(f.txtFona[0]->text(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(f.txtFobo[0]->text(), QStringLiteral("Fett"));
    EXPECT_EQ(f.txtFosi[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(p.Ben.Fona[0], "Liberation Mono");
    EXPECT_EQ(p.Ben.Fobo[0], kTrue);

    // the title font: any pitch, 8 to 14 points; a size beyond is brought back
    fokus(f.txtFona[1]);
    d.schriftAntworten.push_back(SchriftAntwort{QStringLiteral("Carlito"), 20, false});
    QTest::keyClick(f.txtFona[1], Qt::Key_F2);
    ASSERT_EQ(d.schriftFragen.size(), 2u);
    EXPECT_EQ(d.schriftFragen[1].kleinste, 8);
    EXPECT_EQ(d.schriftFragen[1].groesste, 14);
    EXPECT_FALSE(d.schriftFragen[1].nurFesteBreite);
    // The answer of 20 points is brought down to the largest allowed size, 14.
    EXPECT_FLOAT_EQ(p.Ben.Fosi[1], 14);
    EXPECT_EQ(f.txtFobo[1]->text(), QStringLiteral("Standard"));

    // cancelled: nothing changes
    d.schriftAntworten.push_back(std::nullopt);
    QTest::keyClick(f.txtFona[1], Qt::Key_F2);
    EXPECT_EQ(p.Ben.Fona[1], "Carlito");

    fokus(f.txtPathWarmo);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Pfade"));
    fokus(f.txtRando);
    EXPECT_EQ(f.lblHlz->text(), QStringLiteral(" F1 = Hilfe"));
    // F2 where it has no dialog asks nothing
    QTest::keyClick(f.txtRando, Qt::Key_F2);
    // The count stays at 3: the cancelled question counted, and F2 on a margin box asked nothing.
    EXPECT_EQ(d.schriftFragen.size(), 3u);
    EXPECT_TRUE(d.oeffnenFragen.empty());

    // F1 emits the hilfe signal with the name of the help file as its first argument.
    QSignalSpy hilfe(&f, &FensterBasis::hilfe);
    QTest::keyClick(f.txtRando, Qt::Key_F1);
    ASSERT_EQ(hilfe.count(), 1);
    EXPECT_EQ(hilfe.at(0).at(0).toString(), QStringLiteral("2_Administration.hlp"));
}

TEST_F(FrmBenutzTest, FolderSearchKeepsTheFolderOfTheChosenFile) {
    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    fokus(f.txtPathVornak);
    // Of the chosen file only its folder is kept, with a trailing separator; the file name is
    // dropped.
    d.oeffnenAntworten.push_back(QStringLiteral("C:\\Daten\\Projekte\\x.dp"));
    QTest::keyClick(f.txtPathVornak, Qt::Key_F2);
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    EXPECT_EQ(d.oeffnenFragen[0].titel, QStringLiteral("Suchen Pfad Vornak-Daten"));
    EXPECT_EQ(d.oeffnenFragen[0].filter, QStringLiteral("Vornak-Dateien  *.dp|*.dp"));
    // The suggestion is the current folder plus a placeholder file name, e.g. "/daten/warmo/"
    // gives "/daten/warmo/x.df" at 498.
    EXPECT_TRUE(d.oeffnenFragen[0].vorschlag.endsWith(QStringLiteral("x.dp")));
    EXPECT_EQ(f.txtPathVornak->text(), QStringLiteral("C:\\Daten\\Projekte\\"));
    EXPECT_EQ(p.Ben.PathVornak, "C:\\Daten\\Projekte\\");

    fokus(f.txtPathWarmo);
    d.oeffnenAntworten.push_back(QStringLiteral("/home/anna/warmo/haus.df"));
    QTest::keyClick(f.txtPathWarmo, Qt::Key_F2);
    ASSERT_EQ(d.oeffnenFragen.size(), 2u);
    EXPECT_EQ(d.oeffnenFragen[1].titel, QStringLiteral("Suchen Pfad Warmo-Daten"));
    EXPECT_EQ(d.oeffnenFragen[1].filter, QStringLiteral("Warmo-Dateien  *.df|*.df"));
    EXPECT_EQ(d.oeffnenFragen[1].vorschlag, QStringLiteral("/daten/warmo/x.df"));
    EXPECT_EQ(p.Ben.PathWarmo, "/home/anna/warmo/");

    // cancelled: nothing changes
    d.oeffnenAntworten.push_back(std::nullopt);
    QTest::keyClick(f.txtPathWarmo, Qt::Key_F2);
    EXPECT_EQ(d.oeffnenFragen.size(), 3u);
    EXPECT_EQ(p.Ben.PathWarmo, "/home/anna/warmo/");
}

TEST_F(FrmBenutzTest, SavingWritesTheFileAndClosingKeepsTheEdits) {
    const QString datei = ordner.datei(QStringLiteral("Userp.txt"));
    const std::string alt = lesen(datei);
    {
        frmBenutz f(p, d, lage, einstOrt);
        test::zeigen(f);
        tippen(f.txtRandL, QStringLiteral("12"));
        // Exit writes nothing, but the edit stays in p.Ben for the rest of the session.
        f.cmdExit->click(); // closes without a question
        EXPECT_FALSE(f.isVisible());
    }
    // Closing with an unsaved edit raised no message box.
    EXPECT_EQ(d.nachrichten.size(), 0u);
    EXPECT_EQ(p.Ben.Rand[1], 12);
    EXPECT_EQ(lesen(datei), alt); // not saved: the next start reads the old file

    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    f.cmdSave->click();
    // The success message shows the path in the platform's form, followed by " gespeichert".
    EXPECT_EQ(f.lblMeld->text(), plattformPfad(datei) + QStringLiteral(" gespeichert"));
    Benutzung b;
    // An empty result from UserpLesenAusBytes is taken as a read without error.
    ASSERT_EQ(UserpLesenAusBytes(b, lesen(datei)), "");
    EXPECT_EQ(b.Rand[1], 12);
    EXPECT_EQ(b.Kept[0], "Zeile 8");
    EXPECT_EQ(b.Arpv[4], "Zeile 14"); // the lines without a box go back unchanged
    EXPECT_EQ(b.Fona[1], "Calibri");
}

#ifndef _WIN32
TEST_F(FrmBenutzTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const QString datei = ordner.datei(QStringLiteral("Userp.txt"));
    const std::string alt = lesen(datei);
    ::chmod(QFile::encodeName(ordner.pfad()).constData(), 0755);
    frmBenutz f(p, d, lage, einstOrt);
    test::zeigen(f);
    tippen(f.txtRando, QStringLiteral("5"));
    {
        // The lock ends with this scope, so rights and uid are back before the checks run.
        NurLesen sperre({ordner.pfad()});
        f.cmdSave->click();
    }
    ASSERT_EQ(d.nachrichten.size(), 1u);
    // The error message must start with the joined path and a space, followed by a description.
    const QString pfad = qs(pfadVerbinden(ss(ordner.pfad()), "Userp.txt"));
    EXPECT_TRUE(d.nachrichten[0].text.startsWith(pfad + QStringLiteral(" ")))
        << ss(d.nachrichten[0].text);
    EXPECT_GT(d.nachrichten[0].text.size(), pfad.size() + 1); // with the description
    EXPECT_EQ(f.lblMeld->text(), QString());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(lesen(datei), alt);
    EXPECT_EQ(p.Ben.Rand[0], 5); // the setting in memory stays
    // The file count, hidden files included, must stay at 5, so a failed save may leave no extra
    // file in the folder.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

// Installed where the user may not write: the settings come from and go to the
// user's configuration folder, the tables still from the program's folder.
TEST(Einstellungsort, ReadOnlyProgramFolderUsesTheUsersConfigurationFolder) {
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    QTemporaryDir xdg;
    ::chmod(QFile::encodeName(xdg.path()).constData(), 0755);
    ::chmod(QFile::encodeName(ordner.pfad()).constData(), 0755);
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME points to a temporary folder, so AppConfigLocation resolves inside it; the
    // old value is restored at the end.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.path()));
    const QString cfg = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(cfg.startsWith(xdg.path()));
    ASSERT_TRUE(QDir().mkpath(cfg));
    Benutzung eigen;
    eigen.Rand = {7, 8};
    eigen.Fona = {"Courier New", "Calibri"};
    test::schreiben(cfg + QStringLiteral("/Userp.txt"), UserpBytes(eigen));
    {
        // The program folder is locked, while xdg, cfg and its Userp.txt are handed over so the
        // process may still write the settings there.
        NurLesen sperre({ordner.pfad()}, {xdg.path(), cfg, cfg + QStringLiteral("/Userp.txt")});
        Projekt p;
        SkriptDialoge d;
        SkriptWache wache{d};
        frmSelect haupt(ordner.pfad(), p, d);
        ASSERT_TRUE(haupt.startOk());
        EXPECT_EQ(p.Ben.Rand[1], 8);
        // The write folder has become the user's configuration folder.
        EXPECT_EQ(qs(haupt.einstellungsOrt().schreibOrdner), QDir::toNativeSeparators(cfg));
        // Tables such as the fluids are still read from the program folder.
        EXPECT_EQ(p.Fluid.FluidName[1], "Wasser 10 Grad");

        haupt.findChild<QAction*>(QStringLiteral("mnuBenutz"))->trigger();
        auto* f = qobject_cast<frmBenutz*>(haupt.fenster(Fenster::Benutz).data());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->cmdSave->toolTip().contains(QDir::toNativeSeparators(cfg)));
        // The value is set directly in p.Ben; the save writes whatever p.Ben holds.
        p.Ben.Rand[1] = 9;
        f->cmdSave->click();
        EXPECT_TRUE(d.nachrichten.empty()) << ss(d.nachrichtTexte().join(QLatin1Char('|')));
        EXPECT_TRUE(f->lblMeld->text().startsWith(QDir::toNativeSeparators(cfg)));
    }
    Benutzung b;
    EXPECT_EQ(UserpLesenAusBytes(b, lesen(cfg + QStringLiteral("/Userp.txt"))), "");
    EXPECT_EQ(b.Rand[1], 9);
    Benutzung imProgramm;
    EXPECT_EQ(UserpLesenAusBytes(imProgramm, lesen(ordner.datei(QStringLiteral("Userp.txt")))), "");
    // The program folder's file keeps its margin of 10.
    EXPECT_EQ(imProgramm.Rand[1], 10); // untouched
    // Unset when the variable was absent before: qgetenv returns a null array then, and setting an
    // empty value would not be the same.
    if (vorher.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vorher);
}
#endif

// The two menu entries open their windows, and the same entry again brings
// the open window forward.
TEST(Einstellungsort, MenuOpensBothFormsFromTheProgramsFolder) {
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    frmSelect haupt(ordner.pfad(), p, d);
    ASSERT_TRUE(haupt.startOk());
    EXPECT_EQ(qs(haupt.einstellungsOrt().leseOrdner), QDir::toNativeSeparators(ordner.pfad()));
    // With a writable program folder, reading and writing use the same folder.
    EXPECT_EQ(haupt.einstellungsOrt().schreibOrdner, haupt.einstellungsOrt().leseOrdner);
    for (const char* name : {"mnuObjekt", "mnuBenutz"}) {
        auto* a = haupt.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    QWidget* objekt = haupt.fenster(Fenster::Objekt).data();
    ASSERT_NE(qobject_cast<frmObjekt*>(objekt), nullptr);
    ASSERT_NE(qobject_cast<frmBenutz*>(haupt.fenster(Fenster::Benutz).data()), nullptr);
    // Triggering the entry again must bring the same window forward, not create a new one.
    haupt.findChild<QAction*>(QStringLiteral("mnuObjekt"))->trigger();
    EXPECT_EQ(haupt.fenster(Fenster::Objekt).data(), objekt);
    EXPECT_TRUE(QTest::qWaitForWindowActive(objekt));
    // Opening the two windows must not mark the project as changed.
    EXPECT_EQ(p.Geaendert, kFalse);
    EXPECT_EQ(d.unerwartet, 0);
}

} // namespace
