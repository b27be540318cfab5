/*
 * Shows a single label as the window and returns the exit code of Qt's event loop.
 */
#include "platform/application.h"

#include <QApplication>
#include <QLabel>

namespace corvale {

int runGame(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel placeholder("Corvale: Iron Wagers");
    placeholder.resize(1358, 737);
    placeholder.show();
    return app.exec();
}

}  // namespace corvale
