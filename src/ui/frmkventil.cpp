/*
 * Builds the window that edits one valve definition, of slots 0 to kMaxV, in step rows of a bound
 * and a text. slotZeigen copies the project's slot into p_.StellorganPuffer, into gezeigt_ and
 * into the boxes; eingabe reads the boxes back into a Stellorgan. OK checks it with
 * StellorganPruefen, takes it into the slot, keeps the buffer in angenommen_ and enables
 * Speichern. Any edit after that, through bearbeitet, clears the "ok" mark and disables saving, so
 * only a checked definition as shown can be saved. The ">" and "x" buttons shift the step texts
 * through stufeEinfuegen and stufeLoeschen.
 */
#include "ui/frmkventil.hpp"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "basis/schriften.hpp"
#include "files/stellorgandatei.hpp"
#include "files/textdatei.hpp"
#include "model/stellorganpruefung.hpp"

namespace vornak {

namespace {

// Twips. Boxes start at kFelder, texts at kEinSpalte and buttons at kRechts. Step row i has its
// top at 2580 + 300 * i, so row 4 is at 3780.
constexpr int kBreite = 7320; // twips, inner size
constexpr int kHoehe = 9540;
constexpr int kLinks = 120;
constexpr int kFelder = 1680;     // left edge of the boxes
constexpr int kEinSpalte = 3000;  // left edge of the label column
constexpr int kRechts = 4800;     // left edge of the buttons
constexpr int kStufenOben = 2580; // top of step row 0
constexpr int kStufe = 300;       // distance of the step rows
constexpr int kZeile = 285;       // height of a box

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    return b;
}

// ("txtMkv", 3) gives "txtMkv(3)".
QString indexName(const char* stamm, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(stamm)).arg(i);
}

} // namespace

