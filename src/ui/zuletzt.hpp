// The projects opened or saved last, newest first, for the file menu. The list
// is kept in the user's settings (QSettings of organisation and application
// "Vornak"); tests point QSettings::setPath at a folder of their own.
#pragma once

#include <QString>
#include <QStringList>

namespace vornak {

// The file menu shows this many.
constexpr int kZuletztAnzahl = 8;

// The comparison key of a file: its canonical path (links and ".." resolved),
// or the cleaned absolute path when the file is missing; case-blind on Windows.
QString dateiSchluessel(const QString& pfad);

// `liste` with `pfad` (made absolute) in front, without other entries naming
// the same file and without empty entries, cut to kZuletztAnzahl.
QStringList zuletztVorne(const QStringList& liste, const QString& pfad);

// `liste` without the entries naming the same file as `pfad`.
QStringList zuletztOhne(const QStringList& liste, const QString& pfad);

// The menu texts "&1 Haus.dp", "&2 ..." of `liste`: the file name, followed
// by its folder where two entries share a name; "&" in names is doubled.
QStringList zuletztTexte(const QStringList& liste);

// The list in the user's settings (cleaned as by zuletztVorne), and writing it.
QStringList zuletztLesen();
void zuletztSchreiben(const QStringList& liste);

} // namespace vornak
