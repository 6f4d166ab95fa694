#include "ui/frmstrang.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <vector>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "model/text.hpp"

namespace vornak {

namespace {

constexpr int kMindestHoehe = 4400; // twips; below it the resize rules do not apply
constexpr int kGemerktAb = 6000;    // a remembered height above it is restored
constexpr int kAnfangsHoehe = 8400; // twips, first opening
constexpr int kListeOben = 1620;    // twips
constexpr int kKopfOben = 1380;     // twips
constexpr int kRand = 120;          // twips, left margin
constexpr int kListenZeichen =
    102; // characters of the longest line (a faulty section's), and a blank

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

frmStrang::frmStrang(Projekt& p, Dialoge& d, FensterLage& lage, KopierQuelle& quelle,
                     QWidget* eltern)
    : EbenenFenster(p, d, lage, kMindestHoehe, eltern), quelle_(quelle) {
    setObjectName(QStringLiteral("frmStrang"));
    const QFont mono = listenSchrift();

    llblS = new QLabel(QStringLiteral("S"), this);
    llblS->setObjectName(QStringLiteral("llblS"));
    txtR = new QLineEdit(this);
    txtR->setObjectName(QStringLiteral("txtR"));
    txtR->setReadOnly(true);
    txtR->setFocusPolicy(Qt::NoFocus);
    QFont fett = font();
    fett.setBold(true);
    txtR->setFont(fett);
    feldFarbe(txtR, gesperrtFarbe());

    cmdPrev = knopf(this, "cmdPrev", QStringLiteral("<"));
    cmdVerz = knopf(this, "cmdVerz", QStringLiteral("^"));
    cmdNext = knopf(this, "cmdNext", QStringLiteral(">"));
    for (QPushButton* b : {cmdPrev, cmdNext})
        b->setStyleSheet(QStringLiteral("QPushButton:focus { background-color: cyan; }"));
    connect(cmdPrev, &QPushButton::clicked, this, &frmStrang::vorheriger);
    connect(cmdNext, &QPushButton::clicked, this, &frmStrang::naechster);
    connect(cmdVerz, &QPushButton::clicked, this, &frmStrang::uebersichtZeigen);

    lblRbez = new QLabel(QStringLiteral("Strang-Bez"), this);
    lblRbez->setObjectName(QStringLiteral("lblRbez"));
    txtRbez = new QLineEdit(this);
    txtRbez->setObjectName(QStringLiteral("txtRbez"));
    txtRbez->setFont(mono);
    txtRbez->setMaxLength(75);
    txtRbez->installEventFilter(this);
    connect(txtRbez, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (inRange(p_.Sb, 1, kMaxS)) p_.St(p_.Sb).Rbez = ss(t);
    });

    lblStref = new QLabel(QStringLiteral("S ref"), this);
    lblStref->setObjectName(QStringLiteral("lblStref"));
    txtStref = new QLineEdit(this);
    txtStref->setObjectName(QStringLiteral("txtStref"));
    txtStref->installEventFilter(this);
    connect(txtStref, &QLineEdit::textEdited, this, [this](const QString& t) {
        Int v = 0;
        if (inRange(p_.Sb, 1, kMaxS) && ganzzahlFeld(ss(t), v)) p_.St(p_.Sb).Stref = v;
    });

    lb2 = ebenenZiffer(QStringLiteral("2"));

    lblTabko = new QLabel(this);
    lblTabko->setObjectName(QStringLiteral("lblTabko"));
    lblTabko->setFont(mono);

    lstTeilstr = new QListWidget(this);
    lstTeilstr->setObjectName(QStringLiteral("lstTeilstr"));
    lstTeilstr->setFont(mono);
    lstTeilstr->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTeilstr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listeSetzen(lstTeilstr);
    connect(lstTeilstr, &QListWidget::itemDoubleClicked, this, [this] { doppelklick(); });

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(mono);
    lblTotal->setFrameShape(QFrame::Box);

    cmdDelete = knopf(this, "cmdDelete", QStringLiteral("&Löschen Teilstr"));
    cmdCopy = knopf(this, "cmdCopy", QStringLiteral("&Kopieren Teilstr"));
    cmdInsert = knopf(this, "cmdInsert", QStringLiteral("&Einfügen Teilstr"));
    connect(cmdDelete, &QPushButton::clicked, this, &frmStrang::loeschen);
    connect(cmdCopy, &QPushButton::clicked, this, &frmStrang::kopieren);
    connect(cmdInsert, &QPushButton::clicked, this, &frmStrang::einfuegen);

    lblMeld = meldungsZeile("lblMeld");
    lblMelo = meldungsZeile("lblMelo");
    hilfeZeileUndExit(QStringLiteral("x"));

