// The strand calculation: sums of the sections into row 0, the strand flag,
// repeated points, the checks against the reference strand and the flow check.
#include "calc/berechnung.hpp"
#include "calc/intern.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vornak {

namespace {

using intern::d;
using intern::real;

// A point name as one number, for the repeated-point check that compares each
// point with all later ones: a name of up to 7 bytes is its bytes and its
// length; a longer name gets kLang and is compared as text.
constexpr std::uint64_t kLang = ~std::uint64_t{0};

std::uint64_t punktSchluessel(const std::string& s) {
    if (s.size() > 7) return kLang;
    std::uint64_t k = 0;
    std::memcpy(&k, s.data(), s.size());
    return k | (std::uint64_t{s.size()} << 56);
}

void strangRechnen(Projekt& p, int S, Bericht& b) {
    Teilstrecke& kopf = p.T(0, S);
    const int n = anzahlTs(p, S);
    // The strand's totals start from zero.
    kopf.Mp = kopf.Vp = kopf.Dpl = kopf.Dpz = kopf.Dpk = kopf.Dp = kopf.Lang = kopf.Vol = 0;
    kopf.Ok = kTrue;
    std::array<std::uint64_t, kMaxN + 1> punkt{};
    for (int N = 0; N <= n; ++N)
        punkt[static_cast<std::size_t>(N)] = punktSchluessel(p.T(N, S).Pte);
    // Sums in section order, repeated points.
    for (int N = 1; N <= n; ++N) {
        const Teilstrecke& t = p.T(N, S);
        kopf.Mp = real(d(kopf.Mp) + d(t.Mp));
        kopf.Vp = real(d(kopf.Vp) + d(t.Vp));
        kopf.Dpl = real(d(kopf.Dpl) + d(t.Dpl));
        kopf.Dpz = real(d(kopf.Dpz) + d(t.Dpz));
        kopf.Dpk = real(d(kopf.Dpk) + d(t.Dpk));
        kopf.Dp = real(d(kopf.Dp) + d(t.Dp));
        kopf.Lang = real(d(kopf.Lang) + d(t.Lang));
        kopf.Vol = real(d(kopf.Vol) + d(t.Vol));
        if (t.Ok == kFalse) kopf.Ok = kFalse;
        // The start point against the end points from here on; an empty start
        // point (key 0) matches no point that is reported.
        const std::uint64_t anfang = punkt[static_cast<std::size_t>(N - 1)];
        if (anfang == 0) continue;
        for (int J = N; J <= n; ++J) {
            if (punkt[static_cast<std::size_t>(J)] != anfang) continue;
            const std::string& pj = p.T(J, S).Pte;
            if (anfang == kLang && !intern::punktGleich(pj, p.T(N - 1, S).Pte)) continue;
            b.hinweisMelden(texte::punktMehrfach(pj));
            break;
        }
    }
    // A faulty section: red line, named at the end unless a text says what is wrong.
    if (kopf.Ok == kFalse) b.fehlerRot = true;
    // Reference checks; all five are made.
    const int R = p.St(S).Stref;
    if (R > 0) {
        if (R > kMaxS) intern::abbrechen(texte::kRefNrBereich);
        const int nR = anzahlTs(p, R);
        const std::string& anfang = p.T(0, S).Pte;
        const std::string& ende = p.T(n, S).Pte;
        auto fehler = [&](std::string_view text) {
            b.fehlerMelden(text);
            kopf.Ok = kFalse;
        };
        bool gefunden = false;
        for (int I = 0; I <= nR - 1 && !gefunden; ++I)
            gefunden = intern::punktGleich(p.T(I, R).Pte, anfang);
        if (!gefunden) fehler(texte::kStrangAnfangFehlt);
        gefunden = false;
        for (int J = 1; J <= nR && !gefunden; ++J)
            gefunden = intern::punktGleich(p.T(J, R).Pte, ende);
        if (!gefunden) fehler(texte::kStrangEndeFehlt);
        if (anfang.empty() || ende.empty()) fehler(texte::kPunkteBezeichnen);
        if (R == S) fehler(texte::kSelbstReferenz);
        if (nR == 0 && R != S) fehler(texte::referenzNichtVorhanden(R));
    }
    // Is S the reference strand of another strand?
    bool istReferenz = false;
    for (int i = 1; i <= kMaxS && !istReferenz; ++i) istReferenz = i != S && p.St(i).Stref == S;
    // Flow uniformity of a strand that is nobody's reference.
    const double mp1 = d(p.T(1, S).Mp);
    if (!istReferenz && mp1 > 0) {
        for (int N = 1; N <= n; ++N) {
            if (std::fabs(d(p.T(N, S).Mp) - mp1) / mp1 > 0.004) {
                b.hinweisMelden(texte::kVerschiedeneDurchfluesse);
                break;
            }
        }
    }
    if (b.fehlerRot && b.fehler.empty()) {
        std::vector<int> fehlerhaft;
        for (int N = 1; N <= n; ++N)
            if (p.T(N, S).Ok == kFalse) fehlerhaft.push_back(N);
        if (!fehlerhaft.empty()) texte::fehlerhafteNennen(b.fehler, "Teilstrecken", fehlerhaft);
    }
}

} // namespace

void intern::strangBerechnen(Projekt& p, int S, Bericht& b) {
    b.leeren();
    if (S < 1 || S > kMaxS) {
        b.abbruch = texte::fehler(texte::kStrangNrBereich);
        return;
    }
    try {
        strangRechnen(p, S, b);
    } catch (const intern::Abbruch& a) {
        b.abbruch = texte::fehler(a.beschreibung);
    }
}

Bericht StrangBerechnen(Projekt& p, int S) {
    Bericht b;
    intern::strangBerechnen(p, S, b);
    return b;
}

} // namespace vornak
