// The section editor: one section (Nb) of the current strand Sb with all its
// inputs as boxes, the results of the section calculation as labels, the
// section's symbol and the two message lines. Every keystroke is stored in the
// project; leaving a box recalculates the section, looks for a change and
// shows the section again. F2 takes values from the chooser lists, F6 inserts
// a section, the arrows page through sections and strands.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/bericht.hpp"
#include "model/teilstrform.hpp"
#include "ui/ebenenfenster.hpp"

class QComboBox;
class QFrame;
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

    // Caption, the section named by NbStart, its calculation, refresh, baseline.
    void aktivieren() override;
    void aenderungUebernehmen() override;

    // The section shown.
    int Nb() const { return nb_; }

    // F6 in the name box: a new section before the shown one.
    void einfuegen() override;
    // The four arrows.
    void vorherigeTeilstrecke();
    void naechsteTeilstrecke();
    void vorherigerStrang();
    void naechsterStrang();

    // F2 in the box `kasten`; false when the box has no chooser.
    bool waehlen(QLineEdit* kasten);
    // F2 in m' or V' ("Q..."): the flow from a heat load or an air change.
    void durchflussAusLeistung();
    // F3 in D, a or b ("Dim..."): the smallest size of a series within the
    // design limits.
    void groesseVorschlagen();

    QLabel* lblS = nullptr;
    QLineEdit* txtS = nullptr;
    QPushButton* cmdPrevs = nullptr;
    QPushButton* cmdNexts = nullptr;
    QLabel* lblR = nullptr;
    QLineEdit* txtR = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdVerz = nullptr;
    QLabel* lblTsbez = nullptr;
    QLineEdit* txtTsbez = nullptr;
    QLabel* lb3 = nullptr;

    QLabel* lblPta = nullptr;
    QLineEdit* txtPta = nullptr;
    QLabel* lbPte = nullptr;
    QLineEdit* txtPte = nullptr;
    QLabel* lblPar = nullptr;
    QLineEdit* txtPar = nullptr;
    QLabel* lblMpin = nullptr;
    QLineEdit* txtMpin = nullptr;
    QLabel* lblVpin = nullptr;
    QLineEdit* txtVpin = nullptr;
    QLabel* lbMpVp = nullptr;
    QLabel* lblMpVp = nullptr;
    QPushButton* cmdQ = nullptr;

    QLabel* lblRK = nullptr;
    QComboBox* cboRK = nullptr;
    QLabel* lblLang = nullptr;
    QLineEdit* txtLang = nullptr;
    QLabel* lblKs = nullptr;
    QLineEdit* txtKs = nullptr;
    QLabel* lblDia = nullptr;
    QLineEdit* txtDia = nullptr;
    QLabel* lblA1 = nullptr;
    QLineEdit* txtA1 = nullptr;
    QLabel* lblA2 = nullptr;
    QLineEdit* txtA2 = nullptr;
    QLabel* lblAka = nullptr;
    QLineEdit* txtAka = nullptr;
    QLabel* lblUka = nullptr;
    QLineEdit* txtUka = nullptr;
    QPushButton* cmdDim = nullptr;
    QLabel *lbDh = nullptr, *lblDh = nullptr, *lbAa = nullptr, *lblAa = nullptr;
    QLabel *lbVv = nullptr, *lblVv = nullptr, *lbPd = nullptr, *lblPd = nullptr;
    QLabel *lbRe = nullptr, *lblRe = nullptr, *lblFlow = nullptr;
    QLabel *lbLamda = nullptr, *lblLamda = nullptr, *lbRr = nullptr, *lblRr = nullptr;
    QLabel *lbDpl = nullptr, *lblDpl = nullptr;

    QLabel* lblEinzel = nullptr;
    std::array<QLabel*, kZetaSlots> lblZeta{};
    std::array<QLineEdit*, kZetaSlots> txtZeta{};
    std::array<QLabel*, kZetaSlots> lblZetxt{};
    std::array<QLabel*, kZetaSlots> lblAnz{};
    std::array<QLineEdit*, kZetaSlots> txtAnz{};
    QLabel *lbZetot = nullptr, *lblZetot = nullptr, *lbDpz = nullptr, *lblDpz = nullptr;

    QLabel* lblSto = nullptr;
    QComboBox* cboSto = nullptr;
    QLabel* lblKvin = nullptr;
    QLineEdit* txtKvin = nullptr;
    QLabel* lblDpin = nullptr;
    QLineEdit* txtDpin = nullptr;
    QLabel *lbKvb = nullptr, *lblKvb = nullptr;
    QLabel *lbZetav = nullptr, *lblZetav = nullptr, *lbDpk = nullptr, *lblDpk = nullptr;
    QLabel* lblVEnr = nullptr;
    QLineEdit* txtVEnr = nullptr;
    QLabel* lblVfab = nullptr;
    QLabel *lbVE = nullptr, *lblVE = nullptr;
    // What the preset step does: the step's kv, the valve's pressure drop with
    // it and the deviation of the flow; orange beyond +-10 %, empty without a figure.
    QLabel* lblStufe = nullptr;

    QLabel *lblTot = nullptr, *lbDp = nullptr, *lblDp = nullptr;
    QLabel* lblTsbem = nullptr;
    QLineEdit* txtTsbem = nullptr;
    QLabel* lblMeld = nullptr;
    QLabel* lblMelo = nullptr;
    DrawingSurface* picSymbol = nullptr;

  signals:
    // "^": back to the strand editor.
    void strangZeigen();

  protected:
    bool tasteVorab(QWidget* ziel, QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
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
    struct Kasten {
        QLineEdit* feld = nullptr;
        Art art = Art::Name;
        int i = 0; // zeta row
        QString hilfe;
    };

    QLineEdit* kasten(const char* name, Art art, int i = 0, const QString& hilfe = QString());
    QLabel* text(const char* name, const QString& t);
    QLabel* wert(const char* name, bool fett = false);
    const Kasten* kastenVon(const QObject* o) const;

    Teilstrecke* zeile();
    void getippt(const Kasten& k, const QString& t);
    void kastenFokus(const Kasten& k, bool mitFenster);
    void kastenVerlassen(const Kasten& k, bool mitFenster);
    void formVerlassen();
    void ventilVerlassen();
    void nameFokus();

    void berechnen();
    void meldungenZeigen();
    void auffrischen();
    void auffrischenOhnePruefung();
    void flussZeigen();
    void geometrieZeigen(int rk);
    void ergebnisseZeigen();
    void ventilBereichZeigen(int sto);
    void ventilTexteZeigen();
    void stufeZeigen();
    void symbolZeichnen();
    void basisNehmen();
    void aenderungPruefen();
    void abschnitt(int richtung);
    void strang(int richtung);
    bool liste(const char* schluessel);
    // Shows a modal window of the editor (`zeigen` runs it) as the chooser
    // list is shown: coming back is no new activation.
    void modalZeigen(const std::function<void()>& zeigen);
    void kastenSetzen(QLineEdit* k, float v);
    void kastenSetzen(QLineEdit* k, int v);
    static void feldFarbe(QLineEdit* t, const QColor& c);
    static void hintergrund(QLabel* l, bool orange);

    FensterLage& multiLage_;
    FensterLage waermeLage_;  // the places of the heat-load and the
    FensterLage groesseLage_; // proposal windows while the editor is open
    std::vector<Kasten> kaesten_;
    int nb_ = 0;
    Fingerabdruck basis_;
    bool ausgesetzt_ = false;
    bool waehlerOffen_ = false; // the chooser list is open
    bool vomWaehler_ = false;   // the window lost the activation to the chooser
    bool unterdrueckt_ = false; // the activation coming back from it
    ZetaMerker zeta_;
    Bericht bericht_;
};

} // namespace vornak
