// A print job onto the printer the printer dialog chose. A printer that prints
// into a PDF file does not write that file itself: the pages go onto a PDF
// writer in memory with the printer's page layout and resolution, and the
// document, once it is complete, is written by the safe writer like every
// other output file.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace vornak {

// The message of a printer that did not take the job.
inline constexpr const char* kDruckerFehler = "Fehler Der Drucker hat den Auftrag nicht angenommen";

// Paints the job onto `drucker` through `malen`, which returns false when the
// device failed. Returns an empty text when the job was printed or its file
// written, else the message to show: kDruckerFehler for a printer, "Fehler
// beim Speichern von " + the file + ": " + the reason for a PDF file, whose
// old content then stays. A PDF file that is one of `projektDateien` (the
// open project's files, also through a link) is refused before anything is
// painted.
std::string druckAuftrag(QPrinter& drucker, const std::function<bool(QPagedPaintDevice&)>& malen,
                         const std::vector<std::string>& projektDateien = {});

} // namespace vornak
