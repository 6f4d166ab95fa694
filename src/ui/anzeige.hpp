// Helpers of the windows: numbers in the user's regional form, twips to pixels,
// the fonts of the forms.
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

// Pixels per twip on the screen of `w` (1/15 at 96 dots per inch).
double pixelProTwip(const QWidget* w);

// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipRect(double faktor, int links, int oben, int breite, int hoehe);

// A font by its name with substitutes of the same kind where it is missing.
QFont formSchrift(const QString& name, double punkte, bool fett = false);

// "ordner" + separator + "name"; no separator is added when the folder already
// ends in "\" or "/", and an empty folder gives the separator and the name.
std::string imOrdner(const std::string& ordner, const std::string& name);

// UTF-8 <-> QString.
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}

} // namespace vornak
