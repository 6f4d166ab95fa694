// The program's entry: a small launcher without Qt. The batch options that
// compute and write files ("--calc" with "--out", "--csv", a text report,
// "--messages", "--passes", and "--help", "--version") run right here;
// everything that needs the windows or draws (no argument, a project to open,
// a report as PDF, "--grafik") is handed to vornak-gui in the same folder with
// the same arguments: on POSIX systems it takes over the process, on Windows
// the launcher starts it and returns its exit status. A build without the
// windows has no vornak-gui: such calls end with one line and status 2.
#include "cli/batch.hpp"
#include "files/dateizugriff.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// needs the declarations of windows.h
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr const wchar_t* kFensterProgramm = L"vornak-gui.exe";

// One argument quoted so that the started program's start-up code splits the
// command line back into the same arguments.
std::wstring windowsArgument(const std::wstring& a) {
    if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) return a;
    std::wstring r = L"\"";
    std::size_t striche = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            ++striche;
            continue;
        }
        r.append(c == L'"' ? striche * 2 + 1 : striche, L'\\');
        striche = 0;
        r += c;
    }
    r.append(striche * 2, L'\\');
    return r + L"\"";
}

std::string fehlerText(DWORD e) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, e, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string r;
    if (n > 0 && text) {
        std::wstring w(text, n);
        while (!w.empty() && (w.back() == L'\n' || w.back() == L'\r' || w.back() == L' '))
            w.pop_back();
        r = vornak::pfadAlsUtf8(std::filesystem::path(w));
    }
    if (text) ::LocalFree(text);
    return r.empty() ? "Fehler " + std::to_string(e) : r;
}

// Starts the part with the windows on the same arguments, taken from the wide
// command line so that names beyond the ANSI code page arrive whole, with the
// same standard handles, and waits for its end. Returns its exit status.
int fensterStarten(int argc, char** argv) {
    const std::filesystem::path programm =
        vornak::pfadAusUtf8(vornak::ProgrammOrdner(argc > 0 ? argv[0] : nullptr)) /
        kFensterProgramm;
    std::wstring zeile = windowsArgument(programm.wstring());
    int n = 0;
    if (LPWSTR* breit = ::CommandLineToArgvW(::GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i) zeile += L" " + windowsArgument(breit[i]);
        ::LocalFree(breit);
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    // The handles must be inheritable to reach the window part; a console or a
    // redirection of the caller's is.
    for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
        if (h && h != INVALID_HANDLE_VALUE)
            ::SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(programm.c_str(), zeile.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &si, &pi)) {
        const DWORD e = ::GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
            std::fprintf(stderr, "%s\n", vornak::kOhneFenster);
        else
            std::fprintf(stderr, "vornak: %s kann nicht gestartet werden: %s\n",
                         vornak::pfadAlsUtf8(programm).c_str(), fehlerText(e).c_str());
        return vornak::kStatusAufrufFehler;
    }
    ::CloseHandle(pi.hThread);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = vornak::kStatusAufrufFehler;
    if (!::GetExitCodeProcess(pi.hProcess, &status)) status = vornak::kStatusAufrufFehler;
    ::CloseHandle(pi.hProcess);
    return static_cast<int>(status);
}
#else
constexpr const char* kFensterProgramm = "vornak-gui";

// Starts the part with the windows on the same arguments: it takes over this
// process. Returns only when it could not be started.
int fensterStarten(int argc, char** argv) {
    const std::string programm =
        vornak::ProgrammOrdner(argc > 0 ? argv[0] : nullptr) + "/" + kFensterProgramm;
    std::vector<char*> args;
    args.push_back(const_cast<char*>(programm.c_str()));
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    errno = 0;
    ::execv(programm.c_str(), args.data());
    const int e = errno;
    if (e == ENOENT)
        std::fprintf(stderr, "%s\n", vornak::kOhneFenster);
    else
        std::fprintf(stderr, "vornak: %s kann nicht gestartet werden: %s\n", programm.c_str(),
                     std::strerror(e));
    return vornak::kStatusAufrufFehler;
}
#endif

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
