// The printed report on the page printer: a PDF breaks its pages at the same
// lines as the text, embeds each font once and comes out whole in memory.
#include "output/berichtdatei.hpp"

#include <QByteArray>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../bericht/berichthilfe.hpp"
#include "output/printdevice.hpp"

namespace vornak {
namespace {

using namespace test;

int pdfSeiten(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST(Druckbericht, PdfAndTextBreakPagesAtTheSameLines) {
    QTemporaryDir dir;
    struct Fall {
        Projekt p;
        int detail;
        float pglen;
        double fosi;
        bool voreinstellungen = false;
    };
    std::vector<Fall> faelle;
    Projekt stufen = lang(100, 2);
    mitStufen(stufen);
    faelle.push_back({stufen, 1, 10.9f, 10, true});
    faelle.push_back({beispiel("Heizung-Einfamilienhaus"), 3, 10.9f, 10});
    faelle.push_back({beispiel("Lueftung-Buero"), 2, 7.3f, 9});
    faelle.push_back({lang(8, 50), 1, 10.9f, 11});
    faelle.push_back({lang(3, 50), 3, 10.9f, 7});
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.p.Obco + " detail " + std::to_string(f.detail));
        f.p.Ben.Pglen = f.pglen;
        f.p.Ben.Fosi[0] = static_cast<Real>(f.fosi);
        f.p.Ben.Rand = {3, 10};
        BerichtOptionen o = optionen(f.detail);
        o.voreinstellungen = f.voreinstellungen;

        std::vector<int> umbrueche;
        TextPrintDevice text;
        Zaehler zt(text);
        berichtDrucken(zt, f.p, o);

        const QString pdf = dir.filePath("b.pdf");
        {
            QPdfWriter schreiber(pdf);
            pdfEinrichten(schreiber);
            PrinterDevice drucker(schreiber);
            Zaehler zp(drucker);
            berichtDrucken(zp, f.p, o);
            EXPECT_TRUE(drucker.ok());
            umbrueche = zp.umbrueche;
        }

        ASSERT_GE(zt.umbrueche.size(), 1u);
        EXPECT_EQ(umbrueche, zt.umbrueche);
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(pdfSeiten(datei.readAll()), static_cast<int>(text.seiten().size()));
    }
}

// Every font face is embedded once however many pages use it; the document
// is whole.
TEST(Druckbericht, PdfInMemoryEmbedsEachFontOnce) {
    for (int straenge : {1, 6}) {
        std::string bytes, grund;
        ASSERT_TRUE(berichtPdf(lang(straenge, 50), optionen(), bytes, grund)) << grund;
        const QByteArray pdf = QByteArray::fromStdString(bytes);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdfVollstaendig(pdf));
        EXPECT_GE(pdfSeiten(pdf), straenge * 5);
        // the normal font, its bold face and the title font
        EXPECT_EQ(QString::fromLatin1(pdf).count(QStringLiteral("/FontFile2")), 3) << straenge;
    }
    // a document cut short is not whole
    std::string bytes, grund;
    ASSERT_TRUE(berichtPdf(klein(), optionen(), bytes, grund)) << grund;
    const QByteArray pdf = QByteArray::fromStdString(bytes);
    EXPECT_FALSE(pdfVollstaendig(pdf.left(pdf.size() / 2)));
    EXPECT_FALSE(pdfVollstaendig(QByteArray("%%EOF")));
}

} // namespace
} // namespace vornak
