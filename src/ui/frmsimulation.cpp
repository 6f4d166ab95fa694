/*
 * Builds the simulation window and turns its choices into a simulation run, whose load cases fill
 * a table. The constructor creates the controls at twip positions scaled by px and connects them:
 * the pump, the step mode and the closed strands start a new run through rechnen, while the case
 * box and the valve-only box only redraw through fallZeigen. rechnen collects the choices into
 * SimVorgaben, writes pump and closed strands back into the shared DruckBereich, reads the noise
 * limit anew, runs simulieren and refills the case box. The flag fuellen_ keeps the signals raised
 * while the window fills its own controls from starting another run. anordnen fits the lists, the
 * table and the message lines to the window height.
 */
#include "ui/frmsimulation.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "calc/grenzen.hpp"

namespace vornak {

namespace {

// Window size in twips at first opening.
constexpr int kBreite = 12600;
constexpr int kHoehe = 8400;
// Below this height anordnen leaves the layout as it is; it is also handed to the base window and
// to lageHerstellen.
constexpr int kMindestHoehe = 4000;
constexpr int kListe = 3300; // width of the list of strands
constexpr int kOben = 900;   // top of the lists and the table
constexpr int kUnten = 1800; // recommendations, message line and help line below the table
constexpr int kEmpfehlung = 780;

// Background of a deviation or dpk cell whose flag is set.
const QColor kOrange(255, 192, 128);

// Column order of the case table; kSpalten is the column count, used for the table and for the
// werte array in fallZeigen.
enum Spalte { kS, kN, kName, kAuslegung, kStrom, kAbweichung, kDpk, kHinweis, kSpalten };

// In the user's regional form, without group separators (as every number box).
QString zahl(double v, int stellen) {
    // Infinite or NaN values give an empty cell instead of a text such as "inf".
    if (!std::isfinite(v)) return QString();
    // Example with stellen 1: -0.04 scales to -0.4, which rounds to -0 and compares equal to 0, so
    // v becomes +0.
    if (std::round(v * std::pow(10.0, stellen)) == 0) v = 0; // no "-0,0"
    QLocale ort;
    ort.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    return ort.toString(v, 'f', stellen);
}

} // namespace

// Passes the help file and the minimum height to FensterBasis; lstZu, tblFall, lstEmpfehlung and
// lblMeld get their geometry only from anordnen at the end.
frmSimulation::frmSimulation(Projekt& p, Dialoge& d, FensterLage& lage, std::string grenzenOrdner,
                             DruckBereich& wahl, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), kMindestHoehe, eltern),
      grenzenOrdner_(std::move(grenzenOrdner)), wahl_(wahl) {
    setObjectName(QStringLiteral("frmSimulation"));
    setWindowTitle(QStringLiteral("Simulation"));

    // Labels are children of the window, so Qt deletes them with it; all have the same height of
    // 285 twips.
    auto beschriftung = [this](const QString& text, int x, int y, int b) {
        auto* l = new QLabel(text, this);
        l->setGeometry(px(x), px(y), px(b), px(285));
        return l;
    };
    beschriftung(QStringLiteral("Pumpe"), 120, 135, 780);
    cboPumpe = new QComboBox(this);
    cboPumpe->setObjectName(QStringLiteral("cboPumpe"));
    // Each entry carries its PumpenArt as data, so rechnen reads the pump from the data and not
    // from the index.
    for (PumpenArt a : {PumpenArt::Konstant, PumpenArt::Proportional, PumpenArt::Kennlinie})
        cboPumpe->addItem(QString::fromUtf8(pumpenText(a)), static_cast<int>(a));
    // findData gives -1 when the stored pump is not in the box; std::max then falls back to the
    // first entry.
    cboPumpe->setCurrentIndex(std::max(0, cboPumpe->findData(static_cast<int>(wahl_.pumpe))));
    cboPumpe->setGeometry(px(900), px(105), px(2280), px(315));
    chkStetig = new QCheckBox(QStringLiteral("Stellorgane stufenlos (exakter kv)"), this);
    chkStetig->setObjectName(QStringLiteral("chkStetig"));
    chkStetig->setGeometry(px(kListe + 240), px(120), px(3600), px(285));
    chkVentile = new QCheckBox(QStringLiteral("nur Teilstrecken mit Stellorgan"), this);
    chkVentile->setObjectName(QStringLiteral("chkVentile"));
    // Ticked by default: the table starts with only the sections that have a valve.
    chkVentile->setChecked(true);
    chkVentile->setGeometry(px(kListe + 4080), px(120), px(3600), px(285));

    beschriftung(QStringLiteral("Fall"), 120, 525, 780);
    cboFall = new QComboBox(this);
    cboFall->setObjectName(QStringLiteral("cboFall"));
    cboFall->setGeometry(px(900), px(495), px(2280), px(315));
    lblPumpe = new QLabel(this);
    lblPumpe->setObjectName(QStringLiteral("lblPumpe"));
    lblPumpe->setGeometry(px(kListe + 240), px(510), px(kBreite - kListe - 600), px(285));

    lblZu = beschriftung(QStringLiteral("geschlossen"), 120, kOben, kListe);
    lstZu = new QListWidget(this);
    lstZu->setObjectName(QStringLiteral("lstZu"));
    lstZu->setToolTip(QStringLiteral("Stränge mit Stellorgan: angehakt = geschlossen "
                                     "(Fall \"Auswahl geschlossen\")"));
    // Zero rows at first; fallZeigen adds them. The table is read-only and selects whole rows.
    tblFall = new QTableWidget(0, kSpalten, this);
    tblFall->setObjectName(QStringLiteral("tblFall"));
    tblFall->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblFall->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblFall->setSelectionMode(QAbstractItemView::SingleSelection);
    tblFall->verticalHeader()->setVisible(false);
    // one line of text per row, as a list
    tblFall->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + px(75));
    tblFall->horizontalHeader()->setStretchLastSection(true);
    lstEmpfehlung = new QListWidget(this);
    lstEmpfehlung->setObjectName(QStringLiteral("lstEmpfehlung"));
    lblMeld = new QLabel(this);
    lblMeld->setObjectName(QStringLiteral("lblMeld"));
    lblMeld->setAutoFillBackground(true);
    hilfeZeile(QStringLiteral(" F1 = Hilfe   Doppelklick = Teilstrecke öffnen   Esc = Schliessen"));
    exitKnopf(QStringLiteral("x"));

    // The signals are connected only after the controls got their starting values, so setting the
    // pump and ticking chkVentile above start no run.
    connect(cboPumpe, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellen_) rechnen();
    });
    connect(chkStetig, &QCheckBox::toggled, this, [this] {
        if (!fuellen_) rechnen();
    });
    // The valve filter only changes which rows are shown, so it redraws the current result without
    // simulating again.
    connect(chkVentile, &QCheckBox::toggled, this, [this] { fallZeigen(); });
    // itemChanged also fires while straengeZeigen adds and ticks items; fuellen_ suppresses those.
    connect(lstZu, &QListWidget::itemChanged, this, [this] {
        if (!fuellen_) rechnen();
    });
    connect(cboFall, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellen_) fallZeigen();
    });
    connect(tblFall, &QTableWidget::cellDoubleClicked, this,
            [this](int zeile, int) { doppelklick(zeile); });

    groesseSetzen(kBreite, kHoehe);
    lageHerstellen(kMindestHoehe, 6000);
    anordnen();
}

