// A small calculable water network for the strand window tests.
#pragma once

#include <QListWidget>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

#include "model/projekt.hpp"

namespace vornak::test {

// The lines of a list, and selecting one of them as the user would.
inline QStringList listenZeilen(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

inline void zeileMarkieren(QListWidget* l, int zeile) {
    l->setCurrentRow(zeile, QItemSelectionModel::ClearAndSelect);
}

// Water at 10 degrees, kv standard water, flows per hour (tim = 1) or per second.
inline void wasser(Projekt& p, int tim = 1) {
    p.Grd.Rhof = 999.7f;
    p.Grd.Etaf = 0.001307f;
    p.Grd.KvStd = 1;
    p.Grd.Rho0 = 1000;
    p.Grd.Dp0 = 100000;
    p.Grd.KsVor = 0.045f;
    p.Grd.Tim = static_cast<Int>(tim);
    p.Grd.TimTxt = tim == 1 ? "h" : "s";
}

// Strand S named `name` from point `von` through `n` round steel sections of
// 5 m and DN 20 carrying `mp` (kg/h or kg/s as the time unit says). The end
// points are `praefix` + 1.. unless `bis` names the last one.
inline void strang(Projekt& p, int S, const std::string& name, int n, int ref = 0,
                   const std::string& von = "A", const std::string& bis = "",
                   const std::string& praefix = "P", float mp = 360) {
    p.St(S).Rbez = name;
    p.St(S).Stref = static_cast<Int>(ref);
    p.St(S).NTs = static_cast<Int>(n);
    p.T(0, S).Pte = von;
    for (int i = 1; i <= n; ++i) {
        Teilstrecke& t = p.T(i, S);
        t.Tsbez = name.substr(0, 3) + "-T" + std::to_string(i);
        t.Pte = (i == n && !bis.empty()) ? bis : praefix + std::to_string(i);
        t.Mpin = mp;
        t.Par = 1;
        t.Lang = 5;
        t.Ks = 0.045f;
        t.Dia = 0.0216f;
    }
}

// Shows a window and waits until it is active (its activation recalculates).
inline void zeigen(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Regional settings of the tests: "." as decimal separator.
struct CLocale {
    CLocale() { QLocale::setDefault(QLocale::c()); }
    ~CLocale() { QLocale::setDefault(QLocale::system()); }
};

} // namespace vornak::test
