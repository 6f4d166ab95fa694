/*
 * Builds the settings form at fixed twip positions converted with px, binding every box directly
 * to a field of p_.Ben so an edit takes effect in memory while it is typed. Font name, boldness
 * and size cannot be typed; only schriftWaehlen changes them through the font dialog reached from
 * the name box, and schriftZeigen then refreshes the row. The two folder boxes open a file dialog
 * and keep only the folder of the chosen file. The address rows come from the kArpvZeilen table,
 * and speichern writes everything through EinstellungenSpeichern to the place ort_ names,
 * reporting the outcome.
 */
#include "ui/frmbenutz.hpp"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "basis/schriften.hpp"
#include "files/textdatei.hpp"
#include "model/objektinfo.hpp"

namespace vornak {

namespace {

// All positions and sizes in this file are twips, turned into pixels by px; these two give the
// form's size to groesseSetzen.
constexpr int kBreite = 11760; // twips
constexpr int kHoehe = 8700;   // twips, with caption and borders
// Left edge of most boxes; the E-mail boxes in kArpvZeilen sit further right instead.
constexpr int kBoxLinks = 2040;
constexpr int kBoxHoehe = 285;
// Widths of address boxes: kKurz for lines whose length limit arpvLaenge is 38, kLang for all
// others and for the folder boxes.
constexpr int kLang = 9615;
constexpr int kKurz = 4095;

// kHilfe is the general help line, restored whenever a box with a dialog loses the focus; the
// other two are the help lines of the font and folder boxes.
const char* const kHilfe = " F1 = Hilfe";
const char* const kHilfeSchrift = " F1 = Hilfe      F2 = Schrift wählen";
const char* const kHilfePfade = " F1 = Hilfe      F2 = Pfade";

// One address row: index into p_.Ben.Arpv and txtArpv, the label's object name and text, the
// label's and the box's left edge, and the common top.
struct ArpvZeile {
    int index;
    const char* label;
    const char* text;
    int labelLinks;
    int boxLinks;
    int oben;
};

// Indices 4 and 10 have no row, so those txtArpv entries stay null. Tel and E-mail share a row
// (top 4320 and 5520), with the E-mail label at 6840 and its box at 7560.
constexpr std::array<ArpvZeile, 10> kArpvZeilen{{
    {0, "lblArch", "Architekt", 120, kBoxLinks, 3600},
    {1, "lblArch1", "Sachbearbeitung", 120, kBoxLinks, 3840},
    {2, "lblArch2", "Adresse", 120, kBoxLinks, 4080},
    {3, "lblArch3", "Tel", 1560, kBoxLinks, 4320},
    {5, "lblArch5", "E-mail", 6840, 7560, 4320},
    {6, "lblPv", "Verfasser", 120, kBoxLinks, 4800},
    {7, "lblPv1", "Sachbearbeitung", 120, kBoxLinks, 5040},
    {8, "lblPv2", "Adresse", 120, kBoxLinks, 5280},
    {9, "lblPv3", "Tel", 1560, kBoxLinks, 5520},
    {11, "lblPv5", "E-mail", 6840, 7560, 5520},
}};

} // namespace

// Every box has the same height and no text margins; callers needing another entry behaviour call
// auswahlBeimEintritt again, as the font names (1) and the number boxes (9) do.
Eingabefeld* frmBenutz::box(const char* name, int links, int oben, int breite) {
    auto* t = new Eingabefeld(name, this);
    t->setGeometry(px(links), px(oben), px(breite), px(kBoxHoehe));
    t->setTextMargins(0, 0, 0, 0);
    t->auswahlBeimEintritt(0);
    return t;
}

// Sets the box's own help text, puts the general help line back when the box is left, and runs the
// dialog on waehlen; the dialog is moved into the connection.
void frmBenutz::mitDialog(Eingabefeld* t, const char* hilfe, std::function<void()> dialog) {
    t->hilfeSetzen(QString::fromUtf8(hilfe));
    connect(t, &Eingabefeld::verlassen, this,
            [this] { lblHlz->setText(QString::fromUtf8(kHilfe)); });
    connect(t, &Eingabefeld::waehlen, this, std::move(dialog));
}

frmBenutz::frmBenutz(Projekt& p, Dialoge& d, FensterLage& lage, const EinstellungsOrt& ort,
                     QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("2_Administration.hlp"), 0, eltern), ort_(ort) {
    setObjectName(QStringLiteral("frmBenutz"));
    setWindowTitle(qs(p_.VersionTag) + QStringLiteral("      Konfigurieren Programmbenutzung"));
    setFont(formSchrift(QStringLiteral("Calibri"), 9.75));
    groesseSetzen(kBreite, kHoehe);
    // Fixing the size right after groesseSetzen keeps the user from resizing the form.
    setFixedSize(size());
    // Used only to fill the boxes; the lambdas below write to p_.Ben themselves, so they see the
    // current settings and not this reference.
    Benutzung& b = p_.Ben;

    // Labels get a fixed height of 255 twips and, unless told otherwise, a width of 1695.
    auto label = [this](const char* name, const char* text, int links, int oben,
                        int breite = 1695) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(px(links), px(oben), px(breite), px(255));
        return l;
    };

