// Checks the files that ship in the program's folder (data/), read with the
// same helpers the program reads them with. A fault here ends the program at
// start-up or offers the user a wrong value in a chooser.
#include "files/textdatei.hpp"
#include "model/text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vornak;

namespace {

const fs::path datenOrdner = fs::path(VORNAK_SOURCE_DIR) / "data";

std::string roh(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lines of a file as the program reads them (UTF-8, without line ends).
std::vector<std::string> zeilen(const fs::path& p) {
    ZeilenLeser l(roh(p));
    std::vector<std::string> aus;
    std::string z;
    while (l.zeile(z)) aus.push_back(z);
    return aus;
}

long crlfAnzahl(const std::string& b) {
    long n = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == '\r' && b[i + 1] == '\n') ++n;
    return n;
}

std::vector<fs::path> ausgelieferteDateien() {
    std::vector<fs::path> aus;
    for (const auto& e : fs::directory_iterator(datenOrdner)) {
        const std::string name = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (name != "CMakeLists.txt" && (ext == ".txt" || ext == ".hlp")) aus.push_back(e.path());
    }
    return aus;
}

std::vector<fs::path> ventilDateien() {
    std::vector<fs::path> aus;
    for (const auto& p : ausgelieferteDateien()) {
        const std::string name = p.filename().string();
        if (name.rfind("V-", 0) == 0 && p.extension() == ".txt") aus.push_back(p);
    }
    return aus;
}

} // namespace

TEST(ShippedData, EveryFileIsWindows1252WithCrLfOnly) {
    const auto dateien = ausgelieferteDateien();
    ASSERT_GE(dateien.size(), 10u);
    for (const auto& p : dateien) {
        SCOPED_TRACE(p.filename().string());
        const std::string b = roh(p);
        ASSERT_FALSE(b.empty());
        for (std::size_t i = 0; i < b.size(); ++i) {
            const bool lfOhneCr = b[i] == '\n' && (i == 0 || b[i - 1] != '\r');
            const bool crOhneLf = b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n');
            ASSERT_FALSE(lfOhneCr) << "bare LF at byte " << i;
            ASSERT_FALSE(crOhneLf) << "bare CR at byte " << i;
        }
        EXPECT_EQ(b.substr(b.size() - 2), "\r\n") << "last line without line end";
        // A file saved as UTF-8 shows its umlauts as two characters, the first "Ã".
        EXPECT_EQ(cp1252ZuUtf8(b).find("Ã"), std::string::npos) << "UTF-8 bytes in the file";
        for (unsigned char c : b)
            EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
                << "byte undefined in Windows-1252";
    }
}

TEST(ShippedData, PipeAndZetaLinesHoldAPositiveNumberInPositions41To48) {
    struct Tabelle {
        const char* datei;
        std::size_t hoechstens; // lines the program reads
        std::size_t textBreite; // description positions
    };
    for (const Tabelle& t : {Tabelle{"a_Rohre.hlp", 181, 40}, Tabelle{"a_Zeta.hlp", 121, 37}}) {
        SCOPED_TRACE(t.datei);
        const auto z = zeilen(datenOrdner / t.datei);
        ASSERT_GT(z.size(), 4u);
        EXPECT_LE(z.size(), t.hoechstens);
        std::set<std::string> gesehen;
        for (std::size_t i = 4; i < z.size(); ++i) {
            if (z[i].empty()) continue;
            SCOPED_TRACE(z[i]);
            EXPECT_GT(fuehrendeZahl(mitte(z[i], 40, 8)), 0.0);
            EXPECT_LE(zeichenAnzahl(z[i]), 48u) << "text beyond position 48";
            // The description must end before position 38 (zeta) or 41 (pipes), so
            // that the value columns hold nothing else.
            EXPECT_EQ(trimme(mitte(z[i], t.textBreite, 40 - t.textBreite)), "");
            EXPECT_TRUE(gesehen.insert(z[i]).second) << "line offered twice";
        }
    }
}

TEST(ShippedData, FluidRowsFollowOneAnotherWithPositiveValues) {
    ZeilenLeser l(roh(datenOrdner / "Fluid.txt"));
    ASSERT_TRUE(l.zeilenUeberspringen(1));
    std::set<std::string> namen;
    int row = 0;
    for (; !l.amEnde(); ++row) {
        std::string name;
        float rho = -1, eta = -1;
        ASSERT_TRUE(l.text(name) && l.zahl(rho) && l.zahl(eta)) << l.fehler();
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty()) << "a gap in the rows hides every later row";
        EXPECT_TRUE(namen.insert(name).second) << "name twice";
        if (row == 0) {
            EXPECT_GE(rho, 0.f);
            EXPECT_GE(eta, 0.f);
            continue;
        }
        EXPECT_GT(rho, 0.f);
        EXPECT_GT(eta, 0.f);
        // Units: kg/m3 and Pa s (a viscosity in mPa s would be a thousand times too big).
        EXPECT_LT(eta, .1f);
        EXPECT_TRUE((rho > .5f && rho < 2.f) || (rho > 900.f && rho < 1200.f)) << rho;
    }
    EXPECT_GE(row, 2);
    EXPECT_LE(row, 121);
}

