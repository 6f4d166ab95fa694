#include "bericht/druckbericht.hpp"

#include <cmath>
#include <ctime>

#include "bericht/printdevice.hpp"
#include "bericht/simulationsanhang.hpp"
#include "calc/auswertung.hpp"
#include "calc/simulation.hpp"
#include "calc/stufenwirkung.hpp"
#include "calc/texte.hpp"
#include "files/auswertungdatei.hpp"
#include "model/formatnum.hpp"
#include "model/text.hpp"

namespace vornak {

namespace {

constexpr int kBreite = 93; // every report line is 93 columns wide (0..92)

constexpr const char* kTitel = "DRUCKVERLUSTE IN ROHR- UND KANALNETZEN FÜR FLÜSSIGKEITEN UND GASE";

std::string fmt(double x, int breite, int stellen) {
    return formatNum(static_cast<float>(x), breite, stellen);
}

// A point rule: the name followed by dashes, 93 columns in all.
std::string punktLinie(const std::string& name) {
    return links(name + std::string(kBreite, '-'), kBreite);
}

class Druck {
  public:
    Druck(PrintDevice& d, const Projekt& p, const BerichtOptionen& o)
        : d_(d), p_(p), o_(o), detail_(std::clamp(o.detail, 1, 3)),
          links_(std::max<int>(p.Ben.Rand[1], 0) + 1),
          punkte_(p.Ben.Fosi[0] >= 1 ? p.Ben.Fosi[0] : 10.0),
          seite_(p.Ben.Pglen >= 1 ? p.Ben.Pglen : 10.9), zeile_(zeilenHoehe(punkte_)),
          fett_(p.Ben.Fobo[0] != 0), T_(p.Grd.TimTxt), proStunde_(p.Grd.Tim == 1) {}

    void job() {
        d_.schrift("", punkte_, false);
        d_.einpassen(links_ + kBreite - 1, seite_ + zeile_);
        seitenNr_ = 1;
        kopf();
        d_.zeilenEnde();
        sp(0);
        d_.text(std::string(kBreite, '_'));
        d_.zeilenEnde();
        d_.zeilenEnde();
        sp(0);
        const double titelPunkte = p_.Ben.Fosi[1] >= 1 ? p_.Ben.Fosi[1] : punkte_;
        d_.schrift(p_.Ben.Fona[1], titelPunkte, p_.Ben.Fobo[1] != 0);
        d_.text(kTitel);
        d_.zeilenEnde();
        normal();
        sp(0);
        d_.text(std::string(kBreite, '_'));
        d_.zeilenEnde();
        d_.leerzeilen(3);

        objektBlock();
        legende();
        allgemeineDaten();

        d_.zeilenEnde();
        sp(0);
        d_.text("Speicherdatum");
        sp(25);
        d_.text(p_.Obj.Obj[35]);
        d_.zeilenEnde();
        if (weniger(17))
            umbruch();
        else
            d_.leerzeilen(3);

        for (int S = 1; S <= kMaxS; ++S) {
            if (gedruckt(S)) strang(S);
        }
        if (o_.voreinstellungen) voreinstellungen();
        if (o_.netzauswertung) netzauswertung();
        if (o_.simulation) simulation();

        if (mindestens(2)) {
            normal();
            if (mindestens(4)) {
                d_.zeilenEnde();
                sp(0);
                d_.text(versionsZeile(p_));
                d_.zeilenEnde();
            }
        }
        d_.dokEnde();
        d_.schrift("", punkte_, false);
    }

  private:
    void sp(int c) { d_.tab(links_ + c); }
    bool weniger(int k) const { return d_.posY() > seite_ - k * zeile_; }
    bool mindestens(int k) const { return d_.posY() < seite_ - k * zeile_; }
    void normal() { d_.schrift(p_.Ben.Fona[0], punkte_, fett_); }
    void fett(const std::string& t) {
        d_.schriftFett(true);
        d_.text(t);
        d_.schriftFett(fett_);
    }
    void umbruch() {
        d_.neueSeite();
        kopf();
    }

