#pragma once

// Small building blocks that the windows share: a named label and running a
// window as a modal dialog.

#include <QEventLoop>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vornak {

// A label with its text and its object name (tests find controls by name).
inline QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Shows `fenster` modally, with the focus in `fokus`, until it sends its signal
// `geschlossen`. False when the window was destroyed meanwhile.
template <class F> bool modalZeigen(F* fenster, QWidget* fokus) {
    fenster->setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    QObject::connect(fenster, &F::geschlossen, &schleife, &QEventLoop::quit);
    QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    fokus->setFocus();
    QPointer<F> selbst(fenster);
    schleife.exec();
    return !selbst.isNull();
}

} // namespace vornak
