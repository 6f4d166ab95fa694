// The batch mode finds the user's configuration folder without Qt; it must be
// the folder the windows take from Qt, or the two would read other limits.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "files/einstellungsort.hpp"

TEST(GrenzenOrt, UserFolderWithoutQtIsTheOneQtGives) {
    const QString alt = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Vornak"));
    const QString qt =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QCoreApplication::setApplicationName(alt);
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(
                  QString::fromStdString(vornak::benutzerKonfigOrdner()))),
              qt);
}
