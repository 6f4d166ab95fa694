// The main window: start-up, menu, summary of the resident project, the file
// commands and closing. Closing it ends the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>

#include "model/projekt.hpp"
#include "output/frmhlp.hpp"
#include "ui/dialoge.hpp"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vornak {

class Hintergrund;

// The other windows, in the order in which FensterSchliessen closes them.
enum class Fenster {
    Benutz,
    Bmp,
    Grafik,
    Grundlagen,
    Hlp,
    Kventil,
    Multi,
    Objekt,
    Print,
    Straenge,
    Strang,
    Teilstr,
    Anzahl
};

// The cancel signal of the file-open dialog in `Wahl`.
inline const char* const kAbbrechen = "Abbrechen gedrückt";

class frmSelect : public QMainWindow {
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

    // Kind of the pending file-open dialog: 1 project, 3 floor-heating file,
    // 11 to 16 valve file for slot 1 to 6.
    Int DialogArt = 0;

    // Caption and summary from the project.
    void ZusammenfassungZeigen();
    // The file-open dialog for DialogArt proposing LesePfad: sets LesePfad, or
    // Wahl = "Abbrechen gedrückt" when cancelled.
    void DateiDialog();
    // Closes every other window.
    void FensterSchliessen();
    // "Residente Daten ... löschen?": true for Yes.
    bool LoeschenBestaetigt();

    // Shows the help viewer with the file `name` of the program's folder; a
    // viewer open with another file is closed first.
    void HilfeZeigen(const QString& name);

    // Slot of another window, so that the menu brings it forward and
    // FensterSchliessen closes it.
    QPointer<QWidget>& fenster(Fenster f) { return fenster_[static_cast<std::size_t>(f)]; }

    // What the help viewer keeps between its openings while the program runs.
    HlpGedaechtnis& hlpGedaechtnis() { return hlpGedaechtnis_; }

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

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void aufbauen();
    void menueAufbauen();
    QLabel* label(const char* name, const QString& text, int x, int y, int b, int h,
                  bool fett = false);
    QAction* aktion(QMenu* menue, const char* name, const QString& text,
                    const QKeySequence& taste = QKeySequence(), bool aktiv = true);
    void meldung(const std::string& text);
    bool tasteVorab(QKeyEvent* e);
    void befehlszeileOeffnen(const QString& befehlszeile);

    QString ordner_;
    Projekt& p_;
    Dialoge& d_;
    bool startOk_ = false;
    double faktor_ = 1.0 / 15.0;
    std::array<QPointer<QWidget>, static_cast<std::size_t>(Fenster::Anzahl)> fenster_;
    HlpGedaechtnis hlpGedaechtnis_;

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
    QPushButton* cmdExit_ = nullptr;
};

} // namespace vornak
