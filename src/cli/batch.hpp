// The headless batch mode: recomputes a project and reports its findings
// without a window. main() hands the command line over when its first argument
// starts with "--", before any window system is touched.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vornak {

// Exit statuses of the batch mode.
constexpr int kStatusNetzOk = 0;       // network flag Ok(0, 0) true after the last pass
constexpr int kStatusNetzFehler = 1;   // network incomplete or faulty
constexpr int kStatusAufrufFehler = 2; // usage error, file error

// What the command line asks for.
struct BatchAuftrag {
    enum class Art { Rechnen, Hilfe, Version };
    Art art = Art::Rechnen;
    std::string ein;        // --calc
    std::string aus;        // --out, empty: nothing is written
    bool meldungen = false; // --messages
    int durchgaenge = 2;    // --passes
};

constexpr int kDurchgaengeMax = 1000;

// Reads the arguments after the program name. Returns false with the reason in
// `fehler` on a usage error.
bool BatchArgumenteLesen(const std::vector<std::string>& argumente, BatchAuftrag& auftrag,
                         std::string& fehler);

// Runs the batch mode on the arguments after the program name. `ordner` is the
// program's folder (start-up files). Findings go to `aus` (UTF-8), usage and
// file errors to `fehler`. Returns the exit status.
int BatchAusfuehren(const std::vector<std::string>& argumente, const std::string& ordner,
                    std::ostream& aus, std::ostream& fehler);

// The folder of the running program, without a trailing separator: the folder
// of /proc/self/exe, else the folder of argv0, else the current folder.
std::string ProgrammOrdner(const char* argv0);

} // namespace vornak

// Entry of main() for the batch options. Never opens a window.
int batchMain(int argc, char** argv);