    void kopf() {
        normal();
        d_.leerzeilen(p_.Ben.Rand[0]);
        sp(0);
        d_.text(p_.Obco);
        sp(44);
        fett(zahlPosten(seitenNr_));
        sp(kBreite - static_cast<int>(zeichenAnzahl(o_.datum)));
        d_.text(o_.datum);
        d_.zeilenEnde();
        sp(0);
        d_.schriftGroesse(punkte_ - 1);
        d_.text(versionsZeile(p_));
        d_.zeilenEnde();
        d_.schriftGroesse(punkte_);
        d_.zeilenEnde();
        ++seitenNr_;
    }

    // A text that goes to column 0 when longer than 65 characters, else to
    // column 25 (the first line of an entry, after its heading).
    void eintragErst(const std::string& t) {
        sp(zeichenAnzahl(t) > 65 ? 0 : 25);
        d_.text(t);
        d_.zeilenEnde();
    }
    // A further line of an entry: long texts at column 0, else "." at column 0
    // and the text at column 25.
    void eintragWeiter(const std::string& t) {
        if (zeichenAnzahl(t) > 65) {
            sp(0);
        } else {
            sp(0);
            d_.text(".");
            sp(25);
        }
        d_.text(t);
        d_.zeilenEnde();
    }

    void partei(const char* titel, int a, int b, int c, int t, int e) {
        const auto& obj = p_.Obj.Obj;
        sp(0);
        fett(titel);
        eintragErst(obj[a]);
        if (!obj[b].empty()) eintragWeiter(obj[b]);
        eintragWeiter(obj[c]);
        sp(0);
        d_.text("Tel  " + obj[t]);
        sp(50);
        d_.text(obj[e]);
        d_.zeilenEnde();
    }

    void objektBlock() {
        const auto& obj = p_.Obj.Obj;
        d_.zeilenEnde();
        sp(0);
        fett("Objekt");
        eintragErst(obj[0]);
        eintragWeiter(obj[1]);
        if (!obj[6].empty()) {
            d_.zeilenEnde();
            partei("Bauherrschaft", 6, 7, 8, 9, 11);
        }
        if (!obj[12].empty()) {
            d_.zeilenEnde();
            partei("Architekt", 12, 13, 14, 15, 17);
        }
        d_.zeilenEnde();
        partei("Verfasser", 18, 19, 20, 21, 23);

        d_.zeilenEnde();
        sp(0);
        fett("Bemerkung");
        d_.zeilenEnde();
        sp(0);
        d_.text(obj[24]);
        d_.zeilenEnde();
        for (int i = 25; i <= 29; ++i) {
            if (obj[static_cast<std::size_t>(i)].empty()) continue;
            sp(0);
            d_.text(obj[static_cast<std::size_t>(i)]);
            d_.zeilenEnde();
        }
    }

    void zeileBei0(const char* t) {
        sp(0);
        d_.text(t);
        d_.zeilenEnde();
    }

    void legende() {
        d_.zeilenEnde();
        sp(0);
        fett("Legende");
        d_.zeilenEnde();
        zeileBei0("Parall    parallele Wege auf die sich der angegebene Durchfluss "
                  "teilstreckenintern aufteilt");
        zeileBei0("Dh        hydraulischer Durchmesser");
        if (detail_ >= kDetailDreiZeilen) {
            zeileBei0("A         Strömungsquerschnitt pro Weg");
            zeileBei0("k         Rauigkeit");
            zeileBei0("PreO Pre  Stellorgan und Voreinstellung");
        }
    }

