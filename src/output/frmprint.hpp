// The print window: the level of detail and the range of strands of the
// printed report, printed on the printer chosen in the printer dialog that
// comes before the window.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "basis/eingabefeld.hpp"
#include "basis/fensterbasis.hpp"
#include "calc/netzloeser.hpp"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace vornak {

// The range of strands of the print window (0 until set) and its choice of the
// appendices, kept while the program runs (also after the window is closed).
struct DruckBereich {
    Int von = 0;
    Int bis = 0;
    bool voreinstellungen = false;
    bool netzauswertung = false; // the appendix "Netzauswertung"
    bool simulation = false;     // the appendix "Simulation"
    std::string grenzenOrdner;   // where the appendices read the design limits (empty: defaults)
    // The pump model and the closed strands of the simulation window; the
    // appendix "Simulation" shows the same cases.
    PumpenArt pumpe = PumpenArt::Konstant;
    std::vector<int> geschlossen;
};

class frmPrint : public FensterBasis {
    Q_OBJECT
  public:
    // `drucker` is the printer set up by the printer dialog.
    frmPrint(Projekt& p, Dialoge& d, FensterLage& lage, DruckBereich& bereich,
             std::unique_ptr<QPrinter> drucker, QWidget* eltern = nullptr);
    ~frmPrint() override;

    // The printer chosen anew while the window is open.
    void druckerSetzen(std::unique_ptr<QPrinter> drucker);

    // The date stamp of the page headers: when the window was opened.
    const std::string& datum() const { return datum_; }
    // The range of strands as stored.
    const DruckBereich& bereich() const { return bereich_; }
    // The chosen level of detail, 1 to 3.
    int detail() const;

    void aktivieren() override;

    QLabel* lblDet = nullptr;
    QRadioButton* optZeilen1 = nullptr;
    QRadioButton* optZeilen2 = nullptr;
    QRadioButton* optZeilen3 = nullptr;
    QLabel* lblRanfa = nullptr;
    Eingabefeld* txtRanfa = nullptr;
    QLabel* lblRende = nullptr;
    Eingabefeld* txtRende = nullptr;
    QCheckBox* chkVoreinstellungen = nullptr;
    QCheckBox* chkNetzauswertung = nullptr;
    QCheckBox* chkSimulation = nullptr;
    QPushButton* cmdA = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblMeld = nullptr;

  private:
    void drucken();
    Eingabefeld* bereichsFeld(const char* name, const QString& wertName, Int& wert, int x);

    DruckBereich& bereich_;
    std::unique_ptr<QPrinter> drucker_;
    std::string datum_;
};

} // namespace vornak
