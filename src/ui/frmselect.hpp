// The main window: start-up, menu, summary of the resident project, the file
// commands and closing. Closing it ends the program.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "basis/dialoge.hpp"
#include "basis/fensterbasis.hpp"
#include "files/einstellungsort.hpp"
#include "model/projekt.hpp"
#include "model/strangliste.hpp"
#include "model/verlauf.hpp"
#include "output/frmprint.hpp"
#include "ui/zuletzt.hpp"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vornak {

struct DateiMeldung;

class Hintergrund;
class frmAuswertung;
class frmBenutz;
class frmGrafik;
class frmSimulation;
class frmGrundlagen;
class frmKventil;
class frmObjekt;
class frmStraenge;
class frmStrang;
class frmTeilstr;

class frmSelect : public FensterBasis {
    Q_OBJECT
  public:
    // `programmOrdner` holds the start-up files and the help files; `befehlszeile`
    // is the program's argument (a project file, maybe in double quotes).
    frmSelect(const QString& programmOrdner, Projekt& p, Dialoge& d,
              const QString& befehlszeile = QString(), QWidget* eltern = nullptr);
    ~frmSelect() override;

    // False when a start-up file could not be read: the message has been shown and
    // the program ends without showing the window.
    bool startOk() const { return startOk_; }

    // Caption and summary from the project.
    void ZusammenfassungZeigen();
    // The file-open dialog of kind `art` (1 project, 3 floor-heating file, 11
    // to 16 valve file for slot 1 to 6), proposing `vorschlag` (a folder with
    // a pattern): the chosen full path, nothing when it was cancelled.
    std::optional<std::string> DateiDialog(int art, const std::string& vorschlag);
    // Closes every other window.
    void FensterSchliessen();
    // "Residente Daten ... löschen?": true for Yes.
    bool LoeschenBestaetigt();

    // Shows the help viewer with the file `name` of the program's folder; a
    // viewer open with another file is closed first.
    void HilfeZeigen(const QString& name);
    // The manual menu: a help text or a picture of the program's folder, chosen
    // in a file dialog, in the help or the picture viewer.
    void HandbuchZeigen();

    // Slot of another window, so that the menu brings it forward and
    // FensterSchliessen closes it.
    QPointer<QWidget>& fenster(Fenster f) { return fenster_[static_cast<std::size_t>(f)]; }

    // Shows the window of kind `art`, or brings it forward when it is open (an
    // open window that is the active one already is refreshed, as no activation
    // follows). `machen` builds the window when none is open; the opener makes it
    // delete itself when closed and connects its F1 to the help viewer.
    template <class T, class Machen> T* zeigen(Fenster art, Machen machen) {
        T* f = qobject_cast<T*>(offen(art));
        if (!f) {
            // What a window writes while it is built (defaults, table values) is no edit.
            f = machen();
            verlauf_.angleichen(p_);
            anmelden(art, f);
        } else if (f->isActiveWindow()) {
            f->aktivierungAusfuehren();
        }
        vorholen(f);
        return f;
    }

    // The windows of the menu.
    frmStraenge* StraengeZeigen();
    frmStrang* StrangZeigen();
    frmTeilstr* TeilstreckeZeigen();
    frmObjekt* ObjektZeigen();
    frmBenutz* BenutzZeigen();
    frmGrundlagen* GrundlagenZeigen();
    frmKventil* KventilZeigen();
    frmGrafik* GrafikZeigen();
    frmAuswertung* AuswertungZeigen();
    frmSimulation* SimulationZeigen();

    // Where Userp.txt was read at start and where the settings form writes it.
    const EinstellungsOrt& einstellungsOrt() const { return einstellungsOrt_; }
    // "&Drucken...": the printer dialog, then the print window; nothing when the
    // dialog is cancelled.
    frmPrint* DruckenZeigen();

    // What every kind of window remembers while the program runs.
    FensterLagen& lagen() { return lagen_; }
    // The copy source of the strand editor, kept across strands and openings.
    KopierQuelle& kopierQuelle() { return kopierQuelle_; }
    // The undo history of the project data; opening, new and import clear it.
    const Verlauf& verlauf() const { return verlauf_; }

