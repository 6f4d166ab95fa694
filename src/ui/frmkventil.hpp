// The valve configuration: edits the definition of one valve slot (product,
// kvs, rho0, dp0, the quantity of the bounds and up to 20 preset steps),
// checks it, accepts it into the slot and saves it as a valve file.
#pragma once

#include <array>

#include "basis/eingabefeld.hpp"
#include "basis/fensterbasis.hpp"
#include "model/projekt.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace vornak {

class frmKventil : public FensterBasis {
    Q_OBJECT
  public:
    // `slot` is the chosen slot (0..6), kept by the application between openings.
    frmKventil(Projekt& p, Dialoge& d, FensterLage& lage, int& slot, QWidget* eltern = nullptr);

    // The chosen slot is shown again when it was changed outside the window
    // (a valve file loaded into it); typed input stays otherwise.
    void aktivieren() override;

    // Shows the chosen slot; typed but unaccepted input is dropped.
    void slotZeigen();
    // "&OK": the checks, then the definition goes into the chosen slot.
    void pruefenUndUebernehmen();
    // "&Speichern...": the accepted definition as a valve file.
    void speichern();
    // The buttons between and beside the step rows.
    void zeileEinfuegen(int i);
    void zeileLoeschen(int i);

    // The definition as typed (numbers in the regional form; 0 where a box
    // holds no number).
    Stellorgan eingabe() const;

    QLabel* lblNr = nullptr;
    QComboBox* cboNr = nullptr;
    QLabel* lblFab = nullptr;
    Eingabefeld* txtFab = nullptr;
    QLabel* lbKvs = nullptr;
    Eingabefeld* txtKvs = nullptr;
    QLabel* lblRho0 = nullptr;
    Eingabefeld* txtRho0 = nullptr;
    QLabel* lblDp0 = nullptr;
    Eingabefeld* txtDp0 = nullptr;
    QLabel* lblBis = nullptr;
    QComboBox* cboStgrV = nullptr;
    QLabel* lblVe = nullptr;
    std::array<Eingabefeld*, kSteps> txtMkv{};
    std::array<Eingabefeld*, kSteps> txtEin{};
    std::array<QLabel*, 4> lblN{};
    std::array<QPushButton*, kSteps - 1> cmdIns{};
    std::array<QPushButton*, kSteps - 1> cmdDel{};
    QPushButton* cmdOk = nullptr;
    QLabel* lblOk = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* lblMeld = nullptr;

  private:
    int slot() const;
    // Input changed after the check: the mark and saving wait for the next check.
    void bearbeitet();
    void stufenSetzen(const std::array<std::string, kSteps>& bis,
                      const std::array<std::string, kSteps>& txt);

    int& slot_;
    Stellorgan gezeigt_;    // the slot as it was last shown or accepted
    Stellorgan angenommen_; // the definition the last check accepted
};

} // namespace vornak