    // The width follows the font so that the longest line fits.
    const int einzug = textEinzug(lstTeilstr);
    const int breite = listenBreite(lstTeilstr, kListenZeichen);
    const int rand = px(kRand);
    setFixedWidth(breite + 2 * rand);
    resize(width(), px(kAnfangsHoehe - kRahmenTwips));

    const int zeile = px(360);
    const int klein = px(360);
    llblS->setGeometry(rand, px(150), px(210), zeile);
    txtR->setGeometry(rand + px(240), px(150), px(600), zeile);
    cmdPrev->setGeometry(rand + px(960), px(150), klein, zeile);
    cmdVerz->setGeometry(rand + px(1380), px(150), klein, zeile);
    cmdNext->setGeometry(rand + px(1800), px(150), klein, zeile);

    const int bezBreite = QFontMetrics(mono).horizontalAdvance(QString(76, QLatin1Char('0'))) + 8;
    lblRbez->setGeometry(rand, px(720), px(1000), zeile);
    txtRbez->setGeometry(rand + px(1020), px(720), bezBreite, zeile);
    const int refLinks = txtRbez->x() + bezBreite + px(180);
    lblStref->setGeometry(refLinks, px(720), px(500), zeile);
    txtStref->setGeometry(refLinks + px(520), px(720), px(600), zeile);
    lb2->setGeometry(width() - px(900), 0, px(780), px(600));

    lblTabko->setGeometry(rand + einzug, px(kKopfOben), breite, px(240));
    lstTeilstr->setGeometry(rand, px(kListeOben), breite, px(1000));
    // The total line's text starts where the list's text does.
    lblTotal->setGeometry(rand, 0, breite, px(300));
    lblTotal->setIndent(einzug - lblTotal->frameWidth());

    const int knopfBreite = px(1800);
    cmdDelete->setGeometry(rand, 0, knopfBreite, px(375));
    cmdCopy->setGeometry(rand + knopfBreite + px(120), 0, knopfBreite, px(375));
    cmdInsert->setGeometry(rand + 2 * (knopfBreite + px(120)), 0, knopfBreite, px(375));
    lblHlz->setGeometry(rand, 0, px(1200), px(255));

    lageHerstellen(kGemerktAb);
    anordnen();
    // The first focus is on the list, so that Enter or Space does not step to
    // another strand.
    lstTeilstr->setFocus(Qt::OtherFocusReason);
}

void frmStrang::feldFarbe(QLineEdit* t, const QColor& c) {
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, c);
    t->setPalette(pal);
}

void frmStrang::anordnen() {
    const int h = hoeheTwips();
    if (h < kMindestHoehe) return;
    lstTeilstr->resize(lstTeilstr->width(), px(h - 4110));
    lblTotal->move(lblTotal->x(), px(h - 2400));
    for (QPushButton* b : {cmdDelete, cmdCopy, cmdInsert}) b->move(b->x(), px(h - 2040));
    const int unten = meldungenAnordnen(lblMeld, lblMelo, px(kRand), width() - 2 * px(kRand),
                                        px(h - 1560), px(480));
    hilfeZeileSetzen(px(h - 1080), unten);
}

void frmStrang::closeEvent(QCloseEvent* e) {
    // A name or reference typed just before closing counts as a change too.
    aenderungPruefen();
    EbenenFenster::closeEvent(e);
}

void frmStrang::aktivieren() {
    titelSetzen(QStringLiteral("Strang"));
    lblTabko->setText(qs(teilstreckenKopf(p_.Grd.Tim)));
    if (p_.Sb <= 0) p_.Sb = 1;
    if (p_.Sb > kMaxS) p_.Sb = kMaxS;
    txtR->setText(QStringLiteral(" %1").arg(p_.Sb));
    berechnen();
    auffrischen();
    schnappschuss();
}

void frmStrang::berechnen() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Bericht b = StrangBerechnen(p_, p_.Sb);
    meldungZeigen(lblMeld, b.fehler, b.fehlerRot, fehlerFarbe());
    meldungZeigen(lblMelo, b.hinweis, b.hinweisOrange, hinweisFarbe());
    anordnen();
    abbruchMelden(b.abbruch);
}

void frmStrang::auffrischen() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Strang& st = p_.St(p_.Sb);
    txtRbez->setText(qs(st.Rbez));
    txtStref->setText(st.Stref == 0 ? QStringLiteral(" ") : QString::number(st.Stref));
    lblTotal->setText(qs(totalZeile(p_, p_.Sb, dezimalZeichen())));
    listeAufbauen();
}

void frmStrang::listeAufbauen() {
    const int zeile = lstTeilstr->currentRow();
    const bool markiert = !lstTeilstr->selectedItems().isEmpty();
    const std::vector<std::string> zeilen = teilstreckenListe(p_, p_.Sb, dezimalZeichen());
    lstTeilstr->clear();
    for (const std::string& z : zeilen) lstTeilstr->addItem(qs(z));
    // The selection stays where the user left it.
    if (zeile >= 0 && lstTeilstr->count() > 0) {
        const int neu = zeile < lstTeilstr->count() ? zeile : lstTeilstr->count() - 1;
        lstTeilstr->setCurrentRow(neu, markiert ? QItemSelectionModel::ClearAndSelect
                                                : QItemSelectionModel::NoUpdate);
    }
}

