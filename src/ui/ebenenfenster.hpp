// The three editing levels (strand overview, strand editor, section editor) on
// top of the window base: the large grey level digit, the two coloured message
// lines, the help file of the pressure-loss chapter, and for the two list
// windows their list under its column header with Insert and Delete on it and
// the band at the bottom (three buttons, the message lines, the help line).
#pragma once

#include <QListWidget>
#include <QString>
#include <string>
#include <vector>

#include "basis/fensterbasis.hpp"

class QLabel;
class QPushButton;

namespace vornak {

// The fixed-pitch font of the lists and their headers.
QFont listenSchrift();

// Left offset of a list item's text inside the list widget, so that a header
// or total label above or below lines up with the list's columns.
int textEinzug(const QListWidget* l);

// Width of a list whose longest line has `zeichen` characters of its font: the
// whole line inside the visible area, the vertical scroll bar beside it.
int listenBreite(const QListWidget* l, int zeichen);

// Backgrounds of the two message lines: errors red, notices light orange.
QColor fehlerFarbe();
QColor hinweisFarbe();

class EbenenFenster : public FensterBasis {
    Q_OBJECT
  public:
    EbenenFenster(Projekt& p, Dialoge& d, FensterLage& lage, int mindestHoehe,
                  QWidget* eltern = nullptr);

    // The commands of the band's buttons; Insert and Delete on the window's
    // list act on its lines as the insert and delete buttons do.
    virtual void einfuegen() {}
    virtual void kopieren() {}
    virtual void loeschen() {}

    // The column header, the buttons of the band and the message lines (the
    // notice line only where the window has one).
    QLabel* lblTabko = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdInsert = nullptr;
    QLabel* lblMeld = nullptr;
    QLabel* lblMelo = nullptr;

  protected:
    // The list window's list, as wide as `zeichen` characters of the list
    // font, under its column header lblTabko (tops in twips); the window gets
    // its width from it. Insert and Delete on the list call einfuegen() and
    // loeschen(); a double-click calls `doppelklick`.
    template <class F>
    QListWidget* listeBauen(const char* name, int zeichen, int kopfOben, int listeOben,
                            F doppelklick);
    // The band at the bottom: "&Löschen " + was, "&Kopieren " + was,
    // "&Einfügen " + was, the error line (and the notice line), the help line
    // and the cancel button "x" (or `exitText`).
    void bandBauen(const QString& was, bool hinweisZeile, const QString& exitText);
    // The band at the bottom of a window `hoehe` twips high: the buttons at
    // hoehe - 2040, the message lines at hoehe - 1560, the help line at
    // hoehe - 1080 or under the message lines when their text needs more room.
    void bandAnordnen(int hoehe);
    // The lines of the list built anew; the selection stays where the user left it.
    static void listeFuellen(QListWidget* l, const std::vector<std::string>& zeilen);

    // A message line: its text, and the background `farbe` or the window's own.
    static void meldungZeigen(QLabel* l, const std::string& text, bool markiert,
                              const QColor& farbe);
    QLabel* meldungsZeile(const char* name);
    // Lays out the message lines at `oben` (pixels) across `breite` from `links`:
    // side by side, or one across the whole width when the other is empty (the
    // notice line may be missing); at least `mindest` high and as high as their
    // wrapped text needs, so no text is cut off. Returns their bottom.
    int meldungenAnordnen(int links, int breite, int oben, int mindest);
    // Puts the help line at `oben` or, when the message lines reach further
    // down, right under them (but inside the window).
    void hilfeZeileSetzen(int oben, int meldungenUnten);
    QLabel* ebenenZiffer(const QString& ziffer);
    // The help line and the cancel button of the level windows.
    void hilfeZeileUndExit(const QString& exitText);

  private:
    QListWidget* liste_ = nullptr;
    QListWidget* listeAnlegen(const char* name, int zeichen, int kopfOben, int listeOben);
    void listenTasten();
};

template <class F>
QListWidget* EbenenFenster::listeBauen(const char* name, int zeichen, int kopfOben, int listeOben,
                                       F doppelklick) {
    QListWidget* l = listeAnlegen(name, zeichen, kopfOben, listeOben);
    connect(l, &QListWidget::itemDoubleClicked, this, doppelklick);
    return l;
}

} // namespace vornak
