// The print window, opened from the main window's menu with scripted dialogs.
#include "output/frmprint.hpp"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

#include "../ui/fensterhilfe.hpp"
#include "../ui/strangbeispiel.hpp"
#include "bericht/druckbericht.hpp"
#include "calc/berechnung.hpp"
#include "skriptdialoge.hpp"
#include "ui/frmselect.hpp"

using namespace vornak;

namespace {

// True only when the label paints its own background and that background is pure red; a red
// palette with autoFillBackground off does not count, since the label would not show it.
bool istRot(const QLabel* l) {
    return l->autoFillBackground() && l->palette().color(QPalette::Window) == QColor(255, 0, 0);
}

// Reads at most the first five bytes. A missing or unreadable file gives an empty array, so a
// comparison with "%PDF-" fails instead of the test aborting.
QByteArray anfang(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
}

// Members are built in declaration order, so d exists before wache is built from it. haupt is
// destroyed first, before the dialogs and the project it was given.
struct Umgebung {
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    std::unique_ptr<frmSelect> haupt;
    QAction* menue = nullptr;

    Umgebung() {
        // The main window gets the program folder, the project and the scripted dialogs; every
        // dialog it opens is answered from d.
        haupt = std::make_unique<frmSelect>(ordner.pfad(), p, d);
        EXPECT_TRUE(haupt->startOk());
        // The print menu action is looked up by object name. It stays null if no such action
        // exists, which the first test asserts against.
        menue = haupt->findChild<QAction*>(QStringLiteral("mnuPrint"));
        // Water and strand 1 "Haupt" with three sections; Obco "Probe" later ends the print
        // window's title.
        test::wasser(p);
        test::strang(p, 1, "Haupt", 3);
        p.Obco = "Probe";
    }
    // Null while no print window is registered or when the registered one is not a frmPrint.
    frmPrint* fenster() { return qobject_cast<frmPrint*>(haupt->fenster(Fenster::Print).data()); }
    // Every PDF is written inside the temporary program folder.
    QString pdf(const char* name) const { return ordner.datei(QString::fromLatin1(name)); }
    // Closes the print window and opens it again through the menu (printer: a.pdf).
    frmPrint* wiederOeffnen(QPointer<frmPrint>& f) {
        f->close();
        // Waits until the QPointer is cleared, so the old frmPrint is deleted and the menu builds
        // a new one. Any choice seen afterwards therefore did not survive in the widget itself.
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.isNull(); }));
        // The printer answer is queued before the trigger, because the menu asks for a printer
        // before the window opens.
        d.druckerAntworten.push_back(pdf("a.pdf"));
        menue->trigger();
        f = fenster();
        return f;
    }
};