void frmStrang::schnappschuss() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Strang& st = p_.St(p_.Sb);
    schnappZahl_ = static_cast<double>(static_cast<float>(st.NTs + st.Stref));
    schnappName_ = st.Rbez;
}

void frmStrang::aenderungPruefen() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Strang& st = p_.St(p_.Sb);
    const double zahl = static_cast<double>(static_cast<float>(st.NTs + st.Stref));
    if (std::fabs(zahl - schnappZahl_) > 0.001 || st.Rbez != schnappName_) {
        datenGeaendert(p_);
        // The change is registered: what is stored now is the new baseline, so
        // a later check (closing, saving in between) does not count it again.
        schnappschuss();
        aenderungMelden();
    }
}

void frmStrang::aenderungUebernehmen() {
    aenderungPruefen();
}

void frmStrang::nameFokus() {
    berechnen();
    auffrischen();
    schnappschuss();
}

void frmStrang::refVerlassen() {
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmStrang::schritt(int richtung) {
    aenderungPruefen();
    const int neu = p_.Sb + richtung;
    if (inRange(neu, 1, kMaxS)) p_.Sb = static_cast<Int>(neu);
    txtR->setText(QStringLiteral(" %1").arg(p_.Sb));
    // The name field's focus recalculates and refreshes; when it has the focus
    // already, or the window is not active, that is done here.
    const bool hatte = txtRbez->hasFocus();
    txtRbez->setFocus(Qt::OtherFocusReason);
    if (hatte || !txtRbez->hasFocus()) nameFokus();
}

void frmStrang::vorheriger() {
    schritt(-1);
}

void frmStrang::naechster() {
    schritt(+1);
}

int frmStrang::markierteTeilstrecke() const {
    const QList<QListWidgetItem*> sel = lstTeilstr->selectedItems();
    if (sel.isEmpty()) return 0;
    const int n = zeilenNummer(ss(sel.front()->text()));
    return inRange(n, 1, kMaxN) ? n : 0;
}

void frmStrang::einfuegen() {
    const QString titel = QStringLiteral("Teilstrecke einfügen");
    switch (teilstreckeEinfuegen(p_, p_.Sb, markierteTeilstrecke(), quelle_)) {
    case TeilErgebnis::ZuViele:
        nachricht(QStringLiteral("Einfügen nicht möglich, zu viele Teilstrecken"), titel);
        return;
    case TeilErgebnis::KeineMarke:
        nachricht(QStringLiteral(
                      "Markieren Sie die Teilstrecke, vor welcher die neue eingefügt werden soll"),
                  titel);
        return;
    case TeilErgebnis::Ok:
        break;
    }
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmStrang::kopieren() {
    if (teilstreckeKopieren(p_, p_.Sb, markierteTeilstrecke(), quelle_) != TeilErgebnis::Ok)
        nachricht(QStringLiteral("Markieren Sie die zu kopierende Teilstrecke!"),
                  QStringLiteral("Teilstrecke kopieren"));
}

void frmStrang::loeschen() {
    if (teilstreckeEntfernen(p_, p_.Sb, markierteTeilstrecke()) != TeilErgebnis::Ok) {
        nachricht(QStringLiteral("Markieren Sie die zu löschende Teilstrecke!"),
                  QStringLiteral("Teilstrecke löschen"));
        return;
    }
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmStrang::doppelklick() {
    const QListWidgetItem* it = lstTeilstr->currentItem();
    if (!it) return;
    int n = zeilenNummer(ss(it->text()));
    if (anzahlTs(p_, p_.Sb) == 0) n = 1;
    if (!inRange(n, 1, kMaxN)) return;
    p_.NbStart = static_cast<Int>(n);
    emit teilstreckeOeffnen();
}

bool frmStrang::eventFilter(QObject* o, QEvent* e) {
    if (o == txtRbez || o == txtStref) {
        // Focus that comes and goes with the window (another window, a message
        // box) only colours the box and checks for changes: recalculating there
        // would show a failure box again each time it closes.
        const bool mitFenster =
            (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
        QLineEdit* t = static_cast<QLineEdit*>(o);
        if (e->type() == QEvent::FocusIn) {
            feldFarbe(t, fokusFarbe());
            if (o == txtRbez && !mitFenster) nameFokus();
            if (o == txtStref) QTimer::singleShot(0, t, [t] { t->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            feldFarbe(t, Qt::white);
            if (o == txtStref && !mitFenster)
                refVerlassen();
            else
                aenderungPruefen();
        }
    }
    return EbenenFenster::eventFilter(o, e);
}

} // namespace vornak
