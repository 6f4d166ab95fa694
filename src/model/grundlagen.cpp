#include "model/grundlagen.hpp"

namespace vornak {

std::optional<KvStandard> kvStandard(int kvStd) {
    if (kvStd == 1) return KvStandard{1000.0f, 100000.0f};
    if (kvStd == 2) return KvStandard{1.2f, 100.0f};
    return std::nullopt;
}

std::string zeitEinheitText(int tim) {
    return tim == 1 ? "h" : "s";
}

bool fluidWaehlen(Projekt& p, int zeile) {
    if (!inRange(zeile, 0, kFluidRows - 1)) return false;
    const auto i = static_cast<std::size_t>(zeile);
    if (p.Fluid.FluidName[i].empty()) return false;
    p.Grd.FluidNr = static_cast<Int>(zeile);
    if (zeile == 0) return false;
    p.Grd.Rhof = p.Fluid.FluidRho[i];
    p.Grd.Etaf = p.Fluid.FluidEta[i];
    return true;
}

bool kvStandardWaehlen(Projekt& p, int kvStd) {
    if (!inRange(kvStd, 0, 2)) return false;
    p.Grd.KvStd = static_cast<Int>(kvStd);
    const std::optional<KvStandard> s = kvStandard(kvStd);
    if (!s) return false;
    p.Grd.Rho0 = s->rho0;
    p.Grd.Dp0 = s->dp0;
    return true;
}

bool rauigkeitWaehlen(Projekt& p, int zeile) {
    if (!inRange(zeile, 0, kRauRows - 1)) return false;
    const auto i = static_cast<std::size_t>(zeile);
    if (p.Rau.RauName[i].empty()) return false;
    p.Grd.KsNr = static_cast<Int>(zeile);
    if (zeile == 0) return false;
    p.Grd.KsVor = p.Rau.RauK[i];
    return true;
}

void zeitEinheitWaehlen(Projekt& p, int tim) {
    if (!inRange(tim, 0, 1)) return;
    p.Grd.Tim = static_cast<Int>(tim);
    p.Grd.TimTxt = zeitEinheitText(tim);
}

} // namespace vornak
