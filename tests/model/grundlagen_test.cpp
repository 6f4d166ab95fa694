#include "model/grundlagen.hpp"

#include <gtest/gtest.h>

namespace vornak {
namespace {

// Fluid rows 0 ("by hand"), 1 and 3 (row 2 empty); roughness rows 0 and 1.
Projekt mitTabellen() {
    Projekt p;
    p.Fluid.FluidName[0] = "Werte eingeben";
    p.Fluid.FluidName[1] = "Wasser 10 Grad";
    p.Fluid.FluidRho[1] = 999.7f;
    p.Fluid.FluidEta[1] = 0.001307f;
    p.Fluid.FluidName[3] = "Glykol";
    p.Fluid.FluidRho[3] = 1040;
    p.Fluid.FluidEta[3] = 0.004f;
    p.Rau.RauName[0] = "Werte eingeben";
    p.Rau.RauName[1] = "Stahlrohr";
    p.Rau.RauK[1] = 0.045f;
    p.Grd.Rhof = 998;
    p.Grd.Etaf = 0.001f;
    p.Grd.KsVor = 0.1f;
    return p;
}

TEST(Grundlagen, FluidRowAboveZeroTakesTheTableRowZeroKeepsTheValues) {
    Projekt p = mitTabellen();
    EXPECT_TRUE(fluidWaehlen(p, 1));
    EXPECT_EQ(p.Grd.FluidNr, 1);
    EXPECT_EQ(p.Grd.Rhof, 999.7f);
    EXPECT_EQ(p.Grd.Etaf, 0.001307f);
    EXPECT_FALSE(fluidWaehlen(p, 0));
    EXPECT_EQ(p.Grd.FluidNr, 0);
    EXPECT_EQ(p.Grd.Rhof, 999.7f);
    EXPECT_EQ(p.Grd.Etaf, 0.001307f);
    // rows without a name and rows outside the table change nothing
    for (int zeile : {2, -1, kFluidRows, 32767}) {
        EXPECT_FALSE(fluidWaehlen(p, zeile)) << zeile;
        EXPECT_EQ(p.Grd.FluidNr, 0) << zeile;
    }
    EXPECT_EQ(belegteZeilen(p.Fluid.FluidName), (std::vector<int>{0, 1, 3}));
}

TEST(Grundlagen, KvStandardsAndRoughness) {
    Projekt p = mitTabellen();
    p.Grd.Rho0 = 5;
    p.Grd.Dp0 = 6;
    EXPECT_TRUE(kvStandardWaehlen(p, 1));
    EXPECT_EQ(p.Grd.Rho0, 1000.0f);
    EXPECT_EQ(p.Grd.Dp0, 100000.0f);
    EXPECT_FALSE(kvStandardWaehlen(p, 0)); // by hand: the values stay
    EXPECT_EQ(p.Grd.KvStd, 0);
    EXPECT_EQ(p.Grd.Rho0, 1000.0f);
    EXPECT_EQ(p.Grd.Dp0, 100000.0f);
    EXPECT_TRUE(kvStandardWaehlen(p, 2));
    EXPECT_EQ(p.Grd.Rho0, 1.2f);
    EXPECT_EQ(p.Grd.Dp0, 100.0f);
    EXPECT_FALSE(kvStandardWaehlen(p, 3));
    EXPECT_EQ(p.Grd.KvStd, 2);

    EXPECT_TRUE(rauigkeitWaehlen(p, 1));
    EXPECT_EQ(p.Grd.KsNr, 1);
    EXPECT_EQ(p.Grd.KsVor, 0.045f);
    EXPECT_FALSE(rauigkeitWaehlen(p, 0));
    EXPECT_EQ(p.Grd.KsVor, 0.045f);
    EXPECT_FALSE(rauigkeitWaehlen(p, kRauRows));
    EXPECT_EQ(p.Grd.KsNr, 0);
}

TEST(Grundlagen, TimeUnitChangesNoStoredFlow) {
    Projekt p = mitTabellen();
    p.T(1, 1).Mpin = 0.25f;
    p.T(1, 1).Kvin = 0.0001f;
    zeitEinheitWaehlen(p, 1);
    EXPECT_EQ(p.Grd.Tim, 1);
    EXPECT_EQ(p.Grd.TimTxt, "h");
    EXPECT_EQ(p.T(1, 1).Mpin, 0.25f);
    EXPECT_EQ(p.T(1, 1).Kvin, 0.0001f);
    zeitEinheitWaehlen(p, 0);
    EXPECT_EQ(p.Grd.TimTxt, "s");
    zeitEinheitWaehlen(p, 2);
    EXPECT_EQ(p.Grd.Tim, 0);
}

} // namespace
} // namespace vornak
