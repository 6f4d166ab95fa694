// Project files and text reports written by the batch mode compared with the
// committed ones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornak::test {

// The lines of a file's bytes, split at CR LF.
inline std::vector<std::string> zeilen(const std::string& bytes) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(bytes.substr(a, e - a));
    z.push_back(bytes.substr(a));
    return z;
}

// Compares two project files line by line except the save date (Obj(35),
// line 334 of the current layout).
inline void gleichBisAufDatum(const std::string& a, const std::string& b) {
    const auto za = zeilen(a), zb = zeilen(b);
    ASSERT_GT(za.size(), 334u);
    ASSERT_EQ(za[297], "OBJEKT/GRUNDLAGEN");
    ASSERT_EQ(za.size(), zb.size());
    for (std::size_t i = 0; i < za.size(); ++i)
        if (i != 333) {
            EXPECT_EQ(za[i], zb[i]) << "Zeile " << i + 1;
        }
}

// A text report written now against a reference report printed with the date
// stamp "01.02.2026 08:30": the stamp of the page headers (one per report, the
// last 16 characters of the first header line) is the only difference allowed.
inline std::string mitReferenzDatum(std::string bericht) {
    const std::size_t ende = bericht.find("\r\n", bericht.find_first_not_of("\r\n"));
    if (ende == std::string::npos || ende < 16) return bericht;
    const std::string stempel = bericht.substr(ende - 16, 16);
    for (std::size_t i = 0; (i = bericht.find(stempel, i)) != std::string::npos; i += 16)
        bericht.replace(i, 16, "01.02.2026 08:30");
    return bericht;
}

} // namespace vornak::test
