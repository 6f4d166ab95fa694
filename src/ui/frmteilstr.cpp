#include "ui/frmteilstr.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <climits>
#include <cmath>

#include "basis/anzeige.hpp"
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

// Inner size of the window in twips (11520 x 8415 with the frame).
constexpr int kBreite = 11400;
constexpr int kHoehe = 8415;
constexpr int kRand = 120;
constexpr int kZeile = 285; // height of a box
constexpr int kText = 240;  // height of a label
constexpr int kMeldungOben = 7020;
constexpr int kHilfeOben = 7590;

// The symbol area, in window twips.
constexpr int kSymLinks = 9400;
constexpr int kSymOben = 400;
constexpr int kSymBreite = 1100;
constexpr int kSymHoehe = 1100;
constexpr int kSymX0 = 9950;
constexpr int kSymY0 = 650;

// Result columns: caption and value.
constexpr int kSpalte1 = 3240;
constexpr int kSpalte2 = 5880;
constexpr int kSpalteDp = 8880;
constexpr int kWertBreite = 1080;
constexpr int kKopfBreite = 1080;
// The line of the preset step's effect, right of the step: its text lines up
// with the captions of the column at 6720, its marked background starts a
// little before them.
constexpr int kStufeLinks = 6660;
constexpr int kStufeEinzug = 60;

const QString kHilfe = QStringLiteral(" F1 = Hilfe");

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

bool mitDemFenster(const QEvent* e) {
    // Focus that comes and goes with the window (another window, a message box,
    // the chooser list, a list's popup) is no entering or leaving of a box.
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

} // namespace

