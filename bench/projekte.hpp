// The projects the benchmarks run on, shared by the benchmark programs.
//
// netzProjekt: strand 1 is the main strand; every other strand branches off it
// at a named point and rejoins it at a later one. Flows balance at every point,
// the sections carry zeta values and valves in all modes (kv known, dpk known,
// dp from the reference strand) that use the six loaded valve slots.
//
// vollesProjekt: a plain full project, every strand a branch of strand 1 with
// a valve that takes up the rest.
#pragma once

#include "calc/berechnung.hpp"
#include "model/projekt.hpp"

#include <memory>
#include <string>
#include <vector>

namespace vornak::bench {

// A four-character point name: two base-36 digits for the strand, two for the point.
inline std::string punkt(int strang, int nr) {
    const char* z = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string s;
    s += z[strang / 36 % 36];
    s += z[strang % 36];
    s += z[nr / 36 % 36];
    s += z[nr % 36];
    return s;
}

inline std::string mpunkt(int k) {
    return "M" + std::to_string(k);
}

inline void ventile(Projekt& p) {
    for (int V = 1; V <= kMaxV; ++V) {
        Stellorgan& v = p.Sto[static_cast<std::size_t>(V)];
        v.Vfab = "Ventil " + std::to_string(V);
        v.StgrV = static_cast<Int>(V % 2); // odd slots: mass flow per path, even: kv
        v.Kvs = 200;
        v.Rho0V = 1000;
        v.Dp0V = 100000;
        for (std::size_t k = 0; k < kSteps; ++k) {
            const float stufe = static_cast<float>(k + 1);
            v.VeBis[k] = v.StgrV == 1 ? stufe * 20 : stufe * 0.25f; // kg/h or m3/h
            v.VeTxt[k] = std::to_string(k + 1);
        }
    }
}

inline Teilstrecke& rohr(Projekt& p, int S, int N, const std::string& pte, float mp, float dia,
                         int art) {
    Teilstrecke& t = p.T(N, S);
    t.Tsbez = "T" + std::to_string(N);
    t.Pte = pte;
    t.Mpin = mp;
    t.Par = static_cast<Int>(1 + art % 2);
    t.RK = static_cast<Int>(art % 3 == 2 ? 1 : 0);
    t.Dia = dia;
    t.A1 = dia;
    t.A2 = dia * 0.8f;
    t.Lang = 2 + static_cast<float>(art % 5);
    t.Ks = 0.05f;
    t.Zeta[0] = 0.3f;
    t.Anz[0] = static_cast<Int>(art % 3);
    t.Zeta[1] = art % 2 ? 1.2f : 0.0f;
    return t;
}

// `anzahl` strands of `n` sections each (n >= 5).
inline std::unique_ptr<Projekt> netzProjekt(int anzahl, int n) {
    auto p = std::make_unique<Projekt>();
    Grundlagen& g = p->Grd;
    g.Rhof = 998;
    g.Etaf = 0.001f;
    g.KvStd = 1;
    g.Rho0 = 1000;
    g.Dp0 = 100000;
    g.KsVor = 0.05f;
    ventile(*p);

    // Branch strand i leaves the main strand at an even point a and rejoins it
    // at a later odd point b, carrying q kg/s.
    struct Ast {
        int a, b;
        float q;
    };
    std::vector<Ast> aeste;
    const int paare = (n - 2) / 2;
    for (int i = 0; i < anzahl - 1; ++i) {
        const int a = 2 + 2 * (i % paare);
        int b = a + 1 + 2 * (i % 3);
        if (b > n - 1) b = a + 1;
        aeste.push_back({a, b, 0.02f + 0.002f * static_cast<float>(i % 7)});
    }
    // Main strand: its flow after point k is the base flow less the branches
    // that are away at that point.
    const float basis = 1.0f;
    p->St(1).Rbez = "Hauptstrang";
    p->T(0, 1).Pte = mpunkt(0);
    for (int N = 1; N <= n; ++N) {
        float mp = basis;
        for (const Ast& a : aeste) mp += (a.a <= N - 1 && N - 1 < a.b) ? 0.0f : a.q;
        Teilstrecke& t = rohr(*p, 1, N, mpunkt(N), mp, 0.2f, N);
        t.RK = 0;
        t.Par = 1;
        t.Sto = 2; // a large valve pressure drop on every main section
        t.Dpin = 3000;
        t.VEnr = static_cast<Int>(1 + N % kMaxV);
    }
    p->St(1).NTs = static_cast<Int>(n);
    // Branch strands.
    for (int i = 0; i < anzahl - 1; ++i) {
        const int S = i + 2;
        const Ast& a = aeste[static_cast<std::size_t>(i)];
        p->St(S).Rbez = "Ast " + std::to_string(S);
        p->St(S).Stref = 1;
        p->T(0, S).Pte = mpunkt(a.a);
        for (int N = 1; N <= n; ++N) {
            const std::string pte = N == n ? mpunkt(a.b) : punkt(S, N);
            Teilstrecke& t = rohr(*p, S, N, pte, a.q, 0.025f, N + S);
            if (N % 5 == 1) { // kv known
                t.Sto = 1;
                t.Kvin = 0.001f;
                t.VEnr = static_cast<Int>(1 + (N + S) % kMaxV);
            } else if (N % 5 == 3) { // dpk known
                t.Sto = 2;
                t.Dpin = 50;
                t.VEnr = static_cast<Int>(1 + (N * S) % kMaxV);
            } else if (N == n) { // takes up the rest against the main strand
                t.Sto = 3;
                t.VEnr = static_cast<Int>(1 + S % kMaxV);
            }
        }
        p->St(S).NTs = static_cast<Int>(n);
    }
    // Two passes: the state every later calculation starts from.
    NetzBerechnen(*p);
    NetzBerechnen(*p);
    return p;
}

// Strand 1 is the main strand; strands 2 to `straenge` branch off at its first
// point and rejoin it at its last, each with a valve that takes up the rest.
inline void vollesProjekt(Projekt& p, int straenge = kMaxS) {
    p.Grd.Rhof = 1000;
    p.Grd.Etaf = 0.001f;
    p.Grd.KvStd = 1;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.Tim = 1;
    p.Grd.TimTxt = "h";
    for (int S = 1; S <= straenge; ++S) {
        Strang& st = p.St(S);
        st.Rbez = "Strang " + std::to_string(S);
        st.Stref = static_cast<Int>(S == 1 ? 0 : 1);
        st.NTs = kMaxN;
        p.T(0, S).Pte = "0";
        for (int N = 1; N <= kMaxN; ++N) {
            Teilstrecke& t = p.T(N, S);
            t.Tsbez = "TS " + std::to_string(N);
            t.Pte = N == kMaxN ? std::to_string(N) : (S == 1 ? "" : "x") + std::to_string(N);
            t.Mpin = S == 1 ? 3600 : 360;
            t.Par = 1;
            t.Dia = S == 1 ? 0.05f : 0.025f;
            t.Lang = S == 1 ? 4.0f : 1.0f;
            t.Ks = 0.1f;
            t.Zeta[0] = 0.3f;
            t.Anz[0] = 2;
            if (S > 1 && N == kMaxN) t.Sto = 3;
        }
    }
}

} // namespace vornak::bench
