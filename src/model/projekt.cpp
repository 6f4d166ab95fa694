#include "model/projekt.hpp"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace vornak {

namespace {
#ifdef __linux__
constexpr std::size_t kGrosseSeite = std::size_t{2} << 20;
#endif
} // namespace

void* Projekt::Tabelle::operator new(std::size_t n) {
#ifdef __linux__
    // Whole large pages, aligned to one, so that all of the table can use them.
    const std::size_t gross = (n + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    void* p = ::operator new (gross, std::align_val_t{kGrosseSeite});
    madvise(p, gross, MADV_HUGEPAGE); // only advice: without it, small pages
    return p;
#else
    return ::operator new(n);
#endif
}

void Projekt::Tabelle::operator delete(void* p) noexcept {
#ifdef __linux__
    ::operator delete (p, std::align_val_t{kGrosseSeite});
#else
    ::operator delete(p);
#endif
}

// Default-initialised, not value-initialised: every field has its initialiser,
// and zeroing the table before its constructors run would touch it twice.
Projekt::Projekt() : ts_(new Tabelle) {}

Projekt::Projekt(const Projekt& o) : ProjektDaten(o), ts_(new Tabelle(*o.ts_)) {}

Projekt& Projekt::operator=(const Projekt& o) {
    if (this != &o) {
        ProjektDaten::operator=(o);
        *ts_ = *o.ts_;
    }
    return *this;
}

void ZeileLoeschen(Teilstrecke& t) {
    t = Teilstrecke{};
}

void StellorganLoeschen(Stellorgan& v) {
    v = Stellorgan{};
}

bool strangBelegt(const Projekt& p, int S) {
    if (S < 1 || S > kMaxS) return false;
    return !p.St(S).Rbez.empty() || !p.T(1, S).Tsbez.empty();
}

void datenGeaendert(Projekt& p) {
    p.Geaendert = kTrue;
    p.T(0, 0).Ok = kFalse;
}

} // namespace vornak