frmTeilstr::frmTeilstr(Projekt& p, Dialoge& d, FensterLage& lage, FensterLage& multiLage,
                       QWidget* eltern)
    : EbenenFenster(p, d, lage, 0, eltern), multiLage_(multiLage) {
    setObjectName(QStringLiteral("frmTeilstr"));
    const QFont mono = listenSchrift();
    QFont fett = font();
    fett.setBold(true);
    const QString tim = qs(p_.Grd.TimTxt);

    auto setze = [this](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(px(x), px(y), px(b), px(h));
    };
    auto linie = [this, &setze](int y, int bis) {
        auto* l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        setze(l, kRand, y, bis - kRand, 30);
    };
    auto gesperrt = [this, &fett](const char* name) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setFont(fett);
        feldFarbe(t, gesperrtFarbe());
        return t;
    };

    // Strand and section with their arrows, the name.
    lblS = text("lblS", QStringLiteral("S"));
    txtS = gesperrt("txtS");
    cmdPrevs = knopf(this, "cmdPrevs", QStringLiteral("<"));
    cmdNexts = knopf(this, "cmdNexts", QStringLiteral(">"));
    lblR = text("lblR", QStringLiteral("N"));
    txtR = gesperrt("txtR");
    cmdPrev = knopf(this, "cmdPrev", QStringLiteral("<"));
    cmdNext = knopf(this, "cmdNext", QStringLiteral(">"));
    cmdVerz = knopf(this, "cmdVerz", QStringLiteral("^"));
    for (QPushButton* b : {cmdPrevs, cmdNexts, cmdPrev, cmdNext}) {
        b->setStyleSheet(QStringLiteral("QPushButton:focus { background-color: cyan; }"));
        b->installEventFilter(this);
    }
    cmdVerz->installEventFilter(this);
    connect(cmdPrevs, &QPushButton::clicked, this, &frmTeilstr::vorherigerStrang);
    connect(cmdNexts, &QPushButton::clicked, this, &frmTeilstr::naechsterStrang);
    connect(cmdPrev, &QPushButton::clicked, this, &frmTeilstr::vorherigeTeilstrecke);
    connect(cmdNext, &QPushButton::clicked, this, &frmTeilstr::naechsteTeilstrecke);
    connect(cmdVerz, &QPushButton::clicked, this, &frmTeilstr::strangZeigen);
    lblTsbez = text("lblTsbez", QStringLiteral("Teilstr-Bez"));
    txtTsbez = kasten("txtTsbez", Art::Name, 0,
                      QStringLiteral(" F1 = Hilfe      F6 = Einfügen Teilstrecke"));
    txtTsbez->setFont(mono);
    txtTsbez->setMaxLength(18);
    lb3 = ebenenZiffer(QStringLiteral("3"));

    // Points, parallel paths and flows.
    lblPta = text("lblPta", QStringLiteral("Anfang"));
    txtPta = kasten("txtPta", Art::Anfang);
    txtPta->setMaxLength(4);
    lbPte = text("lbPte", QStringLiteral("Ende"));
    txtPte = kasten("txtPte", Art::Ende);
    txtPte->setMaxLength(4);
    lblPar = text("lblPar", QStringLiteral("Parallel"));
    txtPar = kasten("txtPar", Art::Parallel);
    lblMpin = text("lblMpin", QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
    txtMpin = kasten("txtMpin", Art::Masse);
    lblVpin = text("lblVpin", QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
    txtVpin = kasten("txtVpin", Art::Volumen);
    lbMpVp = text("lbMpVp", QString());
    lblMpVp = wert("lblMpVp");
    // The two windows beside the flow and the size; the keys are F2 and F3 in
    // the boxes, so the buttons take no focus from them.
    cmdQ = knopf(this, "cmdQ", QStringLiteral("Q..."));
    cmdQ->setFocusPolicy(Qt::NoFocus);
    cmdQ->setToolTip(QStringLiteral("Durchfluss aus Wärmeleistung (F2 in m' oder V')"));
    connect(cmdQ, &QPushButton::clicked, this, &frmTeilstr::durchflussAusLeistung);

    // Cross-section, length, roughness and the friction results.
    lblRK = text("lblRK", QStringLiteral("Rohr/Kanal"));
    cboRK = new QComboBox(this);
    cboRK->setObjectName(QStringLiteral("cboRK"));
    cboRK->addItems(
        {QStringLiteral("Rund"), QStringLiteral("Rechteckig"), QStringLiteral("Allgemeine Form")});
    cboRK->installEventFilter(this);
    connect(cboRK, &QComboBox::activated, this, [this] { formVerlassen(); });
    lblLang = text("lblLang", QStringLiteral("L [m]"));
    txtLang = kasten("txtLang", Art::Laenge);
    lblKs = text("lblKs", QStringLiteral("k [mm]"));
    txtKs = kasten("txtKs", Art::Rauigkeit, 0, QStringLiteral(" F1 = Hilfe      F2 = Rauigkeit"));
    lblDia = text("lblDia", QStringLiteral("D [m]"));
    txtDia = kasten("txtDia", Art::Durchmesser, 0,
                    QStringLiteral(" F1 = Hilfe      F2 = Rohr-Dimensionen"));
    lblA1 = text("lblA1", QStringLiteral("a [m]"));
    txtA1 = kasten("txtA1", Art::SeiteA);
    lblA2 = text("lblA2", QStringLiteral("b [m]"));
    txtA2 = kasten("txtA2", Art::SeiteB);
    lblAka = text("lblAka", QStringLiteral("A [m2]"));
    txtAka = kasten("txtAka", Art::Flaeche);
    lblUka = text("lblUka", QStringLiteral("U [m]"));
    txtUka = kasten("txtUka", Art::Umfang);
    cmdDim = knopf(this, "cmdDim", QStringLiteral("Dim..."));
    cmdDim->setFocusPolicy(Qt::NoFocus);
    cmdDim->setToolTip(QStringLiteral("Grösse vorschlagen (F3 in D, a oder b)"));
    connect(cmdDim, &QPushButton::clicked, this, &frmTeilstr::groesseVorschlagen);
    lbDh = text("lbDh", QStringLiteral("Dh [m]"));
    lblDh = wert("lblDh");
    lbAa = text("lbAa", QStringLiteral("A [m2]"));
    lblAa = wert("lblAa");
    lbVv = text("lbVv", QStringLiteral("v [m/s]"));
    lblVv = wert("lblVv");
    lbPd = text("lbPd", QStringLiteral("p dyn [Pa]"));
    lblPd = wert("lblPd");
    lbRe = text("lbRe", QStringLiteral("Re"));
    lblRe = wert("lblRe");
    lblFlow = text("lblFlow", QString());
    lblFlow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbLamda = text("lbLamda", QStringLiteral("lamda"));
    lblLamda = wert("lblLamda");
    lbRr = text("lbRr", QStringLiteral("R [Pa/m]"));
    lblRr = wert("lblRr");
    lbDpl = text("lbDpl", QStringLiteral("dpl [Pa]"));
    lblDpl = wert("lblDpl", true);

    // Single resistances.
    lblEinzel = text("lblEinzel", QStringLiteral("Einzelwiderstände"));
    lblEinzel->setFont(fett);
    for (int i = 0; i < kZetaSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string n = "(" + std::to_string(i) + ")";
        lblZeta[k] = text(("lblZeta" + n).c_str(), QStringLiteral("zeta"));
        txtZeta[k] = kasten(("txtZeta" + n).c_str(), Art::Zeta, i,
                            QStringLiteral(" F1 = Hilfe      F2 = Zeta-Werte"));
        lblZetxt[k] = text(("lblZetxt" + n).c_str(), QString());
        lblAnz[k] = text(("lblAnz" + n).c_str(), QStringLiteral("Anzahl"));
        txtAnz[k] = kasten(("txtAnz" + n).c_str(), Art::Anzahl, i);
    }
    lbZetot = text("lbZetot", QStringLiteral("zeta tot"));
    lblZetot = wert("lblZetot");
    lbDpz = text("lbDpz", QStringLiteral("dpz [Pa]"));
    lblDpz = wert("lblDpz", true);

    // The control valve.
    lblSto = text("lblSto", QStringLiteral("Stellorgan"));
    cboSto = new QComboBox(this);
    cboSto->setObjectName(QStringLiteral("cboSto"));
    cboSto->installEventFilter(this);
    connect(cboSto, &QComboBox::activated, this, [this] { ventilVerlassen(); });
    const QString ventilHilfe = QStringLiteral(" F1 = Hilfe      F2 = geöffnete Stellorgane");
    lblKvin = text("lblKvin", QStringLiteral("kv [m3/") + tim + QStringLiteral("]"));
    txtKvin = kasten("txtKvin", Art::Kv, 0, ventilHilfe);
    lblDpin = text("lblDpin", QStringLiteral("dpk [Pa]"));
    txtDpin = kasten("txtDpin", Art::Dpk);
    lbKvb = text("lbKvb", QStringLiteral("kv [m3/") + tim + QStringLiteral("]"));
    lblKvb = wert("lblKvb");
    lbZetav = text("lbZetav", QStringLiteral("zeta v"));
    lblZetav = wert("lblZetav");
    lbDpk = text("lbDpk", QStringLiteral("dpk [Pa]"));
    lblDpk = wert("lblDpk", true);
    lblVEnr = text("lblVEnr", QStringLiteral("verwenden Stellorgan Nr."));
    txtVEnr = kasten("txtVEnr", Art::Nummer, 0, ventilHilfe);
    lblVfab = text("lblVfab", QString());
    lbVE = text("lbVE", QStringLiteral("Pre"));
    lblVE = text("lblVE", QString());
    lblStufe = text("lblStufe", QString());
    lblStufe->setAutoFillBackground(true);
    lblStufe->setIndent(px(kStufeEinzug));
    lblStufe->setToolTip(QStringLiteral(
        "Wirkung der Voreinstellung: kv der Stufe, Druckverlust des Stellorgans mit diesem kv "
        "und Abweichung des Durchflusses (markiert über ±10 %)"));

    // Total, remark, messages, help line.
    lblTot = text("lblTot", QStringLiteral("Total Teilstrecke"));
    lblTot->setFont(fett);
    lbDp = text("lbDp", QStringLiteral("dp  [Pa]"));
    lblDp = wert("lblDp", true);
    lblTsbem = text("lblTsbem", QStringLiteral("Bemerkung"));
    txtTsbem = kasten("txtTsbem", Art::Bemerkung);
    txtTsbem->setFont(mono);
    txtTsbem->setMaxLength(90);
    lblMeld = meldungsZeile("lblMeld");
    lblMelo = meldungsZeile("lblMelo");
    lblMeld->hide();
    lblMelo->hide();
    hilfeZeileUndExit(QStringLiteral("x"));

    picSymbol = new DrawingSurface(this, tpp());
    picSymbol->setObjectName(QStringLiteral("picSymbol"));
    picSymbol->move(px(kSymLinks), px(kSymOben));
    picSymbol->groesseTwips(kSymBreite, kSymHoehe);
    picSymbol->schrift(QStringLiteral("MS Sans Serif"), 8.25);

    // ---- Placement: bands from top to bottom ----
    const int zeichen = QFontMetrics(mono).horizontalAdvance(QLatin1Char('0'));
    const int kl = 300; // arrow buttons
    setze(lblS, kRand, 150, 180, kText);
    setze(txtS, 300, 120, 540, kZeile);
    setze(cmdPrevs, 900, 120, kl, kZeile);
    setze(cmdNexts, 1230, 120, kl, kZeile);
    setze(lblR, 1740, 150, 180, kText);
    setze(txtR, 1920, 120, 540, kZeile);
    setze(cmdPrev, 2520, 120, kl, kZeile);
    setze(cmdNext, 2850, 120, kl, kZeile);
    setze(cmdVerz, 3360, 120, kl, kZeile);
    setze(lblTsbez, 3840, 150, 960, kText);
    setze(txtTsbez, 4800, 120, 0, kZeile);
    txtTsbez->resize(zeichen * 19 + 12, txtTsbez->height());
    lb3->setGeometry(px(kBreite - 840), 0, px(720), px(600));

    setze(lblPta, kRand, 630, 600, kText);
    setze(txtPta, 720, 600, 720, kZeile);
    setze(lbPte, 1560, 630, 480, kText);
    setze(txtPte, 2040, 600, 720, kZeile);
    setze(lblPar, 3360, 630, 720, kText);
    setze(txtPar, 4080, 600, 720, kZeile);

    setze(lblMpin, kRand, 990, 960, kText);
    setze(txtMpin, 1080, 960, 1200, kZeile);
    setze(lblVpin, 2400, 990, 960, kText);
    setze(txtVpin, 3360, 960, 1200, kZeile);
    setze(lbMpVp, 4800, 990, 1020, kText);
    setze(lblMpVp, 5820, 990, kWertBreite, kText);
    setze(cmdQ, 7020, 960, 780, kZeile);
    linie(1380, kSymLinks - 120);

    // Geometry band: inputs left, results in two columns, dpl right.
    auto eingabe = [&](QLabel* l, QWidget* w, int y, int b = 1200) {
        setze(l, kRand, y + 30, 960, kText);
        setze(w, 1080, y, b, kZeile);
    };
    auto ergebnis = [&](QLabel* l, QLabel* v, int x, int y) {
        const bool rechts = x == kSpalteDp;
        const int kopf = rechts ? kKopfBreite : x >= 6720 ? 900 : kKopfBreite;
        const int w = rechts ? kBreite - kRand - x - kopf : kWertBreite;
        setze(l, x, y + 30, kopf, kText);
        setze(v, x + kopf, y + 30, w, kText);
    };
    eingabe(lblRK, cboRK, 1500, 1920);
    eingabe(lblLang, txtLang, 1860);
    eingabe(lblKs, txtKs, 2220);
    eingabe(lblDia, txtDia, 2580);
    eingabe(lblA1, txtA1, 2580);
    eingabe(lblA2, txtA2, 2940);
    eingabe(lblAka, txtAka, 2580);
    eingabe(lblUka, txtUka, 2940);
    setze(cmdDim, 2340, 2580, 780, kZeile);
    ergebnis(lbDh, lblDh, kSpalte1, 1500);
    ergebnis(lbAa, lblAa, kSpalte1, 1860);
    ergebnis(lbVv, lblVv, kSpalte1, 2220);
    ergebnis(lbPd, lblPd, kSpalte1, 2580);
    ergebnis(lbRe, lblRe, kSpalte2, 1500);
    setze(lblFlow, kSpalte2, 1890, kKopfBreite + kWertBreite, kText);
    ergebnis(lbLamda, lblLamda, kSpalte2, 2220);
    ergebnis(lbRr, lblRr, kSpalte2, 2580);
    ergebnis(lbDpl, lblDpl, kSpalteDp, 2940);
    linie(3360, kBreite - kRand);

    // Single resistances.
    setze(lblEinzel, kRand, 3420, 2400, kText);
    for (std::size_t i = 0; i < kZetaSlots; ++i) {
        const int y = 3720 + 360 * static_cast<int>(i);
        setze(lblZeta[i], kRand, y + 30, 480, kText);
        setze(txtZeta[i], 600, y, 900, kZeile);
        setze(lblZetxt[i], 1620, y + 30, 3600, kText);
        setze(lblAnz[i], 5280, y + 30, 660, kText);
        setze(txtAnz[i], 5940, y, 600, kZeile);
    }
    ergebnis(lbZetot, lblZetot, 6720, 4440);
    ergebnis(lbDpz, lblDpz, kSpalteDp, 4440);
    linie(4860, kBreite - kRand);

    // Control valve.
    eingabe(lblSto, cboSto, 4980, 2880);
    eingabe(lblKvin, txtKvin, 5340);
    eingabe(lblDpin, txtDpin, 5340);
    setze(lblVEnr, kRand, 5730, 2160, kText);
    setze(txtVEnr, 2280, 5700, 480, kZeile);
    setze(lblVfab, 2880, 5730, 4080, kText);
    ergebnis(lbKvb, lblKvb, 4200, 4980);
    ergebnis(lbVE, lblVE, 4200, 5340);
    setze(lblStufe, kStufeLinks, 5370, kBreite - kRand - kStufeLinks, kText);
    ergebnis(lbZetav, lblZetav, 6720, 4980);
    ergebnis(lbDpk, lblDpk, kSpalteDp, 5700);
    linie(6120, kBreite - kRand);

    // Total and remark.
    setze(lblTot, kRand, 6240, 2400, kText);
    ergebnis(lbDp, lblDp, kSpalteDp, 6210);
    setze(lblTsbem, kRand, 6630, 960, kText);
    setze(txtTsbem, 1080, 6600, 0, kZeile);
    txtTsbem->resize(std::min(zeichen * 91 + 12, px(kBreite - kRand) - txtTsbem->x()),
                     txtTsbem->height());

    const int halbe = (kBreite - 2 * kRand - 120) / 2;
    setze(lblMeld, kRand, kMeldungOben, halbe, 480);
    setze(lblMelo, kRand + halbe + 120, kMeldungOben, halbe, 480);
    setze(lblHlz, kRand, kHilfeOben, 4800, 255);

    // The keyboard goes through the bands in reading order.
    QWidget* vorher = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdPrevs,  cmdNexts, cmdPrev, cmdNext,    cmdVerz,   txtTsbez,   txtPta,    txtPte,
             txtPar,    txtMpin,  txtVpin, cboRK,      txtLang,   txtKs,      txtDia,    txtA1,
             txtA2,     txtAka,   txtUka,  txtZeta[0], txtAnz[0], txtZeta[1], txtAnz[1], txtZeta[2],
             txtAnz[2], cboSto,   txtKvin, txtDpin,    txtVEnr,   txtTsbem}) {
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    }

    setFixedSize(px(kBreite), px(kHoehe - kRahmenTwips));
    // Only the place is remembered.
    lageHerstellen(INT_MAX);
    txtTsbez->setFocus(Qt::OtherFocusReason);
}