frmKventil::frmKventil(Projekt& p, Dialoge& d, FensterLage& lage, int& slot, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("2_Administration.hlp"), 0, eltern), slot_(slot) {
    setObjectName(QStringLiteral("frmKventil"));
    setWindowTitle(qs(p_.VersionTag) + QStringLiteral("      Konfigurieren Stellorgan"));
    const QFont mono = formSchrift(QStringLiteral("Courier New"), 9);

    lblNr = beschriftung(this, "lblNr", QStringLiteral("Stellorgan-Nr."));
    cboNr = new QComboBox(this);
    cboNr->setObjectName(QStringLiteral("cboNr"));
    // The blank entry 0 makes list index v equal slot v.
    cboNr->addItem(QStringLiteral(" "));
    for (int v = 1; v <= kMaxV; ++v) cboNr->addItem(QStringLiteral("  %1").arg(v));
    lblFab = beschriftung(this, "lblFab", QStringLiteral("Fabrikat"));
    txtFab = new Eingabefeld("txtFab", this);
    txtFab->setFont(mono);
    lbKvs = beschriftung(this, "lbKvs", QStringLiteral("kvs    [m3/h]"));
    txtKvs = new Eingabefeld("txtKvs", this);
    txtKvs->alsZahl(QStringLiteral("kvs"));
    lblRho0 = beschriftung(this, "lblRho0", QStringLiteral("rho0 [kg/m3]"));
    txtRho0 = new Eingabefeld("txtRho0", this);
    txtRho0->alsZahl(QStringLiteral("rho0"));
    lblDp0 = beschriftung(this, "lblDp0", QStringLiteral("dp0   [Pa]"));
    txtDp0 = new Eingabefeld("txtDp0", this);
    txtDp0->alsZahl(QStringLiteral("dp0"));
    lblBis = beschriftung(this, "lblBis", QStringLiteral("bis ..."));
    cboStgrV = new QComboBox(this);
    cboStgrV->setObjectName(QStringLiteral("cboStgrV"));
    cboStgrV->addItem(QStringLiteral(" kv [m3/h]"));
    cboStgrV->addItem(QStringLiteral(" m' [kg/h]"));
    lblVe = beschriftung(this, "lblVe", QStringLiteral("Voreinstellung"));

    lblNr->setGeometry(px(kLinks), px(150), px(1500), px(240));
    cboNr->setGeometry(px(kFelder), px(120), px(840), px(315));
    lblFab->setGeometry(px(kLinks), px(570), px(1500), px(240));
    txtFab->setGeometry(px(kFelder), px(540), px(kBreite - kFelder - kLinks), px(kZeile));
    lbKvs->setGeometry(px(kLinks), px(930), px(1500), px(240));
    txtKvs->setGeometry(px(kFelder), px(900), px(1200), px(kZeile));
    lblRho0->setGeometry(px(kLinks), px(1290), px(1500), px(240));
    txtRho0->setGeometry(px(kFelder), px(1260), px(1200), px(kZeile));
    lblDp0->setGeometry(px(kLinks), px(1650), px(1500), px(240));
    txtDp0->setGeometry(px(kFelder), px(1620), px(1200), px(kZeile));
    lblBis->setGeometry(px(kLinks), px(2130), px(1500), px(240));
    cboStgrV->setGeometry(px(kFelder), px(2100), px(1200), px(315));
    lblVe->setGeometry(px(kEinSpalte), px(2130), px(1500), px(240));

    // The step rows, each with its bound and its label; the rows are created
    // one after the other so that Tab goes along a row, then to the next one.
    for (int i = 0; i < kSteps; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int y = kStufenOben + i * kStufe;
        txtMkv[k] = new Eingabefeld(ss(indexName("txtMkv", i)).c_str(), this);
        txtMkv[k]->alsZahl(QStringLiteral("Stufe %1").arg(i + 1));
        txtMkv[k]->setGeometry(px(kFelder), px(y), px(1200), px(kZeile));
        txtEin[k] = new Eingabefeld(ss(indexName("txtEin", i)).c_str(), this);
        txtEin[k]->setFont(mono);
        txtEin[k]->laengeBegrenzen(8);
        txtEin[k]->setGeometry(px(kEinSpalte), px(y), px(1200), px(kZeile));
        // A row number on every fifth row (1, 6, 11, ...), kept in lblN[i / 5]. Field width 2 pads
        // single digits with a space.
        if (i % 5 == 0) {
            QLabel*& n = lblN[static_cast<std::size_t>(i / 5)];
            n = new QLabel(QStringLiteral("%1").arg(i + 1, 2), this);
            n->setObjectName(indexName("lblN", i / 5));
            n->setGeometry(px(kLinks + 840), px(y + 30), px(300), px(240));
        }
    }
    // One button of each kind fewer than rows, so the last row has none.
    for (int i = 0; i < kSteps - 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int y = kStufenOben + i * kStufe;
        // ">" stands on the line above row i, "x" beside row i
        cmdIns[k] = knopf(this, indexName("cmdIns", i), QStringLiteral(">"));
        cmdIns[k]->setGeometry(px(kFelder - 300), px(y - 128), px(240), px(240));
        // NoFocus keeps both buttons out of the Tab order.
        cmdIns[k]->setFocusPolicy(Qt::NoFocus);
        connect(cmdIns[k], &QPushButton::clicked, this, [this, i] { zeileEinfuegen(i); });
        cmdDel[k] = knopf(this, indexName("cmdDel", i), QStringLiteral("x"));
        cmdDel[k]->setGeometry(px(kEinSpalte + 1260), px(y + 15), px(240), px(255));
        cmdDel[k]->setFocusPolicy(Qt::NoFocus);
        connect(cmdDel[k], &QPushButton::clicked, this, [this, i] { zeileLoeschen(i); });
    }

    cmdOk = knopf(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    cmdOk->setGeometry(px(kRechts), px(kStufenOben), px(1200), px(375));
    lblOk = beschriftung(this, "lblOk", QString());
    lblOk->setGeometry(px(kRechts + 1320), px(kStufenOben + 60), px(600), px(240));
    cmdSave = knopf(this, QStringLiteral("cmdSave"), QStringLiteral("&Speichern..."));
    cmdSave->setGeometry(px(kRechts), px(kStufenOben + 600), px(1200), px(375));
    // Saving starts off; only an OK that passes the check enables it.
    cmdSave->setEnabled(false);
    // The message line starts 60 twips below the last step row.
    const int unten = kStufenOben + kSteps * kStufe + 60;
    lblMeld = beschriftung(this, "lblMeld", QString());
    lblMeld->setWordWrap(true);
    lblMeld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMeld->setGeometry(px(kLinks), px(unten), px(kBreite - 2 * kLinks), px(480));
    // A refused number is said in the message line.
    for (Eingabefeld* t : {txtKvs, txtRho0, txtDp0})
        connect(t, &Eingabefeld::abgelehnt, lblMeld, &QLabel::setText);
    for (Eingabefeld* t : txtMkv) connect(t, &Eingabefeld::abgelehnt, lblMeld, &QLabel::setText);
    hilfeZeile();
    lblHlz->setGeometry(px(kLinks), px(unten + 540), px(1200), px(240));
    exitKnopf(QStringLiteral("&X"));
    setFixedSize(px(kBreite), px(kHoehe));

    connect(cboNr, &QComboBox::activated, this, [this](int v) {
        // The list index is the slot number because of the blank entry 0.
        slot_ = v;
        slotZeigen();
    });
    // Changing the unit counts as an edit.
    connect(cboStgrV, &QComboBox::activated, this, &frmKventil::bearbeitet);
    connect(cmdOk, &QPushButton::clicked, this, &frmKventil::pruefenUndUebernehmen);
    connect(cmdSave, &QPushButton::clicked, this, &frmKventil::speichern);
    for (Eingabefeld* t : {txtFab, txtKvs, txtRho0, txtDp0})
        connect(t, &QLineEdit::textEdited, this, &frmKventil::bearbeitet);
    for (std::size_t k = 0; k < kSteps; ++k)
        for (Eingabefeld* t : {txtMkv[k], txtEin[k]})
            connect(t, &QLineEdit::textEdited, this, &frmKventil::bearbeitet);

    lageHerstellen(INT_MAX);
    slotZeigen();
}

int frmKventil::slot() const {
    // Any value outside 0..kMaxV gives slot 0, e.g. kMaxV + 1 gives 0.
    return inRange(slot_, 0, kMaxV) ? slot_ : 0;
}

void frmKventil::aktivieren() {
    // Redraws only when the project's slot differs from what was shown, by gleicheDefinition, so
    // typing in progress survives when nothing changed underneath.
    if (!gleicheDefinition(p_.Sto[static_cast<std::size_t>(slot())], gezeigt_)) slotZeigen();
}

void frmKventil::slotZeigen() {
    // The slot is checked first, so an out-of-range value becomes 0 before it indexes p_.Sto.
    slot_ = slot();
    const Stellorgan& s = p_.Sto[static_cast<std::size_t>(slot_)];
    cboNr->setCurrentIndex(slot_);
    p_.StellorganPuffer = s;
    gezeigt_ = s;
    const Stellorgan& b = p_.StellorganPuffer;
    // StgrV 1 chooses m'; any other value chooses kv.
    cboStgrV->setCurrentIndex(b.StgrV == 1 ? 1 : 0);
    txtFab->setText(qs(b.Vfab));
    txtKvs->wertZeigen(b.Kvs);
    txtRho0->wertZeigen(b.Rho0V);
    txtDp0->wertZeigen(b.Dp0V);
    for (std::size_t k = 0; k < kSteps; ++k) {
        txtEin[k]->textZeigen(qs(b.VeTxt[k]));
        txtMkv[k]->wertZeigen(b.VeBis[k], QString());
    }
    lblOk->clear();
    lblMeld->clear();
    // what could be saved is no longer what the window shows
    cmdSave->setEnabled(false);
}

Stellorgan frmKventil::eingabe() const {
    Stellorgan v;
    v.Vfab = ss(txtFab->text());
    // The numbers come from textWert of each box; the unit comes from the list index.
    v.Kvs = static_cast<Real>(txtKvs->textWert());
    v.Rho0V = static_cast<Real>(txtRho0->textWert());
    v.Dp0V = static_cast<Real>(txtDp0->textWert());
    v.StgrV = static_cast<Int>(cboStgrV->currentIndex() == 1 ? 1 : 0);
    for (std::size_t k = 0; k < kSteps; ++k) {
        v.VeBis[k] = static_cast<Real>(txtMkv[k]->textWert());
        v.VeTxt[k] = ss(txtEin[k]->text());
    }
    return v;
}

void frmKventil::pruefenUndUebernehmen() {
    lblMeld->clear();
    const Stellorgan v = eingabe();
    // A fault is shown as a message and the "ok" mark cleared; the slot stays unchanged.
    const std::string fehler = StellorganPruefen(v);
    if (!fehler.empty()) {
        nachricht(qs(fehler), QString());
        lblOk->clear();
        return;
    }
    StellorganUebernehmen(p_, slot(), v);
    eingabeMelden();
    // angenommen_ keeps the buffer as StellorganUebernehmen left it, for saving. gezeigt_ takes
    // the slot's new content, so aktivieren does not redraw just because of this OK.
    angenommen_ = p_.StellorganPuffer;
    gezeigt_ = p_.Sto[static_cast<std::size_t>(slot())];
    lblOk->setText(QStringLiteral("ok"));
    cmdSave->setEnabled(true);
}

void frmKventil::speichern() {
    // Checked again because speichern is public.
    if (!cmdSave->isEnabled()) return;
    DateiAnfrage a;
    a.titel = QStringLiteral("Speichern Stellorgan");
    a.filter = QStringLiteral("Dateien  V*.txt|V*.txt");
    a.vorschlag = plattformPfad(qs(pfadVerbinden(p_.ProgPfad, "V-xxxxx.txt")));
    a.ueberschreibenFragen = true;
    const std::optional<QString> wahl = d_.dateiSpeichern(this, a);
    // A cancel or an empty name leaves everything as it is.
    if (!wahl || wahl->isEmpty()) return;
    // The buffer may have served a valve file loaded meanwhile: it takes the
    // definition accepted here once more.
    p_.StellorganPuffer = angenommen_;
    const DateiMeldung m = StellorganSpeichern(p_, ss(*wahl));
    // On failure saving stays enabled for another try; on success it is off until the next OK.
    if (!m.ok) {
        nachricht(qs(m.text), QString());
        return;
    }
    lblMeld->setText(qs(m.text));
    lblOk->clear();
    cmdSave->setEnabled(false);
}

void frmKventil::bearbeitet() {
    // Nothing to reset when saving is off and there is no "ok" mark. Otherwise any edit voids the
    // last OK.
    if (!cmdSave->isEnabled() && lblOk->text().isEmpty()) return;
    lblOk->clear();
    cmdSave->setEnabled(false);
}

void frmKventil::stufenSetzen(const std::array<std::string, kSteps>& bis,
                              const std::array<std::string, kSteps>& txt) {
    for (std::size_t k = 0; k < kSteps; ++k) {
        // setText does not fire textEdited, so the row actions call bearbeitet themselves.
        txtMkv[k]->setText(qs(bis[k]));
        txtEin[k]->setText(qs(txt[k]));
    }
}

void frmKventil::zeileEinfuegen(int i) {
    // The rows are read as raw text, not as numbers, so unreadable input survives the shift at row
    // i.
    StufenTexte bis, txt;
    for (std::size_t k = 0; k < kSteps; ++k) {
        bis[k] = ss(txtMkv[k]->text());
        txt[k] = ss(txtEin[k]->text());
    }
    stufeEinfuegen(bis, txt, i);
    stufenSetzen(bis, txt);
    bearbeitet();
}

void frmKventil::zeileLoeschen(int i) {
    StufenTexte bis, txt;
    for (std::size_t k = 0; k < kSteps; ++k) {
        bis[k] = ss(txtMkv[k]->text());
        txt[k] = ss(txtEin[k]->text());
    }
    stufeLoeschen(bis, txt, i);
    stufenSetzen(bis, txt);
    bearbeitet();
}

} // namespace vornak
