#include "basis/schriften.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <array>
#include <utility>

namespace vornak {

namespace {

struct Ersatz {
    const char* name;
    const char* frei;
    bool fest;
};

constexpr std::array<Ersatz, 8> kErsatz{{
    {"Courier New", "Liberation Mono", true},
    {"Courier", "Liberation Mono", true},
    {"Lucida Console", "DejaVu Sans Mono", true},
    {"Calibri", "Carlito", false},
    {"Arial", "Liberation Sans", false},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Microsoft Sans Serif", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
}};

const Ersatz* suchen(const QString& name) {
    const QString n = name.trimmed();
    for (const Ersatz& e : kErsatz) {
        if (n.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String(e.frei), Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

} // namespace

QString freieSchrift(const QString& name) {
    const Ersatz* e = suchen(name);
    return e ? QString::fromLatin1(e->frei) : name;
}

bool festeBreite(const QString& name) {
    const Ersatz* e = suchen(name);
    if (e) return e->fest;
    const QString n = name.toLower();
    return n.contains(QLatin1String("mono")) || n.contains(QLatin1String("courier"));
}

QFont schriftFuer(const QString& name, double punkte, bool fett) {
    QFont f;
    // The free font first, the named one where it is installed after all, then a
    // common font of the same kind.
    const bool fest = festeBreite(name);
    f.setFamilies(
        QStringList{freieSchrift(name), name.trimmed(),
                    fest ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans")});
    if (fest) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(punkte > 0 ? punkte : 10);
    f.setBold(fett);
    return f;
}

int mitgelieferteSchriften(const QString& programmOrdner) {
    const QDir ordner(programmOrdner + QStringLiteral("/fonts"));
    int n = 0;
    for (const QString& datei :
         ordner.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (QFontDatabase::addApplicationFont(ordner.filePath(datei)) >= 0) ++n;
    QFont standard = QGuiApplication::font();
    if (n > 0 && !QFontDatabase::hasFamily(standard.family())) {
        standard.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        standard.setStyleHint(QFont::SansSerif);
        QGuiApplication::setFont(standard);
    }
    return n;
}

} // namespace vornak
