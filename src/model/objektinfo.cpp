#include "model/objektinfo.hpp"

#include <cmath>

#include "model/text.hpp"

namespace vornak {

bool objektHatFeld(int i) {
    if (!inRange(i, 0, kObjFormular - 1)) return false;
    return !inRange(i, 2, 5) && i != 10 && i != 16 && i != 22;
}

int objektLaenge(int i) {
    switch (i) {
    case 9:
    case 11:
    case 15:
    case 17:
    case 21:
    case 23:
        return 38;
    default:
        return 90;
    }
}

void objektVorgaben(ObjektInfo& o, const Benutzung& b) {
    for (int i = 12; i <= 23; ++i) {
        std::string& t = o.Obj[static_cast<std::size_t>(i)];
        if (t.empty()) t = b.Arpv[static_cast<std::size_t>(i - 12)];
    }
}

bool arpvHatFeld(int i) {
    return inRange(i, 0, kArpv - 1) && i != 4 && i != 10;
}

int arpvLaenge(int i) {
    return (i == 3 || i == 5 || i == 9 || i == 11) ? 38 : 90;
}

void randAusText(Int& rand, std::string_view text) {
    Int v = 0;
    if (ganzzahlFeld(text, v)) rand = v;
}

SchriftGrenzen schriftGrenzen(int schrift) {
    return schrift == 0 ? SchriftGrenzen{7, 12} : SchriftGrenzen{8, 14};
}

Real schriftGroesseBegrenzen(int schrift, double punkte) {
    const SchriftGrenzen g = schriftGrenzen(schrift);
    if (!(punkte >= g.kleinste)) return static_cast<Real>(g.kleinste);
    if (punkte > g.groesste) return static_cast<Real>(g.groesste);
    return static_cast<Real>(punkte);
}

std::string ordnerVon(std::string_view pfad) {
    for (std::size_t i = pfad.size(); i > 0; --i) {
        const char c = pfad[i - 1];
        if (c == '\\' || c == '/' || c == ':') return std::string(pfad.substr(0, i));
    }
    return {};
}

} // namespace vornak
