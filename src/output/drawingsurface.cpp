#include "output/drawingsurface.hpp"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "basis/anzeige.hpp"
#include "basis/dialoge.hpp"
#include "basis/schriften.hpp"
#include "output/druckauftrag.hpp"
#include "output/printdevice.hpp"

namespace vornak {

DrawingSurface::DrawingSurface(QWidget* eltern, double tpp)
    : QWidget(eltern), tpp_(tpp > 0 ? tpp : twipsProPixel(eltern)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    schrift_ = schriftFuer(QStringLiteral("Calibri"), 9);
    neuesBild(1, 1);
}

int DrawingSurface::px(double twips) const {
    return static_cast<int>(std::lround(twips / tpp_));
}

void DrawingSurface::neuesBild(int breite, int hoehe) {
    QImage neu(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    // fonts in points come out as on the screen
    const int proMeter = static_cast<int>(std::lround(1440.0 / tpp_ / 0.0254));
    neu.setDotsPerMeterX(proMeter);
    neu.setDotsPerMeterY(proMeter);
    neu.fill(Qt::white);
    if (!bild_.isNull()) {
        QPainter m(&neu);
        m.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    resize(bild_.size());
    update();
    emit groesseGeaendert();
}

void DrawingSurface::groesseTwips(double breite, double hoehe) {
    groessePixel(px(breite), px(hoehe));
}

void DrawingSurface::groessePixel(int breite, int hoehe) {
    if (breite == bild_.width() && hoehe == bild_.height()) return;
    neuesBild(breite, hoehe);
}

void DrawingSurface::cls() {
    bild_.fill(Qt::white);
    if (!hintergrund_.isNull()) {
        QPainter m(&bild_);
        m.drawImage(0, 0, hintergrund_);
    }
    x_ = 0;
    y_ = 0;
    update();
}

void DrawingSurface::linie(double x, double y, double dx, double dy, const QColor& farbe) {
    QPainter m(&bild_);
    m.setPen(QPen(farbe, 0));
    m.drawLine(QPoint(px(x), px(y)), QPoint(px(x + dx), px(y + dy)));
    update();
}

void DrawingSurface::rechteck(double x, double y, double dx, double dy, const QColor& farbe) {
    const int x1 = px(x), x2 = px(x + dx), y1 = px(y), y2 = px(y + dy);
    QPainter m(&bild_);
    m.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               farbe);
    update();
}

void DrawingSurface::kreis(double x, double y, double r, const QColor& farbe) {
    QPainter m(&bild_);
    m.setPen(QPen(farbe, 0));
    m.setBrush(Qt::NoBrush);
    const double rp = std::fabs(r) / tpp_;
    m.drawEllipse(QPointF(px(x), px(y)), rp, rp);
    update();
}

void DrawingSurface::schrift(const QString& name, double punkte, bool fett) {
    schrift_ = schriftFuer(name, punkte, fett);
}

void DrawingSurface::position(double x, double y) {
    x_ = x;
    y_ = y;
}

void DrawingSurface::text(const QString& s) {
    const QFontMetricsF mass(schrift_, &bild_);
    QPainter m(&bild_);
    m.setFont(schrift_);
    m.setPen(Qt::black);
    m.drawText(QPointF(x_ / tpp_, y_ / tpp_ + mass.ascent()), s);
    x_ += mass.horizontalAdvance(s) * tpp_;
    update();
}

void DrawingSurface::zahl(float v) {
    text(QString::fromStdString(zahlPosten(v)));
}
void DrawingSurface::zahl(double v) {
    text(QString::fromStdString(zahlPosten(v)));
}
void DrawingSurface::zahl(int v) {
    text(QString::fromStdString(zahlPosten(v)));
}

void DrawingSurface::zeilenEnde() {
    x_ = 0;
    y_ += textHoehe();
}

double DrawingSurface::textHoehe() const {
    return QFontMetricsF(schrift_, &bild_).height() * tpp_;
}

double DrawingSurface::textBreite(const QString& s) const {
    return QFontMetricsF(schrift_, &bild_).horizontalAdvance(s) * tpp_;
}

bool DrawingSurface::bildLaden(const QString& datei, QString& fehler) {
    QImageReader leser(datei);
    const QImage neu = leser.read();
    if (neu.isNull()) {
        fehler = leser.errorString();
        return false;
    }
    hintergrund_ = neu.convertToFormat(QImage::Format_RGB32);
    bild_ = QImage();
    neuesBild(hintergrund_.width(), hintergrund_.height());
    cls();
    return true;
}

void DrawingSurface::paintEvent(QPaintEvent* e) {
    QPainter m(this);
    m.drawImage(e->rect(), bild_, e->rect());
}

ScrollRahmen::ScrollRahmen(QWidget* eltern, double tpp) : QWidget(eltern) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    flaeche_ = new DrawingSurface(this, tpp > 0 ? tpp : twipsProPixel(eltern));
    flaeche_->move(0, 0);
    h_ = new QScrollBar(Qt::Horizontal, this);
    v_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* b : {h_, v_}) {
        b->setPageStep(150);
        b->setSingleStep(15);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    auto verschieben = [this] { flaeche_->move(-h_->value(), -v_->value()); };
    connect(h_, &QScrollBar::valueChanged, this, verschieben);
    connect(v_, &QScrollBar::valueChanged, this, verschieben);
    connect(flaeche_, &DrawingSurface::groesseGeaendert, this, &ScrollRahmen::anordnen);
    anordnen();
}

void ScrollRahmen::anordnen() {
    const int b = width();
    const int h = height();
    h_->setGeometry(0, h - 16, std::max(0, b - 8), 16);
    v_->setGeometry(b - 24, 0, 16, std::max(0, h - 16));
    const int hMax = flaeche_->width() - b;
    const int vMax = flaeche_->height() - h;
    h_->setRange(0, std::max(0, hMax));
    v_->setRange(0, std::max(0, vMax));
    h_->setVisible(hMax > 0);
    v_->setVisible(vMax > 0);
    h_->raise();
    v_->raise();
    flaeche_->move(-h_->value(), -v_->value());
}

void ScrollRahmen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

bool fensterDrucken(QWidget* fenster, QPagedPaintDevice& drucker) {
    if (!fenster) return false;
    const QPixmap bild = fenster->grab();
    QPainter m;
    if (!m.begin(&drucker)) return false;
    // at the window's size on the screen, reduced to fit the page
    const double massstab = double(drucker.logicalDpiX()) / fenster->logicalDpiX();
    QSizeF ziel = QSizeF(bild.size()) / bild.devicePixelRatio() * massstab;
    const QRectF seite = m.viewport();
    if (ziel.width() > seite.width() || ziel.height() > seite.height())
        ziel.scale(seite.size(), Qt::KeepAspectRatio);
    m.drawPixmap(QRectF(QPointF(0, 0), ziel), bild, QRectF(bild.rect()));
    return m.end();
}

bool fensterbildDrucken(Dialoge& d, QWidget* fenster,
                        const std::vector<std::string>& projektDateien) {
    QPrinter drucker(QPrinter::HighResolution);
    if (!d.drucker(fenster, drucker)) return false;
    const std::string meldung = druckAuftrag(
        drucker, [fenster](QPagedPaintDevice& geraet) { return fensterDrucken(fenster, geraet); },
        projektDateien);
    if (meldung.empty()) return true;
    Nachricht n;
    n.text = QString::fromStdString(meldung);
    d.nachricht(fenster, n);
    return false;
}

} // namespace vornak
