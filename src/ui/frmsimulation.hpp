// The window "Simulation": which flows really result in the network with the
// chosen preset steps and the pump, at design and at part load. The user
// chooses the pump model and the strands to close; a table per load case
// shows every section's flow against its design flow, the valve pressure
// drops and the flags, with the pump's duty point and the recommended
// differential-pressure controllers below. A double-click on a line opens the
// section editor at that section. Every activation computes the network and
// the simulation anew. The pump model and the closed strands are kept while
// the program runs, and the report's appendix "Simulation" shows the same
// cases.
#pragma once

#include "basis/fensterbasis.hpp"
#include "calc/simulation.hpp"
#include "output/frmprint.hpp"

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace vornak {

class frmSimulation : public FensterBasis {
    Q_OBJECT
  public:
    // `grenzenOrdner` is the folder of the design limits (the noise limit of a
    // valve, Auslegungsgrenzen.txt), read on every calculation. `wahl` holds
    // the pump model and the closed strands: the window starts with them and
    // keeps them up to date.
    frmSimulation(Projekt& p, Dialoge& d, FensterLage& lage, std::string grenzenOrdner,
                  DruckBereich& wahl, QWidget* eltern = nullptr);

    // Caption, the network calculation and the simulation.
    void aktivieren() override;

    // The simulation with the window's choices, and showing it.
    void rechnen();

    const SimErgebnis& ergebnis() const { return ergebnis_; }

    QComboBox* cboPumpe = nullptr;
    QCheckBox* chkStetig = nullptr;
    QCheckBox* chkVentile = nullptr;
    QLabel* lblZu = nullptr;
    QListWidget* lstZu = nullptr;
    QComboBox* cboFall = nullptr;
    QLabel* lblPumpe = nullptr;
    QTableWidget* tblFall = nullptr;
    QListWidget* lstEmpfehlung = nullptr;
    QLabel* lblMeld = nullptr;

  signals:
    // Double-click on a section line: Sb and NbStart have been set.
    void teilstreckeOeffnen();

  protected:
    void anordnen() override;

  private:
    void straengeZeigen();
    void fallZeigen();
    void doppelklick(int zeile);

    std::string grenzenOrdner_;
    DruckBereich& wahl_;
    SimErgebnis ergebnis_;
    bool fuellen_ = false; // the window fills its controls: no recalculation
};

} // namespace vornak
