// GUI tests run inside GoogleTest with one QApplication for the whole binary.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "basis/schriften.hpp"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The Windows build brings its fonts along in bin/fonts, as the program does.
    vornak::mitgelieferteSchriften(QCoreApplication::applicationDirPath());
    // The user's settings (the list of projects opened last) in a folder of the
    // tests: the real user's stay untouched.
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
