// The EPANET input file of the simulation's network: node IDs, the equivalent
// pipes, the valves, the pumps and what cannot be written.

#include "../calc/calc_hilfe.hpp"
#include "dateihilfe.hpp"
#include "files/epanetdatei.hpp"
#include "model/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vornak {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Head strand 1: PU -> "Kü;" (pipe) -> a (valve of known pressure drop, no
// pipe) -> A (pipe) -> KR (rectangular duct with two parallel paths). Strand 2
// from "Kü;" to A: a pipe with the valve that takes up the rest, an unnamed
// point, a pipe.
class Epanet : public ::testing::Test {
  protected:
    void SetUp() override {
        p_ = testhilfe::wasserProjekt();
        Projekt& p = *p_;
        p.St(1).Rbez = "Kreis";
        p.T(0, 1).Pte = "PU";
        testhilfe::rohr(p, 1, 1, "Kü;", 2, 0.05f);
        Teilstrecke& v = testhilfe::rohr(p, 1, 2, "a", 1, 0);
        v.Lang = 0;
        v.Sto = 2;
        v.Dpin = 20000;
        testhilfe::rohr(p, 1, 3, "A", 1, 0.04f, 2);
        Teilstrecke& r = testhilfe::rohr(p, 1, 4, "KR", 2, 0);
        r.RK = 1;
        r.A1 = 0.04f;
        r.A2 = 0.025f;
        r.Par = 2;
        r.Zeta[0] = 1.5f;
        p.St(1).NTs = 4;
        p.St(2).Rbez = "Ast";
        p.St(2).Stref = 1;
        p.T(0, 2).Pte = "Kü;";
        Teilstrecke& ast = testhilfe::rohr(p, 2, 1, "", 1, 0.03f);
        ast.Sto = 3;
        testhilfe::rohr(p, 2, 2, "A", 1, 0.03f);
        p.St(2).NTs = 2;
        NetzBerechnen(p);
        NetzBerechnen(p);
        ASSERT_EQ(p.T(0, 0).Ok, kTrue);
        netz_ = simNetzBauen(p, kreiseFinden(p), false);
        ASSERT_EQ(netz_.fehler, "");
    }

    std::string text(PumpenArt art, const std::vector<int>& zu = {}) {
        std::string aus, fehler;
        EXPECT_TRUE(epanetText(*p_, netz_, art, zu, aus, fehler)) << fehler;
        return aus;
    }

    // The fields of the line that starts with " " + id + " ", without its comment.
    static std::vector<std::string> zeile(const std::string& t, const std::string& id) {
        const std::size_t a = t.find("\r\n " + id + " ");
        if (a == std::string::npos) return {};
        std::string z = t.substr(a + 2, t.find("\r\n", a + 2) - a - 2);
        z = z.substr(0, z.find(';'));
        std::istringstream s(z);
        std::vector<std::string> f;
        for (std::string w; s >> w;) f.push_back(w);
        return f;
    }
    static double zahl(const std::string& s) { return std::stod(s); }

    std::unique_ptr<Projekt> p_;
    SimNetz netz_;
};

} // namespace

