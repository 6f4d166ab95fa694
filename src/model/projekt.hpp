// The one record that holds all data of the open project, the reference
// tables and the user settings. Every window, calculation, reader and writer
// reads and writes it in place. All tables have fixed bounds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vornak {

using Int = std::int16_t; // counts, indexes, flags (-1 true, 0 false)
using Real = float;       // every stored real is single precision

constexpr Int kTrue = -1;
constexpr Int kFalse = 0;

constexpr int kMaxN = 50;     // sections per strand (rows 1..50, row 0 is the head row)
constexpr int kMaxS = 120;    // strands 1..120 (strand 0 carries only the network totals)
constexpr int kZetaSlots = 3; // zeta kinds I 0..2
constexpr int kMaxV = 6;      // valve slots 1..6 (slot 0 is not used by sections)
constexpr int kSteps = 20;    // preset steps K 0..19
constexpr int kObj = 36;      // object texts Obj(0..35)
constexpr int kArpv = 12;     // address lines of architect and author
constexpr int kFluidRows = 121;
constexpr int kRauRows = 21;
constexpr int kRohrLines = 181;
constexpr int kZetaLines = 121;

constexpr const char* kVersionTag = "Vornak-54";

inline bool inRange(long v, long lo, long hi) {
    return v >= lo && v <= hi;
}

// One section (N, S). Input fields first, then results.
struct Teilstrecke {
    // inputs
    std::string Tsbez; // name, at most 18 characters
    std::string Tsbem; // remark, at most 90 characters
    std::string Pte;   // point at the end of the section (row 0: start point of the strand)
    Real Mpin = 0;     // mass flow as entered (kg/s or kg/h)
    Real Vpin = 0;     // volume flow as entered (m3/s or m3/h)
    Int Par = 0;       // parallel paths
    Int RK = 0;        // 0 round, 1 rectangular, 2 general form
    Real Lang = 0;     // length m
    Real Ks = 0;       // roughness mm
    Real Dia = 0;
    Real A1 = 0;
    Real A2 = 0;
    Real Aka = 0;
    Real Uka = 0;
    std::array<Real, kZetaSlots> Zeta{};
    std::array<Int, kZetaSlots> Anz{};
    std::array<std::string, kZetaSlots> Zetxt;
    Int Sto = 0; // valve mode 0..3
    Real Kvin = 0;
    Real Dpin = 0;
    Int VEnr = 0; // valve slot 0..6

    // results
    Real Mp = 0;
    Real Vp = 0;
    Real Dh = 0;
    Real Aa = 0;
    Real Vv = 0;
    Real Pd = 0;
    Real Re = 0;
    Real Lamda = 0;
    std::string Flow;
    Real Rr = 0;
    Real Dpl = 0;
    Real Zetot = 0;
    Real Dpz = 0;
    Real Kvb = 0;
    Real Zetav = 0;
    Real Dpk = 0;
    std::string VE;
    Real Dp = 0;
    Real Vol = 0;
    Int Ok = 0;
    Int OkStrom = 0; // not stored in the project file
};

struct Strang {
    std::string Rbez;
    Int Stref = 0;
    Int NTs = 0;
    Int RefVon = 0;
    Int RefBis = 0;
    Real DpRef = 0;
};

// A valve definition. Slots 1..6 of the project and the buffer share it.
struct Stellorgan {
    std::string Vfab; // empty: slot not loaded
    Real Kvs = 0;     // m3/h
    Int StgrV = 0;    // 0 kv, 1 mass flow per path
    Real Rho0V = 0;
    Real Dp0V = 0;
    std::array<Real, kSteps> VeBis{}; // m3/h or kg/h, ascending, empty steps 0
    std::array<std::string, kSteps> VeTxt;
    Int VAnz = 0; // paths using this slot (network calculation); unused in the buffer
};

struct Grundlagen {
    Int FluidNr = 0;
    Real Rhof = 0;
    Real Etaf = 0;
    Int KvStd = 0; // 0 values entered, 1 water, 2 air
    Real Rho0 = 0;
    Real Dp0 = 0;
    Int KsNr = 0;
    Real KsVor = 0;
    Int Tim = 0; // 0 seconds, 1 hours
    std::string TimTxt;
};

struct ObjektInfo {
    std::array<std::string, kObj> Obj; // Obj[35]: date of the last save dd.mm.yyyy
};

