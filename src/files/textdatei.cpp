#include "files/textdatei.hpp"

#include "model/text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vornak {

namespace {
bool istZeilenende(char c) {
    return c == '\r' || c == '\n';
}
} // namespace

void ZeilenLeser::fehlerSetzen(const std::string& text) {
    if (!fehler_.empty()) return;
    fehler_ = text;
    fehlerZeile_ = feldZeile_;
}

bool ZeilenLeser::dateiende() {
    if (fehler_.empty()) {
        fehler_ = "Unerwartetes Dateiende in Zeile " + std::to_string(zeile_);
        fehlerZeile_ = zeile_;
    }
    return false;
}

void ZeilenLeser::zeilenendeLesen() {
    if (pos_ >= b_.size()) return;
    if (b_[pos_] == '\r') {
        ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
        ++zeile_;
    } else if (b_[pos_] == '\n') {
        ++pos_;
        ++zeile_;
    }
}

bool ZeilenLeser::zeile(std::string& aus) {
    if (!ok()) return false;
    if (pos_ >= b_.size()) return dateiende();
    const std::size_t a = pos_;
    while (pos_ < b_.size() && !istZeilenende(b_[pos_])) ++pos_;
    cp1252ZuUtf8(b_.substr(a, pos_ - a), aus);
    zeilenendeLesen();
    return true;
}

bool ZeilenLeser::zeilenUeberspringen(int n) {
    for (int i = 0; i < n; ++i) {
        if (!ok()) return false;
        if (pos_ >= b_.size()) return dateiende();
        while (pos_ < b_.size() && !istZeilenende(b_[pos_])) ++pos_;
        zeilenendeLesen();
    }
    return ok();
}

bool ZeilenLeser::amEnde() const {
    for (std::size_t i = pos_; i < b_.size(); ++i) {
        const char c = b_[i];
        if (c != ' ' && c != '\t' && !istZeilenende(c)) return false;
    }
    return true;
}

// One raw field: blanks and empty lines before it are skipped, a quoted field
// runs to its closing quote (or the line end), an unquoted one to the next comma
// or line end. The comma or line end after the field is consumed.
bool ZeilenLeser::feld(std::string_view& roh, bool& inAnf) {
    if (!ok()) return false;
    while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t' || istZeilenende(b_[pos_]))) {
        if (istZeilenende(b_[pos_]))
            zeilenendeLesen();
        else
            ++pos_;
    }
    if (pos_ >= b_.size()) return dateiende();
    feldZeile_ = zeile_;
    inAnf = false;
    std::size_t a = pos_;
    if (b_[pos_] == '"') {
        inAnf = true;
        ++pos_;
        a = pos_;
        while (pos_ < b_.size() && b_[pos_] != '"' && !istZeilenende(b_[pos_])) ++pos_;
        roh = b_.substr(a, pos_ - a);
        if (pos_ < b_.size() && b_[pos_] == '"') ++pos_;
        // anything after the closing quote up to the separator is dropped
        while (pos_ < b_.size() && b_[pos_] != ',' && !istZeilenende(b_[pos_])) ++pos_;
    } else {
        // blanks before the field are skipped already; those after it are cut
        const char* const d = b_.data();
        const std::size_t n = b_.size();
        std::size_t e = pos_;
        while (e < n && d[e] != ',' && d[e] != '\r' && d[e] != '\n') ++e;
        pos_ = e;
        while (e > a && (d[e - 1] == ' ' || d[e - 1] == '\t')) --e;
        roh = std::string_view(d + a, e - a);
    }
    if (pos_ < b_.size() && b_[pos_] == ',') {
        ++pos_;
        // a line end right after the last comma of a line belongs to that line
    } else {
        zeilenendeLesen();
    }
    return true;
}

bool ZeilenLeser::text(std::string& aus) {
    std::string_view roh;
    bool inAnf = false;
    if (!feld(roh, inAnf)) return false;
    cp1252ZuUtf8(roh, aus);
    return true;
}

namespace {
std::string zitat(std::string_view roh) {
    std::string t = cp1252ZuUtf8(roh);
    if (zeichenAnzahl(t) > 40) t = links(t, 40) + "...";
    return "'" + t + "'";
}
} // namespace