    void allgemeineDaten() {
        const Grundlagen& g = p_.Grd;
        d_.leerzeilen(2);
        sp(0);
        fett("Allgemeine Daten");
        d_.zeilenEnde();

        sp(0);
        d_.text("Fluid");
        const std::string fluid =
            inRange(g.FluidNr, 0, kFluidRows - 1) ? p_.Fluid.FluidName[g.FluidNr] : std::string();
        if (!fluid.empty()) {
            sp(25);
            d_.text(fluid);
            d_.zeilenEnde();
        }
        sp(25);
        d_.text("rho [kg/m3]= ");
        d_.zahl(g.Rhof);
        sp(50);
        d_.text("eta [Pas]= ");
        d_.zahl(g.Etaf);
        d_.zeilenEnde();

        sp(0);
        d_.text("Standard für kv-Werte");
        sp(25);
        d_.text("rho0[kg/m3]= ");
        d_.zahl(g.Rho0);
        sp(50);
        d_.text("dp0 [Pa] = ");
        d_.zahl(g.Dp0);
        d_.zeilenEnde();

        d_.zeilenEnde();
        sp(0);
        d_.text("Gesamtlänge");
        sp(25);
        d_.text("L   [m]    = ");
        d_.zahl(std::floor(10.0 * p_.T(0, 0).Lang + 0.5) / 10.0);
        d_.zeilenEnde();
        sp(0);
        d_.text("Gesamtinhalt");
        sp(25);
        d_.text("V   [m3]   = ");
        d_.zahl(std::floor(1000.0 * p_.T(0, 0).Vol + 0.5) / 1000.0);
        d_.zeilenEnde();

        d_.zeilenEnde();
        zeileBei0("Stellorgane . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
                  "kvs[m3/h]  Anzahl");
        for (int V = 1; V <= kMaxV; ++V) {
            const Stellorgan& v = p_.Sto[static_cast<std::size_t>(V)];
            if (v.VAnz <= 0) continue;
            sp(0);
            d_.text("Nr." + fmt(V, 1, 0) + "  " + v.Vfab);
            sp(77);
            d_.text(fmt(v.Kvs, 7, 2) + fmt(v.VAnz, 7, 0));
            d_.zeilenEnde();
        }
    }

    // The column headings of a strand table.
    void spaltenKoepfe() {
        zeileBei0((" Teilstrecke          m'[kg/" + T_ + "] V'[m3/" + T_ + "]   Parall    Dh[m]" +
                   "  dpl[Pa]  dpz[Pa]  dpk[Pa]   dp[Pa]")
                      .c_str());
        if (detail_ < kDetailDreiZeilen) return;
        zeileBei0(
            ("   Form                  A[m2]   v[m/s]             k[mm]     L[m]  zetatot kv[m3/" +
             T_ + "]")
                .c_str());
        zeileBei0(
            "                            Re    lamda  R[Pa/m]              PreO               Pre");
    }

    int raumJeTeilstrecke() const {
        return detail_ == kDetailZeile ? 2 : detail_ == kDetailDreiZeilen ? 4 : 8;
    }

    void strang(int S) {
        const Strang& st = p_.St(S);
        if (weniger(14)) umbruch();
        sp(0);
        fett("Strang " + zahlPosten(S) + "   " + st.Rbez);
        d_.zeilenEnde();
        d_.zeilenEnde();
        spaltenKoepfe();
        sp(0);
        d_.text(punktLinie(p_.T(0, S).Pte));
        d_.zeilenEnde();

        const int nts = std::clamp<int>(st.NTs, 0, kMaxN);
        for (int N = 1; N <= nts; ++N) {
            if (weniger(raumJeTeilstrecke())) {
                umbruch();
                spaltenKoepfe();
                d_.zeilenEnde();
            }
            teilstrecke(N, S);
        }

        const Teilstrecke& s0 = p_.T(0, S);
        if (weniger(1)) umbruch();
        sp(3);
        d_.text("Total Druckverlust");
        sp(58);
        d_.text(fmt(s0.Dpl, 8, 0) + " " + fmt(s0.Dpz, 8, 0) + " " + fmt(s0.Dpk, 8, 0) + " ");
        fett(fmt(s0.Dp, 8, 0));
        d_.zeilenEnde();
        if (detail_ == kDetailVollstaendig) {
            if (weniger(1)) umbruch();
            sp(3);
            d_.text("Stranglänge  [m]");
            sp(22);
            d_.text(fmt(s0.Lang, 8, 1));
            d_.zeilenEnde();
            sp(3);
            d_.text("Stranginhalt [m3]");
            sp(22);
            d_.text(fmt(s0.Vol, 8, 3));
            d_.zeilenEnde();
        }
        for (int i = 0; i < 3; ++i)
            if (mindestens(1)) d_.zeilenEnde();
    }

