// Opens the strand overview and the strand editor from the main window and
// connects them: the overview's double-click opens the editor, the editor's "^"
// the overview, F1 the help viewer. Keeps what the two windows remember while
// the program runs.
#pragma once

#include <QObject>

#include "ui/frmstrang.hpp"

namespace vornak {

class frmSelect;
class frmStraenge;

class Druckverlust : public QObject {
    Q_OBJECT
  public:
    // The one instance of the main window (created on first use, owned by it).
    static Druckverlust& von(frmSelect& haupt);

    explicit Druckverlust(frmSelect& haupt);

    // Shows the window, or brings it forward when it is open.
    frmStraenge* uebersichtZeigen();
    frmStrang* strangZeigen();

  signals:
    // Double-click on a section line of the strand editor (NbStart is set).
    void teilstreckeOeffnen();

  private:
    frmSelect& haupt_;
    FensterLage uebersicht_;
    StrangGedaechtnis strang_;
};

} // namespace vornak
