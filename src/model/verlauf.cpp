#include "model/verlauf.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace vornak {

// The object text that saving writes (the date of the last save): no step of
// its own, and undo leaves it as it is.
constexpr std::size_t kSpeicherDatum = kObj - 1;

struct Verlauf::Schritt {
    struct Zeile {
        Int S = 0;
        Int N = 0;
        Teilstrecke t;
    };
    struct StrangWert {
        Int S = 0;
        Strang st;
    };
    // Valve slots 1..6, basics and object texts: small, kept whole when one changed.
    struct Kopf {
        std::array<Stellorgan, kMaxV + 1> sto; // slot 0 unused
        Grundlagen grd;
        std::array<std::string, kObj> obj; // the save date unused
    };

    std::vector<Zeile> zeilen;
    std::vector<StrangWert> straenge;
    std::unique_ptr<Kopf> kopf;
    std::size_t bytes = 0;

    bool leer() const { return zeilen.empty() && straenge.empty() && !kopf; }
};

namespace {

// Reals bit for bit: a value that is not a number equals itself, so it makes no
// step each time the history looks.
bool gleich(Real a, Real b) {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

template <std::size_t n> bool gleich(const std::array<Real, n>& a, const std::array<Real, n>& b) {
    for (std::size_t i = 0; i < n; ++i)
        if (!gleich(a[i], b[i])) return false;
    return true;
}

// The fields a user types or picks; results and flags of the calculation are not compared.
bool eingabenGleich(const Teilstrecke& a, const Teilstrecke& b) {
    return a.Tsbez == b.Tsbez && a.Tsbem == b.Tsbem && a.Pte == b.Pte && gleich(a.Mpin, b.Mpin) &&
           gleich(a.Vpin, b.Vpin) && a.Par == b.Par && a.RK == b.RK && gleich(a.Lang, b.Lang) &&
           gleich(a.Ks, b.Ks) && gleich(a.Dia, b.Dia) && gleich(a.A1, b.A1) && gleich(a.A2, b.A2) &&
           gleich(a.Aka, b.Aka) && gleich(a.Uka, b.Uka) && gleich(a.Zeta, b.Zeta) &&
           a.Anz == b.Anz && a.Zetxt == b.Zetxt && a.Sto == b.Sto && gleich(a.Kvin, b.Kvin) &&
           gleich(a.Dpin, b.Dpin) && a.VEnr == b.VEnr;
}

// Row 0 of a strand holds its start point and, in the section fields, the
// strand's sums (length, flows, pressure drops) of the last calculation.
bool kopfzeileGleich(const Teilstrecke& a, const Teilstrecke& b) {
    return a.Pte == b.Pte;
}

bool eingabenGleich(const Strang& a, const Strang& b) {
    return a.Rbez == b.Rbez && a.Stref == b.Stref && a.NTs == b.NTs;
}

bool eingabenGleich(const Stellorgan& a, const Stellorgan& b) {
    return a.Vfab == b.Vfab && gleich(a.Kvs, b.Kvs) && a.StgrV == b.StgrV &&
           gleich(a.Rho0V, b.Rho0V) && gleich(a.Dp0V, b.Dp0V) && gleich(a.VeBis, b.VeBis) &&
           a.VeTxt == b.VeTxt;
}

bool eingabenGleich(const Grundlagen& a, const Grundlagen& b) {
    return a.FluidNr == b.FluidNr && gleich(a.Rhof, b.Rhof) && gleich(a.Etaf, b.Etaf) &&
           a.KvStd == b.KvStd && gleich(a.Rho0, b.Rho0) && gleich(a.Dp0, b.Dp0) &&
           a.KsNr == b.KsNr && gleich(a.KsVor, b.KsVor) && a.Tim == b.Tim && a.TimTxt == b.TimTxt;
}

bool kopfGleich(const ProjektDaten& a, const ProjektDaten& b) {
    for (std::size_t v = 1; v <= kMaxV; ++v)
        if (!eingabenGleich(a.Sto[v], b.Sto[v])) return false;
    if (!eingabenGleich(a.Grd, b.Grd)) return false;
    for (std::size_t i = 0; i < kObj; ++i)
        if (i != kSpeicherDatum && a.Obj.Obj[i] != b.Obj.Obj[i]) return false;
    return true;
}

// True when the valve slots and basics of a step are those of the project:
// the step changed object texts only.
bool kopfNurTexte(const std::array<Stellorgan, kMaxV + 1>& sto, const Grundlagen& grd,
                  const ProjektDaten& p) {
    for (std::size_t v = 1; v <= kMaxV; ++v)
        if (!eingabenGleich(sto[v], p.Sto[v])) return false;
    return eingabenGleich(grd, p.Grd);
}

// What a text holds outside its own object (0 for texts short enough to be kept inside).
std::size_t aussen(const std::string& s) {
    static const std::size_t innen = std::string().capacity();
    return s.capacity() > innen ? s.capacity() + 1 : 0;
}

template <std::size_t n> std::size_t aussen(const std::array<std::string, n>& a) {
    std::size_t b = 0;
    for (const std::string& s : a) b += aussen(s);
    return b;
}

std::size_t groesse(const Verlauf::Schritt& s) {
    std::size_t b = sizeof s + s.zeilen.capacity() * sizeof(Verlauf::Schritt::Zeile) +
                    s.straenge.capacity() * sizeof(Verlauf::Schritt::StrangWert);
    for (const auto& z : s.zeilen)
        b += aussen(z.t.Tsbez) + aussen(z.t.Tsbem) + aussen(z.t.Pte) + aussen(z.t.Zetxt) +
             aussen(z.t.Flow) + aussen(z.t.VE);
    for (const auto& st : s.straenge) b += aussen(st.st.Rbez);
    if (s.kopf) {
        b += sizeof(Verlauf::Schritt::Kopf) + aussen(s.kopf->obj) + aussen(s.kopf->grd.TimTxt);
        for (const Stellorgan& v : s.kopf->sto) b += aussen(v.Vfab) + aussen(v.VeTxt);
    }
    return b;
}

// The parts of `alt` whose inputs differ from `neu`, with the values of `alt`.
std::unique_ptr<Verlauf::Schritt> unterschied(const Projekt& alt, const Projekt& neu) {
    auto s = std::make_unique<Verlauf::Schritt>();
    // Strand 0 holds no strand: its row 0 is the network's totals.
    for (int S = 1; S <= kMaxS; ++S) {
        if (!eingabenGleich(alt.St(S), neu.St(S)))
            s->straenge.push_back({static_cast<Int>(S), alt.St(S)});
        for (int N = 0; N <= kMaxN; ++N) {
            const bool gleich = N == 0 ? kopfzeileGleich(alt.T(N, S), neu.T(N, S))
                                       : eingabenGleich(alt.T(N, S), neu.T(N, S));
            if (!gleich)
                s->zeilen.push_back({static_cast<Int>(S), static_cast<Int>(N), alt.T(N, S)});
        }
    }
    if (!kopfGleich(alt, neu)) {
        s->kopf = std::make_unique<Verlauf::Schritt::Kopf>();
        s->kopf->sto = alt.Sto;
        s->kopf->grd = alt.Grd;
        s->kopf->obj = alt.Obj.Obj;
    }
    s->zeilen.shrink_to_fit();
    s->straenge.shrink_to_fit();
    s->bytes = groesse(*s);
    return s;
}

} // namespace

Verlauf::Verlauf(Grenzen g) : grenzen_(g), stand_(std::make_unique<Projekt>()) {}
Verlauf::Verlauf() : Verlauf(Grenzen{}) {}
Verlauf::~Verlauf() = default;

void Verlauf::zuruecksetzen(const Projekt& p) {
    zurueck_.clear();
    vor_.clear();
    bytes_ = 0;
    position_ = 0;
    gespeichertBei_.reset();
    if (p.Geaendert == kFalse) gespeichertBei_ = 0;
    *stand_ = p;
}

bool Verlauf::aufzeichnen(Projekt& p) {
    std::unique_ptr<Schritt> s = unterschied(*stand_, p);
    // Results too, so that an undone row comes back with the results it had.
    *stand_ = p;
    if (s->leer()) return false;
    // Object texts do not enter any calculation.
    const bool netz = !s->zeilen.empty() || !s->straenge.empty() ||
                      (s->kopf && !kopfNurTexte(s->kopf->sto, s->kopf->grd, p));
    // The saved state among the steps that are dropped now cannot come back.
    if (gespeichertBei_ && *gespeichertBei_ > position_) gespeichertBei_.reset();
    for (const auto& v : vor_) bytes_ -= v->bytes;
    vor_.clear();
    bytes_ += s->bytes;
    zurueck_.push_back(std::move(s));
    ++position_;
    begrenzen();
    p.Geaendert = gespeichertBei_ && *gespeichertBei_ == position_ ? kFalse : kTrue;
    if (netz) p.T(0, 0).Ok = kFalse;
    return true;
}

void Verlauf::angleichen(const Projekt& p) {
    *stand_ = p;
}

void Verlauf::gespeichert() {
    gespeichertBei_ = position_;
}

void Verlauf::begrenzen() {
    while (zurueck_.size() > 1 &&
           (zurueck_.size() > grenzen_.schritte || bytes_ > grenzen_.bytes)) {
        bytes_ -= zurueck_.front()->bytes;
        zurueck_.pop_front();
    }
}

void Verlauf::schrittAnwenden(Projekt& p, Liste& von, Liste& nach) {
    std::unique_ptr<Schritt> s = std::move(von.back());
    von.pop_back();
    bytes_ -= s->bytes;
    // The values replaced now make the step back, taken from the project
    // itself, so that nothing typed since the last recording is lost.
    auto gegen = std::make_unique<Schritt>();
    gegen->zeilen.reserve(s->zeilen.size());
    for (Schritt::Zeile& z : s->zeilen) {
        Teilstrecke& t = p.T(z.N, z.S);
        gegen->zeilen.push_back({z.S, z.N, t});
        stand_->T(z.N, z.S) = z.t;
        t = std::move(z.t);
    }
    gegen->straenge.reserve(s->straenge.size());
    for (Schritt::StrangWert& w : s->straenge) {
        gegen->straenge.push_back({w.S, p.St(w.S)});
        stand_->St(w.S) = w.st;
        p.St(w.S) = std::move(w.st);
    }
    if (s->kopf) {
        gegen->kopf = std::make_unique<Schritt::Kopf>();
        gegen->kopf->sto = p.Sto;
        gegen->kopf->grd = p.Grd;
        gegen->kopf->obj = p.Obj.Obj;
        for (std::size_t v = 1; v <= kMaxV; ++v) {
            // The use count is the network calculation's.
            const Int vAnz = p.Sto[v].VAnz;
            p.Sto[v] = s->kopf->sto[v];
            p.Sto[v].VAnz = vAnz;
            stand_->Sto[v] = p.Sto[v];
        }
        p.Grd = s->kopf->grd;
        stand_->Grd = p.Grd;
        for (std::size_t i = 0; i < kObj; ++i) {
            if (i == kSpeicherDatum) continue;
            p.Obj.Obj[i] = s->kopf->obj[i];
            stand_->Obj.Obj[i] = p.Obj.Obj[i];
        }
    }
    gegen->bytes = groesse(*gegen);
    bytes_ += gegen->bytes;
    nach.push_back(std::move(gegen));
}

void Verlauf::flaggenSetzen(Projekt& p) const {
    p.Geaendert = gespeichertBei_ && *gespeichertBei_ == position_ ? kFalse : kTrue;
    p.T(0, 0).Ok = kFalse;
}

bool Verlauf::rueckgaengig(Projekt& p) {
    if (zurueck_.empty()) return false;
    schrittAnwenden(p, zurueck_, vor_);
    --position_;
    flaggenSetzen(p);
    return true;
}

bool Verlauf::wiederherstellen(Projekt& p) {
    if (vor_.empty()) return false;
    schrittAnwenden(p, vor_, zurueck_);
    ++position_;
    flaggenSetzen(p);
    return true;
}

} // namespace vornak
