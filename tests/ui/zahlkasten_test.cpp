// The one rule of the number boxes, in every window that has them: what is
// stored while typing, what leaving the box with a refused text keeps and
// what the window's message line then says.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/berechnung.hpp"
#include "fensterhilfe.hpp"
#include "files/einstellungsort.hpp"
#include "model/text.hpp"
#include "output/frmprint.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "teilstrhilfe.hpp"
#include "ui/frmbenutz.hpp"
#include "ui/frmgrundlagen.hpp"
#include "ui/frmkventil.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"

using namespace vornak;

namespace {

// A window with one of its number boxes: the value the box stands for, the
// line where the window says why a text was refused, and a box to move to.
struct Kasten {
    std::unique_ptr<QWidget> fenster;
    Eingabefeld* feld = nullptr;
    std::function<double()> wert;
    std::function<QString()> meldung;
    QLineEdit* weiter = nullptr;
};

class ZahlKastenTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    // Members are built in declaration order, so `d` already exists when `wache` is built from it.
    SkriptWache wache{d};
    FensterLage lage, multiLage;
    KopierQuelle quelle;
    EinstellungsOrt einstOrt;
    int slot = 1;
    DruckBereich bereich;

    // Sets up a calculated project with three strands, so each window below has a strand 1,
    // section 1 and strand 3 to show and edit.
    ZahlKastenTest() {
        p.Obco = "Haus";
        p.ProgPfad = ss(ordner.pfad());
        test::wasser(p);
        p.Grd.KvStd = 0;
        test::strang(p, 1, "Haupt", 3);
        test::strang(p, 2, "Zweig", 2, 1, "P1", "P2", "Z");
        test::strang(p, 3, "Zweig 2", 2, 1, "P1", "P2", "Y");
        p.Fluid.FluidName[0] = "frei";
        p.Rau.RauName[0] = "frei";
        p.Ben.Rand = {3, 10};
        p.Ben.Pglen = 10.9f;
        einstOrt = {ss(ordner.pfad()), ss(ordner.pfad())};
        NetzBerechnen(p);
        p.Sb = 1;
        p.NbStart = 1;
    }

    // The boxes under test, by name.
    Kasten kasten(const std::string& name) {
        Kasten k;
        // Each branch builds the window that holds the named box. It wires `wert` and `meldung` to
        // that window's stored value and message line, and picks another box of the same window
        // for `weiter`.
        if (name == "L" || name == "Anzahl") {
            auto f = std::make_unique<frmTeilstr>(p, d, lage, multiLage);
            k.feld = name == "L" ? f->txtLang : f->txtAnz[0];
            // The first lambda is wrapped in `std::function` because two different lambda types
            // cannot meet in a conditional expression; the second then converts to it.
            k.wert = name == "L" ? std::function<double()>([this] { return p.T(1, 1).Lang; })
                                 : [this] { return p.T(1, 1).Anz[0]; };
            // The raw pointer is taken before `f` is moved into `k.fenster`. Moving the
            // `unique_ptr` leaves the window where it is, so the pointer stays usable while the
            // `Kasten` lives.
            k.meldung = [g = f.get()] { return g->lblMelo->text(); };
            k.weiter = f->txtTsbem;
            k.fenster = std::move(f);
        } else if (name == "S ref") {
            // The strand window is built while strand 3 is selected, which is why `wert` reads
            // `St(3)`.
            p.Sb = 3;
            auto f = std::make_unique<frmStrang>(p, d, lage, quelle);
            k.feld = f->txtStref;
            k.wert = [this] { return p.St(3).Stref; };
            k.meldung = [g = f.get()] { return g->lblMelo->text(); };
            k.weiter = f->txtRbez;
            k.fenster = std::move(f);
        } else if (name == "rho") {
            auto f = std::make_unique<frmGrundlagen>(p, d, lage);
            k.feld = f->txtRhof;
            k.wert = [this] { return p.Grd.Rhof; };
            // This window's message line has no member here, so it is looked up by its object
            // name.
            k.meldung = [g = f.get()] { return g->findChild<QLabel*>("lblHlz")->text(); };
            k.weiter = f->txtEtaf;
            k.fenster = std::move(f);
        } else if (name == "kvs") {
            auto f = std::make_unique<frmKventil>(p, d, lage, slot);
            k.feld = f->txtKvs;
            // The kvs value is read back from the box itself, not from the project.
            k.wert = [e = f->txtKvs] { return e->wert(); };
            k.meldung = [g = f.get()] { return g->lblMeld->text(); };
            k.weiter = f->txtFab;
            k.fenster = std::move(f);
        } else if (name == "Seitenhöhe" || name == "Rand oben") {
            auto f = std::make_unique<frmBenutz>(p, d, lage, einstOrt);
            const bool seite = name == "Seitenhöhe";
            k.feld = seite ? f->txtPglen : f->txtRando;
            k.wert = seite ? std::function<double()>([this] { return p.Ben.Pglen; })
                           : [this] { return p.Ben.Rand[0]; };
            k.meldung = [g = f.get()] { return g->lblMeld->text(); };
            k.weiter = f->txtPathVornak;
            k.fenster = std::move(f);
        } else if (name == "von S") {
            auto f = std::make_unique<frmPrint>(p, d, lage, bereich, std::unique_ptr<QPrinter>());
            k.feld = f->txtRanfa;
            k.wert = [this] { return bereich.von; };
            k.meldung = [g = f.get()] { return g->lblMeld->text(); };
            k.weiter = f->txtRende;
            k.fenster = std::move(f);
        }
        // For a name not listed above, the returned `Kasten` keeps its null pointers and empty
        // functions.
        return k;
    }

