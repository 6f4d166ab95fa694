/*
 * Implements the strand overview: a list of all strands from strangListe, the insert, copy and
 * delete commands, and the way into sizing. Every change to the strands goes through
 * nachAenderung, which reports the edit, runs the network calculation twice, calls angleichen and
 * refills the list. berechnen collects the abort texts of the single strands and of the whole
 * network, each text once, and reports them after the message line is set. The number read back
 * from the selected line's text is the strand that the commands and the double-click work on.
 */
#include "ui/frmstraenge.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <optional>
#include <vector>

#include "basis/anzeige.hpp"
#include "calc/berechnung.hpp"
#include "calc/dimensionierung.hpp"
#include "calc/grenzen.hpp"
#include "model/strangliste.hpp"
#include "ui/frmdimensionieren.hpp"

namespace vornak {

namespace {

constexpr int kMindestHoehe = 3200; // twips; below it the resize rules do not apply
constexpr int kGemerktAb = 4500;    // a remembered height above it is restored
constexpr int kAnfangsHoehe = 8400; // twips, first opening
constexpr int kListeOben = 720;     // twips
constexpr int kKopfOben = 480;      // twips
constexpr int kListenZeichen = 100; // characters of the longest line, and a blank

} // namespace

// Builds the level digit, the list and the button band, then adds the sizing button in the band's
// row.
frmStraenge::frmStraenge(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern)
    : EbenenFenster(p, d, lage, kMindestHoehe, eltern) {
    setObjectName(QStringLiteral("frmStraenge"));
    lb1 = ebenenZiffer(QStringLiteral("1"));
    lstStraenge =
        listeBauen("lstStraenge", kListenZeichen, kKopfOben, kListeOben, [this] { doppelklick(); });
    lstStraenge->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bandBauen(QStringLiteral("Strang"), false, QStringLiteral("&X"));
    cmdDimensionieren = new QPushButton(QStringLiteral("&Dimensionieren..."), this);
    cmdDimensionieren->setObjectName(QStringLiteral("cmdDimensionieren"));
    // Placed as far beyond cmdInsert as cmdInsert lies beyond cmdCopy: with cmdCopy at 100 and
    // cmdInsert at 200 it lands at 300.
    cmdDimensionieren->setGeometry(2 * cmdInsert->x() - cmdCopy->x(), cmdInsert->y(),
                                   cmdInsert->width(), cmdInsert->height());
    connect(cmdDimensionieren, &QPushButton::clicked, this, &frmStraenge::dimensionieren);
    // The height is set before lb1 is placed, since lb1 is right-aligned from width();
    // lageHerstellen may then restore a remembered height above kGemerktAb.
    resize(width(), px(kAnfangsHoehe - kRahmenTwips));
    lb1->setGeometry(width() - px(900), 0, px(780), px(600));

    lageHerstellen(kGemerktAb);
    anordnen();
}

void frmStraenge::anordnen() {
    const int h = hoeheTwips();
    if (h < kMindestHoehe) return;
    // The list takes the height less 2850 twips, which stay free for the band below it.
    lstStraenge->resize(lstStraenge->width(), px(h - 2850));
    bandAnordnen(h);
    // Checked for null, since the pointer is nullptr until the constructor creates the button.
    if (cmdDimensionieren) cmdDimensionieren->move(cmdDimensionieren->x(), cmdInsert->y());
}

void frmStraenge::aktivieren() {
    titelSetzen(QStringLiteral("Uebersicht"));
    lblTabko->setText(qs(strangKopf(p_.Grd.Tim)));
    // A single pass on activation; after an edit nachAenderung runs two.
    berechnen(1);
    listeFuellen(lstStraenge, strangListe(p_, dezimalZeichen()));
}

void frmStraenge::berechnen(int laeufe) {
    std::vector<std::string> abbrueche;
    // Empty texts and repeats are dropped, and the texts keep the order in which they first came.
    const auto merken = [&abbrueche](const std::string& a) {
        if (a.empty()) return;
        for (const std::string& x : abbrueche)
            if (x == a) return;
        abbrueche.push_back(a);
    };
    Bericht netz;
    for (int i = 0; i < laeufe; ++i) {
        // Reports passed with strand 0 are skipped; the abort of the whole network is taken after
        // each pass.
        netz = NetzBerechnen(p_, [&merken](int S, int, const Bericht& b) {
            if (S != 0) merken(b.abbruch);
        });
        merken(netz.abbruch);
    }
    // The message line shows only the result of the last pass.
    meldungZeigen(lblMeld, netz.fehler, netz.fehlerRot, fehlerFarbe());
    anordnen();
    for (const std::string& a : abbrueche) abbruchMelden(a);
}

void frmStraenge::nachAenderung() {
    eingabeMelden();
    // The network flag is the one this calculation gives; what it corrects in
    // the inputs (names of reference strands made unique) is no edit.
    berechnen(2);
    angleichen();
    listeFuellen(lstStraenge, strangListe(p_, dezimalZeichen()));
}

// A line whose number lies outside 1..kMaxS gives 0, just like no selection.
int frmStraenge::markierterStrang() const {
    const QList<QListWidgetItem*> sel = lstStraenge->selectedItems();
    if (sel.isEmpty()) return 0;
    const int s = zeilenNummer(ss(sel.front()->text()));
    return inRange(s, 1, kMaxS) ? s : 0;
}

void frmStraenge::einfuegen() {
    const int s0 = markierterStrang();
    const StrangErgebnis e = strangEinfuegen(p_, s0);
    if (e == StrangErgebnis::KeineMarke) {
        nachricht(
            QStringLiteral(
                "Markieren Sie den Strang, vor welchem der neue Strang eingefügt werden soll"),
            QStringLiteral("Strang einfügen"));
        return;
    }
    if (e == StrangErgebnis::Voll) {
        nachricht(QStringLiteral("Einfügen nicht möglich, Strang %1 ist belegt").arg(kMaxS),
                  QStringLiteral("Strang einfügen"));
        return;
    }
    nachAenderung();
}

void frmStraenge::loeschen() {
    const int s0 = markierterStrang();
    if (s0 <= 0) {
        nachricht(QStringLiteral("Markieren Sie den zu löschenden Strang!"),
                  QStringLiteral("Strang löschen"));
        return;
    }
    // The strands that lose their reference strand are named before and after.
    const std::vector<int> nutzer = referenzNutzer(p_, s0);
    QString frage = QStringLiteral("Wollen Sie Strang %1 wirklich löschen?").arg(s0);
    // Example with nutzer {4} and s0 2: "Strang 4 verwendet Strang 2 als Referenzstrang und hat
    // danach keinen mehr."
    if (!nutzer.empty())
        frage +=
            QStringLiteral("\n\n%1 %2 Strang %3 als Referenzstrang und %4 danach keinen mehr.")
                .arg(nummernText(nutzer, nutzer.size() == 1 ? "Strang" : "Die Stränge"),
                     nutzer.size() == 1 ? QStringLiteral("verwendet") : QStringLiteral("verwenden"))
                .arg(s0)
                .arg(nutzer.size() == 1 ? QStringLiteral("hat") : QStringLiteral("haben"));
    // Only a strand in use asks for confirmation; an empty one is removed without asking.
    if (strangBelegt(p_, s0) &&
        nachricht(frage, QStringLiteral("Strang löschen"), true) != Knopf::Ja)
        return;
    strangEntfernen(p_, s0);
    nachAenderung();
    if (nutzer.empty()) return;
    // Their numbers after the deletion.
    std::vector<int> neu;
    // Strands above the deleted one move down by one: deleting 2 with users {1, 4} gives {1, 3}.
    for (int s : nutzer) neu.push_back(s > s0 ? s - 1 : s);
    // Appended to the message line that nachAenderung has just set.
    std::string text = lblMeld->text().toStdString();
    text += " Strang " + std::to_string(s0) +
            " gelöscht: " + ss(nummernText(neu, neu.size() == 1 ? "Strang" : "Stränge")) +
            " ohne Referenzstrang  ";
    // Stays red if the calculation made the line red; otherwise the notice is shown in the hint
    // colour.
    const bool rot = lblMeld->palette().color(QPalette::Window) == fehlerFarbe();
    meldungZeigen(lblMeld, text, true, rot ? fehlerFarbe() : hinweisFarbe());
    anordnen();
}

// Example: {2, 3} with "Stränge" gives "Stränge 2, 3"; an empty vector gives the word alone.
QString frmStraenge::nummernText(const std::vector<int>& nr, const char* vorne) {
    QString t = QString::fromUtf8(vorne);
    for (std::size_t i = 0; i < nr.size(); ++i)
        t += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + QString::number(nr[i]);
    return t;
}

void frmStraenge::kopieren() {
    const int s0 = markierterStrang();
    const QString titel = QStringLiteral("Strang kopieren");
    if (s0 <= 0) {
        nachricht(QStringLiteral("Markieren Sie den zu kopierenden Strang!"), titel);
        return;
    }
    const QString antwort =
        d_.eingabe(this, QStringLiteral("Strang %1 kopieren auf Strang-Nr.:").arg(s0), titel);
    // The answer goes as text; strangDuplizieren decides whether it is a usable strand number.
    switch (strangDuplizieren(p_, s0, ss(antwort))) {
    case StrangErgebnis::Ok:
        break;
    case StrangErgebnis::Unmoeglich:
        nachricht(QStringLiteral("Unmögliche Wahl der neuen Strang-Nr."), titel);
        return;
    case StrangErgebnis::Besteht:
        nachricht(QStringLiteral("Dieser Strang besteht bereits."), titel);
        return;
    default: // empty answer or cancelled
        return;
    }
    nachAenderung();
}

void frmStraenge::dimensionieren() {
    const QString titel = QStringLiteral("Dimensionieren");
    Auslegungsgrenzen grenzen;
    // When the limits cannot be read, the message is shown and sizing goes on with what grenzen
    // then holds.
    const GrenzenMeldung m = grenzenLesen(grenzenOrdner(p_.ProgPfad), grenzen);
    if (!m.ok) nachricht(qs(m.text), titel);
    std::optional<Dimensionierung> auftrag;
    {
        frmDimensionieren f(p_, d_, dimLage_, markierterStrang(), grenzen, this);
        auftrag = f.exec();
    }
    if (!auftrag) return;
    const DimensionierErgebnis e = netzDimensionieren(p_, *auftrag);
    // All new sizes are one step of the history; strands that refer to a
    // strand with a higher number see its new results in the second pass.
    nachAenderung();
    frmDimErgebnis liste(p_, d_, ergebnisLage_, e, this);
    liste.exec();
}

// Uses the current item, not the selection, and ignores a line whose number is outside 1..kMaxS.
void frmStraenge::doppelklick() {
    const QListWidgetItem* it = lstStraenge->currentItem();
    if (!it) return;
    const int s = zeilenNummer(ss(it->text()));
    if (!inRange(s, 1, kMaxS)) return;
    p_.Sb = static_cast<Int>(s);
    emit strangOeffnen();
}

} // namespace vornak
