/*
 * Edits one section, number nb_ of strand p_.Sb, and shows its calculated results beside its
 * inputs. bauen creates every widget from the band tables and stores each one in its member
 * through a member pointer. Typed values go straight into the project's Teilstrecke through
 * realWert, ganzWert and textGetippt. Leaving a box reports the edit, recalculates with Ncalc and
 * refreshes the window. berechnen records which results the calculation never wrote, so those show
 * blank. The chooser lists, the heat-load window and the size window run modally inside
 * waehlerOffen_, so returning from them is not treated as a new activation.
 */
#include "ui/frmteilstr.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <climits>
#include <utility>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/berechnung.hpp"
#include "calc/dimensionierung.hpp"
#include "calc/grenzen.hpp"
#include "calc/stufenwirkung.hpp"
#include "calc/waermelast.hpp"
#include "files/stoffwertdatei.hpp"
#include "model/formatnum.hpp"
#include "model/text.hpp"
#include "model/wahlliste.hpp"
#include "output/drawingsurface.hpp"
#include "output/resist.hpp"
#include "ui/frmgroesse.hpp"
#include "ui/frmmulti.hpp"
#include "ui/frmwaermelast.hpp"

namespace vornak {

namespace {

using Art = frmTeilstr::Art;

// Inner size of the window in twips (11520 x 8415 with the frame).
constexpr int kBreite = 11400;
// This is the full height with the frame; the constructor subtracts kRahmenTwips before fixing the
// size, while the width is already the inner one.
constexpr int kHoehe = 8415;
// This is the left margin, and also the right limit: the right column, the lines and the remark
// box all end at kBreite - kRand = 11280.
constexpr int kRand = 120;
constexpr int kZeile = 285; // height of a box
constexpr int kText = 240;  // height of a label
// The two message lines start here, and the help line below them; meldungenZeigen moves the help
// line down when the messages need more height.
constexpr int kMeldungOben = 7020;
constexpr int kHilfeOben = 7590;

// The symbol area, in window twips.
constexpr int kSymLinks = 9400;
constexpr int kSymOben = 400;
constexpr int kSymBreite = 1100;
constexpr int kSymHoehe = 1100;
// The symbol's origin is passed to Resist relative to the area: 9950 - 9400 = 550 across and 650 -
// 400 = 250 down.
constexpr int kSymX0 = 9950;
constexpr int kSymY0 = 650;

// Result columns: caption and value; the right column reaches to the margin.
constexpr int kSpalte1 = 3240;
constexpr int kSpalte2 = 5880;
constexpr int kSpalte3 = 6720;
// The dp results have their caption at 8880, 1080 wide; their value box is kDpWert = 11400 - 120 -
// 8880 - 1080 = 1320 wide, so it ends at the margin, 11280.
constexpr int kSpalteDp = 8880;
constexpr int kWertBreite = 1080;
// The line of the preset step's effect, right of the step: its text lines up
// with the captions of the column at 6720, its marked background starts a
// little before them.
constexpr int kStufeLinks = 6660;
// This indent is applied through setIndent, and stufeZeigen adds it twice to the text width when
// it narrows the marked background.
constexpr int kStufeEinzug = 60;

// kKaesten gives each box one of these help lines; the lists and buttons get the plain one through
// eventFilter when they take the focus.
const char* const kHilfe = " F1 = Hilfe";
const char* const kHilfeRau = " F1 = Hilfe      F2 = Rauigkeit";
const char* const kHilfeRohr = " F1 = Hilfe      F2 = Rohr-Dimensionen";
const char* const kHilfeZeta = " F1 = Hilfe      F2 = Zeta-Werte";
const char* const kHilfeVentil = " F1 = Hilfe      F2 = geöffnete Stellorgane";
const char* const kHilfeName = " F1 = Hilfe      F6 = Einfügen Teilstrecke";

// The window band by band, top to bottom. Places in twips: left, top, width;
// labels are 240 high, boxes 285.

// Captions. Those with units of the basics get their text when the section is shown.
struct Beschriftung {
    // This points to the frmTeilstr member that receives the created label, so a single loop in
    // bauen fills every caption field.
    QLabel* frmTeilstr::*feld;
    const char* name;
    const char* text;
    int x, y, b;
};
// Several captions share a place, and only one of them is visible at a time: D, a and A at 2610, b
// and U at 2970, and kv and dpk at 5370. The empty texts are set later, by bauen, flussZeigen,
// ventilTexteZeigen or stufeZeigen.
constexpr Beschriftung kBeschriftungen[] = {
    {&frmTeilstr::lblS, "lblS", "S", kRand, 150, 180},
    {&frmTeilstr::lblR, "lblR", "N", 1740, 150, 180},
    {&frmTeilstr::lblTsbez, "lblTsbez", "Teilstr-Bez", 3840, 150, 960},
    {&frmTeilstr::lblPta, "lblPta", "Anfang", kRand, 630, 600},
    {&frmTeilstr::lbPte, "lbPte", "Ende", 1560, 630, 480},
    {&frmTeilstr::lblPar, "lblPar", "Parallel", 3360, 630, 720},
    {&frmTeilstr::lblMpin, "lblMpin", "", kRand, 990, 960},
    {&frmTeilstr::lblVpin, "lblVpin", "", 2400, 990, 960},
    {&frmTeilstr::lbMpVp, "lbMpVp", "", 4800, 990, 1020},
    {&frmTeilstr::lblRK, "lblRK", "Rohr/Kanal", kRand, 1530, 960},
    {&frmTeilstr::lblLang, "lblLang", "L [m]", kRand, 1890, 960},
    {&frmTeilstr::lblKs, "lblKs", "k [mm]", kRand, 2250, 960},
    {&frmTeilstr::lblDia, "lblDia", "D [m]", kRand, 2610, 960},
    {&frmTeilstr::lblA1, "lblA1", "a [m]", kRand, 2610, 960},
    {&frmTeilstr::lblA2, "lblA2", "b [m]", kRand, 2970, 960},
    {&frmTeilstr::lblAka, "lblAka", "A [m2]", kRand, 2610, 960},
    {&frmTeilstr::lblUka, "lblUka", "U [m]", kRand, 2970, 960},
    {&frmTeilstr::lblFlow, "lblFlow", "", kSpalte2, 1890, 2160},
    {&frmTeilstr::lblEinzel, "lblEinzel", "Einzelwiderstände", kRand, 3420, 2400},
    {&frmTeilstr::lblSto, "lblSto", "Stellorgan", kRand, 5010, 960},
    {&frmTeilstr::lblKvin, "lblKvin", "", kRand, 5370, 960},
    {&frmTeilstr::lblDpin, "lblDpin", "dpk [Pa]", kRand, 5370, 960},
    {&frmTeilstr::lblVEnr, "lblVEnr", "verwenden Stellorgan Nr.", kRand, 5730, 2160},
    {&frmTeilstr::lblVfab, "lblVfab", "", 2880, 5730, 4080},
    {&frmTeilstr::lblStufe, "lblStufe", "", kStufeLinks, 5370, kBreite - kRand - kStufeLinks},
    {&frmTeilstr::lblTot, "lblTot", "Total Teilstrecke", kRand, 6240, 2400},
    {&frmTeilstr::lblTsbem, "lblTsbem", "Bemerkung", kRand, 6630, 960},
};

// Boxes: what they hold, the name of their value in messages, their help line.
struct Kasten {
    // This points to the member that receives the box. art picks the section field the box writes
    // to, through realWert or ganzWert.
    Eingabefeld* frmTeilstr::*feld;
    const char* name;
    Art art;
    // A width of 0 is used for the name and the remark; bauen resizes both afterwards from the
    // width of a digit in the list font.
    int x, y, b;
    const char* wertName; // empty: a text box
    const char* hilfe;
};
// txtDia, txtA1 and txtAka share the place at 2580, and txtKvin and txtDpin share the one at 5340.
// geometrieZeigen and ventilBereichZeigen show one of each group. The start and end points have no
// value name, so they are text boxes.
constexpr Kasten kKaesten[] = {
    {&frmTeilstr::txtTsbez, "txtTsbez", Art::Name, 4800, 120, 0, "", kHilfeName},
    {&frmTeilstr::txtPta, "txtPta", Art::Anfang, 720, 600, 720, "", kHilfe},
    {&frmTeilstr::txtPte, "txtPte", Art::Ende, 2040, 600, 720, "", kHilfe},
    {&frmTeilstr::txtPar, "txtPar", Art::Parallel, 4080, 600, 720, "Parallel", kHilfe},
    {&frmTeilstr::txtMpin, "txtMpin", Art::Masse, 1080, 960, 1200, "m'", kHilfe},
    {&frmTeilstr::txtVpin, "txtVpin", Art::Volumen, 3360, 960, 1200, "V'", kHilfe},
    {&frmTeilstr::txtLang, "txtLang", Art::Laenge, 1080, 1860, 1200, "L", kHilfe},
    {&frmTeilstr::txtKs, "txtKs", Art::Rauigkeit, 1080, 2220, 1200, "k", kHilfeRau},
    {&frmTeilstr::txtDia, "txtDia", Art::Durchmesser, 1080, 2580, 1200, "D", kHilfeRohr},
    {&frmTeilstr::txtA1, "txtA1", Art::SeiteA, 1080, 2580, 1200, "a", kHilfe},
    {&frmTeilstr::txtA2, "txtA2", Art::SeiteB, 1080, 2940, 1200, "b", kHilfe},
    {&frmTeilstr::txtAka, "txtAka", Art::Flaeche, 1080, 2580, 1200, "A", kHilfe},
    {&frmTeilstr::txtUka, "txtUka", Art::Umfang, 1080, 2940, 1200, "U", kHilfe},
    {&frmTeilstr::txtKvin, "txtKvin", Art::Kv, 1080, 5340, 1200, "kv", kHilfeVentil},
    {&frmTeilstr::txtDpin, "txtDpin", Art::Dpk, 1080, 5340, 1200, "dpk", kHilfe},
    {&frmTeilstr::txtVEnr, "txtVEnr", Art::Nummer, 2280, 5700, 480, "Stellorgan Nr.", kHilfeVentil},
    {&frmTeilstr::txtTsbem, "txtTsbem", Art::Bemerkung, 1080, 6600, 0, "", kHilfe},
};

// Results: caption and value side by side (widths of both), the framed ones
// in bold. The right column reaches to the margin; the column at 6720 has
// narrower captions.
constexpr int kDpWert = kBreite - kRand - kSpalteDp - 1080;
struct Ergebnis {
    // The caption is placed at x, and the value at x + kopfB. Both sit 30 twips below the row top,
    // in line with the boxes.
    QLabel* frmTeilstr::*kopf; // none: a caption of the labels above
    const char* kopfName;
    const char* text;
    QLabel* frmTeilstr::*wert;
    const char* wertName;
    int x, y, kopfB, wertB;
    bool fett;
};
// For example, lbDpl has its caption at 8880, and its value runs from 9960 with a width of 1320 up
// to 11280. The first row has no caption of its own, because lbMpVp is created among the captions
// above.
constexpr Ergebnis kErgebnisse[] = {
    {nullptr, "", "", &frmTeilstr::lblMpVp, "lblMpVp", 4800, 960, 1020, kWertBreite, false},
    {&frmTeilstr::lbDh, "lbDh", "Dh [m]", &frmTeilstr::lblDh, "lblDh", kSpalte1, 1500, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbAa, "lbAa", "A [m2]", &frmTeilstr::lblAa, "lblAa", kSpalte1, 1860, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbVv, "lbVv", "v [m/s]", &frmTeilstr::lblVv, "lblVv", kSpalte1, 2220, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbPd, "lbPd", "p dyn [Pa]", &frmTeilstr::lblPd, "lblPd", kSpalte1, 2580, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbRe, "lbRe", "Re", &frmTeilstr::lblRe, "lblRe", kSpalte2, 1500, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbLamda, "lbLamda", "lamda", &frmTeilstr::lblLamda, "lblLamda", kSpalte2, 2220,
     1080, kWertBreite, false},
    {&frmTeilstr::lbRr, "lbRr", "R [Pa/m]", &frmTeilstr::lblRr, "lblRr", kSpalte2, 2580, 1080,
     kWertBreite, false},
    {&frmTeilstr::lbDpl, "lbDpl", "dpl [Pa]", &frmTeilstr::lblDpl, "lblDpl", kSpalteDp, 2940, 1080,
     kDpWert, true},
    {&frmTeilstr::lbZetot, "lbZetot", "zeta tot", &frmTeilstr::lblZetot, "lblZetot", kSpalte3, 4440,
     900, kWertBreite, false},
    {&frmTeilstr::lbDpz, "lbDpz", "dpz [Pa]", &frmTeilstr::lblDpz, "lblDpz", kSpalteDp, 4440, 1080,
     kDpWert, true},
    {&frmTeilstr::lbKvb, "lbKvb", "", &frmTeilstr::lblKvb, "lblKvb", 4200, 4980, 1080, kWertBreite,
     false},
    {&frmTeilstr::lbVE, "lbVE", "Pre", &frmTeilstr::lblVE, "lblVE", 4200, 5340, 1080, kWertBreite,
     false},
    {&frmTeilstr::lbZetav, "lbZetav", "zeta v", &frmTeilstr::lblZetav, "lblZetav", kSpalte3, 4980,
     900, kWertBreite, false},
    {&frmTeilstr::lbDpk, "lbDpk", "dpk [Pa]", &frmTeilstr::lblDpk, "lblDpk", kSpalteDp, 5700, 1080,
     kDpWert, true},
    {&frmTeilstr::lbDp, "lbDp", "dp  [Pa]", &frmTeilstr::lblDp, "lblDp", kSpalteDp, 6210, 1080,
     kDpWert, true},
};

// The arrows and "^"; "<" and ">" turn cyan while they have the focus.
struct Pfeil {
    // This is the member that receives the button; tun is connected to its clicked signal.
    QPushButton* frmTeilstr::*feld;
    const char* name;
    const char* text;
    int x;
    void (frmTeilstr::*tun)();
};

// Lines between the bands: top and right end.
constexpr std::pair<int, int> kLinien[] = {{1380, kSymLinks - 120},
                                           {3360, kBreite - kRand},
                                           {4860, kBreite - kRand},
                                           {6120, kBreite - kRand}};

// The zeta rows, 360 apart: caption, value, description, "Anzahl", count.
constexpr int kZetaOben = 3720;

} // namespace

// The chooser windows opened from here share multiLage, which is passed in from outside.
frmTeilstr::frmTeilstr(Projekt& p, Dialoge& d, FensterLage& lage, FensterLage& multiLage,
                       QWidget* eltern)
    : EbenenFenster(p, d, lage, 0, eltern), multiLage_(multiLage) {
    setObjectName(QStringLiteral("frmTeilstr"));
    // All widgets must exist before the fixed size and the remembered place are applied.
    bauen();
    setFixedSize(px(kBreite), px(kHoehe - kRahmenTwips));
    // Only the place is remembered.
    lageHerstellen(INT_MAX);
    // The name box takes the first focus.
    txtTsbez->setFocus(Qt::OtherFocusReason);
}

// Places are given in twips and converted by px. The construction order does not matter for the
// keyboard, because the Tab chain is set explicitly at the end.
void frmTeilstr::bauen() {
    const QFont mono = listenSchrift();
    QFont fett = font();
    fett.setBold(true);
    auto setze = [this](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(px(x), px(y), px(b), px(h));
    };
    auto text = [this](const char* name, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    // Strand and section with their arrows. The order of building is the order of Tab.
    auto gesperrt = [this, &fett](const char* name) {
        auto* t = new Eingabefeld(name, this);
        t->sperren(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setFont(fett);
        return t;
    };
    const Pfeil pfeile[] = {
        {&frmTeilstr::cmdPrevs, "cmdPrevs", "<", 900, &frmTeilstr::vorherigerStrang},
        {&frmTeilstr::cmdNexts, "cmdNexts", ">", 1230, &frmTeilstr::naechsterStrang},
        {&frmTeilstr::cmdPrev, "cmdPrev", "<", 2520, &frmTeilstr::vorherigeTeilstrecke},
        {&frmTeilstr::cmdNext, "cmdNext", ">", 2850, &frmTeilstr::naechsteTeilstrecke},
        {&frmTeilstr::cmdVerz, "cmdVerz", "^", 3360, &frmTeilstr::strangZeigen},
    };
    txtS = gesperrt("txtS");
    txtR = gesperrt("txtR");
    setze(txtS, 300, 120, 540, kZeile);
    setze(txtR, 1920, 120, 540, kZeile);
    // Each button gets this window as its event filter, so it sets the help line on FocusIn. Every
    // button except "^" gets the cyan focus style.
    for (const Pfeil& k : pfeile) {
        auto* b = new QPushButton(QString::fromLatin1(k.text), this);
        b->setObjectName(QString::fromLatin1(k.name));
        setze(b, k.x, 120, 300, kZeile);
        b->installEventFilter(this);
        if (k.feld != &frmTeilstr::cmdVerz)
            b->setStyleSheet(QStringLiteral("QPushButton:focus { background-color: cyan; }"));
        connect(b, &QPushButton::clicked, this, k.tun);
        this->*k.feld = b;
    }

    for (const Beschriftung& b : kBeschriftungen) {
        QLabel* l = text(b.name, QString::fromUtf8(b.text));
        setze(l, b.x, b.y, b.b, kText);
        this->*b.feld = l;
    }
    // TimTxt is the basics' time unit. flussZeigen and ventilBereichZeigen rebuild these captions
    // on every refresh, so a change of unit shows up.
    const QString tim = qs(p_.Grd.TimTxt);
    lblMpin->setText(QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
    lblVpin->setText(QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
    lblKvin->setText(QStringLiteral("kv [m3/") + tim + QStringLiteral("]"));
    lblFlow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEinzel->setFont(fett);
    lblTot->setFont(fett);
    lblStufe->setAutoFillBackground(true);
    lblStufe->setIndent(px(kStufeEinzug));
    lblStufe->setToolTip(QStringLiteral(
        "Wirkung der Voreinstellung: kv der Stufe, Druckverlust des Stellorgans mit diesem kv "
        "und Abweichung des Durchflusses (markiert über ±10 %)"));

    // The values need autoFillBackground, so that the Window colour set in meldungenZeigen can
    // mark them orange. The framed bold values are the four dp results.
    for (const Ergebnis& e : kErgebnisse) {
        if (e.kopf) {
            QLabel* k = text(e.kopfName, QString::fromUtf8(e.text));
            setze(k, e.x, e.y + 30, e.kopfB, kText);
            this->*e.kopf = k;
        }
        QLabel* w = text(e.wertName, QString());
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w->setAutoFillBackground(true);
        if (e.fett) {
            w->setFont(fett);
            w->setFrameShape(QFrame::Box);
        }
        setze(w, e.x + e.kopfB, e.y + 30, e.wertB, kText);
        this->*e.wert = w;
    }
    // lbKvb starts with the kv caption; ventilBereichZeigen sets both captions again with the
    // current time unit.
    lbKvb->setText(lblKvin->text());

    // Index 0 is passed because only the zeta and count rows use an index. Parallel and Nummer are
    // numeric with the second flag set, like the counts: their values go into Int fields.
    for (const Kasten& k : kKaesten) {
        auto* t = new Eingabefeld(k.name, this);
        setze(t, k.x, k.y, k.b, kZeile);
        t->hilfeSetzen(QString::fromUtf8(k.hilfe));
        if (*k.wertName)
            t->alsZahl(QString::fromUtf8(k.wertName),
                       k.art == Art::Parallel || k.art == Art::Nummer);
        this->*k.feld = t;
        kastenVerbinden(t, k.art, 0);
    }
    // The name and the remark: cyan while typed in, in the list font; the
    // other boxes select their first 9 characters, so that typing replaces the value.
    const int zeichen = QFontMetrics(mono).horizontalAdvance(QLatin1Char('0'));
    for (Eingabefeld* t : {txtTsbez, txtTsbem}) {
        t->setFont(mono);
        t->auswahlBeimEintritt(0);
    }
    txtTsbez->laengeBegrenzen(18);
    txtTsbez->resize(zeichen * 19 + 12, txtTsbez->height());
    txtTsbem->laengeBegrenzen(90);
    // The remark box is cut off at the right margin if 91 characters would reach past it.
    txtTsbem->resize(std::min(zeichen * 91 + 12, px(kBreite - kRand) - txtTsbem->x()),
                     txtTsbem->height());
    // The start point and the end point take at most 4 characters each.
    txtPta->laengeBegrenzen(4);
    txtPte->laengeBegrenzen(4);

    // Row i lies at 3720 + 360 * i; row 2, for example, is at 4440. Its widgets are named like
    // "txtZeta(2)", and they are connected with index i, so realWert and ganzWert map them to
    // Zeta[i] and Anz[i].
    for (int i = 0; i < kZetaSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string n = "(" + std::to_string(i) + ")";
        const int y = kZetaOben + 360 * i;
        lblZeta[k] = text(("lblZeta" + n).c_str(), QStringLiteral("zeta"));
        setze(lblZeta[k], kRand, y + 30, 480, kText);
        txtZeta[k] = new Eingabefeld(("txtZeta" + n).c_str(), this);
        txtZeta[k]->alsZahl(QStringLiteral("zeta"));
        txtZeta[k]->hilfeSetzen(QString::fromUtf8(kHilfeZeta));
        setze(txtZeta[k], 600, y, 900, kZeile);
        lblZetxt[k] = text(("lblZetxt" + n).c_str(), QString());
        setze(lblZetxt[k], 1620, y + 30, 3600, kText);
        lblAnz[k] = text(("lblAnz" + n).c_str(), QStringLiteral("Anzahl"));
        setze(lblAnz[k], 5280, y + 30, 660, kText);
        txtAnz[k] = new Eingabefeld(("txtAnz" + n).c_str(), this);
        txtAnz[k]->alsZahl(QStringLiteral("Anzahl"), true);
        txtAnz[k]->hilfeSetzen(QString::fromUtf8(kHilfe));
        setze(txtAnz[k], 5940, y, 600, kZeile);
        kastenVerbinden(txtZeta[k], Art::Zeta, i);
        kastenVerbinden(txtAnz[k], Art::Anzahl, i);
    }

    // The two lists.
    cboRK = new QComboBox(this);
    cboRK->setObjectName(QStringLiteral("cboRK"));
    cboRK->addItems(
        {QStringLiteral("Rund"), QStringLiteral("Rechteckig"), QStringLiteral("Allgemeine Form")});
    setze(cboRK, 1080, 1500, 1920, kZeile);
    connect(cboRK, &QComboBox::activated, this, [this] { formVerlassen(); });
    // The entries depend on the strand's Stref, so auffrischen clears and refills them each time.
    cboSto = new QComboBox(this);
    cboSto->setObjectName(QStringLiteral("cboSto"));
    setze(cboSto, 1080, 4980, 2880, kZeile);
    connect(cboSto, &QComboBox::activated, this, [this] { ventilVerlassen(); });
    for (QComboBox* c : {cboRK, cboSto}) c->installEventFilter(this);

    lb3 = ebenenZiffer(QStringLiteral("3"));
    lb3->setGeometry(px(kBreite - 840), 0, px(720), px(600));
    // Each line runs from the left margin to its own right end. The first one stops 120 twips
    // before the symbol area, at 9280.
    for (const auto& [y, bis] : kLinien) {
        auto* l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        setze(l, kRand, y, bis - kRand, 30);
    }

    // Each message line is (11400 - 240 - 120) / 2 = 5520 twips wide, with a gap of 120 between
    // the two.
    const int halbe = (kBreite - 2 * kRand - 120) / 2;
    lblMeld = meldungsZeile("lblMeld");
    lblMelo = meldungsZeile("lblMelo");
    setze(lblMeld, kRand, kMeldungOben, halbe, 480);
    setze(lblMelo, kRand + halbe + 120, kMeldungOben, halbe, 480);
    // Both stay hidden until meldungenZeigen shows them while the window is active.
    lblMeld->hide();
    lblMelo->hide();
    hilfeZeileUndExit(QStringLiteral("x"));
    setze(lblHlz, kRand, kHilfeOben, 4800, 255);

    picSymbol = new DrawingSurface(this, tpp());
    picSymbol->setObjectName(QStringLiteral("picSymbol"));
    picSymbol->move(px(kSymLinks), px(kSymOben));
    picSymbol->groesseTwips(kSymBreite, kSymHoehe);
    picSymbol->schrift(QStringLiteral("MS Sans Serif"), 8.25);

    // The two windows beside the flow and the size; the keys are F2 and F3 in
    // the boxes, so the buttons take no focus from them.
    cmdQ = new QPushButton(QStringLiteral("Q..."), this);
    cmdQ->setObjectName(QStringLiteral("cmdQ"));
    cmdQ->setFocusPolicy(Qt::NoFocus);
    cmdQ->setToolTip(QStringLiteral("Durchfluss aus Wärmeleistung (F2 in m' oder V')"));
    setze(cmdQ, 7020, 960, 780, kZeile);
    connect(cmdQ, &QPushButton::clicked, this, &frmTeilstr::durchflussAusLeistung);
    cmdDim = new QPushButton(QStringLiteral("Dim..."), this);
    cmdDim->setObjectName(QStringLiteral("cmdDim"));
    cmdDim->setFocusPolicy(Qt::NoFocus);
    cmdDim->setToolTip(QStringLiteral("Grösse vorschlagen (F3 in D, a oder b)"));
    setze(cmdDim, 2340, 2580, 780, kZeile);
    connect(cmdDim, &QPushButton::clicked, this, &frmTeilstr::groesseVorschlagen);
    // The F3 shortcuts are widget-scoped, so F3 only proposes a size while D, a or b has the
    // focus.
    for (Eingabefeld* k : {txtDia, txtA1, txtA2})
        connect(new QShortcut(QKeySequence(Qt::Key_F3), k, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, &frmTeilstr::groesseVorschlagen);

    // F6 in the name box inserts a section before the shown one.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), txtTsbez, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &frmTeilstr::einfuegen);

    // The keyboard goes through the bands in reading order.
    QWidget* vorher = nullptr;
    // Each widget is chained after the one before it by setTabOrder. Only the three zeta rows
    // named here are in the chain.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdPrevs,  cmdNexts, cmdPrev, cmdNext,    cmdVerz,   txtTsbez,   txtPta,    txtPte,
             txtPar,    txtMpin,  txtVpin, cboRK,      txtLang,   txtKs,      txtDia,    txtA1,
             txtA2,     txtAka,   txtUka,  txtZeta[0], txtAnz[0], txtZeta[1], txtAnz[1], txtZeta[2],
             txtAnz[2], cboSto,   txtKvin, txtDpin,    txtVEnr,   txtTsbem}) {
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    }
}

// Only the name and the remark keep their focus colouring and select nothing on entry. Every other
// box selects its first 9 characters.
void frmTeilstr::kastenVerbinden(Eingabefeld* k, Art art, int i) {
    if (art != Art::Name && art != Art::Bemerkung) {
        k->fokusFaerben(false);
        k->auswahlBeimEintritt(9);
    }
    // Text is stored on every keystroke, not when the box is left; textGetippt ignores arts that
    // are not text.
    connect(k, &QLineEdit::textEdited, this,
            [this, art](const QString& t) { textGetippt(art, t); });
    // For each art, at most one of realWert and ganzWert returns a field. An Int field receives
    // the value cast toward zero, so 2.7 becomes 2.
    connect(k, &Eingabefeld::wertGetippt, this, [this, art, i](double v) {
        if (Real* r = realWert(art, i)) *r = static_cast<Real>(v);
        if (Int* n = ganzWert(art, i)) *n = static_cast<Int>(v);
    });
    connect(k, &Eingabefeld::betreten, this, [this, k, art, i] { kastenBetreten(k, art, i); });
    connect(k, &Eingabefeld::verlassen, this, [this, k, art, i] { kastenVerlassen(k, art, i); });
    // Only these boxes open a chooser. For m' and V', waehlen goes to the heat-load window rather
    // than to a list.
    if (art == Art::Rauigkeit || art == Art::Durchmesser || art == Art::Zeta || art == Art::Kv ||
        art == Art::Nummer || art == Art::Masse || art == Art::Volumen)
        connect(k, &Eingabefeld::waehlen, this, [this, art, i] { waehlen(art, i); });
}

// ---- The section shown ------------------------------------------------------

Teilstrecke* frmTeilstr::zeile() {
    // The result is null when Sb or nb_ is out of range; every handler returns early in that case.
    if (!inRange(p_.Sb, 1, kMaxS) || !inRange(nb_, 1, kMaxN)) return nullptr;
    return &p_.T(nb_, p_.Sb);
}

Real* frmTeilstr::realWert(Art art, int i) {
    Teilstrecke* t = zeile();
    if (!t) return nullptr;
    switch (art) {
    case Art::Masse:
        return &t->Mpin;
    case Art::Volumen:
        return &t->Vpin;
    case Art::Laenge:
        return &t->Lang;
    case Art::Rauigkeit:
        return &t->Ks;
    case Art::Durchmesser:
        return &t->Dia;
    case Art::SeiteA:
        return &t->A1;
    case Art::SeiteB:
        return &t->A2;
    case Art::Flaeche:
        return &t->Aka;
    case Art::Umfang:
        return &t->Uka;
    case Art::Kv:
        return &t->Kvin;
    case Art::Dpk:
        return &t->Dpin;
    case Art::Zeta:
        // A zeta slot index outside the rows yields no field, so the typed value is dropped.
        return inRange(i, 0, kZetaSlots - 1) ? &t->Zeta[static_cast<std::size_t>(i)] : nullptr;
    default:
        return nullptr;
    }
}

Int* frmTeilstr::ganzWert(Art art, int i) {
    Teilstrecke* t = zeile();
    if (!t) return nullptr;
    switch (art) {
    case Art::Parallel:
        return &t->Par;
    case Art::Nummer:
        return &t->VEnr;
    case Art::Anzahl:
        return inRange(i, 0, kZetaSlots - 1) ? &t->Anz[static_cast<std::size_t>(i)] : nullptr;
    default:
        return nullptr;
    }
}

// Section 1's start point is stored as the end point of row 0. auffrischen reads a start point
// from the row before, T(nb_ - 1). For later sections the start box is locked, so an Anfang edit
// changes nothing there.
void frmTeilstr::textGetippt(Art art, const QString& s) {
    Teilstrecke* t = zeile();
    if (!t) return;
    const std::string text = ss(s);
    if (art == Art::Name) t->Tsbez = text;
    if (art == Art::Bemerkung) t->Tsbem = text;
    if (art == Art::Ende) t->Pte = text;
    if (art == Art::Anfang && nb_ == 1) p_.T(0, p_.Sb).Pte = text;
}

// ---- Activation and calculation --------------------------------------------

void frmTeilstr::aktivieren() {
    // unterdrueckt_ is set only while changeEvent handles a return from a chooser window.
    if (unterdrueckt_) return;
    titelSetzen(QStringLiteral("Teilstrecke"));
    if (p_.Sb < 1) p_.Sb = 1;
    if (p_.Sb > kMaxS) p_.Sb = kMaxS;
    // NbStart is a one-shot request. It is cleared once it is used, so later activations stay on
    // the current nb_.
    if (p_.NbStart > 0) {
        nb_ = p_.NbStart;
        p_.NbStart = 0;
    }
    // For example, an nb_ of 0 becomes 1, and a value above kMaxN becomes kMaxN.
    if (nb_ <= 0) nb_ = 1;
    if (nb_ > kMaxN) nb_ = kMaxN;
    berechnen();
    auffrischen();
}

namespace {

// The results the section editor shows.
constexpr Real Teilstrecke::*kErgebnisFelder[] = {
    &Teilstrecke::Mp,    &Teilstrecke::Vp,  &Teilstrecke::Dh,    &Teilstrecke::Aa,
    &Teilstrecke::Vv,    &Teilstrecke::Pd,  &Teilstrecke::Re,    &Teilstrecke::Lamda,
    &Teilstrecke::Rr,    &Teilstrecke::Dpl, &Teilstrecke::Zetot, &Teilstrecke::Dpz,
    &Teilstrecke::Zetav, &Teilstrecke::Dpk, &Teilstrecke::Dp,    &Teilstrecke::Kvb};

// A value no calculation gives: what still holds it after one was not reached.
constexpr Real kNichtErreicht = -1.17549435e-38f;

} // namespace

// Each result is first set to the sentinel, and then Ncalc runs. Any field that still holds the
// sentinel was not written: it gets its old value back and is listed in offen_. For example, if
// the calculation stops before Dpz, then Dpz, Zetav, Dpk and Dp show blank.
void frmTeilstr::berechnen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    // A calculation that stops at an error leaves the results after that
    // point as an earlier one gave them: those show blank.
    const Teilstrecke vorher = *t;
    // A refusal is said until the next box is left, on this section only.
    if (offenBei_ != std::make_pair(static_cast<int>(p_.Sb), nb_)) ablehnung_.clear();
    for (Real Teilstrecke::*f : kErgebnisFelder) t->*f = kNichtErreicht;
    bericht_ = Ncalc(p_, p_.Sb, nb_);
    offen_.clear();
    // offen_ only applies to this section; nichtErreicht checks the pair again.
    offenBei_ = {p_.Sb, nb_};
    for (Real Teilstrecke::*f : kErgebnisFelder) {
        if (t->*f != kNichtErreicht) continue;
        t->*f = vorher.*f;
        offen_.push_back(f);
    }
    meldungenZeigen();
    abbruchMelden(bericht_.abbruch);
}

// Errors go to lblMeld. Notices, with any refused number added, go to lblMelo, which turns orange
// when the report says so or when a refusal is present.
void frmTeilstr::meldungenZeigen() {
    meldungZeigen(lblMeld, bericht_.fehler, bericht_.fehlerRot, fehlerFarbe());
    // A refused number is said beside the section's notices.
    std::string hinweis = bericht_.hinweis;
    if (!ablehnung_.isEmpty()) hinweis += " " + ss(ablehnung_) + "  ";
    meldungZeigen(lblMelo, hinweis, bericht_.hinweisOrange || !ablehnung_.isEmpty(),
                  hinweisFarbe());
    // Side by side, or one across the width; as high as their text needs.
    const int unten =
        meldungenAnordnen(px(kRand), px(kBreite - 2 * kRand), px(kMeldungOben), px(480));
    hilfeZeileSetzen(px(kHilfeOben), unten);
    // The lines belong to the active editor only.
    lblMeld->setVisible(isActiveWindow());
    lblMelo->setVisible(isActiveWindow());
    // A highlight is switched off by setting the application's own Window colour again; the labels
    // fill their background, as set up in bauen.
    auto orange = [](QLabel* l, bool ja) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window,
                     ja ? hinweisFarbe() : QApplication::palette(l).color(QPalette::Window));
        l->setPalette(pal);
    };
    orange(lblRr, bericht_.hlRr);
    orange(lblDpz, bericht_.hlDpz);
    orange(lblDpk, bericht_.hlDpk);
}

// A deactivation while a chooser is open sets vomWaehler_. The next activation then sets
// unterdrueckt_ for the duration of the base handler, so that aktivieren returns at once if that
// handler calls it. The flag is reset right afterwards.
void frmTeilstr::changeEvent(QEvent* e) {
    const bool aktivierung = e->type() == QEvent::ActivationChange;
    // Coming back from the chooser list is no new activation, however the
    // window system orders the events of the two windows.
    if (aktivierung && !isActiveWindow() && waehlerOffen_) vomWaehler_ = true;
    if (aktivierung && isActiveWindow() && vomWaehler_) {
        vomWaehler_ = false;
        unterdrueckt_ = true;
    }
    EbenenFenster::changeEvent(e);
    unterdrueckt_ = false;
    // When focus goes to another ordinary window, rather than to a dialog, a modal widget or a
    // chooser, the message lines are hidden.
    if (!aktivierung || isActiveWindow()) return;
    const QWidget* aktiv = QApplication::activeWindow();
    if (!waehlerOffen_ && aktiv && aktiv != this && !qobject_cast<const QDialog*>(aktiv) &&
        !QApplication::activeModalWidget()) {
        lblMeld->hide();
        lblMelo->hide();
    }
}

// ---- Refresh -------------------------------------------------------------

void frmTeilstr::auffrischen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const int S = p_.Sb;
    anzeigeVorbereiten(p_, S, nb_);

