// Shared by the fuzz targets: the libFuzzer entry point and a check that stops
// the run with a message when a property does not hold.
#pragma once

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

} // namespace vornak::fuzz
