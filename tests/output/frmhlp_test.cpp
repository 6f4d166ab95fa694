#include "output/frmhlp.hpp"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "output/printdevice.hpp"
#include "skriptdialoge.hpp"

namespace vornak {
namespace {

// Writes `zeilen` as a help file (Windows-1252, CR LF).
void hlpSchreiben(const QString& datei, const std::vector<std::string>& zeilen) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const std::string& z : zeilen)
        f.write(QByteArray::fromStdString(utf8ZuCp1252(z) + "\r\n"));
}

std::vector<std::string> nummeriert(const std::string& vorn, int von, int bis) {
    std::vector<std::string> v;
    for (int i = von; i <= bis; ++i) v.push_back(vorn + std::to_string(i));
    return v;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> leer(int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n));
}

HlpZeilen tabelle(const std::vector<std::string>& zeilen) {
    HlpZeilen z;
    for (std::size_t j = 0; j < zeilen.size() && j < kHlpGelesen; ++j) z[j + 1] = zeilen[j];
    return z;
}

class HlpFenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        p.ProgPfad = QDir::toNativeSeparators(dir.path()).toStdString();
    }
    void TearDown() override {
        if (fenster) delete fenster.data();
    }
    QString datei(const char* name) const {
        return QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(name)));
    }

    QTemporaryDir dir;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage g;
    QPointer<QWidget> fenster;
};

TEST_F(HlpFenster, ShowsAtMostFourEmptyLinesAndOnly380Lines) {
    hlpSchreiben(datei("3_Druckverlust.hlp"), std::vector<std::string>{"Kopf", "Absatz ä"} +
                                                  leer(7) + std::vector<std::string>{"  Ende"} +
                                                  leer(3) + nummeriert("Z", 14, 400));
    FrmHlp* h = hilfeZeigen(fenster, p, d, g, "\\3_Druckverlust.hlp");
    EXPECT_EQ(p.HlpDatei, datei("3_Druckverlust.hlp").toStdString());
    EXPECT_EQ(h->windowTitle(),
              QStringLiteral("Vornak-54      Hilfe      ") + datei("3_Druckverlust.hlp"));
    const QStringList gezeigt = h->txtHlp->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(gezeigt.size(), 10);
    EXPECT_EQ(gezeigt.mid(0, 8), (QStringList{"Kopf", "Absatz ä", "", "", "", "", "  Ende", ""}));
    EXPECT_EQ(gezeigt[9], QStringLiteral("")) << "three empty lines stay three";
    EXPECT_EQ(gezeigt[10], QStringLiteral("Z14"));
    EXPECT_EQ(gezeigt.filter(QStringLiteral("Z")).last(), QStringLiteral("Z380"));
    EXPECT_EQ(h->zeilen()[380], "Z380");
    EXPECT_EQ(h->zeilen()[381], "");
    EXPECT_TRUE(d.nachrichten.empty());
}

TEST_F(HlpFenster, MissingFileShowsTheMessageAndIgnoresTheRememberedPlace) {
    g = {6000, 9000, 300, 450, 10};
    FrmHlp* h = hilfeZeigen(fenster, p, d, g, "1_Info.hlp");
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_EQ(d.nachrichten[0].text, QStringLiteral("Fehler beim Oeffnen von ") +
                                         datei("1_Info.hlp") +
                                         QStringLiteral(": Datei oder Ordner nicht vorhanden"));
    EXPECT_TRUE(h->txtHlp->toPlainText().isEmpty());
    EXPECT_EQ(h->breiteTwips(), 10380);
    EXPECT_EQ(h->schriftGroesse(), 9);
    EXPECT_EQ(h->cmdZoom->text(), QStringLiteral("+"));
}

