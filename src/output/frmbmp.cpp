#include "output/frmbmp.hpp"

#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "basis/anzeige.hpp"
#include "basis/dialoge.hpp"
#include "model/text.hpp"
#include "output/drawingsurface.hpp"

namespace vornak {

namespace {

// Size of the window at its first opening: inner width and height with the
// caption, so that the frame holds the smallest picture area without bars.
constexpr int kBreite = 11475;
constexpr int kHoehe = 8865;
// Below the frame: the row of buttons.
constexpr int kKnopfZeile = 300;

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool bmpSeiteLesen(const std::string& pfad, BmpSeite& s) {
    const std::size_t n = pfad.size();
    if (n < 7 || pfad[n - 6] != '-') return false;
    const char seite = pfad[n - 7];
    const char seiten = pfad[n - 5];
    // a name such as "Plan-a.bmp" is no page of a manual
    if (!ziffer(seite) || !ziffer(seiten) || seiten == '0') return false;
    s.seite = seite - '0';
    s.seiten = seiten - '0';
    return true;
}

std::string bmpSeitenPfad(const std::string& pfad, int seite) {
    std::string neu = pfad;
    if (neu.size() >= 7) neu[neu.size() - 7] = std::to_string(seite).front();
    return neu;
}

int bmpNaechste(const BmpSeite& s) {
    return s.seite >= s.seiten ? 1 : s.seite + 1;
}

int bmpVorige(const BmpSeite& s) {
    return s.seite < 2 ? s.seiten : s.seite - 1;
}

bool istBild(const std::string& pfad) {
    return endetMitOhneFall(pfad, "bmp") || endetMitOhneFall(pfad, "png");
}

FrmBmp::FrmBmp(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : FensterBasis(p, d, lage, QString(), 0, eltern) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmBmp"));

    Picture1 = new ScrollRahmen(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = Picture1->flaeche();
    Picture2->setObjectName(QStringLiteral("Picture2"));
    HScroll1 = Picture1->hBalken();
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = Picture1->vBalken();
    VScroll1->setObjectName(QStringLiteral("VScroll1"));

    cmdPrev = new QPushButton(QStringLiteral("<"), this);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdPrev->setGeometry(px(4080), 0, px(975), px(255));
    cmdPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(px(5160), 0, px(1215), px(255));
    cmdNext = new QPushButton(QStringLiteral(">"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setGeometry(px(6480), 0, px(975), px(255));
    exitKnopf(QStringLiteral("x"));

    connect(cmdPrev, &QPushButton::clicked, this, &FrmBmp::zurueck);
    connect(cmdNext, &QPushButton::clicked, this, &FrmBmp::weiter);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        fensterbildDrucken(d_, this, {p_.SpeicherPfad, p_.LesePfad});
    });

    datei_ = p_.HlpDatei;
    // The viewer's caption names the picture it was opened with, also after paging.
    setWindowTitle(QString::fromStdString(p_.VersionTag + "      Hilfe      " + datei_));
    if (!bmpSeiteLesen(datei_, seite_)) {
        seite_ = BmpSeite{};
        cmdPrev->hide();
        cmdNext->hide();
    }
    groesseSetzen(kBreite, kHoehe);
    laden(datei_);
    lageHerstellen(4500, 7500);
}

bool FrmBmp::laden(const std::string& pfad) {
    QString fehler;
    if (!Picture2->bildLaden(qs(pfad), fehler)) {
        Nachricht n;
        n.text = QStringLiteral("Fehler beim Oeffnen: ") + fehler;
        d_.nachricht(this, n);
        return false;
    }
    ++ladungen_;
    Picture2->groessePixel(std::max(Picture2->width(), kBmpMindestBreite),
                           std::max(Picture2->height(), kBmpMindestHoehe));
    return true;
}

void FrmBmp::blaettern(int seite) {
    const std::string neu = bmpSeitenPfad(datei_, seite);
    // A page that cannot be loaded leaves the page shown as it was.
    if (!laden(neu)) return;
    datei_ = neu;
    seite_.seite = seite;
    p_.HlpDatei = neu;
}

void FrmBmp::weiter() {
    if (seite_.seiten > 0) blaettern(bmpNaechste(seite_));
}

void FrmBmp::zurueck() {
    if (seite_.seiten > 0) blaettern(bmpVorige(seite_));
}

void FrmBmp::anordnen() {
    if (hoeheTwips() < 1200) return;
    const int breite = width();
    const int hoehe = std::max(0, height() - px(kKnopfZeile));
    Picture1->setGeometry(0, 0, breite, hoehe);
    for (QPushButton* k : {cmdPrev, cmdPrint, cmdNext}) k->move(k->x(), hoehe);
}

FrmBmp* bildPfadZeigen(QPointer<QWidget>& fenster, Projekt& p, Dialoge& d, FensterLage& g,
                       const std::string& pfad, QWidget* eltern) {
    auto* bmp = qobject_cast<FrmBmp*>(fenster.data());
    if (bmp && bmp->isVisible() && bmp->datei() != pfad) {
        bmp->close(); // remembers its place for the new viewer
        bmp = nullptr;
    } else if (bmp && !bmp->isVisible()) {
        bmp->deleteLater(); // closed already, waiting for its deletion
        bmp = nullptr;
    }
    p.HlpDatei = pfad;
    if (!bmp) {
        bmp = new FrmBmp(p, d, g, eltern);
        fenster = bmp;
    }
    bmp->show();
    bmp->raise();
    bmp->activateWindow();
    return bmp;
}

} // namespace vornak
