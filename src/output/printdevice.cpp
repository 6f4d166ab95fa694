#include "output/printdevice.hpp"

#include <QByteArray>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QTransform>

#include "basis/schriften.hpp"

namespace vornak {

namespace {

QPageLayout pdfSeite() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

constexpr int kPdfAufloesung = 1200;

} // namespace

// Positions are kept in the printer's device pixels, measured from the top
// left corner of the printable area, before the scale of einpassen. The items
// of a line are collected and painted when the line ends, on one baseline
// below the line's top.
struct PrinterDevice::Impl {
    explicit Impl(QPagedPaintDevice& d) : drucker(d) {}

    // A font with its measures, built once per name, size and weight.
    struct Schrift {
        std::string name;
        double punkte;
        bool fett;
        QFont font;
        double zeichenBreite;
        double oberlaenge;
        QFontMetricsF mass;
    };

    struct Posten {
        double x;
        const Schrift* schrift;
        QString text;
    };

    QPagedPaintDevice& drucker;
    QPainter maler;
    bool begonnen = false;
    bool fehler = false;
    bool beendet = false;
    double dpiY = 72;
    double skala = 1;
    double x = 0;
    double y = 0;
    double groesste = 0; // largest font size printed on the open line
    std::vector<Posten> zeile;

    std::vector<std::unique_ptr<Schrift>> schriften;
    const Schrift* schrift = nullptr; // the font in force

    bool bereit() {
        if (fehler || beendet) return false;
        if (!begonnen) {
            begonnen = true;
            if (!maler.begin(&drucker)) {
                fehler = true;
                return false;
            }
            dpiY = drucker.logicalDpiY() > 0 ? drucker.logicalDpiY() : 72;
        }
        return true;
    }

    void schriftAbgleichen(const PrintDevice& d) {
        if (schrift && d.schriftName() == schrift->name && d.schriftPunkte() == schrift->punkte &&
            d.schriftFett() == schrift->fett)
            return;
        for (const auto& s : schriften) {
            if (d.schriftName() == s->name && d.schriftPunkte() == s->punkte &&
                d.schriftFett() == s->fett) {
                schrift = s.get();
                return;
            }
        }
        const QString name = d.schriftName().empty() ? QStringLiteral("Liberation Mono")
                                                     : QString::fromStdString(d.schriftName());
        const QFont f = schriftFuer(name, d.schriftPunkte(), d.schriftFett());
        const QFontMetricsF m(f, &drucker);
        const double breite = m.averageCharWidth() > 0 ? m.averageCharWidth() : 1;
        schriften.push_back(std::make_unique<Schrift>(Schrift{
            d.schriftName(), d.schriftPunkte(), d.schriftFett(), f, breite, m.ascent(), m}));
        schrift = schriften.back().get();
    }

    // Paints the open line at the current top; the position stays.
    void zeileMalen() {
        if (zeile.empty()) return;
        double oberlaenge = 0;
        for (const Posten& p : zeile) oberlaenge = std::max(oberlaenge, p.schrift->oberlaenge);
        if (skala != 1) maler.setWorldTransform(QTransform::fromScale(skala, skala));
        for (const Posten& p : zeile) {
            maler.setFont(p.schrift->font);
            maler.drawText(QPointF(p.x, y + oberlaenge), p.text);
        }
        zeile.clear();
    }
};

PrinterDevice::PrinterDevice(QPagedPaintDevice& drucker) : d_(std::make_unique<Impl>(drucker)) {}

PrinterDevice::~PrinterDevice() {
    if (d_->maler.isActive()) d_->maler.end();
}

void PrinterDevice::tab(int c) {
    if (!d_->bereit()) return;
    if (c < 1) c = 1;
    d_->schriftAbgleichen(*this);
    const double ziel = (c - 1) * d_->schrift->zeichenBreite;
    if (d_->x > ziel + 0.01) zeilenEnde();
    if (d_->x < ziel) d_->x = ziel;
}

void PrinterDevice::text(std::string_view s) {
    if (!d_->bereit()) return;
    d_->schriftAbgleichen(*this);
    d_->groesste = std::max(d_->groesste, schriftPunkte());
    if (s.empty()) return;
    const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    d_->zeile.push_back({d_->x, d_->schrift, t});
    d_->x += d_->schrift->mass.horizontalAdvance(t);
}

void PrinterDevice::zeilenEnde() {
    if (!d_->bereit()) return;
    d_->zeileMalen();
    d_->y += zeilenHoehe(std::max(d_->groesste, schriftPunkte())) * d_->dpiY;
    d_->x = 0;
    d_->groesste = 0;
}

double PrinterDevice::posY() const {
    return d_->y / d_->dpiY;
}

void PrinterDevice::neueSeite() {
    if (!d_->bereit()) return;
    d_->zeileMalen();
    if (!d_->drucker.newPage()) {
        d_->fehler = true;
        return;
    }
    d_->x = 0;
    d_->y = 0;
    d_->groesste = 0;
}

void PrinterDevice::dokEnde() {
    if (!d_->bereit()) return;
    d_->zeileMalen();
    if (!d_->maler.end()) d_->fehler = true;
    d_->beendet = true;
}

bool PrinterDevice::ok() const {
    return !d_->fehler;
}

void PrinterDevice::einpassen(int spalten, double hoehe) {
    if (!d_->bereit()) return;
    d_->schriftAbgleichen(*this);
    double s = 1;
    const double breite = spalten * d_->schrift->zeichenBreite;
    if (breite > 0 && d_->drucker.width() > 0) s = std::min(s, d_->drucker.width() / breite);
    const double tief = hoehe * d_->dpiY;
    if (tief > 0 && d_->drucker.height() > 0) s = std::min(s, d_->drucker.height() / tief);
    d_->skala = s;
}

double PrinterDevice::skala() const {
    return d_->skala;
}

void pdfEinrichten(QPrinter& drucker, const std::string& datei) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(datei));
    drucker.setResolution(kPdfAufloesung);
    drucker.setPageLayout(pdfSeite());
}

void pdfEinrichten(QPdfWriter& schreiber) {
    schreiber.setResolution(kPdfAufloesung);
    schreiber.setPageLayout(pdfSeite());
}

bool pdfVollstaendig(const QByteArray& pdf) {
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

} // namespace vornak
