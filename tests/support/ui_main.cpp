#include <gtest/gtest.h>

#include <QApplication>

#include "platform/deferred_audio.h"
#include "platform/fonts.h"

// UI tests run offscreen with one QApplication for the whole executable, and the screens draw
// with the faces the game maps its font names to.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    corvale::chooseMediaBackend();
    QApplication app(argc, argv);
    corvale::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
