#include "basis/anzeige.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <charconv>
#include <cmath>

namespace vornak {

QString zahlTextLokal(float v, const QLocale& ort) {
    if (!std::isfinite(v)) return QString::number(static_cast<double>(v));
    char puffer[64];
    // Plain digits as the regional number text has them; exponent form only for
    // magnitudes a plain text cannot show sensibly.
    const float betrag = std::fabs(v);
    const bool fest = v == 0 || (betrag >= 1e-4f && betrag < 1e15f);
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v,
                                 fest ? std::chars_format::fixed : std::chars_format::scientific);
    QString t = QString::fromLatin1(puffer, static_cast<int>(r.ptr - puffer));
    t.replace(QLatin1Char('.'), ort.decimalPoint());
    t.replace(QLatin1Char('-'), ort.negativeSign());
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

float zahlAusTextLokal(const QString& text, const QLocale& ort) {
    QLocale streng = ort;
    // "1.000" is no thousand for a user who types a decimal point by habit
    streng.setNumberOptions(ort.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const float v = streng.toFloat(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

char dezimalZeichen() {
    const QString d = QLocale().decimalPoint();
    return d.size() == 1 && d.at(0).unicode() < 128 ? static_cast<char>(d.at(0).unicode()) : '.';
}

double pixelProTwip(const QWidget* w) {
    double dpi = 0;
    if (w) {
        dpi = w->logicalDpiY();
    } else if (const QScreen* s = QGuiApplication::primaryScreen()) {
        dpi = s->logicalDotsPerInchY();
    }
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

double twipsProPixel(const QWidget* w) {
    return 1.0 / pixelProTwip(w);
}

QRect twipRect(double faktor, int links, int oben, int breite, int hoehe) {
    return QRect(static_cast<int>(std::lround(links * faktor)),
                 static_cast<int>(std::lround(oben * faktor)),
                 static_cast<int>(std::lround(breite * faktor)),
                 static_cast<int>(std::lround(hoehe * faktor)));
}

} // namespace vornak