// ---- Building -------------------------------------------------------------

QLineEdit* frmTeilstr::kasten(const char* name, Art art, int i, const QString& hilfe) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(name));
    t->installEventFilter(this);
    Kasten k;
    k.feld = t;
    k.art = art;
    k.i = i;
    k.hilfe = hilfe.isEmpty() ? kHilfe : hilfe;
    kaesten_.push_back(k);
    connect(t, &QLineEdit::textEdited, this, [this, t](const QString& s) {
        if (const Kasten* kk = kastenVon(t)) getippt(*kk, s);
    });
    return t;
}

QLabel* frmTeilstr::text(const char* name, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* frmTeilstr::wert(const char* name, bool fett) {
    QLabel* l = text(name, QString());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setFrameShape(QFrame::Box);
    }
    return l;
}

const frmTeilstr::Kasten* frmTeilstr::kastenVon(const QObject* o) const {
    for (const Kasten& k : kaesten_)
        if (k.feld == o) return &k;
    return nullptr;
}

void frmTeilstr::feldFarbe(QLineEdit* t, const QColor& c) {
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, c);
    t->setPalette(pal);
}

void frmTeilstr::hintergrund(QLabel* l, bool orange) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window,
                 orange ? hinweisFarbe() : QApplication::palette(l).color(QPalette::Window));
    l->setPalette(pal);
}

