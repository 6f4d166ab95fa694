// The batch mode in-process: the options that draw and the drawer that the
// part with the windows passes in.

#include "cli/batch.hpp"
#include "model/projekt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vornak;

namespace {

// Every in-process run below passes this folder of the source tree as the second argument of
// BatchAusfuehren.
const std::string kOrdner = std::string(VORNAK_SOURCE_DIR) + "/data";
const std::string kHeizung =
    std::string(VORNAK_SOURCE_DIR) + "/examples/Heizung-Einfamilienhaus.dp";

// Each argument list is either accepted or must fail with an error that starts with the given
// text; after the table, one full list is read field by field, and then the defaults are read.
TEST(BatchOptionen, ZeichnendeOptionen) {
    struct Fall {
        std::vector<std::string> args;
        const char* fehler; // nullptr: accepted
    };
    // The cases bound the accepted values: zoom 0.6 and 1.4 pass while 0.5, 1.6, "1,2", "1e0" and
    // "nan" fail; detail 0 and 4 fail; --from 121, --to 0 and --to -3 fail; and --from 5 with --to
    // 3 is still accepted, so a reversed range is not refused at this stage.
    const Fall faelle[] = {
        {{"--calc", "a.dp", "--report", "r.pdf"}, nullptr},
        {{"--calc", "a.dp", "--report", "r.txt", "--detail", "1", "--from", "5", "--to", "3"},
         nullptr},
        {{"--grafik", "g.png", "--zoom", "0.6", "--calc", "a.dp"}, nullptr},
        {{"--calc", "a.dp", "--grafik", "g.pdf", "--zoom", "1.4", "--report", "r.pdf"}, nullptr},
        {{"--calc", "a.dp", "--report"}, "--report braucht einen Dateinamen"},
        {{"--calc", "a.dp", "--report", "--messages"}, "--report braucht einen Dateinamen"},
        {{"--calc", "a.dp", "--report", "r", "--report", "s"}, "--report ist doppelt angegeben"},
        {{"--calc", "a.dp", "--report", "r", "--detail", "0"},
         "--detail braucht eine ganze Zahl von 1 bis 3, nicht \"0\""},
        {{"--calc", "a.dp", "--report", "r", "--detail", "4"}, "--detail braucht eine ganze Zahl"},
        {{"--calc", "a.dp", "--report", "r", "--from", "121"}, "--from braucht eine ganze Zahl"},
        {{"--calc", "a.dp", "--report", "r", "--to", "0"}, "--to braucht eine ganze Zahl"},
        {{"--calc", "a.dp", "--report", "r", "--to", "-3"}, "--to braucht eine ganze Zahl"},
        {{"--calc", "a.dp", "--detail", "2"}, "--detail gilt nur mit --report"},
        {{"--calc", "a.dp", "--voreinstellungen", "--grafik", "g"},
         "--voreinstellungen gilt nur mit --report"},
        {{"--calc", "a.dp", "--report", "r", "--voreinstellungen", "--voreinstellungen"},
         "--voreinstellungen ist doppelt angegeben"},
        {{"--calc", "a.dp", "--messages", "--messages"}, "--messages ist doppelt angegeben"},
        {{"--calc", "a.dp", "--csv", "c", "--csv-komma", "--csv-komma"},
         "--csv-komma ist doppelt angegeben"},
        {{"--calc", "a.dp", "--from", "2", "--grafik", "g"}, "--from gilt nur mit --report"},
        {{"--calc", "a.dp", "--zoom", "1", "--report", "r"}, "--zoom gilt nur mit --grafik"},
        {{"--calc", "a.dp", "--grafik", "g", "--zoom", "1,2"}, "--zoom braucht eine Zahl"},
        {{"--calc", "a.dp", "--grafik", "g", "--zoom", "0.5"}, "--zoom braucht eine Zahl"},
        {{"--calc", "a.dp", "--grafik", "g", "--zoom", "1.6"}, "--zoom braucht eine Zahl"},
        {{"--calc", "a.dp", "--grafik", "g", "--zoom", "1e0"}, "--zoom braucht eine Zahl"},
        {{"--calc", "a.dp", "--grafik", "g", "--zoom", "nan"}, "--zoom braucht eine Zahl"},
        {{"--report", "r.pdf"}, "--calc fehlt"},
    };
    // The joined arguments go into the trace, so a failing case names its own command line.
    for (const Fall& f : faelle) {
        std::string text;
        for (const auto& a : f.args) text += a + " ";
        SCOPED_TRACE(text);
        // Each case starts from a fresh job, so values read by an earlier case cannot decide this
        // one.
        BatchAuftrag a;
        std::string fehler;
        const bool ok = BatchArgumenteLesen(f.args, a, fehler);
        if (f.fehler == nullptr) {
            EXPECT_TRUE(ok) << fehler;
        } else {
            EXPECT_FALSE(ok);
            // rfind with position 0 only matches at the start, so a table entry may give just the
            // beginning of a longer message, e.g. "--detail braucht eine ganze Zahl" for the case
            // with 4.
            EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
        }
    }

    // The same job object is read four times from here on, so what each read leaves behind is
    // checked.
    BatchAuftrag a;
    std::string fehler;
    ASSERT_TRUE(BatchArgumenteLesen({"--calc", "a.dp", "--report", "r.txt", "--detail", "2",
                                     "--from", "7", "--to", "9", "--voreinstellungen", "--grafik",
                                     "g.png", "--zoom", "0.8"},
                                    a, fehler));
    EXPECT_EQ(a.bericht, "r.txt");
    EXPECT_EQ(a.detail, 2);
    EXPECT_EQ(a.von, 7);
    EXPECT_EQ(a.bis, 9);
    EXPECT_TRUE(a.voreinstellungen);
    EXPECT_EQ(a.grafik, "g.png");
    EXPECT_EQ(a.zoom, 0.8f);
    EXPECT_TRUE(a.zeichnen()) << "the diagram draws";
    // A ".txt" report alone does not draw, while a report ending in ".Pdf" in mixed case does, so
    // the extension is not compared case-sensitively.
    ASSERT_TRUE(BatchArgumenteLesen({"--calc", "a.dp", "--report", "r.txt"}, a, fehler));
    EXPECT_FALSE(a.zeichnen()) << "a text report needs no drawing";
    ASSERT_TRUE(BatchArgumenteLesen({"--calc", "a.dp", "--report", "r.Pdf"}, a, fehler));
    EXPECT_TRUE(a.zeichnen());
    // What the window starts with when nothing is given.
    ASSERT_TRUE(BatchArgumenteLesen({"--calc", "a.dp"}, a, fehler));
    EXPECT_FALSE(a.zeichnen());
    EXPECT_EQ(a.detail, 3);
    EXPECT_EQ(a.von, 0);
    EXPECT_EQ(a.bis, 0);
    EXPECT_FALSE(a.voreinstellungen);
    // The default zoom is 1.4, which is also the highest zoom that the table accepts.
    EXPECT_EQ(a.zoom, 1.4f);
}

// Records what it was asked for and answers with fixed bytes or a failure.
struct Protokoll : BatchZeichner {
    int berichte = 0;
    int grafiken = 0;
    BerichtOptionen optionen;
    bool pdf = false;
    float zoom = 0;
    bool netzOk = false;
    bool gelingt = true;

