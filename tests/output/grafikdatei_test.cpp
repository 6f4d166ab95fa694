#include "output/grafikdatei.hpp"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "../ui/strangbeispiel.hpp"
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "output/drawingsurface.hpp"
#include "output/grafik.hpp"
#include "output/printdevice.hpp"

namespace vornak {
namespace {

const char* const kBeispiele[] = {"Heizung-Einfamilienhaus.dp", "Lueftung-Buero.dp",
                                  "Kaelte-Sole.dp"};

// A sample project read and computed as the batch mode does (two passes).
void beispielRechnen(Projekt& p, const std::string& name) {
    const DateiMeldung m = ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/" + name);
    ASSERT_TRUE(m.ok) << m.text;
    NetzBerechnen(p);
    NetzBerechnen(p);
}

// Output of a poppler tool on `datei`; fails the test when it cannot run.
QString poppler(const QString& programm, const QStringList& argumente) {
    QProcess proz;
    proz.start(programm, argumente);
    if (!proz.waitForFinished(60000) || proz.exitStatus() != QProcess::NormalExit ||
        proz.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << " failed (poppler-utils installed?): "
                      << proz.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(proz.readAllStandardOutput());
}

// Page count and size of the only page in points, from pdfinfo.
QSizeF pdfSeite(const QString& datei) {
    const QString info = poppler(QStringLiteral("pdfinfo"), {datei});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!m.hasMatch()) {
        ADD_FAILURE() << info.toStdString();
        return {};
    }
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The words that lie wholly inside a band of the page across its whole width,
// from `oben` down by `hoehe` (points).
QString pdfBand(const QString& datei, int oben, int hoehe) {
    const int breite = int(std::ceil(pdfSeite(datei).width()));
    return poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                    QString::number(oben), QStringLiteral("-W"), QString::number(breite),
                    QStringLiteral("-H"), QString::number(hoehe), datei, QStringLiteral("-")});
}

// Every strand in use has its number and its name at the zoom's length in the
// header lines at zoom 1.4, from left to right in the order of the strands.
void kopfzeilenPruefen(const Projekt& p, int laenge, const QString& datei) {
    // at zoom 1.4 the header line starts 6 pt from the top, the names 15 pt,
    // the flows 24 pt, each about 10.5 pt high
    const QString nummern = pdfBand(datei, 0, 17);
    const QString namen = pdfBand(datei, 14, 14);
    qsizetype n = 0, m = 0;
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangInBenutzung(p, S)) continue;
        n = nummern.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(S)), n);
        EXPECT_GE(n, 0) << "number of strand " << S;
        const QString name = QString::fromStdString(p.St(S).Rbez).left(laenge).trimmed();
        m = namen.indexOf(name, m);
        EXPECT_GE(m, 0) << "name of strand " << S << ": " << name.toStdString();
        if (n < 0 || m < 0) return;
    }
}

class GrafikDateiTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    QTemporaryDir dir;
    std::string pfad(const char* name) const { return dir.filePath(name).toStdString(); }
    // The diagram in memory, written into the test folder for the tools.
    void schreiben(const Projekt& p, const char* name, double zoom) {
        std::string bytes, grund;
        const bool pdf = QString::fromLatin1(name).endsWith(QLatin1String(".pdf"));
        ASSERT_TRUE(grafikInhalt(p, pdf, zoom, bytes, grund)) << grund;
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }
};

TEST_F(GrafikDateiTest, PngIsTheWindowsPicture) {
    Projekt p;
    beispielRechnen(p, kBeispiele[0]);
    for (float Zo : {1.4f, 0.6f}) {
        schreiben(p, "h.png", Zo);
        QImage datei(dir.filePath("h.png"));
        ASSERT_FALSE(datei.isNull());

        DrawingSurface s(nullptr, 15);
        const QSizeF g = grafikLeinwand(p, Zo);
        s.groesseTwips(g.width(), g.height());
        s.cls();
        Grafik(s, p, Zo);
        EXPECT_EQ(datei.size(), s.bild().size());
        EXPECT_TRUE(datei.convertToFormat(QImage::Format_RGB32) == s.bild()) << Zo;
        EXPECT_NEAR(datei.dotsPerMeterX() * 0.0254, 96, 0.5);
    }
}