Teilstrecke* frmTeilstr::zeile() {
    if (!inRange(p_.Sb, 1, kMaxS) || !inRange(nb_, 1, kMaxN)) return nullptr;
    return &p_.T(nb_, p_.Sb);
}

// ---- Activation, calculation, change detection -----------------------------

void frmTeilstr::aktivieren() {
    if (unterdrueckt_) return;
    titelSetzen(QStringLiteral("Teilstrecke"));
    if (p_.Sb < 1) p_.Sb = 1;
    if (p_.Sb > kMaxS) p_.Sb = kMaxS;
    if (p_.NbStart > 0) {
        nb_ = p_.NbStart;
        p_.NbStart = 0;
    }
    if (nb_ <= 0) nb_ = 1;
    if (nb_ > kMaxN) nb_ = kMaxN;
    berechnen();
    auffrischenOhnePruefung();
    basisNehmen();
}

void frmTeilstr::berechnen() {
    if (!zeile()) return;
    bericht_ = Ncalc(p_, p_.Sb, nb_);
    meldungenZeigen();
    abbruchMelden(bericht_.abbruch);
}

void frmTeilstr::meldungenZeigen() {
    meldungZeigen(lblMeld, bericht_.fehler, bericht_.fehlerRot, fehlerFarbe());
    meldungZeigen(lblMelo, bericht_.hinweis, bericht_.hinweisOrange, hinweisFarbe());
    // Side by side, or one across the width; as high as their text needs.
    const int unten = meldungenAnordnen(lblMeld, lblMelo, px(kRand), px(kBreite - 2 * kRand),
                                        px(kMeldungOben), px(480));
    hilfeZeileSetzen(px(kHilfeOben), unten);
    // The lines belong to the active editor only.
    lblMeld->setVisible(isActiveWindow());
    lblMelo->setVisible(isActiveWindow());
    hintergrund(lblRr, bericht_.hlRr);
    hintergrund(lblDpz, bericht_.hlDpz);
    hintergrund(lblDpk, bericht_.hlDpk);
}