    bool berichtPdf(const Projekt& p, const BerichtOptionen& o, std::string& bytes,
                    std::string& grund) override {
        ++berichte;
        optionen = o;
        // netzOk records the Ok flag of p.T(0, 0) as the report is asked for, so the test can see
        // what state the project had reached when the drawer was called.
        netzOk = p.T(0, 0).Ok == kTrue;
        return antwort("%PDF-Bericht", bytes, grund);
    }
    bool grafik(const Projekt&, bool alsPdf, float z, std::string& bytes,
                std::string& grund) override {
        ++grafiken;
        pdf = alsPdf;
        zoom = z;
        return antwort(alsPdf ? "%PDF-Grafik" : "PNG-Grafik", bytes, grund);
    }
    bool antwort(const char* inhalt, std::string& bytes, std::string& grund) const {
        // On failure bytes stays untouched and only the reason is set; the batch mode has to pass
        // that reason on in its messages.
        if (!gelingt) {
            grund = "Das PDF ist unvollständig";
            return false;
        }
        bytes = inhalt;
        return true;
    }
};

class BatchZeichnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name comes from the gtest random seed, so each run of the suite has a folder
        // of its own, and TearDown removes it again.
        tmp_ = fs::temp_directory_path() /
               ("vornak_zeichner_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(tmp_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }
    std::string pfad(const char* name) const { return (tmp_ / name).string(); }
    fs::path tmp_;
};

// Reads the whole file as bytes; a missing file gives an empty string, not a failure.
std::string inhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The drawer gives the content after the calculation; the batch mode writes it.
TEST_F(BatchZeichnerTest, ZeichnerGibtDenInhaltUndDerStapelbetriebSchreibt) {
    Protokoll z;
    std::ostringstream aus, fehler;
    // One run asks for a project file, a PDF report from page 2 and a PNG diagram, so the drawer
    // is called once for each of the last two.
    const int status =
        BatchAusfuehren({"--calc", kHeizung, "--out", pfad("aus.dp"), "--report", pfad("r.pdf"),
                         "--from", "2", "--grafik", pfad("g.png"), "--zoom", "0.8"},
                        kOrdner, aus, fehler, &z);
    EXPECT_EQ(status, kStatusNetzOk) << fehler.str();
    EXPECT_EQ(z.berichte, 1);
    EXPECT_EQ(z.grafiken, 1);
    EXPECT_TRUE(z.netzOk);
    EXPECT_EQ(z.optionen.von, 2);
    // Only --from was given: the report options carry kMaxS as the end, while the parsed job keeps
    // bis at 0 (see the defaults above).
    EXPECT_EQ(z.optionen.bis, kMaxS);
    // The name g.png makes the diagram a PNG, so alsPdf is false.
    EXPECT_FALSE(z.pdf);
    EXPECT_EQ(z.zoom, 0.8f);
    EXPECT_TRUE(fs::exists(pfad("aus.dp")));
    EXPECT_EQ(inhalt(pfad("r.pdf")), "%PDF-Bericht");
    EXPECT_EQ(inhalt(pfad("g.png")), "PNG-Grafik");
}

// A drawer that fails: status 2, the file named with the reason, an old file
// stays as it was.
TEST_F(BatchZeichnerTest, ZeichnerFehlerLaesstDieAlteDatei) {
    Protokoll z;
    // With gelingt false, each answer fails with the reason "Das PDF ist unvollständig".
    z.gelingt = false;
    const std::string g = pfad("g.pdf");
    { std::ofstream(g, std::ios::binary) << "alt"; }
    std::ostringstream aus, fehler;
    EXPECT_EQ(BatchAusfuehren({"--calc", kHeizung, "--grafik", g}, kOrdner, aus, fehler, &z),
              kStatusAufrufFehler);
    EXPECT_TRUE(z.pdf);
    // Two lines: the failed save names the file and the reason, then the diagram is reported as
    // not written.
    EXPECT_EQ(fehler.str(), "Fehler beim Speichern von " + g +
                                ": Das PDF ist unvollständig\nGrafik nicht geschrieben: Das PDF "
                                "ist unvollständig\n");
    // The file still holds "alt", so nothing is written to the target when the drawer gives no
    // bytes.
    EXPECT_EQ(inhalt(g), "alt");
}

TEST_F(BatchZeichnerTest, TextberichtUndOhneZeichnendeOptionOhneZeichner) {
    // A text report and no drawing: the drawer is not asked.
    Protokoll z;
    std::ostringstream aus, fehler;
    EXPECT_EQ(
        BatchAusfuehren({"--calc", kHeizung, "--report", pfad("r.txt")}, kOrdner, aus, fehler, &z),
        kStatusNetzOk);
    EXPECT_EQ(z.berichte + z.grafiken, 0);
    // The text report is written by the batch mode itself, which is why its content can be checked
    // for "DRUCKVERLUSTE" with no drawer asked.
    EXPECT_NE(inhalt(pfad("r.txt")).find("DRUCKVERLUSTE"), std::string::npos);

    // A build without the windows refuses before it reads or writes anything.
    const std::string out = pfad("nie.dp");
    // No drawer is passed here: both "x.pdf" and "x.PDF", with --report or with --grafik, fail
    // with the single line kOhneFenster before --out is written.
    for (const char* ziel : {"x.pdf", "x.PDF"}) {
        for (const char* option : {"--report", "--grafik"}) {
            std::ostringstream aus2, fehler2;
            EXPECT_EQ(BatchAusfuehren({"--calc", kHeizung, "--out", out, option, ziel}, kOrdner,
                                      aus2, fehler2),
                      kStatusAufrufFehler);
            EXPECT_EQ(fehler2.str(), std::string(kOhneFenster) + "\n");
            EXPECT_EQ(aus2.str(), "");
            EXPECT_FALSE(fs::exists(out));
        }
    }
}

} // namespace
