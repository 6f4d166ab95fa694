#include "ui/frmstraenge.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <vector>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "calc/dimensionierung.hpp"
#include "calc/grenzen.hpp"
#include "model/strangliste.hpp"
#include "ui/frmdimensionieren.hpp"

namespace vornak {

namespace {

constexpr int kMindestHoehe = 3200; // twips; below it the resize rules do not apply
constexpr int kGemerktAb = 4500;    // a remembered height above it is restored
constexpr int kAnfangsHoehe = 8400; // twips, first opening
constexpr int kListeOben = 720;     // twips
constexpr int kKopfOben = 480;      // twips
constexpr int kRand = 120;          // twips, left margin
constexpr int kListenZeichen = 100; // characters of the longest line, and a blank

} // namespace

frmStraenge::frmStraenge(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : EbenenFenster(p, d, lage, kMindestHoehe, eltern) {
    setObjectName(QStringLiteral("frmStraenge"));
    const QFont mono = listenSchrift();

    lb1 = ebenenZiffer(QStringLiteral("1"));

    lblTabko = new QLabel(this);
    lblTabko->setObjectName(QStringLiteral("lblTabko"));
    lblTabko->setFont(mono);

    lstRaeume = new QListWidget(this);
    lstRaeume->setObjectName(QStringLiteral("lstRaeume"));
    lstRaeume->setFont(mono);
    lstRaeume->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRaeume->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstRaeume->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listeSetzen(lstRaeume);
    connect(lstRaeume, &QListWidget::itemDoubleClicked, this, [this] { doppelklick(); });

    cmdDelete = new QPushButton(QStringLiteral("&Löschen Strang"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdCopy = new QPushButton(QStringLiteral("&Kopieren Strang"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdInsert = new QPushButton(QStringLiteral("&Einfügen Strang"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    connect(cmdDelete, &QPushButton::clicked, this, &frmStraenge::loeschen);
    connect(cmdCopy, &QPushButton::clicked, this, &frmStraenge::kopieren);
    connect(cmdInsert, &QPushButton::clicked, this, &frmStraenge::einfuegen);
    cmdDimensionieren = new QPushButton(QStringLiteral("&Dimensionieren..."), this);
    cmdDimensionieren->setObjectName(QStringLiteral("cmdDimensionieren"));
    connect(cmdDimensionieren, &QPushButton::clicked, this, &frmStraenge::dimensionieren);

    lblMeld = meldungsZeile("lblMeld");
    hilfeZeileUndExit(QStringLiteral("&X"));

    // The width follows the font so that the longest line fits.
    const int breite = listenBreite(lstRaeume, kListenZeichen);
    setFixedWidth(breite + 2 * px(kRand));
    resize(width(), px(kAnfangsHoehe - kRahmenTwips));

    const int knopfBreite = px(1800);
    cmdDelete->setGeometry(px(kRand), 0, knopfBreite, px(375));
    cmdCopy->setGeometry(px(kRand) + knopfBreite + px(120), 0, knopfBreite, px(375));
    cmdInsert->setGeometry(px(kRand) + 2 * (knopfBreite + px(120)), 0, knopfBreite, px(375));
    cmdDimensionieren->setGeometry(px(kRand) + 3 * (knopfBreite + px(120)), 0, knopfBreite,
                                   px(375));
    lb1->setGeometry(width() - px(900), 0, px(780), px(600));
    lblTabko->setGeometry(px(kRand) + textEinzug(lstRaeume), px(kKopfOben), breite, px(240));
    lstRaeume->setGeometry(px(kRand), px(kListeOben), breite, px(1000));
    lblHlz->setGeometry(px(kRand), 0, px(1200), px(255));

    lageHerstellen(kGemerktAb);
    anordnen();
}

void frmStraenge::anordnen() {
    const int h = hoeheTwips();
    if (h < kMindestHoehe) return;
    lstRaeume->resize(lstRaeume->width(), px(h - 2850));
    for (QPushButton* b : {cmdDelete, cmdCopy, cmdInsert, cmdDimensionieren})
        b->move(b->x(), px(h - 2040));
    const int unten = meldungenAnordnen(lblMeld, nullptr, px(kRand), width() - 2 * px(kRand),
                                        px(h - 1560), px(480));
    hilfeZeileSetzen(px(h - 1080), unten);
}

void frmStraenge::aktivieren() {
    titelSetzen(QStringLiteral("Uebersicht"));
    lblTabko->setText(qs(strangKopf(p_.Grd.Tim)));
    berechnen(1);
    listeAufbauen();
}

void frmStraenge::berechnen(int laeufe) {
    std::vector<std::string> abbrueche;
    const auto merken = [&abbrueche](const std::string& a) {
        if (a.empty()) return;
        for (const std::string& x : abbrueche)
            if (x == a) return;
        abbrueche.push_back(a);
    };
    Bericht netz;
    for (int i = 0; i < laeufe; ++i) {
        netz = NetzBerechnen(p_, [&merken](int S, int, const Bericht& b) {
            if (S != 0) merken(b.abbruch);
        });
        merken(netz.abbruch);
    }
    meldungZeigen(lblMeld, netz.fehler, netz.fehlerRot, fehlerFarbe());
    anordnen();
    for (const std::string& a : abbrueche) abbruchMelden(a);
}

void frmStraenge::listeAufbauen() {
    const int zeile = lstRaeume->currentRow();
    const bool markiert = !lstRaeume->selectedItems().isEmpty();
    const std::vector<std::string> zeilen = strangListe(p_, dezimalZeichen());
    lstRaeume->clear();
    for (const std::string& z : zeilen) lstRaeume->addItem(qs(z));
    // The selection stays where the user left it.
    if (zeile >= 0 && lstRaeume->count() > 0) {
        const int neu = zeile < lstRaeume->count() ? zeile : lstRaeume->count() - 1;
        lstRaeume->setCurrentRow(neu, markiert ? QItemSelectionModel::ClearAndSelect
                                               : QItemSelectionModel::NoUpdate);
    }
}

int frmStraenge::markierterStrang() const {
    const QList<QListWidgetItem*> sel = lstRaeume->selectedItems();
    if (sel.isEmpty()) return 0;
    const int s = zeilenNummer(ss(sel.front()->text()));
    return inRange(s, 1, kMaxS) ? s : 0;
}

void frmStraenge::einfuegen() {
    const int s0 = markierterStrang();
    const StrangErgebnis e = strangEinfuegen(p_, s0);
    if (e == StrangErgebnis::KeineMarke) {
        nachricht(
            QStringLiteral(
                "Markieren Sie den Strang, vor welchem der neue Strang eingefügt werden soll"),
            QStringLiteral("Strang einfügen"));
        return;
    }
    if (e == StrangErgebnis::Voll) {
        nachricht(QStringLiteral("Einfügen nicht möglich, Strang %1 ist belegt").arg(kMaxS),
                  QStringLiteral("Strang einfügen"));
        return;
    }
    datenGeaendert(p_);
    aenderungMelden();
    berechnen(2);
    listeAufbauen();
}

void frmStraenge::loeschen() {
    const int s0 = markierterStrang();
    if (s0 <= 0) {
        nachricht(QStringLiteral("Markieren Sie den zu löschenden Strang!"),
                  QStringLiteral("Strang löschen"));
        return;
    }
    if (strangBelegt(p_, s0) &&
        nachricht(QStringLiteral("Wollen Sie Strang %1 wirklich löschen?").arg(s0),
                  QStringLiteral("Strang löschen"), true) != Knopf::Ja)
        return;
    strangEntfernen(p_, s0);
    datenGeaendert(p_);
    aenderungMelden();
    berechnen(2);
    listeAufbauen();
}

void frmStraenge::kopieren() {
    const int s0 = markierterStrang();
    const QString titel = QStringLiteral("Strang kopieren");
    if (s0 <= 0) {
        nachricht(QStringLiteral("Markieren Sie den zu kopierenden Strang!"), titel);
        return;
    }
    const QString antwort =
        d_.eingabe(this, QStringLiteral("Strang %1 kopieren auf Strang-Nr.:").arg(s0), titel);
    switch (strangDuplizieren(p_, s0, ss(antwort))) {
    case StrangErgebnis::Ok:
        break;
    case StrangErgebnis::Unmoeglich:
        nachricht(QStringLiteral("Unmögliche Wahl der neuen Strang-Nr."), titel);
        return;
    case StrangErgebnis::Besteht:
        nachricht(QStringLiteral("Dieser Strang besteht bereits."), titel);
        return;
    default: // empty answer or cancelled
        return;
    }
    datenGeaendert(p_);
    aenderungMelden();
    berechnen(2);
    listeAufbauen();
}

void frmStraenge::dimensionieren() {
    const QString titel = QStringLiteral("Dimensionieren");
    Auslegungsgrenzen grenzen;
    const GrenzenMeldung m = grenzenLesen(grenzenOrdner(p_.ProgPfad), grenzen);
    if (!m.ok) nachricht(qs(m.text), titel);
    std::optional<Dimensionierung> auftrag;
    {
        frmDimensionieren f(p_, d_, dimLage_, markierterStrang(), grenzen, this);
        auftrag = f.exec();
    }
    if (!auftrag) return;
    const DimensionierErgebnis e = netzDimensionieren(p_, *auftrag);
    // All new sizes are one step of the history (sizing marked the project).
    if (!e.geaendert.empty()) aenderungMelden();
    // Strands that refer to a strand with a higher number see its new results
    // in the second pass, as after inserting a strand.
    berechnen(2);
    listeAufbauen();
    frmDimErgebnis liste(p_, d_, ergebnisLage_, e, this);
    liste.exec();
}

void frmStraenge::doppelklick() {
    const QListWidgetItem* it = lstRaeume->currentItem();
    if (!it) return;
    const int s = zeilenNummer(ss(it->text()));
    if (!inRange(s, 1, kMaxS)) return;
    p_.Sb = static_cast<Int>(s);
    emit strangOeffnen();
}

} // namespace vornak
