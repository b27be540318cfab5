// The figures the screens show read as written: on each screen, every label that shows a
// figure draws it as a lining figure (no 7 that reads as a J), and every label in the round
// gothic draws its figures in the face chosen for them and keeps its blackletter words.

#include <gtest/gtest.h>

#include <QLabel>
#include <set>
#include <string>
#include <vector>

#include "newgame/new_world.h"
#include "platform/fonts.h"
#include "support/ui_figures.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

// The round gothic draws its words in Hamlet, blackletter, and its figures in Jessen, whose
// figures are lining.
constexpr const char* WordFace = "Hamlet";
constexpr const char* FigureFace = "Jessen";

// A new world whose figures are full of sevens: 1,275 gold, 27 Influence, records of
// 17-7-0, a fee of 75, favours of 7 days for 27, league stats of 77.
class ScreenFigures : public test::UiFixture {
protected:
    void SetUp() override
    {
        generateNewWorld(state, rng, lists);
        state.manager.name = "Varro";
        state.calendar.day = 17;
        state.calendar.season = 7;
        state.ludus.gold = 1275;
        state.ludus.influence = 27;
        state.ludus.primarySlot = 1;
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            RosterWarrior& w = state.roster[slot];
            w.seasonWins = w.careerWins = 17;
            w.seasonLosses = w.careerLosses = 7;
            w.trainingFee = 75;
        }
        for (int j = 1; j <= LeagueSlots; ++j) {
            LeagueWarrior& w = state.league[j];
            w.strength = w.speed = 77;
            w.seasonWins = 7;
        }
        state.favorOffers[1] = {"Conditional Bribes", "Gain gold", 7, 27};
        state.favorOffers[2] = {"Rig The Match", "Weaken a foe", 17, 7};
        state.ui.trainingSlot = 1;
        app.frame().show();
    }

    // Checks every label below `root`; returns the names of those that show a figure.
    static std::set<std::string> checkLabels(QWidget* root)
    {
        std::set<std::string> withFigures;
        for (QLabel* label : root->findChildren<QLabel*>()) {
            const QString text = label->text();
            const std::string name = label->objectName().toStdString();
            if (test::hasFigure(text)) {
                withFigures.insert(name);
                for (const std::string& misread : test::misreadFigures(label->font(), text))
                    ADD_FAILURE() << name << ": " << misread;
            }
            if (label->font().family() != FontTypographerRotunda.name()) continue;
            for (int i = 0; i < text.size(); ++i) {
                if (!text[i].isLetterOrNumber()) continue;
                const QString face = test::drawingFace(label->font(), text, i);
                const char* wanted = text[i].isDigit() ? FigureFace : WordFace;
                EXPECT_TRUE(face.startsWith(QString(wanted) + " ", Qt::CaseInsensitive))
                    << name << ": '" << text.mid(i, 1).toStdString() << "' of \""
                    << text.toStdString() << "\" in " << face.toStdString();
            }
        }
        return withFigures;
    }
};

struct ScreenCase {
    const char* screen;
    bool popup;
    // Labels that must be among those showing a figure.
    std::vector<std::string> figures;
};

TEST_F(ScreenFigures, EveryFigureOnTheScreensReadsAsWritten)
{
    const std::vector<ScreenCase> cases = {
        // the hub status bar's gold and Influence, the roster's records
        {"mainrost", false, {"Label2", "Label13", "Label71", "Label1"}},
        // the training fee
        {"train", true, {"Label8", "Label3"}},
        // the day hub's records, the standings' numbers, the favours' days and costs
        {"nextday", false, {"Label2", "Label13", "Label31"}},
        {"standing", false, {"Label36", "Label9", "Label22", "Label40"}},
        {"favors", false, {"Label22", "Label19", "Label9", "Label8"}},
        // the schedule's match titles, the champion's season
        {"sched", true, {"Label2"}},
        {"winner", false, {"Label2"}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        std::set<std::string> shown;
        if (c.popup) {
            app.modalHook = [&](Popup& p) {
                shown = checkLabels(&p);
                p.done(0);
            };
            ASSERT_TRUE(app.showPopup(c.screen));
            app.modalHook = nullptr;
        } else {
            ASSERT_NE(app.switchScreen(c.screen), nullptr);
            shown = checkLabels(app.currentScreen());
        }
        settle();
        for (const std::string& name : c.figures)
            EXPECT_TRUE(shown.count(name)) << name << " shows no figure";
    }
}

}  // namespace
}  // namespace corvale