    QWidget* centralWidget() const;

    Projekt& projekt() { return p_; }
    Dialoge& dialoge() { return d_; }
    const QString& programmOrdner() const { return ordner_; }

  public slots:
    void Neu();
    void OeffnenVornak();
    void OeffnenStellorgan(int V);
    void OeffnenWarmo();
    void Speichern();
    void SpeichernUnter();
    // The section results as a table for a spreadsheet, through the save dialog.
    void ExportCsv();
    // The file an export writes, asked for with the project's name and the
    // export's extension; nothing when the user cancels.
    std::optional<QString> exportZiel(const QString& was, const std::string& endung,
                                      const QString& filter);
    void ExportEpanet();
    // A project of the list of those opened or saved last, opened as by
    // "&Oeffnen  Vornak..." without the dialog; a file that is gone is taken off
    // the list with a message instead.
    void ZuletztOeffnen(const QString& pfad);
    // "&Rückgängig" (Ctrl+Z) and "&Wiederherstellen" (Ctrl+Y) of the last change
    // of project data, from every window: an edit an open window has not
    // checked yet counts as the last change; afterwards every open window
    // shows the data again.
    void Rueckgaengig();
    void Wiederherstellen();

  signals:
    // Double-click on a section line of the strand editor (NbStart is set).
    void teilstreckeOeffnen();

  protected:
    void aktivieren() override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void aufbauen();
    void menueAufbauen();
    QLabel* label(const char* name, const QString& text, int x, int y, int b, int h,
                  bool fett = false);
    QAction* aktion(QMenu* menue, const char* name, const QString& text,
                    const QKeySequence& taste = QKeySequence(), bool aktiv = true);
    void meldung(const std::string& text);
    // The user's documents folder, where the project dialogs start when no
    // project folder is known; the folders of the sample projects.
    std::string dokumentOrdner() const;
    QStringList beispielOrdner() const;
    // The open window of kind `art`; none when it is closed and waiting for its deletion.
    QWidget* offen(Fenster art);
    void anmelden(Fenster art, FensterBasis* f);
    static void vorholen(QWidget* w);
    void befehlszeileOeffnen(const QString& befehlszeile);
    // After reading a project: the error message, or the file among the recent ones.
    void projektGelesen(const DateiMeldung& m);
    // The list of projects opened or saved last: its menu entries, `pfad` put in
    // front of it, and the entries shown anew from the settings.
    void zuletztAufbauen(QMenu* datei);
    void zuletztMerken(const std::string& pfad);
    void zuletztZeigen();
    void verlaufMenueAufbauen();
    void verlaufAufzeichnen();
    void verlaufLoeschen();
    void verlaufSchritt(bool zurueck);
    void verlaufAktionen();
    bool eigenesFenster(const QWidget* w) const;

    QString ordner_;
    bool startOk_ = false;
    double faktor_ = 1.0 / 15.0;
    std::array<QPointer<QWidget>, static_cast<std::size_t>(Fenster::Anzahl)> fenster_;
    FensterLage eigeneLage_; // the main window remembers nothing
    FensterLagen lagen_;
    KopierQuelle kopierQuelle_;
    EinstellungsOrt einstellungsOrt_;
    int ventilSlot_ = 0; // the slot the valve configuration shows, kept across openings
    DruckBereich druckBereich_;
    Verlauf verlauf_;
    QAction* mnuUndo_ = nullptr;
    QAction* mnuRedo_ = nullptr;

    Hintergrund* hintergrund_ = nullptr;
    QLabel* lblRho_ = nullptr;
    QLabel* lblVol_ = nullptr;
    std::array<QLabel*, kMaxV + 1> lblVfab_{};
    QLabel* lblBerech_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QLabel* lblDatei_ = nullptr;
    QLabel* lblTitel_ = nullptr;
    QLabel* lblTitel2_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
    QMenuBar* menue_ = nullptr;
    std::array<QAction*, kZuletztAnzahl> zuletzt_{};
    QAction* zuletztTrenner_ = nullptr;
};

} // namespace vornak
