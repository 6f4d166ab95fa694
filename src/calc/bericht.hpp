// What a window shows after one calculation: the error line, the notice line,
// the three result highlights of a section and the failure text.
#pragma once

#include <functional>
#include <string>

namespace vornak {

struct Bericht {
    std::string fehler;         // error line text (lblMeld), texts appended in the order found
    std::string hinweis;        // notice/warning line text (lblMelo)
    bool fehlerRot = false;     // error line highlighted red (RGB 255, 0, 0)
    bool hinweisOrange = false; // notice line highlighted orange (RGB 255, 192, 128)
    // Section result highlights (orange or normal), set by the final step of the
    // section calculation; they stay false when the call ended by a failure.
    bool hlRr = false, hlDpz = false, hlDpk = false;
    // "Fehler " + a short description when the calculation ended by a failure
    // (the window shows it in a message box), else empty.
    std::string abbruch;

    // Appends an error text and turns the error line red.
    void fehlerMelden(const std::string& text) {
        fehler += text;
        fehlerRot = true;
    }
    // Appends a notice text and turns the notice line orange.
    void hinweisMelden(const std::string& text) {
        hinweis += text;
        hinweisOrange = true;
    }
};

// Receives the reports of a network calculation in the order the calculations
// ran: (S, N >= 1) for a section, (S, 0) for a strand, (0, 0) for the network.
using BerichtEmpfaenger = std::function<void(int S, int N, const Bericht&)>;

} // namespace vornak
