#include "ui/dlggrenzen.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "basis/anzeige.hpp"
#include "basis/dialoge.hpp"
#include "basis/eingabefeld.hpp"
#include "calc/stufenwirkung.hpp"

namespace vornak {

namespace {

struct Zeile {
    const char* name;
    const char* text;
    const char* einheit;
    double hoechstens;
};

// In the order of `felder`.
const Zeile kZeilen[] = {
    {"txtRmaxFl", "R max", "Pa/m", 1e300},     {"txtVmaxFl", "v max", "m/s", 1e300},
    {"txtDpFl", "dpk Geräusch", "Pa", 1e300},  {"txtRmaxGas", "R max", "Pa/m", 1e300},
    {"txtVmaxGas", "v max", "m/s", 1e300},     {"txtDpGas", "dpk Geräusch", "Pa", 1e300},
    {"txtAutoritaet", "Autorität min", "", 1},
};

std::array<double*, 7> werte(Auslegungsgrenzen& g) {
    return {&g.fluessigkeit.rMax, &g.fluessigkeit.vMax, &g.fluessigkeit.dpGeraeusch,
            &g.gas.rMax,          &g.gas.vMax,          &g.gas.dpGeraeusch,
            &g.autoritaetMin};
}

} // namespace

dlgGrenzen::dlgGrenzen(Dialoge& d, const std::string& ordner, const Auslegungsgrenzen& g,
                       QWidget* eltern)
    : QDialog(eltern), d_(d), ordner_(ordner), g_(g) {
    setObjectName(QStringLiteral("dlgGrenzen"));
    setWindowTitle(QStringLiteral("Auslegungsgrenzen"));
    setModal(true);

    auto* gitter = new QGridLayout;
    auto ueberschrift = [&](int zeile, const QString& text) {
        auto* l = new QLabel(text, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        gitter->addWidget(l, zeile, 0, 1, 3);
    };
    ueberschrift(0, QStringLiteral("Flüssigkeiten in Rohren"));
    ueberschrift(4, QStringLiteral("Gase in Kanälen (Dichte unter 100 kg/m3)"));
    ueberschrift(8, QStringLiteral("Stellorgane"));
    const int zeilen[7] = {1, 2, 3, 5, 6, 7, 9};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        gitter->addWidget(new QLabel(QString::fromUtf8(kZeilen[i].text), this), zeilen[i], 0);
        felder[i] = new Eingabefeld(kZeilen[i].name, this);
        gitter->addWidget(felder[i], zeilen[i], 1);
        gitter->addWidget(new QLabel(QString::fromUtf8(kZeilen[i].einheit), this), zeilen[i], 2);
    }
    auto* hinweis = new QLabel(QStringLiteral("0 schaltet eine Prüfung ab. Die Grenzen gelten für "
                                              "alle Projekte und den Stapelbetrieb."),
                               this);
    hinweis->setWordWrap(true);
    lblMeld = new QLabel(this);
    lblMeld->setObjectName(QStringLiteral("lblMeld"));
    lblMeld->setWordWrap(true);
    QPalette pal = lblMeld->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblMeld->setPalette(pal);

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdVorgaben = new QPushButton(QStringLiteral("&Vorgaben"), this);
    cmdVorgaben->setObjectName(QStringLiteral("cmdVorgaben"));
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdVorgaben, &QPushButton::clicked, this, [this] {
        anzeigen(Auslegungsgrenzen{});
        lblMeld->clear();
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdVorgaben);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdAbbrechen);

    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(gitter);
    rahmen->addWidget(hinweis);
    rahmen->addWidget(lblMeld);
    rahmen->addLayout(knoepfe);
    anzeigen(g_);
}

void dlgGrenzen::anzeigen(const Auslegungsgrenzen& g) {
    Auslegungsgrenzen kopie = g;
    const auto w = werte(kopie);
    const QString dezimal = QLocale().decimalPoint();
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i]->setText(qs(kurzZahl(*w[i], ss(dezimal))));
}

bool dlgGrenzen::lesen(Auslegungsgrenzen& g) {
    const auto w = werte(g);
    const QLocale ort;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        QString text = felder[i]->text().trimmed();
        bool ok = false;
        double v = ort.toDouble(text, &ok);
        if (!ok) v = text.toDouble(&ok); // "." is taken as well
        if (!ok || !std::isfinite(v) || v < 0 || v > kZeilen[i].hoechstens) {
            lblMeld->setText(QString::fromUtf8(kZeilen[i].text) +
                             (kZeilen[i].hoechstens < 2 ? QStringLiteral(": eine Zahl von 0 bis 1")
                                                        : QStringLiteral(": eine Zahl ab 0")));
            felder[i]->setFocus();
            felder[i]->selectAll();
            return false;
        }
        *w[i] = v;
    }
    return true;
}

void dlgGrenzen::accept() {
    Auslegungsgrenzen g = g_;
    if (!lesen(g)) return;
    const GrenzenMeldung m = grenzenSpeichern(ordner_, g);
    if (!m.ok) {
        Nachricht n;
        n.text = qs(m.text);
        d_.nachricht(this, n);
        return;
    }
    g_ = g;
    QDialog::accept();
}

} // namespace vornak
