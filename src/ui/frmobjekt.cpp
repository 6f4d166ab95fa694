/*
 * A fixed-size form with one line edit per object text that has a box, placed from the kZeilen
 * table plus a column of remark boxes. Each box writes every keystroke straight into p_.Obj.Obj at
 * its index. Leaving a box reports the input through eingabeMelden. datenNeuZeigen applies the
 * defaults again and reloads every box from the project texts.
 */
#include "ui/frmobjekt.hpp"

#include <QLabel>
#include <climits>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "basis/schriften.hpp"

namespace vornak {

namespace {

constexpr int kBreite = 11760; // twips
constexpr int kHoehe = 7305;   // twips, with caption and borders
constexpr int kZeile = 240;    // twips, height of a box
constexpr int kBoxLinks = 2040;
constexpr int kLang = 9615; // width of a name or address box
constexpr int kKurz = 4095; // width of a telephone or e-mail box

// One label and its box on a shared row; index selects the object text, and all positions and
// widths are in twips.
struct Zeile {
    int index;
    const char* label; // object name of the label; none for the remarks after the first
    const char* text;
    int labelLinks;
    int boxLinks;
    int oben;
    int breite;
};

// Indices not listed (2 to 5, 10, 16, 22) get no box from this table, so their txtObj entries stay
// null. A telephone and an e-mail box share a row: the telephone label runs from 1560 to 60 twips
// short of the box at kBoxLinks.
constexpr std::array<Zeile, 17> kZeilen{{
    {0, "lblObjekt", "Objekt", 120, kBoxLinks, 360, kLang},
    {1, "lblObjekt1", "Adresse", 120, kBoxLinks, 600, kLang},
    {6, "lblBauherr", "Bauherrschaft", 120, kBoxLinks, 1080, kLang},
    {7, "lblBauherr1", "Vertretung", 120, kBoxLinks, 1320, kLang},
    {8, "lblBauherr2", "Adresse", 120, kBoxLinks, 1560, kLang},
    {9, "lblBauherr3", "Tel", 1560, kBoxLinks, 1800, kKurz},
    {11, "lblBauherr5", "E-mail", 6840, 7560, 1800, kKurz},
    {12, "lblArch", "Architekt", 120, kBoxLinks, 2280, kLang},
    {13, "lblArch1", "Sachbearbeitung", 120, kBoxLinks, 2520, kLang},
    {14, "lblArch2", "Adresse", 120, kBoxLinks, 2760, kLang},
    {15, "lblArch3", "Tel", 1560, kBoxLinks, 3000, kKurz},
    {17, "lblArch5", "E-mail", 6840, 7560, 3000, kKurz},
    {18, "lblPv", "Verfasser", 120, kBoxLinks, 3480, kLang},
    {19, "lblPv1", "Sachbearbeitung", 120, kBoxLinks, 3720, kLang},
    {20, "lblPv2", "Adresse", 120, kBoxLinks, 3960, kLang},
    {21, "lblPv3", "Tel", 1560, kBoxLinks, 4200, kKurz},
    {23, "lblPv5", "E-mail", 6840, 7560, 4200, kKurz},
}};

} // namespace

frmObjekt::frmObjekt(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("1_Info.hlp"), 0, eltern) {
    setObjectName(QStringLiteral("frmObjekt"));
    groesseSetzen(kBreite, kHoehe);
    // Fixing the size after groesseSetzen keeps the user from resizing the form.
    setFixedSize(size());

    // Fills the empty texts before the boxes read them, so the boxes show the defaults.
    objektVorgaben(p_.Obj, p_.Ben);
    const QFont mono = formSchrift(QStringLiteral("Lucida Console"), 9);

    // A label reaches up to its box.
    auto label = [this](const char* name, const char* text, int links, int oben, int bis) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        // The label ends 60 twips before its box: for lblObjekt, 2040 - 60 - 120 gives a width of
        // 1860 twips.
        l->setGeometry(px(links), px(oben), px(bis - 60 - links), px(kZeile));
        return l;
    };
    auto box = [this, &mono](int i, int links, int oben, int breite) {
        auto* t = new Eingabefeld(qPrintable(QStringLiteral("txtObj(%1)").arg(i)), this);
        t->setGeometry(px(links), px(oben), px(breite), px(kZeile));
        t->setFont(mono);
        t->setTextMargins(0, 0, 0, 0);
        t->auswahlBeimEintritt(0);
        // Each box is limited to the length allowed for its own object text.
        t->laengeBegrenzen(objektLaenge(i));
        t->textZeigen(qs(p_.Obj.Obj[static_cast<std::size_t>(i)]), true);
        // textEdited fires only for typing, not for textZeigen, so showing the project's text does
        // not write it back.
        connect(t, &QLineEdit::textEdited, this,
                [this, i](const QString& s) { p_.Obj.Obj[static_cast<std::size_t>(i)] = ss(s); });
        connect(t, &Eingabefeld::verlassen, this, &frmObjekt::eingabeMelden);
        txtObj[static_cast<std::size_t>(i)] = t;
    };

    for (const Zeile& z : kZeilen) {
        label(z.label, z.text, z.labelLinks, z.oben, z.boxLinks);
        box(z.index, z.boxLinks, z.oben, z.breite);
    }
    label("lblBem", "Bemerkung", 120, 4680, kBoxLinks);
    // The remark boxes stack under one label, kZeile apart: text 24 at 4680 twips, text 25 at
    // 4920, and so on up to kObjFormular - 1.
    for (int i = 24; i < kObjFormular; ++i) box(i, kBoxLinks, 4680 + kZeile * (i - 24), kLang);

    hilfeZeile();
    lblHlz->setGeometry(px(120), px(6480), px(11535), px(255));
    exitKnopf(QStringLiteral("&X"));

    // No remembered height exceeds INT_MAX, so only the position is restored and the fixed size
    // stays.
    lageHerstellen(INT_MAX); // the place only, never the size
}

void frmObjekt::aktivieren() {
    titelSetzen(QStringLiteral("Objekt"));
}

void frmObjekt::datenNeuZeigen() {
    // As when the form opens, on the texts as they are now.
    objektVorgaben(p_.Obj, p_.Ben);
    // The null entries are the texts without a box and are skipped.
    for (std::size_t i = 0; i < txtObj.size(); ++i)
        if (txtObj[i]) txtObj[i]->textZeigen(qs(p_.Obj.Obj[i]), true);
}

} // namespace vornak
