// Runs the real program in batch mode on Windows (CreateProcessW, the way a
// command prompt starts it): the sample projects give the same files as on
// every other platform, and projects in a folder with umlauts and blanks are
// read and written by full path with drive letter and by relative path.

#include "cli/batch.hpp"
#include "files/dateizugriff.hpp"
#include "model/projekt.hpp"

#include <gtest/gtest.h>

#include "projektvergleich.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>

namespace fs = std::filesystem;
using namespace vornak;

namespace {

using test::gleichBisAufDatum;
using test::zeilen;

struct Lauf {
    bool gestartet = false;
    DWORD status = 0xFFFFFFFF;
    std::string aus;
    std::string fehler;
};

std::string dateiInhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string ohneCr(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

// One argument quoted the way the program's start-up code splits it again.
std::wstring argument(const std::wstring& a) {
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

// A file handle the started program inherits as its standard output.
HANDLE ausgabeDatei(const fs::path& p) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return ::CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

class BatchWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        tmp_ = fs::temp_directory_path() / ("vornak_cli_" + std::to_string(rd()));
        fs::create_directories(tmp_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    // Runs the program with UTF-8 arguments, in `ordner` when it is given.
    Lauf starten(const std::vector<std::string>& args, const fs::path& ordner = {}) {
        const fs::path exe = fs::absolute(pfadAusUtf8(VORNAK_EXE));
        std::wstring zeile = argument(exe.wstring());
        for (const std::string& a : args) zeile += L" " + argument(pfadAusUtf8(a).wstring());
        // Files of their own for each run: under Wine the desktop process that
        // the first program with a window starts inherits that program's
        // handles and keeps the files of its run open.
        ++laeufe_;
        const fs::path aus = tmp_ / ("stdout" + std::to_string(laeufe_)),
                       fehler = tmp_ / ("stderr" + std::to_string(laeufe_));
        Lauf l;
        HANDLE o = ausgabeDatei(aus), e = ausgabeDatei(fehler);
        if (o != INVALID_HANDLE_VALUE && e != INVALID_HANDLE_VALUE) {
            STARTUPINFOW si{};
            si.cb = sizeof si;
            si.dwFlags = STARTF_USESTDHANDLES;
            si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
            si.hStdOutput = o;
            si.hStdError = e;
            PROCESS_INFORMATION pi{};
            if (::CreateProcessW(exe.c_str(), zeile.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 ordner.empty() ? nullptr : ordner.c_str(), &si, &pi)) {
                ::WaitForSingleObject(pi.hProcess, INFINITE);
                l.gestartet = ::GetExitCodeProcess(pi.hProcess, &l.status) != 0;
                ::CloseHandle(pi.hThread);
                ::CloseHandle(pi.hProcess);
            }
        }
        if (o != INVALID_HANDLE_VALUE) ::CloseHandle(o);
        if (e != INVALID_HANDLE_VALUE) ::CloseHandle(e);
        // the standard streams are in text mode on Windows: lines end in CR LF
        l.aus = ohneCr(dateiInhalt(aus));
        l.fehler = ohneCr(dateiInhalt(fehler));
        return l;
    }

    fs::path tmp_;
    int laeufe_ = 0;
};

std::string beispiel(const std::string& name) {
    return pfadAlsUtf8(
        fs::absolute(pfadAusUtf8(std::string(VORNAK_SOURCE_DIR) + "/examples/" + name)));
}

const char* const kBeispiele[] = {"Heizung-Einfamilienhaus.dp", "Lueftung-Buero.dp",
                                  "Kaelte-Sole.dp"};

// The committed samples are what the calculation gives on Linux: the Windows
// program writes the same files, into a folder with umlauts and a blank named
// by its full path with drive letter, and reads them back from there.
TEST_F(BatchWindowsTest, BeispieleGebenDieselbenDateienImOrdnerMitUmlauten) {
    const fs::path ordner = fs::absolute(tmp_ / pfadAusUtf8("Projekte Müller"));
    ASSERT_TRUE(ordner.has_root_name());
    fs::create_directories(ordner);
    for (const char* name : kBeispiele) {
        SCOPED_TRACE(name);
        const std::string ein = beispiel(name);
        const std::string aus = pfadAlsUtf8(ordner / pfadAusUtf8(std::string("Neu ") + name));
        const std::string nochmal = pfadAlsUtf8(ordner / "nochmal.dp");
        Lauf l = starten({"--calc", ein, "--out", aus, "--messages"});
        ASSERT_TRUE(l.gestartet);
        EXPECT_EQ(l.status, 0u) << l.fehler;
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler, "Projekt geschrieben: " + aus + "\n");
        gleichBisAufDatum(dateiInhalt(pfadAusUtf8(ein)), dateiInhalt(pfadAusUtf8(aus)));
        l = starten({"--calc", aus, "--out", nochmal});
        EXPECT_EQ(l.status, 0u) << l.fehler;
        gleichBisAufDatum(dateiInhalt(pfadAusUtf8(aus)), dateiInhalt(pfadAusUtf8(nochmal)));
    }
}

// Relative names count from the working folder, which itself has umlauts.
TEST_F(BatchWindowsTest, RelativePfadeImOrdnerMitUmlauten) {
    const fs::path ordner = tmp_ / pfadAusUtf8("Projekte Müller");
    fs::create_directories(ordner);
    fs::copy_file(pfadAusUtf8(beispiel(kBeispiele[0])), ordner / pfadAusUtf8("Haus Groß.dp"));
    const Lauf l = starten({"--calc", "Haus Groß.dp", "--out", "Ergebnis Ä.dp"}, ordner);
    ASSERT_TRUE(l.gestartet);
    EXPECT_EQ(l.status, 0u) << l.fehler;
    gleichBisAufDatum(dateiInhalt(ordner / pfadAusUtf8("Haus Groß.dp")),
                      dateiInhalt(ordner / pfadAusUtf8("Ergebnis Ä.dp")));
}

// Errors end with status 2 and name the file as it was given.
TEST_F(BatchWindowsTest, FehlendeDateiUndAufruffehlerGebenStatus2) {
    const std::string fehlt = pfadAlsUtf8(tmp_ / pfadAusUtf8("Projekte Müller/fehlt.dp"));
    Lauf l = starten({"--calc", fehlt});
    ASSERT_TRUE(l.gestartet);
    EXPECT_EQ(l.status, 2u);
    EXPECT_NE(l.fehler.find("Projekte Müller"), std::string::npos) << l.fehler;
    l = starten({"--calc"});
    EXPECT_EQ(l.status, 2u);
    EXPECT_NE(l.fehler.find("--calc braucht einen Dateinamen"), std::string::npos) << l.fehler;
    l = starten({"--version"});
    EXPECT_EQ(l.status, 0u);
    EXPECT_EQ(l.aus, std::string(kVersionTag) + "\n");
}

// The text report of the Windows program is the committed reference report of
// each example and level of detail, byte for byte but the date stamp.
TEST_F(BatchWindowsTest, TextberichtIstDerReferenzbericht) {
    const std::string bericht = pfadAlsUtf8(tmp_ / pfadAusUtf8("Bericht Müller.txt"));
    for (const char* name : {"Heizung-Einfamilienhaus", "Kaelte-Sole", "Lueftung-Buero"})
        for (const char* d : {"1", "2", "3"}) {
            const std::string referenz = std::string(name) + "-" + d + ".txt";
            SCOPED_TRACE(referenz);
            const Lauf l = starten({"--calc", beispiel(std::string(name) + ".dp"), "--report",
                                    bericht, "--detail", d});
            ASSERT_TRUE(l.gestartet);
            EXPECT_EQ(l.status, 0u) << l.fehler;
            const std::string soll = dateiInhalt(pfadAusUtf8(
                std::string(VORNAK_SOURCE_DIR) + "/tests/bericht/referenz/" + referenz));
            ASSERT_FALSE(soll.empty());
            EXPECT_TRUE(test::mitReferenzDatum(dateiInhalt(pfadAusUtf8(bericht))) == soll);
        }
}

#ifdef VORNAK_GUI_EXE
// The drawing options go on to vornak-gui.exe with the arguments of the wide
// command line: names beyond the ANSI code page arrive whole, the report and
// the diagram are written there, and the part with the windows writes its
// errors to the launcher's standard error and its status comes back.
TEST_F(BatchWindowsTest, ZeichnenImFensterteilMitNamenAusserhalbDerCodeseite) {
    // "Ł" and "Ω" have no place in code page 1252
    const fs::path ordner = fs::absolute(tmp_ / pfadAusUtf8("Projekte Łódź Ω"));
    fs::create_directories(ordner);
    const fs::path ein = ordner / pfadAusUtf8("Haus Groß.dp");
    fs::copy_file(pfadAusUtf8(beispiel(kBeispiele[0])), ein);
    const fs::path bericht = ordner / pfadAusUtf8("Bericht Ω.pdf");
    const fs::path grafik = ordner / pfadAusUtf8("Netz Ł.png");
    Lauf l = starten({"--calc", pfadAlsUtf8(ein), "--report", pfadAlsUtf8(bericht), "--grafik",
                      pfadAlsUtf8(grafik)});
    ASSERT_TRUE(l.gestartet);
    EXPECT_EQ(l.status, 0u) << l.fehler;
    EXPECT_EQ(dateiInhalt(bericht).substr(0, 5), "%PDF-");
    EXPECT_EQ(dateiInhalt(grafik).substr(0, 4), "\x89PNG");

    const fs::path fehlt = ordner / pfadAusUtf8("fehlt Ω.dp");
    l = starten({"--calc", pfadAlsUtf8(fehlt), "--report", pfadAlsUtf8(bericht)});
    EXPECT_EQ(l.status, 2u);
    EXPECT_NE(l.fehler.find("fehlt Ω.dp"), std::string::npos) << l.fehler;
}
#else
// This build has no part with the windows: a project to open and a report as
// PDF end with one line.
TEST_F(BatchWindowsTest, OhneFensterteilEineZeileUndStatus2) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{beispiel(kBeispiele[0])},
          std::vector<std::string>{"--calc", beispiel(kBeispiele[0]), "--report", "r.pdf"}}) {
        const Lauf l = starten(args);
        ASSERT_TRUE(l.gestartet);
        EXPECT_EQ(l.status, 2u);
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.fehler, std::string(kOhneFenster) + "\n");
    }
}
#endif

} // namespace
