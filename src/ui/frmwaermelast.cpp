/*
 * Works out a flow from a heat load or an air change in a modal window. A medium and temperature
 * are looked up in the fluid table for c_p and rho, and rechnen runs after every edit. rechnen
 * passes the boxes to waermelastRechnen, enables either the Q/dT or the n/V boxes, and shows the
 * result in the project's time unit along with any warning. cpVonHand_ is shared state: a c_p
 * typed by hand is kept until the medium or the temperature changes. "Übernehmen" keeps the last
 * valid result for exec to return.
 */
#include "ui/frmwaermelast.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/grenzen.hpp"
#include "calc/stufenwirkung.hpp"
#include "ui/ebenenfenster.hpp"

namespace vornak {

namespace {

// Sizes are in twips and go through px for the screen; the window is 6480 by 4080 twips, and
// kSpalte2 is where the right-hand column starts.
constexpr int kBreite = 6480; // twips, inner size
constexpr int kHoehe = 4080;
constexpr int kLinks = 120;
constexpr int kSpalte2 = 3300;
constexpr int kText = 1500; // width of a caption
constexpr int kFeld = 1500; // width of a box
constexpr int kZeile = 285; // height of a box

} // namespace

frmWaermelast::frmWaermelast(Projekt& p, Dialoge& d, FensterLage& lage, const Stoffwerte& stoffe,
                             const std::string& stoffFehler, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 0, eltern), stoffe_(stoffe),
      stoffFehler_(stoffFehler) {
    setObjectName(QStringLiteral("frmWaermelast"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Durchfluss aus Wärmeleistung"));

    lblMedium = beschriftung(this, "lblMedium", QStringLiteral("Medium"));
    cboMedium = new QComboBox(this);
    cboMedium->setObjectName(QStringLiteral("cboMedium"));
    for (const std::string& m : medien(stoffe_)) cboMedium->addItem(qs(m));
    lblT = beschriftung(this, "lblT", QStringLiteral("t [°C]"));
    txtT = new Eingabefeld("txtT", this);
    lblCp = beschriftung(this, "lblCp", QStringLiteral("c_p [kJ/(kg K)]"));
    txtCp = new Eingabefeld("txtCp", this);
    lblRho = beschriftung(this, "lblRho", QStringLiteral("rho [kg/m3]"));
    lblRhoWert = beschriftung(this, "lblRhoWert", QString());
    optLeistung = new QRadioButton(QStringLiteral("aus &Wärmeleistung"), this);
    optLeistung->setObjectName(QStringLiteral("optLeistung"));
    optLuftwechsel = new QRadioButton(QStringLiteral("aus &Luftwechsel"), this);
    optLuftwechsel->setObjectName(QStringLiteral("optLuftwechsel"));
    lblQ = beschriftung(this, "lblQ", QStringLiteral("Q [W]"));
    txtQ = new Eingabefeld("txtQ", this);
    lblDT = beschriftung(this, "lblDT", QStringLiteral("dT [K]"));
    txtDT = new Eingabefeld("txtDT", this);
    lblN = beschriftung(this, "lblN", QStringLiteral("n [1/h]"));
    txtN = new Eingabefeld("txtN", this);
    lblV = beschriftung(this, "lblV", QStringLiteral("V Raum [m3]"));
    txtV = new Eingabefeld("txtV", this);
    lblErgebnis = beschriftung(this, "lblErgebnis", QString());
    QFont fett = lblErgebnis->font();
    fett.setBold(true);
    lblErgebnis->setFont(fett);
    lblWarnung = beschriftung(this, "lblWarnung", QString());
    lblWarnung->setWordWrap(true);
    lblWarnung->setAutoFillBackground(true);
    cmdUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    cmdUebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    cmdUebernehmen->setDefault(true);
    connect(cmdUebernehmen, &QPushButton::clicked, this, &frmWaermelast::uebernehmen);
    hilfeZeile(QStringLiteral(" F1 = Hilfe      Esc = Abbrechen"));
    exitKnopf(QStringLiteral("X"));

    // Tops of the seven rows. Each caption is 240 twips high, and its box sits straight below it
    // at r + 240.
    const int r1 = 120, r2 = 720, r3 = 1320, r4 = 1740, r5 = 2340, r6 = 3180, r7 = 3720;
    lblMedium->setGeometry(px(kLinks), px(r1), px(kText), px(240));
    cboMedium->setGeometry(px(kLinks), px(r1 + 240), px(kSpalte2 - kLinks - 120), px(kZeile + 30));
    lblT->setGeometry(px(kSpalte2), px(r1), px(kText), px(240));
    txtT->setGeometry(px(kSpalte2), px(r1 + 240), px(kFeld), px(kZeile));
    lblCp->setGeometry(px(kLinks), px(r2), px(kText), px(240));
    txtCp->setGeometry(px(kLinks), px(r2 + 240), px(kFeld), px(kZeile));
    lblRho->setGeometry(px(kSpalte2), px(r2), px(kText), px(240));
    lblRhoWert->setGeometry(px(kSpalte2), px(r2 + 240), px(kFeld), px(kZeile));
    optLeistung->setGeometry(px(kLinks), px(r3), px(kSpalte2 - kLinks), px(285));
    optLuftwechsel->setGeometry(px(kSpalte2), px(r3), px(kSpalte2 - kLinks), px(285));
    lblQ->setGeometry(px(kLinks), px(r4), px(kText), px(240));
    txtQ->setGeometry(px(kLinks), px(r4 + 240), px(kFeld), px(kZeile));
    lblDT->setGeometry(px(kLinks + kFeld + 120), px(r4), px(kText), px(240));
    txtDT->setGeometry(px(kLinks + kFeld + 120), px(r4 + 240), px(kFeld - 300), px(kZeile));
    lblN->setGeometry(px(kSpalte2), px(r4), px(kText), px(240));
    txtN->setGeometry(px(kSpalte2), px(r4 + 240), px(kFeld - 300), px(kZeile));
    lblV->setGeometry(px(kSpalte2 + kFeld), px(r4), px(kText), px(240));
    txtV->setGeometry(px(kSpalte2 + kFeld), px(r4 + 240), px(kFeld), px(kZeile));
    lblErgebnis->setGeometry(px(kLinks), px(r5), px(kBreite - 2 * kLinks), px(285));
    lblWarnung->setGeometry(px(kLinks), px(r5 + 300), px(kBreite - 2 * kLinks), px(480));
    cmdUebernehmen->setGeometry(px(kLinks), px(r6), px(1800), px(375));
    lblHlz->setGeometry(px(kLinks), px(r7), px(kBreite - 2 * kLinks), px(255));
    setFixedSize(px(kBreite), px(kHoehe));

    // Where the project's fluid names a medium of the table, it is the start.
    const MediumWahl wahl = mediumVorschlag(p_, stoffe_);
    // findText gives -1 when the suggested medium is not in the list, and then the combo keeps
    // whatever entry it already shows.
    const int eintrag = cboMedium->findText(qs(wahl.medium));
    if (eintrag >= 0) cboMedium->setCurrentIndex(eintrag);
    txtT->setText(zahlTextLokal(static_cast<float>(wahl.t)));
    // A flow from an air change only makes sense for a gas project, so that option stays disabled
    // for other fluids.
    const bool gas = projektMedium(p_) == Medium::Gas;
    optLuftwechsel->setEnabled(gas);
    optLeistung->setChecked(true);
    // This fills c_p and rho and makes the first calculation. The signals are connected only after
    // it, so the setup above starts no slot.
    cpAusTabelle();

    connect(cboMedium, &QComboBox::currentIndexChanged, this, &frmWaermelast::mediumGewaehlt);
    // A new temperature drops any hand-typed c_p and takes the table's value again.
    connect(txtT, &QLineEdit::textEdited, this, [this] {
        cpVonHand_ = false;
        cpAusTabelle();
    });
    // Typing c_p marks it as hand-set, so later table lookups leave it alone until the medium or
    // the temperature changes.
    connect(txtCp, &QLineEdit::textEdited, this, [this] {
        cpVonHand_ = true;
        rechnen();
    });
    for (Eingabefeld* t : {txtQ, txtDT, txtN, txtV})
        connect(t, &QLineEdit::textEdited, this, &frmWaermelast::rechnen);
    // The two radio buttons share a parent and exclude each other. Switching toggles this one
    // either way, so one connection covers both.
    connect(optLeistung, &QRadioButton::toggled, this, &frmWaermelast::rechnen);
    setTabOrder(cboMedium, txtT);
    setTabOrder(txtT, txtCp);
    setTabOrder(txtCp, optLeistung);
    setTabOrder(optLeistung, txtQ);
    setTabOrder(txtQ, txtDT);
    setTabOrder(txtDT, txtN);
    setTabOrder(txtN, txtV);
    setTabOrder(txtV, cmdUebernehmen);
    lageHerstellen(INT_MAX);
}

std::optional<WaermelastErgebnis> frmWaermelast::exec() {
    // When the modal run reports false, the answer is empty; otherwise it is antwort_, which stays
    // empty unless "Übernehmen" took a result.
    if (!modalZeigen(this, static_cast<QWidget*>(txtQ))) return std::nullopt;
    return antwort_;
}

// The calculation runs again so that the taken result matches the boxes as they stand. Without a
// valid entry the window stays open.
void frmWaermelast::uebernehmen() {
    rechnen();
    if (ergebnis_.eintrag > 0) {
        antwort_ = ergebnis_;
        close();
    }
}

// The base close handling runs first, then listeners learn that the window has gone.
void frmWaermelast::closeEvent(QCloseEvent* e) {
    FensterBasis::closeEvent(e);
    emit geschlossen();
}

// The box text is read with the local decimal separator.
double frmWaermelast::zahl(const Eingabefeld* t) const {
    return zahlAusTextLokal(t->text());
}

void frmWaermelast::mediumGewaehlt() {
    cpVonHand_ = false;
    cpAusTabelle();
}

// The table value at the chosen medium and temperature. When nothing is found, the c_p box (unless
// hand-set) and the rho label are emptied.
void frmWaermelast::cpAusTabelle() {
    const Stoffwert w = stoffwert(stoffe_, ss(cboMedium->currentText()), zahl(txtT));
    if (!cpVonHand_) {
        // The blocker keeps the programmatic setText from raising the box's signals.
        const QSignalBlocker sperre(txtCp);
        txtCp->setText(w.gefunden ? zahlTextLokal(static_cast<float>(w.cp)) : QString());
    }
    lblRhoWert->setText(w.gefunden ? zahlTextLokal(static_cast<float>(w.rho)) : QString());
    rechnen();
}

void frmWaermelast::rechnen() {
    WaermelastEingabe e;
    e.medium = ss(cboMedium->currentText());
    e.t = zahl(txtT);
    e.luftwechsel = optLuftwechsel->isChecked();
    e.Q = zahl(txtQ);
    e.dT = zahl(txtDT);
    e.n = zahl(txtN);
    e.V = zahl(txtV);
    // A table c_p is not passed in; only a hand-typed one goes to the calculation, otherwise 0.
    e.cp = cpVonHand_ ? zahl(txtCp) : 0;
    const std::string dez(1, dezimalZeichen());
    ergebnis_ = waermelastRechnen(p_, stoffe_, e, dezimalZeichen());
    // Only the inputs of the chosen way stay enabled: Q and dT for a heat load, n and V for an air
    // change.
    for (QWidget* w : {static_cast<QWidget*>(lblQ), static_cast<QWidget*>(txtQ),
                       static_cast<QWidget*>(lblDT), static_cast<QWidget*>(txtDT)})
        w->setEnabled(!e.luftwechsel);
    for (QWidget* w : {static_cast<QWidget*>(lblN), static_cast<QWidget*>(txtN),
                       static_cast<QWidget*>(lblV), static_cast<QWidget*>(txtV)})
        w->setEnabled(e.luftwechsel);

    // The flow in the project's time unit, and the other one as the calculation shows it.
    const bool stunden = p_.Grd.Tim == 1;
    const QString zeit = stunden ? QStringLiteral("h") : QStringLiteral("s");
    const double faktor = stunden ? 3600 : 1;
    QString text;
    if (ergebnis_.eintrag > 0) {
        const QString m = qs(festZahl(ergebnis_.mp * faktor, stunden ? 2 : 5, dez));
        const QString v = qs(festZahl(ergebnis_.vp * faktor, stunden ? 3 : 6, dez));
        // masse decides which flow leads; the other follows in brackets. %1 is m', %2 the time
        // unit and %3 V' in both patterns.
        text = ergebnis_.masse ? QStringLiteral("m' = %1 kg/%2    (V' = %3 m3/%2)").arg(m, zeit, v)
                               : QStringLiteral("V' = %3 m3/%2    (m' = %1 kg/%2)").arg(m, zeit, v);
    }
    lblErgebnis->setText(text);
    cmdUebernehmen->setEnabled(ergebnis_.eintrag > 0);

    // A table that could not be read is an error (red), a temperature outside
    // it a notice (orange).
    const std::string& warnung = stoffFehler_.empty() ? ergebnis_.warnung : stoffFehler_;
    lblWarnung->setText(qs(warnung));
    QPalette pal = palette();
    if (!warnung.empty())
        pal.setColor(QPalette::Window, stoffFehler_.empty() ? hinweisFarbe() : fehlerFarbe());
    lblWarnung->setPalette(pal);
}

} // namespace vornak
