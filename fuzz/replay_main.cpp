// Runs every file of the given files and folders (folders recursively) through
// the fuzz target once: the corpus as a plain test, without libFuzzer.
#include "fuzz_ziel.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path a(argv[i]);
        if (fs::is_directory(a)) {
            for (const auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(a)) {
            dateien.push_back(a);
        } else {
            std::fprintf(stderr, "not found: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& d : dateien) {
        std::ifstream f(d, std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(f)),
                                 std::istreambuf_iterator<char>());
        std::printf("%s\n", d.string().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
    }
    std::printf("%zu inputs run\n", dateien.size());
    return dateien.empty() ? 1 : 0;
}
