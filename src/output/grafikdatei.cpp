#include "output/grafikdatei.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "output/grafik.hpp"
#include "output/printdevice.hpp"
#include "output/zeichenziel.hpp"

namespace vornak {

namespace {

constexpr double kPngTwipsProPixel = 15; // 96 dots per inch

char ortsDezimal() {
    const QString d = QLocale().decimalPoint();
    return d.size() == 1 && d.at(0).unicode() < 128 ? static_cast<char>(d.at(0).unicode()) : '.';
}

bool pdfSchreiben(const Projekt& p, float Zo, QByteArray& daten, std::string& grund) {
    const QSizeF leinwand = grafikLeinwand(p, Zo);
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        grund = kPdfNichtAngelegt;
        return false;
    }
    bool gemalt = false;
    {
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("Vornak"));
        pdf.setTitle(QString::fromStdString(p.Obco));
        // one device unit per twip; the page is the canvas (20 twips per point)
        pdf.setResolution(1440);
        pdf.setPageSize(QPageSize(QSizeF(leinwand.width() / 20, leinwand.height() / 20),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter m;
        if (!m.begin(&pdf)) {
            grund = kPdfNichtAngelegt;
            return false;
        }
        PainterZiel ziel(m, 1.0, false);
        Grafik(ziel, p, Zo, ortsDezimal());
        gemalt = m.end();
    }
    if (!gemalt) {
        grund = kDruckFehlgeschlagen;
        return false;
    }
    if (!pdfVollstaendig(daten)) {
        grund = kPdfUnvollstaendig;
        return false;
    }
    return true;
}

bool pngSchreiben(const Projekt& p, float Zo, QByteArray& daten, std::string& grund) {
    const QSizeF leinwand = grafikLeinwand(p, Zo);
    const int b = static_cast<int>(std::lround(leinwand.width() / kPngTwipsProPixel));
    const int h = static_cast<int>(std::lround(leinwand.height() / kPngTwipsProPixel));
    QImage bild(b, h, QImage::Format_RGB32);
    if (bild.isNull()) {
        grund = "zu wenig Speicher für das Bild";
        return false;
    }
    // fonts in points come out as on a screen of 96 dots per inch
    const int proMeter = static_cast<int>(std::lround(1440.0 / kPngTwipsProPixel / 0.0254));
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    bild.fill(Qt::white);
    {
        QPainter m(&bild);
        PainterZiel ziel(m, 1.0 / kPngTwipsProPixel, true);
        Grafik(ziel, p, Zo, ortsDezimal());
    }
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        grund = "Das Bild kann nicht angelegt werden";
        return false;
    }
    QImageWriter schreiber(&puffer, "png");
    if (!schreiber.write(bild) || daten.isEmpty()) {
        grund = "Das Bild kann nicht geschrieben werden";
        return false;
    }
    return true;
}

} // namespace

bool grafikInhalt(const Projekt& p, bool pdf, double zoom, std::string& bytes, std::string& grund) {
    if (!(zoom >= double(kGrafikZoomMin) - 1e-6 && zoom <= double(kGrafikZoomMax) + 1e-6)) {
        grund = "Der Zoom der Grafik muss zwischen 0.6 und 1.4 liegen.";
        return false;
    }
    const float Zo = std::clamp(float(zoom), kGrafikZoomMin, kGrafikZoomMax);

    // text and images need an application object; none needs a display
    int argc = 3;
    char arg0[] = "vornak", arg1[] = "-platform", arg2[] = "offscreen";
    char* argv[] = {arg0, arg1, arg2, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        grund = "Die Grafik braucht eine grafische Anwendung.";
        return false;
    }

    QByteArray daten;
    if (!(pdf ? pdfSchreiben(p, Zo, daten, grund) : pngSchreiben(p, Zo, daten, grund)))
        return false;
    bytes = daten.toStdString();
    return true;
}

} // namespace vornak