TEST_F(HlpFenster, F1TwiceKeepsTheViewerAnotherChapterReloads) {
    hlpSchreiben(datei("1_Info.hlp"), {"Info"});
    hlpSchreiben(datei("2_Administration.hlp"), {"Administration"});
    FrmHlp* erst = hilfeZeigen(fenster, p, d, g, "\\1_Info.hlp");
    erst->groesseTwips(9000, 7200);
    hlpSchreiben(datei("1_Info.hlp"), {"Info neu"});
    EXPECT_EQ(hilfeZeigen(fenster, p, d, g, "\\1_Info.hlp"), erst);
    EXPECT_EQ(erst->txtHlp->toPlainText().section('\n', 0, 0), QStringLiteral("Info"))
        << "not reloaded";

    QPointer<FrmHlp> alt = erst;
    FrmHlp* zweit = hilfeZeigen(fenster, p, d, g, "\\2_Administration.hlp");
    EXPECT_NE(zweit, erst);
    EXPECT_EQ(fenster.data(), zweit);
    EXPECT_TRUE(alt.isNull() || !alt->isVisible()) << "the old viewer is closed";
    EXPECT_EQ(zweit->txtHlp->toPlainText().section('\n', 0, 0), QStringLiteral("Administration"));
    EXPECT_EQ(zweit->breiteTwips(), 9000) << "the closed viewer's size is taken over";
    EXPECT_EQ(g.hoehe, 7200);
}

TEST_F(HlpFenster, ZoomWidensAndEscRemembersForTheNextViewer) {
    hlpSchreiben(datei("3_Druckverlust.hlp"), {"Text"});
    FrmHlp* h = hilfeZeigen(fenster, p, d, g, "3_Druckverlust.hlp");
    h->groesseTwips(8000, 6000);
    h->cmdZoom->click();
    EXPECT_EQ(h->schriftGroesse(), 10);
    EXPECT_EQ(h->txtHlp->font().pointSizeF(), 10);
    EXPECT_EQ(h->cmdZoom->text(), QStringLiteral("-"));
    EXPECT_GE(h->breiteTwips(), 11500);
    EXPECT_LT(h->breiteTwips(), 11520);
    const int breit = h->breiteTwips();
    h->cmdZoom->click();
    EXPECT_EQ(h->schriftGroesse(), 9);
    EXPECT_EQ(h->cmdZoom->text(), QStringLiteral("+"));
    EXPECT_EQ(h->breiteTwips(), breit) << "zooming back keeps the width";
    h->cmdZoom->click();

    QTest::keyClick(h->txtHlp, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(g.breite, breit);
    EXPECT_EQ(g.hoehe, 6000);
    EXPECT_EQ(g.zoom, 10);

    // the next viewer opens with the remembered size and font
    FrmHlp* neu = hilfeZeigen(fenster, p, d, g, "3_Druckverlust.hlp");
    EXPECT_NE(neu, h);
    EXPECT_EQ(neu->breiteTwips(), breit);
    EXPECT_EQ(neu->hoeheTwips(), 6000);
    EXPECT_EQ(neu->schriftGroesse(), 10);
    EXPECT_EQ(neu->cmdZoom->text(), QStringLiteral("-"));
}

TEST_F(HlpFenster, ResizingMovesTextAndButtons) {
    hlpSchreiben(datei("3_Druckverlust.hlp"), {"Text"});
    FrmHlp* h = hilfeZeigen(fenster, p, d, g, "3_Druckverlust.hlp");
    h->groesseTwips(9000, 6000);
    EXPECT_EQ(h->txtHlp->geometry(), QRect(8, 0, 580, 345)); // 8700 x 5175 twips
    EXPECT_EQ(h->cmdZoom->y(), 340);                         // 6000 - 900 twips
    EXPECT_EQ(h->cmdPrint->y(), 340);
    h->groesseTwips(9000, 1185); // below 1200 twips: left as it was
    EXPECT_EQ(h->txtHlp->geometry(), QRect(8, 0, 580, 345));
}

TEST_F(HlpFenster, PrintButtonPrintsIntoTheChosenFile) {
    hlpSchreiben(datei("3_Druckverlust.hlp"), nummeriert("Zeile ", 1, 100));
    FrmHlp* h = hilfeZeigen(fenster, p, d, g, "3_Druckverlust.hlp");
    p.Ben.Fona[0] = "Courier New";
    p.Ben.Fosi[0] = 10;
    p.Ben.Pglen = 10.9;
    d.druckerAntworten = {std::nullopt, datei("h.pdf")};
    h->cmdPrint->click(); // cancelled: nothing
    EXPECT_EQ(d.druckerFragen, 1);
    h->cmdPrint->click();
    EXPECT_EQ(d.druckerFragen, 2);
    QFile f(datei("h.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 2)
        << "100 lines of 1/6 inch on pages of 10.9 inches";
}

// The print through the text backend. Lines of 7.5 points are 1/8 inch high, so
// with a page height of 2 inches a page holds 16 lines: its top margin line and
// 15 lines of text.
class HlpDruck : public ::testing::Test {
  protected:
    HlpDruck() {
        ben.Fona[0] = "Courier New";
        ben.Fosi[0] = 7.5;
        ben.Rand[0] = 1;
        ben.Rand[1] = 2;
        ben.Pglen = 2;
    }
    std::vector<std::vector<std::string>> drucken(const std::vector<std::string>& zeilen) {
        TextPrintDevice dev;
        hilfeDrucken(dev, tabelle(zeilen), ben, "Vornak-54", "01.02.2027");
        return dev.seiten();
    }
    static std::vector<std::string> seite(std::vector<std::string> v) {
        v.insert(v.begin(), ""); // the top margin
        for (std::string& z : v)
            if (!z.empty() && z != "\x01") z = "  " + z; // left margin column 3
        for (std::string& z : v)
            if (z == "\x01") z = "  Software Vornak-54 01.02.2027";
        return v;
    }
    const std::string ende = "\x01";
    Benutzung ben;
};

TEST_F(HlpDruck, ParagraphGapNearThePageEndStartsANewPage) {
    // 12 lines of text leave fewer than 4 lines of room at the gap
    auto s = drucken(nummeriert("A", 1, 12) + leer(2) + nummeriert("B", 1, 2));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 12)));
    EXPECT_EQ(s[1], seite(nummeriert("B", 1, 2) + leer(4) + std::vector<std::string>{ende}));

    // after 11 lines exactly 4 lines of room remain, which is not fewer: the gap
    // prints as it is
    s = drucken(nummeriert("A", 1, 11) + leer(2) + nummeriert("B", 1, 1));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 11) + leer(2) + nummeriert("B", 1, 1) + leer(1)));
    EXPECT_EQ(s[1], seite(leer(1) + leer(4) + std::vector<std::string>{ende}));

    // a gap of three: the check runs again at its second line, where the room has
    // run short; the new page then starts with the paragraph
    s = drucken(nummeriert("A", 1, 11) + leer(3) + nummeriert("B", 1, 1));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 11) + leer(1)));
    EXPECT_EQ(s[1], seite(nummeriert("B", 1, 1) + leer(4) + std::vector<std::string>{ende}));
}

