#include "output/grafik.hpp"

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "../ui/strangbeispiel.hpp"
#include "calc/berechnung.hpp"
#include "model/formatnum.hpp"
#include "output/drawingsurface.hpp"
#include "output/resist.hpp"
#include "zeichenprotokoll.hpp"

namespace vornak {
namespace {

using test::strang;
using test::Strich;
using test::wasser;
using test::Zeichenprotokoll;

const QColor kBlau(0, 0, 255);
const QColor kRot(255, 63, 63);
const QColor kHellblau(204, 204, 255);
const QRgb kOrange = qRgb(255, 200, 100);

constexpr float kStufen[] = {1.4f, 1.2f, 1.0f, 0.8f, 0.6f};

// Axis of column S and top of row r (0-based, after the offset) in twips.
double achse(int S, float Zo) {
    return 960 + (S - 1) * 960.0 * double(Zo);
}
double zeile(int r, float Zo) {
    return 1020 + r * 480.0 * double(Zo);
}

int pix(double twips) {
    return static_cast<int>(std::lround(twips / 15));
}

// The diagram on a window surface of 15 twips per pixel.
QImage bild(const Projekt& p, float Zo) {
    DrawingSurface s(nullptr, 15);
    const QSizeF g = grafikLeinwand(p, Zo);
    s.groesseTwips(g.width(), g.height());
    s.cls();
    Grafik(s, p, Zo);
    return s.bild();
}

// A filled blue square of 50 x 50 twips centred on (x, y): its pixels left of
// the axis, above and below the line through the centre, are blue. (The
// node's name is written right of the axis; Windows' font engine lets its
// first letter touch the square's right edge.)
bool blauesQuadrat(const QImage& b, double x, double y) {
    const int cx = pix(x), cy = pix(y);
    for (int dy : {-1, 1})
        if (b.pixel(cx - 1, cy + dy) != kBlau.rgb()) return false;
    return true;
}

int anzahlPixel(const QImage& b, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == farbe;
    return n;
}

// 1 main strand A..P6; 2 a branch of 1 from P2 to P5 with two sections; 3 a
// branch of 2 from X1 to P5; 4 a branch of 1 from P1 to P3 with four sections
// (it rejoins higher than its own end); 5 not in use; 6 a branch of 7 from Q1
// to Q3 with four sections; 7 main strand B..Q6; 8 its own reference strand;
// 9 refers to strand 20, which is not in use.
class GrafikTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    Projekt p;

    GrafikTest() {
        wasser(p);
        strang(p, 1, "Haupt", 6);
        strang(p, 2, "Ast", 2, 1, "P2", "P5", "X");
        strang(p, 3, "Zweig", 1, 2, "X1", "P5", "Y");
        strang(p, 4, "Links", 4, 1, "P1", "P3", "L");
        strang(p, 6, "Rechts", 4, 7, "Q1", "Q3", "R");
        strang(p, 7, "Haupt2", 6, 0, "B", "", "Q");
        strang(p, 8, "Selbst", 2, 8, "S");
        strang(p, 9, "Fremd", 2, 20, "T");
        NetzBerechnen(p);
        NetzBerechnen(p);
        // branch and rejoin rows as if found: nothing may be drawn for them
        p.St(8).RefVon = 2;
        p.St(8).RefBis = 2;
        p.St(9).RefVon = 1;
        p.St(9).RefBis = 2;
        balancenGut();
    }