void frmTeilstr::basisNehmen() {
    basis_ = fingerabdruck(p_, p_.Sb, nb_);
}

void frmTeilstr::aenderungPruefen() {
    if (ausgesetzt_ || !zeile()) return;
    if (abweichend(basis_, fingerabdruck(p_, p_.Sb, nb_))) {
        datenGeaendert(p_);
        // The change is registered: what is stored now is the new baseline, so
        // a later check (closing, saving in between) does not count it again.
        basisNehmen();
        aenderungMelden();
    }
}

void frmTeilstr::aenderungUebernehmen() {
    aenderungPruefen();
}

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
    if (!aktivierung || isActiveWindow()) return;
    // Typed values are in the project already: going to another window counts
    // as leaving the box for the change detection.
    aenderungPruefen();
    const QWidget* aktiv = QApplication::activeWindow();
    if (!waehlerOffen_ && aktiv && aktiv != this && !qobject_cast<const QDialog*>(aktiv) &&
        !QApplication::activeModalWidget()) {
        lblMeld->hide();
        lblMelo->hide();
    }
}

void frmTeilstr::closeEvent(QCloseEvent* e) {
    // What was typed just before closing counts as a change too.
    aenderungPruefen();
    EbenenFenster::closeEvent(e);
}

// ---- Refresh -------------------------------------------------------------

void frmTeilstr::auffrischenOhnePruefung() {
    ausgesetzt_ = true;
    auffrischen();
    ausgesetzt_ = false;
}

void frmTeilstr::kastenSetzen(QLineEdit* k, float v) {
    k->setText(qs(kastenText(v, dezimalZeichen())));
}

void frmTeilstr::kastenSetzen(QLineEdit* k, int v) {
    k->setText(QString::number(v));
}

void frmTeilstr::auffrischen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const int S = p_.Sb;
    anzeigeVorbereiten(p_, S, nb_);

    txtS->setText(QString::number(S));
    txtR->setText(QString::number(nb_));
    txtTsbez->setText(qs(t->Tsbez));
    txtTsbem->setText(qs(t->Tsbem));

    // The start point is the end point of the section before; only the first
    // section's start point is typed here.
    const bool erste = nb_ == 1;
    txtPta->setText(qs(p_.T(nb_ - 1, S).Pte));
    txtPta->setReadOnly(!erste);
    txtPta->setFocusPolicy(erste ? Qt::StrongFocus : Qt::NoFocus);
    feldFarbe(txtPta, erste ? QColor(Qt::white) : gesperrtFarbe());
    txtPte->setText(qs(t->Pte));

    flussZeigen();
    kastenSetzen(txtPar, t->Par);
    cboRK->setCurrentIndex(inRange(t->RK, 0, 2) ? t->RK : -1);
    kastenSetzen(txtLang, t->Lang);
    kastenSetzen(txtKs, t->Ks);
    geometrieZeigen(t->RK);
    ergebnisseZeigen();

    for (std::size_t i = 0; i < kZetaSlots; ++i) {
        kastenSetzen(txtZeta[i], t->Zeta[i]);
        lblZetxt[i]->setText(qs(t->Zetxt[i]));
        kastenSetzen(txtAnz[i], t->Anz[i]);
    }

    cboSto->clear();
    for (const std::string& e : stellorganEintraege(p_.St(S).Stref)) cboSto->addItem(qs(e));
    cboSto->setCurrentIndex(inRange(t->Sto, 0, 3) ? t->Sto : -1);
    ventilBereichZeigen(t->Sto);
    ventilTexteZeigen();
    symbolZeichnen();
}

