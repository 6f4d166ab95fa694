// The basics form: fluid with density and viscosity, the standard of the kv
// values, the default roughness and the time unit. Every value goes into the
// project at once; leaving a field or choosing from a list reports the edit.
#pragma once

#include "basis/eingabefeld.hpp"
#include "basis/fensterbasis.hpp"
#include "model/projekt.hpp"

class QComboBox;
class QLabel;

namespace vornak {

class frmGrundlagen : public FensterBasis {
    Q_OBJECT
  public:
    frmGrundlagen(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern = nullptr);

    // The values of the project in the lists and boxes.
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

  private:
    void fuellen();
    void werteZeigen();
    // The choice actions of the four lists (entry = index in the list).
    void fluidGewaehlt();
    void kvGewaehlt();
    void ksGewaehlt();
    void timGewaehlt();
    void zahlFeld(Eingabefeld* t, const char* name, Real Grundlagen::*wert);
};

} // namespace vornak
