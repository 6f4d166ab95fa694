#include "output/frmprint.hpp"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "basis/anzeige.hpp"
#include "basis/bausteine.hpp"
#include "basis/eingabefeld.hpp"
#include "bericht/druckbericht.hpp"
#include "model/text.hpp"
#include "output/druckauftrag.hpp"
#include "output/printdevice.hpp"

namespace vornak {

namespace {

// The window is 7080 twips wide; its inner height leaves the help line at 3870
// room for a whole line of text.
constexpr int kBreite = 7080;
constexpr int kInnenHoehe = 4170;
constexpr double kSeitenHoeheVorgabe = 10.9;

} // namespace

frmPrint::frmPrint(Projekt& p, Dialoge& d, FensterLage& lage, DruckBereich& bereich,
                   std::unique_ptr<QPrinter> drucker, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("2_Administration.hlp"), 0, eltern),
      bereich_(bereich), drucker_(std::move(drucker)) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    lblDet = beschriftung(this, "lblDet", QStringLiteral("Detaillierungsgrad"));
    lblDet->setGeometry(px(600), px(240), px(1800), px(255));
    optZeilen1 = new QRadioButton(QStringLiteral("1 Zeile pro Teilstrecke"), this);
    optZeilen1->setObjectName(QStringLiteral("optZeilen1"));
    optZeilen2 = new QRadioButton(QStringLiteral("3 Zeilen pro Teilstrecke"), this);
    optZeilen2->setObjectName(QStringLiteral("optZeilen2"));
    optZeilen3 = new QRadioButton(QStringLiteral("vollständig"), this);
    optZeilen3->setObjectName(QStringLiteral("optZeilen3"));
    int y = 240;
    for (QRadioButton* o : {optZeilen1, optZeilen2, optZeilen3}) {
        o->setGeometry(px(2520), px(y), px(3000), px(255));
        y += 240;
    }

    lblRanfa = beschriftung(this, "lblRanfa", QStringLiteral("von S"));
    lblRanfa->setGeometry(px(2520), px(1320), px(735), px(255));
    lblRende = beschriftung(this, "lblRende", QStringLiteral("bis S"));
    lblRende->setGeometry(px(3360), px(1320), px(735), px(255));
    txtRanfa = bereichsFeld("txtRanfa", QStringLiteral("von S"), bereich_.von, 2520);
    txtRende = bereichsFeld("txtRende", QStringLiteral("bis S"), bereich_.bis, 3360);
    chkVoreinstellungen = new QCheckBox(QStringLiteral("Anhang &Voreinstellungen"), this);
    chkVoreinstellungen->setObjectName(QStringLiteral("chkVoreinstellungen"));
    chkVoreinstellungen->setGeometry(px(2520), px(1920), px(3000), px(255));
    chkVoreinstellungen->setChecked(bereich_.voreinstellungen);
    connect(chkVoreinstellungen, &QCheckBox::toggled, this,
            [this](bool an) { bereich_.voreinstellungen = an; });

    chkNetzauswertung = new QCheckBox(QStringLiteral("Anhang &Netzauswertung"), this);
    chkNetzauswertung->setObjectName(QStringLiteral("chkNetzauswertung"));
    chkNetzauswertung->setGeometry(px(2520), px(2190), px(3000), px(255));
    chkNetzauswertung->setChecked(bereich_.netzauswertung);
    connect(chkNetzauswertung, &QCheckBox::toggled, this,
            [this](bool an) { bereich_.netzauswertung = an; });

    chkSimulation = new QCheckBox(QStringLiteral("Anhang &Simulation"), this);
    chkSimulation->setObjectName(QStringLiteral("chkSimulation"));
    chkSimulation->setGeometry(px(2520), px(2460), px(3000), px(255));
    chkSimulation->setChecked(bereich_.simulation);
    connect(chkSimulation, &QCheckBox::toggled, this,
            [this](bool an) { bereich_.simulation = an; });

    cmdA = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdA->setObjectName(QStringLiteral("cmdA"));
    cmdA->setGeometry(px(2520), px(2790), px(1575), px(375));
    connect(cmdA, &QPushButton::clicked, this, &frmPrint::drucken);

