// Project files written by the batch mode compared line by line.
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

} // namespace vornak::test