void frmTeilstr::flussZeigen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const QString tim = qs(p_.Grd.TimTxt);
    const char dez = dezimalZeichen();
    const bool stunde = p_.Grd.Tim == 1;
    lblMpin->setText(QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
    lblVpin->setText(QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
    kastenSetzen(txtMpin, t->Mpin);
    kastenSetzen(txtVpin, t->Vpin);
    const StromFreigabe f = stromFreigabe(*t);
    txtMpin->setEnabled(f.masse);
    txtVpin->setEnabled(f.volumen);
    if (t->Mpin == 0) {
        lbMpVp->setText(QStringLiteral("m' [kg/") + tim + QStringLiteral("]"));
        lblMpVp->setText(
            qs(stunde ? formatNum(t->Mp * 3600, 8, 0, dez) : formatNum(t->Mp, 8, 3, dez)));
    } else {
        lbMpVp->setText(QStringLiteral("V' [m3/") + tim + QStringLiteral("]"));
        lblMpVp->setText(
            qs(stunde ? formatNum(t->Vp * 3600, 8, 3, dez) : formatNum(t->Vp, 8, 5, dez)));
    }
}

void frmTeilstr::geometrieZeigen(int rk) {
    Teilstrecke* t = zeile();
    if (!t) return;
    for (QWidget* w : {static_cast<QWidget*>(lblDia), static_cast<QWidget*>(txtDia)})
        w->setVisible(rk == 0);
    for (QWidget* w : {static_cast<QWidget*>(lblA1), static_cast<QWidget*>(txtA1),
                       static_cast<QWidget*>(lblA2), static_cast<QWidget*>(txtA2)})
        w->setVisible(rk == 1);
    cmdDim->setVisible(rk == 0 || rk == 1); // a general form has no series
    for (QWidget* w : {static_cast<QWidget*>(lblAka), static_cast<QWidget*>(txtAka),
                       static_cast<QWidget*>(lblUka), static_cast<QWidget*>(txtUka)})
        w->setVisible(rk == 2);
    if (rk == 0) kastenSetzen(txtDia, t->Dia);
    if (rk == 1) {
        kastenSetzen(txtA1, t->A1);
        kastenSetzen(txtA2, t->A2);
    }
    if (rk == 2) {
        kastenSetzen(txtAka, t->Aka);
        kastenSetzen(txtUka, t->Uka);
    }
}

void frmTeilstr::ergebnisseZeigen() {
    Teilstrecke* t = zeile();
    if (!t) return;
    const char dez = dezimalZeichen();
    auto f = [dez](QLabel* l, float v, int stellen) {
        l->setText(qs(formatNum(v, 8, stellen, dez)));
    };
    f(lblDh, t->Dh, 4);
    f(lblAa, t->Aa, 6);
    f(lblVv, t->Vv, 3);
    f(lblPd, t->Pd, 2);
    f(lblRe, t->Re, 0);
    f(lblLamda, t->Lamda, 4);
    f(lblRr, t->Rr, 2);
    f(lblDpl, t->Dpl, 0);
    f(lblZetot, t->Zetot, 2);
    f(lblDpz, t->Dpz, 0);
    f(lblZetav, t->Zetav, 2);
    f(lblDpk, t->Dpk, 0);
    f(lblDp, t->Dp, 0);
    lblFlow->setText(qs(t->Flow));
    flussZeigen();
    lblKvb->setText(
        qs(p_.Grd.Tim == 1 ? formatNum(t->Kvb * 3600, 8, 3, dez) : formatNum(t->Kvb, 8, 6, dez)));
    stufeZeigen();
}

void frmTeilstr::stufeZeigen() {
    const StufenWirkung w = stufenWirkung(p_, p_.Sb, nb_);
    const QString text = qs(stufenText(w, std::string(1, dezimalZeichen())));
    lblStufe->setText(text);
    // Marked, the background reaches only as far as the text.
    const bool markiert = abweichungAuffaellig(w);
    hintergrund(lblStufe, markiert);
    const int breite = px(kBreite - kRand - kStufeLinks);
    const int noetig = lblStufe->fontMetrics().horizontalAdvance(text) + px(2 * kStufeEinzug);
    lblStufe->resize(markiert ? std::min(noetig, breite) : breite, lblStufe->height());
}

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
    if (b.kvEingabe) kastenSetzen(txtKvin, t->Kvin);
    if (b.nummer) kastenSetzen(txtVEnr, t->VEnr);
    if (b.dpEingabe) kastenSetzen(txtDpin, t->Dpin);
}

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

// ---- Typing, entering and leaving the boxes --------------------------------