    void balancenGut() {
        for (int S = 1; S <= 9; ++S)
            for (int N = 1; N <= kMaxN; ++N) p.T(N, S).OkStrom = kTrue;
    }
};

TEST_F(GrafikTest, ConnectorsEndOnTheReferenceAxisAtTheRightRow) {
    ASSERT_EQ(std::make_pair(p.St(2).RefVon, p.St(2).RefBis), std::make_pair(Int(3), Int(5)));
    ASSERT_EQ(std::make_pair(p.St(3).RefVon, p.St(3).RefBis), std::make_pair(Int(2), Int(2)));
    ASSERT_EQ(std::make_pair(p.St(4).RefVon, p.St(4).RefBis), std::make_pair(Int(2), Int(3)));
    ASSERT_EQ(std::make_pair(p.St(6).RefVon, p.St(6).RefBis), std::make_pair(Int(2), Int(3)));

    for (float Zo : kStufen) {
        SCOPED_TRACE(Zo);
        // centre of each square: (axis of the reference strand, row top)
        const std::vector<std::pair<double, double>> erwartet = {
            {achse(1, Zo), zeile(2, Zo)}, // 2 leaves 1 at the top of its row 3
            {achse(1, Zo), zeile(5, Zo)}, // and rejoins at the bottom of row 5
            {achse(2, Zo), zeile(3, Zo)}, // 3 leaves 2 at its row 2, moved down by 2
            {achse(2, Zo), zeile(4, Zo)}, {achse(1, Zo), zeile(1, Zo)}, // 4 leaves 1 at P1
            {achse(1, Zo), zeile(3, Zo)}, // and rejoins at P3, above its own end
            {achse(7, Zo), zeile(1, Zo)}, // 6 to the strand on its right
            {achse(7, Zo), zeile(3, Zo)},
        };

        Zeichenprotokoll z;
        Grafik(z, p, Zo);
        std::vector<std::pair<double, double>> quadrate;
        for (const Strich& s : z.von('r', kBlau)) {
            EXPECT_FLOAT_EQ(s.dx, 50);
            EXPECT_FLOAT_EQ(s.dy, 50);
            quadrate.push_back({s.x + 25, s.y + 25});
        }
        ASSERT_EQ(quadrate.size(), erwartet.size()) << "no square for strands 8 and 9";
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_NEAR(quadrate[i].first, erwartet[i].first, 0.5) << i;
            EXPECT_NEAR(quadrate[i].second, erwartet[i].second, 0.5) << i;
        }

        // the rejoin of 4 and of 6 runs half a column beside the strand, on the
        // side of the reference strand
        const double halb = 480.0 * double(Zo);
        auto senkrecht = [&](double x) {
            for (const Strich& s : z.von('l', kBlau))
                if (std::abs(s.x - x) < 0.5 && s.dx == 0 && std::abs(s.dy + 2 * halb) < 0.5)
                    return true;
            return false;
        };
        EXPECT_TRUE(senkrecht(achse(4, Zo) - halb));
        EXPECT_FALSE(senkrecht(achse(4, Zo) + halb));
        EXPECT_TRUE(senkrecht(achse(6, Zo) + halb));
        EXPECT_FALSE(senkrecht(achse(6, Zo) - halb));

        // and on the image
        const QImage b = bild(p, Zo);
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_TRUE(blauesQuadrat(b, erwartet[i].first, erwartet[i].second)) << i;
        const int mitte = pix(zeile(4, Zo));
        EXPECT_EQ(b.pixel(pix(achse(4, Zo) - halb), mitte), kBlau.rgb());
        EXPECT_EQ(b.pixel(pix(achse(4, Zo) + halb), mitte), qRgb(255, 255, 255));
        EXPECT_EQ(b.pixel(pix(achse(6, Zo) + halb), mitte), kBlau.rgb());
        EXPECT_EQ(b.pixel(pix(achse(6, Zo) - halb), mitte), qRgb(255, 255, 255));
    }
}

