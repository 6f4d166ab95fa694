// The section editor: one section (Nb) of the current strand Sb with all its
// inputs as boxes, the results of the section calculation as labels, the
// section's symbol and the two message lines. Every keystroke is stored in the
// project; leaving a box recalculates the section, reports the edit and shows
// the section again. F2 takes values from the chooser lists, F6 inserts a
// section, the arrows page through sections and strands.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basis/eingabefeld.hpp"
#include "calc/bericht.hpp"
#include "model/teilstrform.hpp"
#include "ui/ebenenfenster.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vornak {

class DrawingSurface;
class frmTeilstr : public EbenenFenster {
    Q_OBJECT
  public:
    // `multiLage` is the remembered place of the chooser list.
    frmTeilstr(Projekt& p, Dialoge& d, FensterLage& lage, FensterLage& multiLage,
               QWidget* eltern = nullptr);

    // Caption, the section named by NbStart, its calculation, refresh.
    void aktivieren() override;

    // The section shown.
    int Nb() const { return nb_; }

    // F6 in the name box: a new section before the shown one.
    void einfuegen() override;
    // The four arrows.
    void vorherigeTeilstrecke();
    void naechsteTeilstrecke();
    void vorherigerStrang();
    void naechsterStrang();
    // F2 in m' or V' ("Q..."): the flow from a heat load or an air change.
    void durchflussAusLeistung();
    // F3 in D, a or b ("Dim..."): the smallest size of a series within the
    // design limits.
    void groesseVorschlagen();

    QLabel* lblS = nullptr;
    Eingabefeld* txtS = nullptr;
    QPushButton* cmdPrevs = nullptr;
    QPushButton* cmdNexts = nullptr;
    QLabel* lblR = nullptr;
    Eingabefeld* txtR = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdVerz = nullptr;
    QLabel* lblTsbez = nullptr;
    Eingabefeld* txtTsbez = nullptr;
    QLabel* lb3 = nullptr;

    QLabel* lblPta = nullptr;
    Eingabefeld* txtPta = nullptr;
    QLabel* lbPte = nullptr;
    Eingabefeld* txtPte = nullptr;
    QLabel* lblPar = nullptr;
    Eingabefeld* txtPar = nullptr;
    QLabel* lblMpin = nullptr;
    Eingabefeld* txtMpin = nullptr;
    QLabel* lblVpin = nullptr;
    Eingabefeld* txtVpin = nullptr;
    QLabel* lbMpVp = nullptr;
    QLabel* lblMpVp = nullptr;
    QPushButton* cmdQ = nullptr;

    QLabel* lblRK = nullptr;
    QComboBox* cboRK = nullptr;
    QLabel* lblLang = nullptr;
    Eingabefeld* txtLang = nullptr;
    QLabel* lblKs = nullptr;
    Eingabefeld* txtKs = nullptr;
    QLabel* lblDia = nullptr;
    Eingabefeld* txtDia = nullptr;
    QLabel* lblA1 = nullptr;
    Eingabefeld* txtA1 = nullptr;
    QLabel* lblA2 = nullptr;
    Eingabefeld* txtA2 = nullptr;
    QLabel* lblAka = nullptr;
    Eingabefeld* txtAka = nullptr;
    QLabel* lblUka = nullptr;
    Eingabefeld* txtUka = nullptr;
    QPushButton* cmdDim = nullptr;
    QLabel *lbDh = nullptr, *lblDh = nullptr, *lbAa = nullptr, *lblAa = nullptr;
    QLabel *lbVv = nullptr, *lblVv = nullptr, *lbPd = nullptr, *lblPd = nullptr;
    QLabel *lbRe = nullptr, *lblRe = nullptr, *lblFlow = nullptr;
    QLabel *lbLamda = nullptr, *lblLamda = nullptr, *lbRr = nullptr, *lblRr = nullptr;
    QLabel *lbDpl = nullptr, *lblDpl = nullptr;

