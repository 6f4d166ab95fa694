#include "output/frmgrafik.hpp"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "output/drawingsurface.hpp"
#include "output/grafik.hpp"

namespace vornak {

namespace {

constexpr int kBreite = 11475;
constexpr int kHoehe = 8595;
constexpr int kMindestHoehe = 1200; // below it the resize rule does not apply
constexpr int kUnten = 840;         // frame bottom and button row above the window's bottom

char ortsDezimal() {
    const QString d = QLocale().decimalPoint();
    return d.size() == 1 && d.at(0).unicode() < 128 ? static_cast<char>(d.at(0).unicode()) : '.';
}

} // namespace

frmGrafik::frmGrafik(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), kMindestHoehe, eltern),
      Zo_(lage.zoom > 0 ? zoomSchritt(float(lage.zoom), 0) : kGrafikZoomStart) {
    setObjectName(QStringLiteral("frmGrafik"));
    setWindowTitle(QStringLiteral("Grafik"));

    Picture1 = new ScrollRahmen(this, tpp());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, px(11295), px(8175));
    Picture2()->setObjectName(QStringLiteral("Picture2"));

    lblObco = new QLabel(this);
    lblObco->setObjectName(QStringLiteral("lblObco"));
    lblObco->setGeometry(px(360), px(8160), px(5175), px(315));

    cmdZoomPlus = new QPushButton(QStringLiteral("+"), this);
    cmdZoomPlus->setObjectName(QStringLiteral("cmdZoomPlus"));
    cmdZoomPlus->setGeometry(px(5640), px(8160), px(375), px(315));
    cmdZoomMinus = new QPushButton(QStringLiteral("-"), this);
    cmdZoomMinus->setObjectName(QStringLiteral("cmdZoomMinus"));
    cmdZoomMinus->setGeometry(px(6000), px(8160), px(375), px(315));
    cmdPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(px(6360), px(8160), px(1215), px(315));
    exitKnopf(QStringLiteral("x"));

    connect(cmdZoomPlus, &QPushButton::clicked, this, [this] { zoomen(1); });
    connect(cmdZoomMinus, &QPushButton::clicked, this, [this] { zoomen(-1); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        fensterbildDrucken(d_, this, {p_.SpeicherPfad, p_.LesePfad});
    });

    // the canvas at the zoom in force when the window opens
    const QSizeF leinwand = grafikLeinwand(p_, Zo_);
    Picture2()->groesseTwips(leinwand.width(), leinwand.height());
    groesseSetzen(kBreite, kHoehe);
    lageHerstellen(6000, 6000);
}

DrawingSurface* frmGrafik::Picture2() const {
    return Picture1->flaeche();
}

void frmGrafik::aktivieren() {
    titelSetzen(QStringLiteral("Grafik"));
    lblObco->setText(qs(p_.Obco) + QStringLiteral("    ") +
                     QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    rechnen();
    zeichnen();
}

void frmGrafik::rechnen() {
    // a failure that ends a calculation is shown once, however often it came
    std::vector<std::string> abbrueche;
    const Bericht netz = NetzBerechnen(p_, [&abbrueche](int, int, const Bericht& b) {
        if (!b.abbruch.empty() &&
            std::find(abbrueche.begin(), abbrueche.end(), b.abbruch) == abbrueche.end())
            abbrueche.push_back(b.abbruch);
    });
    if (!netz.abbruch.empty() &&
        std::find(abbrueche.begin(), abbrueche.end(), netz.abbruch) == abbrueche.end())
        abbrueche.push_back(netz.abbruch);
    for (const std::string& a : abbrueche) abbruchMelden(a);
}

void frmGrafik::zeichnen() {
    DrawingSurface* s = Picture2();
    // The canvas follows the zoom and the strands in use: zooming in or a strand
    // added while the window is open never cuts the diagram off.
    const QSizeF leinwand = grafikLeinwand(p_, Zo_);
    s->groesseTwips(leinwand.width(), leinwand.height());
    s->cls();
    Grafik(*s, p_, Zo_, ortsDezimal());
    cmdZoomPlus->setEnabled(zoomPlusMoeglich(Zo_));
    cmdZoomMinus->setEnabled(zoomMinusMoeglich(Zo_));
}

void frmGrafik::zoomen(int schritte) {
    Zo_ = zoomSchritt(Zo_, schritte);
    zeichnen();
}

void frmGrafik::anordnen() {
    const int h = hoeheTwips();
    const int b = breiteTwips();
    if (h < kMindestHoehe) return;
    Picture1->resize(px(std::max(0, b - 120)), px(h - kUnten));
    const int y = px(h - kUnten);
    for (QWidget* w : {static_cast<QWidget*>(lblObco), static_cast<QWidget*>(cmdZoomPlus),
                       static_cast<QWidget*>(cmdZoomMinus), static_cast<QWidget*>(cmdPrint)})
        w->move(w->x(), y);
}

void frmGrafik::lageMerken() {
    FensterBasis::lageMerken();
    lage_.zoom = Zo_;
}

} // namespace vornak