// The network is calculated first, so the simulation starts from current results; a reported abort
// is shown, but the list and the simulation are still built.
void frmSimulation::aktivieren() {
    titelSetzen(QStringLiteral("Simulation"));
    const Bericht b = NetzBerechnen(p_);
    if (!b.abbruch.empty()) abbruchMelden(b.abbruch);
    straengeZeigen();
    rechnen();
}

// The strands with a valve, ticked when closed.
void frmSimulation::straengeZeigen() {
    // A set gives a quick lookup; a strand listed twice in wahl_ counts once.
    const std::set<int> zu(wahl_.geschlossen.begin(), wahl_.geschlossen.end());
    fuellen_ = true;
    lstZu->clear();
    // Only strands in use that have at least one section with Sto in 1..3 get a line.
    for (int S = 1; S <= kMaxS; ++S) {
        if (!strangBelegt(p_, S)) continue;
        bool ventil = false;
        for (int N = 1; N <= anzahlTs(p_, S); ++N) ventil = ventil || inRange(p_.T(N, S).Sto, 1, 3);
        if (!ventil) continue;
        auto* it =
            new QListWidgetItem(QString::number(S) + QStringLiteral("  ") + qs(p_.St(S).Rbez));
        // The strand number is kept as item data, so rechnen reads it back without parsing the
        // text.
        it->setData(Qt::UserRole, S);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // rechnen rebuilds wahl_.geschlossen from these items, so a stored strand that no longer
        // gets a line drops out on the next run.
        it->setCheckState(zu.count(S) ? Qt::Checked : Qt::Unchecked);
        lstZu->addItem(it);
    }
    fuellen_ = false;
}

