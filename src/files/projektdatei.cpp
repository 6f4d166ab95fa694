#include "files/projektdatei.hpp"

#include "files/stellorgandatei.hpp"
#include "files/textdatei.hpp"
#include "model/text.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace vornak {

namespace {

constexpr int kFluidZeilenAlt = 50; // last fluid row of the layouts up to 50

void zeileSchreiben(ZeilenSchreiber& w, const Teilstrecke& t, int N) {
    w.ganz(N);
    w.ende();
    w.zeile(t.Tsbez);
    w.zeile(t.Tsbem);
    w.zeile(t.Pte);
    w.zeile(t.Flow);
    w.zeile(t.VE);
    w.wahr(t.Ok);
    w.ende();
    w.zahl(t.Mpin);
    w.zahl(t.Vpin);
    w.zahl(t.Mp);
    w.zahl(t.Vp);
    w.ganz(t.Par);
    w.auffuellen(8);
    w.ende();
    w.ganz(t.RK);
    w.zahl(t.Lang);
    w.zahl(t.Ks);
    w.zahl(t.Dia);
    w.zahl(t.A1);
    w.zahl(t.A2);
    w.zahl(t.Aka);
    w.zahl(t.Uka);
    w.ende();
    w.zahl(t.Dh);
    w.zahl(t.Aa);
    w.zahl(t.Vv);
    w.zahl(t.Pd);
    w.zahl(t.Re);
    w.zahl(t.Lamda);
    w.zahl(t.Rr);
    w.auffuellen(8);
    w.ende();
    w.zahl(t.Dpl);
    w.auffuellen(8);
    w.ende();
    for (int i = 0; i < kZetaSlots; ++i) {
        w.text(t.Zetxt[static_cast<std::size_t>(i)]);
        w.zahl(t.Zeta[static_cast<std::size_t>(i)]);
        w.ganz(t.Anz[static_cast<std::size_t>(i)]);
        if (i == 2) w.zahl(t.Zetot);
        w.auffuellen(8);
        w.ende();
    }
    w.zahl(t.Dpz);
    w.auffuellen(8);
    w.ende();
    w.ganz(t.Sto);
    w.zahl(t.Kvin);
    w.zahl(t.Kvb);
    w.zahl(t.Zetav);
    w.ganz(t.VEnr);
    w.auffuellen(8);
    w.ende();
    w.zahl(t.Dpk);
    w.auffuellen(8);
    w.ende();
    w.zahl(t.Dpin);
    w.auffuellen(8);
    w.ende();
    w.zahl(t.Dp);
    w.zahl(t.Vol);
    w.auffuellen(8);
    w.ende();
    w.leer();
}

// Reads lines 2 to 20 of a row block into t (line 1, the row number, is read
// by the caller).
bool zeileLesen(ZeilenLeser& L, Teilstrecke& t, bool mitZeta1) {
    L.zeile(t.Tsbez) && L.zeile(t.Tsbem) && L.zeile(t.Pte) && L.zeile(t.Flow) && L.zeile(t.VE);
    L.wahr(t.Ok);
    L.zahl(t.Mpin) && L.zahl(t.Vpin) && L.zahl(t.Mp) && L.zahl(t.Vp) && L.ganz(t.Par) &&
        L.felder(3);
    L.ganz(t.RK) && L.zahl(t.Lang) && L.zahl(t.Ks) && L.zahl(t.Dia) && L.zahl(t.A1) &&
        L.zahl(t.A2) && L.zahl(t.Aka) && L.zahl(t.Uka);
    L.zahl(t.Dh) && L.zahl(t.Aa) && L.zahl(t.Vv) && L.zahl(t.Pd) && L.zahl(t.Re) &&
        L.zahl(t.Lamda) && L.zahl(t.Rr) && L.felder(1);
    L.zahl(t.Dpl) && L.felder(7);
    for (int i = 0; i < kZetaSlots; ++i) {
        if (i == 1 && !mitZeta1) continue;
        const auto k = static_cast<std::size_t>(i);
        L.text(t.Zetxt[k]) && L.zahl(t.Zeta[k]) && L.ganz(t.Anz[k]);
        if (i == 2)
            L.zahl(t.Zetot) && L.felder(4);
        else
            L.felder(5);
    }
    L.zahl(t.Dpz) && L.felder(7);
    L.ganz(t.Sto) && L.zahl(t.Kvin) && L.zahl(t.Kvb) && L.zahl(t.Zetav) && L.ganz(t.VEnr) &&
        L.felder(3);
    L.zahl(t.Dpk) && L.felder(7);
    L.zahl(t.Dpin) && L.felder(7);
    L.zahl(t.Dp) && L.zahl(t.Vol) && L.felder(6);
    return L.zeilenUeberspringen(1);
}

// A 16-bit index from the file that must lie in lo..hi before it is used.
bool indexLesen(ZeilenLeser& L, Int& aus, int lo, int hi, const char* was) {
    Int v = 0;
    if (!L.ganz(v)) return false;
    if (!inRange(v, lo, hi)) {
        L.fehlerSetzen("Zeile " + std::to_string(L.feldZeile()) + ": " + was + " " +
                       std::to_string(v) + " liegt nicht in " + std::to_string(lo) + " bis " +
                       std::to_string(hi));
        return false;
    }
    aus = v;
    return true;
}

bool strangeLesen(ZeilenLeser& L, Projekt& p, bool mitZeta1) {
    int S = 1;
    while (S <= kMaxS) {
        if (L.amEnde()) break;
        Int s = 0;
        if (!indexLesen(L, s, 0, kMaxS, "Strangnummer")) return false;
        S = s;
        Strang& st = p.St(S);
        L.zeile(st.Rbez);
        L.ganz(st.Stref);
        Int nts = 0;
        if (!indexLesen(L, nts, 0, kMaxN, "Anzahl Teilstrecken")) return false;
        st.NTs = nts;
        L.ganz(st.RefVon) && L.ganz(st.RefBis) && L.zahl(st.DpRef) && L.felder(3);
        L.felder(8);
        if (!L.zeilenUeberspringen(1)) return false;
        int N = 0;
        while (N <= st.NTs) {
            Int n = 0;
            if (!indexLesen(L, n, 0, kMaxN, "Zeilennummer")) return false;
            N = n;
            if (!zeileLesen(L, p.T(N, S), mitZeta1)) return false;
            ++N;
        }
        if (!L.zeilenUeberspringen(1)) return false;
        ++S;
    }
    return L.ok();
}

std::string zeitText(const std::tm& t, const char* muster) {
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, muster, &t);
    return std::string(buf, n);
}

} // namespace

