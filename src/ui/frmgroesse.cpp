/*
 * Builds the window that proposes a size for one section, the limit and rectangle boxes it shares
 * with the strand sizing window, and the text of a size with its R and v. The constructor places
 * the widgets in twips converted by px and shows the section's current size. It fills the series
 * list from the project's pipes and the rectangle rule, preselects the section's own series and
 * computes the first proposal. After that, each change of series or limit runs vorschlagen again,
 * and a change of aspect ratio or height first rebuilds the series list. uebernehmen stores the
 * proposed size as the answer and closes the window; exec returns it, or nothing when modalZeigen
 * returns false.
 */
#include "ui/frmgroesse.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/stufenwirkung.hpp"
#include "ui/ebenenfenster.hpp"

namespace vornak {

namespace {

// Twips; px turns each into pixels. kBreite by kHoehe is the fixed inner size, kLinks the left
// margin, kFeld the width of a limit box and kZeile the height of a box.
constexpr int kBreite = 7200; // twips, inner size
constexpr int kHoehe = 3900;
constexpr int kLinks = 120;
constexpr int kFeld = 1500;
constexpr int kZeile = 285;

// A value of 0 or below leaves the box empty, so a limit of 0 and the height both start blank.
Eingabefeld* feld(QWidget* eltern, const char* name, double wert) {
    auto* t = new Eingabefeld(name, eltern);
    if (wert > 0) t->setText(zahlTextLokal(static_cast<float>(wert)));
    return t;
}

} // namespace

void AuslegungsFelder::anlegen(QWidget* eltern, const Leitungsgrenzen& g) {
    lblRmax = beschriftung(eltern, "lblRmax", QStringLiteral("R max [Pa/m]"));
    txtRmax = feld(eltern, "txtRmax", g.rMax);
    lblVmax = beschriftung(eltern, "lblVmax", QStringLiteral("v max [m/s]"));
    txtVmax = feld(eltern, "txtVmax", g.vMax);
    lblVerhaeltnis = beschriftung(eltern, "lblVerhaeltnis", QStringLiteral("Seiten bis 1 :"));
    // The ratio starts from a default-built RechteckRegel, not from `g`, which holds only the line
    // limits.
    txtVerhaeltnis = feld(eltern, "txtVerhaeltnis", RechteckRegel{}.seitenverhaeltnis);
    lblHoehe = beschriftung(eltern, "lblHoehe", QStringLiteral("Höhe b [m]"));
    txtHoehe = feld(eltern, "txtHoehe", 0);
    txtHoehe->setToolTip(QStringLiteral("leer: jede Höhe; sonst die feste Höhe b der Kanäle"));
    txtRmax->setToolTip(QStringLiteral("0 oder leer: keine Grenze"));
    txtVmax->setToolTip(QStringLiteral("0 oder leer: keine Grenze"));
}

void AuslegungsFelder::platzieren(int oben, const std::function<int(int)>& px) const {
    // Column step 120 + 1500 + 120 = 1740: columns at 120, 1740 and 3480. The height column is
    // pulled back 300 to 4920, so its box, narrowed to 1200, ends at 6120 inside the 7200-wide
    // window.
    const int spalte = kLinks + kFeld + 120;
    const int unten = oben + 240;
    lblRmax->setGeometry(px(kLinks), px(oben), px(kFeld), px(240));
    txtRmax->setGeometry(px(kLinks), px(unten), px(kFeld), px(kZeile));
    lblVmax->setGeometry(px(spalte), px(oben), px(kFeld), px(240));
    txtVmax->setGeometry(px(spalte), px(unten), px(kFeld), px(kZeile));
    lblVerhaeltnis->setGeometry(px(2 * spalte), px(oben), px(kFeld), px(240));
    txtVerhaeltnis->setGeometry(px(2 * spalte), px(unten), px(kFeld - 300), px(kZeile));
    lblHoehe->setGeometry(px(3 * spalte - 300), px(oben), px(kFeld), px(240));
    txtHoehe->setGeometry(px(3 * spalte - 300), px(unten), px(kFeld - 300), px(kZeile));
}

Leitungsgrenzen AuslegungsFelder::grenzen() const {
    Leitungsgrenzen g;
    // Only R and v are read; every other member of Leitungsgrenzen keeps its default.
    g.rMax = zahlAusTextLokal(txtRmax->text());
    g.vMax = zahlAusTextLokal(txtVmax->text());
    return g;
}

RechteckRegel AuslegungsFelder::rechteck() const {
    RechteckRegel r;
    const double v = zahlAusTextLokal(txtVerhaeltnis->text());
    // A ratio below 1 becomes 1, e.g. 0.5 gives 1 and 4 stays 4. A height of 0 or below becomes 0,
    // the "any height" of the tooltip.
    r.seitenverhaeltnis = v >= 1 ? v : 1;
    const float h = zahlAusTextLokal(txtHoehe->text());
    r.hoehe = h > 0 ? h : 0;
    return r;
}

// RK 0 is shown as a diameter, 1 as sides a and b, and any other value as area and perimeter. R
// gets 2 decimals and v gets 3, both with the local decimal sign.
QString groesseUndWerte(const Teilstrecke& t, Real Rr, Real Vv) {
    const std::string dez(1, dezimalZeichen());
    QString groesse;
    switch (t.RK) {
    case 0:
        groesse = QStringLiteral("D ") + zahlTextLokal(t.Dia) + QStringLiteral(" m");
        break;
    case 1:
        groesse = QStringLiteral("a ") + zahlTextLokal(t.A1) + QStringLiteral(" m, b ") +
                  zahlTextLokal(t.A2) + QStringLiteral(" m");
        break;
    default:
        groesse = QStringLiteral("A ") + zahlTextLokal(t.Aka) + QStringLiteral(" m2, U ") +
                  zahlTextLokal(t.Uka) + QStringLiteral(" m");
        break;
    }
    return groesse + QStringLiteral("   R ") + qs(festZahl(Rr, 2, dez)) +
           QStringLiteral(" Pa/m   v ") + qs(festZahl(Vv, 3, dez)) + QStringLiteral(" m/s");
}

frmGroesse::frmGroesse(Projekt& p, Dialoge& d, FensterLage& lage, int S, int N,
                       const Auslegungsgrenzen& grenzen, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 0, eltern), S_(S), N_(N) {
    setObjectName(QStringLiteral("frmGroesse"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Grösse vorschlagen: Strang %1, Teilstrecke %2").arg(S).arg(N));

    lblReihe = beschriftung(this, "lblReihe", QStringLiteral("Reihe"));
    cboReihe = new QComboBox(this);
    cboReihe->setObjectName(QStringLiteral("cboReihe"));
    // The limits are the user's design limits for the project's medium.
    felder.anlegen(this, grenzen.fuer(projektMedium(p_)));
    lblJetzt = beschriftung(this, "lblJetzt", QStringLiteral("jetzt"));
    lblJetztWert = beschriftung(this, "lblJetztWert", QString());
    lblVorschlag = beschriftung(this, "lblVorschlag", QStringLiteral("Vorschlag"));
    lblVorschlagWert = beschriftung(this, "lblVorschlagWert", QString());
    lblVorschlagWert->setWordWrap(true);
    lblVorschlagWert->setAutoFillBackground(true);
    QFont fett = lblVorschlagWert->font();
    fett.setBold(true);
    lblVorschlagWert->setFont(fett);
    cmdUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    cmdUebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    cmdUebernehmen->setDefault(true);
    connect(cmdUebernehmen, &QPushButton::clicked, this, &frmGroesse::uebernehmen);
    hilfeZeile(QStringLiteral(" F1 = Hilfe      Esc = Abbrechen"));
    exitKnopf(QStringLiteral("X"));

    lblReihe->setGeometry(px(kLinks), px(120), px(kFeld), px(240));
    cboReihe->setGeometry(px(kLinks), px(360), px(kBreite - 2 * kLinks), px(kZeile + 30));
    const AuslegungsFelder& f = felder;
    // platzieren takes a std::function, so px is handed over in a lambda. Labels sit at 780 twips
    // and boxes at 1020.
    f.platzieren(780, [this](int t) { return px(t); });
    lblJetzt->setGeometry(px(kLinks), px(1500), px(1000), px(240));
    lblJetztWert->setGeometry(px(kLinks + 1000), px(1500), px(kBreite - 1120 - kLinks), px(240));
    lblVorschlag->setGeometry(px(kLinks), px(1860), px(1000), px(240));
    lblVorschlagWert->setGeometry(px(kLinks + 1000), px(1860), px(kBreite - 1120 - kLinks),
                                  px(720));
    cmdUebernehmen->setGeometry(px(kLinks), px(2760), px(1800), px(375));
    lblHlz->setGeometry(px(kLinks), px(3480), px(kBreite - 2 * kLinks), px(255));
    setFixedSize(px(kBreite), px(kHoehe));

    const Teilstrecke& t = p_.T(N_, S_);
    // The current size, with the R and v stored on the section, is set once and does not follow
    // the boxes.
    lblJetztWert->setText(groesseUndWerte(t, t.Rr, t.Vv));
    reihenBilden();
    // reiheFuerTeilstrecke returns an index into reihen_, so the list must be built first. A
    // negative result leaves the first series chosen.
    const int eigene = reiheFuerTeilstrecke(p_, S_, N_, reihen_);
    if (eigene >= 0) cboReihe->setCurrentIndex(eigene);

    // Connected only after the preselection, so that setCurrentIndex does not compute. The call at
    // the end computes the first proposal once.
    connect(cboReihe, &QComboBox::currentIndexChanged, this, &frmGroesse::vorschlagen);
    for (Eingabefeld* e : {f.txtRmax, f.txtVmax})
        connect(e, &QLineEdit::textEdited, this, &frmGroesse::vorschlagen);
    for (Eingabefeld* e : {f.txtVerhaeltnis, f.txtHoehe})
        connect(e, &QLineEdit::textEdited, this, [this] {
            const int i = cboReihe->currentIndex();
            reihenBilden();
            cboReihe->setCurrentIndex(i);
            vorschlagen();
        });
    setTabOrder(cboReihe, f.txtRmax);
    setTabOrder(f.txtRmax, f.txtVmax);
    setTabOrder(f.txtVmax, f.txtVerhaeltnis);
    setTabOrder(f.txtVerhaeltnis, f.txtHoehe);
    setTabOrder(f.txtHoehe, cmdUebernehmen);
    lageHerstellen(INT_MAX);
    vorschlagen();
}

void frmGroesse::reihenBilden() {
    // Without the blocker, clear and addItem would fire currentIndexChanged and propose against a
    // list that is only half filled.
    const QSignalBlocker sperre(cboReihe);
    reihen_ = alleReihen(p_.Rohr, felder.rechteck());
    cboReihe->clear();
    for (const Reihe& r : reihen_) cboReihe->addItem(qs(r.name));
}

const Reihe* frmGroesse::reihe() const {
    // Null when nothing is chosen (index -1 on an empty list) or the index lies outside reihen_.
    const int i = cboReihe->currentIndex();
    return i >= 0 && i < static_cast<int>(reihen_.size()) ? &reihen_[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

void frmGroesse::vorschlagen() {
    const Reihe* r = reihe();
    const bool rechteckig = r != nullptr && r->art == Reihe::Art::Rechteckig;
    // The ratio and height boxes are enabled only while a rectangular series is chosen.
    for (QWidget* w :
         {static_cast<QWidget*>(felder.lblVerhaeltnis),
          static_cast<QWidget*>(felder.txtVerhaeltnis), static_cast<QWidget*>(felder.lblHoehe),
          static_cast<QWidget*>(felder.txtHoehe)})
        w->setEnabled(rechteckig);
    vorschlag_ = r ? groesseVorschlagen(p_, S_, N_, *r, felder.grenzen()) : Vorschlag{};
    QString text;
    bool fehler = true;
    switch (vorschlag_.ergebnis) {
    case Vorschlag::Ergebnis::Groesse:
    case Vorschlag::Ergebnis::KeineGroesse: {
        // Both outcomes name a size by vorschlag_.index. Setting it on an empty Teilstrecke lets
        // groesseUndWerte format it with the proposed R and v. For KeineGroesse the text says that
        // even this size breaks the limits.
        const Groesse& g = r->groessen[static_cast<std::size_t>(vorschlag_.index)];
        Teilstrecke neu;
        vornak::groesseSetzen(neu, g);
        text = qs(g.text) + QLatin1Char('\n') + groesseUndWerte(neu, vorschlag_.Rr, vorschlag_.Vv);
        fehler = vorschlag_.ergebnis == Vorschlag::Ergebnis::KeineGroesse;
        if (fehler)
            text = QStringLiteral("Keine Grösse der Reihe hält die Grenzen, auch nicht ") + text;
        break;
    }
    case Vorschlag::Ergebnis::KeinDurchfluss:
        text = QStringLiteral("Die Teilstrecke hat keinen Durchfluss.");
        break;
    case Vorschlag::Ergebnis::NichtBerechenbar:
        text = QStringLiteral("Die Teilstrecke rechnet nicht: ") + qs(vorschlag_.grund);
        break;
    case Vorschlag::Ergebnis::KeineReihe:
        text = QStringLiteral("Keine Reihe.");
        break;
    }
    lblVorschlagWert->setText(text);
    // The palette starts again from the window's on each run, so a good proposal loses the hint
    // colour of an earlier failure.
    QPalette pal = palette();
    if (fehler) pal.setColor(QPalette::Window, hinweisFarbe());
    lblVorschlagWert->setPalette(pal);
    // Only a real size can be taken; uebernehmen checks this again because it is public.
    cmdUebernehmen->setEnabled(vorschlag_.ergebnis == Vorschlag::Ergebnis::Groesse);
}

std::optional<Groesse> frmGroesse::exec() {
    if (!modalZeigen(this, static_cast<QWidget*>(cboReihe))) return std::nullopt;
    return antwort_;
}

void frmGroesse::uebernehmen() {
    if (vorschlag_.ergebnis != Vorschlag::Ergebnis::Groesse) return;
    // The answer is a copy of the size from the series that is chosen now.
    antwort_ = reihe()->groessen[static_cast<std::size_t>(vorschlag_.index)];
    close();
}

void frmGroesse::closeEvent(QCloseEvent* e) {
    // Base handling comes first; geschlossen is then emitted on every close, including Esc and X.
    FensterBasis::closeEvent(e);
    emit geschlossen();
}

} // namespace vornak