    // The font rows: only the font dialog changes them.
    for (int s = 0; s < 2; ++s) {
        // Row s = 0 is the normal font and s = 1 the title font, 240 twips apart: tops 960 and
        // 1200.
        const std::size_t i = static_cast<std::size_t>(s);
        const int oben = 960 + 240 * s;
        label(s == 0 ? "lblFont0" : "lblFont1", s == 0 ? "Normalschrift" : "Titelschrift", 120,
              oben);
        txtFona[i] = box(s == 0 ? "txtFona0" : "txtFona1", kBoxLinks, oben, 2055);
        txtFobo[i] = box(s == 0 ? "txtFobo0" : "txtFobo1", 4080, oben, 855);
        txtFosi[i] = box(s == 0 ? "txtFosi0" : "txtFosi1", 4920, oben, 735);
        // The name changes only through the font dialog: grey, cyan while it
        // has the focus, its first character selected.
        txtFona[i]->setReadOnly(true);
        txtFona[i]->grundFarbe(gesperrtFarbe());
        txtFona[i]->auswahlBeimEintritt(1);
        mitDialog(txtFona[i], kHilfeSchrift, [this, s] { schriftWaehlen(s); });
        for (Eingabefeld* t : {txtFobo[i], txtFosi[i]}) {
            t->setReadOnly(true);
            // Boldness and size take no focus and wear the window colour, so they read as plain
            // text and change only with the name.
            t->setFocusPolicy(Qt::NoFocus);
            t->grundFarbe(palette().color(QPalette::Window));
        }
        txtFosi[i]->alsZahl(QString());
        // Fills the row from the current settings.
        schriftZeigen(s);
    }

    label("lblRando", "Rand oben", 120, 1680);
    txtRando = box("txtRando", kBoxLinks, 1680, 735);
    label("lblRandl", "Rand links", 120, 1920);
    txtRandL = box("txtRandL", kBoxLinks, 1920, 735);
    label("lblPglen", "Seitenhöhe ", 120, 2160);
    txtPglen = box("txtPglen", kBoxLinks, 2160, 735);
    label("lblPathVornak", "Pfad Vornak-Daten ", 120, 2640);
    txtPathVornak = box("txtPathVornak", kBoxLinks, 2640, kLang);
    label("lblPathWarmo", "Pfad Warmo-Daten", 120, 2880);
    txtPathWarmo = box("txtPathWarmo", kBoxLinks, 2880, kLang);

