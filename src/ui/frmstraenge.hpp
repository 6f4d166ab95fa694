// The strand overview: one line per strand with its reference strand, end
// points, length, content, first flow and pressure drop; inserting, copying and
// deleting whole strands; the network calculation on every activation.
#pragma once

#include <vector>

#include "ui/ebenenfenster.hpp"

class QListWidget;

namespace vornak {

class frmStraenge : public EbenenFenster {
    Q_OBJECT
  public:
    frmStraenge(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern = nullptr);

    // Caption, column header, network calculation, list.
    void aktivieren() override;

    // The commands of the three buttons (and of the Insert and Delete keys).
    void einfuegen() override;
    void kopieren() override;
    void loeschen() override;
    // "Dimensionieren...": sizes the marked strand or the network as one step,
    // calculates the network and lists what changed.
    void dimensionieren();

    // The strand number of the selected line; 0 when no line is selected.
    int markierterStrang() const;

    QLabel* lb1 = nullptr;
    QListWidget* lstStraenge = nullptr;
    QPushButton* cmdDimensionieren = nullptr;

  signals:
    // Double-click on a line: `Sb` has been set to its strand.
    void strangOeffnen();

  protected:
    void anordnen() override;

  private:
    // "Stränge 2, 3": the word, then the numbers.
    static QString nummernText(const std::vector<int>& nr, const char* vorne);
    // The network calculation `laeufe` times in a row; its message line and
    // the failures of the single calculations, each text once.
    void berechnen(int laeufe);
    // After an insert, copy or delete: the edit reported, the network
    // calculated twice, the list built anew.
    void nachAenderung();
    void doppelklick();

    FensterLage dimLage_;      // the places of the sizing window and of its
    FensterLage ergebnisLage_; // list while the overview is open
};

} // namespace vornak
