/*
 * A modal chooser window filled with the lines that wahlListe gives for one key. A double-click,
 * Enter or the "&Wahl" button calls waehlen, which stores the text of the selected line in wahl_
 * and closes the window. Closing emits geschlossen. That ends the local event loop in exec, which
 * then returns wahl_. The event filter lets the first arrow key select the first line. anordnen
 * stretches the list and moves the button whenever the height changes.
 */
#include "ui/frmmulti.hpp"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "basis/anzeige.hpp"
#include "model/wahlliste.hpp"
#include "ui/ebenenfenster.hpp"

namespace vornak {

namespace {

// Used only when the list brings no width of its own (liste.breite <= 0); all twip values go
// through px for pixels.
constexpr int kBreite = 8445;       // twips, inner width unless the list sets its own
constexpr int kHoehe = 7200;        // twips with the frame, first opening
constexpr int kMindestHoehe = 2400; // below it the resize rule does not apply
constexpr int kGemerktAb = 9000;    // a remembered height above it is restored
constexpr int kRand = 120;
constexpr int kListeOben = 600;

} // namespace

frmMulti::frmMulti(Projekt& p, Dialoge& d, FensterLage& lage, const std::string& schluessel,
                   QWidget* eltern)
    : FensterBasis(p, d, lage, QString(), kMindestHoehe, eltern) {
    setObjectName(QStringLiteral("frmMulti"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    const QFont mono = listenSchrift();

    lblTit1 = new QLabel(this);
    lblTit1->setObjectName(QStringLiteral("lblTit1"));
    lblTit1->setFont(mono);
    lblTit2 = new QLabel(this);
    lblTit2->setObjectName(QStringLiteral("lblTit2"));
    lblTit2->setFont(mono);
    lstKlima = new QListWidget(this);
    lstKlima->setObjectName(QStringLiteral("lstKlima"));
    lstKlima->setFont(mono);
    lstKlima->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lstKlima, &QListWidget::itemDoubleClicked, this, [this] { waehlen(); });
    lstKlima->installEventFilter(this);
    cmdWahl = new QPushButton(QStringLiteral("&Wahl"), this);
    cmdWahl->setObjectName(QStringLiteral("cmdWahl"));
    cmdWahl->setDefault(true);
    connect(cmdWahl, &QPushButton::clicked, this, &frmMulti::waehlen);
    exitKnopf(QStringLiteral("&X"));
    setTabOrder(lstKlima, cmdWahl);

    // Enter chooses the selected line.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this,
                &frmMulti::waehlen);

    // Default-constructed, so if wahlListe throws, the title, head and lines stay empty and the
    // window still opens with an empty list after the message.
    WahlListe liste;
    try {
        liste = wahlListe(p_, schluessel, dezimalZeichen());
        for (const std::string& z : liste.zeilen) lstKlima->addItem(qs(z));
    } catch (const std::exception& e) {
        nachricht(QStringLiteral("Fehler ") + QString::fromLocal8Bit(e.what()), QString());
    }
    if (!liste.titel.empty()) setWindowTitle(qs(liste.titel));
    lblTit1->setText(qs(liste.kopf));

    // The window is at least as wide as the list's longest line in the font.
    qsizetype zeichen = lblTit1->text().size();
    for (const std::string& z : liste.zeilen) zeichen = std::max(zeichen, qs(z).size());
    const int einzug = textEinzug(lstKlima);
    // Advance of zeichen + 1 zeros, plus the text indent on both sides, the scroll bar, 4 pixels
    // and both margins; with 60 characters that is the width of 61 zeros plus those extras.
    const int noetig = QFontMetrics(mono).horizontalAdvance(
                           QString(static_cast<int>(zeichen) + 1, QLatin1Char('0'))) +
                       2 * einzug + lstKlima->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 +
                       px(2 * kRand);
    // The larger of the preferred width and the width the text needs wins, so a long line widens
    // the window but never narrows it.
    const int breite = std::max(px(liste.breite > 0 ? liste.breite : kBreite), noetig);

    const int rand = px(kRand);
    lblTit1->setGeometry(rand + einzug, px(120), breite - 2 * rand, px(240));
    lblTit2->setGeometry(rand + einzug, px(360), breite - 2 * rand, px(240));
    lstKlima->move(rand, px(kListeOben));
    // The list may place the button itself; otherwise it sits 3480 twips from the left.
    const int wahlLinks = liste.wahlLinks > 0 ? liste.wahlLinks : 3480;
    // The top is left at 0 here because anordnen sets the vertical position from the height.
    cmdWahl->setGeometry(px(wahlLinks), 0, px(1215), px(375));
    // kHoehe counts the frame, so the frame twips are taken off to get the inner height.
    resize(breite, px(kHoehe - kRahmenTwips));
    // Restores the remembered place; a remembered height is taken only above kGemerktAb. anordnen
    // then fits the list to whichever height resulted.
    lageHerstellen(kGemerktAb);
    anordnen();
}

// Runs its own event loop until the window is closed or destroyed, so the caller gets the answer
// synchronously.
std::optional<std::string> frmMulti::exec() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    connect(this, &frmMulti::geschlossen, &schleife, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &schleife, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    lstKlima->setFocus();
    schleife.exec();
    return wahl_;
}

void frmMulti::waehlen() {
    const QList<QListWidgetItem*> sel = lstKlima->selectedItems();
    // Cleared first, so a close without a selection answers with nothing even after an earlier
    // choice.
    wahl_.reset();
    // Single selection, so the first selected item is the only one; its whole text is the answer.
    if (!sel.isEmpty()) wahl_ = ss(sel.front()->text());
    // close leads to closeEvent, which emits geschlossen and so ends exec's loop.
    close();
}

bool frmMulti::eventFilter(QObject* o, QEvent* e) {
    // The first arrow key in a list without a selection selects its first line.
    if (o == lstKlima && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) &&
            k->modifiers() == Qt::NoModifier && lstKlima->selectedItems().isEmpty() &&
            lstKlima->count() > 0) {
            // Returning true consumes the key, so the list does not also move its current row on
            // from the line just selected.
            lstKlima->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return FensterBasis::eventFilter(o, e);
}

void frmMulti::anordnen() {
    const int h = hoeheTwips();
    // Below kMindestHoehe the list and button keep their places rather than shrinking to nothing.
    if (h < kMindestHoehe) return;
    // Worked case: at 7200 twips the list is 5430 twips high and the button's top is at 6210
    // twips; the 240 twips taken off the width are two 120-twip margins.
    lstKlima->resize(width() - px(240), px(h - 1770));
    cmdWahl->move(cmdWahl->x(), px(h - 990));
}

void frmMulti::closeEvent(QCloseEvent* e) {
    // The base handles the close first; the signal then ends a waiting exec.
    FensterBasis::closeEvent(e);
    emit geschlossen();
}

} // namespace vornak