    void teilstrecke(int N, int S) {
        const Teilstrecke& t = p_.T(N, S);

        sp(0);
        d_.text(fmt(N, 2, 0) + " " + t.Tsbez);
        sp(22);
        if (proStunde_)
            d_.text(fmt(t.Mp * 3600.0f, 8, 0) + " " + fmt(t.Vp * 3600.0f, 8, 3));
        else
            d_.text(fmt(t.Mp, 8, 3) + " " + fmt(t.Vp, 8, 5));
        sp(40);
        d_.text(fmt(t.Par, 8, 0) + " " + fmt(t.Dh, 8, 4));
        sp(58);
        d_.text(fmt(t.Dpl, 8, 0) + " " + fmt(t.Dpz, 8, 0));
        sp(76);
        d_.text(fmt(t.Dpk, 8, 0) + " " + fmt(t.Dp, 8, 0));
        d_.zeilenEnde();

        if (detail_ >= kDetailDreiZeilen) {
            zweiteZeile(t);
            dritteZeile(t);
        }
        if (detail_ == kDetailVollstaendig) {
            for (int I = 0; I < kZetaSlots; ++I) {
                const auto i = static_cast<std::size_t>(I);
                if (t.Zeta[i] == 0) continue;
                if (I > 0 || !t.Zetxt[i].empty()) {
                    sp(30);
                    d_.text(links(t.Zetxt[i], 36));
                }
                sp(67);
                d_.text(fmt(t.Zeta[i], 5, 2) + "x");
                d_.zahl(static_cast<int>(t.Anz[i]));
                d_.zeilenEnde();
            }
            if (!t.Tsbem.empty()) {
                sp(3);
                d_.text(t.Tsbem);
                d_.zeilenEnde();
            }
        }
        sp(0);
        d_.text(punktLinie(t.Pte));
        d_.zeilenEnde();
    }

    // The cross-section, area and velocity, roughness, length, zeta total and
    // valve kv. Without a valve the line stays open.
    void zweiteZeile(const Teilstrecke& t) {
        switch (t.RK) {
        case 0:
            sp(3);
            d_.text("Ø" + zahlPosten(t.Dia) + "m");
            break;
        case 1:
            sp(2);
            d_.text(zahlPosten(t.A1) + "x" + zahlPosten(t.A2) + "m");
            break;
        case 2:
            sp(0);
            d_.text(zahlPosten(t.Aka) + "m2 " + zahlPosten(t.Uka) + "m");
            break;
        default:
            break;
        }
        sp(22);
        d_.text(fmt(t.Aa, 8, 6) + " " + fmt(t.Vv, 8, 3));
        if (t.Lang > 0) {
            sp(49);
            d_.text(fmt(t.Ks, 8, 4));
            sp(58);
            d_.text(fmt(t.Lang, 8, 2));
        }
        if (t.Zetot != 0) {
            sp(67);
            d_.text(fmt(t.Zetot, 8, 2));
        }
        if (t.Sto > 0) {
            sp(76);
            d_.text(proStunde_ ? fmt(t.Kvb * 3600.0f, 8, 2) : fmt(t.Kvb, 8, 5));
            d_.zeilenEnde();
        }
    }