    // Types `text` key by key into the emptied box, without leaving it.
    static void tippen(Kasten& k, const QString& text) {
        // Keystrokes go to the focused widget, so the helper waits until the box really has focus.
        // A failed `ASSERT` returns only from this helper.
        k.feld->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.feld->hasFocus(); }));
        k.feld->selectAll();
        // Emptying the box first keeps the typed text from joining what was there. The box briefly
        // holds an empty text.
        QTest::keyClick(k.feld, Qt::Key_Delete);
        QTest::keyClicks(k.feld, text);
    }
    // Types `text` over the selected text of the box, as a user does who
    // enters a box and types.
    static void ueberschreiben(Kasten& k, const QString& text) {
        k.feld->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.feld->hasFocus(); }));
        k.feld->selectAll();
        // Unlike `tippen`, the first key replaces the selection at once, so the box never holds an
        // empty text on the way.
        QTest::keyClicks(k.feld, text);
    }
    static void verlassen(Kasten& k) {
        // Moving focus to another box of the same window is what counts as leaving `feld`, and
        // leaving is when a refused text is handled.
        k.weiter->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.weiter->hasFocus(); }));
    }
};

const char* const kFenster[] = {"L",   "Anzahl",     "S ref",     "rho",
                                "kvs", "Seitenhöhe", "Rand oben", "von S"};

struct Fall {
    const char* text;
    bool deutsch;
    bool ok;     // stored; otherwise refused
    double wert; // the stored value when ok
    const char* grund;
};

// Each box first stores 2, then gets the case's text and is left. For "abc" in box L, the value
// and the box text both go back to 2, and the message line holds "'abc' ist keine Zahl - L bleibt
// 2".
TEST_F(ZahlKastenTest, EveryNumberBoxStoresNumbersAndRefusesTheRest) {
    const Fall faelle[] = {
        {"abc", false, false, 0, "ist keine Zahl"},
        {"2x", true, false, 0, "ist keine Zahl"},
        {"", false, true, 0, ""},
        {"1e40", false, false, 0, "ist zu groß"},
    };
    for (const char* name : kFenster) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(name) + " '" + f.text + "'");
            // The German format is switched on before the window is built. It ends with this loop
            // pass, so it applies only to a case whose `deutsch` is true.
            std::unique_ptr<test::DeutschesFormat> de;
            if (f.deutsch) de = std::make_unique<test::DeutschesFormat>();
            Kasten k = kasten(name);
            test::zeigen(*k.fenster);
            tippen(k, QStringLiteral("2"));
            verlassen(k);
            // This checks that the box stores at all before the refusal is tested, so a refused
            // case cannot pass just because nothing was ever stored.
            ASSERT_EQ(k.wert(), 2);
            tippen(k, QString::fromUtf8(f.text));
            verlassen(k);
            if (f.ok) {
                EXPECT_EQ(k.wert(), f.wert);
                EXPECT_FALSE(k.meldung().contains(QStringLiteral(" bleibt ")));
            } else {
                EXPECT_EQ(k.wert(), 2);
                EXPECT_EQ(k.feld->text(), QStringLiteral("2"));
                EXPECT_TRUE(k.meldung().contains(QStringLiteral("'%1' %2 - %3 bleibt 2")
                                                     .arg(QString::fromUtf8(f.text),
                                                          QString::fromUtf8(f.grund),
                                                          QString::fromUtf8(name))))
                    << k.meldung().toStdString();
            }
        }
    }
}

