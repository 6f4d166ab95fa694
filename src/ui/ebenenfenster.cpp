#include "ui/ebenenfenster.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <tuple>

#include "basis/anzeige.hpp"
#include "basis/schriften.hpp"

namespace vornak {

namespace {

constexpr int kRand = 120;         // twips, left and right margin
constexpr int kKnopfBreite = 1800; // twips, the buttons of the band
constexpr int kKnopfAbstand = 120;

} // namespace

QFont listenSchrift() {
    QFont f = formSchrift(QStringLiteral("Courier New"), 9);
    f.setFixedPitch(true);
    return f;
}

int textEinzug(const QListWidget* l) {
    return l->frameWidth() + l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
}

int listenBreite(const QListWidget* l, int zeichen) {
    const int text = QFontMetrics(l->font()).horizontalAdvance(QString(zeichen, QLatin1Char('0')));
    return text + 2 * textEinzug(l) +
           l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) + 2 * l->frameWidth() +
           2;
}

QColor fehlerFarbe() {
    return QColor(255, 0, 0);
}

QColor hinweisFarbe() {
    return QColor(255, 192, 128);
}

EbenenFenster::EbenenFenster(Projekt& p, Dialoge& d, FensterLage& lage, int mindestHoehe,
                             QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), mindestHoehe, eltern) {}

QListWidget* EbenenFenster::listeAnlegen(const char* name, int zeichen, int kopfOben,
                                         int listeOben) {
    const QFont mono = listenSchrift();
    lblTabko = new QLabel(this);
    lblTabko->setObjectName(QStringLiteral("lblTabko"));
    lblTabko->setFont(mono);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QString::fromLatin1(name));
    liste_->setFont(mono);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listenTasten();

    // The width follows the font so that the longest line fits.
    const int breite = listenBreite(liste_, zeichen);
    setFixedWidth(breite + 2 * px(kRand));
    lblTabko->setGeometry(px(kRand) + textEinzug(liste_), px(kopfOben), breite, px(240));
    liste_->setGeometry(px(kRand), px(listeOben), breite, px(1000));
    return liste_;
}

void EbenenFenster::listenTasten() {
    auto taste = [this](Qt::Key k, void (EbenenFenster::*tun)()) {
        auto* s = new QShortcut(QKeySequence(k), liste_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [this, tun] { (this->*tun)(); });
    };
    taste(Qt::Key_Insert, &EbenenFenster::einfuegen);
    taste(Qt::Key_Delete, &EbenenFenster::loeschen);
}

void EbenenFenster::bandBauen(const QString& was, bool hinweisZeile, const QString& exitText) {
    int links = kRand;
    for (auto [knopf, name, text] : {std::tuple{&cmdDelete, "cmdDelete", "&Löschen "},
                                     std::tuple{&cmdCopy, "cmdCopy", "&Kopieren "},
                                     std::tuple{&cmdInsert, "cmdInsert", "&Einfügen "}}) {
        *knopf = new QPushButton(QString::fromUtf8(text) + was, this);
        (*knopf)->setObjectName(QString::fromLatin1(name));
        (*knopf)->setGeometry(px(links), 0, px(kKnopfBreite), px(375));
        links += kKnopfBreite + kKnopfAbstand;
    }
    connect(cmdDelete, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { kopieren(); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { einfuegen(); });
    lblMeld = meldungsZeile("lblMeld");
    if (hinweisZeile) lblMelo = meldungsZeile("lblMelo");
    hilfeZeileUndExit(exitText);
    lblHlz->setGeometry(px(kRand), 0, px(1200), px(255));
}

void EbenenFenster::bandAnordnen(int hoehe) {
    for (QPushButton* b : {cmdDelete, cmdCopy, cmdInsert}) b->move(b->x(), px(hoehe - 2040));
    const int unten =
        meldungenAnordnen(px(kRand), width() - 2 * px(kRand), px(hoehe - 1560), px(480));
    hilfeZeileSetzen(px(hoehe - 1080), unten);
}

void EbenenFenster::listeFuellen(QListWidget* l, const std::vector<std::string>& zeilen) {
    const int zeile = l->currentRow();
    const bool markiert = !l->selectedItems().isEmpty();
    l->clear();
    for (const std::string& z : zeilen) l->addItem(qs(z));
    // The selection stays where the user left it.
    if (zeile >= 0 && l->count() > 0) {
        const int neu = zeile < l->count() ? zeile : l->count() - 1;
        l->setCurrentRow(neu, markiert ? QItemSelectionModel::ClearAndSelect
                                       : QItemSelectionModel::NoUpdate);
    }
}

void EbenenFenster::meldungZeigen(QLabel* l, const std::string& text, bool markiert,
                                  const QColor& farbe) {
    l->setText(qs(text));
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window,
                 markiert ? farbe : QApplication::palette(l).color(QPalette::Window));
    l->setPalette(pal);
}

QLabel* EbenenFenster::meldungsZeile(const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    return l;
}

int EbenenFenster::meldungenAnordnen(int links, int breite, int oben, int mindest) {
    QLabel* a = lblMeld;
    QLabel* b = lblMelo;
    const bool aLeer = a->text().isEmpty();
    const bool bLeer = !b || b->text().isEmpty();
    const int abstand = 8;
    auto hoehe = [mindest](QLabel* l, int w) {
        const QMargins m = l->contentsMargins();
        const int text = l->text().isEmpty() ? 0 : l->heightForWidth(w) + m.top() + m.bottom();
        return std::max(mindest, text);
    };
    if (!b) {
        const int h = hoehe(a, breite);
        a->setGeometry(links, oben, breite, h);
        return oben + h;
    }
    if (bLeer && !aLeer) {
        const int h = hoehe(a, breite);
        a->setGeometry(links, oben, breite, h);
        b->setGeometry(links + breite, oben, 0, h);
        return oben + h;
    }
    if (aLeer && !bLeer) {
        const int h = hoehe(b, breite);
        b->setGeometry(links, oben, breite, h);
        a->setGeometry(links, oben, 0, h);
        return oben + h;
    }
    const int halbe = (breite - abstand) / 2;
    const int h = std::max(hoehe(a, halbe), hoehe(b, halbe));
    a->setGeometry(links, oben, halbe, h);
    b->setGeometry(links + halbe + abstand, oben, breite - halbe - abstand, h);
    return oben + h;
}

void EbenenFenster::hilfeZeileSetzen(int oben, int meldungenUnten) {
    if (!lblHlz) return;
    const int y = std::min(std::max(oben, meldungenUnten), height() - lblHlz->height());
    lblHlz->move(lblHlz->x(), std::max(0, y));
}

QLabel* EbenenFenster::ebenenZiffer(const QString& ziffer) {
    auto* l = new QLabel(ziffer, this);
    l->setObjectName(QStringLiteral("lb") + ziffer);
    QFont f = formSchrift(QStringLiteral("MS Sans Serif"), 24, true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    l->setPalette(pal);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return l;
}

void EbenenFenster::hilfeZeileUndExit(const QString& exitText) {
    hilfeZeile();
    exitKnopf(exitText);
}

} // namespace vornak
