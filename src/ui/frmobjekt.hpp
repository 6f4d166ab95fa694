// The object form: the object and its address, the client, the architect, the
// author of the calculation and six lines of remarks (the object texts 0 to 29
// that have a box).
#pragma once

#include <array>

#include "basis/fensterbasis.hpp"
#include "model/objektinfo.hpp"

class QLineEdit;

namespace vornak {

class frmObjekt : public FensterBasis {
    Q_OBJECT
  public:
    // Empty architect and author texts take the address lines of the settings
    // before the texts are compared later, so the defaults alone are no change.
    frmObjekt(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern = nullptr);

    void aktivieren() override;
    // The change check of the boxes' texts (also when a box is left).
    void aenderungUebernehmen() override;
    void datenNeuZeigen() override;

    // The boxes, indexed like the object texts; none where a text has no box.
    std::array<QLineEdit*, kObjFormular> txtObj{};

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void verlassen(QLineEdit* t);

    ObjektStand stand_; // the texts when the form opened
};

} // namespace vornak
