// The basics of a project (fluid, kv standard, default roughness, time unit)
// as the basics form edits them: the choice of a table row or standard.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/projekt.hpp"

namespace vornak {

// Density and pressure difference to which the kv values of a standard refer.
struct KvStandard {
    Real rho0;
    Real dp0;
};

// 1 water (1000 kg/m3, 100000 Pa), 2 air (1.2 kg/m3, 100 Pa); nothing for 0
// (values entered by hand) and for any other number.
std::optional<KvStandard> kvStandard(int kvStd);

// The unit text of a time unit: "h" for 1 (hours), "s" otherwise.
std::string zeitEinheitText(int tim);

// The rows of a name table that a list offers: those with a name, in table order.
template <std::size_t N> std::vector<int> belegteZeilen(const std::array<std::string, N>& namen) {
    std::vector<int> r;
    for (std::size_t i = 0; i < N; ++i)
        if (!namen[i].empty()) r.push_back(static_cast<int>(i));
    return r;
}

// The choices of the basics form. A row above 0 (or a kv standard 1 or 2)
// takes its values from the table and returns true: the value fields are then
// locked. Row 0 keeps the values typed by hand and returns false. A row outside
// the table, or one without a name, changes nothing and returns false.
bool fluidWaehlen(Projekt& p, int zeile);
bool kvStandardWaehlen(Projekt& p, int kvStd);
bool rauigkeitWaehlen(Projekt& p, int zeile);
// 0 seconds, 1 hours; other values change nothing. Stored flows stay as they are.
void zeitEinheitWaehlen(Projekt& p, int tim);

} // namespace vornak
