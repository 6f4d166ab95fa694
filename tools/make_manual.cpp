// Renders the user manual into picture pages for the program's folder, named
// "4_Handbuch<page>-<pages>.bmp" so that the picture viewer pages through them.
// The text is ours (handbuch.html); the pictures show our own windows, drawn
// offscreen on the heating example, and a run of the batch mode, so the pages
// always show the program as it is built.
//
//   make_manual DATA_FOLDER EXAMPLE.dp TEXT.html TARGET_FOLDER
//
// A new window's picture: one more entry in bilderMachen() and
// <img src="bild:NAME"> in the text.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "basis/schriften.hpp"
#include "cli/batch.hpp"
#include "ui/frmauswertung.hpp"
#include "ui/frmselect.hpp"
#include "ui/frmsimulation.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmstrang.hpp"

using namespace vornak;

namespace {

// A page in pixels at 96 dpi: as wide as the viewer's smallest picture area,
// with the height of an A4 sheet of that width.
constexpr int kBreite = 760;
constexpr int kHoehe = 1075;
constexpr int kRand = 40;  // left, right and top margin
constexpr int kFuss = 44;  // room of the page footer
constexpr int kDpm = 3780; // 96 dots per inch
constexpr const char* kName = "4_Handbuch";

// The windows of the pictures ask nothing: every dialog is answered as closed,
// and the messages are collected so that a picture never hides one.
class StummeDialoge : public Dialoge {
  public:
    QStringList nachrichten;

    std::optional<QString> dateiOeffnen(QWidget*, const DateiAnfrage& a) override {
        nachrichten << a.titel;
        return std::nullopt;
    }
    std::optional<QString> dateiSpeichern(QWidget*, const DateiAnfrage& a) override {
        nachrichten << a.titel;
        return std::nullopt;
    }
    std::optional<SchriftAntwort> schrift(QWidget*, const SchriftAnfrage&) override {
        nachrichten << QStringLiteral("Schrift");
        return std::nullopt;
    }
    bool drucker(QWidget*, QPrinter&) override {
        nachrichten << QStringLiteral("Drucker");
        return false;
    }
    Knopf nachricht(QWidget*, const Nachricht& n) override {
        nachrichten << n.text;
        return n.jaNein ? Knopf::Nein : Knopf::Ok;
    }
    QString eingabe(QWidget*, const QString& frage, const QString&) override {
        nachrichten << frage;
        return QString();
    }
};

void fehler(const QString& text) {
    std::fprintf(stderr, "make_manual: %s\n", text.toLocal8Bit().constData());
}

void warten() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

QImage bildVon(QWidget* w) {
    warten();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pictures of our windows, by the names the text uses.
QMap<QString, QImage> bilderMachen(const QString& daten, const QString& beispiel, Projekt& p,
                                   StummeDialoge& d) {
    QMap<QString, QImage> bilder;
    frmSelect haupt(daten, p, d, QLatin1Char('"') + beispiel + QLatin1Char('"'));
    if (!haupt.startOk()) return bilder;
    haupt.show();
    bilder[QStringLiteral("hauptfenster")] = bildVon(&haupt);

    // The editing levels a little lower than at their first opening: the
    // example's lines fill their lists.
    frmStraenge* uebersicht = haupt.StraengeZeigen();
    uebersicht->groesseSetzen(uebersicht->breiteTwips(), 4700);
    uebersicht->aktivieren();
    bilder[QStringLiteral("uebersicht")] = bildVon(uebersicht);

    p.Sb = 1;
    frmStrang* strang = haupt.StrangZeigen();
    strang->groesseSetzen(strang->breiteTwips(), 6100);
    strang->aktivieren();
    bilder[QStringLiteral("strangeditor")] = bildVon(strang);
    p.Sb = 2;
    strang->groesseSetzen(strang->breiteTwips(), 4700);
    strang->aktivieren();
    bilder[QStringLiteral("referenzstrang")] = bildVon(strang);

    // The evaluation at the width of a page, showing the valves.
    frmAuswertung* auswertung = haupt.AuswertungZeigen();
    auswertung->groesseSetzen(10200, 6400);
    auswertung->aktivieren();
    auswertung->tabTabellen->setCurrentIndex(2);
    bilder[QStringLiteral("netzauswertung")] = bildVon(auswertung);

    // The simulation in the case where only the living room's group is open.
    frmSimulation* simulation = haupt.SimulationZeigen();
    simulation->groesseSetzen(simulation->breiteTwips(), 5600);
    simulation->aktivieren();
    simulation->cboFall->setCurrentIndex(1);
    bilder[QStringLiteral("simulation")] = bildVon(simulation);

    haupt.FensterSchliessen();
    warten();
    return bilder;
}

QString htmlText(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped();
}

// The batch mode on the example, as typed in a shell.
QString stapelLauf(const QString& daten, const QString& beispiel) {
    const QFileInfo ein(beispiel);
    const QString ausName = QStringLiteral("berechnet.dp");
    const std::vector<std::string> argumente{"--calc", beispiel.toStdString(), "--out",
                                             ein.dir().filePath(ausName).toStdString(),
                                             "--messages"};
    std::ostringstream aus, err;
    const int status = BatchAusfuehren(argumente, daten.toStdString(), aus, err);
    QString t = QStringLiteral("$ vornak --calc ") + ein.fileName() + QStringLiteral(" --out ") +
                ausName + QStringLiteral(" --messages\n") + htmlText(aus.str()) +
                htmlText(err.str());
    t += QStringLiteral("$ echo $?\n") + QString::number(status);
    return t;
}

// The 256 most frequent colours; the others go to the nearest of them.
QImage achtBit(const QImage& bild) {
    QHash<QRgb, int> zahl;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) ++zahl[zeile[x] | 0xff000000u];
    }
    std::vector<std::pair<int, QRgb>> folge;
    folge.reserve(static_cast<std::size_t>(zahl.size()));
    for (auto i = zahl.cbegin(); i != zahl.cend(); ++i) folge.emplace_back(-i.value(), i.key());
    std::sort(folge.begin(), folge.end());
    QVector<QRgb> tabelle;
    for (std::size_t i = 0; i < folge.size() && i < 256; ++i) tabelle << folge[i].second;
    return bild.convertToFormat(QImage::Format_Indexed8, tabelle, Qt::ThresholdDither);
}

