#include "output/drawingsurface.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "output/printdevice.hpp"
#include "skriptdialoge.hpp"

namespace vornak {
namespace {

bool weiss(const QImage& b, int x, int y) {
    return b.pixel(x, y) == qRgb(255, 255, 255);
}

// Any non-white pixel inside the rectangle.
bool gezeichnet(const QImage& b, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!weiss(b, x, y)) return true;
    return false;
}

TEST(DrawingSurface, LinesRectanglesCirclesInTwips) {
    DrawingSurface s(nullptr, 15); // 15 twips per pixel
    s.groesseTwips(3000, 3000);
    ASSERT_EQ(s.bild().size(), QSize(200, 200));
    EXPECT_FALSE(gezeichnet(s.bild(), s.bild().rect()));

    const QRgb rot = qRgb(255, 0, 0), blau = qRgb(0, 0, 255), gelb = qRgb(255, 200, 100);
    s.linie(150, 300, 1500, 0, QColor(rot)); // pixels (10, 20) to (110, 20)
    EXPECT_EQ(s.bild().pixel(10, 20), rot);
    EXPECT_EQ(s.bild().pixel(60, 20), rot);
    EXPECT_EQ(s.bild().pixel(109, 20), rot);
    EXPECT_TRUE(weiss(s.bild(), 60, 19));
    EXPECT_TRUE(weiss(s.bild(), 60, 21));
    EXPECT_TRUE(weiss(s.bild(), 9, 20));

    // filled, both corners inside; a negative size goes the other way
    s.rechteck(1500, 1500, 300, 150, QColor(blau));  // pixels 100..120 x 100..110
    s.rechteck(600, 1200, -150, -150, QColor(blau)); // pixels 30..40 x 70..80
    for (QPoint p :
         {QPoint(100, 100), QPoint(120, 110), QPoint(110, 105), QPoint(30, 70), QPoint(40, 80)})
        EXPECT_EQ(s.bild().pixel(p), blau) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(99, 105), QPoint(121, 105), QPoint(110, 99), QPoint(110, 111),
                     QPoint(29, 75), QPoint(41, 75)})
        EXPECT_TRUE(weiss(s.bild(), p.x(), p.y())) << p.x() << "," << p.y();

    s.kreis(2250, 2250, 300, QColor(gelb)); // centre (150, 150), radius 20 pixels
    EXPECT_EQ(s.bild().pixel(170, 150), gelb);
    EXPECT_EQ(s.bild().pixel(150, 130), gelb);
    EXPECT_TRUE(weiss(s.bild(), 150, 150)) << "an outline only";

    // what is drawn stays: the widget shows it when painted again
    const QImage gezeigt = s.grab().toImage();
    EXPECT_EQ(gezeigt.pixel(60, 20), rot);

    s.position(90, 90);
    s.cls();
    EXPECT_FALSE(gezeichnet(s.bild(), s.bild().rect()));
    EXPECT_EQ(s.posX(), 0);
    EXPECT_EQ(s.posY(), 0);
}

TEST(DrawingSurface, TextAndNumberItemsMoveThePosition) {
    DrawingSurface s(nullptr, 15);
    s.groesseTwips(6000, 3000);
    s.schrift("Calibri", 9);
    s.position(1500, 300);
    s.text(QStringLiteral("Strang"));
    const double nachText = s.posX();
    EXPECT_NEAR(nachText, 1500 + s.textBreite(QStringLiteral("Strang")), 1e-6);
    EXPECT_TRUE(gezeichnet(s.bild(), QRect(100, 20, int(nachText / 15) - 100, 15)));
    EXPECT_FALSE(gezeichnet(s.bild(), QRect(0, 0, 99, 200))) << "nothing left of the position";
    s.zahl(0.5f);
    EXPECT_NEAR(s.posX(), nachText + s.textBreite(QStringLiteral(" .5 ")), 1e-6);
    s.zeilenEnde();
    EXPECT_EQ(s.posX(), 0);
    EXPECT_NEAR(s.posY(), 300 + s.textHoehe(), 1e-6);
    EXPECT_GT(s.textHoehe(), 9 * 20 * 0.9); // about the font's size in twips
}

