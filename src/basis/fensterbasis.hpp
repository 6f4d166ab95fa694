// What every window of the program has in common: positions in twips, the
// caption, the help line, F1 and Esc (through the cancel button outside the
// visible area), the remembered size and place, the activation that refreshes
// the window, and the edits it reports to the history of the project data.
//
// A window derives from `FensterBasis`, builds its controls (boxes are
// `Eingabefeld`s) and overrides the few extension points it needs:
//   aktivieren()   the work of "window shown or re-activated";
//   lageHerstellen()/lageMerken()  when it remembers more than height and place;
//   anordnen()     its resize rule (called on every resize).
// Where an edit of project data is complete (a box left, a list choice, an
// insert) it calls eingabeMelden(); the history then decides whether the
// project changed. What it writes only to show or calculate is no edit:
// angleichen() after such writes outside its activation.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "basis/dialoge.hpp"
#include "model/projekt.hpp"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace vornak {

class Verlauf;

// The windows the main window opens, in the order in which closing all of them
// goes (the main window's `FensterSchliessen`).
enum class Fenster {
    Auswertung,
    Benutz,
    Bmp,
    Grafik,
    Grundlagen,
    Hlp,
    Kventil,
    Multi,
    Objekt,
    Print,
    Simulation,
    Straenge,
    Strang,
    Teilstr,
    Anzahl
};

// Size, place and zoom of a window when it was last closed, in twips; kept by
// the application for as long as the program runs. 0 = never closed.
struct FensterLage {
    int hoehe = 0;  // with caption and borders
    int breite = 0; // inner width
    int links = 0;
    int oben = 0;
    double zoom = 0; // zoom or font size of windows that have one
};

// The remembered size and place of every kind of window, owned by the
// application and handed to each window it opens.
class FensterLagen {
  public:
    FensterLage& operator[](Fenster f) { return lagen_[static_cast<std::size_t>(f)]; }
    const FensterLage& operator[](Fenster f) const { return lagen_[static_cast<std::size_t>(f)]; }

  private:
    std::array<FensterLage, static_cast<std::size_t>(Fenster::Anzahl)> lagen_{};
};

// The window height the resize rules and the remembered height count includes
// the caption bar and the borders; Qt's height() is the inner height only.
constexpr int kRahmenTwips = 450;

// Caption of a window: VersionTag + six blanks + title + six blanks + Obco.
QString fensterTitel(const Projekt& p, const QString& titel);

// The colours of the forms.
QColor fokusFarbe();    // the focused box: cyan
QColor gesperrtFarbe(); // locked boxes: light grey 224, 224, 224

class FensterBasis : public QWidget {
    Q_OBJECT
  public:
    // `hilfeDatei` is the window's help file in the program's folder
    // ("3_Druckverlust.hlp"); empty: F1 does nothing. `mindestHoehe` (twips,
    // with the frame) is the height below which the resize rule does not apply;
    // the window cannot be made smaller than that.
    FensterBasis(Projekt& p, Dialoge& d, FensterLage& lage, const QString& hilfeDatei,
                 int mindestHoehe = 0, QWidget* eltern = nullptr);
    ~FensterBasis() override;

    // The work of "window shown or re-activated". Runs on every activation of
    // the window except the one that follows the window's own message box.
    virtual void aktivieren() {}
    // An activation as the window system gives it: what is left unreported
    // (an edit of the window that was active before) goes into the history
    // as an edit, then aktivieren(), and what it wrote is no edit.
    void aktivierungAusfuehren();

    // The project data changed under the window (undo, redo): show them again.
    // Most windows show them on activation.
    virtual void datenNeuZeigen() { aktivieren(); }

    // The history of the project data the window reports its edits to: the
    // main window hands its own to every window it opens. A window opened on
    // its own keeps one, begun on the project as it is when it is first used.
    void verlaufTeilen(Verlauf& v) { verlauf_ = &v; }

    // Window size (height with caption and borders) in twips, and setting it.
    int hoeheTwips() const;
    int breiteTwips() const;
    void hoeheSetzen(int twips);
    void groesseSetzen(int breite, int hoehe);

    const QString& hilfeDatei() const { return hilfeDatei_; }

    QPushButton* cmdExit = nullptr;
    QLabel* lblHlz = nullptr;

  signals:
    // F1: the help file of the window's chapter in the program's folder.
    void hilfe(const QString& datei);
    // An edit the window reported made a step in the history.
    void datenAenderung();

  protected:
    int px(int twips) const;
    int px(double twips) const;
    int tw(int pixel) const;
    double tpp() const { return tpp_; }

    // The help line at the bottom (white, " F1 = Hilfe" unless given) and the
    // cancel button outside the visible area that Esc presses; it closes the window.
    QLabel* hilfeZeile(const QString& text = QStringLiteral(" F1 = Hilfe"));
    QPushButton* exitKnopf(const QString& text);

    // Sets the caption from the title (see fensterTitel).
    void titelSetzen(const QString& titel);

    // An edit of project data is complete: the history records it when the
    // inputs differ from the state it recorded last.
    void eingabeMelden();
    // What the window wrote without an edit of the user (values prepared for
    // showing, corrections of a calculation) becomes the recorded state.
    void angleichen();

    // A message box through the standard dialogs.
    Knopf nachricht(const QString& text, const QString& titel, bool jaNein = false);
    // The failure of a calculation ("Fehler ..."), when there is one.
    void abbruchMelden(const std::string& abbruch);

    // Restores the remembered size and place ("window opened"): the height when
    // it is above `hoeheAb`, the width when `breiteAb` > 0 and the width is above
    // it, the place when left or top is non-zero.
    void lageHerstellen(int hoeheAb, int breiteAb = 0);
    // Keeps size and place in the table; called when the window closes.
    virtual void lageMerken();

    // The resize rule; runs after every resize.
    virtual void anordnen() {}

    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    Projekt& p_;
    Dialoge& d_;
    FensterLage& lage_;
    int mindestHoehe_;

  private:
    Verlauf& verlauf();
    void hilfeTaste();
    void escTaste();

    Verlauf* verlauf_ = nullptr;
    std::unique_ptr<Verlauf> eigenerVerlauf_;
    QString hilfeDatei_;
    double tpp_; // twips per pixel
    bool zumDialog_ = false;
    int laeufe_ = 0; // activations carried out
};

} // namespace vornak