    lblA = beschriftung(this, "lblA", QString());
    lblA->setGeometry(px(2760), px(3270), px(3000), px(255));

    lblMeld = beschriftung(this, "lblMeld", QString());
    lblMeld->setAutoFillBackground(true);
    lblMeld->setGeometry(px(360), px(3630), px(6375), px(255));

    hilfeZeile()->setGeometry(px(360), px(3870), px(1200), px(255));
    exitKnopf(QStringLiteral("&X"));

    // Load: caption, date stamp, page height, detail and range.
    titelSetzen(QStringLiteral("Drucken"));
    datum_ =
        QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")).toStdString();
    if (!(p_.Ben.Pglen >= 1)) p_.Ben.Pglen = static_cast<Real>(kSeitenHoeheVorgabe);
    optZeilen3->setChecked(true);
    if (bereich_.von == 0) bereich_.von = 1;
    if (bereich_.bis == 0) bereich_.bis = kMaxS;
    txtRanfa->wertZeigen(bereich_.von);
    txtRende->wertZeigen(bereich_.bis);

    setFixedSize(px(kBreite), px(kInnenHoehe));
    lageHerstellen(std::numeric_limits<int>::max());
}

frmPrint::~frmPrint() = default;

Eingabefeld* frmPrint::bereichsFeld(const char* name, const QString& wertName, Int& wert, int x) {
    auto* t = new Eingabefeld(name, this);
    t->setGeometry(px(x), px(1560), px(735), px(285));
    t->fokusFaerben(false);
    t->alsZahl(wertName, true);
    connect(t, &Eingabefeld::wertGetippt, this, [&wert](double v) { wert = static_cast<Int>(v); });
    connect(t, &Eingabefeld::abgelehnt, this,
            [this](const QString& warum) { lblMeld->setText(warum); });
    return t;
}

void frmPrint::druckerSetzen(std::unique_ptr<QPrinter> drucker) {
    if (drucker) drucker_ = std::move(drucker);
}

int frmPrint::detail() const {
    if (optZeilen1->isChecked()) return kDetailZeile;
    if (optZeilen2->isChecked()) return kDetailDreiZeilen;
    return kDetailVollstaendig;
}

void frmPrint::aktivieren() {
    const bool korrekt = p_.T(0, 0).Ok == kTrue;
    QPalette pal = lblMeld->palette();
    pal.setColor(QPalette::Window, korrekt ? palette().color(QPalette::Window) : QColor(255, 0, 0));
    lblMeld->setPalette(pal);
    lblMeld->setText(korrekt ? QString() : QString::fromUtf8(kNetzNichtKorrekt));
    cmdA->setEnabled(lblMeld->text().isEmpty());
}

void frmPrint::drucken() {
    if (!cmdA->isEnabled() || !drucker_) return;
    BerichtOptionen o;
    o.detail = detail();
    o.von = bereich_.von;
    o.bis = bereich_.bis;
    o.voreinstellungen = bereich_.voreinstellungen;
    o.netzauswertung = bereich_.netzauswertung;
    o.simulation = bereich_.simulation;
    o.pumpe = bereich_.pumpe;
    o.geschlossen = bereich_.geschlossen;
    if ((o.netzauswertung || o.simulation) && !bereich_.grenzenOrdner.empty()) {
        // a faulty settings file is named; the appendices use what could be read
        const GrenzenMeldung m = grenzenLesen(bereich_.grenzenOrdner, o.grenzen);
        if (!m.ok) nachricht(QString::fromStdString(m.text), QString());
    }
    o.datum = datum_;
    const std::string meldung = druckAuftrag(*drucker_,
                                             [&](QPagedPaintDevice& geraet) {
                                                 PrinterDevice dev(geraet);
                                                 berichtDrucken(dev, p_, o);
                                                 return dev.ok();
                                             },
                                             {p_.SpeicherPfad, p_.LesePfad});
    if (!meldung.empty()) {
        nachricht(QString::fromStdString(meldung), QString());
        return;
    }
    lblA->setText(lblA->text() + QStringLiteral(" ok"));
}

} // namespace vornak
