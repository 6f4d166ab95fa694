// What every window does alike: F1 asks for its help file, Esc closes it, the
// place (and the size, where the window keeps it) comes back at the next
// opening, and Insert/Delete work on the list of the windows that have one.
// A window joins with a small traits struct and a line in the type list.
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "basis/anzeige.hpp"
#include "fensterhilfe.hpp"
#include "files/einstellungsort.hpp"
#include "output/frmbmp.hpp"
#include "output/frmgrafik.hpp"
#include "output/frmhlp.hpp"
#include "output/frmprint.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmbenutz.hpp"
#include "ui/frmgrundlagen.hpp"
#include "ui/frmkventil.hpp"
#include "ui/frmobjekt.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"

using namespace vornak;

namespace {

// Everything a window may need; one per window built.
struct Umgebung {
    test::CLocale ort;
    test::ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    FensterLage multiLage; // the chooser list of the section editor
    int slot = 0;
    KopierQuelle quelle;
    DruckBereich bereich;
    EinstellungsOrt einstOrt;

    Umgebung() {
        p.Obco = "Haus";
        p.ProgPfad = ordner.pfad().toStdString();
        test::wasser(p);
        test::strang(p, 1, "Haupt", 3);
        test::strang(p, 2, "Zweig", 1, 1, "P1", "P2", "Z");
        p.Sb = 1;
        p.T(0, 0).Ok = kTrue;
        einstOrt = {ordner.pfad().toStdString(), ordner.pfad().toStdString()};
    }
};

// Traits of a window: how it is built, its help file (empty: F1 does nothing),
// whether it comes back at its place (the settings form opens where the
// platform puts it), the size it keeps (0: none) and its list, if it has one.
struct Straenge {
    static FensterBasis* bauen(Umgebung& u) { return new frmStraenge(u.p, u.d, u.lage); }
    static constexpr const char* hilfe = "3_Druckverlust.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 5200, breite = 0;
    static QListWidget* liste(FensterBasis* f) { return static_cast<frmStraenge*>(f)->lstStraenge; }
};
struct Strang {
    static FensterBasis* bauen(Umgebung& u) { return new frmStrang(u.p, u.d, u.lage, u.quelle); }
    static constexpr const char* hilfe = "3_Druckverlust.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 6800, breite = 0;
    static QListWidget* liste(FensterBasis* f) { return static_cast<frmStrang*>(f)->lstTeilstr; }
};
struct Teilstr {
    static FensterBasis* bauen(Umgebung& u) {
        return new frmTeilstr(u.p, u.d, u.lage, u.multiLage);
    }
    static constexpr const char* hilfe = "3_Druckverlust.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 0, breite = 0;
};
struct Objekt {
    static FensterBasis* bauen(Umgebung& u) { return new frmObjekt(u.p, u.d, u.lage); }
    static constexpr const char* hilfe = "1_Info.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 0, breite = 0;
};
struct Benutz {
    static FensterBasis* bauen(Umgebung& u) { return new frmBenutz(u.p, u.d, u.lage, u.einstOrt); }
    static constexpr const char* hilfe = "2_Administration.hlp";
    static constexpr bool ort = false;
    static constexpr int hoehe = 0, breite = 0;
};
struct Grundlagen {
    static FensterBasis* bauen(Umgebung& u) { return new frmGrundlagen(u.p, u.d, u.lage); }
    static constexpr const char* hilfe = "3_Druckverlust.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 0, breite = 0;
};
struct Kventil {
    static FensterBasis* bauen(Umgebung& u) { return new frmKventil(u.p, u.d, u.lage, u.slot); }
    static constexpr const char* hilfe = "2_Administration.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 0, breite = 0;
};
struct Grafik {
    static FensterBasis* bauen(Umgebung& u) { return new frmGrafik(u.p, u.d, u.lage); }
    static constexpr const char* hilfe = "3_Druckverlust.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 6800, breite = 6800;
};
struct Print {
    static FensterBasis* bauen(Umgebung& u) {
        return new frmPrint(u.p, u.d, u.lage, u.bereich, std::make_unique<QPrinter>());
    }
    static constexpr const char* hilfe = "2_Administration.hlp";
    static constexpr bool ort = true;
    static constexpr int hoehe = 0, breite = 0;
};
struct Hlp {
    static FensterBasis* bauen(Umgebung& u) {
        u.p.HlpDatei = u.ordner.datei(QStringLiteral("a_Rohre.hlp")).toStdString();
        return new FrmHlp(u.p, u.d, u.lage);
    }
    static constexpr const char* hilfe = "";
    static constexpr bool ort = true;
    static constexpr int hoehe = 5200, breite = 8200;
};
struct Bmp {
    static FensterBasis* bauen(Umgebung& u) { return new FrmBmp(u.p, u.d, u.lage); }
    static constexpr const char* hilfe = "";
    static constexpr bool ort = true;
    static constexpr int hoehe = 5200, breite = 8200;
};

template <class Art> class Fenstervertrag : public ::testing::Test {
  protected:
    Umgebung u;
    std::vector<QPointer<FensterBasis>> offen; // some delete themselves on closing

    ~Fenstervertrag() override {
        for (QPointer<FensterBasis>& f : offen) delete f.data();
    }
    FensterBasis* oeffnen() {
        FensterBasis* f = Art::bauen(u);
        offen.emplace_back(f);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    static QWidget* ziel(FensterBasis* f) { return f->focusWidget() ? f->focusWidget() : f; }
};

using Fensterarten = ::testing::Types<Straenge, Strang, Teilstr, Objekt, Benutz, Grundlagen,
                                      Kventil, Grafik, Print, Hlp, Bmp>;
TYPED_TEST_SUITE(Fenstervertrag, Fensterarten);

TYPED_TEST(Fenstervertrag, F1AsksForTheHelpFileOfTheWindow) {
    auto f = this->oeffnen();
    EXPECT_EQ(f->hilfeDatei(), QString::fromLatin1(TypeParam::hilfe));
    QSignalSpy hilfe(f, &FensterBasis::hilfe);
    QTest::keyClick(this->ziel(f), Qt::Key_F1);
    if (*TypeParam::hilfe == '\0') {
        EXPECT_EQ(hilfe.count(), 0);
    } else {
        ASSERT_EQ(hilfe.count(), 1);
        EXPECT_EQ(hilfe[0][0].toString(), QString::fromLatin1(TypeParam::hilfe));
    }
    EXPECT_TRUE(f->isVisible()) << "F1 leaves the window open";
}

TYPED_TEST(Fenstervertrag, EscClosesAndTheNextOpeningComesBackWhereItWas) {
    auto f = this->oeffnen();
    if (TypeParam::hoehe > 0)
        f->groesseSetzen(TypeParam::breite > 0 ? TypeParam::breite : f->breiteTwips(),
                         TypeParam::hoehe);
    f->move(60, 45);
    const QPoint platz = f->pos();
    const int hoehe = f->hoeheTwips();
    const int breite = f->breiteTwips();
    QTest::keyClick(this->ziel(f), Qt::Key_Escape);
    const QPointer<FensterBasis> zu(f);
    EXPECT_TRUE(QTest::qWaitFor([&zu] { return !zu || !zu->isVisible(); }));

    auto neu = this->oeffnen();
    if (TypeParam::ort) {
        EXPECT_EQ(neu->pos(), platz);
    }
    if (TypeParam::hoehe > 0) {
        EXPECT_NEAR(neu->hoeheTwips(), hoehe, 15);
    }
    if (TypeParam::breite > 0) {
        EXPECT_NEAR(neu->breiteTwips(), breite, 15);
    }
}

// The windows with a list.
template <class Art> class Listenvertrag : public Fenstervertrag<Art> {};
using Listenfenster = ::testing::Types<Straenge, Strang>;
TYPED_TEST_SUITE(Listenvertrag, Listenfenster);

TYPED_TEST(Listenvertrag, InsertAndDeleteOnTheListAddAndRemoveALine) {
    auto f = this->oeffnen();
    QListWidget* liste = TypeParam::liste(f);
    test::zeileMarkieren(liste, 0);
    const int zeilen = liste->count();
    QTest::keyClick(liste, Qt::Key_Insert);
    EXPECT_EQ(liste->count(), zeilen + 1);
    test::zeileMarkieren(liste, 0);
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_EQ(liste->count(), zeilen);
}

} // namespace
