// The object form: the object and its address, the client, the architect, the
// author of the calculation and six lines of remarks (the object texts 0 to 29
// that have a box).
#pragma once

#include <array>

#include "basis/eingabefeld.hpp"
#include "basis/fensterbasis.hpp"
#include "model/objektinfo.hpp"

namespace vornak {

class frmObjekt : public FensterBasis {
    Q_OBJECT
  public:
    // Empty architect and author texts take the address lines of the settings
    // when the form opens; the defaults alone are no edit.
    frmObjekt(Projekt& p, Dialoge& d, FensterLage& lage, QWidget* eltern = nullptr);

    void aktivieren() override;
    void datenNeuZeigen() override;

    // The boxes, indexed like the object texts; none where a text has no box.
    std::array<Eingabefeld*, kObjFormular> txtObj{};
};

} // namespace vornak
