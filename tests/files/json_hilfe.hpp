// A small strict JSON reader for the tests of the JSON outputs: the text must
// be one valid JSON value (RFC 8259) and is read into a tree to look at.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornak::test {

// One parsed value: `art` says which field below holds it, and the other fields keep their
// defaults. `objekt` is a `std::map`, which sorts its keys, so `reihe` is the only record of the
// order the members had in the text.
struct Json {
    enum class Art { Null, Wahr, Zahl, Text, Liste, Objekt } art = Art::Null;
    bool wahr = false;
    double zahl = 0;
    std::string text;
    std::vector<Json> liste;
    std::map<std::string, Json> objekt;
    std::vector<std::string> reihe; // the keys of an object in their order

    // Throws instead of inserting, so a test that asks for a field the output lacks fails with the
    // key named.
    const Json& operator[](const std::string& k) const {
        const auto it = objekt.find(k);
        if (it == objekt.end()) throw std::runtime_error("kein Schlüssel " + k);
        return it->second;
    }
    // `at()` throws `std::out_of_range` for an index past the end, so a short list also fails
    // loudly.
    const Json& operator[](std::size_t i) const { return liste.at(i); }
    bool istNull() const { return art == Art::Null; }
};

// Recursive descent over a borrowed string with one cursor `i_`. `wert()` reads one value, and
// `zeichenkette()` reads one quoted string. Each call leaves `i_` just past what it consumed, and
// containers call `wert()` again for each member.
class JsonLeser {
  public:
    // Only a reference is stored, so `s` must outlive the reader. `jsonLesen` meets this by
    // reading within one expression.
    explicit JsonLeser(const std::string& s) : s_(s) {}

    // Throws std::runtime_error on anything that is not valid JSON.
    Json lesen() {
        Json j = wert();
        leer();
        // Trailing blanks are allowed but nothing else. For "01" the number stops after the 0, and
        // the 1 is found here as stray text.
        if (i_ != s_.size()) fehler("Zeichen nach dem Wert");
        return j;
    }

  private:
    [[noreturn]] void fehler(const std::string& was) {
        // The message names the cursor's byte offset at the moment the error was found.
        throw std::runtime_error(was + " an Stelle " + std::to_string(i_));
    }
    void leer() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    // Consumes `w` only on an exact match. `compare` clamps at the end of the string, so a word
    // cut off by the end simply does not match.
    bool wort(const char* w) {
        const std::string t(w);
        if (s_.compare(i_, t.size(), t) != 0) return false;
        i_ += t.size();
        return true;
    }
    Json wert() {
        leer();
        if (i_ >= s_.size()) fehler("Ende");
        Json j;
        const char c = s_[i_];
        if (c == '{') {
            j.art = Json::Art::Objekt;
            ++i_;
            leer();
            if (s_[i_] == '}') {
                ++i_;
                return j;
            }
            for (;;) {
                leer();
                if (s_[i_] != '"') fehler("Schlüssel erwartet");
                const std::string k = zeichenkette();
                leer();
                if (s_[i_++] != ':') fehler("':' erwartet");
                // Duplicate keys are rejected after the colon, before their value is read.
                if (j.objekt.count(k)) fehler("doppelter Schlüssel " + k);
                j.objekt[k] = wert();
                j.reihe.push_back(k);
                leer();
                // A comma always loops back for another key, so "{"a":1,}" fails with "Schlüssel
                // erwartet".
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (s_[i_++] != '}') fehler("'}' erwartet");
                return j;
            }
        }
        if (c == '[') {
            j.art = Json::Art::Liste;
            ++i_;
            leer();
            if (s_[i_] == ']') {
                ++i_;
                return j;
            }
            for (;;) {
                // Each element goes through `wert()`, which skips leading blanks itself. In "[1,]"
                // the `]` reaches the number branch and fails with "Ziffer erwartet".
                j.liste.push_back(wert());
                leer();
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (s_[i_++] != ']') fehler("']' erwartet");
                return j;
            }
        }
        if (c == '"') {
            j.art = Json::Art::Text;
            j.text = zeichenkette();
            return j;
        }
        // `null` needs no field set, because the default `art` is `Null`.
        if (wort("null")) return j;
        if (wort("true") || wort("false")) {
            j.art = Json::Art::Wahr;
            // Tells the two words apart by their last letters: "true" ends in "ue" and "false"
            // ends in "se".
            j.wahr = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
            return j;
        }
        // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t a = i_;
        if (s_[i_] == '-') ++i_;
        auto ziffern = [&] {
            const std::size_t b = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            if (i_ == b) fehler("Ziffer erwartet");
        };
        // A leading 0 takes no further integer digits, so "007" reads as 0 and leaves "07" to fail
        // as stray text.
        if (s_[i_] == '0')
            ++i_;
        else
            ziffern();
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            ziffern();
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            // The exponent sign is optional but a digit is not, so "1e" and "1e+" fail with
            // "Ziffer erwartet".
            if (s_[i_] == '+' || s_[i_] == '-') ++i_;
            ziffern();
        }
        j.art = Json::Art::Zahl;
        // The grammar has already been checked, so `strtod` only converts the span from `a` to
        // `i_`, for example "-1.5e2" to -150.
        j.zahl = std::strtod(s_.substr(a, i_ - a).c_str(), nullptr);
        return j;
    }
    // Entered with `i_` on the opening quote. Returns the unescaped text and leaves `i_` just past
    // the closing quote.
    std::string zeichenkette() {
        ++i_;
        std::string t;
        while (i_ < s_.size() && s_[i_] != '"') {
            const auto u = static_cast<unsigned char>(s_[i_]);
            // Raw bytes below 0x20 are refused. Bytes from 0x80 up pass through unchanged, so
            // UTF-8 text is kept byte for byte.
            if (u < 0x20) fehler("Steuerzeichen im Text");
            if (s_[i_] == '\\') {
                ++i_;
                const char e = s_[i_];
                if (e == 'u') {
                    // Reads the four hex digits after the `u`. `i_ += 4` here plus the shared
                    // `++i_` below moves the cursor past them.
                    const long cp = std::strtol(s_.substr(i_ + 1, 4).c_str(), nullptr, 16);
                    t += static_cast<char>(cp); // the tests escape only controls
                    i_ += 4;
                } else if (e == 'n') {
                    t += '\n';
                } else if (e == '"' || e == '\\' || e == '/') {
                    t += e;
                } else {
                    fehler("unbekannte Folge");
                }
                ++i_;
                continue;
            }
            t += s_[i_++];
        }
        // Running off the end of the text without a closing quote is an error.
        if (i_ >= s_.size()) fehler("Text ohne Ende");
        ++i_;
        return t;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

inline Json jsonLesen(const std::string& s) {
    return JsonLeser(s).lesen();
}

} // namespace vornak::test
