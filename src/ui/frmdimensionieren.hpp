// "Dimensionieren": sizes the sections of the marked strand or of the whole
// network with a series (or each with its own), within the design limits, only
// those without a size or all. The window is modal and answers with the job;
// the strand overview runs it as one step of the history, calculates the
// network and shows the list of changes in `frmDimErgebnis`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "basis/fensterbasis.hpp"
#include "calc/dimensionierung.hpp"
#include "ui/frmgroesse.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vornak {

class frmDimensionieren : public FensterBasis {
    Q_OBJECT
  public:
    // `strang` is the marked strand (0: none, only the whole network).
    frmDimensionieren(Projekt& p, Dialoge& d, FensterLage& lage, int strang,
                      const Auslegungsgrenzen& grenzen, QWidget* eltern = nullptr);

    // Shows the window modally and returns when it is closed: the job,
    // nothing when it was closed without one.
    std::optional<Dimensionierung> exec();

    // "&Dimensionieren": the job from the boxes is the answer; the window closes.
    void dimensionieren();
    Dimensionierung auftrag() const;

    QRadioButton* optStrang = nullptr;
    QRadioButton* optNetz = nullptr;
    QRadioButton* optOhneGroesse = nullptr;
    QRadioButton* optAlle = nullptr;
    QLabel* lblReihe = nullptr;
    QComboBox* cboReihe = nullptr;
    AuslegungsFelder felder;
    QPushButton* cmdDimensionieren = nullptr;

  signals:
    void geschlossen();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    int strang_;
    std::optional<Dimensionierung> antwort_;
};

// The list of what sizing changed and of the sections no size served.
class frmDimErgebnis : public FensterBasis {
    Q_OBJECT
  public:
    frmDimErgebnis(Projekt& p, Dialoge& d, FensterLage& lage, const DimensionierErgebnis& e,
                   QWidget* eltern = nullptr);

    // Shows the window modally and returns when it is closed.
    void exec();

    QLabel* lblKopf = nullptr;
    QListWidget* lstErgebnis = nullptr;
    QPushButton* cmdOk = nullptr;

  signals:
    void geschlossen();

  protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace vornak