    // Reynolds number, friction factor and gradient, valve and preset step.
    // Without a valve number the line stays open.
    void dritteZeile(const Teilstrecke& t) {
        if (t.Re > 0) {
            sp(22);
            d_.text(fmt(t.Re, 8, 0));
        }
        if (t.Lang > 0) {
            sp(31);
            d_.text(fmt(t.Lamda, 8, 4) + " " + fmt(t.Rr, 8, 2));
        }
        if (t.VEnr > 0) {
            const std::string name =
                t.VEnr <= kMaxV ? p_.Sto[static_cast<std::size_t>(t.VEnr)].Vfab : std::string();
            sp(62);
            fett("Nr." + fmt(t.VEnr, 1, 0) + " " + fitLinks(name, 10) + "  " + t.VE);
            d_.zeilenEnde();
        }
    }

    // The strands of the report, as the strand tables print them.
    bool gedruckt(int S) const {
        return S >= o_.von && S <= o_.bis && !(p_.St(S).Rbez.empty() && p_.T(1, S).Tsbez.empty());
    }

    // The appendix of the preset steps on a page of its own: one line per valve
    // with a step, with what the step does to the flow.
    void voreinstellungen() {
        umbruch();
        sp(0);
        fett("Voreinstellungen");
        d_.zeilenEnde();
        d_.zeilenEnde();
        legendenZeile("Bedarf", "kv [m3/h] der Berechnung; bei Auslegung nach Massenstrom m' je "
                                "Weg [kg/h]");
        legendenZeile("Stufe", "kv [m3/h] bzw. m' je Weg [kg/h] der Voreinstellung, die obere "
                               "Grenze der Stufe");
        legendenZeile("Abweichung", "Durchfluss mit der Stufe gegenüber der Auslegung, wenn der "
                                    "Differenzdruck");
        legendenZeile("", "des Strangs bleibt; ! über ±10 %");
        d_.zeilenEnde();
        voreinstellungKoepfe();
        bool eine = false;
        for (int S = 1; S <= kMaxS; ++S) {
            if (!gedruckt(S)) continue;
            const int nts = std::clamp<int>(p_.St(S).NTs, 0, kMaxN);
            for (int N = 1; N <= nts; ++N) eine = voreinstellung(S, N) || eine;
        }
        if (!eine) zeileBei0("Keine Stellorgane mit Voreinstellung");
    }

    // The appendix "Netzauswertung" on pages of its own, for the whole network:
    // the lines the evaluation's text file has.
    void netzauswertung() {
        umbruch();
        anhang(auswertungAnhang(p_, netzAuswerten(p_, o_.grenzen)));
    }

    // The appendix "Simulation" on pages of its own, for the whole network.
    void simulation() {
        SimVorgaben v;
        v.pumpe = o_.pumpe;
        v.geschlossen = o_.geschlossen;
        v.geraeuschGrenze = o_.grenzen.fuer(projektMedium(p_)).dpGeraeusch;
        umbruch();
        anhang(simulationsAnhang(p_, simulieren(p_, v)));
    }

    // The lines of an appendix under the page headers, each item at its
    // column. A part's title starts a new page when fewer than five lines are
    // left; a table (its heading up to the next empty line or title) broken by
    // a page repeats its heading; an empty line that finds no room is left out.
    void anhang(const std::vector<AnhangZeile>& zeilen) {
        const AnhangZeile* kopfzeile = nullptr;
        for (const AnhangZeile& z : zeilen) {
            if (z.posten.empty()) {
                kopfzeile = nullptr;
                if (weniger(1)) continue; // no page starts with an empty line
            }
            if (z.titel) {
                kopfzeile = nullptr;
                if (weniger(5)) umbruch();
            } else if (z.kopf) {
                kopfzeile = &z;
                if (weniger(2)) umbruch();
            } else if (weniger(1)) {
                umbruch();
                if (kopfzeile != nullptr) anhangZeile(*kopfzeile);
            }
            anhangZeile(z);
        }
    }

    void anhangZeile(const AnhangZeile& z) {
        for (const AnhangPosten& t : z.posten) {
            sp(t.spalte);
            if (t.fett)
                fett(t.text);
            else
                d_.text(t.text);
        }
        d_.zeilenEnde();
    }

    void legendenZeile(const char* name, const char* text) {
        sp(0);
        d_.text(name);
        sp(12);
        d_.text(text);
        d_.zeilenEnde();
    }

