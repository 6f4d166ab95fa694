#include "basis/schriften.hpp"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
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

namespace {

// A font of the system that it cannot give: not installed, or a name that
// stands for another font (Windows' "MS Shell Dlg") which is missing too, so
// that some other font of the machine comes instead (Wine without its own
// fonts hands over a serif of the host).
bool schriftFehlt(const QFont& f) {
    if (!QFontDatabase::hasFamily(f.family())) return true;
    const QString echt = QFontInfo(f).family();
    if (echt.compare(f.family(), Qt::CaseInsensitive) == 0) return false;
    static const QStringList kWindows = {QStringLiteral("Segoe UI"),
                                         QStringLiteral("Tahoma"),
                                         QStringLiteral("Microsoft Sans Serif"),
                                         QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Arial"),
                                         QStringLiteral("Verdana")};
    return !kWindows.contains(echt, Qt::CaseInsensitive);
}

QFont ersatzSchrift(QFont f) {
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

int mitgelieferteSchriften(const QString& programmOrdner) {
    const QDir ordner(programmOrdner + QStringLiteral("/fonts"));
    int n = 0;
    for (const QString& datei :
         ordner.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (QFontDatabase::addApplicationFont(ordner.filePath(datei)) >= 0) ++n;
    if (n == 0) return n;
    if (schriftFehlt(QGuiApplication::font()))
        QGuiApplication::setFont(ersatzSchrift(QGuiApplication::font()));
    // The system's fonts of menus, message boxes and tips (on Windows those of
    // its settings) likewise.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (const char* art :
             {"QMenuBar", "QMenu", "QMessageBox", "QTipLabel", "QStatusBar", "QHeaderView",
              "QAbstractItemView", "QComboMenuItem", "QComboLineEdit", "QDockWidgetTitle",
              "QMdiSubWindowTitleBar", "QSmallFont", "QMiniFont"}) {
            const QFont f = QApplication::font(art);
            if (schriftFehlt(f)) QApplication::setFont(ersatzSchrift(f), art);
        }
    }
    return n;
}

} // namespace vornak
