/*
 * Implements the strand editor for the strand p_.Sb: its name and reference fields, stepping to
 * the previous or next strand, the list of its sections with a total line, and inserting, copying
 * and deleting sections through the shared KopierQuelle. Typing writes into the project at once;
 * leaving a field or changing the sections reports the edit, recalculates the strand in berechnen
 * and refreshes fields and list in auffrischen. A refused reference number is kept in ablehnung_
 * and shown in the hint line until the next step to another strand. The number read from the
 * selected line's text is the section that the commands and the double-click work on.
 */
#include "ui/frmstrang.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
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

    llblS = beschriftung(this, "llblS", QStringLiteral("S"));
    txtR = new Eingabefeld("txtR", this);
    // A display only: locked, never focused, bold.
    txtR->sperren(true);
    txtR->setFocusPolicy(Qt::NoFocus);
    QFont fett = font();
    fett.setBold(true);
    txtR->setFont(fett);

    cmdPrev = knopf(this, "cmdPrev", QStringLiteral("<"));
    cmdVerz = knopf(this, "cmdVerz", QStringLiteral("^"));
    cmdNext = knopf(this, "cmdNext", QStringLiteral(">"));
    // The stepping buttons turn cyan while they have the keyboard focus.
    for (QPushButton* b : {cmdPrev, cmdNext})
        b->setStyleSheet(QStringLiteral("QPushButton:focus { background-color: cyan; }"));
    connect(cmdPrev, &QPushButton::clicked, this, &frmStrang::vorheriger);
    connect(cmdNext, &QPushButton::clicked, this, &frmStrang::naechster);
    connect(cmdVerz, &QPushButton::clicked, this, &frmStrang::uebersichtZeigen);

    lblRbez = beschriftung(this, "lblRbez", QStringLiteral("Strang-Bez"));
    txtRbez = new Eingabefeld("txtRbez", this);
    txtRbez->setFont(mono);
    txtRbez->laengeBegrenzen(75);
    txtRbez->auswahlBeimEintritt(0);
    connect(txtRbez, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Written on every keystroke, and only while Sb is a valid strand number.
        if (inRange(p_.Sb, 1, kMaxS)) p_.St(p_.Sb).Rbez = ss(t);
    });
    // Entering the name field recalculates and refreshes; schritt relies on this.
    connect(txtRbez, &Eingabefeld::betreten, this, &frmStrang::nameFokus);
    connect(txtRbez, &Eingabefeld::verlassen, this, &frmStrang::eingabeMelden);

    lblStref = beschriftung(this, "lblStref", QStringLiteral("S ref"));
    txtStref = new Eingabefeld("txtStref", this);
    txtStref->alsZahl(QStringLiteral("S ref"), true);
    // The typed value is truncated to Int and stored at once; checking and reporting follow on
    // leaving the field.
    connect(txtStref, &Eingabefeld::wertGetippt, this, [this](double v) {
        if (inRange(p_.Sb, 1, kMaxS)) p_.St(p_.Sb).Stref = static_cast<Int>(v);
    });
    connect(txtStref, &Eingabefeld::verlassen, this, &frmStrang::refVerlassen);

    lb2 = ebenenZiffer(QStringLiteral("2"));
    lstTeilstr =
        listeBauen("lstTeilstr", kListenZeichen, kKopfOben, kListeOben, [this] { doppelklick(); });
    lblTotal = beschriftung(this, "lblTotal", QString());
    lblTotal->setFont(mono);
    lblTotal->setFrameShape(QFrame::Box);
    bandBauen(QStringLiteral("Teilstr"), true, QStringLiteral("x"));
    resize(width(), px(kAnfangsHoehe - kRahmenTwips));

    const int rand = px(kRand);
    const int zeile = px(360);
    const int klein = px(360);
    llblS->setGeometry(rand, px(150), px(210), zeile);
    txtR->setGeometry(rand + px(240), px(150), px(600), zeile);
    cmdPrev->setGeometry(rand + px(960), px(150), klein, zeile);
    cmdVerz->setGeometry(rand + px(1380), px(150), klein, zeile);
    cmdNext->setGeometry(rand + px(1800), px(150), klein, zeile);

    // In pixels from the font, unlike the twip values passed through px: room for 76 digits plus 8
    // pixels, so the 75 allowed characters fit.
    const int bezBreite = QFontMetrics(mono).horizontalAdvance(QString(76, QLatin1Char('0'))) + 8;
    lblRbez->setGeometry(rand, px(720), px(1000), zeile);
    txtRbez->setGeometry(rand + px(1020), px(720), bezBreite, zeile);
    const int refLinks = txtRbez->x() + bezBreite + px(180);
    lblStref->setGeometry(refLinks, px(720), px(500), zeile);
    txtStref->setGeometry(refLinks + px(520), px(720), px(600), zeile);
    lb2->setGeometry(width() - px(900), 0, px(780), px(600));
    // The total line's text starts where the list's text does.
    lblTotal->setGeometry(rand, 0, lstTeilstr->width(), px(300));
    // The frame width is taken off the list's indent, so both texts start at the same x.
    lblTotal->setIndent(textEinzug(lstTeilstr) - lblTotal->frameWidth());

    lageHerstellen(kGemerktAb);
    anordnen();
    // The first focus is on the list, so that Enter or Space does not step to
    // another strand.
    lstTeilstr->setFocus(Qt::OtherFocusReason);
}

