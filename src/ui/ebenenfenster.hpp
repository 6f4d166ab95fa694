// What the strand overview and the strand editor have in common: positions in
// twips, the remembered window height and place, the activation that
// recalculates, the level digit, the message lines, F1 and Esc.
#pragma once

#include <QString>
#include <QWidget>

#include "model/projekt.hpp"
#include "ui/dialoge.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace vornak {

// Height, left and top of a window when it was last closed, in twips; kept by
// the application for as long as the program runs. 0 = never closed.
struct FensterLage {
    int hoehe = 0;
    int links = 0;
    int oben = 0;
};

// The window height the resize rules and the remembered height count includes
// the caption bar and the borders; Qt's height() is the inner height only.
constexpr int kRahmenTwips = 450;

// The fixed-pitch font of the lists and their headers.
QFont listenSchrift();

// The decimal separator of the user's regional settings for formatNum ("."
// where the region's separator is not a single ASCII character).
char dezimalZeichen();

// Left offset of a list item's text inside the list widget, so that a header
// or total label above or below lines up with the list's columns.
int textEinzug(const QListWidget* l);

class EbenenFenster : public QWidget {
    Q_OBJECT
  public:
    // `mindestHoehe` (twips, whole window) is the height below which the resize
    // rules do not apply; the window cannot be made smaller than that.
    EbenenFenster(Projekt& p, Dialoge& d, FensterLage& lage, int mindestHoehe,
                  QWidget* eltern = nullptr);

    // The work of "window shown or re-activated". Runs on every activation of
    // the window except the one that follows the window's own message box.
    virtual void aktivieren() = 0;

    // Insert and Delete on the window's list act on its lines.
    virtual void einfuegen() = 0;
    virtual void loeschen() = 0;

    // Window height (with caption and borders) in twips, and setting it.
    int hoeheTwips() const;
    void hoeheSetzen(int twips);

    QPushButton* cmdExit = nullptr;
    QLabel* lblHlz = nullptr;

  signals:
    // F1: the help file of the window's chapter in the program's folder.
    void hilfe(const QString& datei);

  protected:
    int px(int twips) const;
    int tw(int pixel) const;

    // Insert and Delete pressed in `liste` (without modifiers): runs
    // einfuegen() or loeschen() and returns true.
    bool listenTaste(QObject* liste, QObject* o, QEvent* e);

    // A message box through the standard dialogs.
    Knopf nachricht(const QString& text, const QString& titel, bool jaNein = false);
    // The failure of a calculation ("Fehler ..."), when there is one.
    void abbruchMelden(const std::string& abbruch);

    // A message line: its text, and the background `farbe` or the window's own.
    static void meldungZeigen(QLabel* l, const std::string& text, bool markiert,
                              const QColor& farbe);
    QLabel* meldungsZeile(const char* name);
    QLabel* ebenenZiffer(const QString& ziffer);
    void hilfeZeileUndExit(const QString& exitText);

    // Restores the remembered height and place ("window opened").
    void lageHerstellen(int hoeheAbTwips);

    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    Projekt& p_;
    Dialoge& d_;
    FensterLage& lage_;
    int mindestHoehe_;

  private:
    void ausloesen();

    double tpp_; // twips per pixel
    bool zumDialog_ = false;
    int laeufe_ = 0; // activations carried out
};

} // namespace vornak
