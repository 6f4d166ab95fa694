// Helpers of the file tests: a private temporary folder per test and whole-file
// reading and writing.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vornak::test {

class TempOrdner {
  public:
    TempOrdner() {
        std::random_device rd;
        pfad_ = std::filesystem::temp_directory_path() /
                ("vornak-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    std::string str() const { return pfad_.string(); }
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }

  private:
    std::filesystem::path pfad_;
};

inline void schreiben(const std::string& pfad, const std::string& bytes) {
    std::ofstream f(pfad, std::ios::binary);
    f << bytes;
}

inline std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Lines of a CR LF file, without their line ends.
inline std::vector<std::string> zeilen(const std::string& bytes) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < bytes.size()) {
        const std::size_t e = bytes.find("\r\n", a);
        if (e == std::string::npos) {
            z.push_back(bytes.substr(a));
            break;
        }
        z.push_back(bytes.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

inline std::string verbinden(const std::vector<std::string>& z) {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    return s;
}

} // namespace vornak::test
