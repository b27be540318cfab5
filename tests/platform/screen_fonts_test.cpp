// Every font the screens and pop-ups show their texts in is a family of the font mapping. Qt
// draws a family it does not know in another face without a word, so a font made past
// gameFont (a QFont of a typed name, a style sheet's font-family) whose family is misspelt or
// has no mapping shows here, on whichever screen it is.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "persistence/sample_game.h"
#include "platform/fonts.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class ScreenFonts : public test::UiFixture {
protected:
    // Checks every widget from `root` down whose font is not the toolkit's own.
    void checkFonts(QWidget& root) const
    {
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        widgets.prepend(&root);
        for (QWidget* w : widgets) {
            w->ensurePolished();
            const QString family = w->font().family();
            if (family == QApplication::font(w).family()) continue;
            EXPECT_TRUE(mapped_.contains(family))
                << w->objectName().toStdString() << " asks for " << family.toStdString();
        }
    }

    QStringList mapped_ = [] {
        QStringList names;
        for (const FontMapping& m : fontMappings()) names << m.family.name();
        return names;
    }();
};

// Each registered screen and pop-up, loaded on a game that fills every field.
TEST_F(ScreenFonts, EveryScreenAsksOnlyForMappedFamilies)
{
    state = test::sampleGame(7);
    const std::vector<std::string> names = registeredScreenNames();
    ASSERT_NE(std::find(names.begin(), names.end(), "mainrost"), names.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        app.modalHook = [this](Popup& popup) {
            checkFonts(popup);
            popup.done(0);
        };
        if (findScreen(name)->makeScreen) {
            ASSERT_NE(app.switchScreen(name), nullptr);
            checkFonts(app.frame());
        } else {
            ASSERT_TRUE(app.showPopup(name));
        }
        app.modalHook = nullptr;
        settle();
    }
}

}  // namespace
}  // namespace corvale