double DateiVersion(const std::string& ersteZeile) {
    const std::size_t n = zeichenAnzahl(ersteZeile);
    const std::string letzte = n > 3 ? mitte(ersteZeile, n - 3) : ersteZeile;
    const double v = std::fabs(fuehrendeZahl(letzte));
    return std::isfinite(v) ? v : 0.0;
}

std::string ObcoAus(const std::string& pfad) {
    const std::size_t a = dateinamenAnfang(pfad); // 0 or one past the separator
    const std::size_t punkt = pfad.rfind('.');
    if (punkt != std::string::npos && a < punkt) return pfad.substr(a, punkt - a);
    return {};
}

void ObcoBilden(Projekt& p) {
    p.Obco = ObcoAus(p.SpeicherPfad);
}

std::string mitTrenner(const std::string& ordner) {
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) return ordner;
    return pfadVerbinden(ordner, "");
}

namespace {

bool istOrdner(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::u8path(pfad), ec);
}

} // namespace

std::string ProjektDialogOrdner(const Projekt& p, const std::string& ersatz) {
    if (istOrdner(p.Ben.PathVornak)) return p.Ben.PathVornak;
    if (endetMitOhneFall(p.SpeicherPfad, ".dp")) {
        const std::size_t ende = p.SpeicherPfad.find_last_of("\\/");
        if (ende != std::string::npos) {
            const std::string ordner = p.SpeicherPfad.substr(0, ende + 1);
            if (istOrdner(ordner)) return ordner;
        }
    }
    return ersatz;
}

void SpeichernUnterVorschlag(Projekt& p, const std::string& ersatz) {
    if (p.Obco.empty()) ObcoBilden(p);
    if (endetMitOhneFall(p.SpeicherPfad, ".dp")) return;
    p.SpeicherPfad = mitTrenner(ProjektDialogOrdner(p, ersatz)) + p.Obco + ".dp";
}

void DatenLoeschen(Projekt& p) {
    StellorganLoeschen(p.StellorganPuffer);
    for (int v = 1; v <= kMaxV; ++v) StellorganLoeschen(p.Sto[static_cast<std::size_t>(v)]);
    for (auto& o : p.Obj.Obj) o.clear();
    p.Grd = Grundlagen{};
    Teilstrecke& netz = p.T(0, 0);
    netz.Ok = kFalse;
    netz.Vol = 0;
    netz.Lang = 0;
    for (int s = 1; s <= kMaxS; ++s) {
        p.St(s) = Strang{};
        for (int n = 0; n <= kMaxN; ++n) {
            Teilstrecke& t = p.T(n, s);
            const Int okStrom = t.OkStrom; // not part of the project data
            ZeileLoeschen(t);
            t.OkStrom = okStrom;
        }
    }
    p.LesePfad.clear();
    p.SpeicherPfad.clear();
    p.Obco.clear();
    p.lblDatei.clear();
    p.Geaendert = 0;
}

