// "Durchfluss aus Wärmeleistung": the flow of a section from a heat load Q and
// its temperature difference dT (m' = Q / (c_p dT)), or for a gas from an air
// change rate n and a room volume V (V' = n V). c_p comes from the table of
// heat capacities for the medium and temperature the project's fluid names;
// the user may choose another or type c_p. The window is modal and answers
// with what goes into the section's flow box, or with nothing.
#pragma once

#include <optional>
#include <string>

#include "basis/fensterbasis.hpp"
#include "calc/waermelast.hpp"
#include "model/stoffwerte.hpp"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vornak {

class Eingabefeld;

class frmWaermelast : public FensterBasis {
    Q_OBJECT
  public:
    // `stoffe` is the table of heat capacities; `stoffFehler` why it could not
    // be read (empty when it was).
    frmWaermelast(Projekt& p, Dialoge& d, FensterLage& lage, const Stoffwerte& stoffe,
                  const std::string& stoffFehler, QWidget* eltern = nullptr);

    // Shows the window modally and returns when it is closed: what to write
    // into the section, nothing when it was closed without taking a flow.
    std::optional<WaermelastErgebnis> exec();

    // "&Übernehmen": the flow is the answer (when there is one); the window closes.
    void uebernehmen();

    // The figures the window computes from its boxes now.
    const WaermelastErgebnis& ergebnis() const { return ergebnis_; }

    QLabel* lblMedium = nullptr;
    QComboBox* cboMedium = nullptr;
    QLabel* lblT = nullptr;
    Eingabefeld* txtT = nullptr;
    QLabel* lblCp = nullptr;
    Eingabefeld* txtCp = nullptr;
    QLabel* lblRho = nullptr;
    QLabel* lblRhoWert = nullptr;
    QRadioButton* optLeistung = nullptr;
    QRadioButton* optLuftwechsel = nullptr;
    QLabel* lblQ = nullptr;
    Eingabefeld* txtQ = nullptr;
    QLabel* lblDT = nullptr;
    Eingabefeld* txtDT = nullptr;
    QLabel* lblN = nullptr;
    Eingabefeld* txtN = nullptr;
    QLabel* lblV = nullptr;
    Eingabefeld* txtV = nullptr;
    QLabel* lblErgebnis = nullptr;
    QLabel* lblWarnung = nullptr;
    QPushButton* cmdUebernehmen = nullptr;

  signals:
    void geschlossen();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void mediumGewaehlt();
    void cpAusTabelle();
    void rechnen();
    double zahl(const Eingabefeld* t) const;

    const Stoffwerte& stoffe_;
    std::string stoffFehler_;
    bool cpVonHand_ = false;
    WaermelastErgebnis ergebnis_;
    std::optional<WaermelastErgebnis> antwort_;
};

} // namespace vornak
