#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "state/game_state.h"
#include "support/fake_services.h"
#include "support/fixture_lists.h"
#include "support/temp_folder.h"

namespace corvale::test {

// A whole App on fakes: instant pacer, recorded audio, scripted dialogs, a seeded random source,
// fixture lists, the source tree's data folder and a save folder of its own, so that no screen
// writes "hof.sav", "svi.col" or a saved game into the folder the tests run in. Screens are
// built and clicked offscreen.
struct UiFixture : public ::testing::Test {
    UiFixture() { app.setSaveFolder(saveFolder.path()); }

    GameState state;
    SeededRandom rng{1234};
    TextLists lists = fixtureLists();
    InstantPacer pacer;
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    App app{state, rng, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR};
    TempFolder saveFolder;

    template <typename T = QWidget>
    T* find(const char* objectName)
    {
        QWidget* root = app.currentScreen();
        T* w = root ? root->findChild<T*>(objectName) : nullptr;
        return w;
    }
    // Finds a control in a given widget (a pop-up).
    template <typename T = QWidget>
    static T* findIn(QWidget* root, const char* objectName)
    {
        return root->findChild<T*>(objectName);
    }
    static void click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static QString caption(QWidget* w)
    {
        auto* label = qobject_cast<QLabel*>(w);
        return label ? label->text() : QString();
    }
    // Lets deleteLater() and queued work run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace corvale::test