void frmSimulation::rechnen() {
    SimVorgaben v;
    v.pumpe = static_cast<PumpenArt>(cboPumpe->currentData().toInt());
    v.stetig = chkStetig->isChecked();
    for (int i = 0; i < lstZu->count(); ++i)
        if (lstZu->item(i)->checkState() == Qt::Checked)
            v.geschlossen.push_back(lstZu->item(i)->data(Qt::UserRole).toInt());
    // Written back at once, so the choices are still there when the window opens again.
    wahl_.pumpe = v.pumpe;
    wahl_.geschlossen = v.geschlossen;
    Auslegungsgrenzen g;
    // Read on every run, so a changed limits file takes effect without restarting.
    grenzenLesen(grenzenOrdner_, g); // a faulty file: the defaults for what it lacks
    v.geraeuschGrenze = g.fuer(projektMedium(p_)).dpGeraeusch;
    ergebnis_ = simulieren(p_, v);

    // The chosen case is found again by its name after the refill; when the new result lacks it,
    // the first case is chosen, and with no cases the index stays -1.
    const QString vorher = cboFall->currentText();
    fuellen_ = true;
    cboFall->clear();
    for (const SimFall& f : ergebnis_.faelle) cboFall->addItem(qs(f.name));
    const int wieder = cboFall->findText(vorher);
    cboFall->setCurrentIndex(wieder >= 0 ? wieder : 0);
    fuellen_ = false;
    fallZeigen();
}

// Table, recommendations and pump line are cleared first, so a missing or failed case leaves them
// empty.
void frmSimulation::fallZeigen() {
    tblFall->setRowCount(0);
    lstEmpfehlung->clear();
    lblPumpe->clear();
    QPalette pal = lblMeld->palette();
    const int i = cboFall->currentIndex();
    // The error of the whole run takes precedence; a case's own error is shown only when there is
    // none, prefixed by the case name.
    std::string fehler = ergebnis_.fehler;
    const SimFall* f = i >= 0 && i < static_cast<int>(ergebnis_.faelle.size())
                           ? &ergebnis_.faelle[static_cast<std::size_t>(i)]
                           : nullptr;
    if (fehler.empty() && f && !f->ok) fehler = f->name + ": " + f->fehler;
    lblMeld->setText(qs(fehler.empty() ? std::string() : " " + fehler));
    // Red background when there is an error, else the window's own background colour.
    pal.setColor(QPalette::Window,
                 fehler.empty() ? palette().color(QPalette::Window) : QColor(255, 0, 0));
    lblMeld->setPalette(pal);
    if (!f || !f->ok) return;

    // When p_.Grd.Tim is 1, flows are shown per hour with one decimal, else per second with four;
    // example: 0.05 kg/s becomes 180.0 kg/h.
    const bool stunden = p_.Grd.Tim == 1;
    const double zeit = stunden ? 3600 : 1;
    const int stellen = stunden ? 1 : 4;
    const QString je = QStringLiteral(" [kg/") +
                       (stunden ? QStringLiteral("h") : QStringLiteral("s")) + QStringLiteral("]");
    // Set on every redraw, because the unit in the headers follows the time setting.
    tblFall->setHorizontalHeaderLabels(
        {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("Teilstrecke"),
         QStringLiteral("m' Ausl.") + je, QStringLiteral("m'") + je, QStringLiteral("Abw. [%]"),
         QStringLiteral("dpk [Pa]"), QStringLiteral("Hinweis")});

    QStringList pumpen;
    // One entry per pump circuit, joined with three blanks into a single line.
    for (const SimPumpenPunkt& pp : f->pumpen)
        pumpen << QStringLiteral("Kreis %1: %2 kg/%3, %4 Pa")
                      .arg(pp.kopf)
                      .arg(zahl(pp.strom * zeit, stellen))
                      .arg(stunden ? QStringLiteral("h") : QStringLiteral("s"))
                      .arg(zahl(pp.druck, 0));
    lblPumpe->setText(pumpen.join(QStringLiteral("   ")));

    const bool nurVentile = chkVentile->isChecked();
    for (const SimTeilstrecke& t : f->teilstrecken) {
        if (nurVentile && !t.ventil) continue;
        const int z = tblFall->rowCount();
        tblFall->insertRow(z);
        QStringList hinweis;
        if (t.zu) hinweis << QStringLiteral("geschlossen");
        if (t.hinweisAbweichung) hinweis << QStringLiteral("Abweichung über ±10 %");
        if (t.hinweisGeraeusch) hinweis << QStringLiteral("dpk über Geräuschgrenze");
        // The order follows the Spalte enum; a positive deviation gets an explicit "+", a negative
        // one carries its own minus.
        const QString werte[kSpalten] = {QString::number(t.strang),
                                         QString::number(t.teilstrecke),
                                         qs(p_.T(t.teilstrecke, t.strang).Tsbez),
                                         zahl(t.auslegung * zeit, stellen),
                                         zahl(t.strom * zeit, stellen),
                                         (t.abweichung > 0 ? QStringLiteral("+") : QString()) +
                                             zahl(t.abweichung, 1),
                                         t.mitDpk ? zahl(t.dpk, 0) : QString(),
                                         hinweis.join(QStringLiteral(", "))};
        for (int s = 0; s < kSpalten; ++s) {
            auto* it = new QTableWidgetItem(werte[s]);
            // Numbers are right-aligned; only the name and the notice columns keep left alignment.
            if (s != kName && s != kHinweis)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if ((s == kAbweichung && t.hinweisAbweichung) || (s == kDpk && t.hinweisGeraeusch))
                it->setBackground(kOrange);
            // A closed section is drawn grey in every column.
            if (t.zu) it->setForeground(QColor(128, 128, 128));
            // Strand and section packed into one number as strang * (kMaxN + 1) + teilstrecke;
            // doppelklick takes them apart with / and %, which holds while teilstrecke is at most
            // kMaxN.
            it->setData(Qt::UserRole, t.strang * (kMaxN + 1) + t.teilstrecke);
            tblFall->setItem(z, s, it);
        }
    }
    tblFall->resizeColumnsToContents();
    for (const SimEmpfehlung& e : f->empfehlungen)
        lstEmpfehlung->addItem(qs(empfehlungText(e, ss(QLocale().decimalPoint()))));
    if (f->empfehlungen.empty())
        lstEmpfehlung->addItem(QStringLiteral("Kein Stellorgan über der Geräuschgrenze"));
}

