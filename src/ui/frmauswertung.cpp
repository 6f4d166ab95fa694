#include "ui/frmauswertung.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "calc/stufenwirkung.hpp"
#include "files/csvexport.hpp"
#include "ui/dlggrenzen.hpp"
#include "ui/ebenenfenster.hpp"

namespace vornak {

namespace {

constexpr int kBreite = 14400;
constexpr int kHoehe = 9600;

// Where a line keeps its section and whether it is marked.
constexpr int kRolleStrang = Qt::UserRole + 1;
constexpr int kRolleStrecke = Qt::UserRole + 2;
constexpr int kRolleMarkiert = Qt::UserRole + 3;
constexpr int kRolleWert = Qt::UserRole + 4;

// A cell that sorts by its number where it has one, else by its text; empty
// cells come first.
class Zelle : public QTableWidgetItem {
  public:
    explicit Zelle(const QString& text) : QTableWidgetItem(text) {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& o) const override {
        const QVariant a = data(kRolleWert), b = o.data(kRolleWert);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        if (a.isValid() != b.isValid()) return !a.isValid() && text().isEmpty();
        return QString::localeAwareCompare(text(), o.text()) < 0;
    }
};

std::string dezimal() {
    return ss(QLocale().decimalPoint());
}

Zelle* textZelle(const QString& text) {
    return new Zelle(text);
}

Zelle* zahlZelle(double v, int stellen) {
    auto* z = new Zelle(qs(festZahl(v, stellen, dezimal())));
    z->setData(kRolleWert, v);
    z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

Zelle* ganzZelle(int v) {
    auto* z = new Zelle(QString::number(v));
    z->setData(kRolleWert, v);
    z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

Zelle* leer() {
    return new Zelle(QString());
}

void markieren(QTableWidgetItem* z) {
    z->setBackground(hinweisFarbe());
}

QTableWidget* tabelle(const char* name, QWidget* eltern) {
    auto* t = new QTableWidget(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    // lines as high as the text needs, so that a long table shows many sections
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setAlternatingRowColors(true);
    t->setWordWrap(false);
    return t;
}

void kopfSetzen(QTableWidget* t, const QStringList& titel) {
    t->setColumnCount(static_cast<int>(titel.size()));
    t->setHorizontalHeaderLabels(titel);
}

// Fills the table line by line: sorting is off while it fills and sorts by the
// column the user chose afterwards.
class Fuellen {
  public:
    Fuellen(QTableWidget* t, int zeilen) : t_(t) {
        t_->setSortingEnabled(false);
        t_->clearContents();
        t_->setRowCount(zeilen);
    }
    ~Fuellen() {
        t_->setSortingEnabled(true);
        t_->resizeColumnsToContents();
    }
    Fuellen(const Fuellen&) = delete;
    Fuellen& operator=(const Fuellen&) = delete;

  private:
    QTableWidget* t_;
};

// The section a line stands for, kept in its first cell.
void streckeMerken(QTableWidgetItem* z, int S, int N) {
    z->setData(kRolleStrang, S);
    z->setData(kRolleStrecke, N);
}

} // namespace

frmAuswertung::frmAuswertung(Projekt& p, Dialoge& d, FensterLage& lage, const EinstellungsOrt& ort,
                             QWidget* eltern)
    : FensterBasis(p, d, lage, QStringLiteral("3_Druckverlust.hlp"), 3000, eltern), ort_(ort) {
    setObjectName(QStringLiteral("frmAuswertung"));
    setWindowTitle(QStringLiteral("Netzauswertung"));

    lblGrenzen = new QLabel(this);
    lblGrenzen->setObjectName(QStringLiteral("lblGrenzen"));
    cmdGrenzen = new QPushButton(QStringLiteral("&Grenzen..."), this);
    cmdGrenzen->setObjectName(QStringLiteral("cmdGrenzen"));
    connect(cmdGrenzen, &QPushButton::clicked, this, &frmAuswertung::grenzenBearbeiten);

    lblMeld = new QLabel(this);
    lblMeld->setObjectName(QStringLiteral("lblMeld"));
    lblMeld->setWordWrap(true);
    lblMeld->setAutoFillBackground(true);

    auto* lbKreise = new QLabel(QStringLiteral("Kreise und Betriebspunkte"), this);
    QFont fett = lbKreise->font();
    fett.setBold(true);
    lbKreise->setFont(fett);
    tblKreise = tabelle("tblKreise", this);

    tabTabellen = new QTabWidget(this);
    tabTabellen->setObjectName(QStringLiteral("tabTabellen"));
    tblStraenge = tabelle("tblStraenge", tabTabellen);
    tabTabellen->addTab(tblStraenge, QStringLiteral("&Stränge"));
    auto* seite = new QWidget(tabTabellen);
    chkMarkiert = new QCheckBox(QStringLiteral("nur &markierte"), seite);
    chkMarkiert->setObjectName(QStringLiteral("chkMarkiert"));
    connect(chkMarkiert, &QCheckBox::toggled, this, [this] { filtern(); });
    tblTeilstrecken = tabelle("tblTeilstrecken", seite);
    auto* seitenRahmen = new QVBoxLayout(seite);
    seitenRahmen->setContentsMargins(0, 0, 0, 0);
    seitenRahmen->addWidget(chkMarkiert);
    seitenRahmen->addWidget(tblTeilstrecken);
    tabTabellen->addTab(seite, QStringLiteral("&Teilstrecken"));
    tblStellorgane = tabelle("tblStellorgane", tabTabellen);
    tabTabellen->addTab(tblStellorgane, QStringLiteral("St&ellorgane"));

    for (QTableWidget* t : {tblKreise, tblStraenge, tblTeilstrecken, tblStellorgane})
        connect(t, &QTableWidget::cellDoubleClicked, this,
                [this, t](int zeile, int) { doppelklick(t, zeile); });

    hilfeZeile(QStringLiteral(" F1 = Hilfe   Doppelklick = Strang oder Teilstrecke öffnen   "
                              "Esc = Schliessen"));
    exitKnopf(QStringLiteral("x"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(lblGrenzen, 1);
    oben->addWidget(cmdGrenzen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(px(120), px(120), px(120), px(60));
    rahmen->addLayout(oben);
    rahmen->addWidget(lblMeld);
    rahmen->addWidget(lbKreise);
    rahmen->addWidget(tblKreise);
    rahmen->addWidget(tabTabellen, 1);
    rahmen->addWidget(lblHlz);
    tblKreise->setMaximumHeight(px(1500));

    groesseSetzen(kBreite, kHoehe);
    lageHerstellen(3000, 3000);
}

void frmAuswertung::aktivieren() {
    titelSetzen(QStringLiteral("Netzauswertung"));
    rechnen();
    zeigen();
}

void frmAuswertung::rechnen() {
    const GrenzenMeldung m = grenzenLesen(ort_.schreibOrdner, grenzen_);
    grenzenMeldung_ = m.ok ? std::string() : m.text;
    // a failure that ends a calculation is shown once, however often it came
    std::vector<std::string> abbrueche;
    const auto durchgang = [&] {
        const Bericht netz = NetzBerechnen(p_, [&abbrueche](int, int, const Bericht& b) {
            if (!b.abbruch.empty() &&
                std::find(abbrueche.begin(), abbrueche.end(), b.abbruch) == abbrueche.end())
                abbrueche.push_back(b.abbruch);
        });
        if (!netz.abbruch.empty() &&
            std::find(abbrueche.begin(), abbrueche.end(), netz.abbruch) == abbrueche.end())
            abbrueche.push_back(netz.abbruch);
        a_ = netzAuswerten(p_, grenzen_);
    };
    durchgang();
    // A strand that refers to a higher-numbered one saw its old results: a
    // second pass gives it the present ones, as the overview does after a
    // change of the strands.
    const bool veraltet = std::any_of(a_.straenge.begin(), a_.straenge.end(), [](const auto& s) {
        return s.grund.find("veraltet") != std::string::npos;
    });
    if (veraltet) durchgang();
    for (const std::string& a : abbrueche) abbruchMelden(a);
}

void frmAuswertung::zeigen() {
    const Leitungsgrenzen& l = grenzen_.fuer(a_.medium);
    const std::string dz = dezimal();
    auto wert = [&dz](double v, const char* einheit) {
        return v > 0 ? kurzZahl(v, dz) + einheit : std::string("ohne");
    };
    lblGrenzen->setText(
        qs(std::string(a_.medium == Medium::Gas ? "Gas in Kanälen" : "Flüssigkeit in Rohren") +
           ":  R max " + wert(l.rMax, " Pa/m") + ",  v max " + wert(l.vMax, " m/s") +
           ",  Autorität min " + wert(grenzen_.autoritaetMin, "") + ",  Geräusch dpk " +
           wert(l.dpGeraeusch, " Pa")));
    std::string meldung;
    for (const std::string& m : a_.meldungen) meldung += (meldung.empty() ? "" : "\n") + m;
    if (!grenzenMeldung_.empty())
        meldung = grenzenMeldung_ + (meldung.empty() ? "" : "\n") + meldung;
    QPalette pal = lblMeld->palette();
    if (a_.vollstaendig && grenzenMeldung_.empty()) {
        lblMeld->setText(QStringLiteral("Auswertung vollständig"));
        pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    } else {
        lblMeld->setText(QStringLiteral("Unvollständig: ") + qs(meldung));
        pal.setColor(QPalette::Window, fehlerFarbe());
    }
    lblMeld->setPalette(pal);
    kreiseZeigen();
    straengeZeigen();
    teilstreckenZeigen();
    stellorganeZeigen();
}

void frmAuswertung::kreiseZeigen() {
    const bool stunden = p_.Grd.Tim == 1;
    const double zeit = stunden ? 3600 : 1;
    const QString je = stunden ? QStringLiteral("h]") : QStringLiteral("s]");
    kopfSetzen(tblKreise,
               {QStringLiteral("Kreis"), QStringLiteral("Kopfstrang"), QStringLiteral("Anfang"),
                QStringLiteral("Ende"), QStringLiteral("m' [kg/") + je,
                QStringLiteral("V' [m3/") + je, QStringLiteral("dp [Pa]"),
                QStringLiteral("dp [kPa]"), QStringLiteral("H [m]"), QStringLiteral("Indexstrang"),
                QStringLiteral("Stränge")});
    Fuellen f(tblKreise, static_cast<int>(a_.kreise.size()));
    int zeile = 0;
    for (const KreisAuswertung& k : a_.kreise) {
        const int S = k.kreis.kopf;
        QTableWidgetItem* erste = ganzZelle(S);
        streckeMerken(erste, S, 0);
        tblKreise->setItem(zeile, 0, erste);
        tblKreise->setItem(zeile, 1, textZelle(qs(p_.St(S).Rbez)));
        tblKreise->setItem(zeile, 2, textZelle(qs(k.kreis.anfang)));
        tblKreise->setItem(zeile, 3, textZelle(qs(k.kreis.ende)));
        if (k.mitBetriebspunkt) {
            tblKreise->setItem(zeile, 4, zahlZelle(k.kreis.massenstrom * zeit, stunden ? 1 : 4));
            tblKreise->setItem(zeile, 5, zahlZelle(k.kreis.volumenstrom * zeit, stunden ? 3 : 6));
            tblKreise->setItem(zeile, 6, zahlZelle(k.kreis.foerderhoehe, 0));
            tblKreise->setItem(zeile, 7, zahlZelle(k.kreis.foerderhoehe / 1000, 2));
            tblKreise->setItem(zeile, 8,
                               k.mitFoerderhoeheM ? zahlZelle(k.foerderhoeheM, 2) : leer());
        } else {
            QTableWidgetItem* z = textZelle(QStringLiteral("nicht berechnet"));
            markieren(z);
            tblKreise->setItem(zeile, 4, z);
            for (int c = 5; c <= 8; ++c) tblKreise->setItem(zeile, c, leer());
        }
        tblKreise->setItem(zeile, 9,
                           k.indexStrang > 0 ? ganzZelle(k.indexStrang)
                                             : textZelle(QStringLiteral("?")));
        QStringList straenge;
        for (int s : k.kreis.straenge) straenge << QString::number(s);
        tblKreise->setItem(zeile, 10, textZelle(straenge.join(QStringLiteral(", "))));
        ++zeile;
    }
}

void frmAuswertung::straengeZeigen() {
    kopfSetzen(tblStraenge,
               {QStringLiteral("Strang"), QStringLiteral("Bezeichnung"), QStringLiteral("Ref"),
                QStringLiteral("Kreis"), QStringLiteral("verfügbar [Pa]"),
                QStringLiteral("benötigt [Pa]"), QStringLiteral("Reserve [Pa]"),
                QStringLiteral("Index"), QStringLiteral("Hinweis")});
    Fuellen f(tblStraenge, static_cast<int>(a_.straenge.size()));
    int zeile = 0;
    for (const StrangAuswertung& s : a_.straenge) {
        QTableWidgetItem* erste = ganzZelle(s.strang);
        streckeMerken(erste, s.strang, 0);
        tblStraenge->setItem(zeile, 0, erste);
        tblStraenge->setItem(zeile, 1, textZelle(qs(p_.St(s.strang).Rbez)));
        tblStraenge->setItem(zeile, 2, s.referenz > 0 ? ganzZelle(s.referenz) : leer());
        tblStraenge->setItem(zeile, 3, s.kopf > 0 ? ganzZelle(s.kopf) : leer());
        if (s.mitWerten) {
            tblStraenge->setItem(zeile, 4, zahlZelle(s.verfuegbar, 0));
            tblStraenge->setItem(zeile, 5, zahlZelle(s.benoetigt, 0));
            QTableWidgetItem* r = zahlZelle(s.reserve, 0);
            if (s.reserve < -kReserveGleich) markieren(r);
            tblStraenge->setItem(zeile, 6, r);
        } else {
            for (int c = 4; c <= 6; ++c) tblStraenge->setItem(zeile, c, leer());
        }
        QTableWidgetItem* index = textZelle(s.index ? QStringLiteral("Index") : QString());
        if (s.index) {
            QFont fett = index->font();
            fett.setBold(true);
            for (int c = 0; c < 7; ++c) tblStraenge->item(zeile, c)->setFont(fett);
            index->setFont(fett);
        }
        tblStraenge->setItem(zeile, 7, index);
        QTableWidgetItem* grund = textZelle(qs(s.grund));
        if (!s.grund.empty()) markieren(grund);
        tblStraenge->setItem(zeile, 8, grund);
        ++zeile;
    }
}

void frmAuswertung::teilstreckenZeigen() {
    const std::vector<std::string> kopf = tabellenKopf(p_);
    QStringList titel;
    for (const std::string& k : kopf) titel << qs(k);
    kopfSetzen(tblTeilstrecken, titel);
    int zeilen = 0;
    for (int S = 1; S <= kMaxS; ++S)
        if (strangBelegt(p_, S)) zeilen += anzahlTs(p_, S);
    const std::string dz = dezimal();
    {
        Fuellen f(tblTeilstrecken, zeilen);
        int zeile = 0;
        for (int S = 1; S <= kMaxS; ++S) {
            if (!strangBelegt(p_, S)) continue;
            for (int N = 1; N <= anzahlTs(p_, S); ++N) {
                const std::vector<TabellenFeld> felder = tabellenZeile(p_, a_, S, N);
                bool markiert = false;
                for (std::size_t c = 0; c < felder.size(); ++c) {
                    const TabellenFeld& fd = felder[c];
                    auto* z = new Zelle(qs(feldText(fd, dz)));
                    if (fd.art != TabellenFeld::Art::Text && fd.art != TabellenFeld::Art::Leer) {
                        z->setData(kRolleWert, fd.wert);
                        z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    }
                    if (fd.markiert) {
                        markieren(z);
                        markiert = true;
                    }
                    tblTeilstrecken->setItem(zeile, static_cast<int>(c), z);
                }
                QTableWidgetItem* erste = tblTeilstrecken->item(zeile, 0);
                streckeMerken(erste, S, N);
                erste->setData(kRolleMarkiert, markiert);
                ++zeile;
            }
        }
    }
    filtern();
}

void frmAuswertung::stellorganeZeigen() {
    const bool stunden = p_.Grd.Tim == 1;
    const double zeit = stunden ? 3600 : 1;
    const QString je = stunden ? QStringLiteral("h]") : QStringLiteral("s]");
    kopfSetzen(tblStellorgane, {QStringLiteral("Strang"), QStringLiteral("Teilstrecke"),
                                QStringLiteral("Bezeichnung"), QStringLiteral("Art"),
                                QStringLiteral("Stufe"), QStringLiteral("kv [m3/") + je,
                                QStringLiteral("dpk [Pa]"), QStringLiteral("dp zu [Pa]"),
                                QStringLiteral("Autorität"), QStringLiteral("Hinweise")});
    Fuellen f(tblStellorgane, static_cast<int>(a_.ventile.size()));
    const std::string dz = dezimal();
    int zeile = 0;
    for (const VentilAuswertung& v : a_.ventile) {
        QTableWidgetItem* erste = ganzZelle(v.strang);
        streckeMerken(erste, v.strang, v.teilstrecke);
        tblStellorgane->setItem(zeile, 0, erste);
        tblStellorgane->setItem(zeile, 1, ganzZelle(v.teilstrecke));
        tblStellorgane->setItem(zeile, 2, textZelle(qs(p_.T(v.teilstrecke, v.strang).Tsbez)));
        tblStellorgane->setItem(zeile, 3,
                                textZelle(v.modus == 1 ? QStringLiteral("kv bekannt")
                                          : v.modus == 2
                                              ? QStringLiteral("dpk bekannt")
                                              : QStringLiteral("dp aus Referenzstrang")));
        tblStellorgane->setItem(zeile, 4, textZelle(qs(v.stufe)));
        tblStellorgane->setItem(zeile, 5,
                                v.mitKv ? zahlZelle(v.kv * zeit, stunden ? 3 : 6) : leer());
        tblStellorgane->setItem(zeile, 6, v.mitDpk ? zahlZelle(v.dpk, 0) : leer());
        tblStellorgane->setItem(zeile, 7, v.mitGeschlossen ? zahlZelle(v.geschlossen, 0) : leer());
        QTableWidgetItem* aut = v.mitAutoritaet ? zahlZelle(v.autoritaet, 2) : leer();
        if (v.hinweise & kAutoritaetNiedrig) markieren(aut);
        tblStellorgane->setItem(zeile, 8, aut);
        QStringList h;
        for (const std::string& t : ventilHinweisTexte(v.hinweise, grenzen_, a_.medium, dz))
            h << qs(t);
        QTableWidgetItem* hinweise = textZelle(h.join(QStringLiteral(", ")));
        if (v.hinweise & ~static_cast<unsigned>(kBauteil)) markieren(hinweise);
        tblStellorgane->setItem(zeile, 9, hinweise);
        ++zeile;
    }
}

void frmAuswertung::filtern() {
    const bool nur = chkMarkiert->isChecked();
    for (int r = 0; r < tblTeilstrecken->rowCount(); ++r) {
        const QTableWidgetItem* z = tblTeilstrecken->item(r, 0);
        tblTeilstrecken->setRowHidden(r, nur && z && !z->data(kRolleMarkiert).toBool());
    }
}

std::pair<int, int> frmAuswertung::teilstreckeDerZeile(const QTableWidget* t, int zeile) const {
    const QTableWidgetItem* z = t->item(zeile, 0);
    if (!z) return {0, 0};
    return {z->data(kRolleStrang).toInt(), z->data(kRolleStrecke).toInt()};
}

void frmAuswertung::doppelklick(QTableWidget* t, int zeile) {
    const auto [S, N] = teilstreckeDerZeile(t, zeile);
    if (S < 1 || S > kMaxS) return;
    p_.Sb = static_cast<Int>(S);
    if (N >= 1 && N <= kMaxN) {
        p_.NbStart = static_cast<Int>(N);
        emit teilstreckeOeffnen();
    } else {
        emit strangOeffnen();
    }
}

void frmAuswertung::grenzenBearbeiten() {
    dlgGrenzen dlg(d_, ort_.schreibOrdner, grenzen_, this);
    if (dlg.exec() != QDialog::Accepted) return;
    a_ = netzAuswerten(p_, dlg.grenzen());
    grenzen_ = dlg.grenzen();
    grenzenMeldung_.clear();
    zeigen();
}

} // namespace vornak
