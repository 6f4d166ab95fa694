// The dialog of the design limits: R, v and the noise limit of valves for
// liquids in pipes and gases in ducts, and the lowest valve authority. "OK"
// saves them into the user's settings file (through the core, so the batch
// mode reads the same); "Vorgaben" puts the defaults into the boxes.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "calc/grenzen.hpp"

class QLabel;
class QPushButton;

namespace vornak {

class Dialoge;
class Eingabefeld;

class dlgGrenzen : public QDialog {
    Q_OBJECT
  public:
    // `ordner` is the folder the limits are saved in; `g` what is shown first.
    dlgGrenzen(Dialoge& d, const std::string& ordner, const Auslegungsgrenzen& g,
               QWidget* eltern = nullptr);

    // The limits as saved (after "OK").
    const Auslegungsgrenzen& grenzen() const { return g_; }

    // The boxes in the order R, v, noise for liquids, the same for gases, authority.
    std::array<Eingabefeld*, 7> felder{};
    QLabel* lblMeld = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdVorgaben = nullptr;
    QPushButton* cmdAbbrechen = nullptr;

    void accept() override;

  private:
    void anzeigen(const Auslegungsgrenzen& g);
    // Reads the boxes; false with the message shown when one is not a valid limit.
    bool lesen(Auslegungsgrenzen& g);

    Dialoge& d_;
    std::string ordner_;
    Auslegungsgrenzen g_;
};

} // namespace vornak
