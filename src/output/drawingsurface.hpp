// The white drawing area of the windows and the frame that scrolls it.
//
// `DrawingSurface` draws in twips (1/1440 inch, origin top left, y downwards)
// into an image that it keeps, so that what is drawn stays when the window is
// covered or scrolled. It is a widget that shows that image, and works just as
// well without ever being shown: tests draw on it and read `bild()`.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "output/zeichenziel.hpp"

class QPagedPaintDevice;
class QScrollBar;

namespace vornak {

class Dialoge;

class DrawingSurface : public QWidget, public Zeichenziel {
    Q_OBJECT
  public:
    // `tpp` twips per pixel; 0 takes the screen's.
    explicit DrawingSurface(QWidget* eltern = nullptr, double tpp = 0);

    double tpp() const { return tpp_; }
    // Twips to whole pixels.
    int px(double twips) const;

    // Size of the area in twips or pixels; what is drawn stays, new parts are white.
    void groesseTwips(double breite, double hoehe);
    void groessePixel(int breite, int hoehe);

    // Erases all (a picture shown stays as background) and puts the text
    // position to (0, 0).
    void cls();
    // A line from (x, y) by (dx, dy).
    void linie(double x, double y, double dx, double dy, const QColor& farbe) override;
    // A filled rectangle with corner (x, y) and size (dx, dy), both corners inside.
    void rechteck(double x, double y, double dx, double dy, const QColor& farbe) override;
    // A circle outline.
    void kreis(double x, double y, double r, const QColor& farbe) override;

    // The font of text items: name (mapped to a free font), size in points.
    void schrift(const QString& name, double punkte, bool fett = false) override;
    // The text position: the top-left corner of the next item.
    void position(double x, double y) override;
    double posX() const { return x_; }
    double posY() const { return y_; }
    // Text and number items at the text position, which moves right by their width.
    void text(const QString& s) override;
    void text(const std::string& s) { text(QString::fromStdString(s)); }
    void text(const char* s) { text(QString::fromUtf8(s)); }
    void zahl(float v);
    void zahl(double v);
    void zahl(int v);
    // Line end: x = 0, one text line lower.
    void zeilenEnde() override;
    // Height of one text line in twips in the current font.
    double textHoehe() const;
    double textBreite(const QString& s) const;

    // Shows a picture file; the area takes the picture's size. False with the
    // reason when it cannot be loaded; the area then stays as it was.
    bool bildLaden(const QString& datei, QString& fehler);

    // What the area shows.
    const QImage& bild() const { return bild_; }

    QSize sizeHint() const override { return bild_.size(); }

  signals:
    // The area has taken a new size.
    void groesseGeaendert();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void neuesBild(int breite, int hoehe);

    double tpp_;
    QImage bild_;
    QImage hintergrund_; // the picture shown, under the drawing
    QFont schrift_;
    double x_ = 0;
    double y_ = 0;
};

// A clipping frame with a drawing area inside and a horizontal and a vertical
// scroll bar; moving a bar moves the area to minus the bar's value (pixels).
class ScrollRahmen : public QWidget {
    Q_OBJECT
  public:
    // `tpp` twips per pixel of the area; 0 takes the screen's.
    explicit ScrollRahmen(QWidget* eltern = nullptr, double tpp = 0);

    DrawingSurface* flaeche() const { return flaeche_; }
    QScrollBar* hBalken() const { return h_; }
    QScrollBar* vBalken() const { return v_; }

    // Places the bars inside the frame: the horizontal one 16 pixels above its
    // bottom, as wide as the frame less 8; the vertical one 24 pixels left of
    // its right side, as high as the frame less 16. Each bar's maximum is the
    // area's size less the frame's, and a bar is shown only when the area is
    // larger than the frame in its direction. Large change 150, small change 15.
    // Runs on every resize of the frame and of the area.
    void anordnen();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    DrawingSurface* flaeche_;
    QScrollBar* h_;
    QScrollBar* v_;
};

// Prints an image of the window's client area on `drucker` (a printer set up
// by the caller, e.g. through the printer dialog, or a PDF writer) at its size
// on the screen, reduced to the page when it is larger. False when the printer
// cannot be started or did not finish.
bool fensterDrucken(QWidget* fenster, QPagedPaintDevice& drucker);

// The print button of the graphic and the picture viewer: the printer dialog,
// then the image of `fenster` (see druckAuftrag); a failure is shown in a
// message box. False when the dialog was cancelled (nothing is printed) or
// printing failed. A PDF file may not replace one of `projektDateien`.
bool fensterbildDrucken(Dialoge& d, QWidget* fenster,
                        const std::vector<std::string>& projektDateien = {});

} // namespace vornak
