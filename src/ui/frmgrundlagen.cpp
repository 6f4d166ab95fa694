/*
 * Builds the basics form and binds its boxes and lists to the project's Grundlagen. A number box
 * writes its value into p_.Grd through a member pointer as it is typed and reports the edit when
 * the box is left. A list acts when an entry is chosen and again when it loses the focus. Its
 * choice action hands the entry's table row to a project function, whose returned flag decides
 * whether the boxes show p_.Grd again and goes to sperren. fuellen fills the lists once;
 * werteZeigen puts the project's values in, at construction and on datenNeuZeigen.
 */
#include "ui/frmgrundlagen.hpp"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "model/grundlagen.hpp"

namespace vornak {

namespace {

// Twips. Two columns start at kLinks and kSpalte2: 120 + 2100 = 2220 leaves a gap of 120 before
// 2340, and 2340 + 2100 = 4440 leaves 120 to the 4560 edge. Lists span kListenBreite = 4560 - 2 *
// 120.
constexpr int kBreite = 4560; // twips, inner size
constexpr int kHoehe = 5280;
constexpr int kLinks = 120;
constexpr int kSpalte2 = 2340;
constexpr int kFeldBreite = 2100;
constexpr int kListenBreite = 4320;
constexpr int kZeile = 285; // height of a box or list

QComboBox* liste(QWidget* eltern, const char* name) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The list entry that stands for row `zeile`; -1 when the list has none.
int eintragFuer(const QComboBox* c, int zeile) {
    // Matches the item data, which fuellen sets to the table row, not the position. With rows 0, 2
    // and 5 offered, row 5 is entry 2.
    return c->findData(zeile);
}

int gewaehlteZeile(const QComboBox* c) {
    const QVariant v = c->currentData();
    // -1 when nothing is chosen, since currentData is then invalid.
    return v.isValid() ? v.toInt() : -1;
}

} // namespace

frmGrundlagen::frmGrundlagen(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 0, eltern) {
    setObjectName(QStringLiteral("frmGrundlagen"));
    titelSetzen(QStringLiteral("Grundlagen"));

    lblFluid = beschriftung(this, "lblFluid", QStringLiteral("Fluid"));
    cboFluid = liste(this, "cboFluid");
    lblRhof = beschriftung(this, "lblRhof", QStringLiteral("rho [kg/m3]"));
    lblEtaf = beschriftung(this, "lblEtaf", QStringLiteral("eta [Pa s]"));
    txtRhof = new Eingabefeld("txtRhof", this);
    txtEtaf = new Eingabefeld("txtEtaf", this);
    lblKv = beschriftung(this, "lblKv", QStringLiteral("Standard für kv-Werte"));
    cboKv = liste(this, "cboKv");
    lblRho0 = beschriftung(this, "lblRho0", QStringLiteral("rho0 [kg/m3]"));
    lblDp0 = beschriftung(this, "lblDp0", QStringLiteral("dp0 [Pa]"));
    txtRho0 = new Eingabefeld("txtRho0", this);
    txtDp0 = new Eingabefeld("txtDp0", this);
    lblKs = beschriftung(this, "lblKs", QStringLiteral("Vorbelegung Rauigkeit"));
    cboKs = liste(this, "cboKs");
    lblKs2 = beschriftung(this, "lblKs2", QStringLiteral("k  [mm]"));
    txtKs = new Eingabefeld("txtKs", this);
    lblTim = beschriftung(this, "lblTim", QStringLiteral("Zeiteinheit für  m', V', kv"));
    cboTim = liste(this, "cboTim");
    hilfeZeile();
    exitKnopf(QStringLiteral("X"));

    // Same as px; used for the vertical positions.
    const auto oben = [this](int twips) { return px(twips); };
    lblFluid->setGeometry(px(kLinks), oben(120), px(kListenBreite), px(240));
    cboFluid->setGeometry(px(kLinks), oben(360), px(kListenBreite), px(kZeile + 30));
    lblRhof->setGeometry(px(kLinks), oben(780), px(kFeldBreite), px(240));
    lblEtaf->setGeometry(px(kSpalte2), oben(780), px(kFeldBreite), px(240));
    txtRhof->setGeometry(px(kLinks), oben(1020), px(kFeldBreite), px(kZeile));
    txtEtaf->setGeometry(px(kSpalte2), oben(1020), px(kFeldBreite), px(kZeile));
    lblKv->setGeometry(px(kLinks), oben(1500), px(kListenBreite), px(240));
    cboKv->setGeometry(px(kLinks), oben(1740), px(kListenBreite), px(kZeile + 30));
    lblRho0->setGeometry(px(kLinks), oben(2160), px(kFeldBreite), px(240));
    lblDp0->setGeometry(px(kSpalte2), oben(2160), px(kFeldBreite), px(240));
    txtRho0->setGeometry(px(kLinks), oben(2400), px(kFeldBreite), px(kZeile));
    txtDp0->setGeometry(px(kSpalte2), oben(2400), px(kFeldBreite), px(kZeile));
    lblKs->setGeometry(px(kLinks), oben(2880), px(kListenBreite), px(240));
    cboKs->setGeometry(px(kLinks), oben(3120), px(kListenBreite), px(kZeile + 30));
    lblKs2->setGeometry(px(kLinks), oben(3540), px(kFeldBreite), px(240));
    txtKs->setGeometry(px(kLinks), oben(3780), px(kFeldBreite), px(kZeile));
    lblTim->setGeometry(px(kLinks), oben(4260), px(kListenBreite), px(240));
    cboTim->setGeometry(px(kLinks), oben(4500), px(kListenBreite), px(kZeile + 30));
    // The help line starts 1200 wide, enough for " F1 = Hilfe", and is widened only for a refusal.
    lblHlz->setGeometry(px(kLinks), oben(4920), px(1200), px(240));
    setFixedSize(px(kBreite), px(kHoehe));

    zahlFeld(txtRhof, "rho", &Grundlagen::Rhof);
    zahlFeld(txtEtaf, "eta", &Grundlagen::Etaf);
    zahlFeld(txtRho0, "rho0", &Grundlagen::Rho0);
    zahlFeld(txtDp0, "dp0", &Grundlagen::Dp0);
    zahlFeld(txtKs, "k", &Grundlagen::KsVor);
    // A choice is an edit.
    const std::pair<QComboBox*, void (frmGrundlagen::*)()> listen[] = {
        {cboFluid, &frmGrundlagen::fluidGewaehlt},
        {cboKv, &frmGrundlagen::kvGewaehlt},
        {cboKs, &frmGrundlagen::ksGewaehlt},
        {cboTim, &frmGrundlagen::timGewaehlt}};
    // activated fires only on a user's choice, not on setCurrentIndex in werteZeigen, so showing
    // values never reports an edit.
    for (const auto& [c, waehlen] : listen) {
        connect(c, &QComboBox::activated, this, [this, waehlen] {
            (this->*waehlen)();
            eingabeMelden();
        });
        // The filter catches FocusOut, which eventFilter treats as a renewed choice.
        c->installEventFilter(this);
    }

    fuellen();
    lageHerstellen(INT_MAX);
}

void frmGrundlagen::zahlFeld(Eingabefeld* t, const char* name, Real Grundlagen::*wert) {
    t->alsZahl(QString::fromLatin1(name));
    connect(t, &Eingabefeld::wertGetippt, this,
            [this, wert](double v) { p_.Grd.*wert = static_cast<Real>(v); });
    connect(t, &Eingabefeld::verlassen, this, &frmGrundlagen::eingabeMelden);
    // The form has no message line: a refused number is said in the help
    // line, across the form, until a box is left without one.
    connect(t, &Eingabefeld::abgelehnt, this, [this](const QString& warum) {
        lblHlz->setText(QLatin1Char(' ') + warum);
        // Widened to the full form width, 4320 twips, so that the reason fits.
        lblHlz->resize(px(kBreite - 2 * kLinks), lblHlz->height());
    });
    connect(t, &Eingabefeld::verlassen, this, [this, t] {
        if (!t->ablehnung().isEmpty()) return;
        lblHlz->setText(QStringLiteral(" F1 = Hilfe"));
        lblHlz->resize(px(1200), lblHlz->height());
    });
}

void frmGrundlagen::fuellen() {
    // An entry carries its table row; a row the project names but the list
    // does not offer leaves the list without a choice and the value as it is.
    for (int zeile : belegteZeilen(p_.Fluid.FluidName))
        cboFluid->addItem(qs(p_.Fluid.FluidName[static_cast<std::size_t>(zeile)]), zeile);
    // The kv entries carry 0, 1 and 2, the values of p_.Grd.KvStd.
    int i = 0;
    for (const char* e : {"Werte eingeben", "Wasser", "Luft"})
        cboKv->addItem(QString::fromUtf8(e), i++);
    for (int zeile : belegteZeilen(p_.Rau.RauName))
        cboKs->addItem(qs(p_.Rau.RauName[static_cast<std::size_t>(zeile)]), zeile);
    // The time units carry 0 and 1, the values of p_.Grd.Tim.
    cboTim->addItem(QStringLiteral("Sekunde [s]"), 0);
    cboTim->addItem(QStringLiteral("Stunde    [h]"), 1);
    werteZeigen();
}

void frmGrundlagen::werteZeigen() {
    // A row the list does not offer gives index -1, so the choice action gets row -1.
    cboFluid->setCurrentIndex(eintragFuer(cboFluid, p_.Grd.FluidNr));
    // Each list is set and its action run before its boxes are filled. The boxes then show p_.Grd
    // whether or not the action showed it already. No eingabeMelden here, since showing is no
    // edit.
    fluidGewaehlt();
    txtRhof->wertZeigen(p_.Grd.Rhof);
    txtEtaf->wertZeigen(p_.Grd.Etaf);

    cboKv->setCurrentIndex(eintragFuer(cboKv, p_.Grd.KvStd));
    kvGewaehlt();
    txtRho0->wertZeigen(p_.Grd.Rho0);
    txtDp0->wertZeigen(p_.Grd.Dp0);

    cboKs->setCurrentIndex(eintragFuer(cboKs, p_.Grd.KsNr));
    ksGewaehlt();
    txtKs->wertZeigen(p_.Grd.KsVor);

    cboTim->setCurrentIndex(eintragFuer(cboTim, p_.Grd.Tim));
    timGewaehlt();
}

void frmGrundlagen::fluidGewaehlt() {
    const bool tabelle = fluidWaehlen(p_, gewaehlteZeile(cboFluid));
    if (tabelle) {
        txtRhof->wertZeigen(p_.Grd.Rhof);
        txtEtaf->wertZeigen(p_.Grd.Etaf);
    }
    txtRhof->sperren(tabelle);
    txtEtaf->sperren(tabelle);
}

void frmGrundlagen::kvGewaehlt() {
    const bool standard = kvStandardWaehlen(p_, gewaehlteZeile(cboKv));
    if (standard) {
        txtRho0->wertZeigen(p_.Grd.Rho0);
        txtDp0->wertZeigen(p_.Grd.Dp0);
    }
    txtRho0->sperren(standard);
    txtDp0->sperren(standard);
}

void frmGrundlagen::ksGewaehlt() {
    const bool tabelle = rauigkeitWaehlen(p_, gewaehlteZeile(cboKs));
    if (tabelle) txtKs->wertZeigen(p_.Grd.KsVor);
    txtKs->sperren(tabelle);
}

void frmGrundlagen::timGewaehlt() {
    // No box depends on the time unit, so only the project is told.
    zeitEinheitWaehlen(p_, gewaehlteZeile(cboTim));
}

void frmGrundlagen::datenNeuZeigen() {
    // The lists keep the entries from construction; only the choices and values are shown again.
    werteZeigen();
}

bool frmGrundlagen::eventFilter(QObject* o, QEvent* e) {
    // A list that loses the focus chooses its entry again, which is an edit.
    if (e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (o == cboFluid) fluidGewaehlt();
        if (o == cboKv) kvGewaehlt();
        if (o == cboKs) ksGewaehlt();
        if (o == cboTim) timGewaehlt();
        if (o == cboFluid || o == cboKv || o == cboKs || o == cboTim) eingabeMelden();
    }
    // The event always goes on to the base; nothing is consumed here.
    return FensterBasis::eventFilter(o, e);
}

} // namespace vornak