TEST_F(GrafikDateiTest, SamplesAsPdfAndPng) {
    for (const char* name : kBeispiele) {
        SCOPED_TRACE(name);
        Projekt p;
        beispielRechnen(p, name);
        ASSERT_GT(hoechsterStrang(p), 1);
        schreiben(p, "b.pdf", 1.4);
        schreiben(p, "b.PNG", 1.0);

        const QSizeF leinwand = grafikLeinwand(p, 1.4f);
        const QSizeF seite = pdfSeite(dir.filePath("b.pdf"));
        EXPECT_NEAR(seite.width(), leinwand.width() / 20, 1);
        EXPECT_NEAR(seite.height(), leinwand.height() / 20, 1);
        kopfzeilenPruefen(p, 13, dir.filePath("b.pdf"));

        const QImage png(dir.filePath("b.PNG"));
        const QSizeF eins = grafikLeinwand(p, 1.0f);
        EXPECT_EQ(png.size(),
                  QSize(int(std::lround(eins.width() / 15)), int(std::lround(eins.height() / 15))));
    }
}

// 120 strands of 50 sections: strand 1 the main strand, every other one leaves
// it and comes back lower down.
TEST_F(GrafikDateiTest, FullProjectOnOnePdfPage) {
    Projekt p;
    test::wasser(p);
    test::strang(p, 1, "Strang 001", kMaxN, 0, "A", "", "P", 3600);
    for (int S = 2; S <= kMaxS; ++S) {
        char name[16];
        std::snprintf(name, sizeof name, "Strang %03d", S);
        const int von = 1 + S % 40;
        test::strang(p, S, name, kMaxN, 1, "P" + std::to_string(von), "P" + std::to_string(von + 5),
                     "Z" + std::to_string(S) + "-", 36);
    }
    NetzBerechnen(p);
    NetzBerechnen(p);
    schreiben(p, "voll.pdf", 1.4);

    const QSizeF leinwand = grafikLeinwand(p, 1.4f);
    EXPECT_NEAR(leinwand.width(), 960 + 121 * 960 * 1.4, 1);
    const QSizeF seite = pdfSeite(dir.filePath("voll.pdf"));
    EXPECT_NEAR(seite.width(), leinwand.width() / 20, 1);
    EXPECT_NEAR(seite.height(), leinwand.height() / 20, 1);
    kopfzeilenPruefen(p, 13, dir.filePath("voll.pdf"));
    // the last row of the lowest strand lies on the page
    int unten = 0;
    for (int S = 1; S <= kMaxS; ++S) unten = std::max(unten, zeilenVersatz(p, S) + kMaxN);
    EXPECT_LE(1020 + unten * 480 * 1.4, leinwand.height());
}

TEST_F(GrafikDateiTest, RefusesWithAReason) {
    Projekt p;
    test::wasser(p);
    test::strang(p, 1, "Haupt", 2);
    for (double zoom : {0.4, 1.6, 0.0, std::nan("")}) {
        std::string bytes = "alt", grund;
        EXPECT_FALSE(grafikInhalt(p, false, zoom, bytes, grund)) << zoom;
        EXPECT_FALSE(grund.empty());
        EXPECT_EQ(bytes, "alt");
    }
    // the PDF comes out whole
    std::string bytes, grund;
    ASSERT_TRUE(grafikInhalt(p, true, 1.0, bytes, grund)) << grund;
    EXPECT_TRUE(pdfVollstaendig(QByteArray::fromStdString(bytes)));
}

} // namespace
} // namespace vornak