    QLabel* lblEinzel = nullptr;
    std::array<QLabel*, kZetaSlots> lblZeta{};
    std::array<Eingabefeld*, kZetaSlots> txtZeta{};
    std::array<QLabel*, kZetaSlots> lblZetxt{};
    std::array<QLabel*, kZetaSlots> lblAnz{};
    std::array<Eingabefeld*, kZetaSlots> txtAnz{};
    QLabel *lbZetot = nullptr, *lblZetot = nullptr, *lbDpz = nullptr, *lblDpz = nullptr;

    QLabel* lblSto = nullptr;
    QComboBox* cboSto = nullptr;
    QLabel* lblKvin = nullptr;
    Eingabefeld* txtKvin = nullptr;
    QLabel* lblDpin = nullptr;
    Eingabefeld* txtDpin = nullptr;
    QLabel *lbKvb = nullptr, *lblKvb = nullptr;
    QLabel *lbZetav = nullptr, *lblZetav = nullptr, *lbDpk = nullptr, *lblDpk = nullptr;
    QLabel* lblVEnr = nullptr;
    Eingabefeld* txtVEnr = nullptr;
    QLabel* lblVfab = nullptr;
    QLabel *lbVE = nullptr, *lblVE = nullptr;
    // What the preset step does: the step's kv, the valve's pressure drop with
    // it and the deviation of the flow; orange beyond +-10 %, empty without a figure.
    QLabel* lblStufe = nullptr;

    QLabel *lblTot = nullptr, *lbDp = nullptr, *lblDp = nullptr;
    QLabel* lblTsbem = nullptr;
    Eingabefeld* txtTsbem = nullptr;
    DrawingSurface* picSymbol = nullptr;

    // What a box holds, for typing, focus and leaving.
    enum class Art {
        Name,
        Bemerkung,
        Anfang,
        Ende,
        Masse,
        Volumen,
        Parallel,
        Laenge,
        Rauigkeit,
        Durchmesser,
        SeiteA,
        SeiteB,
        Flaeche,
        Umfang,
        Zeta,
        Anzahl,
        Kv,
        Dpk,
        Nummer
    };

  signals:
    // "^": back to the strand editor.
    void strangZeigen();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void bauen();
    void kastenVerbinden(Eingabefeld* k, Art art, int i);

    Teilstrecke* zeile();
    Real* realWert(Art art, int i);
    Int* ganzWert(Art art, int i);
    void textGetippt(Art art, const QString& t);
    void kastenBetreten(Eingabefeld* k, Art art, int i);
    void kastenVerlassen(Eingabefeld* k, Art art, int i);
    void formVerlassen();
    void ventilVerlassen();
    void nameFokus();
    // F2 in a box with a chooser.
    void waehlen(Art art, int i);

    void berechnen();
    void meldungenZeigen();
    void auffrischen();
    void flussZeigen();
    void geometrieZeigen(int rk);
    void ergebnisseZeigen();
    void ventilBereichZeigen(int sto);
    void ventilTexteZeigen();
    void stufeZeigen();
    void symbolZeichnen();
    void abschnitt(int richtung);
    void strang(int richtung);
    // The chooser list of `schluessel`: the chosen line, nothing when it was closed.
    std::optional<std::string> liste(const char* schluessel);
    // Shows a modal window of the editor (`zeigen` runs it) as the chooser
    // list is shown: coming back is no new activation.
    void modalZeigen(const std::function<void()>& zeigen);

    FensterLage& multiLage_;
    FensterLage waermeLage_;  // the places of the heat-load and the
    FensterLage groesseLage_; // proposal windows while the editor is open
    int nb_ = 0;
    bool waehlerOffen_ = false; // the chooser list is open
    bool vomWaehler_ = false;   // the window lost the activation to the chooser
    bool unterdrueckt_ = false; // the activation coming back from it
    ZetaMerker zeta_;
    Bericht bericht_;
    // The results the last calculation did not reach, of the section (S, N) it ran on.
    std::vector<Real Teilstrecke::*> offen_;
    std::pair<int, int> offenBei_{0, 0};
    bool nichtErreicht(Real Teilstrecke::*f) const;
    QString ablehnung_; // a refused number, shown with the section's notices
};

} // namespace vornak