    txtS->setText(QString::number(S));
    txtR->setText(QString::number(nb_));
    txtTsbez->textZeigen(qs(t->Tsbez));
    txtTsbem->textZeigen(qs(t->Tsbem));

    // The start point is the end point of the section before; only the first
    // section's start point is typed here.
    const bool erste = nb_ == 1;
    // The start point comes from the row before. For section 1 this is row 0, the same field
    // textGetippt writes.
    txtPta->textZeigen(qs(p_.T(nb_ - 1, S).Pte));
    txtPta->sperren(!erste);
    txtPta->setFocusPolicy(erste ? Qt::StrongFocus : Qt::NoFocus);
    txtPte->textZeigen(qs(t->Pte));

    flussZeigen();
    txtPar->wertZeigen(t->Par);
    // An RK or Sto outside the list's range leaves no entry selected (-1), rather than showing a
    // wrong one.
    cboRK->setCurrentIndex(inRange(t->RK, 0, 2) ? t->RK : -1);
    txtLang->wertZeigen(t->Lang);
    txtKs->wertZeigen(t->Ks);
    geometrieZeigen(t->RK);
    ergebnisseZeigen();

    for (std::size_t i = 0; i < kZetaSlots; ++i) {
        txtZeta[i]->wertZeigen(t->Zeta[i]);
        lblZetxt[i]->setText(qs(t->Zetxt[i]));
        txtAnz[i]->wertZeigen(t->Anz[i]);
    }

