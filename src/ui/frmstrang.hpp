// The strand editor: the current strand Sb with its name, its reference strand,
// one result line per section and the total line; inserting, copying and
// deleting sections; the strand calculation on every activation.
#pragma once

#include <string>

#include "model/strangliste.hpp"
#include "ui/ebenenfenster.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vornak {

class frmStrang : public EbenenFenster {
    Q_OBJECT
  public:
    // `quelle` is the copy source, which survives moving to other strands.
    frmStrang(Projekt& p, Dialoge& d, FensterLage& lage, KopierQuelle& quelle,
              QWidget* eltern = nullptr);

    // Caption, column header, strand Sb, strand calculation, refresh, snapshot.
    void aktivieren() override;
    void aenderungUebernehmen() override;

    // The commands of the three buttons (and of the Insert and Delete keys).
    void einfuegen() override;
    void kopieren();
    void loeschen() override;
    // "<" and ">".
    void vorheriger();
    void naechster();

    // The section number of the selected line; 0 when no line is selected.
    int markierteTeilstrecke() const;

    QLabel* llblS = nullptr;
    QLineEdit* txtR = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdVerz = nullptr;
    QPushButton* cmdNext = nullptr;
    QLabel* lblRbez = nullptr;
    QLineEdit* txtRbez = nullptr;
    QLabel* lblStref = nullptr;
    QLineEdit* txtStref = nullptr;
    QLabel* lb2 = nullptr;
    QLabel* lblTabko = nullptr;
    QListWidget* lstTeilstr = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdInsert = nullptr;
    QLabel* lblMeld = nullptr;
    QLabel* lblMelo = nullptr;

  signals:
    // "^": back to the strand overview.
    void uebersichtZeigen();
    // Double-click on a section line: NbStart has been set.
    void teilstreckeOeffnen();

  protected:
    void anordnen() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void berechnen();
    void auffrischen();
    void listeAufbauen();
    void schnappschuss();
    void aenderungPruefen();
    void nameFokus();
    void refVerlassen();
    void schritt(int richtung);
    void doppelklick();
    void feldFarbe(QLineEdit* t, const QColor& c);

    KopierQuelle& quelle_;
    double schnappZahl_ = 0;
    std::string schnappName_;
};

} // namespace vornak
