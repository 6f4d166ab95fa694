/*
 * Two modal dialogs around sizing sections. frmDimensionieren collects the scope (the marked
 * strand or the whole network), which sections (only those without a size or all), a pipe series
 * and design limits, and turns them into a Dimensionierung when its button is pressed.
 * frmDimErgebnis shows the lines dimensionierListe makes from a result in a fixed-width list sized
 * to its content. Both emit geschlossen after the base class has handled the close.
 */
#include "ui/frmdimensionieren.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "model/text.hpp"
#include "ui/ebenenfenster.hpp"

namespace vornak {

namespace {

// Inner size of the first dialog; its positions are twips converted with px.
constexpr int kBreite = 7200; // twips, inner size
constexpr int kHoehe = 3900;
constexpr int kLinks = 120;
constexpr int kFeld = 1500;
constexpr int kZeile = 285;

QRadioButton* option(QWidget* eltern, const char* name, const QString& text) {
    auto* o = new QRadioButton(text, eltern);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

} // namespace

frmDimensionieren::frmDimensionieren(Projekt& p, Dialoge& d, FensterLage& lage, int strang,
                                     const Auslegungsgrenzen& grenzen, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 0, eltern),
      strang_(inRange(strang, 1, kMaxS) ? strang : 0) {
    setObjectName(QStringLiteral("frmDimensionieren"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Dimensionieren"));

    optStrang = option(this, "optStrang",
                       strang_ > 0 ? QStringLiteral("&Strang %1").arg(strang_)
                                   : QStringLiteral("&Strang (keiner markiert)"));
    optNetz = option(this, "optNetz", QStringLiteral("ganzes &Netz"));
    // Two separate groups, so scope and section choice are each exclusive on their own.
    auto* umfang = new QButtonGroup(this);
    umfang->addButton(optStrang);
    umfang->addButton(optNetz);
    optOhneGroesse =
        option(this, "optOhneGroesse", QStringLiteral("nur Teilstrecken &ohne Grösse"));
    optAlle = option(this, "optAlle", QStringLiteral("&alle Teilstrecken"));
    auto* welche = new QButtonGroup(this);
    welche->addButton(optOhneGroesse);
    welche->addButton(optAlle);
    // A strand number outside 1..kMaxS was made 0 above: then the strand option is disabled and
    // the whole network is preselected.
    optStrang->setEnabled(strang_ > 0);
    (strang_ > 0 ? optStrang : optNetz)->setChecked(true);
    optOhneGroesse->setChecked(true);

    auto* l = new QLabel(QStringLiteral("Reihe"), this);
    l->setObjectName(QStringLiteral("lblReihe"));
    lblReihe = l;
    cboReihe = new QComboBox(this);
    cboReihe->setObjectName(QStringLiteral("cboReihe"));
    // The first entry stands for a fitting series per section, which is why auftrag subtracts one
    // from the index.
    cboReihe->addItem(QStringLiteral("je Teilstrecke passend"));
    // These names come from the default RechteckRegel, while auftrag rebuilds the list with the
    // fields' rule, so the two lists may differ in length.
    for (const Reihe& r : alleReihen(p_.Rohr, RechteckRegel{})) cboReihe->addItem(qs(r.name));
    // The limit fields start from the limits for the project's medium.
    felder.anlegen(this, grenzen.fuer(projektMedium(p_)));
    cmdDimensionieren = new QPushButton(QStringLiteral("&Dimensionieren"), this);
    cmdDimensionieren->setObjectName(QStringLiteral("cmdDimensionieren"));
    cmdDimensionieren->setDefault(true);
    connect(cmdDimensionieren, &QPushButton::clicked, this, &frmDimensionieren::dimensionieren);
    hilfeZeile(QStringLiteral(" F1 = Hilfe      Esc = Abbrechen"));
    exitKnopf(QStringLiteral("X"));

    // Two columns: scope options at the left margin, section options from the middle (3600 twips).
    const int halb = kBreite / 2;
    optStrang->setGeometry(px(kLinks), px(120), px(halb - kLinks), px(285));
    optNetz->setGeometry(px(kLinks), px(420), px(halb - kLinks), px(285));
    optOhneGroesse->setGeometry(px(halb), px(120), px(halb - kLinks), px(285));
    optAlle->setGeometry(px(halb), px(420), px(halb - kLinks), px(285));
    lblReihe->setGeometry(px(kLinks), px(900), px(kFeld), px(240));
    cboReihe->setGeometry(px(kLinks), px(1140), px(kBreite - 2 * kLinks), px(kZeile + 30));
    const AuslegungsFelder& f = felder;
    f.platzieren(1560, [this](int t) { return px(t); });
    cmdDimensionieren->setGeometry(px(kLinks), px(2400), px(1800), px(375));
    lblHlz->setGeometry(px(kLinks), px(3480), px(kBreite - 2 * kLinks), px(255));
    setFixedSize(px(kBreite), px(kHoehe));
    setTabOrder(optStrang, optOhneGroesse);
    setTabOrder(optOhneGroesse, cboReihe);
    setTabOrder(cboReihe, f.txtRmax);
    setTabOrder(f.txtRmax, f.txtVmax);
    setTabOrder(f.txtVmax, f.txtVerhaeltnis);
    setTabOrder(f.txtVerhaeltnis, f.txtHoehe);
    setTabOrder(f.txtHoehe, cmdDimensionieren);
    lageHerstellen(INT_MAX);
}

Dimensionierung frmDimensionieren::auftrag() const {
    Dimensionierung d;
    // Strand 0 means the whole network; it is also 0 when no strand was marked.
    d.strang = optStrang->isChecked() ? strang_ : 0;
    d.alle = optAlle->isChecked();
    d.reihen = alleReihen(p_.Rohr, felder.rechteck());
    // Index 0 becomes -1, index 3 becomes series 2.
    d.reihe = cboReihe->currentIndex() - 1; // the first entry: each section its own
    // An index past the rebuilt list falls back to a fitting series per section.
    if (d.reihe >= static_cast<int>(d.reihen.size())) d.reihe = -1;
    d.grenzen = felder.grenzen();
    return d;
}

std::optional<Dimensionierung> frmDimensionieren::exec() {
    // Without a confirmed dialog there is no order; otherwise antwort_, which dimensionieren fills
    // before closing.
    if (!modalZeigen(this, static_cast<QWidget*>(cboReihe))) return std::nullopt;
    return antwort_;
}

void frmDimensionieren::dimensionieren() {
    // The order is taken before closing, while the controls still hold the user's choice.
    antwort_ = auftrag();
    close();
}

void frmDimensionieren::closeEvent(QCloseEvent* e) {
    // The base handling runs first; geschlossen follows it.
    FensterBasis::closeEvent(e);
    emit geschlossen();
}

frmDimErgebnis::frmDimErgebnis(Projekt& p, Dialoge& d, FensterLage& lage,
                               const DimensionierErgebnis& e, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 0, eltern) {
    setObjectName(QStringLiteral("frmDimErgebnis"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Dimensionieren: Ergebnis"));
    const QFont mono = listenSchrift();
    lblKopf = new QLabel(this);
    lblKopf->setObjectName(QStringLiteral("lblKopf"));
    lblKopf->setWordWrap(true);
    lstErgebnis = new QListWidget(this);
    lstErgebnis->setObjectName(QStringLiteral("lstErgebnis"));
    lstErgebnis->setFont(mono);
    lstErgebnis->setSelectionMode(QAbstractItemView::NoSelection);
    const std::vector<std::string> zeilen = dimensionierListe(e, dezimalZeichen());
    for (const std::string& z : zeilen) lstErgebnis->addItem(qs(z));
    QString kopf;
    // Nothing changed and nothing left without size gives a plain notice instead of the counts.
    if (e.geaendert.empty() && e.ohneGroesse.empty())
        kopf = QStringLiteral("Keine Teilstrecke zu dimensionieren.");
    else
        kopf = QStringLiteral("%1 Teilstrecken mit neuer Grösse, %2 ohne passende Grösse. "
                              "Strg+Z nimmt die Änderungen zurück.")
                   .arg(e.geaendert.size())
                   .arg(e.ohneGroesse.size());
    lblKopf->setText(kopf);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    exitKnopf(QStringLiteral("X"));

    // As wide as the longest line, as high as the lines (6 to 24 of them).
    std::size_t zeichen = 60;
    for (const std::string& z : zeilen) zeichen = std::max(zeichen, zeichenAnzahl(z));
    const int breite = listenBreite(lstErgebnis, static_cast<int>(zeichen) + 1);
    // 3 lines still give a 6-line list; 40 lines give 24 and scroll.
    const int zeilenZahl = std::clamp(static_cast<int>(zeilen.size()), 6, 24);
    // Line spacing times lines, plus both frame borders, room for a scroll bar and 4 pixels.
    const int hoehe = QFontMetrics(mono).lineSpacing() * zeilenZahl +
                      2 * lstErgebnis->frameWidth() +
                      lstErgebnis->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const int rand = px(kLinks);
    lblKopf->setGeometry(rand, px(120), breite, px(480));
    lstErgebnis->setGeometry(rand, px(660), breite, hoehe);
    // The button sits 180 twips below the list, and the window ends 180 twips below the button.
    const int unten = px(660) + hoehe + px(180);
    cmdOk->setGeometry(rand, unten, px(1200), px(375));
    // Width is the list plus the margin on both sides.
    setFixedSize(breite + 2 * rand, unten + px(375 + 180));
}

// Only shows the list modally; the result comes back from nowhere here.
void frmDimErgebnis::exec() {
    modalZeigen(this, static_cast<QWidget*>(cmdOk));
}

void frmDimErgebnis::closeEvent(QCloseEvent* e) {
    FensterBasis::closeEvent(e);
    emit geschlossen();
}

} // namespace vornak
