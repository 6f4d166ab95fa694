// The basics form: fluid with density and viscosity, the standard of the kv
// values, the default roughness and the time unit. Every value goes into the
// project at once; leaving a field marks the project as changed when the
// basics differ from those the form was opened with.
#pragma once

#include "basis/fensterbasis.hpp"
#include "model/projekt.hpp"

class QComboBox;
class QLabel;

namespace vornak {

class Eingabefeld;

class frmGrundlagen : public FensterBasis {
    Q_OBJECT
  public:
    frmGrundlagen(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern = nullptr);
    ~frmGrundlagen() override;

    // The change check: basics different from those at opening mark the
    // project as changed and the network as incomplete.
    void aenderungPruefen();
    void aenderungUebernehmen() override;
    // The values of the project in the lists and boxes; the change check
    // compares with them from now on.
    void datenNeuZeigen() override;

    QLabel* lblFluid = nullptr;
    QComboBox* cboFluid = nullptr;
    QLabel* lblRhof = nullptr;
    QLabel* lblEtaf = nullptr;
    Eingabefeld* txtRhof = nullptr;
    Eingabefeld* txtEtaf = nullptr;
    QLabel* lblKv = nullptr;
    QComboBox* cboKv = nullptr;
    QLabel* lblRho0 = nullptr;
    QLabel* lblDp0 = nullptr;
    Eingabefeld* txtRho0 = nullptr;
    Eingabefeld* txtDp0 = nullptr;
    QLabel* lblKs = nullptr;
    QComboBox* cboKs = nullptr;
    QLabel* lblKs2 = nullptr;
    Eingabefeld* txtKs = nullptr;
    QLabel* lblTim = nullptr;
    QComboBox* cboTim = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void fuellen();
    void werteZeigen();
    // The choice actions of the four lists (entry = index in the list).
    void fluidGewaehlt();
    void kvGewaehlt();
    void ksGewaehlt();
    void timGewaehlt();
    void zahlFeld(Eingabefeld* t, Real Grundlagen::*wert);
    void zeigen(Eingabefeld* t, Real v);

    Grundlagen beimOeffnen_;
};

} // namespace vornak