    // Every box writes its setting as it is typed; a folder also when the
    // folder search puts it into the box.
    txtRando->alsZahl(QStringLiteral("Rand oben"), true);
    txtRandL->alsZahl(QStringLiteral("Rand links"), true);
    txtPglen->alsZahl(QStringLiteral("Seitenhöhe"));
    for (Eingabefeld* t : {txtRando, txtRandL, txtPglen}) t->auswahlBeimEintritt(9);
    // The margins are cut to Int, so a typed 12.7 is stored as 12; the page height stays a Real.
    connect(txtRando, &Eingabefeld::wertGetippt, this,
            [this](double v) { p_.Ben.Rand[0] = static_cast<Int>(v); });
    connect(txtRandL, &Eingabefeld::wertGetippt, this,
            [this](double v) { p_.Ben.Rand[1] = static_cast<Int>(v); });
    connect(txtPglen, &Eingabefeld::wertGetippt, this,
            [this](double v) { p_.Ben.Pglen = static_cast<Real>(v); });
    // textChanged also fires on setText, so the folder search's result at the end of ordnerSuchen
    // and the initial filling below both write the setting.
    connect(txtPathVornak, &QLineEdit::textChanged, this,
            [this](const QString& t) { p_.Ben.PathVornak = ss(t); });
    connect(txtPathWarmo, &QLineEdit::textChanged, this,
            [this](const QString& t) { p_.Ben.PathWarmo = ss(t); });
    mitDialog(txtPathVornak, kHilfePfade, [this] { ordnerSuchen(0); });
    mitDialog(txtPathWarmo, kHilfePfade, [this] { ordnerSuchen(1); });
    txtRando->wertZeigen(b.Rand[0]);
    txtRandL->wertZeigen(b.Rand[1]);
    txtPglen->wertZeigen(b.Pglen);
    txtPathVornak->setText(qs(b.PathVornak));
    txtPathWarmo->setText(qs(b.PathWarmo));

    const QFont mono = formSchrift(QStringLiteral("Lucida Console"), 9);
    for (const ArpvZeile& z : kArpvZeilen) {
        // The label runs up to 60 twips before its box: for E-mail 7560 - 60 - 6840 = 660 twips,
        // for Architekt 2040 - 60 - 120 = 1860.
        label(z.label, z.text, z.labelLinks, z.oben, z.boxLinks - 60 - z.labelLinks);
        const int i = z.index;
        // Object names follow the index, such as "txtArpv(5)".
        Eingabefeld* t = box(qPrintable(QStringLiteral("txtArpv(%1)").arg(i)), z.boxLinks, z.oben,
                             arpvLaenge(i) == 38 ? kKurz : kLang);
        t->setFont(mono);
        // Typing stops at the same length that chooses the box width above.
        t->laengeBegrenzen(arpvLaenge(i));
        connect(t, &QLineEdit::textChanged, this,
                [this, i](const QString& s) { p_.Ben.Arpv[static_cast<std::size_t>(i)] = ss(s); });
        t->textZeigen(qs(b.Arpv[static_cast<std::size_t>(i)]), true);
        txtArpv[static_cast<std::size_t>(i)] = t;
    }

