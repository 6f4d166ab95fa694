// Helpers of the window tests: a temporary program folder with small start-up
// files, whole-file writing, and a way to answer a real modal dialog.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "files/startdateien.hpp"
#include "model/projekt.hpp"

namespace vornak::test {

inline void schreiben(const QString& pfad, const std::string& bytes) {
    std::ofstream f(pfad.toStdString(), std::ios::binary);
    f << bytes;
}

inline bool gibtEs(const QString& pfad) {
    return QFileInfo::exists(pfad);
}

// A program folder with the five start-up files. PathVornak and PathWarmo point
// to its sub-folders "projekte/" and "warmo/".
class ProgrammOrdner {
  public:
    ProgrammOrdner() {
        QDir(pfad()).mkpath(QStringLiteral("projekte"));
        QDir(pfad()).mkpath(QStringLiteral("warmo"));
        Benutzung b;
        b.Fona = {"Courier New", "Calibri"};
        b.Fosi = {10, 12};
        b.Rand = {3, 10};
        b.Pglen = 10.9f;
        b.PathVornak = datei("projekte/").toStdString();
        b.PathWarmo = datei("warmo/").toStdString();
        schreiben(datei("Userp.txt"), UserpBytes(b));
        schreiben(datei("Fluid.txt"),
                  "Fluide\r\n\"frei\",0,0\r\n\"Wasser 10 Grad\",999.7,.001307\r\n");
        schreiben(datei("Rauigkeit.txt"), "Oberflaeche\r\n\"frei\",0\r\n\"Stahlrohr\",.045\r\n");
        schreiben(datei("a_Rohre.hlp"), "Rohre\r\n\r\n\r\n\r\nDN 15\r\n");
        schreiben(datei("a_Zeta.hlp"), "Zeta\r\n\r\n\r\n\r\nBogen 90\r\n");
    }
    // spelt as the windows show paths (with "\\" on Windows)
    QString pfad() const { return QDir::toNativeSeparators(dir_.path()); }
    QString datei(const QString& name) const {
        return QDir::toNativeSeparators(dir_.filePath(name));
    }

  private:
    QTemporaryDir dir_;
};

// Runs `handeln` on the modal dialog that `oeffnen` shows; `handeln` must close it.
inline void mitModalemDialog(const std::function<void(QWidget*)>& handeln,
                             const std::function<void()>& oeffnen) {
    bool erledigt = false;
    QTimer suche; // stops with this scope, so it never outlives the test
    suche.setInterval(10);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || erledigt) return;
        erledigt = true;
        suche.stop();
        handeln(w);
    });
    suche.start();
    oeffnen();
    EXPECT_TRUE(erledigt);
}

} // namespace vornak::test
