#include "model/zahleingabe.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "model/text.hpp"

namespace vornak {

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

ZahlEingabe zahlLesen(std::string_view text, char dezimal, bool ganz) {
    const std::string_view t = trimme(text);
    if (t.empty()) return {};
    // sign, digits with at most one separator, then an exponent with digits
    std::string z;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') z += t[i++];
    bool punkt = false;
    bool ziffern = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (ziffer(c)) {
            z += c;
            ziffern = true;
        } else if ((c == dezimal || c == ',' || c == '.') && !punkt) {
            z += '.';
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return {ZahlStatus::KeineZahl, 0};
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        z += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) z += t[i++];
        bool exponent = false;
        for (; i < t.size() && ziffer(t[i]); ++i) {
            z += t[i];
            exponent = true;
        }
        if (!exponent) return {ZahlStatus::KeineZahl, 0};
    }
    if (i != t.size()) return {ZahlStatus::KeineZahl, 0};

    double v = 0;
    const char* anfang = z.data() + (z[0] == '+' ? 1 : 0);
    const auto r = std::from_chars(anfang, z.data() + z.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // beyond double: far too large, or so small that it is 0
        const auto e = z.find('e');
        const bool klein = e != std::string::npos && z[e + 1] == '-';
        if (!klein) return {ZahlStatus::ZuGross, 0};
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != z.data() + z.size()) {
        return {ZahlStatus::KeineZahl, 0};
    }
    if (ganz) {
        if (std::fabs(v) >= 32000) return {ZahlStatus::ZuGross, 0};
        if (v != std::floor(v)) return {ZahlStatus::NichtGanz, 0};
        return {ZahlStatus::Ok, v == 0 ? 0.0 : v};
    }
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) return {ZahlStatus::ZuGross, 0};
    return {ZahlStatus::Ok, v == 0 ? 0.0 : v};
}

std::string zahlAblehnung(ZahlStatus status, std::string_view text, std::string_view name,
                          std::string_view bleibt) {
    std::string was;
    switch (status) {
    case ZahlStatus::Ok:
        return {};
    case ZahlStatus::KeineZahl:
        was = " ist keine Zahl";
        break;
    case ZahlStatus::NichtGanz:
        was = " ist keine ganze Zahl";
        break;
    case ZahlStatus::ZuGross:
        was = " ist zu groß";
        break;
    }
    return "'" + std::string(trimme(text)) + "'" + was + " - " + std::string(name) + " bleibt " +
           std::string(bleibt);
}

} // namespace vornak
