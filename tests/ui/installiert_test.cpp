// The program as the package installs it: the program folder is lib/vornak/
// below the prefix, the sample projects lie in share/vornak/examples/.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fensterhilfe.hpp"
#include "skriptdialoge.hpp"
#include "ui/frmselect.hpp"

using namespace vornak;

TEST(Installiert, OpenOffersTheSharedSampleProjects) {
    const test::ProgrammOrdner start; // the start-up files
    QTemporaryDir prefix;
    const QDir wurzel(prefix.path());
    ASSERT_TRUE(wurzel.mkpath(QStringLiteral("lib/vornak")));
    ASSERT_TRUE(wurzel.mkpath(QStringLiteral("share/vornak/examples")));
    for (const char* name :
         {"Userp.txt", "Fluid.txt", "Rauigkeit.txt", "a_Rohre.hlp", "a_Zeta.hlp"})
        ASSERT_TRUE(QFile::copy(start.datei(QString::fromLatin1(name)),
                                wurzel.filePath(QStringLiteral("lib/vornak/") + name)));

    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    frmSelect w(wurzel.filePath(QStringLiteral("lib/vornak")), p, d);
    ASSERT_TRUE(w.startOk());
    d.oeffnenAntworten = {std::nullopt};
    w.OeffnenVornak();
    ASSERT_EQ(d.oeffnenFragen.size(), 1u);
    EXPECT_EQ(
        d.oeffnenFragen[0].orte,
        QStringList{QDir::cleanPath(wurzel.filePath(QStringLiteral("share/vornak/examples")))});
}
