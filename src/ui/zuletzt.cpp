#include "ui/zuletzt.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace vornak {

namespace {

const char* const kSchluessel = "ZuletztGeoeffnet";

QString absolut(const QString& pfad) {
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()));
}

// On Windows a file in the user's AppData like every other setting of the
// program, not the registry (which tests could not point elsewhere).
QSettings einstellungen() {
#ifdef _WIN32
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vornak"),
                     QStringLiteral("Vornak"));
#else
    return QSettings(QStringLiteral("Vornak"), QStringLiteral("Vornak"));
#endif
}

} // namespace

QString dateiSchluessel(const QString& pfad) {
    const QFileInfo info(QDir::fromNativeSeparators(pfad));
    QString k = info.canonicalFilePath();
    if (k.isEmpty()) k = QDir::cleanPath(info.absoluteFilePath());
#ifdef _WIN32
    k = k.toLower();
#endif
    return k;
}

QStringList zuletztVorne(const QStringList& liste, const QString& pfad) {
    QStringList neu;
    QStringList schluessel;
    const auto dazu = [&](const QString& p) {
        if (p.isEmpty() || neu.size() >= kZuletztAnzahl) return;
        const QString k = dateiSchluessel(p);
        if (schluessel.contains(k)) return;
        neu << absolut(p);
        schluessel << k;
    };
    dazu(pfad);
    for (const QString& p : liste) dazu(p);
    return neu;
}

QStringList zuletztOhne(const QStringList& liste, const QString& pfad) {
    const QString k = dateiSchluessel(pfad);
    QStringList neu;
    for (const QString& p : liste)
        if (dateiSchluessel(p) != k) neu << p;
    return neu;
}

QStringList zuletztTexte(const QStringList& liste) {
    QStringList texte;
    for (int i = 0; i < liste.size(); ++i) {
        const QFileInfo info(QDir::fromNativeSeparators(liste.at(i)));
        const QString name = info.fileName();
        bool doppelt = false;
        for (int j = 0; j < liste.size(); ++j)
            if (j != i && QFileInfo(QDir::fromNativeSeparators(liste.at(j)))
                                  .fileName()
                                  .compare(name, Qt::CaseInsensitive) == 0)
                doppelt = true;
        QString text = name;
        if (doppelt) text += QStringLiteral("  (") + QDir::toNativeSeparators(info.path()) + ')';
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        texte << QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + text;
    }
    return texte;
}

QStringList zuletztLesen() {
    const QStringList liste = einstellungen().value(QLatin1String(kSchluessel)).toStringList();
    if (liste.isEmpty()) return {};
    return zuletztVorne(liste.mid(1), liste.at(0));
}

void zuletztSchreiben(const QStringList& liste) {
    QSettings s = einstellungen();
    s.setValue(QLatin1String(kSchluessel), liste);
}

} // namespace vornak
