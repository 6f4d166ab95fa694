/*
 * Tests the graphics window frmGrafik. The fixture builds a water network of a main strand and a
 * branch; showing the window computes the network and draws it on Picture2, a DrawingSurface
 * inside the scrolling frame Picture1. Drawing is checked by pixel: strangGezeichnet turns the
 * twip position of a strand's axis into pixels with tpp() and looks for blue below the headers.
 * Other tests cover the zoom steps from 0.6 to 1.4 and their buttons, the layout rule on resize
 * and scrolling, printing after the scripted printer dialog, and the main window's menu entry.
 */
#include "output/frmgrafik.hpp"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "fensterhilfe.hpp"
#include "hauptfenster.hpp"
#include "output/drawingsurface.hpp"
#include "output/grafik.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmselect.hpp"

using namespace vornak;
using vornak::test::strang;
using vornak::test::wasser;

namespace {

// Any pixel of the canvas on the axis of column S below the headers that is
// blue (zoom Zo).
bool strangGezeichnet(const DrawingSurface& s, int S, float Zo) {
    // The axis lies at 960 twips for strand 1 plus 960 per further strand, scaled by the zoom;
    // e.g. strand 2 at 1.4 is at 960 + 1344 = 2304 twips, then divided by tpp to give pixels.
    const int x = int(std::lround((960 + (S - 1) * 960.0 * Zo) / s.tpp()));
    const int y0 = int(std::lround(1020 / s.tpp()));
    // A column beyond the canvas counts as not drawn, which also keeps pixel() inside the image.
    if (x >= s.bild().width()) return false;
    for (int y = y0; y < s.bild().height(); ++y)
        if (s.bild().pixel(x, y) == qRgb(0, 0, 255)) return true;
    return false;
}

class FrmGrafikTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;

    FrmGrafikTest() {
        p.Obco = "Haus";
        wasser(p);
        // Strand 1 has three sections; strand 2 has one section, from P1 to P2.
        strang(p, 1, "Haupt", 3);
        strang(p, 2, "Zweig", 1, 1, "P1", "P2", "Z");
    }
};