TEST_F(Epanet, NodesPipesValvesAndPumps) {
    const std::string t = text(PumpenArt::Kennlinie);
    // Windows-1252 with CR LF: the comment names the point with its umlaut.
    EXPECT_NE(t.find(" Kue_ 0 0 ;Punkt \"K\xFC;\"\r\n"), std::string::npos);
    EXPECT_EQ(t.find("\n\n"), std::string::npos);
    // "A" after "a": unique without regard to case; the unnamed point and the
    // node between pipe and valve get names of their own; KR is the reservoir.
    EXPECT_EQ(zeile(t, "A_2"), (std::vector<std::string>{"A_2", "0", "0"}));
    EXPECT_NE(t.find(" P2_1 0 0 ;Punkt ohne Namen, Strang 2, nach Teilstrecke 1"),
              std::string::npos);
    EXPECT_EQ(zeile(t, "K2_1").size(), 3u);
    EXPECT_EQ(zeile(t, "KR"), (std::vector<std::string>{"KR", "0"}));
    EXPECT_LT(t.find("[RESERVOIRS]"), t.find(" KR 0"));

    // A round pipe as it is: 50 mm, 10 m, 0.1 mm.
    EXPECT_EQ(zeile(t, "S1_1"),
              (std::vector<std::string>{"S1_1", "PU", "Kue_", "10", "50", "0.1", "0", "Open"}));
    // The valve without a pipe: a TCV of 100 mm whose coefficient passes its kv.
    const std::vector<std::string> v = zeile(t, "V1_2");
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[1], "Kue_");
    EXPECT_EQ(v[2], "a");
    EXPECT_EQ(v[4], "TCV");
    const double kv = p_->T(2, 1).Kvb;
    const double f = kPi * 0.01 / 4 / kv;
    EXPECT_NEAR(zahl(v[5]), 2 * 100000.0 / 1000 * f * f, 1e-6 * zahl(v[5]));
    // The rectangular duct with two paths: the equivalent pipe of diameter
    // 4 A / (pi Dh) with A of both paths, roughness and length scaled, and the
    // zeta scaled by the square of the velocity ratio.
    const std::vector<std::string> r = zeile(t, "S1_4");
    ASSERT_EQ(r.size(), 8u);
    const double a = 2 * 0.04 * 0.025, dh = 2 * 0.04 * 0.025 / 0.065;
    const double d = 4 * a / (kPi * dh), ver = kPi * d * d / (4 * a);
    EXPECT_NEAR(zahl(r[4]), d * 1000, 1e-6 * d * 1000);
    EXPECT_NEAR(zahl(r[3]), 10 * d / dh * ver * ver, 1e-6 * zahl(r[3]));
    EXPECT_NEAR(zahl(r[5]), 0.1 * d / dh, 1e-6 * zahl(r[5]));
    EXPECT_NEAR(zahl(r[6]), 1.5 * ver * ver, 1e-6 * zahl(r[6]));
    // The pipe and the valve of strand 2 meet at K2_1.
    EXPECT_EQ(zeile(t, "S2_1")[2], "K2_1");
    EXPECT_EQ(zeile(t, "V2_1")[1], "K2_1");
    EXPECT_EQ(zeile(t, "V2_1")[2], "P2_1");

    // The pump from the end to the start point with the one-point curve at the
    // design point: m3/h and metres of the fluid.
    EXPECT_EQ(zeile(t, "P1"), (std::vector<std::string>{"P1", "KR", "PU", "HEAD", "C1"}));
    const std::vector<std::string> c = zeile(t, "C1");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(zahl(c[1]), 2.0 / 1000 * 3600, 1e-6);
    EXPECT_NEAR(zahl(c[2]), p_->T(0, 1).Dp / (1000 * kEpanetG), 1e-6);
    EXPECT_NE(t.find(" Units CMH\r\n Headloss D-W\r\n Specific Gravity 1\r\n"), std::string::npos);
    EXPECT_NE(t.find(" Viscosity " + std::to_string(1e-6 / kEpanetViskositaet).substr(0, 6)),
              std::string::npos);
}

TEST_F(Epanet, ConstantHeadClosedValvesAndRefusals) {
    const std::string t = text(PumpenArt::Konstant, {2});
    // A pressure breaker valve from the start to the end point holds the head.
    const std::vector<std::string> pbv = zeile(t, "P1");
    ASSERT_EQ(pbv.size(), 7u);
    EXPECT_EQ(pbv[1], "PU");
    EXPECT_EQ(pbv[2], "KR");
    EXPECT_EQ(pbv[4], "PBV");
    EXPECT_NEAR(zahl(pbv[5]), p_->T(0, 1).Dp / (1000 * kEpanetG), 1e-6);
    EXPECT_EQ(t.find("[CURVES]\r\n;ID Flow Head\r\n\r\n"), t.find("[CURVES]"));
    EXPECT_NE(t.find("[STATUS]\r\n V2_1 Closed\r\n"), std::string::npos);

    std::string aus, fehler;
    EXPECT_FALSE(epanetText(*p_, netz_, PumpenArt::Proportional, {}, aus, fehler));
    EXPECT_EQ(fehler, "EPANET kennt keine Pumpe mit Proportionaldruck: Pumpe konstant oder "
                      "Kennlinie wählen.");
    // The network of a project that is not calculated.
    p_->T(0, 0).Ok = kFalse;
    EXPECT_FALSE(epanetText(*p_, simNetzBauen(*p_, netz_.kreise, false), PumpenArt::Konstant, {},
                            aus, fehler));
    EXPECT_EQ(fehler, "Das Netz ist nicht korrekt berechnet.");

    // Written through the safe save; a folder that does not exist is reported.
    p_->T(0, 0).Ok = kTrue;
    test::TempOrdner ordner;
    const std::string pfad = ordner.datei("netz.inp");
    ASSERT_TRUE(EpanetSpeichern(*p_, PumpenArt::Konstant, {}, pfad).ok);
    EXPECT_EQ(test::lesen(pfad), text(PumpenArt::Konstant));
    const DateiMeldung m =
        EpanetSpeichern(*p_, PumpenArt::Konstant, {}, ordner.datei("fehlt/netz.inp"));
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text.rfind("Fehler beim Speichern von ", 0), 0u);
}

} // namespace vornak
