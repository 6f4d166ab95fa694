// Entry point: batch options run headless; otherwise the main window opens.
#include <QApplication>
#include <QLabel>

#include "model/projekt.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vornak::Projekt projekt;
    QLabel l(QString::fromStdString(projekt.VersionTag));
    l.show();
    return app.exec();
}
