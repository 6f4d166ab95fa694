#include "ui/frmmulti.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "basis/anzeige.hpp"
#include "fensterhilfe.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;

namespace {

class FrmMultiTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;

    FrmMultiTest() {
        p.Rau.RauName[1] = "Stahlrohr neu";
        p.Rau.RauK[1] = 0.045f;
        p.Rau.RauName[2] = "Kupferrohr";
        p.Rau.RauK[2] = 0.0015f;
        p.Zeta.ZetaZeilen[4] = "Rohrbogen 90°, r/d = 1                      0.40";
        p.Zeta.ZetaZeilen[6] = "Winkel 90°                                  1.30";
        p.Sto[1].Vfab = "Thermostatventil";
        p.Sto[1].Kvs = 0.9f;
    }

    int twips(const QWidget& w, int pixel) const {
        return static_cast<int>(std::lround(pixel * twipsProPixel(&w)));
    }
};

TEST_F(FrmMultiTest, TakesTheKeyAndFillsTheList) {
    frmMulti m(p, d, lage, "Rau");
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Rauigkeit"));
    EXPECT_EQ(m.lblTit1->text(), QStringLiteral(" Oberfläche                              k [mm]"));
    EXPECT_EQ(m.lblTit2->text(), QString());
    ASSERT_EQ(m.lstKlima->count(), 2);
    EXPECT_EQ(m.lstKlima->item(1)->text().mid(40), QStringLiteral(" 0.0015"));
    EXPECT_GE(twips(m, m.width()), 5880 - 15);
    EXPECT_NEAR(twips(m, m.cmdWahl->x()), 2160, 15);
    EXPECT_TRUE(m.lstKlima->selectedItems().isEmpty());

    frmMulti z(p, d, lage, "Zeta");
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Zeta-Werte"));
    EXPECT_EQ(z.lblTit1->text(), QString());
    EXPECT_EQ(z.lstKlima->count(), 2);
    EXPECT_NEAR(twips(z, z.width()), 8445, 15);

    frmMulti v(p, d, lage, "Ventil");
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Geöffnete Stellorgane"));
    ASSERT_EQ(v.lstKlima->count(), 7);
    // the whole valve line is visible
    test::zeigen(v);
    const int zeile =
        QFontMetrics(v.lstKlima->font()).horizontalAdvance(v.lstKlima->item(1)->text());
    EXPECT_LT(zeile, v.lstKlima->viewport()->width());

    frmMulti s(p, d, lage, "Sonst");
    EXPECT_EQ(s.lstKlima->count(), 0);
}

TEST_F(FrmMultiTest, EnterDoubleClickAndEsc) {
    struct Fall {
        const char* was;
        std::function<void(frmMulti&)> tun;
        std::optional<std::string> wahl; // nothing: closed without a choice
    };
    const std::string erste = "Stahlrohr neu" + std::string(27, ' ') + " 0.0450";
    const std::string zweite = "Kupferrohr" + std::string(30, ' ') + " 0.0015";
    const Fall faelle[] = {
        {"Esc", [](frmMulti& m) { QTest::keyClick(m.lstKlima, Qt::Key_Escape); }, std::nullopt},
        {"Enter without a line", [](frmMulti& m) { QTest::keyClick(m.lstKlima, Qt::Key_Return); },
         std::nullopt},
        {"Down and Enter",
         [](frmMulti& m) {
             QTest::keyClick(m.lstKlima, Qt::Key_Down);
             QTest::keyClick(m.lstKlima, Qt::Key_Enter, Qt::KeypadModifier);
         },
         erste},
        {"double-click",
         [](frmMulti& m) {
             const QRect r = m.lstKlima->visualItemRect(m.lstKlima->item(1));
             QTest::mouseClick(m.lstKlima->viewport(), Qt::LeftButton, {}, r.center());
             QTest::mouseDClick(m.lstKlima->viewport(), Qt::LeftButton, {}, r.center());
         },
         zweite},
        {"button",
         [](frmMulti& m) {
             m.lstKlima->setCurrentRow(1);
             m.cmdWahl->click();
         },
         zweite},
    };
    for (const Fall& f : faelle) {
        frmMulti m(p, d, lage, "Rau");
        std::optional<std::string> antwort;
        test::mitModalemDialog(
            [&](QWidget* w) {
                ASSERT_EQ(w, &m);
                EXPECT_EQ(m.windowModality(), Qt::ApplicationModal);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
                f.tun(m);
            },
            [&] { antwort = m.exec(); });
        EXPECT_FALSE(m.isVisible()) << f.was;
        EXPECT_EQ(antwort, f.wahl) << f.was;
    }
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmMultiTest, ResizeRuleAndRememberedPlace) {
    {
        frmMulti m(p, d, lage, "Zeta");
        test::zeigen(m);
        m.hoeheSetzen(9600);
        QTRY_COMPARE(m.lstKlima->height(),
                     static_cast<int>(std::lround((9600 - 1770) / twipsProPixel(&m))));
        EXPECT_NEAR(twips(m, m.cmdWahl->y()), 9600 - 990, 15);
        EXPECT_EQ(m.lstKlima->width(),
                  m.width() - static_cast<int>(std::lround(240 / twipsProPixel(&m))));
        m.move(300, 200);
        m.close();
    }
    EXPECT_NEAR(lage.hoehe, 9600, 15);
    frmMulti wieder(p, d, lage, "Zeta");
    EXPECT_NEAR(wieder.hoeheTwips(), 9600, 15);
    EXPECT_NE(wieder.pos(), QPoint(0, 0));

    // a remembered height up to 9000 twips is not restored
    lage.hoehe = 8000;
    frmMulti klein(p, d, lage, "Zeta");
    EXPECT_NEAR(klein.hoeheTwips(), 7200, 15);
}

} // namespace