TEST(ShippedData, RoughnessRowsHavePositiveKInMillimetres) {
    ZeilenLeser l(roh(datenOrdner / "Rauigkeit.txt"));
    ASSERT_TRUE(l.zeilenUeberspringen(1));
    int row = 0;
    for (; !l.amEnde(); ++row) {
        std::string name;
        float k = -1;
        ASSERT_TRUE(l.text(name) && l.zahl(k)) << l.fehler();
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(zeichenAnzahl(name), 40u) << "the chooser cuts the name at 40";
        if (row == 0) continue;
        EXPECT_GT(k, 0.f);
        EXPECT_LT(k, 20.f) << "k is in mm";
    }
    EXPECT_GE(row, 2);
    EXPECT_LE(row, 21);
}

TEST(ShippedData, UserSettingsHaveTheirTwentyOneLines) {
    const std::string b = roh(datenOrdner / "Userp.txt");
    EXPECT_EQ(crlfAnzahl(b), 21);

    // Read as at start-up: two numbers, two fonts, margins, page height, two folders,
    // then 14 text lines.
    ZeilenLeser l(b);
    std::int16_t a = 0, fett0 = 0, fett1 = 0, rand0 = 0, rand1 = 0;
    float groesse0 = 0, groesse1 = 0, seite = 0;
    std::string schrift0, schrift1, pfad1, pfad2, zeile;
    ASSERT_TRUE(l.ganz(a) && l.ganz(a));
    ASSERT_TRUE(l.text(schrift0) && l.wahr(fett0) && l.zahl(groesse0)) << l.fehler();
    ASSERT_TRUE(l.text(schrift1) && l.wahr(fett1) && l.zahl(groesse1)) << l.fehler();
    ASSERT_TRUE(l.ganz(rand0) && l.ganz(rand1) && l.zahl(seite)) << l.fehler();
    ASSERT_TRUE(l.text(pfad1) && l.text(pfad2)) << l.fehler();
    for (int i = 8; i <= 21; ++i) ASSERT_TRUE(l.zeile(zeile)) << "line " << i;
    EXPECT_TRUE(l.amEnde());
    EXPECT_EQ(schrift0, "Courier New");
    EXPECT_EQ(fett0, 0);
    EXPECT_EQ(schrift1, "Calibri");
    EXPECT_EQ(fett1, -1);
    EXPECT_GE(seite, 1.f);
}

TEST(ShippedData, ValveFilesHaveTwentyFourLinesAndAscendingSteps) {
    const auto dateien = ventilDateien();
    ASSERT_GE(dateien.size(), 2u);
    std::set<int> schluessel;
    for (const auto& p : dateien) {
        SCOPED_TRACE(p.filename().string());
        const std::string b = roh(p);
        EXPECT_EQ(crlfAnzahl(b), 24);

        ZeilenLeser l(b);
        std::string fabrikat, kopf;
        float rho0 = 0, dp0 = 0, kvs = 0;
        std::int16_t key = -1;
        ASSERT_TRUE(l.zeile(fabrikat) && l.zahl(rho0) && l.zahl(dp0) && l.zahl(kvs) &&
                    l.ganz(key) && l.zeile(kopf))
            << l.fehler();
        EXPECT_FALSE(fabrikat.empty());
        EXPECT_EQ(kopf, "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"");
        // The water standard of the basics, so that the network finds them compatible.
        EXPECT_EQ(rho0, 1000.f);
        EXPECT_EQ(dp0, 100000.f);
        EXPECT_GT(kvs, 0.f);
        ASSERT_TRUE(key == 0 || key == 1);
        schluessel.insert(key);

        float vorher = 0;
        bool leerGesehen = false;
        int gefuellt = 0;
        for (int i = 0; i < 20; ++i) {
            float bis = -1;
            std::string label;
            ASSERT_TRUE(l.zahl(bis) && l.text(label)) << l.fehler();
            if (bis == 0) {
                EXPECT_EQ(label, "") << "step " << i;
                leerGesehen = true;
                continue;
            }
            EXPECT_FALSE(leerGesehen) << "gap before step " << i;
            EXPECT_GT(bis, vorher) << "step " << i;
            EXPECT_FALSE(label.empty()) << "step " << i;
            EXPECT_LE(zeichenAnzahl(label), 8u);
            if (key == 0) {
                EXPECT_LE(bis, kvs + .001f) << "kv above kvs in step " << i;
            }
            vorher = bis;
            ++gefuellt;
        }
        EXPECT_GE(gefuellt, 2);
        EXPECT_TRUE(l.amEnde());
    }
    EXPECT_EQ(schluessel.size(), 2u) << "examples keyed by kv and by mass flow";
}

TEST(ShippedData, HelpFilesFitTheViewerAndPrintToTheirEnd) {
    for (const char* datei : {"1_Info.hlp", "2_Administration.hlp", "3_Druckverlust.hlp"}) {
        SCOPED_TRACE(datei);
        const auto z = zeilen(datenOrdner / datei);
        EXPECT_GT(z.size(), 20u);
        EXPECT_LE(z.size(), 380u) << "the viewer shows 380 lines";
        // Five empty lines in a row end the printout: the text after them would be lost.
        int leer = 0;
        for (std::size_t i = 0; i < z.size(); ++i) {
            leer = trimme(z[i]).empty() ? leer + 1 : 0;
            ASSERT_LT(leer, 5) << "line " << i + 1;
        }
    }
}
