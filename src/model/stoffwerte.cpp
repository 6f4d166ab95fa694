#include "model/stoffwerte.hpp"

#include <algorithm>

#include "model/text.hpp"

namespace vornak {

std::vector<std::string> medien(const Stoffwerte& s) {
    std::vector<std::string> aus;
    for (const StoffwertZeile& z : s.zeilen)
        if (std::find(aus.begin(), aus.end(), z.medium) == aus.end()) aus.push_back(z.medium);
    return aus;
}

Stoffwert stoffwert(const Stoffwerte& s, std::string_view medium, double t) {
    Stoffwert w;
    const StoffwertZeile* unter = nullptr; // the row at or below t nearest to it
    const StoffwertZeile* ueber = nullptr; // the row at or above t nearest to it
    const StoffwertZeile* erste = nullptr;
    const StoffwertZeile* letzte = nullptr;
    for (const StoffwertZeile& z : s.zeilen) {
        if (z.medium != medium) continue;
        if (erste == nullptr || z.t < erste->t) erste = &z;
        if (letzte == nullptr || z.t > letzte->t) letzte = &z;
        if (z.t <= t && (unter == nullptr || z.t > unter->t)) unter = &z;
        if (z.t >= t && (ueber == nullptr || z.t < ueber->t)) ueber = &z;
    }
    if (erste == nullptr) return w;
    w.gefunden = true;
    w.tMin = erste->t;
    w.tMax = letzte->t;
    w.imBereich = unter != nullptr && ueber != nullptr;
    if (unter == nullptr) unter = ueber = erste;
    if (ueber == nullptr) unter = ueber = letzte;
    if (ueber->t == unter->t) {
        w.cp = unter->cp;
        w.rho = unter->rho;
        return w;
    }
    const double f = (t - unter->t) / (static_cast<double>(ueber->t) - unter->t);
    w.cp = unter->cp + f * (static_cast<double>(ueber->cp) - unter->cp);
    w.rho = unter->rho + f * (static_cast<double>(ueber->rho) - unter->rho);
    return w;
}

bool fluidNameZerlegen(std::string_view name, std::string& medium, double& t) {
    std::string_view n = trimme(name);
    constexpr std::string_view kGrad = "°C";
    if (n.size() <= kGrad.size() || n.substr(n.size() - kGrad.size()) != kGrad) return false;
    n = trimme(n.substr(0, n.size() - kGrad.size()));
    const std::size_t blank = n.rfind(' ');
    if (blank == std::string_view::npos) return false;
    // A decimal comma counts as the point: "Sole 7,5 °C".
    std::string zahl(n.substr(blank + 1));
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    double wert = 0;
    if (!zahlLesen(zahl, wert)) return false;
    const std::string_view vorne = trimme(n.substr(0, blank));
    if (vorne.empty()) return false;
    medium.assign(vorne);
    t = wert;
    return true;
}

} // namespace vornak
