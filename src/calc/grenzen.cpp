// The design limits and their settings file.
#include "calc/grenzen.hpp"

#include "files/dateizugriff.hpp"
#include "files/einstellungsort.hpp"
#include "files/textdatei.hpp"
#include "model/text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace vornak {

namespace {

constexpr const char* kKopfzeile = "Vornak Auslegungsgrenzen";

// One line of the file: its name and where its value lives.
struct Eintrag {
    const char* name;
    double Auslegungsgrenzen::*feld; // a value of the whole struct, or
    double Leitungsgrenzen::*teil;   // a value of one kind of medium
    Leitungsgrenzen Auslegungsgrenzen::*art;
    double hoechstens; // largest value accepted
};

constexpr double kOhneObergrenze = 1e300;

const Eintrag kEintraege[] = {
    {"R_max_Fluessigkeit", nullptr, &Leitungsgrenzen::rMax, &Auslegungsgrenzen::fluessigkeit,
     kOhneObergrenze},
    {"v_max_Fluessigkeit", nullptr, &Leitungsgrenzen::vMax, &Auslegungsgrenzen::fluessigkeit,
     kOhneObergrenze},
    {"dp_Geraeusch_Fluessigkeit", nullptr, &Leitungsgrenzen::dpGeraeusch,
     &Auslegungsgrenzen::fluessigkeit, kOhneObergrenze},
    {"R_max_Gas", nullptr, &Leitungsgrenzen::rMax, &Auslegungsgrenzen::gas, kOhneObergrenze},
    {"v_max_Gas", nullptr, &Leitungsgrenzen::vMax, &Auslegungsgrenzen::gas, kOhneObergrenze},
    {"dp_Geraeusch_Gas", nullptr, &Leitungsgrenzen::dpGeraeusch, &Auslegungsgrenzen::gas,
     kOhneObergrenze},
    {"Autoritaet_min", &Auslegungsgrenzen::autoritaetMin, nullptr, nullptr, 1.0},
};

double& wertVon(Auslegungsgrenzen& g, const Eintrag& e) {
    return e.feld != nullptr ? g.*(e.feld) : (g.*(e.art)).*(e.teil);
}

double wertVon(const Auslegungsgrenzen& g, const Eintrag& e) {
    return e.feld != nullptr ? g.*(e.feld) : (g.*(e.art)).*(e.teil);
}

// The shortest text that gives the value back, "." as decimal point.
std::string zahl(double v) {
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v == 0 ? 0.0 : v);
    return std::string(puffer, r.ptr);
}

} // namespace

Medium mediumAusDichte(double rhof) {
    return rhof > 0 && rhof < kGasDichteGrenze ? Medium::Gas : Medium::Fluessigkeit;
}

Medium projektMedium(const Projekt& p) {
    return mediumAusDichte(static_cast<double>(p.Grd.Rhof));
}

bool Auslegungsgrenzen::operator==(const Auslegungsgrenzen& o) const {
    for (const Eintrag& e : kEintraege)
        if (wertVon(*this, e) != wertVon(o, e)) return false;
    return true;
}

std::string grenzenBytes(const Auslegungsgrenzen& g) {
    ZeilenSchreiber w;
    w.zeile(kKopfzeile);
    for (const Eintrag& e : kEintraege) w.zeile(std::string(e.name) + "=" + zahl(wertVon(g, e)));
    return std::move(w).bytes();
}

bool grenzenAusBytes(const std::string& bytes, Auslegungsgrenzen& g, std::string& fehler) {
    g = Auslegungsgrenzen{};
    fehler.clear();
    ZeilenLeser l(bytes);
    std::string zeile;
    if (!l.zeile(zeile) || trimme(zeile) != kKopfzeile) {
        fehler = "Zeile 1: keine Datei der Auslegungsgrenzen";
        return false;
    }
    long nr = 1;
    while (!l.dateiEnde() && l.zeile(zeile)) {
        ++nr;
        const std::string_view z = trimme(zeile);
        if (z.empty()) continue;
        const std::size_t gleich = z.find('=');
        if (gleich == std::string_view::npos) continue;
        const std::string_view name = trimme(z.substr(0, gleich));
        const std::string_view text = trimme(z.substr(gleich + 1));
        for (const Eintrag& e : kEintraege) {
            if (name != e.name) continue;
            double v = 0;
            if (zahlLesen(text, v) && std::isfinite(v) && v >= 0 && v <= e.hoechstens) {
                wertVon(g, e) = v;
            } else if (fehler.empty()) {
                fehler = "Zeile " + std::to_string(nr) + ": unzulässiger Wert " +
                         std::string(name) + "=" + std::string(text);
            }
            break;
        }
    }
    return fehler.empty();
}

std::string grenzenPfad(const std::string& ordner) {
    return pfadVerbinden(ordner, kGrenzenDatei);
}

GrenzenMeldung grenzenLesen(const std::string& ordner, Auslegungsgrenzen& g) {
    g = Auslegungsgrenzen{};
    const std::string pfad = grenzenPfad(ordner);
    std::error_code ec;
    if (!std::filesystem::exists(pfadAusUtf8(pfad), ec) && !ec) return {};
    std::string bytes, fehler;
    if (!dateiLesen(pfad, bytes, fehler))
        return {false, "Fehler beim Öffnen von " + pfad + ": " + fehler};
    if (!grenzenAusBytes(bytes, g, fehler))
        return {false, "Fehler beim Öffnen von " + pfad + ": " + fehler};
    return {};
}

GrenzenMeldung grenzenSpeichern(const std::string& ordner, const Auslegungsgrenzen& g) {
    const std::string pfad = grenzenPfad(ordner);
    std::error_code ec; // a folder that cannot be made fails in the writing
    if (!ordner.empty()) std::filesystem::create_directories(pfadAusUtf8(ordner), ec);
    std::string fehler;
    if (!dateiSicherSchreiben(pfad, grenzenBytes(g), fehler))
        return {false, "Fehler beim Speichern von " + pfad + ": " + fehler};
    return {true, pfad + " gespeichert"};
}

std::string grenzenOrdner(const std::string& programmOrdner) {
    return einstellungsOrtFinden(programmOrdner, benutzerKonfigOrdner()).schreibOrdner;
}

} // namespace vornak