bool ZeilenLeser::zahl(float& aus) {
    std::string_view roh;
    bool inAnf = false;
    if (!feld(roh, inAnf)) return false;
    if (roh.empty()) {
        aus = 0;
        return true;
    }
    float v = 0;
    if (!zahlLesen(roh, v)) {
        double d = 0;
        if (zahlLesen(roh, d))
            fehlerSetzen("Zeile " + std::to_string(feldZeile_) + ": " + zitat(roh) +
                         " passt nicht in eine Zahl");
        else
            fehlerSetzen("Zeile " + std::to_string(feldZeile_) + ": " + zitat(roh) +
                         " ist keine Zahl");
        return false;
    }
    aus = v;
    return true;
}

bool ZeilenLeser::ganz(std::int16_t& aus) {
    std::string_view roh;
    bool inAnf = false;
    if (!feld(roh, inAnf)) return false;
    if (roh.empty()) {
        aus = 0;
        return true;
    }
    double d = 0;
    if (!zahlLesen(roh, d)) {
        fehlerSetzen("Zeile " + std::to_string(feldZeile_) + ": " + zitat(roh) + " ist keine Zahl");
        return false;
    }
    std::int16_t v = 0;
    if (!rundeInt16(d, v)) {
        std::string t = cp1252ZuUtf8(roh);
        if (zeichenAnzahl(t) > 40) t = links(t, 40) + "...";
        fehlerSetzen("Zeile " + std::to_string(feldZeile_) + ": " + t +
                     " passt nicht in eine ganze Zahl");
        return false;
    }
    aus = v;
    return true;
}

namespace {
// Equal to `gross` (upper-case ASCII) without regard to ASCII case.
bool gleichOhneFall(std::string_view s, std::string_view gross) {
    if (s.size() != gross.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != gross[i]) return false;
    }
    return true;
}
} // namespace

bool ZeilenLeser::wahr(std::int16_t& aus) {
    std::string_view roh;
    bool inAnf = false;
    if (!feld(roh, inAnf)) return false;
    if (gleichOhneFall(roh, "#TRUE#")) {
        aus = -1;
        return true;
    }
    if (gleichOhneFall(roh, "#FALSE#") || roh.empty()) {
        aus = 0;
        return true;
    }
    double d = 0;
    if (zahlLesen(roh, d)) {
        aus = d != 0.0 ? -1 : 0;
        return true;
    }
    fehlerSetzen("Zeile " + std::to_string(feldZeile_) + ": " + zitat(roh) +
                 " ist kein Wahrheitswert");
    return false;
}

bool ZeilenLeser::felder(int n) {
    std::string_view roh;
    bool inAnf = false;
    for (int i = 0; i < n; ++i)
        if (!feld(roh, inAnf)) return false;
    return true;
}

// ---------------------------------------------------------------------------

void ZeilenSchreiber::trenner() {
    if (felder_ > 0) s_ += ',';
    ++felder_;
}

// A text in Windows-1252: line breaks become blanks, in a quoted field double
// quotes become apostrophes.
void ZeilenSchreiber::textAnhaengen(std::string_view s, bool anfuehrung) {
    bool rein = true;
    for (char c : s)
        if (c == '\r' || c == '\n' || (anfuehrung && c == '"') ||
            static_cast<unsigned char>(c) >= 0x80)
            rein = false;
    if (rein) {
        s_.append(s.data(), s.size());
        return;
    }
    std::string t(s);
    for (char& c : t) {
        if (c == '\r' || c == '\n') c = ' ';
        if (anfuehrung && c == '"') c = '\'';
    }
    utf8ZuCp1252Anhaengen(t, s_);
}

void ZeilenSchreiber::zeile(std::string_view s) {
    if (felder_ > 0) ende();
    textAnhaengen(s, false);
    s_.append("\r\n", 2);
}

void ZeilenSchreiber::leer(int n) {
    if (felder_ > 0) ende();
    for (int i = 0; i < n; ++i) s_.append("\r\n", 2);
}

void ZeilenSchreiber::text(std::string_view s) {
    trenner();
    s_ += '"';
    textAnhaengen(s, true);
    s_ += '"';
}

void ZeilenSchreiber::ganz(long v) {
    trenner();
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    s_.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void ZeilenSchreiber::zahl(float v) {
    trenner();
    char buf[kZahlTextMax];
    s_.append(buf, static_cast<std::size_t>(zahlTextIn(buf, v) - buf));
}

void ZeilenSchreiber::wahr(std::int16_t v) {
    trenner();
    s_ += v != 0 ? "#TRUE#" : "#FALSE#";
}

void ZeilenSchreiber::auffuellen(int anzahl) {
    while (felder_ < anzahl) {
        trenner();
        s_ += '0';
    }
}

void ZeilenSchreiber::ende() {
    s_.append("\r\n", 2);
    felder_ = 0;
}

} // namespace vornak
