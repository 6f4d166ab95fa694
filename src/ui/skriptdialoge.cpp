#include "ui/skriptdialoge.hpp"

#include <QPrinter>

namespace vornak {

namespace {

template <class T> std::optional<T> nimm(std::deque<T>& schlange, int& unerwartet) {
    if (schlange.empty()) {
        ++unerwartet;
        return std::nullopt;
    }
    T t = std::move(schlange.front());
    schlange.pop_front();
    return t;
}

// An answer that may itself be "cancelled": both an empty queue and a queued
// cancel give nothing.
template <class T> std::optional<T> nimm(std::deque<std::optional<T>>& schlange, int& unerwartet) {
    if (schlange.empty()) {
        ++unerwartet;
        return std::nullopt;
    }
    std::optional<T> t;
    t.swap(schlange.front());
    schlange.pop_front();
    return t;
}

} // namespace

QStringList SkriptDialoge::nachrichtTexte() const {
    QStringList r;
    for (const Nachricht& n : nachrichten) r << n.text;
    return r;
}

void SkriptDialoge::leeren() {
    *this = SkriptDialoge();
}

std::optional<QString> SkriptDialoge::dateiOeffnen(QWidget*, const DateiAnfrage& a) {
    oeffnenFragen.push_back(a);
    auto r = nimm(oeffnenAntworten, unerwartet);
    return r;
}

std::optional<QString> SkriptDialoge::dateiSpeichern(QWidget*, const DateiAnfrage& a) {
    speichernFragen.push_back(a);
    auto r = nimm(speichernAntworten, unerwartet);
    return r;
}

std::optional<SchriftAntwort> SkriptDialoge::schrift(QWidget*, const SchriftAnfrage& a) {
    schriftFragen.push_back(a);
    auto r = nimm(schriftAntworten, unerwartet);
    return r;
}

bool SkriptDialoge::drucker(QWidget*, QPrinter& drucker) {
    ++druckerFragen;
    auto r = nimm(druckerAntworten, unerwartet);
    if (!r) return false;
    if (!r->isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(*r);
    }
    return true;
}

Knopf SkriptDialoge::nachricht(QWidget*, const Nachricht& n) {
    nachrichten.push_back(n);
    if (!n.jaNein) return Knopf::Ok; // a box with OK only needs no answer
    auto r = nimm(knopfAntworten, unerwartet);
    return r ? *r : Knopf::Nein;
}

QString SkriptDialoge::eingabe(QWidget*, const QString& frage, const QString&) {
    eingabeFragen.push_back(frage);
    auto r = nimm(eingabeAntworten, unerwartet);
    return r ? *r : QString();
}

} // namespace vornak
