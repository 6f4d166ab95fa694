// The settings form: the two print fonts, the print margins and page height,
// the default folders for project and floor-heating files and the address
// lines of architect and author. Every edit holds in memory at once;
// "&Speichern" writes Userp.txt for the next start.
#pragma once

#include <array>
#include <functional>

#include "basis/eingabefeld.hpp"
#include "basis/fensterbasis.hpp"
#include "files/einstellungsort.hpp"

class QLabel;
class QPushButton;

namespace vornak {

class frmBenutz : public FensterBasis {
    Q_OBJECT
  public:
    // `ort` tells where Userp.txt was read and where saving writes it.
    frmBenutz(Projekt& p, Dialoge& d, FensterLage& lage, const EinstellungsOrt& ort,
              QWidget* eltern = nullptr);

    // The font dialog for the normal (0) or the title font (1).
    void schriftWaehlen(int schrift);
    // The folder search for the project folder (0) or the floor-heating folder (1).
    void ordnerSuchen(int art);
    // "&Speichern".
    void speichern();

    std::array<Eingabefeld*, 2> txtFona{};
    std::array<Eingabefeld*, 2> txtFobo{};
    std::array<Eingabefeld*, 2> txtFosi{};
    Eingabefeld* txtRando = nullptr;
    Eingabefeld* txtRandL = nullptr;
    Eingabefeld* txtPglen = nullptr;
    Eingabefeld* txtPathVornak = nullptr;
    Eingabefeld* txtPathWarmo = nullptr;
    std::array<Eingabefeld*, kArpv> txtArpv{}; // none for 4 and 10
    QPushButton* cmdSave = nullptr;
    QLabel* lblMeld = nullptr;

  private:
    void schriftZeigen(int schrift);
    Eingabefeld* box(const char* name, int links, int oben, int breite);
    // A box with a dialog behind F2: its help line while it has the focus.
    void mitDialog(Eingabefeld* t, const char* hilfe, std::function<void()> dialog);

    const EinstellungsOrt& ort_;
};

} // namespace vornak
