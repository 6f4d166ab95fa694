// "Grösse vorschlagen": the smallest size of a series that keeps R and v of
// the shown section within the design limits, tried with the section
// calculation on a copy of the project. The series, the limits (from the
// user's design limits) and, for rectangular ducts, the aspect ratio and a
// fixed height can be changed; the proposal follows every change. The window
// is modal and answers with the size to take, or with nothing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "basis/fensterbasis.hpp"
#include "calc/dimensionierung.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace vornak {

class Eingabefeld;

// The boxes of the limits and of the rectangle rule, shared by the window of
// one section and the window that sizes a strand or the network.
struct AuslegungsFelder {
    QLabel* lblRmax = nullptr;
    Eingabefeld* txtRmax = nullptr;
    QLabel* lblVmax = nullptr;
    Eingabefeld* txtVmax = nullptr;
    QLabel* lblVerhaeltnis = nullptr;
    Eingabefeld* txtVerhaeltnis = nullptr;
    QLabel* lblHoehe = nullptr;
    Eingabefeld* txtHoehe = nullptr;

    // Creates the boxes with the limits of `g`, the aspect ratio 4 and no height.
    void anlegen(QWidget* eltern, const Leitungsgrenzen& g);
    // Lays the four labels out in a row at `oben` (twips), the boxes below
    // them; `px` turns the window's twips into pixels.
    void platzieren(int oben, const std::function<int(int)>& px) const;
    Leitungsgrenzen grenzen() const;
    RechteckRegel rechteck() const;
};

class frmGroesse : public FensterBasis {
    Q_OBJECT
  public:
    // The proposal for section N of strand S of the project; `grenzen` are the
    // design limits of the user's settings.
    frmGroesse(Projekt& p, Dialoge& d, FensterLage& lage, int S, int N,
               const Auslegungsgrenzen& grenzen, QWidget* eltern = nullptr);

    // Shows the window modally and returns when it is closed: the size to
    // take, nothing when it was closed without taking one.
    std::optional<Groesse> exec();

    // "&Übernehmen": the proposed size is the answer; the window closes.
    void uebernehmen();

    // The proposal for what the boxes hold now.
    const Vorschlag& vorschlag() const { return vorschlag_; }
    const Reihe* reihe() const;

    QLabel* lblReihe = nullptr;
    QComboBox* cboReihe = nullptr;
    AuslegungsFelder felder;
    QLabel* lblJetzt = nullptr;
    QLabel* lblJetztWert = nullptr;
    QLabel* lblVorschlag = nullptr;
    QLabel* lblVorschlagWert = nullptr;
    QPushButton* cmdUebernehmen = nullptr;

  signals:
    void geschlossen();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void reihenBilden();
    void vorschlagen();

    int S_, N_;
    std::vector<Reihe> reihen_;
    Vorschlag vorschlag_;
    std::optional<Groesse> antwort_;
};

// What a section's size and its R and v read like in the windows:
// "D 0,0273 m   R 43,38 Pa/m   v 0,244 m/s".
QString groesseUndWerte(const Teilstrecke& t, Real Rr, Real Vv);

} // namespace vornak
