#include "ui/ebenenfenster.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <cmath>

#include "ui/anzeige.hpp"

namespace vornak {

QFont listenSchrift() {
    QFont f = formSchrift(QStringLiteral("Courier New"), 9);
    f.setFixedPitch(true);
    return f;
}

char dezimalZeichen() {
    const QString d = QLocale().decimalPoint();
    return d.size() == 1 && d.at(0).unicode() < 128 ? static_cast<char>(d.at(0).unicode()) : '.';
}

int textEinzug(const QListWidget* l) {
    return l->frameWidth() + l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
}

EbenenFenster::EbenenFenster(Projekt& p, Dialoge& d, FensterLage& lage, int mindestHoehe,
                             QWidget* eltern)
    : QWidget(eltern, Qt::Window), p_(p), d_(d), lage_(lage), mindestHoehe_(mindestHoehe),
      tpp_(1.0 / pixelProTwip(this)) {
    setFont(formSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    setMinimumHeight(px(mindestHoehe - kRahmenTwips));

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this,
            [this] { emit hilfe(QStringLiteral("3_Druckverlust.hlp")); });
}

int EbenenFenster::px(int twips) const {
    return static_cast<int>(std::lround(twips / tpp_));
}

int EbenenFenster::tw(int pixel) const {
    return static_cast<int>(std::lround(pixel * tpp_));
}

int EbenenFenster::hoeheTwips() const {
    return tw(height()) + kRahmenTwips;
}

void EbenenFenster::hoeheSetzen(int twips) {
    resize(width(), px(twips - kRahmenTwips));
}

bool EbenenFenster::listenTaste(QObject* liste, QObject* o, QEvent* e) {
    if (o != liste || e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() != Qt::NoModifier) return false;
    if (k->key() == Qt::Key_Insert) {
        einfuegen();
        return true;
    }
    if (k->key() == Qt::Key_Delete) {
        loeschen();
        return true;
    }
    return false;
}

Knopf EbenenFenster::nachricht(const QString& text, const QString& titel, bool jaNein) {
    Nachricht n;
    n.text = text;
    n.titel = titel;
    n.jaNein = jaNein;
    return d_.nachricht(this, n);
}

void EbenenFenster::abbruchMelden(const std::string& abbruch) {
    if (!abbruch.empty()) nachricht(qs(abbruch), QString());
}

void EbenenFenster::meldungZeigen(QLabel* l, const std::string& text, bool markiert,
                                  const QColor& farbe) {
    l->setText(qs(text));
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window,
                 markiert ? farbe : QApplication::palette(l).color(QPalette::Window));
    l->setPalette(pal);
}

QLabel* EbenenFenster::meldungsZeile(const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    return l;
}

QLabel* EbenenFenster::ebenenZiffer(const QString& ziffer) {
    auto* l = new QLabel(ziffer, this);
    l->setObjectName(QStringLiteral("lb") + ziffer);
    QFont f = formSchrift(QStringLiteral("MS Sans Serif"), 24, true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    l->setPalette(pal);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return l;
}

void EbenenFenster::hilfeZeileUndExit(const QString& exitText) {
    lblHlz = new QLabel(QStringLiteral(" F1 = Hilfe"), this);
    lblHlz->setObjectName(QStringLiteral("lblHlz"));
    lblHlz->setAutoFillBackground(true);
    QPalette pal = lblHlz->palette();
    pal.setColor(QPalette::Window, Qt::white);
    lblHlz->setPalette(pal);

    // The cancel button lies outside the visible area: Esc presses it.
    cmdExit = new QPushButton(exitText, this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFocusPolicy(Qt::NoFocus);
    cmdExit->setGeometry(px(-2000), 0, px(400), px(300));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, cmdExit, &QPushButton::click);
}

void EbenenFenster::lageHerstellen(int hoeheAbTwips) {
    if (lage_.hoehe > hoeheAbTwips) hoeheSetzen(lage_.hoehe);
    if (lage_.links != 0 || lage_.oben != 0) move(px(lage_.links), px(lage_.oben));
}

void EbenenFenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        // Coming back from a message or input box of this program is no new
        // activation: recalculating there would show the same failure again.
        if (zumDialog_) {
            zumDialog_ = false;
            return;
        }
        ausloesen();
    } else {
        zumDialog_ = qobject_cast<QDialog*>(QApplication::activeWindow()) != nullptr ||
                     QApplication::activeModalWidget() != nullptr;
    }
}

void EbenenFenster::ausloesen() {
    ++laeufe_;
    aktivieren();
}

void EbenenFenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    // Shown while it is the active window already: no activation follows.
    if (isActiveWindow()) {
        ausloesen();
        return;
    }
    // Normally the activation follows at once; a window the window manager
    // does not activate is filled all the same.
    const int vorher = laeufe_;
    QTimer::singleShot(500, this, [this, vorher] {
        if (laeufe_ == vorher && isVisible()) ausloesen();
    });
}

void EbenenFenster::closeEvent(QCloseEvent* e) {
    lage_.hoehe = hoeheTwips();
    lage_.links = tw(x());
    lage_.oben = tw(y());
    e->accept();
}

} // namespace vornak
