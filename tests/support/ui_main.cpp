#include <gtest/gtest.h>

#include <QApplication>

#include "platform/deferred_audio.h"

// UI tests run offscreen with one QApplication for the whole executable.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    corvale::chooseMediaBackend();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
