// The window "Netzauswertung": the circuits with their duty points and index
// strands, the strands with available, needed and reserve, every section with
// all columns of the table export (sortable, filter "nur markierte") and the
// valves with drop, authority and notes. It computes the network on every
// activation, like the graphic, and evaluates it with the user's design
// limits, which the button "Grenzen..." edits.
#pragma once

#include "basis/fensterbasis.hpp"
#include "calc/auswertung.hpp"
#include "files/einstellungsort.hpp"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vornak {

class frmAuswertung : public FensterBasis {
    Q_OBJECT
  public:
    // `ort` names the folder of the user's settings, where the design limits lie.
    frmAuswertung(Projekt& p, Dialoge& d, FensterLage& lage, const EinstellungsOrt& ort,
                  QWidget* eltern = nullptr);

    // Caption, the user's limits, the network calculation, the tables.
    void aktivieren() override;

    // The evaluation the tables show.
    const Netzauswertung& auswertung() const { return a_; }

    // The section (strand, section) of a line of the section or valve table.
    std::pair<int, int> teilstreckeDerZeile(const QTableWidget* t, int zeile) const;

    // "Grenzen...": the dialog of the design limits; afterwards the tables anew.
    void grenzenBearbeiten();

    QLabel* lblGrenzen = nullptr;
    QPushButton* cmdGrenzen = nullptr;
    QLabel* lblMeld = nullptr;
    QTableWidget* tblKreise = nullptr;
    QTabWidget* tabTabellen = nullptr;
    QTableWidget* tblStraenge = nullptr;
    QTableWidget* tblTeilstrecken = nullptr;
    QCheckBox* chkMarkiert = nullptr;
    QTableWidget* tblStellorgane = nullptr;

  signals:
    // Double-click on a section or valve line: Sb and NbStart name its section.
    void teilstreckeOeffnen();
    // Double-click on a strand line: Sb names the strand.
    void strangOeffnen();

  private:
    void rechnen();
    void zeigen();
    void kreiseZeigen();
    void straengeZeigen();
    void teilstreckenZeigen();
    void stellorganeZeigen();
    void filtern();
    void doppelklick(QTableWidget* t, int zeile);

    const EinstellungsOrt& ort_;
    Auslegungsgrenzen grenzen_;
    std::string grenzenMeldung_; // what reading the limits reported
    Netzauswertung a_;
};

} // namespace vornak
