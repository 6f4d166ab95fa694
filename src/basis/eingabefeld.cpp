#include "basis/eingabefeld.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMetaMethod>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "basis/anzeige.hpp"
#include "basis/fensterbasis.hpp"
#include "model/teilstrform.hpp"
#include "model/text.hpp"
#include "model/zahleingabe.hpp"

namespace vornak {

namespace {

// Focus that comes and goes with the window is no entering or leaving.
bool mitDemFenster(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

Eingabefeld::Eingabefeld(const char* name, QWidget* eltern) : QLineEdit(eltern) {
    setObjectName(QString::fromLatin1(name));
    connect(this, &QLineEdit::textEdited, this, &Eingabefeld::getippt);
    faerben();
}

void Eingabefeld::fokusFaerben(bool ja) {
    fokusFaerben_ = ja;
    faerben();
}

void Eingabefeld::grundFarbe(const QColor& farbe) {
    grund_ = farbe;
    faerben();
}

void Eingabefeld::auswahlBeimEintritt(int zeichen) {
    auswahl_ = zeichen;
}

void Eingabefeld::sperren(bool gesperrt) {
    gesperrt_ = gesperrt;
    setReadOnly(gesperrt);
    faerben();
}

void Eingabefeld::laengeBegrenzen(int zeichen) {
    laenge_ = zeichen;
    setMaxLength(std::max(laenge_, static_cast<int>(text().size())));
}

void Eingabefeld::textZeigen(const QString& t, bool amAnfang) {
    setMaxLength(std::max(laenge_, static_cast<int>(t.size())));
    setText(t);
    if (amAnfang) setCursorPosition(0);
}

void Eingabefeld::alsZahl(const QString& name, bool ganz) {
    zahl_ = true;
    ganz_ = ganz;
    name_ = name;
}

QString Eingabefeld::wertText(double wert) const {
    if (ganz_) return QString::number(static_cast<long>(std::lround(wert)));
    return qs(kastenText(static_cast<float>(wert), dezimalZeichen()));
}

void Eingabefeld::wertZeigen(double wert) {
    wert_ = wert;
    behalten_ = wert;
    setText(wertText(wert));
}

void Eingabefeld::wertZeigen(double wert, const QString& textBeiNull) {
    wertZeigen(wert);
    if (wert == 0) setText(textBeiNull);
}

double Eingabefeld::textWert() const {
    const ZahlEingabe z = zahlLesen(ss(text()), dezimalZeichen(), ganz_);
    return z.status == ZahlStatus::Ok ? z.wert : wert_;
}

void Eingabefeld::getippt(const QString& text) {
    if (!zahl_) return;
    // A text on the way to a number ("-", "1e") or no number at all leaves the
    // value as it is; leaving the box says so.
    const ZahlEingabe z = zahlLesen(ss(text), dezimalZeichen(), ganz_);
    if (z.status != ZahlStatus::Ok) return;
    wert_ = z.wert;
    emit wertGetippt(wert_);
}

void Eingabefeld::pruefenBeimVerlassen() {
    ablehnung_.clear();
    if (!zahl_ || isReadOnly()) return;
    const ZahlStatus status = zahlLesen(ss(text()), dezimalZeichen(), ganz_).status;
    if (status == ZahlStatus::Ok) return;
    // What was typed since entering goes: the value from before stays.
    wert_ = behalten_;
    emit wertGetippt(wert_);
    const QString bleibt = wertText(wert_);
    ablehnung_ = qs(zahlAblehnung(status, ss(text()), ss(name_), ss(bleibt)));
    setText(bleibt);
    emit abgelehnt(ablehnung_);
}

void Eingabefeld::faerben() {
    QPalette pal = palette();
    const QColor farbe = hasFocus() && fokusFaerben_ ? fokusFarbe()
                         : gesperrt_                 ? gesperrtFarbe()
                                                     : grund_;
    pal.setColor(QPalette::Base, farbe);
    setPalette(pal);
}

void Eingabefeld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    faerben();
    if (!hilfe_.isEmpty())
        if (auto* f = qobject_cast<FensterBasis*>(window()); f && f->lblHlz)
            f->lblHlz->setText(hilfe_);
    if (mitDemFenster(e)) return;
    behalten_ = wert_;
    emit betreten();
    if (auswahl_ == 0) return;
    // after the click that brought the focus, which would place the cursor
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus()) return;
        if (auswahl_ < 0)
            selectAll();
        else
            setSelection(0, auswahl_);
    });
}

void Eingabefeld::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    faerben();
    if (mitDemFenster(e)) return;
    pruefenBeimVerlassen();
    emit verlassen();
}

void Eingabefeld::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mod =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F2 && mod == Qt::NoModifier &&
        isSignalConnected(QMetaMethod::fromSignal(&Eingabefeld::waehlen))) {
        emit waehlen();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace vornak