void frmTeilstr::getippt(const Kasten& k, const QString& s) {
    Teilstrecke* t = zeile();
    if (!t) return;
    const std::string text = ss(s);
    const char dez = dezimalZeichen();
    auto real = [&](Real& feld) { feld = realFeld(text, dez); };
    auto ganz = [&](Int& feld) { ganzzahlFeld(text, feld); };
    const auto i = static_cast<std::size_t>(k.i);
    switch (k.art) {
    case Art::Name:
        t->Tsbez = text;
        break;
    case Art::Bemerkung:
        t->Tsbem = text;
        break;
    case Art::Ende:
        t->Pte = text;
        break;
    case Art::Anfang:
        if (nb_ == 1) p_.T(0, p_.Sb).Pte = text;
        break;
    case Art::Masse:
        real(t->Mpin);
        break;
    case Art::Volumen:
        real(t->Vpin);
        break;
    case Art::Laenge:
        real(t->Lang);
        break;
    case Art::Rauigkeit:
        real(t->Ks);
        break;
    case Art::Durchmesser:
        real(t->Dia);
        break;
    case Art::SeiteA:
        real(t->A1);
        break;
    case Art::SeiteB:
        real(t->A2);
        break;
    case Art::Flaeche:
        real(t->Aka);
        break;
    case Art::Umfang:
        real(t->Uka);
        break;
    case Art::Kv:
        real(t->Kvin);
        break;
    case Art::Dpk:
        real(t->Dpin);
        break;
    case Art::Zeta:
        real(t->Zeta[i]);
        break;
    case Art::Parallel:
        ganz(t->Par);
        break;
    case Art::Anzahl:
        ganz(t->Anz[i]);
        break;
    case Art::Nummer:
        ganz(t->VEnr);
        break;
    }
}

void frmTeilstr::kastenFokus(const Kasten& k, bool mitFenster) {
    lblHlz->setText(k.hilfe);
    if (k.art == Art::Name || k.art == Art::Bemerkung) {
        feldFarbe(k.feld, fokusFarbe());
        if (k.art == Art::Name && !mitFenster) nameFokus();
        return;
    }
    if (mitFenster) return;
    Teilstrecke* t = zeile();
    if (!t) return;
    const auto i = static_cast<std::size_t>(k.i);
    if (k.art == Art::Zeta) zeta_.fokusWert = t->Zeta[i];
    if (k.art == Art::Anzahl && t->Anz[i] == 0 && t->Zeta[i] != 0) {
        t->Anz[i] = 1;
        kastenSetzen(k.feld, 1);
    }
    // Typing replaces the value.
    QLineEdit* f = k.feld;
    QTimer::singleShot(0, f, [f] {
        if (f->hasFocus()) f->setSelection(0, 9);
    });
}

void frmTeilstr::nameFokus() {
    berechnen();
    auffrischenOhnePruefung();
    basisNehmen();
}

