// The network diagram as a file's content, for reports: the whole canvas, not
// only what fits into the window. The file itself is written by the safe
// writer like every other output.
#pragma once

#include <string>

#include "model/projekt.hpp"

namespace vornak {

// Draws the diagram of `p` as it stands (callers compute the network first) at
// zoom `zoom` (0.6 to 1.4; the window's steps are 0.6, 0.8, 1, 1.2, 1.4): with
// `pdf` one PDF page of exactly the canvas's size with lines and text as
// vectors, else a PNG image of the canvas at 96 dots per inch, the same picture
// as the window's. Without an application object one is made on Qt's offscreen
// platform for the call, so no display is needed. Returns false with the reason
// in `grund` (a zoom outside 0.6..1.4, a writer that failed or left its
// document incomplete); `bytes` is untouched then.
bool grafikInhalt(const Projekt& p, bool pdf, double zoom, std::string& bytes, std::string& grund);

} // namespace vornak
