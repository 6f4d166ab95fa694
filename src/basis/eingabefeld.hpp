// A box of the windows, for a text or a number, with what every box does
// alike in one place:
// - its look: cyan while it has the focus (where the window wants it), light
//   grey while locked, white or a background of its own otherwise; the part
//   of its text that is selected when it gets the focus;
// - its length: at most so many characters can be typed; a longer text the
//   program shows (one from a file) is kept whole, it only cannot grow;
// - the number rule of all number boxes (zahlLesen): a keystroke that forms a
//   number is reported at once, a text that is no number is not stored; when
//   the box is left with such a text it shows the value it kept again and
//   says why in ablehnung(), which the window puts into its message line;
// - F2, the chooser or dialog of the box, where the window connects one.
// Entering and leaving count only when the user moves the focus, not when it
// comes and goes with the window (another window, a message box, a popup).
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

namespace vornak {

class Eingabefeld : public QLineEdit {
    Q_OBJECT
  public:
    explicit Eingabefeld(const char* name, QWidget* eltern);

    // Cyan while it has the focus (on unless switched off).
    void fokusFaerben(bool ja);
    // The background while it has no focus and is not locked (white unless set).
    void grundFarbe(const QColor& farbe);
    // What is selected when the box gets the focus: -1 the whole text (the
    // default), 0 nothing, n the first n characters.
    void auswahlBeimEintritt(int zeichen);
    // Locked: light grey, the user cannot change the text (it can still take the focus).
    void sperren(bool gesperrt);
    bool gesperrt() const { return gesperrt_; }

    // The text of the window's help line while the box has the focus (the
    // window's own when none is set).
    void hilfeSetzen(const QString& text) { hilfe_ = text; }

    // At most `zeichen` characters can be typed.
    void laengeBegrenzen(int zeichen);
    // Shows a text from the program (`amAnfang`: the cursor at its start, so
    // that a long text shows its beginning); a text longer than the limit is
    // kept whole. Not reported as typed.
    void textZeigen(const QString& text, bool amAnfang = false);

    // A number box; `name` names its value in messages ("L"), `ganz` makes it
    // a count box, which takes whole numbers only.
    void alsZahl(const QString& name, bool ganz = false);
    // Shows a value (the shortest text that gives it back, at most 7
    // significant digits, the region's decimal separator) and keeps it as the
    // box's value; the second form shows 0 as `textBeiNull` (empty, a blank).
    void wertZeigen(double wert);
    void wertZeigen(double wert, const QString& textBeiNull);
    double wert() const { return wert_; }
    // The number the text gives now by the box's rule; the box's value when
    // it gives none.
    double textWert() const;
    // Why the text was refused when the box was last left; empty when it was not.
    const QString& ablehnung() const { return ablehnung_; }

  signals:
    // The user moved the focus into the box / out of it.
    void betreten();
    void verlassen();
    // A number box's text forms a number (an empty box: 0), or a refused text
    // was left and the value from before comes back: the window stores it.
    void wertGetippt(double wert);
    // The box was left with a refused text: `warum` says what was refused
    // and what is kept (before verlassen()).
    void abgelehnt(const QString& warum);
    // F2 in the box.
    void waehlen();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void faerben();
    void getippt(const QString& text);
    void pruefenBeimVerlassen();
    QString wertText(double wert) const;

    QString hilfe_;
    bool fokusFaerben_ = true;
    QColor grund_ = Qt::white;
    int auswahl_ = -1;
    bool gesperrt_ = false;
    int laenge_ = 32767;

    bool zahl_ = false;
    bool ganz_ = false;
    QString name_;
    double wert_ = 0;
    double behalten_ = 0; // the value a refused text leaves in place
    QString ablehnung_;
};

} // namespace vornak