TEST_F(HlpDruck, EndOfTextPrintsTheClosingLineWhereFiveLinesOfRoomRemain) {
    // after 9 lines (and the margin) more than 5 lines of room remain
    auto s = drucken(nummeriert("A", 1, 9));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 9) + leer(4) + std::vector<std::string>{ende}));

    // after 10 lines exactly 5 lines of room are left, which is not more: the empty
    // lines go on to the page end and the closing line follows on the next page
    s = drucken(nummeriert("A", 1, 10));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 10) + leer(5)));
    EXPECT_EQ(s[1], seite(leer(1) + leer(4) + std::vector<std::string>{ende}));

    // five or more empty lines end the text: what follows is not printed
    s = drucken(nummeriert("A", 1, 2) + leer(7) + nummeriert("B", 1, 3));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], seite(nummeriert("A", 1, 2) + leer(4) + std::vector<std::string>{ende}));
}

TEST_F(HlpDruck, OnlyTheFirst380LinesArePrinted) {
    ben.Pglen = 10.9;
    const auto s = drucken(nummeriert("L", 1, 400));
    std::vector<std::string> gedruckt;
    for (const auto& sz : s)
        for (const auto& z : sz)
            if (!z.empty()) gedruckt.push_back(z);
    ASSERT_EQ(gedruckt.size(), 380u) << "no room for the closing line check: no empty lines";
    EXPECT_EQ(gedruckt.back(), "  L380");
    EXPECT_EQ(s.size(), 5u); // 87 lines per page: a margin line and 86 of text
}

TEST_F(HlpDruck, UnsetPageHeightPrintsAsAFullPage) {
    ben.Pglen = 0;
    const auto s = drucken(nummeriert("L", 1, 20));
    EXPECT_EQ(s.size(), 1u);
}

} // namespace
} // namespace vornak
