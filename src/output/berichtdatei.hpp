// The printed report as a PDF in memory, for the batch mode and the windows;
// the file itself is written by the safe writer like every other output.
#pragma once

#include <string>

#include "bericht/druckbericht.hpp"

namespace vornak {

// Prints the report of `p` (see berichtDrucken) as a PDF: A4 with the page
// printer's margins. An empty date stamp in `o` becomes the current local date
// and time. Returns false with the reason in `grund` when the PDF writer failed
// or its document did not come out complete; `bytes` is untouched then. Needs
// a QGuiApplication (the offscreen platform will do).
bool berichtPdf(const Projekt& p, const BerichtOptionen& o, std::string& bytes, std::string& grund);

} // namespace vornak