const char* const kStil = R"(
h1 { font-size: 17pt; font-weight: bold; color: #1f3f6f; margin-top: 0px; margin-bottom: 4px; }
h1.seite { page-break-before: always; }
h2 { font-size: 12pt; font-weight: bold; color: #1f3f6f; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 0px; margin-bottom: 7px; }
p.unter { font-size: 11pt; color: #1f3f6f; margin-bottom: 12px; }
p.bild { margin-top: 4px; margin-bottom: 10px; }
li { margin-bottom: 4px; }
td { padding-right: 10px; padding-bottom: 2px; }
table { margin-top: 4px; margin-bottom: 8px; }
tt, pre { font-family: 'DejaVu Sans Mono'; font-size: 9pt; }
pre { margin-left: 12px; margin-bottom: 8px; }
)";

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The main window notes the example among the projects opened last: in
    // settings of its own, not in those of the user who builds.
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    if (argc != 5) {
        fehler(QStringLiteral("Aufruf: make_manual DATEN BEISPIEL.dp TEXT.html ZIEL"));
        return 2;
    }
    const QString daten = QString::fromLocal8Bit(argv[1]);
    // The main window names the project's path: a copy in a neutral folder.
    QTemporaryDir ordner;
    const QString beispiel = ordner.filePath(QStringLiteral("Projekte/") +
                                             QFileInfo(QString::fromLocal8Bit(argv[2])).fileName());
    if (!ordner.isValid() || !QDir(ordner.path()).mkpath(QStringLiteral("Projekte")) ||
        !QFile::copy(QString::fromLocal8Bit(argv[2]), beispiel)) {
        fehler(QString::fromLocal8Bit(argv[2]) + QStringLiteral(": nicht kopiert"));
        return 1;
    }
    const QString textDatei = QString::fromLocal8Bit(argv[3]);
    const QDir ziel(QString::fromLocal8Bit(argv[4]));

    QFile f(textDatei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler(textDatei + QStringLiteral(": ") + f.errorString());
        return 1;
    }
    QString html = QString::fromUtf8(f.readAll());
    html.replace(QStringLiteral("@STAPEL@"), stapelLauf(daten, beispiel));

    Projekt p;
    StummeDialoge d;
    const QMap<QString, QImage> bilder = bilderMachen(daten, beispiel, p, d);
    if (bilder.isEmpty() || !d.nachrichten.isEmpty()) {
        fehler(QStringLiteral("die Fenster des Beispiels zeigen Meldungen: ") +
               d.nachrichten.join(QStringLiteral(" | ")));
        return 1;
    }

    QImage mass(1, 1, QImage::Format_RGB32);
    mass.setDotsPerMeterX(kDpm);
    mass.setDotsPerMeterY(kDpm);
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&mass);
    doc.setDefaultFont(schriftFuer(QStringLiteral("Calibri"), 10.5));
    doc.setDefaultStyleSheet(QString::fromLatin1(kStil));
    doc.setDocumentMargin(kRand);
    const int breite = kBreite - 2 * kRand;
    const QRegularExpression bildName(QStringLiteral("src=\"bild:([^\"]+)\""));
    for (auto m = bildName.globalMatch(html); m.hasNext();) {
        const QString name = m.next().captured(1);
        if (!bilder.contains(name)) {
            fehler(QStringLiteral("kein Bild ") + name);
            return 1;
        }
        QImage b = bilder[name];
        if (b.width() > breite) b = b.scaledToWidth(breite, Qt::SmoothTransformation);
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild:") + name), b);
    }
    doc.setHtml(html);
    const double seitenHoehe = kHoehe - kFuss;
    doc.setPageSize(QSizeF(kBreite, seitenHoehe));
    const int seiten = doc.pageCount();
    if (seiten < 1 || seiten > 9) {
        fehler(QStringLiteral("%1 Seiten: die Seitennamen fassen 1 bis 9").arg(seiten));
        return 1;
    }

    if (!ziel.exists() && !QDir().mkpath(ziel.path())) {
        fehler(ziel.path() + QStringLiteral(": Ordner fehlt"));
        return 1;
    }
    // Pages of an earlier build with another page count would be paged into.
    for (const QString& alt :
         ziel.entryList({QString::fromLatin1(kName) + QStringLiteral("?-?.bmp")}, QDir::Files))
        QFile::remove(ziel.filePath(alt));

    const QFont fuss = schriftFuer(QStringLiteral("Calibri"), 9);
    for (int i = 0; i < seiten; ++i) {
        QImage seite(kBreite, kHoehe, QImage::Format_RGB32);
        seite.setDotsPerMeterX(kDpm);
        seite.setDotsPerMeterY(kDpm);
        seite.fill(Qt::white);
        QPainter m(&seite);
        m.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        m.save();
        m.translate(0, -i * seitenHoehe);
        doc.drawContents(&m, QRectF(0, i * seitenHoehe, kBreite, seitenHoehe));
        m.restore();
        m.setPen(QColor(0x1f, 0x3f, 0x6f));
        m.drawLine(kRand, kHoehe - kFuss + 8, kBreite - kRand, kHoehe - kFuss + 8);
        m.setFont(fuss);
        const QRect fussZeile(kRand, kHoehe - kFuss + 12, kBreite - 2 * kRand, kFuss - 20);
        m.drawText(fussZeile, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(p.VersionTag) + QStringLiteral("  Handbuch"));
        m.drawText(fussZeile, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten));
        m.end();
        const QString name =
            QStringLiteral("%1%2-%3.bmp").arg(QString::fromLatin1(kName)).arg(i + 1).arg(seiten);
        if (!achtBit(seite).save(ziel.filePath(name), "BMP")) {
            fehler(ziel.filePath(name) + QStringLiteral(": nicht geschrieben"));
            return 1;
        }
    }
    return 0;
}
