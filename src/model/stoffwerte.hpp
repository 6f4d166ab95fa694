// The table of heat capacities that turns a heat load into a flow: per medium
// (water, the water-glycol mixtures of the fluid table, air) rows of
// temperature, specific heat capacity c_p and density, read from
// Waermekapazitaet.txt beside the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

struct StoffwertZeile {
    std::string medium; // "Wasser", "Ethylenglykol 30 %", "Luft"
    float t = 0;        // temperature in degrees C
    float cp = 0;       // kJ/(kg K)
    float rho = 0;      // kg/m3
};

// The rows in file order; the rows of one medium follow one another with
// rising temperature.
struct Stoffwerte {
    std::vector<StoffwertZeile> zeilen;
};

// The media of the table, each once, in file order.
std::vector<std::string> medien(const Stoffwerte& s);

// c_p and density of `medium` at `t`, interpolated linearly between the two
// rows around it. Outside the medium's rows the nearest row gives the values
// and `imBereich` is false; `tMin`, `tMax` give the rows' range.
struct Stoffwert {
    bool gefunden = false; // the medium has rows
    bool imBereich = false;
    double cp = 0;  // kJ/(kg K)
    double rho = 0; // kg/m3
    double tMin = 0, tMax = 0;
};
Stoffwert stoffwert(const Stoffwerte& s, std::string_view medium, double t);

// The medium and temperature that a fluid row's name gives: "Wasser 70 °C" is
// water at 70 C, "Ethylenglykol 30 % -10 °C" that mixture at -10 C. False for a
// name that does not end in a temperature in degrees C.
bool fluidNameZerlegen(std::string_view name, std::string& medium, double& t);

} // namespace vornak
