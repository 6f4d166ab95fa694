// The chooser list: one modal window for the roughness, pipe-dimension, zeta
// and valve lists ("Rau", "Rohr", "Zeta", "Ventil"). It answers with the
// whole line the user chose, or with nothing when it was closed without one.
#pragma once

#include <optional>
#include <string>

#include "basis/fensterbasis.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace vornak {

class frmMulti : public FensterBasis {
    Q_OBJECT
  public:
    // Fills the list of `schluessel`; another key gives an empty list.
    frmMulti(Projekt& p, Dialoge& d, FensterLage& lage, const std::string& schluessel,
             QWidget* eltern = nullptr);

    // Shows the window modally and returns when it is closed: the chosen line,
    // nothing when it was closed without a choice.
    std::optional<std::string> exec();

    // "&Wahl", Enter or a double-click: the selected line is the answer
    // (nothing when none is selected); the window closes.
    void waehlen();
    const std::optional<std::string>& wahl() const { return wahl_; }

    QLabel* lblTit1 = nullptr;
    QLabel* lblTit2 = nullptr;
    QListWidget* lstKlima = nullptr;
    QPushButton* cmdWahl = nullptr;

  signals:
    void geschlossen();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void anordnen() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    std::optional<std::string> wahl_;
};

} // namespace vornak