    cboSto->clear();
    for (const std::string& e : stellorganEintraege(p_.St(S).Stref)) cboSto->addItem(qs(e));
    cboSto->setCurrentIndex(inRange(t->Sto, 0, 3) ? t->Sto : -1);
    ventilBereichZeigen(t->Sto);
    ventilTexteZeigen();
    symbolZeichnen();
}

// stromFreigabe decides which of m' and V' can be typed. The result line shows the computed m'
// when no m' is typed, and the computed V' otherwise. With Tim 1 the value is multiplied by 3600;
// for example, Mp 0.25 shows as 900 with 0 decimals.
void frmTeilstr::flussZeigen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const QString tim = qs(p_.Grd.TimTxt);
    const char dez = dezimalZeichen();
    const bool stunde = p_.Grd.Tim == 1;
    lblMpin->setText(QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
    lblVpin->setText(QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
    txtMpin->wertZeigen(t->Mpin);
    txtVpin->wertZeigen(t->Vpin);
    const StromFreigabe f = stromFreigabe(*t);
    txtMpin->setEnabled(f.masse);
    txtVpin->setEnabled(f.volumen);
    // When the flow result was not reached, the caption still follows the same choice, but the
    // value is blank.
    if (nichtErreicht(&Teilstrecke::Mp)) {
        lbMpVp->setText(t->Mpin == 0 ? QStringLiteral("m' [kg/") + tim + QStringLiteral("]")
                                     : QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
        lblMpVp->clear();
    } else if (t->Mpin == 0) {
        lbMpVp->setText(QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
        lblMpVp->setText(
            qs(stunde ? formatNum(t->Mp * 3600, 8, 0, dez) : formatNum(t->Mp, 8, 3, dez)));
    } else {
        lbMpVp->setText(QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
        lblMpVp->setText(
            qs(stunde ? formatNum(t->Vp * 3600, 8, 3, dez) : formatNum(t->Vp, 8, 5, dez)));
    }
}

// An rk outside 0..2 hides all the geometry boxes. Only the form that is visible gets its values
// written.
void frmTeilstr::geometrieZeigen(int rk) {
    Teilstrecke* t = zeile();
    if (!t) return;
    for (QWidget* w : {static_cast<QWidget*>(lblDia), static_cast<QWidget*>(txtDia)})
        w->setVisible(rk == 0);
    for (QWidget* w : {static_cast<QWidget*>(lblA1), static_cast<QWidget*>(txtA1),
                       static_cast<QWidget*>(lblA2), static_cast<QWidget*>(txtA2)})
        w->setVisible(rk == 1);
    // The proposal button appears only for rk 0 and 1, which matches the check in
    // groesseVorschlagen.
    cmdDim->setVisible(rk == 0 || rk == 1); // a general form has no series
    for (QWidget* w : {static_cast<QWidget*>(lblAka), static_cast<QWidget*>(txtAka),
                       static_cast<QWidget*>(lblUka), static_cast<QWidget*>(txtUka)})
        w->setVisible(rk == 2);
    if (rk == 0) txtDia->wertZeigen(t->Dia);
    if (rk == 1) {
        txtA1->wertZeigen(t->A1);
        txtA2->wertZeigen(t->A2);
    }
    if (rk == 2) {
        txtAka->wertZeigen(t->Aka);
        txtUka->wertZeigen(t->Uka);
    }
}

// Each value is formatted 8 wide with the decimals paired with it; a result that was not reached
// shows empty. The computed kv follows the time unit in the same way as the flow.
void frmTeilstr::ergebnisseZeigen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const char dez = dezimalZeichen();
    const std::pair<QLabel*, std::pair<Real Teilstrecke::*, int>> werte[] = {
        {lblDh, {&Teilstrecke::Dh, 4}},       {lblAa, {&Teilstrecke::Aa, 6}},
        {lblVv, {&Teilstrecke::Vv, 3}},       {lblPd, {&Teilstrecke::Pd, 2}},
        {lblRe, {&Teilstrecke::Re, 0}},       {lblLamda, {&Teilstrecke::Lamda, 4}},
        {lblRr, {&Teilstrecke::Rr, 2}},       {lblDpl, {&Teilstrecke::Dpl, 0}},
        {lblZetot, {&Teilstrecke::Zetot, 2}}, {lblDpz, {&Teilstrecke::Dpz, 0}},
        {lblZetav, {&Teilstrecke::Zetav, 2}}, {lblDpk, {&Teilstrecke::Dpk, 0}},
        {lblDp, {&Teilstrecke::Dp, 0}}};
    for (const auto& [l, w] : werte)
        l->setText(nichtErreicht(w.first) ? QString()
                                          : qs(formatNum(t->*w.first, 8, w.second, dez)));
    // The flow regime goes with the friction factor.
    lblFlow->setText(nichtErreicht(&Teilstrecke::Lamda) ? QString() : qs(t->Flow));
    flussZeigen();
    lblKvb->setText(nichtErreicht(&Teilstrecke::Kvb)
                        ? QString()
                        : qs(p_.Grd.Tim == 1 ? formatNum(t->Kvb * 3600, 8, 3, dez)
                                             : formatNum(t->Kvb, 8, 6, dez)));
    stufeZeigen();
}

// After paging to another section, nothing counts as unreached until that section has been
// calculated, so the stored values show.
bool frmTeilstr::nichtErreicht(Real Teilstrecke::*f) const {
    if (offenBei_ != std::make_pair(static_cast<int>(p_.Sb), nb_)) return false;
    return std::find(offen_.begin(), offen_.end(), f) != offen_.end();
}

// When marked, the width is the text width plus twice the indent, at most the full width to the
// margin. When not marked, the label keeps its full width.
void frmTeilstr::stufeZeigen() {
    const StufenWirkung w = stufenWirkung(p_, p_.Sb, nb_);
    const QString text = qs(stufenText(w, std::string(1, dezimalZeichen())));
    lblStufe->setText(text);
    // Marked, the background reaches only as far as the text.
    const bool markiert = abweichungAuffaellig(w);
    QPalette pal = lblStufe->palette();
    pal.setColor(QPalette::Window, markiert
                                       ? hinweisFarbe()
                                       : QApplication::palette(lblStufe).color(QPalette::Window));
    lblStufe->setPalette(pal);
    const int breite = px(kBreite - kRand - kStufeLinks);
    const int noetig = lblStufe->fontMetrics().horizontalAdvance(text) + px(2 * kStufeEinzug);
    lblStufe->resize(markiert ? std::min(noetig, breite) : breite, lblStufe->height());
}

// The valve mode decides which of kv input, computed kv, valve number and dpk input are visible.
// Only the visible boxes get their values written.
void frmTeilstr::ventilBereichZeigen(int sto) {
    Teilstrecke* t = zeile();
    if (!t) return;
    const VentilBereich b = ventilBereich(sto);
    const QString kv = QStringLiteral("kv [m3/") + qs(p_.Grd.TimTxt) + QStringLiteral("]");
    txtKvin->setVisible(b.kvEingabe);
    lblKvin->setVisible(b.kvEingabe);
    lblKvin->setText(kv);
    lbKvb->setVisible(b.kvBerechnet);
    lblKvb->setVisible(b.kvBerechnet);
    lbKvb->setText(kv);
    for (QWidget* w : {static_cast<QWidget*>(txtVEnr), static_cast<QWidget*>(lblVEnr),
                       static_cast<QWidget*>(lblVfab), static_cast<QWidget*>(lbVE),
                       static_cast<QWidget*>(lblVE)})
        w->setVisible(b.nummer);
    txtDpin->setVisible(b.dpEingabe);
    lblDpin->setVisible(b.dpEingabe);
    if (b.kvEingabe) txtKvin->wertZeigen(t->Kvin);
    if (b.nummer) txtVEnr->wertZeigen(t->VEnr);
    if (b.dpEingabe) txtDpin->wertZeigen(t->Dpin);
}

// p_.Sto is only indexed when VEnr lies in 0..kMaxV; otherwise the maker line is blank.
void frmTeilstr::ventilTexteZeigen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    // A typed slot number that no calculation has corrected yet names nothing.
    lblVfab->setText(inRange(t->VEnr, 0, kMaxV) ? qs(p_.Sto[static_cast<std::size_t>(t->VEnr)].Vfab)
                                                : QString());
    lblVE->setText(qs(t->VE));
}

void frmTeilstr::symbolZeichnen() {
    // The white area from (9400, 400) to (10500, 1500) of the window, with the
    // symbol's axis at x 9950 and its row from y 650, in the area's coordinates.
    picSymbol->cls();
    Resist(*picSymbol, p_, kSymX0 - kSymLinks, kSymY0 - kSymOben, 720, 300, 600, p_.Sb, nb_, 1,
           dezimalZeichen());
}

// ---- Entering and leaving the boxes -----------------------------------------

void frmTeilstr::kastenBetreten(Eingabefeld* k, Art art, int i) {
    if (art == Art::Name) {
        nameFokus();
        return;
    }
    Teilstrecke* t = zeile();
    if (!t) return;
    const auto z = static_cast<std::size_t>(i);
    if (art == Art::Zeta) zeta_.fokusWert = t->Zeta[z];
    if (art == Art::Anzahl && t->Anz[z] == 0 && t->Zeta[z] != 0) {
        t->Anz[z] = 1;
        k->wertZeigen(1);
    }
}

// The calculation must run before the refresh, because auffrischen shows the results that
// berechnen has just written.
void frmTeilstr::nameFokus() {
    berechnen();
    auffrischen();
    angleichen();
}

// The box's refusal is kept for the messages. The name only recalculates, and the remark neither
// recalculates nor refreshes. A typed m' locks V' unless it is 0, and the other way round. When
// zetaVerlassen returns true, the zeta description is cleared.
void frmTeilstr::kastenVerlassen(Eingabefeld* k, Art art, int i) {
    Teilstrecke* t = zeile();
    if (!t) return;
    ablehnung_ = k->ablehnung();
    switch (art) {
    case Art::Name:
        eingabeMelden();
        berechnen();
        angleichen();
        return;
    case Art::Bemerkung:
        eingabeMelden();
        return;
    case Art::Masse:
        txtVpin->setEnabled(t->Mpin == 0);
        break;
    case Art::Volumen:
        txtMpin->setEnabled(t->Vpin == 0);
        break;
    case Art::Zeta:
        if (zetaVerlassen(*t, i, zeta_)) lblZetxt[static_cast<std::size_t>(i)]->clear();
        break;
    default:
        break;
    }
    eingabeMelden();
    berechnen();
    auffrischen();
    angleichen();
}

// A list with no selection (-1) commits nothing. The geometry boxes switch before RK is stored and
// the section is recalculated.
void frmTeilstr::formVerlassen() {
    Teilstrecke* t = zeile();
    const int rk = cboRK->currentIndex();
    if (!t || rk < 0) return;
    geometrieZeigen(rk);
    t->RK = static_cast<Int>(rk);
    eingabeMelden();
    berechnen();
    auffrischen();
    angleichen();
}

// auffrischen would clear and refill cboSto, so only the parts that depend on the valve mode are
// redrawn here.
void frmTeilstr::ventilVerlassen() {
    Teilstrecke* t = zeile();
    const int sto = cboSto->currentIndex();
    if (!t || sto < 0) return;
    ventilBereichZeigen(sto);
    t->Sto = static_cast<Int>(sto);
    eingabeMelden();
    berechnen();
    angleichen();
    // All results, the computed kv included, follow the new mode.
    ergebnisseZeigen();
    ventilTexteZeigen();
    symbolZeichnen();
}

// Focus that leaves because of a window change or a popup does not commit. Opening a list's own
// popup would otherwise count as leaving it before anything is chosen.
bool frmTeilstr::eventFilter(QObject* o, QEvent* e) {
    // The lists and the buttons: the help line, and leaving a list chooses its entry.
    const QEvent::Type typ = e->type();
    if (typ == QEvent::FocusIn) {
        lblHlz->setText(QString::fromUtf8(kHilfe));
    } else if (typ == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        const bool mitFenster = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
        if (!mitFenster && o == cboRK) formVerlassen();
        if (!mitFenster && o == cboSto) ventilVerlassen();
    }
    return EbenenFenster::eventFilter(o, e);
}

// ---- Choosers, insert, paging -----------------------------------------------

std::optional<std::string> frmTeilstr::liste(const char* schluessel) {
    frmMulti m(p_, d_, multiLage_, schluessel, this);
    waehlerOffen_ = true;
    const std::optional<std::string> wahl = m.exec();
    waehlerOffen_ = false;
    // Back in this window, with the focus in the box that asked.
    activateWindow();
    return wahl;
}

// Choosing records an edit but does not recalculate. For zeta, gewaehlt[z] is reset before the
// list opens, so a cancel leaves it at 0.
void frmTeilstr::waehlen(Art art, int i) {
    Teilstrecke* t = zeile();
    if (!t) return;
    const char dez = dezimalZeichen();
    const auto z = static_cast<std::size_t>(i);
    if (art == Art::Masse || art == Art::Volumen) {
        durchflussAusLeistung();
        return;
    }
    if (art == Art::Rauigkeit) {
        const auto wahl = liste("Rau");
        if (!wahl) return;
        t->Ks = rauAusZeile(*wahl, dez);
        txtKs->wertZeigen(t->Ks);
    } else if (art == Art::Durchmesser) {
        const auto wahl = liste("Rohr");
        if (!wahl) return;
        t->Dia = rohrAusZeile(*wahl);
        txtDia->wertZeigen(t->Dia);
    } else if (art == Art::Zeta) {
        zeta_.gewaehlt[z] = 0;
        const auto wahl = liste("Zeta");
        if (!wahl) return;
        t->Zeta[z] = zetaAusZeile(*wahl);
        t->Zetxt[z] = zetaTextAusZeile(*wahl);
        txtZeta[z]->wertZeigen(t->Zeta[z]);
        lblZetxt[z]->setText(qs(t->Zetxt[z]));
        zeta_.gewaehlt[z] = t->Zeta[z];
        // The box gets the focus back with the picked value: the description
        // stays as long as that value does.
        zeta_.fokusWert = t->Zeta[z];
    } else if (art == Art::Nummer || art == Art::Kv) {
        const auto wahl = liste("Ventil");
        if (!wahl) return;
        if (art == Art::Kv) {
            // The list shows kvs per hour; the box holds kv in the basics' time unit.
            const float kvs = kvsAusZeile(*wahl, dez);
            // For example, kvs 36 from the list is entered as 0.01 when the basics are not per
            // hour.
            t->Kvin = p_.Grd.Tim == 1 ? kvs : static_cast<float>(kvs / 3600.0);
            txtKvin->wertZeigen(t->Kvin);
        }
        const int nr = ventilNrAusZeile(*wahl);
        // A valve number outside ±32000 is stored as 0.
        t->VEnr = static_cast<Int>(inRange(nr, -32000, 32000) ? nr : 0);
        txtVEnr->wertZeigen(t->VEnr);
        ventilTexteZeigen();
    }
    // A choice from a list is an edit; the recalculation follows when the box is left.
    eingabeMelden();
}

// This uses the same bracket as liste, for windows that are not chooser lists.
void frmTeilstr::modalZeigen(const std::function<void()>& zeigen) {
    waehlerOffen_ = true;
    zeigen();
    waehlerOffen_ = false;
    // Back in this window, with the focus in the box that asked.
    activateWindow();
}

// The section is looked up again after the window closes, and a cancelled window enters nothing.
// The focus is checked before the refresh, because the refresh can lock the box that had it.
void frmTeilstr::durchflussAusLeistung() {
    if (!zeile()) return;
    // The table is read when it is needed; without it c_p can still be typed.
    Stoffwerte stoffe;
    const DateiMeldung m = StoffwerteLesen(stoffe, p_.ProgPfad);
    std::optional<WaermelastErgebnis> e;
    modalZeigen([&] {
        frmWaermelast f(p_, d_, waermeLage_, stoffe, m.ok ? std::string() : m.text, this);
        e = f.exec();
    });
    Teilstrecke* t = zeile();
    if (!e || !t) return;
    const bool imFluss = focusWidget() == txtMpin || focusWidget() == txtVpin;
    stromEintragen(*t, e->masse, e->eintrag);
    eingabeMelden();
    berechnen();
    auffrischen();
    angleichen();
    // The box that asked may be locked now: the one with the flow takes the focus.
    if (imFluss) (e->masse ? txtMpin : txtVpin)->setFocus(Qt::OtherFocusReason);
}

// Only round and rectangular sections get a proposal. If the limits file fails, its message is
// shown and the window still opens with whatever grenzen holds.
void frmTeilstr::groesseVorschlagen() {
    Teilstrecke* t = zeile();
    if (!t || !inRange(t->RK, 0, 1)) return;
    Auslegungsgrenzen grenzen;
    const GrenzenMeldung m = grenzenLesen(grenzenOrdner(p_.ProgPfad), grenzen);
    if (!m.ok) nachricht(qs(m.text), QStringLiteral("Grösse vorschlagen"));
    // The proposal starts from what the boxes hold now.
    berechnen();
    std::optional<Groesse> g;
    modalZeigen([&] {
        frmGroesse f(p_, d_, groesseLage_, p_.Sb, nb_, grenzen, this);
        g = f.exec();
    });
    t = zeile();
    if (!g || !t) return;
    vornak::groesseSetzen(*t, *g);
    // A roughness is preset from the basics after the size is taken over.
    rauigkeitVorgeben(*t, p_.Grd);
    eingabeMelden();
    berechnen();
    auffrischen();
    angleichen();
}

// The insertion happens before section nb_, and nb_ stays the same. When the strand is full,
// nothing changes except the message.
void frmTeilstr::einfuegen() {
    if (!zeile()) return;
    if (!teilstreckeDavorEinfuegen(p_, p_.Sb, nb_)) {
        nachricht(QStringLiteral("Einfügen nicht möglich, zu viele Teilstrecken"),
                  QStringLiteral("Teilstrecke einfügen"));
        return;
    }
    eingabeMelden();
    auffrischen();
    angleichen();
}

// The focus moves to the arrow first, so the box being left commits to its own section before nb_
// changes. A step out of 1..kMaxN keeps nb_; for example, "<" on section 1 stays on 1.
void frmTeilstr::abschnitt(int richtung) {
    // As with a click: the box left behind is left on the section it belongs to.
    (richtung < 0 ? cmdPrev : cmdNext)->setFocus(Qt::OtherFocusReason);
    const int neu = nb_ + richtung;
    if (inRange(neu, 1, kMaxN)) nb_ = neu;
    txtR->setText(QString::number(nb_));
    // The name box's focus recalculates and shows the section; when it has the
    // focus already, or the window is not active, that is done here.
    const bool hatte = txtTsbez->hasFocus();
    // If the name box already had the focus, or could not take it, betreten does not fire, so
    // nameFokus is called directly.
    txtTsbez->setFocus(Qt::OtherFocusReason);
    if (hatte || !txtTsbez->hasFocus()) nameFokus();
}

// A step out of 1..kMaxS keeps Sb. nb_ is clamped to the new strand's section count: for example,
// 7 becomes 4 in a strand with 4 sections, and an empty strand gives 1. Paging the strand
// refreshes without recalculating.
void frmTeilstr::strang(int richtung) {
    (richtung < 0 ? cmdPrevs : cmdNexts)->setFocus(Qt::OtherFocusReason);
    const int neu = p_.Sb + richtung;
    if (inRange(neu, 1, kMaxS)) p_.Sb = static_cast<Int>(neu);
    const int nts = anzahlTs(p_, p_.Sb);
    if (nb_ > nts) nb_ = nts;
    if (nb_ <= 0) nb_ = 1;
    cmdPrev->setFocus(Qt::OtherFocusReason);
    auffrischen();
    angleichen();
}

void frmTeilstr::vorherigeTeilstrecke() {
    abschnitt(-1);
}

void frmTeilstr::naechsteTeilstrecke() {
    abschnitt(+1);
}

void frmTeilstr::vorherigerStrang() {
    strang(-1);
}

void frmTeilstr::naechsterStrang() {
    strang(+1);
}

} // namespace vornak
