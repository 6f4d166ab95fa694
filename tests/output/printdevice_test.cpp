#include "output/printdevice.hpp"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vornak {
namespace {

// Runs one statement sequence and records the vertical position after each line.
std::vector<double> hoehen(PrintDevice& d) {
    std::vector<double> y;
    d.schrift("Courier New", 10, false);
    d.tab(3);
    d.text("Kopf");
    d.tab(60);
    d.zahl(3.5f);
    d.zeilenEnde();
    y.push_back(d.posY());
    d.schrift("Calibri", 12, true);
    d.text("DRUCKVERLUSTE");
    d.zeilenEnde();
    y.push_back(d.posY());
    d.schrift("Courier New", 9, false);
    d.tab(10);
    d.text("0123456789");
    d.tab(5); // past column 5: a new line
    y.push_back(d.posY());
    d.text("x");
    d.zeilenEnde();
    y.push_back(d.posY());
    d.leerzeilen(3);
    y.push_back(d.posY());
    d.neueSeite();
    y.push_back(d.posY());
    d.schrift("Courier New", 11, false);
    d.zeilenEnde();
    y.push_back(d.posY());
    d.dokEnde();
    return y;
}

TEST(PrinterDevice, SameLineHeightsAsText) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("z.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    pdfEinrichten(drucker, pdf.toStdString());
    PrinterDevice p(drucker);
    TextPrintDevice t;
    const auto yp = hoehen(p);
    const auto yt = hoehen(t);
    ASSERT_EQ(yp.size(), yt.size());
    for (std::size_t i = 0; i < yp.size(); ++i) EXPECT_NEAR(yp[i], yt[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(yt[2], 10.0 / 60 + 12.0 / 60 + 9.0 / 60);
    EXPECT_TRUE(p.ok());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

// 103 columns of a 10-point fixed-pitch font are 8.6 inches: wider than the
// printable width of A4, so the pages are drawn smaller; 80 columns fit.
TEST(PrinterDevice, WideJobsAreFittedToThePage) {
    QTemporaryDir dir;
    struct Fall {
        int spalten;
        double hoehe;
        double skalaMin, skalaMax;
    };
    const Fall faelle[] = {{103, 10.9, 0.85, 0.95}, {80, 10.9, 1, 1}, {80, 22.38, 0.49, 0.51}};
    for (const Fall& f : faelle) {
        QPrinter drucker(QPrinter::HighResolution);
        pdfEinrichten(drucker, dir.filePath("e.pdf").toStdString());
        PrinterDevice p(drucker);
        p.schrift("Courier New", 10, false);
        p.einpassen(f.spalten, f.hoehe);
        EXPECT_GE(p.skala(), f.skalaMin) << f.spalten;
        EXPECT_LE(p.skala(), f.skalaMax) << f.spalten;
        p.tab(f.spalten);
        p.text("x");
        p.zeilenEnde();
        EXPECT_DOUBLE_EQ(p.posY(), 10.0 / 60) << "positions keep their values";
        p.dokEnde();
        EXPECT_TRUE(p.ok());
    }
}

TEST(PrinterDevice, PrinterThatCannotStartFailsQuietly) {
    QPrinter drucker(QPrinter::HighResolution);
    pdfEinrichten(drucker, "/nonexistent-folder/x/y.pdf");
    PrinterDevice p(drucker);
    p.text("a");
    p.zeilenEnde();
    p.neueSeite();
    p.dokEnde();
    EXPECT_FALSE(p.ok());
    EXPECT_DOUBLE_EQ(p.posY(), 0);
}

} // namespace
} // namespace vornak
