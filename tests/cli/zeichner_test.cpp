// The batch mode in-process: the options that draw and the drawer that the
// part with the windows passes in.

#include "cli/batch.hpp"
#include "model/projekt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vornak;

namespace {

const std::string kOrdner = std::string(VORNAK_SOURCE_DIR) + "/data";
const std::string kHeizung =
    std::string(VORNAK_SOURCE_DIR) + "/examples/Heizung-Einfamilienhaus.dp";

TEST(BatchOptionen, ZeichnendeOptionen) {
    struct Fall {
        std::vector<std::string> args;
        const char* fehler; // nullptr: accepted
    };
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
    for (const Fall& f : faelle) {
        std::string text;
        for (const auto& a : f.args) text += a + " ";
        SCOPED_TRACE(text);
        BatchAuftrag a;
        std::string fehler;
        const bool ok = BatchArgumenteLesen(f.args, a, fehler);
        if (f.fehler == nullptr) {
            EXPECT_TRUE(ok) << fehler;
            EXPECT_TRUE(a.zeichnen());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
        }
    }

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
    // What the window starts with when nothing is given.
    ASSERT_TRUE(BatchArgumenteLesen({"--calc", "a.dp"}, a, fehler));
    EXPECT_FALSE(a.zeichnen());
    EXPECT_EQ(a.detail, 3);
    EXPECT_EQ(a.von, 0);
    EXPECT_EQ(a.bis, 0);
    EXPECT_FALSE(a.voreinstellungen);
    EXPECT_EQ(a.zoom, 1.4f);
}

// Records what it was given and answers with a fixed status.
struct Protokoll : BatchZeichner {
    int aufrufe = 0;
    int status = -1;
    BatchAuftrag auftrag;
    bool netzOk = false;
    bool ausGeschrieben = false;
    std::string ausBisDahin;
    const std::ostringstream* aus = nullptr;
    int antwort = 0;

    int zeichnen(Projekt& p, const BatchAuftrag& a, int s, std::ostream& fehler) override {
        ++aufrufe;
        status = s;
        auftrag = a;
        netzOk = p.T(0, 0).Ok == kTrue;
        ausGeschrieben = !a.aus.empty() && fs::exists(a.aus);
        if (aus) ausBisDahin = aus->str();
        fehler << "gezeichnet\n";
        return antwort;
    }
};

class BatchZeichnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp_ = fs::temp_directory_path() /
               ("vornak_zeichner_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(tmp_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }
    fs::path tmp_;
};

TEST_F(BatchZeichnerTest, ZeichnerKommtNachDerBerechnungUndGibtDenStatus) {
    for (int antwort : {0, 1, 2}) {
        SCOPED_TRACE(antwort);
        Protokoll z;
        z.antwort = antwort;
        std::ostringstream aus, fehler;
        z.aus = &aus;
        const std::string out = (tmp_ / "aus.dp").string();
        fs::remove(out);
        const int status = BatchAusfuehren(
            {"--calc", kHeizung, "--out", out, "--messages", "--report", "r.pdf", "--from", "2"},
            kOrdner, aus, fehler, &z);
        EXPECT_EQ(status, antwort);
        EXPECT_EQ(z.aufrufe, 1);
        EXPECT_EQ(z.status, kStatusNetzOk);
        EXPECT_TRUE(z.netzOk);
        EXPECT_TRUE(z.ausGeschrieben);
        EXPECT_EQ(z.auftrag.bericht, "r.pdf");
        EXPECT_EQ(z.auftrag.von, 2);
        EXPECT_EQ(fehler.str(), "gezeichnet\n");
    }
}

TEST_F(BatchZeichnerTest, NetzFehlerErreichtDenZeichner) {
    Protokoll z;
    std::ostringstream aus, fehler;
    const int status = BatchAusfuehren({"--calc", kHeizung, "--passes", "1", "--grafik", "g.png"},
                                       kOrdner, aus, fehler, &z);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(z.aufrufe, 1);
    EXPECT_EQ(z.status, kStatusNetzOk); // the example is correct in one pass too
    EXPECT_EQ(z.auftrag.grafik, "g.png");

    // A project that cannot be read never reaches the drawer.
    Protokoll y;
    std::ostringstream aus2, fehler2;
    EXPECT_EQ(BatchAusfuehren({"--calc", (tmp_ / "fehlt.dp").string(), "--report", "r.pdf"},
                              kOrdner, aus2, fehler2, &y),
              kStatusAufrufFehler);
    EXPECT_EQ(y.aufrufe, 0);
}

TEST_F(BatchZeichnerTest, OhneZeichnerOderOhneZeichnendeOption) {
    // Without drawing options the drawer is not asked.
    Protokoll z;
    std::ostringstream aus, fehler;
    EXPECT_EQ(BatchAusfuehren({"--calc", kHeizung}, kOrdner, aus, fehler, &z), kStatusNetzOk);
    EXPECT_EQ(z.aufrufe, 0);

    // A build without the windows refuses before it reads or writes anything.
    const std::string out = (tmp_ / "nie.dp").string();
    for (const char* option : {"--report", "--grafik"}) {
        std::ostringstream aus2, fehler2;
        EXPECT_EQ(BatchAusfuehren({"--calc", kHeizung, "--out", out, option, "x.pdf"}, kOrdner,
                                  aus2, fehler2),
                  kStatusAufrufFehler);
        EXPECT_EQ(fehler2.str(), std::string(kOhneFenster) + "\n");
        EXPECT_EQ(aus2.str(), "");
        EXPECT_FALSE(fs::exists(out));
    }
}

} // namespace