// Reads the packed number from column 0; a row without an item or a value outside 1..kMaxS or
// 1..kMaxN does nothing.
void frmSimulation::doppelklick(int zeile) {
    const QTableWidgetItem* it = tblFall->item(zeile, 0);
    if (!it) return;
    const int wo = it->data(Qt::UserRole).toInt();
    const int S = wo / (kMaxN + 1);
    const int N = wo % (kMaxN + 1);
    if (!inRange(S, 1, kMaxS) || !inRange(N, 1, kMaxN)) return;
    p_.Sb = static_cast<Int>(S);
    p_.NbStart = static_cast<Int>(N);
    // The receiver finds the strand and the section in Sb and NbStart, set just before.
    emit teilstreckeOeffnen();
}

// The table takes the height left after the frame, the top band and the bottom band; lstZu starts
// 300 twips below kOben, under its label lblZu, and ends at the same height as lstEmpfehlung.
void frmSimulation::anordnen() {
    const int h = hoeheTwips();
    const int b = breiteTwips();
    // Below the minimum height the last layout stays, so tabelleHoehe cannot become too small or
    // negative.
    if (h < kMindestHoehe) return;
    const int tabelleHoehe = h - kRahmenTwips - kOben - kUnten;
    lstZu->setGeometry(px(120), px(kOben + 300), px(kListe), px(tabelleHoehe + kEmpfehlung - 240));
    // Widths never go below 600 twips, however narrow the window.
    tblFall->setGeometry(px(kListe + 240), px(kOben), px(std::max(600, b - kListe - 360)),
                         px(tabelleHoehe));
    lstEmpfehlung->setGeometry(px(kListe + 240), px(kOben + tabelleHoehe + 60),
                               px(std::max(600, b - kListe - 360)), px(kEmpfehlung));
    const int unten = kOben + tabelleHoehe + kEmpfehlung + 120;
    lblMeld->setGeometry(px(120), px(unten), px(std::max(600, b - 240)), px(300));
    // The help line is placed only when it exists.
    if (lblHlz) lblHlz->setGeometry(px(120), px(unten + 360), px(std::max(600, b - 240)), px(255));
}

} // namespace vornak
