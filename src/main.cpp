// The program's entry: a small launcher without Qt. The batch options that
// compute and write files ("--calc" with "--out", "--csv", a text report,
// "--messages", "--passes", and "--help", "--version") run right here;
// everything that needs the windows or draws (no argument, a project to open,
// a report as PDF, "--grafik") is handed to vornak-gui in the same folder,
// which takes over the process with the same arguments. A build without the
// windows has no vornak-gui: such calls end with one line and status 2.
#include "cli/batch.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr const char* kFensterProgramm = "vornak-gui.exe";

// One argument quoted so that the started program's start-up code splits the
// command line back into the same arguments.
std::string windowsArgument(const std::string& a) {
    if (!a.empty() && a.find_first_of(" \t\"") == std::string::npos) return a;
    std::string r = "\"";
    std::size_t striche = 0;
    for (char c : a) {
        if (c == '\\') {
            ++striche;
            continue;
        }
        if (c == '"')
            r.append(striche * 2 + 1, '\\');
        else
            r.append(striche, '\\');
        striche = 0;
        r += c;
    }
    r.append(striche * 2, '\\');
    r += '"';
    return r;
}
#else
constexpr const char* kFensterProgramm = "vornak-gui";
#endif

// Starts the part with the windows on the same arguments. Returns only when it
// could not be started (or, on Windows, with its exit status).
int fensterStarten(int argc, char** argv) {
    const std::string programm =
        vornak::ProgrammOrdner(argc > 0 ? argv[0] : nullptr) + "/" + kFensterProgramm;
#ifdef _WIN32
    std::vector<std::string> texte;
    texte.push_back(windowsArgument(programm));
    for (int i = 1; i < argc; ++i) texte.push_back(windowsArgument(argv[i] ? argv[i] : ""));
    std::vector<const char*> args;
    for (const auto& t : texte) args.push_back(t.c_str());
    args.push_back(nullptr);
    errno = 0;
    const intptr_t status = _spawnv(_P_WAIT, programm.c_str(), args.data());
    if (status != -1) return static_cast<int>(status);
#else
    std::vector<char*> args;
    args.push_back(const_cast<char*>(programm.c_str()));
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    errno = 0;
    ::execv(programm.c_str(), args.data());
#endif
    const int e = errno;
    if (e == ENOENT)
        std::fprintf(stderr, "%s\n", vornak::kOhneFenster);
    else
        std::fprintf(stderr, "vornak: %s kann nicht gestartet werden: %s\n", programm.c_str(),
                     std::strerror(e));
    return vornak::kStatusAufrufFehler;
}

} // namespace

int main(int argc, char** argv) {
    // Anything but an option in the first place (a project, Qt's own options)
    // opens the windows.
    if (argc < 2 || argv[1] == nullptr || std::strncmp(argv[1], "--", 2) != 0)
        return fensterStarten(argc, argv);
    vornak::BatchAuftrag auftrag;
    std::string grund;
    if (vornak::BatchArgumenteLesen(vornak::BatchArgumente(argc, argv), auftrag, grund) &&
        auftrag.zeichnen())
        return fensterStarten(argc, argv);
    return batchMain(argc, argv);
}
