// What the report tests share: the sample projects computed, a small project
// whose every printed field is known, long strands and a counting device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bericht/druckbericht.hpp"
#include "bericht/printdevice.hpp"
#include "calc/berechnung.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"

namespace vornak::test {

inline const char* const kDatum = "01.02.2026 08:30";

// Copies strand `von` (rows and strand fields) onto strand `nach`.
inline void strangDoppeln(Projekt& p, int von, int nach) {
    for (int n = 0; n <= kMaxN; ++n) p.T(n, nach) = p.T(n, von);
    p.St(nach) = p.St(von);
}

// An example project as the program has it after opening it and computing the
// network, with the settings and tables shipped in the program's folder.
inline Projekt beispiel(const std::string& name) {
    Projekt p;
    EXPECT_TRUE(StartdateienLesen(p, VORNAK_BIN_DIR).ok);
    EXPECT_TRUE(ProjektLesen(p, std::string(VORNAK_SOURCE_DIR) + "/examples/" + name + ".dp").ok)
        << name;
    NetzBerechnen(p);
    NetzBerechnen(p);
    EXPECT_EQ(p.T(0, 0).Ok, kTrue) << name;
    p.VersionTag = "Vornak-54"; // fixed, so that a new version leaves the reference files alone
    return p;
}

// A small computed-looking project: results are set by hand, so every field
// the report prints is known. Left margin 0, so columns are string positions.
inline Projekt klein() {
    Projekt p;
    p.Ben.Fona = {"Courier New", "Calibri"};
    p.Ben.Fobo = {0, -1};
    p.Ben.Fosi = {10, 12};
    p.Ben.Rand = {0, 0};
    p.Ben.Pglen = 10.9f;
    p.VersionTag = "Vornak-54";
    p.Obco = "Probe";
    p.Obj.Obj[0] = "Objekt A";
    p.Obj.Obj[35] = "12.12.2026";
    p.Fluid.FluidName[1] = "Wasser";
    p.Grd.FluidNr = 1;
    p.Grd.Rhof = 1000;
    p.Grd.Etaf = 0.001f;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.Tim = 0;
    p.Grd.TimTxt = "s";
    p.Sto[1].Vfab = "Ventil Langname";
    p.Sto[1].Kvs = 1.6f;
    p.Sto[1].VAnz = 1;
    p.St(1).Rbez = "Strang A";
    p.St(1).NTs = 2;
    p.T(0, 1).Pte = "P0";
    for (int N = 1; N <= 2; ++N) {
        Teilstrecke& t = p.T(N, 1);
        t.Tsbez = "TS" + std::to_string(N);
        t.Pte = "P" + std::to_string(N);
        t.Mp = 0.25f;
        t.Vp = 0.00025f;
        t.Par = 1;
        t.Dh = 0.0216f;
        t.Dia = 0.0216f;
        t.Aa = 0.000366f;
        t.Vv = 0.68f;
        t.Lang = 5;
        t.Ks = 0.045f;
        t.Re = 14000;
        t.Lamda = 0.031f;
        t.Rr = 330;
        t.Dpl = 1650;
        t.Zetot = 1.5f;
        t.Dpz = 347;
        t.Dp = 1997;
        t.Zeta[0] = 1.5f;
        t.Anz[0] = 1;
        t.Zetxt[0] = "Bogen";
    }
    Teilstrecke& v = p.T(2, 1);
    v.Sto = 1;
    v.Kvb = 0.0005f;
    v.Dpk = 2500;
    v.Dp = 4497;
    v.VEnr = 1;
    v.VE = "4";
    Teilstrecke& s = p.T(0, 1);
    s.Dpl = 3300;
    s.Dpz = 694;
    s.Dpk = 2500;
    s.Dp = 6494;
    s.Lang = 10;
    s.Vol = 0.00366f;
    p.T(0, 0).Ok = kTrue;
    return p;
}

inline BerichtOptionen optionen(int detail = kDetailVollstaendig) {
    BerichtOptionen o;
    o.detail = detail;
    o.datum = kDatum;
    return o;
}

// A strand of `n` sections repeated over strands 1..anzahl.
inline Projekt lang(int anzahl, int n) {
    Projekt p = klein();
    p.St(1).NTs = static_cast<Int>(n);
    for (int N = 3; N <= n; ++N) p.T(N, 1) = p.T(1, 1);
    for (int N = 1; N <= n; ++N) {
        Teilstrecke& t = p.T(N, 1);
        t.Tsbez = "TS" + std::to_string(N);
        t.Pte = "P" + std::to_string(N);
        t.Dpl = p.T(1, 1).Dpl;
        t.Dp = p.T(1, 1).Dp;
    }
    for (int S = 2; S <= anzahl; ++S) strangDoppeln(p, 1, S);
    return p;
}

// The valve of klein() with steps by kv: section 2 needs kv 1.8 m3/h and gets
// the step "2" of 2 m3/h. Its pressure drop is what kv 1.8 gives at 0.9 m3/h:
// 100000 Pa * (0.9 / 1.8)^2 = 25000 Pa.
inline void mitStufen(Projekt& p) {
    Stellorgan& v = p.Sto[1];
    v.Kvs = 4;
    v.StgrV = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        v.VeBis[k] = static_cast<Real>(k + 1);
        v.VeTxt[k] = std::to_string(k + 1);
    }
    for (int S = 1; S <= kMaxS; ++S) {
        if (p.St(S).NTs < 2) continue;
        Teilstrecke& t = p.T(2, S);
        t.VE = "2";
        t.Dpk = 25000;
        t.Dp = t.Dpl + t.Dpz + t.Dpk;
    }
}

// A device that passes everything on and counts line ends; it notes the count
// at every new page.
class Zaehler : public PrintDevice {
  public:
    explicit Zaehler(PrintDevice& d) : d_(d) {}
    void tab(int c) override {
        schrift();
        d_.tab(c);
    }
    void text(std::string_view s) override {
        schrift();
        d_.text(s);
    }
    void zeilenEnde() override {
        schrift();
        d_.zeilenEnde();
        ++zeilen_;
    }
    double posY() const override { return d_.posY(); }
    void neueSeite() override {
        umbrueche.push_back(zeilen_);
        d_.neueSeite();
    }
    void dokEnde() override { d_.dokEnde(); }
    bool ok() const override { return d_.ok(); }
    void einpassen(int spalten, double hoehe) override {
        schrift();
        d_.einpassen(spalten, hoehe);
    }
    std::vector<int> umbrueche;

  private:
    void schrift() { d_.schrift(schriftName(), schriftPunkte(), schriftFett()); }
    PrintDevice& d_;
    int zeilen_ = 0;
};

} // namespace vornak::test
