#include "ui/hintergrund.hpp"

#include <QPainter>
#include <QPainterPath>

namespace vornak {

namespace {

const QColor kVorlauf(226, 160, 160);   // supply
const QColor kRuecklauf(150, 182, 226); // return
const QColor kKanal(196, 200, 206);     // duct
const QColor kGeraet(170, 174, 182);    // equipment outlines

// A radiator: a box with vertical fins.
void heizkoerper(QPainter& p, double x, double y, double b, double h) {
    p.setPen(QPen(kGeraet, 1.2));
    p.setBrush(QColor(246, 247, 249));
    p.drawRect(QRectF(x, y, b, h));
    for (double fx = x + 6; fx < x + b - 2; fx += 6)
        p.drawLine(QPointF(fx, y + 3), QPointF(fx, y + h - 3));
}

// A valve symbol (two triangles tip to tip) on a horizontal pipe at (x, y).
void ventil(QPainter& p, double x, double y, const QColor& farbe) {
    QPainterPath pfad;
    pfad.moveTo(x - 6, y - 5);
    pfad.lineTo(x + 6, y + 5);
    pfad.lineTo(x + 6, y - 5);
    pfad.lineTo(x - 6, y + 5);
    pfad.closeSubpath();
    p.setPen(QPen(farbe.darker(115), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
}

// The same on a vertical pipe.
void ventilSenkrecht(QPainter& p, double x, double y, const QColor& farbe) {
    p.save();
    p.translate(x, y);
    p.rotate(90);
    ventil(p, 0, 0, farbe);
    p.restore();
}

// A pump or fan: a circle with a triangle pointing in the flow direction.
void pumpe(QPainter& p, double x, double y, double r, const QColor& farbe) {
    p.setPen(QPen(farbe.darker(115), 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), r, r);
    QPolygonF dreieck;
    dreieck << QPointF(x - r * 0.5, y - r * 0.6) << QPointF(x + r * 0.7, y)
            << QPointF(x - r * 0.5, y + r * 0.6);
    p.drawPolygon(dreieck);
}

} // namespace

void RohrnetzZeichnen(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, kBildBreite, kBildHoehe), Qt::white);

    // Heat source at the left.
    p.setPen(QPen(kGeraet, 1.5));
    p.setBrush(QColor(244, 245, 248));
    p.drawRoundedRect(QRectF(24, 34, 52, 96), 4, 4);
    p.drawLine(QPointF(32, 112), QPointF(68, 112));

    // Supply and return mains with risers to two floors of radiators.
    const double yV = 118, yR = 134;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kVorlauf, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 50), QPointF(100, 50));
    p.drawLine(QPointF(100, 50), QPointF(100, yV));
    p.drawLine(QPointF(100, yV), QPointF(748, yV));
    p.setPen(QPen(kRuecklauf, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 122), QPointF(88, 122));
    p.drawLine(QPointF(88, 122), QPointF(88, yR));
    p.drawLine(QPointF(88, yR), QPointF(760, yR));
    pumpe(p, 140, yV, 9, kVorlauf);

    const double steig[] = {210, 340, 470, 600, 730};
    for (double x : steig) {
        p.setPen(QPen(kVorlauf, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, yV), QPointF(x, 16));
        p.setPen(QPen(kRuecklauf, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 12, yR), QPointF(x + 12, 30));
        for (double yk : {22.0, 70.0}) {
            if (x + 96 > kBildBreite) continue;
            p.setPen(QPen(kVorlauf, 1.4));
            p.drawLine(QPointF(x, yk), QPointF(x + 34, yk));
            p.setPen(QPen(kRuecklauf, 1.4));
            p.drawLine(QPointF(x + 12, yk + 26), QPointF(x + 34, yk + 26));
            heizkoerper(p, x + 34, yk - 4, 60, 34);
            ventil(p, x + 24, yk, kVorlauf);
        }
        ventilSenkrecht(p, x + 12, yR - 12, kRuecklauf);
    }

    // A supply-air duct with a fan and branches on the right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kKanal, 1.6));
    const double yK = 166, hK = 18;
    p.drawLine(QPointF(318, yK), QPointF(780, yK));
    p.drawLine(QPointF(318, yK + hK), QPointF(760, yK + hK));
    p.drawLine(QPointF(780, yK), QPointF(780, 330));
    p.drawLine(QPointF(760, yK + hK), QPointF(760, 330));
    for (double x : {420.0, 540.0, 660.0}) {
        p.drawLine(QPointF(x, yK + hK), QPointF(x, 196));
        p.drawLine(QPointF(x + 12, yK + hK), QPointF(x + 12, 196));
    }
    for (double y : {286.0, 316.0}) {
        p.drawLine(QPointF(760, y), QPointF(700, y));
        p.drawLine(QPointF(760, y + 10), QPointF(700, y + 10));
        p.drawLine(QPointF(700, y), QPointF(694, y - 4));
        p.drawLine(QPointF(700, y + 10), QPointF(694, y + 14));
    }
    pumpe(p, 352, yK + hK / 2, 11, kKanal);
    p.restore();
}

Hintergrund::Hintergrund(QWidget* eltern) : QWidget(eltern) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void Hintergrund::setFaktor(double faktor) {
    faktor_ = faktor > 0 ? faktor : 1.0;
    update();
}

void Hintergrund::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(faktor_, faktor_);
    RohrnetzZeichnen(p);
}

} // namespace vornak
