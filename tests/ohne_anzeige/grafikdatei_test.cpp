// The diagram as a file from a program without an application object and
// without a display (the batch mode): the test runs with DISPLAY empty and the
// X11 platform asked for, which could not start.
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "calc/berechnung.hpp"
#include "output/grafik.hpp"
#include "output/grafikdatei.hpp"

namespace vornak {
namespace {

TEST(GrafikDateiOhneAnzeige, PdfAndPngWithoutApplicationObject) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    Projekt p;
    p.St(1).Rbez = "Leitung";
    p.St(1).NTs = 2;
    p.T(0, 1).Pte = "A";
    p.T(1, 1).Tsbez = "A-B";
    p.T(1, 1).Pte = "B";
    p.T(2, 1).Tsbez = "B-C";
    p.T(2, 1).Pte = "C";

    std::string pdf, png, grund;
    ASSERT_TRUE(grafikInhalt(p, true, 1.0, pdf, grund)) << grund;
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the call's own object is gone";
    ASSERT_TRUE(grafikInhalt(p, false, 0.6, png, grund)) << grund;

    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const QImage bild = QImage::fromData(QByteArray::fromStdString(png), "png");
    EXPECT_EQ(bild.size(), QSize(763, 533)); // 11440 x 8000 twips at 15 per pixel
}

} // namespace
} // namespace vornak