TEST_F(ZahlKastenTest, CommaAndPointAreTheDecimalSeparatorInEveryRegion) {
    // Each box is tried in C and German format with both separators, and every one of the four
    // combinations must store 0.5.
    for (const char* name : {"L", "rho", "kvs", "Seitenhöhe"}) {
        for (bool deutsch : {false, true}) {
            for (const char* text : {"0,5", "0.5"}) {
                SCOPED_TRACE(std::string(name) + (deutsch ? " de " : " C ") + text);
                std::unique_ptr<test::DeutschesFormat> de;
                if (deutsch) de = std::make_unique<test::DeutschesFormat>();
                Kasten k = kasten(name);
                test::zeigen(*k.fenster);
                tippen(k, QString::fromLatin1(text));
                verlassen(k);
                // The comparison is done as float because some of the values behind the boxes,
                // such as `Pglen`, are floats.
                EXPECT_FLOAT_EQ(static_cast<float>(k.wert()), 0.5f);
                EXPECT_FALSE(k.meldung().contains(QStringLiteral(" bleibt ")));
            }
        }
    }
}

TEST_F(ZahlKastenTest, CountBoxesTakeWholeNumbersOnly) {
    // These boxes hold counts. "2.5" is refused with its own reason, while "2,0" is a whole number
    // and stores 2.
    for (const char* name : {"Anzahl", "S ref", "Rand oben", "von S"}) {
        SCOPED_TRACE(name);
        Kasten k = kasten(name);
        test::zeigen(*k.fenster);
        tippen(k, QStringLiteral("1"));
        verlassen(k);
        tippen(k, QStringLiteral("2.5"));
        verlassen(k);
        EXPECT_EQ(k.wert(), 1);
        EXPECT_EQ(k.feld->text(), QStringLiteral("1"));
        EXPECT_TRUE(k.meldung().contains(QStringLiteral("'2.5' ist keine ganze Zahl - %1 bleibt 1")
                                             .arg(QString::fromUtf8(name))))
            << k.meldung().toStdString();
        tippen(k, QStringLiteral("2,0"));
        verlassen(k);
        EXPECT_EQ(k.wert(), 2);
    }
}

TEST_F(ZahlKastenTest, KeystrokesOnTheWayToANumberAreNoErrors) {
    for (const char* name : kFenster) {
        SCOPED_TRACE(name);
        Kasten k = kasten(name);
        test::zeigen(*k.fenster);
        tippen(k, QStringLiteral("4"));
        verlassen(k);
        // "-" and "1e" form no number yet: the value stays, nothing is said
        ueberschreiben(k, QStringLiteral("-"));
        EXPECT_EQ(k.wert(), 4);
        QTest::keyClicks(k.feld, QStringLiteral("1"));
        EXPECT_EQ(k.wert(), -1);
        QTest::keyClicks(k.feld, QStringLiteral("e"));
        EXPECT_EQ(k.wert(), -1);
        QTest::keyClicks(k.feld, QStringLiteral("1"));
        EXPECT_EQ(k.wert(), -10);
        // While the text still forms a number, the box holds no refusal text.
        EXPECT_TRUE(k.feld->ablehnung().isEmpty());
        verlassen(k);
        EXPECT_EQ(k.wert(), -10);
        EXPECT_FALSE(k.meldung().contains(QStringLiteral(" bleibt ")));
    }
}

TEST_F(ZahlKastenTest, ARefusedTextGivesBackTheValueFromBeforeTheEdit) {
    // "5" was stored while typing; "5m" is refused, and the 4 from before stays.
    Kasten k = kasten("L");
    test::zeigen(*k.fenster);
    tippen(k, QStringLiteral("4"));
    verlassen(k);
    tippen(k, QStringLiteral("5m"));
    verlassen(k);
    // The value is read straight from the project, so a restore that reached only the box text
    // would fail here.
    EXPECT_EQ(p.T(1, 1).Lang, 4);
    EXPECT_EQ(k.feld->text(), QStringLiteral("4"));
    EXPECT_TRUE(k.meldung().contains(QStringLiteral("'5m' ist keine Zahl - L bleibt 4")));
}

} // namespace