TEST_F(GrafikTest, ReferenceChainsMoveRowsByAtMostFourLinks) {
    EXPECT_EQ(zeilenVersatz(p, 1), 0);
    EXPECT_EQ(zeilenVersatz(p, 2), 2);
    EXPECT_EQ(zeilenVersatz(p, 3), 1 + 2) << "its reference strand's offset too";
    EXPECT_EQ(zeilenVersatz(p, 8), 4) << "a strand of its own stops after four links";

    Projekt q;
    auto ref = [&](int S, int R, int von) {
        q.St(S).Rbez = "S" + std::to_string(S);
        q.St(S).Stref = Int(R);
        q.St(S).RefVon = Int(von);
    };
    ref(10, 11, 3); // a loop of two
    ref(11, 10, 3);
    for (int S = 20; S <= 25; ++S) ref(S, S == 25 ? 0 : S + 1, 2); // six links
    ref(30, 1, 0);   // start point not found on the reference strand
    ref(31, 200, 5); // a reference number outside the strands
    EXPECT_EQ(zeilenVersatz(q, 10), 8);
    EXPECT_EQ(zeilenVersatz(q, 20), 4);
    EXPECT_EQ(zeilenVersatz(q, 23), 2);
    EXPECT_EQ(zeilenVersatz(q, 30), 0);
    EXPECT_EQ(zeilenVersatz(q, 31), 0);
    EXPECT_EQ(zeilenVersatz(q, 0), 0);
    EXPECT_EQ(zeilenVersatz(q, 121), 0);

    // the loop draws (and ends) without a connector to a strand not in use
    q.St(10).NTs = 1;
    q.T(1, 10).Tsbez = "T";
    Zeichenprotokoll z;
    Grafik(z, q, 1.0f);
    EXPECT_EQ(z.von('r', kBlau).size(), 1u) << "10 leaves 11; 30 refers to a strand not in use";
}

TEST_F(GrafikTest, HeadersAndLabelsFollowTheZoom) {
    p.St(1).Rbez = "Hauptverteilung Nord";
    p.T(1, 1).Tsbez = "Vorlauf Keller Nord";
    p.T(0, 1).Ok = kTrue;
    p.T(0, 8).Ok = kFalse;
    const int namen[] = {13, 12, 10, 8, 7};
    const int teile[] = {12, 10, 8, 7, 5};
    for (int i = 0; i < 5; ++i) {
        const float Zo = kStufen[i];
        SCOPED_TRACE(Zo);
        Zeichenprotokoll z;
        Grafik(z, p, Zo);
        EXPECT_NEAR(z.schriftPunkte, 6.6 + 1.5 * Zo, 1e-6);
        const double links = achse(1, Zo) - 360 * double(Zo);
        EXPECT_EQ(z.zeileBei(links, 120), " 1 ");
        EXPECT_EQ(z.zeileBei(achse(8, Zo) - 360 * double(Zo), 120), " 8 --");
        EXPECT_EQ(z.zeileBei(links, 300), QString::fromUtf8("Hauptverteilung Nord").left(namen[i]));
        const bool einheit = Zo > 1.1f;
        EXPECT_EQ(z.zeileBei(links, 480),
                  QString::fromStdString(formatNum(p.T(1, 1).Vp * 3600, 6, 2)) +
                      (einheit ? " m3/h" : ""));
        EXPECT_EQ(z.zeileBei(links, 660),
                  QString::fromStdString(formatNum(p.T(0, 1).Dp, 7, 0)) + (einheit ? " Pa" : ""));

        const double t = zeile(0, Zo) + 120 * double(Zo); // symbol top in row 1
        EXPECT_EQ(z.zeileBei(links, t), QString::fromUtf8("Vorlauf Keller Nord").left(teile[i]));
        const QString flusszeile = z.zeileBei(links, t + 165);
        if (Zo > 1.3f) {
            EXPECT_EQ(flusszeile, QString::fromStdString(formatNum(p.T(1, 1).Vp * 3600, 6, 2) +
                                                         formatNum(p.T(1, 1).Dp, 7, 0)));
        } else {
            EXPECT_TRUE(flusszeile.isEmpty());
        }
        // start and end point beside the axis
        const double g = 120 * double(Zo);
        EXPECT_EQ(z.zeileBei(achse(1, Zo) + 30, zeile(0, Zo) - g - 30 + 60 * double(Zo)), "A");
        EXPECT_EQ(z.zeileBei(achse(1, Zo) + 30, t + 240 * double(Zo) - 30 + 60 * double(Zo)), "P1");
    }

    // flows per second
    p.Grd.Tim = 0;
    Zeichenprotokoll z;
    Grafik(z, p, 1.2f);
    EXPECT_EQ(z.zeileBei(achse(1, 1.2f) - 360 * 1.2, 480),
              QString::fromStdString(formatNum(p.T(1, 1).Vp, 7, 5)) + " m3/s");
}