    cmdSave = new QPushButton(QStringLiteral("&Speichern"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(px(2040), px(7200), px(1455), px(375));
    connect(cmdSave, &QPushButton::clicked, this, &frmBenutz::speichern);
    // Which file is in use: the button names it.
    QString tipp = QStringLiteral("Speichert ") +
                   plattformPfad(qs(pfadVerbinden(ort_.schreibOrdner, "Userp.txt")));
    // When the settings were read from another folder than saving writes to, the tooltip also
    // names the file read at start.
    if (ort_.leseOrdner != ort_.schreibOrdner)
        tipp += QStringLiteral("\nGelesen beim Start: ") +
                plattformPfad(qs(pfadVerbinden(ort_.leseOrdner, "Userp.txt")));
    cmdSave->setToolTip(tipp);

    lblMeld = new QLabel(this);
    lblMeld->setObjectName(QStringLiteral("lblMeld"));
    lblMeld->setGeometry(px(3600), px(7200), px(8055), px(375));

    // A refused number is said in the message line.
    for (Eingabefeld* t : {txtRando, txtRandL, txtPglen})
        connect(t, &Eingabefeld::abgelehnt, lblMeld, &QLabel::setText);

    hilfeZeile(QString::fromUtf8(kHilfe));
    lblHlz->setGeometry(px(240), px(7920), px(11415), px(255));
    exitKnopf(QStringLiteral("&X"));
}

void frmBenutz::schriftZeigen(int schrift) {
    const std::size_t i = static_cast<std::size_t>(schrift);
    const Benutzung& b = p_.Ben;
    txtFona[i]->textZeigen(qs(b.Fona[i]), true);
    // Any value other than kFalse shows as bold.
    txtFobo[i]->setText(b.Fobo[i] != kFalse ? QStringLiteral("Fett") : QStringLiteral("Standard"));
    txtFosi[i]->wertZeigen(b.Fosi[i]);
}

void frmBenutz::schriftWaehlen(int schrift) {
    // Guards the array index: both font arrays hold two entries.
    if (schrift != 0 && schrift != 1) return;
    const std::size_t i = static_cast<std::size_t>(schrift);
    Benutzung& b = p_.Ben;
    const SchriftGrenzen g = schriftGrenzen(schrift);
    SchriftAnfrage a;
    a.name = qs(b.Fona[i]);
    a.groesse = b.Fosi[i];
    // The request always starts non-bold, whatever Fobo holds; only the normal font (0) is limited
    // to fixed-width fonts.
    a.fett = false;
    a.kleinste = g.kleinste;
    a.groesste = g.groesste;
    a.nurFesteBreite = schrift == 0;
    const std::optional<SchriftAntwort> w = d_.schrift(this, a);
    // A cancelled dialog or a blank name leaves all three settings untouched.
    if (!w || w->name.trimmed().isEmpty()) return;
    b.Fona[i] = ss(w->name);
    b.Fobo[i] = w->fett ? kTrue : kFalse;
    // The size the dialog returns is clamped to the font's range before it is stored.
    b.Fosi[i] = schriftGroesseBegrenzen(schrift, w->groesse);
    schriftZeigen(schrift);
}

void frmBenutz::ordnerSuchen(int art) {
    Eingabefeld* t = art == 0 ? txtPathVornak : txtPathWarmo;
    // A file name that only carries the extension the dialog filters for.
    const QString datei = art == 0 ? QStringLiteral("x.dp") : QStringLiteral("x.df");
    DateiAnfrage a;
    a.titel = art == 0 ? QStringLiteral("Suchen Pfad Vornak-Daten")
                       : QStringLiteral("Suchen Pfad Warmo-Daten");
    a.filter = art == 0 ? QStringLiteral("Vornak-Dateien  *.dp|*.dp")
                        : QStringLiteral("Warmo-Dateien  *.df|*.df");
    // The search starts in the folder the box names.
    a.vorschlag = t->text().isEmpty() ? datei : qs(pfadVerbinden(ss(t->text()), ss(datei)));
    const std::optional<QString> wahl = d_.dateiOeffnen(this, a);
    if (!wahl || wahl->isEmpty()) return;
    // Only the folder of the chosen file is kept; setText then writes it to the settings through
    // textChanged.
    t->setText(qs(ordnerVon(ss(*wahl))));
}

void frmBenutz::speichern() {
    const DateiMeldung m = EinstellungenSpeichern(p_, ort_);
    // Success is reported in the message line, a failure in a message box titled "Speichern".
    if (m.ok)
        lblMeld->setText(qs(m.text));
    else
        nachricht(qs(m.text), QStringLiteral("Speichern"));
}

} // namespace vornak