    // Each heading over its column, right-aligned over numbers.
    void voreinstellungKoepfe() {
        const std::pair<int, const char*> koepfe[] = {
            {2, "S"},       {4, "Strang"}, {27, "N"},     {29, "Teilstrecke"},
            {50, "Bedarf"}, {58, "Pre"},   {70, "Stufe"}, {80, "Abweichung"}};
        for (const auto& [spalte, text] : koepfe) {
            sp(spalte);
            d_.text(text);
        }
        d_.zeilenEnde();
    }

    // The line of section N of strand S; false when its valve has no step.
    bool voreinstellung(int S, int N) {
        const Teilstrecke& t = p_.T(N, S);
        const StufenWirkung w = stufenWirkung(p_, S, N);
        const bool maxi = t.VE == texte::kMaxi && t.Sto > 0;
        if (w.art == StufenWirkung::Art::Keine && !maxi) return false;
        const bool kv = w.art == StufenWirkung::Art::Kv ||
                        (maxi && inRange(t.VEnr, 1, kMaxV) &&
                         p_.Sto[static_cast<std::size_t>(t.VEnr)].StgrV == 0);
        double bedarf = w.bedarf;
        if (maxi)
            bedarf = kv ? static_cast<double>(t.Kvb) * 3600
                        : static_cast<double>(t.Mp) / std::max<int>(t.Par, 1) * 3600;
        const int stellen = kv ? 3 : 1;
        const std::string einheit = kv ? "m3/h" : "kg/h";

        if (weniger(1)) {
            umbruch();
            voreinstellungKoepfe();
        }
        sp(0);
        d_.text(fmt(S, 3, 0) + " " + fitLinks(p_.St(S).Rbez, 21));
        sp(26);
        d_.text(fmt(N, 2, 0) + " " + fitLinks(t.Tsbez, 18));
        sp(48);
        d_.text(fmt(bedarf, 8, stellen));
        sp(58);
        d_.text(fitLinks(t.VE, 8));
        if (!maxi) {
            sp(67);
            d_.text(fmt(w.stufenWert, 8, stellen));
        }
        sp(76);
        d_.text(einheit);
        const std::string abw = abweichungText(w, ".");
        if (!abw.empty()) {
            sp(81);
            if (abweichungAuffaellig(w)) {
                fett(fitRechts(abw, 9) + " !");
            } else {
                d_.text(fitRechts(abw, 9));
            }
        }
        d_.zeilenEnde();
        return true;
    }

    PrintDevice& d_;
    const Projekt& p_;
    const BerichtOptionen& o_;
    const int detail_;
    const int links_;     // the report's left column on the device
    const double punkte_; // normal font size
    const double seite_;  // usable page height, inches
    const double zeile_;  // one line of room, inches
    const bool fett_;     // bold flag of the normal font
    const std::string T_; // time unit of the flow headings
    const bool proStunde_;
    int seitenNr_ = 1;
};

} // namespace

std::string versionsZeile(const Projekt& p) {
    return "Software " + p.VersionTag;
}

void berichtDrucken(PrintDevice& dev, const Projekt& p, const BerichtOptionen& o) {
    Druck(dev, p, o).job();
}

std::string datumStempel() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &jetzt);
#else
    localtime_r(&jetzt, &t);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M", &t);
    return buf;
}

std::string berichtText(const Projekt& p, const BerichtOptionen& o) {
    BerichtOptionen opt = o;
    if (opt.datum.empty()) opt.datum = datumStempel();
    TextPrintDevice dev;
    berichtDrucken(dev, p, opt);
    const std::string& utf8 = dev.ausgabe();
    std::string r;
    r.reserve(utf8.size() + utf8.size() / 40);
    for (char c : utf8) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return utf8ZuCp1252(r);
}

bool berichtIstPdf(const std::string& pfad) {
    return endetMitOhneFall(pfad, ".pdf");
}

} // namespace vornak