TEST_F(GrafikTest, SectionNumbersOnlyWhereTheLeftColumnIsFree) {
    for (float Zo : {1.4f, 0.6f}) {
        Zeichenprotokoll z;
        Grafik(z, p, Zo);
        const double dy = 480 * double(Zo), Ax = 720 * double(Zo), Ay = 240 * double(Zo);
        for (int S : {1, 2, 3, 4, 6, 7, 8, 9}) {
            const double x = achse(S, Zo) - Ax * (1.2 - 0.2 * double(Zo));
            const int v = zeilenVersatz(p, S);
            const bool erwartet = S == 1 || S == 6;
            for (int N = 1; N <= p.St(S).NTs; ++N) {
                const QString nummer = z.zeileBei(x, zeile(N - 1 + v, Zo) + (dy - Ay) / 2);
                EXPECT_EQ(nummer, erwartet ? QString(" %1 ").arg(N) : QString())
                    << "strand " << S << " section " << N << " zoom " << Zo;
            }
        }
    }
}

TEST_F(GrafikTest, FlowBalanceCirclesFromZoomOneOnly) {
    EXPECT_EQ(anzahlPixel(bild(p, 1.0f), kOrange), 0);
    p.T(2, 1).OkStrom = kFalse;
    const QImage eins = bild(p, 1.0f);
    EXPECT_GT(anzahlPixel(eins, kOrange), 20);
    // all round the start of section 2 of strand 1 (largest radius 57.6 twips)
    const QRect um(pix(achse(1, 1.0f)) - 5, pix(zeile(1, 1.0f)) - 5, 11, 11);
    EXPECT_EQ(anzahlPixel(eins.copy(um), kOrange), anzahlPixel(eins, kOrange));
    EXPECT_EQ(anzahlPixel(bild(p, 0.8f), kOrange), 0);
    EXPECT_EQ(anzahlPixel(bild(p, 0.6f), kOrange), 0);

    Zeichenprotokoll z;
    Grafik(z, p, 1.2f);
    const std::vector<Strich> kreise = z.von('k', QColor(kOrange));
    ASSERT_EQ(kreise.size(), 12u);
    EXPECT_NEAR(kreise.back().dx, (480 - 240) * 1.2 * 12 * 0.02, 1e-3);
}

TEST(Resist, SymbolPartsByKindOfPressureDrop) {
    struct Fall {
        Real Dpl, Dpz, Dpk;
        Int Sto;
        std::size_t kaesten, blau, rot;
    };
    // pipe stubs: 2 blue lines; bracket: 3 more; valve: 4 red, hatched 19 more
    const Fall faelle[] = {
        {0, 0, 0, 0, 0, 2, 0},       {100, 0, 0, 0, 1, 2, 0},  {0, 50, 0, 0, 0, 5, 0},
        {0, 0, 500, 1, 0, 2, 4},     {0, 0, 500, 3, 0, 2, 23}, {100, 50, 500, 2, 1, 5, 4},
        {100, 50, 500, 3, 1, 5, 23},
    };
    for (const Fall& f : faelle) {
        Projekt p;
        Teilstrecke& t = p.T(2, 5);
        t.Dpl = f.Dpl;
        t.Dpz = f.Dpz;
        t.Dpk = f.Dpk;
        t.Sto = f.Sto;
        t.OkStrom = kTrue;
        Zeichenprotokoll z;
        Resist(z, p, 9950, 650, 720, 300, 600, 5, 2, 1);
        EXPECT_EQ(z.von('r', kHellblau).size(), f.kaesten) << f.Dpl << " " << f.Sto;
        EXPECT_EQ(z.von('l', kBlau).size(), f.blau) << f.Dpz;
        EXPECT_EQ(z.von('l', kRot).size(), f.rot) << f.Dpk << " " << f.Sto;
        EXPECT_TRUE(z.striche.size() == f.kaesten + f.blau + f.rot) << "nothing else";
    }
}

