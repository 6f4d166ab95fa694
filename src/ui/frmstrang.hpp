// The strand editor: the current strand Sb with its name, its reference strand,
// one result line per section and the total line; inserting, copying and
// deleting sections; the strand calculation on every activation.
#pragma once

#include <string>

#include "basis/eingabefeld.hpp"
#include "model/strangliste.hpp"
#include "ui/ebenenfenster.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace vornak {

class frmStrang : public EbenenFenster {
    Q_OBJECT
  public:
    // `quelle` is the copy source, which survives moving to other strands.
    frmStrang(Projekt& p, Dialoge& d, FensterLage& lage, KopierQuelle& quelle,
              QWidget* eltern = nullptr);

    // Caption, column header, strand Sb, strand calculation, refresh.
    void aktivieren() override;

    // The commands of the three buttons (and of the Insert and Delete keys).
    void einfuegen() override;
    void kopieren() override;
    void loeschen() override;
    // "<" and ">".
    void vorheriger();
    void naechster();

    // The section number of the selected line; 0 when no line is selected.
    int markierteTeilstrecke() const;

    QLabel* llblS = nullptr;
    Eingabefeld* txtR = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdVerz = nullptr;
    QPushButton* cmdNext = nullptr;
    QLabel* lblRbez = nullptr;
    Eingabefeld* txtRbez = nullptr;
    QLabel* lblStref = nullptr;
    Eingabefeld* txtStref = nullptr;
    QLabel* lb2 = nullptr;
    QListWidget* lstTeilstr = nullptr;
    QLabel* lblTotal = nullptr;

  signals:
    // "^": back to the strand overview.
    void uebersichtZeigen();
    // Double-click on a section line: NbStart has been set.
    void teilstreckeOeffnen();

  protected:
    void anordnen() override;

  private:
    void berechnen();
    void auffrischen();
    void nameFokus();
    void refVerlassen();
    void nachAenderung();
    void schritt(int richtung);
    void doppelklick();

    KopierQuelle& quelle_;
    QString ablehnung_; // a refused reference number, shown with the strand's notices
};

} // namespace vornak
