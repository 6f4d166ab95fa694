// The background picture of the main window: a quiet drawing of a pipe and duct
// network, drawn on the spot (no bitmap file).
#pragma once

#include <QWidget>

class QPainter;

namespace vornak {

// The picture's size at 96 dots per inch.
constexpr int kBildBreite = 790;
constexpr int kBildHoehe = 336;

// Draws the picture into the rectangle (0, 0, kBildBreite, kBildHoehe) of `p`;
// the caller scales the painter for other resolutions.
void RohrnetzZeichnen(QPainter& p);

// A white area that shows the picture at its top left, scaled by `faktor`
// (pixels per pixel at 96 dots per inch).
class Hintergrund : public QWidget {
    Q_OBJECT
  public:
    explicit Hintergrund(QWidget* eltern = nullptr);
    void setFaktor(double faktor);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    double faktor_ = 1.0;
};

} // namespace vornak
