#include "files/einstellungsort.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "files/startdateien.hpp"
#include "files/textdatei.hpp"

namespace vornak {

namespace fs = std::filesystem;

EinstellungsOrt einstellungsOrtWaehlen(const std::string& programmOrdner,
                                       const std::string& benutzerOrdner, bool programmSchreibbar,
                                       bool benutzerDateiDa) {
    if (programmSchreibbar || benutzerOrdner.empty()) return {programmOrdner, programmOrdner};
    return {benutzerDateiDa ? benutzerOrdner : programmOrdner, benutzerOrdner};
}

std::string benutzerKonfigOrdner() {
#ifdef _WIN32
    const wchar_t* lokal = _wgetenv(L"LOCALAPPDATA");
    if (lokal == nullptr || *lokal == 0) return {};
    return pfadAlsUtf8((fs::path(lokal) / "Vornak").lexically_normal());
#else
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg == '/') return pfadVerbinden(xdg, "Vornak");
    const char* heim = std::getenv("HOME");
    if (heim == nullptr || *heim == 0) return {};
    return pfadVerbinden(pfadVerbinden(heim, ".config"), "Vornak");
#endif
}

bool ordnerSchreibbar(const std::string& ordner) {
    std::error_code ec;
    if (!fs::is_directory(fs::u8path(ordner), ec)) return false;
    std::random_device rd;
    for (int versuch = 0; versuch < 4; ++versuch) {
        const std::string pfad =
            pfadVerbinden(ordner, ".vornak-probe" + std::to_string(rd() % 1000000));
        // "x": never opens a file that is there already.
        std::FILE* f = std::fopen(pfad.c_str(), "wbx");
        if (!f) {
            if (fs::exists(fs::u8path(pfad), ec)) continue;
            return false;
        }
        std::fclose(f);
        fs::remove(fs::u8path(pfad), ec);
        return true;
    }
    return false;
}

EinstellungsOrt einstellungsOrtFinden(const std::string& programmOrdner,
                                      const std::string& benutzerOrdner) {
    const bool schreibbar = ordnerSchreibbar(programmOrdner);
    std::error_code ec;
    const bool da = !benutzerOrdner.empty() &&
                    fs::is_regular_file(fs::u8path(pfadVerbinden(benutzerOrdner, "Userp.txt")), ec);
    return einstellungsOrtWaehlen(programmOrdner, benutzerOrdner, schreibbar, da);
}

DateiMeldung EinstellungenSpeichern(Projekt& p, const EinstellungsOrt& ort) {
    std::error_code ec; // a folder that cannot be made fails in the writing
    if (!ort.schreibOrdner.empty()) fs::create_directories(fs::u8path(ort.schreibOrdner), ec);
    return UserpSchreiben(p, ort.schreibOrdner);
}

} // namespace vornak
