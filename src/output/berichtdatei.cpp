// The report as a PDF in memory, through the page printer backend.
#include "output/berichtdatei.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include "output/printdevice.hpp"

namespace vornak {

bool berichtPdf(const Projekt& p, const BerichtOptionen& o, std::string& bytes,
                std::string& grund) {
    BerichtOptionen opt = o;
    if (opt.datum.empty()) opt.datum = datumStempel();
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        grund = kPdfNichtAngelegt;
        return false;
    }
    bool gedruckt = false;
    {
        QPdfWriter schreiber(&puffer);
        pdfEinrichten(schreiber);
        PrinterDevice dev(schreiber);
        berichtDrucken(dev, p, opt);
        gedruckt = dev.ok();
    }
    if (!gedruckt) {
        grund = kDruckFehlgeschlagen;
        return false;
    }
    if (!pdfVollstaendig(daten)) {
        grund = kPdfUnvollstaendig;
        return false;
    }
    bytes = daten.toStdString();
    return true;
}

} // namespace vornak
