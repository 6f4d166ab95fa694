// Helpers of the windows: numbers in the user's regional form, twips to pixels.
#pragma once

#include <QFont>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace vornak {

// The shortest text that gives the single-precision value back, with the
// decimal separator of `ort` and no group separators (998.2 -> "998,2" in German).
QString zahlTextLokal(float v, const QLocale& ort = QLocale());

// The number a box holds, read in the regional form of `ort` (decimal
// separator, sign, exponent; no group separators): 0 when the text is empty,
// not a number or not finite.
float zahlAusTextLokal(const QString& text, const QLocale& ort = QLocale());

// The decimal separator of the user's regional settings ("." where the
// region's separator is not a single ASCII character).
char dezimalZeichen();

// Pixels per twip on the screen of `w` (1/15 at 96 dots per inch), and twips
// per pixel (15 at 96 dots per inch); with no widget, on the primary screen.
// The one conversion of all windows and drawing surfaces.
double pixelProTwip(const QWidget* w = nullptr);
double twipsProPixel(const QWidget* w = nullptr);

// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipRect(double faktor, int links, int oben, int breite, int hoehe);

// UTF-8 <-> QString.
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}

} // namespace vornak
