#include <gtest/gtest.h>

#include <QPointer>

#include "support/ui_fixture.h"
#include "support/ui_scoped_screen.h"

namespace corvale {
namespace {

// A screen that writes what happens to it, and what it sees of the other screens, to a journal.
class JournalScreen final : public Screen {
public:
    JournalScreen(App& app, QWidget* parent, std::vector<std::string>& journal, std::string name)
        : Screen(app, parent), journal_(journal), name_(std::move(name))
    {
    }
    void load() override
    {
        Screen* current = app_.currentScreen();
        journal_.push_back(
            "load " + name_ +
            (current ? " over " + current->objectName().toStdString() : std::string(" first")));
    }
    void unload() override
    {
        Screen* next = nullptr;
        for (QObject* child : parentWidget()->children())
            if (auto* s = qobject_cast<Screen*>(child); s && s != this && s->isVisible()) next = s;
        journal_.push_back("unload " + name_ + (next ? " while another is shown" : ""));
        // The next screen already has this one's place and size.
        for (QObject* child : parentWidget()->children())
            if (auto* s = qobject_cast<Screen*>(child);
                s && s != this && s->geometry() == geometry())
                journal_.push_back("next has my geometry");
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class SwitchScreenTest : public test::UiFixture {
protected:
    // Static: the App of the base fixture unloads its last screen after this class is gone.
    static inline std::vector<std::string> journal;
    SwitchScreenTest() { journal.clear(); }
    ScreenEntry journalled(const std::string& name)
    {
        return {[name](App& a, QWidget* p) -> Screen* {
                    return new JournalScreen(a, p, journal, name);
                },
                nullptr};
    }
};

TEST_F(SwitchScreenTest, FrameIsTheGamesWindow)
{
    Frame& frame = app.frame();
    EXPECT_EQ(frame.objectName(), "MDIForm1");
    EXPECT_EQ(frame.windowTitle(), "Corvale: Iron Wagers");
    EXPECT_EQ(frame.size(), QSize(1358, 737));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());  // not resized by the player
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
}

// The target loads while the old screen is still current, takes its place and size, and the
// old one unloads before the target shows; only one screen is left.
TEST_F(SwitchScreenTest, TargetLoadsTakesThePlaceThenTheOldScreenUnloads)
{
    test::ScopedScreen a("journal_a", journalled("a"));
    test::ScopedScreen b("journal_b", journalled("b"));
    app.frame().show();
    Screen* first = app.switchScreen("journal_a");
    ASSERT_NE(first, nullptr);
    first->setGeometry(1, 1, 1365, 767);
    QPointer<Screen> old = first;

    Screen* second = app.switchScreen("journal_b", "click.wav");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"sound click.wav"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"load a first", "load b over journal_a",
                                                 "unload a", "next has my geometry"}));
    EXPECT_EQ(app.currentScreen(), second);
    EXPECT_EQ(second->geometry(), QRect(1, 1, 1365, 767));
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
    settle();
    EXPECT_TRUE(old.isNull());
}

TEST_F(SwitchScreenTest, UnknownTargetLeavesTheScreenAndPlaysNothing)
{
    test::ScopedScreen a("journal_a", journalled("a"));
    test::ScopedScreen none("journal_none", test::ScopedScreen::none());
    Screen* first = app.switchScreen("journal_a");
    EXPECT_EQ(app.switchScreen("journal_none", "click.wav"), nullptr);
    EXPECT_EQ(app.currentScreen(), first);
    EXPECT_TRUE(audio.events.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"load a first"}));
}

}  // namespace
}  // namespace corvale
