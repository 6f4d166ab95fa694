#include "ui/druckverlust.hpp"

#include "ui/frmselect.hpp"
#include "ui/frmstraenge.hpp"

namespace vornak {

namespace {

void vorholen(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

Druckverlust& Druckverlust::von(frmSelect& haupt) {
    if (auto* d = haupt.findChild<Druckverlust*>(QString(), Qt::FindDirectChildrenOnly)) return *d;
    return *new Druckverlust(haupt);
}

Druckverlust::Druckverlust(frmSelect& haupt) : QObject(&haupt), haupt_(haupt) {}

frmStraenge* Druckverlust::uebersichtZeigen() {
    QPointer<QWidget>& platz = haupt_.fenster(Fenster::Straenge);
    auto* f = qobject_cast<frmStraenge*>(platz.data());
    if (!f) {
        f = new frmStraenge(haupt_.projekt(), haupt_.dialoge(), uebersicht_);
        f->setAttribute(Qt::WA_DeleteOnClose);
        connect(f, &frmStraenge::strangOeffnen, this, [this] { strangZeigen(); });
        connect(f, &EbenenFenster::hilfe, &haupt_, &frmSelect::HilfeZeigen);
        platz = f;
    }
    vorholen(f);
    return f;
}

frmStrang* Druckverlust::strangZeigen() {
    QPointer<QWidget>& platz = haupt_.fenster(Fenster::Strang);
    auto* f = qobject_cast<frmStrang*>(platz.data());
    if (!f) {
        f = new frmStrang(haupt_.projekt(), haupt_.dialoge(), strang_);
        f->setAttribute(Qt::WA_DeleteOnClose);
        connect(f, &frmStrang::uebersichtZeigen, this, [this] { uebersichtZeigen(); });
        connect(f, &frmStrang::teilstreckeOeffnen, this, &Druckverlust::teilstreckeOeffnen);
        connect(f, &EbenenFenster::hilfe, &haupt_, &frmSelect::HilfeZeigen);
        platz = f;
    } else if (f->isActiveWindow()) {
        // No activation follows for the active window: show the strand now chosen.
        f->aktivieren();
    }
    vorholen(f);
    return f;
}

} // namespace vornak