TEST(FrmPrint, PrinterDialogFirstThenTheWindow) {
    Umgebung u;
    ASSERT_NE(u.menue, nullptr);
    ASSERT_TRUE(u.menue->isEnabled());
    EXPECT_EQ(u.menue->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // cancelled: nothing opens
    u.d.druckerAntworten.push_back(std::nullopt);
    u.menue->trigger();
    // The printer dialog was asked exactly once, and the cancelled answer left no window.
    EXPECT_EQ(u.d.druckerFragen, 1);
    EXPECT_EQ(u.fenster(), nullptr);

    // Zeroed so the next check shows that opening the window sets it to 10.9.
    u.p.Ben.Pglen = 0;
    u.d.druckerAntworten.push_back(u.pdf("a.pdf"));
    u.menue->trigger();
    frmPrint* f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vornak-54      Drucken      Probe"));
    EXPECT_FLOAT_EQ(u.p.Ben.Pglen, 10.9f);
    EXPECT_TRUE(f->optZeilen3->isChecked());
    EXPECT_EQ(f->detail(), kDetailVollstaendig);
    EXPECT_EQ(f->txtRanfa->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtRende->text(), QStringLiteral("120"));
    // The date shows as two-digit day and month, four-digit year, then hours and minutes, for
    // example "05.03.2024 14:07".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(f->datum()))
                    .hasMatch());
    EXPECT_EQ(f->lblHlz->text(), QStringLiteral(" F1 = Hilfe"));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);

    // the network has not been computed: red message, no printing
    EXPECT_EQ(f->lblMeld->text(), QStringLiteral(" Kontrollieren Sie Menü Uebersicht  "));
    EXPECT_TRUE(istRot(f->lblMeld));
    EXPECT_FALSE(f->cmdA->isEnabled());

    // computed: the next activation clears the message
    NetzBerechnen(u.p);
    // After the computation, section 0 of strand 0 is marked Ok.
    ASSERT_EQ(u.p.T(0, 0).Ok, kTrue);
    // Called directly because the message is only refreshed when the window is activated again.
    f->aktivieren();
    EXPECT_TRUE(f->lblMeld->text().isEmpty());
    EXPECT_FALSE(istRot(f->lblMeld));
    ASSERT_TRUE(f->cmdA->isEnabled());

    // two jobs: " ok" twice
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    EXPECT_EQ(anfang(u.pdf("a.pdf")), QByteArray("%PDF-"));
    // Removed so the check after the second job proves that a new file was written.
    QFile::remove(u.pdf("a.pdf"));
    f->optZeilen1->click();
    EXPECT_EQ(f->detail(), kDetailZeile);
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    // Each finished job appends " ok", so two jobs give " ok ok".
    EXPECT_EQ(f->lblA->text(), QStringLiteral(" ok ok"));
    EXPECT_EQ(anfang(u.pdf("a.pdf")), QByteArray("%PDF-"));
    EXPECT_TRUE(u.d.nachrichten.empty());

    // the menu again: a new printer for the window that is open
    u.d.druckerAntworten.push_back(u.pdf("b.pdf"));
    // With the window already open, the menu only asks for a new printer (b.pdf) and keeps the
    // same window.
    u.menue->trigger();
    EXPECT_EQ(u.fenster(), f);
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    EXPECT_EQ(anfang(u.pdf("b.pdf")), QByteArray("%PDF-"));

    // F1: the administration chapter; Esc closes
    QTest::keyClick(f->txtRanfa, Qt::Key_F1);
    EXPECT_TRUE(
        QString::fromStdString(u.p.HlpDatei).endsWith(QStringLiteral("2_Administration.hlp")));
    QTest::keyClick(f->txtRanfa, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(u.d.unerwartet, 0);
}

TEST(FrmPrint, RangeIsKeptWhileTheProgramRuns) {
    Umgebung u;
    u.d.druckerAntworten.push_back(u.pdf("a.pdf"));
    u.menue->trigger();
    QPointer<frmPrint> f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // The text typed into both boxes and the number both range ends must hold afterwards.
    struct Fall {
        QString getippt;
        Int wert;
    };
    // whole numbers only; a refused text leaves the number from before
    const Fall faelle[] = {{QStringLiteral("5"), 5},
                           {QStringLiteral("2.5x"), 5},
                           {QStringLiteral("40000"), 5},
                           {QStringLiteral("abc"), 5},
                           {QStringLiteral("7"), 7}};
    for (const Fall& c : faelle) {
        for (QLineEdit* t :
             {static_cast<QLineEdit*>(f->txtRanfa), static_cast<QLineEdit*>(f->txtRende)}) {
            // Entering by Tab and selecting everything makes the typed text replace the box's
            // whole content.
            t->setFocus(Qt::TabFocusReason);
            t->selectAll();
            QTest::keyClicks(t, c.getippt);
        }
        // Focus moves on before the range is read, as it would when a user leaves the box.
        f->optZeilen1->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f->bereich().von, c.wert) << c.getippt.toStdString();
        EXPECT_EQ(f->bereich().bis, c.wert) << c.getippt.toStdString();
    }
    // The window is rebuilt, yet both boxes show 7, so the range outlives the widget.
    ASSERT_NE(u.wiederOeffnen(f), nullptr);
    EXPECT_EQ(f->txtRanfa->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txtRende->text(), QStringLiteral("7"));

    // entering a box selects its text
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->txtRanfa->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->txtRanfa->hasFocus(); }, 2000));
    // Cleared first, so any selection seen afterwards comes from entering the box.
    f->txtRende->deselect();
    f->txtRende->setFocus();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return f->txtRende->selectedText() == QStringLiteral("7"); }, 2000));

    // a range from 7 to 7 prints strand 7 only, which is empty: no strand at all
    NetzBerechnen(u.p);
    f->aktivieren();
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    EXPECT_EQ(f->lblA->text(), QStringLiteral(" ok"));
}