void frmStrang::anordnen() {
    const int h = hoeheTwips();
    if (h < kMindestHoehe) return;
    // The list ends above the total line, which sits 2400 twips above the bottom, with the band
    // below.
    lstTeilstr->resize(lstTeilstr->width(), px(h - 4110));
    lblTotal->move(lblTotal->x(), px(h - 2400));
    bandAnordnen(h);
}

void frmStrang::aktivieren() {
    titelSetzen(QStringLiteral("Strang"));
    lblTabko->setText(qs(teilstreckenKopf(p_.Grd.Tim)));
    // Sb is clamped into 1..kMaxS first: 0 becomes 1.
    if (p_.Sb <= 0) p_.Sb = 1;
    if (p_.Sb > kMaxS) p_.Sb = kMaxS;
    txtR->setText(QStringLiteral(" %1").arg(p_.Sb));
    berechnen();
    auffrischen();
}

void frmStrang::berechnen() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Bericht b = StrangBerechnen(p_, p_.Sb);
    meldungZeigen(lblMeld, b.fehler, b.fehlerRot, fehlerFarbe());
    // A refused reference number is said beside the strand's notices.
    std::string hinweis = b.hinweis;
    // Example: hint "A" and refusal "B" give "A B  "; the line turns orange when either the strand
    // asks for it or there is a refusal.
    if (!ablehnung_.isEmpty()) hinweis += " " + ss(ablehnung_) + "  ";
    meldungZeigen(lblMelo, hinweis, b.hinweisOrange || !ablehnung_.isEmpty(), hinweisFarbe());
    anordnen();
    // The abort is reported after both lines and the layout are updated.
    abbruchMelden(b.abbruch);
}

void frmStrang::auffrischen() {
    if (!inRange(p_.Sb, 1, kMaxS)) return;
    const Strang& st = p_.St(p_.Sb);
    txtRbez->textZeigen(qs(st.Rbez));
    txtStref->wertZeigen(st.Stref, QStringLiteral(" "));
    lblTotal->setText(qs(totalZeile(p_, p_.Sb, dezimalZeichen())));
    listeFuellen(lstTeilstr, teilstreckenListe(p_, p_.Sb, dezimalZeichen()));
}

void frmStrang::nameFokus() {
    berechnen();
    auffrischen();
    angleichen();
}

void frmStrang::refVerlassen() {
    // The refusal is taken when the field is left and is cleared only by schritt.
    ablehnung_ = txtStref->ablehnung();
    eingabeMelden();
    berechnen();
    auffrischen();
}

void frmStrang::nachAenderung() {
    eingabeMelden();
    berechnen();
    auffrischen();
}

// At a bound Sb stays as it is (1 with -1 stays 1), but the edit is still reported and the window
// still refreshed.
void frmStrang::schritt(int richtung) {
    eingabeMelden();
    ablehnung_.clear();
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
    // Only Ok goes on to recalculate; the other two outcomes only show a message.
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
    nachAenderung();
}

void frmStrang::kopieren() {
    // Copying changes no section of the strand, so there is no recalculation.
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
    nachAenderung();
}

void frmStrang::doppelklick() {
    const QListWidgetItem* it = lstTeilstr->currentItem();
    if (!it) return;
    int n = zeilenNummer(ss(it->text()));
    // For a strand without sections, any clicked line opens section 1.
    if (anzahlTs(p_, p_.Sb) == 0) n = 1;
    if (!inRange(n, 1, kMaxN)) return;
    p_.NbStart = static_cast<Int>(n);
    emit teilstreckeOeffnen();
}

} // namespace vornak
