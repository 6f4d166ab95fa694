// The part of the program with the windows (vornak-gui). The launcher vornak
// hands over the calls that need Qt: no argument or a project opens the main
// window; batch options (those with a PDF report or "--grafik") compute and
// draw without a display.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "basis/qtdialoge.hpp"
#include "basis/sprache.hpp"
#include "cli/batch.hpp"
#include "model/projekt.hpp"
#include "output/berichtdatei.hpp"
#include "output/grafikdatei.hpp"
#include "ui/frmselect.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The drawings of the batch mode: the printed report as PDF and the network
// diagram, rendered into memory after the calculation.
class Zeichner : public vornak::BatchZeichner {
  public:
    bool berichtPdf(const vornak::Projekt& p, const vornak::BerichtOptionen& o, std::string& bytes,
                    std::string& grund) override {
        return vornak::berichtPdf(p, o, bytes, grund);
    }
    bool grafik(const vornak::Projekt& p, bool pdf, float zoom, std::string& bytes,
                std::string& grund) override {
        return vornak::grafikInhalt(p, pdf, zoom, bytes, grund);
    }
};

// The windows need a display. Without one, Qt would abort; say what is missing.
bool anzeigeVorhanden() {
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Qt wants a private runtime folder and warns at every start when the session
// names none; such a folder of our own keeps the start quiet.
void laufzeitOrdner() {
#ifndef _WIN32
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString ordner = QDir::tempPath() + QStringLiteral("/runtime-vornak-") +
                           QString::number(static_cast<unsigned long>(::getuid()));
    const QByteArray pfad = QFile::encodeName(ordner);
    ::mkdir(pfad.constData(), 0700);
    struct stat st {};
    if (::lstat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 077) == 0)
        qputenv("XDG_RUNTIME_DIR", pfad);
#endif
}

} // namespace

int main(int argc, char** argv) {
    laufzeitOrdner();
    if (argc > 1 && std::string(argv[1]).rfind("--", 0) == 0) {
        // Drawing needs an application object but no display: a build server
        // has none.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        Zeichner zeichner;
        return batchMain(argc, argv, &zeichner);
    }

    if (!anzeigeVorhanden()) {
        std::fputs("vornak: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt). Die "
                   "Fenster brauchen eine Anzeige; ohne sie rechnet vornak --calc (siehe vornak "
                   "--help).\n",
                   stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornak"));
    vornak::deutschLaden(app, QCoreApplication::applicationDirPath());

    vornak::Projekt projekt;
    vornak::QtDialoge dialoge;

    // The first argument after the options Qt takes for itself names the project.
    const QStringList argumente = QCoreApplication::arguments();
    const QString befehlszeile = argumente.size() > 1 ? argumente.at(1) : QString();

    vornak::frmSelect fenster(QCoreApplication::applicationDirPath(), projekt, dialoge,
                              befehlszeile);
    if (!fenster.startOk()) return 1;
    fenster.show();
    return app.exec();
}
