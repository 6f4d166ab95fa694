// Shared by the fuzz targets: the libFuzzer entry point, a check that stops
// the run with a message when a property does not hold, and project records
// that every input reuses.
#pragma once

#include "model/projekt.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace vornak::fuzz {

inline std::string alsText(const std::uint8_t* daten, std::size_t groesse) {
    return std::string(reinterpret_cast<const char*>(daten), groesse);
}

inline void pruefe(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "property violated: %s\n", was);
        std::abort();
    }
}

// A project record built once and handed to every input as good as new.
// Building one (2.5 MiB) or clearing all its 6171 rows costs more than reading
// an input, so only what an input can have changed is cleared: everything
// outside the rows, the rows of strand 0 (the network totals), and the rows of
// each strand the reader reached. The reader reads a strand's name before any
// other field of it and stops at its first error, so a strand it reached has
// lost the name that `frisch` gives every strand, one no file can give
// (invalid UTF-8). `gelesen` turns these names back into empty ones before the
// record is used.
class Satz {
  public:
    Projekt& frisch() {
        for (int s = 0; s <= kMaxS; ++s) {
            if (s != 0 && !erreicht_[static_cast<std::size_t>(s)]) continue;
            for (int n = 0; n <= kMaxN; ++n) ZeileLoeschen(p_.T(n, s));
        }
        erreicht_.fill(false);
        static_cast<ProjektDaten&>(p_) = leer_;
        for (auto& st : p_.Str) st.Rbez = kMarke;
        return p_;
    }

    // After reading: which strands the reader reached, and empty names for
    // the others.
    void gelesen() {
        for (int s = 0; s <= kMaxS; ++s) {
            std::string& name = p_.St(s).Rbez;
            if (name == kMarke)
                name.clear();
            else
                erreicht_[static_cast<std::size_t>(s)] = true;
        }
    }

    // For a use that may write to any strand (a calculation).
    void allesErreicht() { erreicht_.fill(true); }

  private:
    static constexpr const char* kMarke = "\xff";
    Projekt p_;
    const ProjektDaten leer_{}; // copied, not built anew for every input
    std::array<bool, kMaxS + 1> erreicht_{};
};

} // namespace vornak::fuzz