TEST(DrawingSurface, PictureSetsTheAreaAndKeepsItThroughCls) {
    QTemporaryDir dir;
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(qRgb(0, 128, 0));
    const QString datei = dir.filePath("s1-2.bmp");
    ASSERT_TRUE(bild.save(datei));

    DrawingSurface s(nullptr, 15);
    s.groessePixel(50, 50);
    QString fehler;
    ASSERT_TRUE(s.bildLaden(datei, fehler));
    EXPECT_EQ(s.bild().size(), QSize(30, 20));
    EXPECT_EQ(s.bild().pixel(29, 19), qRgb(0, 128, 0));
    s.rechteck(0, 0, 15, 15, Qt::red);
    s.cls();
    EXPECT_EQ(s.bild().pixel(0, 0), qRgb(0, 128, 0));
    // a larger area keeps the picture, the new part is white
    s.groessePixel(60, 40);
    EXPECT_EQ(s.bild().pixel(5, 5), qRgb(0, 128, 0));
    EXPECT_TRUE(weiss(s.bild(), 45, 30));

    EXPECT_FALSE(s.bildLaden(dir.filePath("fehlt.bmp"), fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(s.bild().size(), QSize(60, 40));
}

TEST(ScrollRahmen, BarsMoveTheArea) {
    ScrollRahmen r(nullptr, 15);
    r.resize(300, 200);
    r.show(); // resize events reach a shown frame only
    r.flaeche()->groessePixel(1000, 150);
    EXPECT_FALSE(r.hBalken()->isHidden());
    EXPECT_TRUE(r.vBalken()->isHidden()) << "the area is not higher than the frame";
    EXPECT_EQ(r.hBalken()->maximum(), 700);
    EXPECT_EQ(r.hBalken()->geometry(), QRect(0, 184, 292, 16));
    EXPECT_EQ(r.vBalken()->geometry(), QRect(276, 0, 16, 184));
    r.hBalken()->setValue(120);
    EXPECT_EQ(r.flaeche()->pos(), QPoint(-120, 0));

    r.flaeche()->groessePixel(1000, 500);
    EXPECT_FALSE(r.vBalken()->isHidden());
    EXPECT_EQ(r.vBalken()->maximum(), 300);
    r.vBalken()->setValue(40);
    EXPECT_EQ(r.flaeche()->pos(), QPoint(-120, -40));

    r.resize(1200, 800); // the whole area fits: no bars, the area back at 0, 0
    EXPECT_TRUE(r.hBalken()->isHidden());
    EXPECT_TRUE(r.vBalken()->isHidden());
    EXPECT_EQ(r.flaeche()->pos(), QPoint(0, 0));
}

TEST(FensterDrucken, PrintsTheWindowImageAfterThePrinterDialog) {
    QTemporaryDir dir;
    DrawingSurface s(nullptr, 15);
    s.groessePixel(400, 300);
    s.rechteck(0, 0, 3000, 3000, Qt::blue);
    SkriptDialoge d;
    SkriptWache wache(d);
    d.druckerAntworten = {std::nullopt, dir.filePath("f.pdf")}; // cancelled first
    EXPECT_FALSE(fensterbildDrucken(d, &s));
    EXPECT_TRUE(fensterbildDrucken(d, &s));
    EXPECT_EQ(d.druckerFragen, 2);
    EXPECT_GT(QFile(dir.filePath("f.pdf")).size(), 500);

    // A PDF file is written by the safe writer: a link stays a link and the
    // file it names gets the pages (Windows has no such links); a folder that
    // is missing is named.
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(QStringLiteral("echt.pdf"), dir.filePath("link.pdf")));
    d.druckerAntworten = {dir.filePath("link.pdf"), dir.filePath("fehlt/g.pdf")};
    EXPECT_TRUE(fensterbildDrucken(d, &s));
    EXPECT_TRUE(QFileInfo(dir.filePath("link.pdf")).isSymLink());
    EXPECT_GT(QFile(dir.filePath("echt.pdf")).size(), 500);
#else
    d.druckerAntworten = {dir.filePath("fehlt/g.pdf")};
#endif
    EXPECT_FALSE(fensterbildDrucken(d, &s));
    ASSERT_EQ(d.nachrichtTexte().size(), 1);
    EXPECT_TRUE(d.nachrichtTexte()[0].startsWith(
        QStringLiteral("Fehler beim Speichern von ") +
        QDir::toNativeSeparators(dir.filePath("fehlt/g.pdf")) + QStringLiteral(": ")))
        << d.nachrichtTexte()[0].toStdString();

    // The graphic never prints onto the open project's file (here through its
    // link, on Windows named as it is).
#ifndef _WIN32
    const QString ziel = dir.filePath("link.pdf");
#else
    const QString ziel = dir.filePath("echt.pdf");
    ASSERT_TRUE(QFile::copy(dir.filePath("f.pdf"), ziel));
#endif
    const std::string projekt = QDir::toNativeSeparators(dir.filePath("echt.pdf")).toStdString();
    const QByteArray vorher = [&] {
        QFile f(dir.filePath("echt.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    d.druckerAntworten = {ziel};
    EXPECT_FALSE(fensterbildDrucken(d, &s, {projekt}));
    ASSERT_EQ(d.nachrichtTexte().size(), 2);
    EXPECT_EQ(d.nachrichtTexte()[1].toStdString(),
              "Fehler beim Speichern von " + QDir::toNativeSeparators(ziel).toStdString() +
                  ": dieselbe Datei wie das Projekt " + projekt);
    QFile f(dir.filePath("echt.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

} // namespace
} // namespace vornak