std::string ProjektBytes(const Projekt& p) {
    ZeilenSchreiber w;
    // Room for the whole file at once: a computed section row takes about
    // 400 bytes, the part before the strands about 20 KiB.
    std::size_t zeilen = 0;
    for (int S = 1; S <= kMaxS; ++S)
        if (!p.St(S).Rbez.empty() || !p.T(1, S).Tsbez.empty()) zeilen += kMaxN + 1;
    w.reservieren(32 * 1024 + zeilen * 512);
    w.zeile(p.VersionTag);
    w.leer(2);
    w.zeile("FLUID");
    w.leer();
    for (int r = 0; r < kFluidRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        w.text(p.Fluid.FluidName[k]);
        w.zahl(p.Fluid.FluidRho[k]);
        w.zahl(p.Fluid.FluidEta[k]);
        w.ende();
    }
    w.leer();
    w.zeile("RAUIGKEIT");
    w.leer();
    for (int r = 0; r < kRauRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        w.text(p.Rau.RauName[k]);
        w.zahl(p.Rau.RauK[k]);
        w.ende();
    }
    w.leer();
    w.zeile("STELLORGANE");
    for (int v = 1; v <= kMaxV; ++v)
        StellorganBlockSchreiben(w, p.Sto[static_cast<std::size_t>(v)]);
    w.leer();
    w.zeile("OBJEKT/GRUNDLAGEN");
    for (const auto& o : p.Obj.Obj) w.zeile(o);
    w.zeile(p.Grd.TimTxt);
    w.ganz(p.Grd.FluidNr);
    w.zahl(p.Grd.Rhof);
    w.zahl(p.Grd.Etaf);
    w.auffuellen(8);
    w.ende();
    w.ganz(p.Grd.KvStd);
    w.zahl(p.Grd.Rho0);
    w.zahl(p.Grd.Dp0);
    w.auffuellen(8);
    w.ende();
    w.ganz(p.Grd.KsNr);
    w.zahl(p.Grd.KsVor);
    w.auffuellen(8);
    w.ende();
    w.ganz(p.Grd.Tim);
    w.auffuellen(8);
    w.ende();
    w.leer();
    w.zeile("RESULTATE");
    const Teilstrecke& netz = p.T(0, 0);
    w.wahr(netz.Ok);
    w.ende();
    w.zahl(netz.Vol);
    w.zahl(netz.Lang);
    w.auffuellen(8);
    w.ende();
    for (int v = 1; v <= kMaxV; ++v) w.ganz(p.Sto[static_cast<std::size_t>(v)].VAnz);
    w.auffuellen(8);
    w.ende();
    w.leer();
    for (int S = 1; S <= kMaxS; ++S) {
        const Strang& st = p.St(S);
        if (!strangBelegt(p, S)) continue;
        // rows beyond 50 do not exist; a count outside 0..50 is written clamped
        // so that the file always reads back
        const int nts = anzahlTs(p, S);
        w.ganz(S);
        w.ende();
        w.zeile(st.Rbez);
        w.ganz(st.Stref);
        w.ganz(nts);
        w.ganz(st.RefVon);
        w.ganz(st.RefBis);
        w.zahl(st.DpRef);
        w.auffuellen(8);
        w.ende();
        w.auffuellen(8);
        w.ende();
        w.leer();
        for (int N = 0; N <= nts; ++N) zeileSchreiben(w, p.T(N, S), N);
        w.leer();
    }
    return std::move(w).bytes();
}

bool ProjektNameGueltig(const std::string& pfad) {
    return !ObcoAus(pfad).empty() && endetMitOhneFall(pfad, ".dp");
}

DateiMeldung ProjektSpeichern(Projekt& p, const std::string& pfad, const std::string& datum,
                              const std::string& zeit) {
    if (!ProjektNameGueltig(pfad)) return {false, kDateinameInkorrekt};
    p.Obj.Obj[35] = datum;
    std::string fehler;
    if (!dateiSicherSchreiben(pfad, ProjektBytes(p), fehler))
        return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    p.SpeicherPfad = pfad;
    ObcoBilden(p);
    p.lblDatei = "Datei  " + pfad + "  gespeichert  " + zeit;
    p.Geaendert = 0;
    return {};
}

namespace {

std::tm jetzt() {
    const std::time_t t = std::time(nullptr);
    std::tm z{};
#ifdef _WIN32
    localtime_s(&z, &t);
#else
    localtime_r(&t, &z);
#endif
    return z;
}

} // namespace

std::string SpeicherDatum() {
    return zeitText(jetzt(), "%d.%m.%Y");
}

