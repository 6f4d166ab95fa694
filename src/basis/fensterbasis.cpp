#include "basis/fensterbasis.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <cmath>

#include "basis/anzeige.hpp"
#include "basis/schriften.hpp"
#include "model/verlauf.hpp"

namespace vornak {

QString fensterTitel(const Projekt& p, const QString& titel) {
    const QString sechs = QStringLiteral("      ");
    return qs(p.VersionTag) + sechs + titel + sechs + qs(p.Obco);
}

QColor fokusFarbe() {
    return QColor(0, 255, 255);
}

QColor gesperrtFarbe() {
    return QColor(224, 224, 224);
}

FensterBasis::FensterBasis(Projekt& p, Dialoge& d, FensterLage& lage, const QString& hilfeDatei,
                           int mindestHoehe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), p_(p), d_(d), lage_(lage), mindestHoehe_(mindestHoehe),
      hilfeDatei_(hilfeDatei), tpp_(twipsProPixel(this)) {
    setFont(formSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    if (mindestHoehe > kRahmenTwips) setMinimumHeight(px(mindestHoehe - kRahmenTwips));
    // F1 and Esc anywhere in the window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &FensterBasis::hilfeTaste);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &FensterBasis::escTaste);
}

void FensterBasis::hilfeTaste() {
    if (!hilfeDatei_.isEmpty()) emit hilfe(hilfeDatei_);
}

void FensterBasis::escTaste() {
    if (cmdExit) cmdExit->click();
}

void FensterBasis::keyPressEvent(QKeyEvent* e) {
    // F1 or Esc that reached the window without its shortcut (the window was
    // not the active one), after its controls left it.
    if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F1) {
        hilfeTaste();
        return;
    }
    if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        escTaste();
        return;
    }
    QWidget::keyPressEvent(e);
}

FensterBasis::~FensterBasis() = default;

Verlauf& FensterBasis::verlauf() {
    if (verlauf_) return *verlauf_;
    if (!eigenerVerlauf_) {
        eigenerVerlauf_ = std::make_unique<Verlauf>();
        eigenerVerlauf_->zuruecksetzen(p_);
    }
    return *eigenerVerlauf_;
}

void FensterBasis::eingabeMelden() {
    if (verlauf().aufzeichnen(p_)) emit datenAenderung();
}

void FensterBasis::angleichen() {
    verlauf().angleichen(p_);
}

int FensterBasis::px(int twips) const {
    return static_cast<int>(std::lround(twips / tpp_));
}

int FensterBasis::px(double twips) const {
    return static_cast<int>(std::lround(twips / tpp_));
}

int FensterBasis::tw(int pixel) const {
    return static_cast<int>(std::lround(pixel * tpp_));
}

int FensterBasis::hoeheTwips() const {
    return tw(height()) + kRahmenTwips;
}

int FensterBasis::breiteTwips() const {
    return tw(width());
}

void FensterBasis::hoeheSetzen(int twips) {
    resize(width(), px(twips - kRahmenTwips));
}

void FensterBasis::groesseSetzen(int breite, int hoehe) {
    resize(px(breite), px(hoehe - kRahmenTwips));
}

QLabel* FensterBasis::hilfeZeile(const QString& text) {
    lblHlz = new QLabel(text, this);
    lblHlz->setObjectName(QStringLiteral("lblHlz"));
    lblHlz->setAutoFillBackground(true);
    QPalette pal = lblHlz->palette();
    pal.setColor(QPalette::Window, Qt::white);
    lblHlz->setPalette(pal);
    return lblHlz;
}

QPushButton* FensterBasis::exitKnopf(const QString& text) {
    // The cancel button lies outside the visible area: Esc presses it.
    cmdExit = new QPushButton(text, this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFocusPolicy(Qt::NoFocus);
    cmdExit->setGeometry(px(-2000), 0, px(400), px(300));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    return cmdExit;
}

void FensterBasis::titelSetzen(const QString& titel) {
    setWindowTitle(fensterTitel(p_, titel));
}

Knopf FensterBasis::nachricht(const QString& text, const QString& titel, bool jaNein) {
    Nachricht n;
    n.text = text;
    n.titel = titel;
    n.jaNein = jaNein;
    return d_.nachricht(this, n);
}

void FensterBasis::abbruchMelden(const std::string& abbruch) {
    if (!abbruch.empty()) nachricht(qs(abbruch), QString());
}

void FensterBasis::lageHerstellen(int hoeheAb, int breiteAb) {
    if (lage_.hoehe > hoeheAb) hoeheSetzen(lage_.hoehe);
    if (breiteAb > 0 && lage_.breite > breiteAb) resize(px(lage_.breite), height());
    if (lage_.links != 0 || lage_.oben != 0) move(px(lage_.links), px(lage_.oben));
}

void FensterBasis::lageMerken() {
    lage_.hoehe = hoeheTwips();
    lage_.breite = breiteTwips();
    lage_.links = tw(x());
    lage_.oben = tw(y());
}

void FensterBasis::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        // Coming back from a message or input box of this program is no new
        // activation: refreshing there would show the same failure again.
        if (zumDialog_) {
            zumDialog_ = false;
            return;
        }
        aktivierungAusfuehren();
    } else {
        zumDialog_ = qobject_cast<QDialog*>(QApplication::activeWindow()) != nullptr ||
                     QApplication::activeModalWidget() != nullptr;
        // What was typed here is in the project already: another window counts
        // as the end of the edit.
        eingabeMelden();
    }
}

void FensterBasis::aktivierungAusfuehren() {
    ++laeufe_;
    // The window that was active before may not have heard of its deactivation yet.
    eingabeMelden();
    aktivieren();
    angleichen();
}

void FensterBasis::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    // Shown while it is the active window already: no activation follows.
    if (isActiveWindow()) {
        aktivierungAusfuehren();
        return;
    }
    // Normally the activation follows at once; a window the window manager
    // does not activate is filled all the same.
    const int vorher = laeufe_;
    QTimer::singleShot(500, this, [this, vorher] {
        if (laeufe_ == vorher && isVisible()) aktivierungAusfuehren();
    });
}

void FensterBasis::closeEvent(QCloseEvent* e) {
    // What was typed just before closing is an edit too.
    eingabeMelden();
    lageMerken();
    e->accept();
}

void FensterBasis::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

} // namespace vornak