TEST_F(FrmGrafikTest, ActivationComputesAndDraws) {
    frmGrafik f(p, d, lage);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Grafik      Haus"));
    EXPECT_TRUE(f.lblObco->text().contains(
        QRegularExpression(QStringLiteral("^Haus    \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))))
        << f.lblObco->text().toStdString();
    EXPECT_EQ(p.St(2).RefVon, 2) << "the network was computed";
    // The first opening uses 1.4, the largest step, so Zoom plus starts disabled.
    EXPECT_FLOAT_EQ(f.zoom(), 1.4f);
    EXPECT_TRUE(strangGezeichnet(*f.Picture2(), 1, 1.4f));
    EXPECT_TRUE(strangGezeichnet(*f.Picture2(), 2, 1.4f));
    EXPECT_FALSE(strangGezeichnet(*f.Picture2(), 3, 1.4f));
    EXPECT_TRUE(d.nachrichten.empty());

    // a strand added meanwhile appears on the next activation, on a wider canvas
    for (int S = 3; S <= 14; ++S) strang(p, S, "S" + std::to_string(S), 2, 0, "A", "", "Q");
    const int breite = f.Picture2()->width();
    QWidget anderes;
    test::zeigen(anderes);
    test::zeigen(f);
    EXPECT_TRUE(strangGezeichnet(*f.Picture2(), 14, 1.4f));
    EXPECT_GT(f.Picture2()->width(), breite);
    EXPECT_EQ(p.Smax, 14);
}

TEST_F(FrmGrafikTest, ZoomStepsAndTheirButtons) {
    frmGrafik f(p, d, lage);
    test::zeigen(f);
    EXPECT_FALSE(f.cmdZoomPlus->isEnabled()) << "1.4";
    EXPECT_TRUE(f.cmdZoomMinus->isEnabled());
    f.cmdZoomMinus->click();
    EXPECT_FLOAT_EQ(f.zoom(), 1.2f);
    EXPECT_TRUE(f.cmdZoomPlus->isEnabled());
    EXPECT_TRUE(f.cmdZoomMinus->isEnabled());
    // Three more steps of 0.2 from 1.2 reach 0.6, the smallest step, which disables Zoom minus.
    for (int i = 0; i < 3; ++i) f.cmdZoomMinus->click();
    EXPECT_FLOAT_EQ(f.zoom(), 0.6f);
    EXPECT_FALSE(f.cmdZoomMinus->isEnabled());
    EXPECT_TRUE(f.cmdZoomPlus->isEnabled());
    EXPECT_TRUE(strangGezeichnet(*f.Picture2(), 2, 0.6f));
    f.cmdZoomPlus->click();
    EXPECT_FLOAT_EQ(f.zoom(), 0.8f);
    EXPECT_TRUE(strangGezeichnet(*f.Picture2(), 2, 0.8f));

    // Esc closes; size, place and zoom come back on the next opening
    f.resize(f.width() - 40, f.height() - 30);
    const QSize groesse = f.size();
    // Escape closes the window, and its size, place and zoom are stored in lage.
    QTest::keyClick(f.cmdPrint, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_NEAR(lage.zoom, 0.8, 1e-6);

    // A new window given the same lage reads them back.
    frmGrafik g(p, d, lage);
    test::zeigen(g);
    EXPECT_FLOAT_EQ(g.zoom(), 0.8f);
    EXPECT_TRUE(g.cmdZoomPlus->isEnabled() && g.cmdZoomMinus->isEnabled());
    EXPECT_EQ(g.size(), groesse);
    // The canvas size in pixels is the grafikLeinwand size in twips divided by tpp and rounded.
    EXPECT_EQ(g.Picture2()->size(),
              QSize(int(std::lround(grafikLeinwand(p, 0.8f).width() / g.Picture2()->tpp())),
                    int(std::lround(grafikLeinwand(p, 0.8f).height() / g.Picture2()->tpp()))));
}

TEST_F(FrmGrafikTest, ResizeRuleAndScrolling) {
    for (int S = 3; S <= 30; ++S) strang(p, S, "S" + std::to_string(S), 2, 0, "A", "", "Q");
    frmGrafik f(p, d, lage);
    test::zeigen(f);
    const double tpp = f.Picture2()->tpp();
    auto px = [tpp](int twips) { return int(std::lround(twips / tpp)); };

    // The 450 twips of the caption are subtracted, so the whole window measures 9000 x 6000 twips.
    f.resize(px(9000), px(6000 - 450)); // 9000 x 6000 twips with the caption
    const int h = f.height() * tpp + 450, b = f.width() * tpp;
    // The frame is 120 twips narrower and 840 twips lower than the window, and the label and
    // buttons sit on the frame's bottom line.
    EXPECT_NEAR(f.Picture1->width(), px(b - 120), 1);
    EXPECT_NEAR(f.Picture1->height(), px(h - 840), 1);
    for (QWidget* w : {static_cast<QWidget*>(f.lblObco), static_cast<QWidget*>(f.cmdZoomPlus),
                       static_cast<QWidget*>(f.cmdZoomMinus), static_cast<QWidget*>(f.cmdPrint)})
        EXPECT_NEAR(w->y(), px(h - 840), 1) << w->objectName().toStdString();
    EXPECT_EQ(f.cmdZoomPlus->x(), px(5640));

    // 30 strands are wider than the frame: the horizontal bar moves the canvas
    QScrollBar* hb = f.Picture1->hBalken();
    ASSERT_FALSE(hb->isHidden());
    // The scroll range equals the part of the canvas that overflows the frame.
    EXPECT_EQ(hb->maximum(), f.Picture2()->width() - f.Picture1->width());
    hb->setValue(hb->maximum());
    // Scrolling moves the canvas to a negative x inside the frame.
    EXPECT_EQ(f.Picture2()->x(), -hb->maximum());
    QScrollBar* vb = f.Picture1->vBalken();
    ASSERT_FALSE(vb->isHidden()) << "the canvas is at least 8000 twips high";
    vb->setValue(40);
    EXPECT_EQ(f.Picture2()->pos(), QPoint(-hb->maximum(), -40));

    // a window too low for the rule cannot be made
    f.resize(f.width(), px(600));
    // The height cannot drop below 1200 twips; 15 twips allow for rounding.
    EXPECT_GE(f.height() * tpp + 450, 1200 - 15);
}

TEST_F(FrmGrafikTest, PrintsTheWindowImageAfterThePrinterDialog) {
    QTemporaryDir dir;
    frmGrafik f(p, d, lage);
    test::zeigen(f);
    // The first answer cancels the dialog; the second names a PDF file to print into.
    d.druckerAntworten = {std::nullopt, dir.filePath("grafik.pdf")};
    f.cmdPrint->click();
    EXPECT_EQ(d.druckerFragen, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("grafik.pdf"))) << "cancelled: nothing printed";
    f.cmdPrint->click();
    EXPECT_EQ(d.druckerFragen, 2);
    QFile pdf(dir.filePath("grafik.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

using GrafikMenue = test::HauptfensterTest;

// The main window's entry opens the window once; F1 shows the chapter's help.
TEST_F(GrafikMenue, OpensOnceAndShowsHelp) {
    wasser(p);
    strang(p, 1, "Haupt", 2);

    auto* menue = haupt.findChild<QAction*>(QStringLiteral("mnuGrafik"));
    ASSERT_NE(menue, nullptr);
    ASSERT_TRUE(menue->isEnabled());
    menue->trigger();
    auto* f = qobject_cast<frmGrafik*>(haupt.fenster(Fenster::Grafik).data());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_TRUE(strangGezeichnet(*f->Picture2(), 1, 1.4f));
    menue->trigger();
    EXPECT_EQ(haupt.fenster(Fenster::Grafik).data(), f) << "no second window";

    // F1 on any control of the window opens the help window.
    QTest::keyClick(f->cmdZoomMinus, Qt::Key_F1);
    EXPECT_NE(haupt.fenster(Fenster::Hlp).data(), nullptr);
    EXPECT_TRUE(QString::fromStdString(p.HlpDatei).endsWith(QStringLiteral("3_Druckverlust.hlp")));

    f->cmdZoomMinus->click();
    haupt.FensterSchliessen();
    EXPECT_TRUE(QTest::qWaitFor([this] { return haupt.fenster(Fenster::Grafik).isNull(); }));
    // One step down from 1.4 gives 1.2, which the main window keeps in its lagen when the window
    // closes.
    EXPECT_NEAR(haupt.lagen()[Fenster::Grafik].zoom, 1.2, 1e-6);
}

} // namespace