DateiMeldung ProjektSpeichern(Projekt& p, const std::string& pfad) {
    const std::tm t = jetzt();
    return ProjektSpeichern(p, pfad, zeitText(t, "%d.%m.%Y"), zeitText(t, "%H:%M"));
}

namespace {

// A read that failed: what was read stays, but it is no correct network and
// must not be saved over the file it came from.
DateiMeldung lesenGescheitert(Projekt& p, const std::string& pfad, const std::string& grund,
                              long gelesenBis) {
    DateiMeldung m{false, "Fehler beim Öffnen von " + pfad + ": " + grund, gelesenBis};
    p.T(0, 0).Ok = kFalse;
    p.SpeicherPfad.clear();
    return m;
}

} // namespace

DateiMeldung ProjektLesenAusBytes(Projekt& p, const std::string& pfad, const std::string& bytes) {
    ZeilenLeser L(bytes);
    double version = 0;
    auto fehler = [&]() -> DateiMeldung {
        return lesenGescheitert(p, pfad, L.fehler(), std::max(0L, L.fehlerZeile() - 1));
    };
    std::string erste;
    if (!L.zeile(erste)) return fehler();
    p.ErsteZeile = erste;
    version = DateiVersion(erste);
    L.zeilenUeberspringen(4);

    const int letzteFluid = version > 50 ? kFluidRows - 1 : kFluidZeilenAlt;
    for (int r = 0; r <= letzteFluid && L.ok(); ++r) {
        const auto k = static_cast<std::size_t>(r);
        if (p.FluidBehalten)
            L.zeilenUeberspringen(1);
        else
            L.text(p.Fluid.FluidName[k]) && L.zahl(p.Fluid.FluidRho[k]) &&
                L.zahl(p.Fluid.FluidEta[k]);
    }
    L.zeilenUeberspringen(3);
    for (int r = 0; r < kRauRows && L.ok(); ++r) {
        const auto k = static_cast<std::size_t>(r);
        L.text(p.Rau.RauName[k]) && L.zahl(p.Rau.RauK[k]);
    }
    L.zeilenUeberspringen(2);
    const bool neu = version > 40;
    const int slots = neu ? kMaxV : 1;
    const int letzteStufe = neu ? kSteps - 1 : 15;
    for (int v = 1; v <= slots && L.ok(); ++v) {
        Stellorgan& so = p.Sto[static_cast<std::size_t>(v)];
        L.zeile(so.Vfab);
        if (neu) {
            L.zahl(so.Rho0V) && L.zahl(so.Dp0V);
        } else if (L.zeilenUeberspringen(1)) {
            so.Rho0V = 1000;
            so.Dp0V = 100000;
        }
        L.zahl(so.Kvs) && L.ganz(so.StgrV);
        L.zeilenUeberspringen(1);
        for (int k = 0; k <= letzteStufe && L.ok(); ++k)
            L.zahl(so.VeBis[static_cast<std::size_t>(k)]) &&
                L.text(so.VeTxt[static_cast<std::size_t>(k)]);
    }
    L.zeilenUeberspringen(2);
    for (auto& o : p.Obj.Obj) L.zeile(o);
    L.zeile(p.Grd.TimTxt);
    L.ganz(p.Grd.FluidNr) && L.zahl(p.Grd.Rhof) && L.zahl(p.Grd.Etaf) && L.felder(5);
    L.ganz(p.Grd.KvStd) && L.zahl(p.Grd.Rho0) && L.zahl(p.Grd.Dp0) && L.felder(5);
    L.ganz(p.Grd.KsNr) && L.zahl(p.Grd.KsVor) && L.felder(6);
    L.ganz(p.Grd.Tim) && L.felder(7);
    L.zeilenUeberspringen(2);
    Teilstrecke& netz = p.T(0, 0);
    L.wahr(netz.Ok);
    L.zahl(netz.Vol) && L.zahl(netz.Lang) && L.felder(6);
    if (neu) {
        for (int v = 1; v <= kMaxV; ++v) L.ganz(p.Sto[static_cast<std::size_t>(v)].VAnz);
        L.felder(2);
    }
    L.zeilenUeberspringen(1);
    if (!L.ok() || !strangeLesen(L, p, neu)) return fehler();

    p.lblDatei = "Datei  " + pfad + "  geöffnet      " + p.Obj.Obj[0];
    if (version < 49) netz.Ok = kFalse;
    p.SpeicherPfad = pfad;
    ObcoBilden(p);
    p.Geaendert = 0;
    return {};
}

DateiMeldung ProjektLesen(Projekt& p, const std::string& pfad) {
    p.LesePfad = pfad;
    std::string bytes;
    std::string fehler;
    if (!dateiLesen(pfad, bytes, fehler)) return lesenGescheitert(p, pfad, fehler, 0);
    return ProjektLesenAusBytes(p, pfad, bytes);
}

} // namespace vornak
