#include "files/warmo.hpp"

#include "files/textdatei.hpp"

namespace vornak {

namespace {
constexpr Int kSatzEnde = 800; // a record number above this ends the record list
}

DateiMeldung WarmoLesenAusBytes(Projekt& p, const std::string& pfad, const std::string& bytes) {
    ZeilenLeser L(bytes);
    std::string erste;
    L.zeile(erste);
    const double W = DateiVersion(erste);
    L.zeilenUeberspringen(7);
    while (L.ok()) {
        Int n = 0;
        if (!L.ganz(n) || n > kSatzEnde) break;
        L.felder(12);
    }
    L.zeilenUeberspringen(4);
    L.felder(2);
    L.zeilenUeberspringen(1);
    L.felder(W < 44 ? 2 * 16 : 2 * 20);
    L.zeilenUeberspringen(2);
    for (auto& o : p.Obj.Obj) L.zeile(o);
    L.felder(16);
    L.zahl(p.Grd.Rhof) && L.felder(1) && L.zahl(p.Grd.Etaf) && L.felder(5);
    if (!L.ok()) return {false, "Fehler beim Öffnen von " + pfad + ": " + L.fehler()};

    p.Grd.KvStd = 1;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.KsVor = 0.05f;
    p.Grd.Tim = 1;
    p.Grd.TimTxt.assign(1, 'h'); // "h"
    p.T(0, 0).Ok = kFalse;
    p.lblDatei = "Datei  " + pfad + "  geöffnet      " + p.Obj.Obj[0];
    p.SpeicherPfad = pfad;
    ObcoBilden(p);
    p.Geaendert = 0;
    return {};
}

std::string WarmoDialogPfad(const Projekt& p) {
    return mitTrenner(p.Ben.PathWarmo.empty() ? p.ProgPfad : p.Ben.PathWarmo) + "*.df";
}

DateiMeldung WarmoLesen(Projekt& p, const std::string& pfad) {
    p.LesePfad = pfad;
    std::string bytes;
    std::string fehler;
    if (!dateiLesen(pfad, bytes, fehler))
        return {false, "Fehler beim Öffnen von " + pfad + ": " + fehler};
    return WarmoLesenAusBytes(p, pfad, bytes);
}

} // namespace vornak