// Counts page objects. "[^s]" skips the "/Pages" tree nodes. An unreadable file gives -1. Latin-1
// maps every byte to one character, so binary streams do not break the search.
int pdfSeiten(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(
        QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The appendix of preset steps: off at first, a page more when chosen, and the
// choice comes back with the window.
TEST(FrmPrint, AppendixOfPresetStepsIsChosenAndKept) {
    Umgebung u;
    NetzBerechnen(u.p);
    u.d.druckerAntworten.push_back(u.pdf("a.pdf"));
    u.menue->trigger();
    QPointer<frmPrint> f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_FALSE(f->chkVoreinstellungen->isChecked());
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    // Page count without the appendix, the baseline for the checked print.
    const int ohne = pdfSeiten(u.pdf("a.pdf"));
    ASSERT_GT(ohne, 0);
    EXPECT_EQ(f->chkVoreinstellungen->text(), QStringLiteral("Anhang &Voreinstellungen"));
    // Clicked 5 pixels from the left at mid-height, on the check box indicator rather than the
    // middle of the label.
    QTest::mouseClick(f->chkVoreinstellungen, Qt::LeftButton, {},
                      QPoint(5, f->chkVoreinstellungen->height() / 2));
    EXPECT_TRUE(f->chkVoreinstellungen->isChecked());
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    // The appendix of preset steps adds exactly one page.
    EXPECT_EQ(pdfSeiten(u.pdf("a.pdf")), ohne + 1);

    ASSERT_NE(u.wiederOeffnen(f), nullptr);
    EXPECT_TRUE(f->chkVoreinstellungen->isChecked());
}

// The appendix "Netzauswertung": off at first, pages more when chosen with the
// user's design limits (a faulty settings file is named), kept with the window.
TEST(FrmPrint, AppendixNetzauswertungIsChosenAndKept) {
    Umgebung u;
    NetzBerechnen(u.p);
    u.d.druckerAntworten.push_back(u.pdf("a.pdf"));
    u.menue->trigger();
    QPointer<frmPrint> f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_FALSE(f->chkNetzauswertung->isChecked());
    EXPECT_EQ(f->chkNetzauswertung->text(), QStringLiteral("Anhang &Netzauswertung"));
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    const int ohne = pdfSeiten(u.pdf("a.pdf"));
    ASSERT_GT(ohne, 0);
    QTest::mouseClick(f->chkNetzauswertung, Qt::LeftButton, {},
                      QPoint(5, f->chkNetzauswertung->height() / 2));
    EXPECT_TRUE(f->chkNetzauswertung->isChecked());
    test::schreiben(u.ordner.datei(QStringLiteral("Auslegungsgrenzen.txt")),
                    "Vornak Auslegungsgrenzen\r\nR_max_Fluessigkeit=-1\r\n");
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    EXPECT_GT(pdfSeiten(u.pdf("a.pdf")), ohne);
    // One message only, naming the faulty line; the appendix is still printed.
    ASSERT_EQ(u.d.nachrichten.size(), 1u);
    EXPECT_TRUE(u.d.nachrichten[0].text.endsWith(
        QStringLiteral("Zeile 2: unzulässiger Wert R_max_Fluessigkeit=-1")))
        << u.d.nachrichten[0].text.toStdString();

    ASSERT_NE(u.wiederOeffnen(f), nullptr);
    EXPECT_TRUE(f->chkNetzauswertung->isChecked());
    // Checking one appendix leaves the other one unchecked after reopening.
    EXPECT_FALSE(f->chkVoreinstellungen->isChecked());
}

// The appendix "Simulation": off at first, pages more when chosen, with the
// pump model and the closed strands of the simulation window.
TEST(FrmPrint, AppendixSimulationIsChosenAndKept) {
    Umgebung u;
    NetzBerechnen(u.p);
    u.d.druckerAntworten.push_back(u.pdf("a.pdf"));
    u.menue->trigger();
    QPointer<frmPrint> f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_FALSE(f->chkSimulation->isChecked());
    EXPECT_EQ(f->chkSimulation->text(), QStringLiteral("Anhang &Simulation"));
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    const int ohne = pdfSeiten(u.pdf("a.pdf"));
    ASSERT_GT(ohne, 0);
    QTest::mouseClick(f->chkSimulation, Qt::LeftButton, {},
                      QPoint(5, f->chkSimulation->height() / 2));
    EXPECT_TRUE(f->chkSimulation->isChecked());
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    EXPECT_GT(pdfSeiten(u.pdf("a.pdf")), ohne);
    // Unlike the Netzauswertung appendix, this one produces no message.
    EXPECT_TRUE(u.d.nachrichten.empty());

    ASSERT_NE(u.wiederOeffnen(f), nullptr);
    EXPECT_TRUE(f->chkSimulation->isChecked());
    EXPECT_FALSE(f->chkNetzauswertung->isChecked());
}

TEST(FrmPrint, PrinterFailureIsReportedWithoutOk) {
    Umgebung u;
    NetzBerechnen(u.p);
    // The folder "fehlt" does not exist, so the PDF cannot be written.
    u.d.druckerAntworten.push_back(u.pdf("fehlt/a.pdf"));
    u.menue->trigger();
    frmPrint* f = u.fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(f->cmdA->isEnabled());
    QTest::mouseClick(f->cmdA, Qt::LeftButton);
    // A failed job adds no " ok".
    EXPECT_TRUE(f->lblA->text().isEmpty());
    ASSERT_EQ(u.d.nachrichtTexte().size(), 1);
    EXPECT_TRUE(u.d.nachrichtTexte()[0].startsWith(QStringLiteral("Fehler ")));
}

// A PDF that would replace the open project (also through a link), or a fifo:
// refused with the file's message, the file stays.
TEST(FrmPrint, PdfNeverReplacesTheProjectNorAFifo) {
    Umgebung u;
    NetzBerechnen(u.p);
    const QString projekt = u.pdf("Projekt.dp");
    {
        QFile f(projekt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Projekt");
    }
    // The project counts as saved at this path, which the PDF targets below are compared against.
    u.p.SpeicherPfad = projekt.toStdString();
    struct Fall {
        QString ziel;
        QString grund;
    };
    std::vector<Fall> faelle = {
        {projekt, QStringLiteral("dieselbe Datei wie das Projekt ") + projekt}};
#ifndef _WIN32 // (Windows' links are shortcut files, and it has no fifos)
    // The link Projekt.pdf points at the project. The expected reason names the project's path,
    // not the link's.
    ASSERT_TRUE(QFile::link(projekt, u.pdf("Projekt.pdf")));
    ASSERT_EQ(::mkfifo(u.pdf("fifo.pdf").toLocal8Bit().constData(), 0600), 0);
    faelle.push_back(
        {u.pdf("Projekt.pdf"), QStringLiteral("dieselbe Datei wie das Projekt ") + projekt});
    faelle.push_back({u.pdf("fifo.pdf"), QStringLiteral("keine gewöhnliche Datei")});
#endif
    // Messages are cleared for each case, so exactly one message per target is checked.
    for (const auto& f : faelle) {
        u.d.druckerAntworten.push_back(f.ziel);
        u.d.nachrichten.clear();
        u.menue->trigger();
        frmPrint* w = u.fenster();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdA, Qt::LeftButton);
        ASSERT_EQ(u.d.nachrichtTexte().size(), 1);
        EXPECT_EQ(u.d.nachrichtTexte()[0], QStringLiteral("Fehler beim Speichern von ") + f.ziel +
                                               QStringLiteral(": ") + f.grund);
        // Waits until the window is gone, so the next trigger opens a new window that takes the
        // next printer answer.
        w->close();
        EXPECT_TRUE(QTest::qWaitFor([&u] { return u.fenster() == nullptr; }));
    }
    QFile f(projekt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The project file still holds its original bytes after all the refused targets.
    EXPECT_EQ(f.readAll(), QByteArray("Projekt"));
#ifndef _WIN32
    // The fifo is still there and is still not a regular file.
    EXPECT_TRUE(QFileInfo(u.pdf("fifo.pdf")).exists());
    EXPECT_FALSE(QFileInfo(u.pdf("fifo.pdf")).isFile());
#endif
}

} // namespace