struct Benutzung {
    std::array<std::string, kArpv> Arpv;
    std::array<std::string, 2> Fona; // print fonts: 0 normal, 1 title
    std::array<Int, 2> Fobo{};       // bold flags
    std::array<Real, 2> Fosi{};      // sizes in points
    std::array<Int, 2> Rand{};       // 0 top margin in lines, 1 left margin in columns
    Real Pglen = 0;                  // usable page height in inches
    std::string PathVornak;
    std::string PathWarmo;
    std::array<std::string, 2> Kept; // lines 8 and 9 of Userp.txt, written back unchanged
};

struct FluidTabelle {
    std::array<std::string, kFluidRows> FluidName;
    std::array<Real, kFluidRows> FluidRho{};
    std::array<Real, kFluidRows> FluidEta{};
};

struct RauigkeitTabelle {
    std::array<std::string, kRauRows> RauName;
    std::array<Real, kRauRows> RauK{};
};

struct RohrTabelle {
    std::array<std::string, kRohrLines> RohrZeilen;
};

struct ZetaTabelle {
    std::array<std::string, kZetaLines> ZetaZeilen;
};

// Everything of the project except the section table.
struct ProjektDaten {
    std::array<Strang, kMaxS + 1> Str;     // strands, S 0 unused
    std::array<Stellorgan, kMaxV + 1> Sto; // valve slots, V 0 unused by sections
    Stellorgan StellorganPuffer;           // one definition outside the slots
    Grundlagen Grd;
    ObjektInfo Obj;
    Benutzung Ben;
    FluidTabelle Fluid;
    RauigkeitTabelle Rau;
    RohrTabelle Rohr;
    ZetaTabelle Zeta;

    // run-time values, not stored in the project file
    Int Sb = 0;
    Int NbStart = 0;
    Int Geaendert = 0;
    std::string VersionTag = kVersionTag;
    std::string Obco;
    Int Smax = 0;
    std::string HlpDatei;

    // the open project's file fields
    std::string LesePfad;
    std::string SpeicherPfad;
    bool FluidBehalten = false;
    std::string lblDatei;
    std::string ErsteZeile; // first line of the last project file read
    std::string ProgPfad;   // the program's folder, without a trailing separator
};

struct Projekt : ProjektDaten {
    Projekt();
    Projekt(const Projekt& o);
    Projekt& operator=(const Projekt& o);

    // Section (N, S), N 0..50, S 0..120. Callers range-check indexes that come
    // from outside before they use them.
    Teilstrecke& T(int N, int S) {
        return ts_->zeilen[static_cast<std::size_t>(S)][static_cast<std::size_t>(N)];
    }
    const Teilstrecke& T(int N, int S) const {
        return ts_->zeilen[static_cast<std::size_t>(S)][static_cast<std::size_t>(N)];
    }
    Strang& St(int S) { return Str[static_cast<std::size_t>(S)]; }
    const Strang& St(int S) const { return Str[static_cast<std::size_t>(S)]; }

  private:
    // Indexed [S][N] so that one strand's rows lie together. The table (2.5
    // MiB) lies on large memory pages where the system offers them: creating
    // a project then costs a few page faults instead of some 600.
    using StrangZeilen = std::array<Teilstrecke, kMaxN + 1>;
    struct Tabelle {
        std::array<StrangZeilen, kMaxS + 1> zeilen;
        static void* operator new(std::size_t n);
        static void operator delete(void* p) noexcept;
    };
    std::unique_ptr<Tabelle> ts_;
};

// The section count NTs of strand S read into 0..50, as a loop bound and row
// index (a value from a file or a box may lie outside). S outside 0..120 has none.
inline int anzahlTs(const Projekt& p, int S) {
    if (S < 0 || S > kMaxS) return 0;
    const int n = p.St(S).NTs;
    return n < 0 ? 0 : (n > kMaxN ? kMaxN : n);
}

// A strand is in use when its name or the name of its first section is not
// empty. S outside 1..120 is not.
bool strangBelegt(const Projekt& p, int S);

// An edit of project data: the project has unsaved changes (Geaendert) and the
// network is no longer known to be correct (Ok of row 0, strand 0) until the
// next network calculation.
void datenGeaendert(Projekt& p);

// Empties one section row (all input and result fields).
void ZeileLoeschen(Teilstrecke& t);

// Empties a valve definition.
void StellorganLoeschen(Stellorgan& v);

} // namespace vornak