TEST(Resist, OnTheSectionEditorsPlace) {
    test::CLocale ort;
    Projekt p;
    Teilstrecke& t = p.T(1, 3);
    t.Tsbez = "Heizkoerper-Anschluss";
    t.Pte = "E";
    p.T(0, 3).Pte = "V";
    t.Dpl = 20;
    t.Dpk = 800;
    t.Sto = 1;
    t.OkStrom = kFalse;
    DrawingSurface s(nullptr, 15);
    s.groesseTwips(11000, 2000);
    s.rechteck(9400, 400, 1100, 1100, Qt::white);
    Resist(s, p, 9950, 650, 720, 300, 600, 3, 1, 1);
    const QImage& b = s.bild();
    // box from (9590, 800) to (10310, 1100); valve from x 9800 to 10100
    EXPECT_EQ(b.pixel(pix(9650), pix(1050)), kHellblau.rgb());
    EXPECT_EQ(b.pixel(pix(10050), pix(1100)), kRot.rgb()) << "valve, under the name";
    EXPECT_EQ(b.pixel(pix(9950), pix(700)), kBlau.rgb()) << "pipe above";
    EXPECT_EQ(b.pixel(pix(9950), pix(1200)), kBlau.rgb()) << "pipe below";
    EXPECT_GT(anzahlPixel(b, kOrange), 0);

    Zeichenprotokoll z;
    Resist(z, p, 9950, 650, 720, 300, 600, 3, 1, 1);
    EXPECT_EQ(z.zeileBei(9590, 800), "Heizkoer");
    EXPECT_EQ(z.zeileBei(9980, 1100 - 30 + 60), "E");
    EXPECT_EQ(z.zeileBei(9980, 650 - 150 - 30 + 60), "V");

    // other numbers draw nothing
    const std::pair<int, int> aussen[] = {{0, 1}, {121, 1}, {3, 0}, {3, 51}};
    for (auto [R, N] : aussen) {
        Zeichenprotokoll leer;
        Resist(leer, p, 9950, 650, 720, 300, 600, R, N, 1);
        EXPECT_TRUE(leer.striche.empty() && leer.zeilen.empty()) << R << "," << N;
    }
}

TEST(GrafikZoom, StepsAndButtons) {
    float Zo = kGrafikZoomStart;
    EXPECT_FALSE(zoomPlusMoeglich(Zo));
    EXPECT_TRUE(zoomMinusMoeglich(Zo));
    for (float erwartet : {1.2f, 1.0f, 0.8f, 0.6f, 0.6f}) {
        Zo = zoomSchritt(Zo, -1);
        EXPECT_FLOAT_EQ(Zo, erwartet);
        EXPECT_TRUE(zoomPlusMoeglich(Zo));
        EXPECT_EQ(zoomMinusMoeglich(Zo), Zo > 0.7f);
    }
    for (float erwartet : {0.8f, 1.0f, 1.2f, 1.4f, 1.4f}) {
        Zo = zoomSchritt(Zo, 1);
        EXPECT_FLOAT_EQ(Zo, erwartet);
        EXPECT_TRUE(zoomMinusMoeglich(Zo));
    }
    EXPECT_FALSE(zoomPlusMoeglich(Zo));
}

TEST(GrafikLeinwand, AtLeastTheWindowAndEveryRow) {
    Projekt p;
    EXPECT_EQ(grafikLeinwand(p, 1.4f), QSizeF(11440, 8000));
    EXPECT_EQ(hoechsterStrang(p), 0);

    p.St(120).Rbez = "Letzter";
    p.St(120).NTs = 50;
    p.St(120).Stref = 1;
    p.St(120).RefVon = 10;
    p.St(1).Rbez = "Erster";
    EXPECT_EQ(hoechsterStrang(p), 120);
    const QSizeF g = grafikLeinwand(p, 1.0f);
    EXPECT_NEAR(g.width(), 960 + 121 * 960, 0.5);
    EXPECT_NEAR(g.height(), 1020 + (50 + 10 + 1 + 2) * 480, 0.5);

    // a chain moves a strand further down than its own RefVon tells: the
    // canvas still holds its last row
    p.St(1).Stref = 2;
    p.St(1).RefVon = 30;
    p.St(2).Rbez = "Zweiter";
    EXPECT_EQ(zeilenVersatz(p, 120), 9 + 29);
    EXPECT_NEAR(grafikLeinwand(p, 1.0f).height(), 1020 + (50 + 38 + 2 + 2) * 480, 0.5);
}

} // namespace
} // namespace vornak
