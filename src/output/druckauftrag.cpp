#include "output/druckauftrag.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include "files/dateizugriff.hpp"
#include "output/printdevice.hpp"

namespace vornak {

std::string druckAuftrag(QPrinter& drucker, const std::function<bool(QPagedPaintDevice&)>& malen,
                         const std::vector<std::string>& projektDateien) {
    const QString datei = drucker.outputFileName();
    if (drucker.outputFormat() != QPrinter::PdfFormat || datei.isEmpty())
        return malen(drucker) ? std::string() : std::string(kDruckerFehler);

    const std::string pfad =
        QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath()).toStdString();
    const auto fehler = [&pfad](const std::string& grund) {
        return "Fehler beim Speichern von " + pfad + ": " + grund;
    };
    for (const std::string& projekt : projektDateien) {
        const std::string grund = projektUeberschreibenGrund(pfad, projekt);
        if (!grund.empty()) return fehler(grund);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) return fehler(kPdfNichtAngelegt);
    bool gemalt = false;
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(drucker.resolution());
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setCreator(drucker.creator());
        pdf.setTitle(drucker.docName());
        gemalt = malen(pdf);
    }
    if (!gemalt) return fehler(kDruckFehlgeschlagen);
    if (!pdfVollstaendig(daten)) return fehler(kPdfUnvollstaendig);
    std::string grund;
    if (!dateiSicherSchreiben(pfad, daten.toStdString(), grund)) return fehler(grund);
    return {};
}

} // namespace vornak
