#include "output/frmhlp.hpp"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "basis/dialoge.hpp"
#include "basis/schriften.hpp"
#include "files/textdatei.hpp"
#include "model/text.hpp"
#include "output/drawingsurface.hpp"
#include "output/druckauftrag.hpp"
#include "output/printdevice.hpp"

namespace vornak {

HlpZeilen hlpZeilenAus(const std::string& bytes) {
    HlpZeilen z;
    std::size_t pos = 0;
    for (int j = 1; j <= kHlpGelesen && pos < bytes.size(); ++j) {
        const std::size_t ende = bytes.find_first_of("\r\n", pos);
        const std::size_t bis = ende == std::string::npos ? bytes.size() : ende;
        z[static_cast<std::size_t>(j)] =
            cp1252ZuUtf8(std::string_view(bytes).substr(pos, bis - pos));
        pos = bis;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return z;
}

QString hlpAnzeige(const HlpZeilen& zeilen) {
    QString s;
    int leer = 0;
    for (int j = 1; j <= kHlpGelesen; ++j) {
        const std::string& z = zeilen[static_cast<std::size_t>(j)];
        leer = z.empty() ? leer + 1 : 0;
        if (leer < 5) {
            s += QString::fromStdString(z);
            s += QLatin1Char('\n');
        }
    }
    return s;
}

void hilfeDrucken(PrintDevice& dev, const HlpZeilen& z, const Benutzung& ben,
                  const std::string& versionTag, const std::string& datum) {
    // A page height or font size of 0 (settings never set) would break every line.
    const double punkte = ben.Fosi[0] >= 1 ? ben.Fosi[0] : 10;
    const double seite = ben.Pglen >= 1 ? ben.Pglen : 10.9;
    const double zeile = punkte / 60.0;
    const int oben = ben.Rand[0];
    const int b = ben.Rand[1] + 1;
    auto wenigerAls = [&](int k) { return dev.posY() > seite - k * zeile; };
    auto mindestens = [&](int k) { return dev.posY() < seite - k * zeile; };
    auto leer = [&](int i) { return z[static_cast<std::size_t>(i)].empty(); };

    dev.schrift(ben.Fona[0], punkte, ben.Fobo[0] != 0);
    dev.leerzeilen(oben);
    for (int i = 1; i <= kHlpGelesen && dev.ok(); ++i) {
        if (leer(i) && leer(i + 1)) {
            const bool textFolgt = !leer(i + 2) || !leer(i + 3) || !leer(i + 4);
            if (textFolgt && wenigerAls(4)) {
                // a gap between paragraphs is not printed at the top of a page
                dev.neueSeite();
                dev.leerzeilen(oben);
                i += 2;
            } else if (!textFolgt && mindestens(5)) {
                dev.leerzeilen(4);
                dev.tab(b);
                dev.text("Software " + versionTag + " " + datum);
                dev.zeilenEnde();
                break;
            }
        }
        if (wenigerAls(1)) {
            dev.neueSeite();
            dev.leerzeilen(oben);
        }
        dev.tab(b);
        dev.text(z[static_cast<std::size_t>(i)]);
        dev.zeilenEnde();
    }
    dev.dokEnde();
}

FrmHlp::FrmHlp(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : FensterBasis(p, d, lage, QString(), 0, eltern) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmHlp"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    txtHlp = new QPlainTextEdit(this);
    txtHlp->setObjectName(QStringLiteral("txtHlp"));
    txtHlp->setReadOnly(true);
    txtHlp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHlp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHlp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHlp->setGeometry(px(120), 0, px(10200), px(8175));

    cmdZoom = new QPushButton(QStringLiteral("+"), this);
    cmdZoom->setObjectName(QStringLiteral("cmdZoom"));
    cmdZoom->setGeometry(px(4200), px(8100), px(735), px(315));
    cmdPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(px(4920), px(8100), px(1215), px(315));
    exitKnopf(QStringLiteral("Exit"));

    connect(cmdZoom, &QPushButton::clicked, this, &FrmHlp::zoom);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmHlp::drucken);

    groesseSetzen(10380, 8415);
    laden();
}

void FrmHlp::laden() {
    datei_ = p_.HlpDatei;
    // The viewer's caption names the file instead of the project.
    setWindowTitle(QString::fromStdString(p_.VersionTag + "      Hilfe      " + datei_));
    zeilen_ = HlpZeilen{};
    groesse_ = 9;

    std::string bytes, fehler;
    if (!dateiLesen(datei_, bytes, fehler)) {
        txtHlp->setPlainText(QString());
        schriftAnwenden();
        Nachricht n;
        n.text = QString::fromStdString("Fehler beim Oeffnen von " + datei_ + ": " + fehler);
        d_.nachricht(this, n);
        return;
    }
    zeilen_ = hlpZeilenAus(bytes);
    txtHlp->setPlainText(hlpAnzeige(zeilen_));

    if (lage_.hoehe > 4500 && lage_.breite > 7500) groesseTwips(lage_.breite, lage_.hoehe);
    if (lage_.links != 0 && lage_.oben != 0) move(px(lage_.links), px(lage_.oben));
    if (lage_.zoom > 1) {
        groesse_ = lage_.zoom;
        if (groesse_ > 9.5) cmdZoom->setText(QStringLiteral("-"));
    }
    schriftAnwenden();
}

void FrmHlp::schriftAnwenden() {
    txtHlp->setFont(schriftFuer(QStringLiteral("Lucida Console"), groesse_));
}

void FrmHlp::zoom() {
    if (groesse_ > 9.5) {
        groesse_ = 9;
        cmdZoom->setText(QStringLiteral("+"));
    } else {
        groesse_ = 10;
        if (breiteTwips() < 11500) groesseTwips(11500, hoeheTwips());
        cmdZoom->setText(QStringLiteral("-"));
    }
    schriftAnwenden();
}

void FrmHlp::drucken() {
    QPrinter drucker(QPrinter::HighResolution);
    if (!d_.drucker(this, drucker)) return;
    const std::string datum =
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    const std::string meldung =
        druckAuftrag(drucker,
                     [&](QPagedPaintDevice& geraet) {
                         PrinterDevice dev(geraet);
                         hilfeDrucken(dev, zeilen_, p_.Ben, p_.VersionTag, datum);
                         return dev.ok();
                     },
                     {p_.SpeicherPfad, p_.LesePfad});
    if (!meldung.empty()) nachricht(QString::fromStdString(meldung), QString());
}

void FrmHlp::anordnen() {
    const int h = hoeheTwips();
    const int b = breiteTwips();
    if (h < 1200) return;
    txtHlp->resize(px(std::max(0, b - 300)), px(h - 825));
    cmdZoom->move(cmdZoom->x(), px(h - 900));
    cmdPrint->move(cmdPrint->x(), px(h - 900));
}

void FrmHlp::lageMerken() {
    FensterBasis::lageMerken();
    lage_.zoom = groesse_;
}

FrmHlp* hilfePfadZeigen(QPointer<QWidget>& fenster, Projekt& p, Dialoge& d, FensterLage& g,
                        const std::string& pfad, QWidget* eltern) {
    auto* hlp = qobject_cast<FrmHlp*>(fenster.data());
    if (hlp && hlp->isVisible() && hlp->datei() != pfad) {
        hlp->close(); // remembers its place for the new viewer
        hlp = nullptr;
    } else if (hlp && !hlp->isVisible()) {
        hlp->deleteLater(); // closed already, waiting for its deletion
        hlp = nullptr;
    }
    p.HlpDatei = pfad;
    if (!hlp) {
        hlp = new FrmHlp(p, d, g, eltern);
        fenster = hlp;
    }
    hlp->show();
    hlp->raise();
    hlp->activateWindow();
    return hlp;
}

FrmHlp* hilfeZeigen(QPointer<QWidget>& fenster, Projekt& p, Dialoge& d, FensterLage& g,
                    const std::string& datei, QWidget* eltern) {
    std::string name = datei;
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
    return hilfePfadZeigen(fenster, p, d, g, pfadVerbinden(p.ProgPfad, name), eltern);
}

} // namespace vornak
