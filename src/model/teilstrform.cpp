#include "model/teilstrform.hpp"

#include <charconv>
#include <cmath>

#include "model/text.hpp"

namespace vornak {

float realFeld(std::string_view text, char dezimal) {
    const std::string_view t = trimme(text);
    std::string z;
    bool punkt = false;
    for (char c : t) {
        if (c == dezimal || c == ',' || c == '.') {
            if (punkt) return 0; // two separators: not a number
            punkt = true;
            z += '.';
        } else {
            z += c;
        }
    }
    std::size_t i = 0;
    if (!z.empty() && (z[0] == '+' || z[0] == '-')) i = 1;
    // A digit or the point must follow the sign: no "inf", "nan" or blanks.
    if (i >= z.size() || !((z[i] >= '0' && z[i] <= '9') || z[i] == '.')) return 0;
    const bool minus = z[0] == '-';
    float v = 0;
    const char* anfang = z.data() + i;
    const char* ende = z.data() + z.size();
    const auto r = std::from_chars(anfang, ende, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != ende || !std::isfinite(v)) return 0;
    return minus ? -v : v;
}

std::string kastenText(float v, char dezimal) {
    if (!std::isfinite(v) || v == 0.0f) return "0";
    // The fewest significant digits (at most 7) that give the value back.
    char buf[64];
    std::to_chars_result r{};
    for (int stellen = 1; stellen <= 7; ++stellen) {
        r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v),
                          std::chars_format::scientific, stellen - 1);
        float zurueck = 0;
        std::from_chars(buf, r.ptr, zurueck);
        if (zurueck == v) break;
    }
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::string aus;
    if (!sci.empty() && sci[0] == '-') {
        aus = "-";
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    std::string ziffern;
    for (char c : sci.substr(0, e))
        if (c != '.') ziffern += c;
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    std::string_view es = sci.substr(e + 1);
    if (!es.empty() && es[0] == '+') es.remove_prefix(1);
    int exp = 0;
    std::from_chars(es.data(), es.data() + es.size(), exp);

    if (exp >= 15 || exp < -10) {
        aus += ziffern.substr(0, 1);
        if (ziffern.size() > 1) aus += dezimal + ziffern.substr(1);
        aus += exp < 0 ? "E-" : "E+";
        const int b = exp < 0 ? -exp : exp;
        aus += (b < 10 ? "0" : "") + std::to_string(b);
        return aus;
    }
    if (exp < 0) {
        aus += "0";
        aus += dezimal;
        aus += std::string(static_cast<std::size_t>(-exp - 1), '0') + ziffern;
        return aus;
    }
    const auto ganz = static_cast<std::size_t>(exp) + 1;
    if (ziffern.size() <= ganz) return aus + ziffern + std::string(ganz - ziffern.size(), '0');
    return aus + ziffern.substr(0, ganz) + dezimal + ziffern.substr(ganz);
}

void anzeigeVorbereiten(Projekt& p, int S, int N) {
    if (!inRange(S, 1, kMaxS) || !inRange(N, 1, kMaxN)) return;
    Teilstrecke& t = p.T(N, S);
    if (t.Mpin == 0 && t.Vpin == 0) {
        // A new section starts with the flow of the section before it.
        t.Mpin = p.T(N - 1, S).Mpin;
        t.Vpin = p.T(N - 1, S).Vpin;
    }
    if (t.Par <= 0) t.Par = 1;
    if (t.Ks <= 0) t.Ks = p.Grd.KsVor;
}

StromFreigabe stromFreigabe(const Teilstrecke& t) {
    StromFreigabe f;
    if (t.Mpin == 0) {
        f.volumen = true;
        f.masse = t.Vpin == 0;
    } else {
        f.masse = true;
        f.volumen = false;
    }
    return f;
}

std::array<std::string, 4> stellorganEintraege(int stref) {
    return {"kein Stellorgan", "kv bekannt", "dpk bekannt",
            "dp aus Referenzstrang " + std::to_string(stref)};
}

VentilBereich ventilBereich(int sto) {
    VentilBereich b;
    if (sto < 1 || sto > 3) return b;
    b.nummer = true;
    b.kvEingabe = sto == 1;
    b.kvBerechnet = sto >= 2;
    b.dpEingabe = sto == 2;
    return b;
}

bool zetaVerlassen(Teilstrecke& t, int I, ZetaMerker& m) {
    if (!inRange(I, 0, kZetaSlots - 1)) return false;
    const auto i = static_cast<std::size_t>(I);
    const float z = t.Zeta[i];
    bool weg = z == 0;
    if (std::fabs(static_cast<double>(z) - static_cast<double>(m.fokusWert)) > 0.001) {
        weg = true;
        m.fokusWert = 0;
    }
    if (m.gewaehlt[i] != 0 &&
        std::fabs(static_cast<double>(z) - static_cast<double>(m.gewaehlt[i])) > 0.001) {
        weg = true;
        m.gewaehlt[i] = 0;
    }
    if (weg) t.Zetxt[i].clear();
    return weg;
}

bool teilstreckeDavorEinfuegen(Projekt& p, int S, int N) {
    if (!inRange(S, 1, kMaxS) || !inRange(N, 1, kMaxN)) return false;
    Strang& st = p.St(S);
    if (st.NTs >= kMaxN) return false;
    for (int i = kMaxN; i >= N + 1; --i) {
        Teilstrecke& nach = p.T(i, S);
        const Int okStrom = nach.OkStrom;
        nach = p.T(i - 1, S);
        nach.OkStrom = okStrom;
    }
    Teilstrecke& neu = p.T(N, S);
    const Int okStrom = neu.OkStrom;
    neu = Teilstrecke{};
    neu.OkStrom = okStrom;
    neu.Tsbez = ">";
    st.NTs = static_cast<Int>(st.NTs < 0 ? 1 : st.NTs + 1);
    p.T(0, 0).Ok = kFalse;
    return true;
}

} // namespace vornak