void frmTeilstr::kastenVerlassen(const Kasten& k, bool mitFenster) {
    if (k.art == Art::Name || k.art == Art::Bemerkung) feldFarbe(k.feld, Qt::white);
    if (mitFenster) return;
    Teilstrecke* t = zeile();
    if (!t) return;
    switch (k.art) {
    case Art::Name:
        berechnen();
        aenderungPruefen();
        return;
    case Art::Bemerkung:
        aenderungPruefen();
        return;
    case Art::Masse:
        txtVpin->setEnabled(t->Mpin == 0);
        break;
    case Art::Volumen:
        txtMpin->setEnabled(t->Vpin == 0);
        break;
    case Art::Zeta:
        if (zetaVerlassen(*t, k.i, zeta_)) lblZetxt[static_cast<std::size_t>(k.i)]->clear();
        break;
    default:
        break;
    }
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmTeilstr::formVerlassen() {
    Teilstrecke* t = zeile();
    const int rk = cboRK->currentIndex();
    if (!t || rk < 0) return;
    geometrieZeigen(rk);
    t->RK = static_cast<Int>(rk);
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmTeilstr::ventilVerlassen() {
    Teilstrecke* t = zeile();
    const int sto = cboSto->currentIndex();
    if (!t || sto < 0) return;
    ventilBereichZeigen(sto);
    t->Sto = static_cast<Int>(sto);
    berechnen();
    aenderungPruefen();
    // All results, the computed kv included, follow the new mode.
    ergebnisseZeigen();
    ventilTexteZeigen();
    symbolZeichnen();
}

bool frmTeilstr::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (typ != QEvent::FocusIn && typ != QEvent::FocusOut) return EbenenFenster::eventFilter(o, e);
    const bool mitFenster = mitDemFenster(e);
    if (const Kasten* k = kastenVon(o)) {
        // A copy: the handlers below may change the focus again while they run.
        const Kasten kk = *k;
        if (typ == QEvent::FocusIn)
            kastenFokus(kk, mitFenster);
        else
            kastenVerlassen(kk, mitFenster);
    } else if (o == cboRK || o == cboSto) {
        if (typ == QEvent::FocusIn) {
            lblHlz->setText(kHilfe);
        } else if (!mitFenster) {
            if (o == cboRK)
                formVerlassen();
            else
                ventilVerlassen();
        }
    } else if (typ == QEvent::FocusIn && qobject_cast<QPushButton*>(o)) {
        lblHlz->setText(kHilfe);
    }
    return EbenenFenster::eventFilter(o, e);
}

// ---- Keys, choosers, insert, paging ----------------------------------------

bool frmTeilstr::tasteVorab(QWidget* ziel, QKeyEvent* e) {
    if (e->modifiers() == Qt::NoModifier) {
        if (e->key() == Qt::Key_F2) {
            if (auto* k = qobject_cast<QLineEdit*>(ziel); k && waehlen(k)) return true;
        } else if (e->key() == Qt::Key_F3) {
            const Kasten* k = kastenVon(ziel);
            if (k &&
                (k->art == Art::Durchmesser || k->art == Art::SeiteA || k->art == Art::SeiteB)) {
                groesseVorschlagen();
                return true;
            }
        } else if (e->key() == Qt::Key_F6 && ziel == txtTsbez) {
            einfuegen();
            return true;
        }
    }
    return EbenenFenster::tasteVorab(ziel, e);
}

bool frmTeilstr::liste(const char* schluessel) {
    p_.Wahl = schluessel;
    frmMulti m(p_, d_, multiLage_, this);
    waehlerOffen_ = true;
    m.exec();
    waehlerOffen_ = false;
    // Back in this window, with the focus in the box that asked.
    activateWindow();
    return !p_.Wahl.empty();
}

bool frmTeilstr::waehlen(QLineEdit* kasten) {
    const Kasten* k = kastenVon(kasten);
    Teilstrecke* t = zeile();
    if (!k || !t) return false;
    const char dez = dezimalZeichen();
    const Art art = k->art;
    const auto i = static_cast<std::size_t>(k->i);
    if (art == Art::Masse || art == Art::Volumen) {
        durchflussAusLeistung();
        return true;
    }
    if (art == Art::Rauigkeit) {
        if (liste("Rau")) {
            t->Ks = rauAusZeile(p_.Wahl, dez);
            kastenSetzen(txtKs, t->Ks);
        }
    } else if (art == Art::Durchmesser) {
        if (liste("Rohr")) {
            t->Dia = rohrAusZeile(p_.Wahl);
            kastenSetzen(txtDia, t->Dia);
        }
    } else if (art == Art::Zeta) {
        zeta_.gewaehlt[i] = 0;
        if (liste("Zeta")) {
            t->Zeta[i] = zetaAusZeile(p_.Wahl);
            t->Zetxt[i] = zetaTextAusZeile(p_.Wahl);
            kastenSetzen(txtZeta[i], t->Zeta[i]);
            lblZetxt[i]->setText(qs(t->Zetxt[i]));
            zeta_.gewaehlt[i] = t->Zeta[i];
            // The box gets the focus back with the picked value: the description
            // stays as long as that value does.
            zeta_.fokusWert = t->Zeta[i];
        }
    } else if (art == Art::Nummer || art == Art::Kv) {
        if (liste("Ventil")) {
            if (art == Art::Kv) {
                // The list shows kvs per hour; the box holds kv in the basics' time unit.
                const float kvs = kvsAusZeile(p_.Wahl, dez);
                t->Kvin = p_.Grd.Tim == 1 ? kvs : static_cast<float>(kvs / 3600.0);
                kastenSetzen(txtKvin, t->Kvin);
            }
            const int nr = ventilNrAusZeile(p_.Wahl);
            t->VEnr = static_cast<Int>(inRange(nr, -32000, 32000) ? nr : 0);
            kastenSetzen(txtVEnr, t->VEnr);
            ventilTexteZeigen();
        }
    } else {
        return false;
    }
    p_.Wahl.clear();
    return true;
}

void frmTeilstr::modalZeigen(const std::function<void()>& zeigen) {
    waehlerOffen_ = true;
    zeigen();
    waehlerOffen_ = false;
    // Back in this window, with the focus in the box that asked.
    activateWindow();
}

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
    berechnen();
    aenderungPruefen();
    auffrischen();
    // The box that asked may be locked now: the one with the flow takes the focus.
    if (imFluss) (e->masse ? txtMpin : txtVpin)->setFocus(Qt::OtherFocusReason);
}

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
    rauigkeitVorgeben(*t, p_.Grd);
    berechnen();
    aenderungPruefen();
    auffrischen();
}

void frmTeilstr::einfuegen() {
    if (!zeile()) return;
    if (!teilstreckeDavorEinfuegen(p_, p_.Sb, nb_)) {
        nachricht(QStringLiteral("Einfügen nicht möglich, zu viele Teilstrecken"),
                  QStringLiteral("Teilstrecke einfügen"));
        return;
    }
    auffrischen();
}

void frmTeilstr::abschnitt(int richtung) {
    // As with a click: the box left behind is left on the section it belongs to.
    (richtung < 0 ? cmdPrev : cmdNext)->setFocus(Qt::OtherFocusReason);
    const int neu = nb_ + richtung;
    if (inRange(neu, 1, kMaxN)) nb_ = neu;
    txtR->setText(QString::number(nb_));
    // The name box's focus recalculates and shows the section; when it has the
    // focus already, or the window is not active, that is done here.
    const bool hatte = txtTsbez->hasFocus();
    txtTsbez->setFocus(Qt::OtherFocusReason);
    if (hatte || !txtTsbez->hasFocus()) nameFokus();
}

void frmTeilstr::strang(int richtung) {
    (richtung < 0 ? cmdPrevs : cmdNexts)->setFocus(Qt::OtherFocusReason);
    const int neu = p_.Sb + richtung;
    if (inRange(neu, 1, kMaxS)) p_.Sb = static_cast<Int>(neu);
    const int nts = anzahlTs(p_, p_.Sb);
    if (nb_ > nts) nb_ = nts;
    if (nb_ <= 0) nb_ = 1;
    cmdPrev->setFocus(Qt::OtherFocusReason);
    auffrischen();
    // The next change is looked for against the section shown now.
    basisNehmen();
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
