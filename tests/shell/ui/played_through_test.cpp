// A whole game as a player meets it, on the real screens: from the title through a quick
// ten-day season, its championship and its off-season to the roster on day 1 of season 2,
// then the game saved on the way is loaded from the title in a fresh App.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "shell/startup.h"
#include "state/number_format.h"
#include "state/tables.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

// A seed and what its season must bring on the way: pop-ups and screens the path meets.
struct PlayedSeed {
    const char* name;
    std::uint64_t seed;
    std::vector<std::string> popups;
    std::vector<std::string> screens;
    int championshipFights;  // the player's bouts in the championship
};

struct PlayedThroughGame : public test::UiFixture,
                           public ::testing::WithParamInterface<PlayedSeed> {
    test::TempFolder saves;
    std::vector<std::string> popups;   // every pop-up shown, in order
    std::vector<std::string> screens;  // every screen switched to, in order
    int dayLogLinesShown = 0;          // result lines the day logs showed
    int bribesPaid = 0;
    int betsPlaced = 0;
    int negotiations = 0;
    int signedSeasons = 0;  // of the last negotiation; 0 = no new contract
    int signedPrice = 0;

    PlayedThroughGame()
    {
        std::string error;
        std::optional<TextLists> real = loadGameLists(CORVALE_SOURCE_DATA_DIR, &error);
        EXPECT_TRUE(real) << error;
        if (real) lists = *real;  // the App reads the fixture's lists by reference
        rng = SeededRandom(GetParam().seed);
        app.setSaveFolder(saves.path());
        app.modalHook = [this](Popup& p) { answer(p); };
    }

    std::string current() const
    {
        return app.currentScreen() ? app.currentScreen()->objectName().toStdString() : "";
    }
    bool shown(const char* name)
    {
        QWidget* w = find(name);
        return w && w->isVisibleTo(app.currentScreen());
    }
    std::string text(const char* name) { return caption(find(name)).toStdString(); }
    void press(const char* name)
    {
        ASSERT_NE(find(name), nullptr) << name << " on " << current();
        click(find(name));
        settle();
        if (screens.empty() || screens.back() != current()) screens.push_back(current());
    }
    // The footer of a hub screen: the day, the season and the manager; the gold.
    void expectFooter()
    {
        EXPECT_EQ(text("Label1"), "Day " + std::to_string(state.calendar.day) + ", Season " +
                                      std::to_string(state.calendar.season) + " - Praetor Varro")
            << current();
        EXPECT_EQ(text("Label2"), goldText(state.ludus.gold)) << current();
    }

    // The player in each pop-up: one sensible click, and the pop-up is closed in any case.
    void answer(Popup& p)
    {
        const std::string name = p.objectName().toStdString();
        popups.push_back(name);
        if (name == "warmod") {
            click(findIn<QWidget>(&p, "Image1"));
        } else if (name == "aflog") {
            click(findIn<QWidget>(&p, "Command1"));  // simulates the rest of the day
            for (int m = 1; m <= 4; ++m) {
                const std::string line =
                    caption(findIn<QWidget>(&p, ("Label" + std::to_string(1 + m)).c_str()))
                        .toStdString();
                if (!line.empty()) ++dayLogLinesShown;
            }
        } else if (name == "contneg") {
            // The longest contract on offer, else no new contract.
            ++negotiations;
            signedSeasons = 0;
            const char* offers[] = {"Label3", "Label1", "Label4", "Label5", "Label6"};
            for (int seasons = 5; seasons >= 1 && signedSeasons == 0; --seasons) {
                QWidget* o = findIn<QWidget>(&p, offers[seasons - 1]);
                if (!o || !o->isEnabled() || !o->isVisibleTo(&p)) continue;
                signedPrice = state.contractOffers[seasons].goldPerSeason;
                click(o);
                signedSeasons = seasons;
            }
            if (signedSeasons == 0) click(findIn<QWidget>(&p, "Label8"));
        } else if (name == "recdraft" || name == "recfree") {
            click(findIn<QWidget>(&p, "Image2"));
        } else if (QWidget* ok = findIn<QWidget>(&p, "Image1")) {
            // boxscore, funeral, questres, specev, specev2, oretire, ygretire: their OK
            click(ok);
        }
        if (p.isVisible()) p.done(0);
    }

    // Opens a pop-up from a button of the current screen and acts in it (then closes it).
    template <typename F>
    void inPopup(const char* button, const std::string& expected, F act)
    {
        bool seen = false;
        app.modalHook = [&](Popup& p) {
            if (p.objectName().toStdString() != expected) {
                answer(p);
                return;
            }
            seen = true;
            act(p);
            if (p.isVisible()) p.done(0);
        };
        press(button);
        app.modalHook = [this](Popup& p) { answer(p); };
        EXPECT_TRUE(seen) << expected;
    }

    // A primary fighter who is there to fight: the one chosen, else the first at home.
    void makeSurePrimaryCanFight()
    {
        const int p = state.ludus.primarySlot;
        if (p >= 1 && !state.roster[p].isEmpty() && state.roster[p].daysAway == 0) return;
        const char* buttons[] = {"Image13", "Image11", "Image25"};
        for (int slot = 1; slot <= RosterSlots; ++slot) {
            if (state.roster[slot].isEmpty() || state.roster[slot].daysAway > 0) continue;
            press(buttons[slot - 1]);
            break;
        }
        ASSERT_GE(state.ludus.primarySlot, 1)
            << "nobody at home to fight on day " << state.calendar.day;
    }

    // One regular day from the roster screen: the day hub (a bet, the bribe when offered), the
    // pre-fight screen, the fight with its box score and day log, back to the roster (or on to
    // the championship after the last day).
    void playDay()
    {
        ASSERT_EQ(current(), "mainrost");
        makeSurePrimaryCanFight();
        const int day = state.calendar.day;
        const int primary = state.ludus.primarySlot;
        const std::string fighter = state.roster[primary].name;
        const int bouts = state.roster[primary].careerWins + state.roster[primary].careerLosses;

        press("Label16");
        ASSERT_EQ(current(), "nextday");
        expectFooter();
        if (state.ludus.gold >= 100) {
            inPopup("Image2", "sched", [&](Popup& p) {
                click(findIn<QWidget>(&p, "Image2"));  // match 1's wagers
                click(findIn<QWidget>(&p, "Image7"));  // 100 on its first side
            });
            EXPECT_EQ(state.rivalMatches[1].betAmount, 100);
            EXPECT_EQ(state.rivalMatches[1].betSide, 1);
            ++betsPlaced;
        }
        if (shown("Image5") && find("Image5")->isEnabled()) {
            const double gold = state.ludus.gold;
            const int offer = state.dayLedger.bribeOffer;
            press("Image5");
            EXPECT_DOUBLE_EQ(state.ludus.gold, gold - offer);
            EXPECT_TRUE(shown("Image16"));
            EXPECT_EQ(text("Label2"), goldText(state.ludus.gold));
            ++bribesPaid;
        }

        press("Image6");
        ASSERT_EQ(current(), "newday");
        const RosterWarrior& f = state.roster[primary];
        EXPECT_EQ(text("Label1"), fighter + "  " + std::to_string(f.careerWins) + "-" +
                                      std::to_string(f.careerLosses) + "-" +
                                      std::to_string(f.careerKills));
        EXPECT_GT(state.dayLedger.attendance, 0);
        press("Image7");
        ASSERT_EQ(current(), "fight");
        EXPECT_EQ(text("Label1"), fighter);

        const std::size_t shownBefore = popups.size();
        press("Image1");  // the whole match, then the day's end
        const std::set<std::string> today(popups.begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                          popups.end());
        EXPECT_TRUE(today.count("boxscore")) << "day " << day;
        EXPECT_TRUE(today.count("aflog")) << "day " << day;
        EXPECT_EQ(state.calendar.day, day + 1);
        EXPECT_EQ(state.rivalMatches[1].betAmount, 0);  // settled by the day log
        // The fighter's record took the bout, unless he died in it.
        if (!today.count("funeral") || state.roster[primary].name == fighter)
            EXPECT_EQ(state.roster[primary].careerWins + state.roster[primary].careerLosses,
                      bouts + 1)
                << "day " << day;
    }
};

TEST_P(PlayedThroughGame, AQuickSeasonFromTheTitleToSeasonTwoAndBackFromTheSaveSlot)
{
    // ---- the title and a new game -----------------------------------------------------------
    ASSERT_NE(app.switchScreen("colin"), nullptr);
    EXPECT_FALSE(find("Label2")->isEnabled());  // nothing saved yet
    press("Label1");
    ASSERT_EQ(current(), "setu");
    QTest::keyClicks(find<QLineEdit>("Text1"), "Varro");
    QTest::keyClick(find<QLineEdit>("Text1"), Qt::Key_Return);
    const int points = state.ui.scratchIndex;
    ASSERT_GT(points, 0);
    const auto ratingSum = [&] {
        return state.manager.loyalty + state.manager.performance + state.manager.development +
               state.manager.healing;
    };
    const int ratingsBefore = ratingSum();
    EXPECT_EQ(text("Label7"), std::to_string(points));
    const char* pluses[] = {"Image10", "Image11", "Image12", "Image13"};
    for (int k = 0; state.ui.scratchIndex > 0 && k < 100; ++k) press(pluses[k % 4]);
    EXPECT_EQ(text("Label7"), "0");
    EXPECT_EQ(ratingSum(), ratingsBefore + points);
    press("Option5");  // the ten-day season
    EXPECT_EQ(state.calendar.seasonEndDay, SeasonEndDayQuick);
    press("Image3");
    ASSERT_EQ(current(), "mainint");
    EXPECT_EQ(state.manager.name, "Varro");
    EXPECT_EQ(state.calendar.seasonEndDay, SeasonEndDayQuick);
    expectFooter();
    EXPECT_EQ(text("Label1"), "Day 1, Season 1 - Praetor Varro");

    // ---- the roster: a primary fighter, a training plan, a quest, a brew ---------------------
    press("Label12");
    ASSERT_EQ(current(), "mainrost");
    expectFooter();
    for (int slot = 1; slot <= RosterSlots; ++slot) ASSERT_FALSE(state.roster[slot].isEmpty());
    press("Image13");
    EXPECT_EQ(state.ludus.primarySlot, 1);
    EXPECT_EQ(text("Label39"), state.roster[1].name);

    inPopup("Image12", "train", [&](Popup& p) {
        findIn<QCheckBox>(&p, "Check1")->click();  // normal strength work
        click(findIn<QWidget>(&p, "Image1"));
    });
    EXPECT_EQ(state.roster[1].trainingStrength, 1);
    EXPECT_GT(state.roster[1].trainingFee, 0);
    EXPECT_TRUE(shown("Image26"));  // the stop-training button

    inPopup("Image22", "questset", [&](Popup& p) { click(findIn<QWidget>(&p, "Label4")); });
    EXPECT_FALSE(state.roster[3].questKind.empty());
    EXPECT_GT(state.roster[3].daysAway, 0);
    EXPECT_TRUE(shown("Label73"));  // his away line

    {
        const double gold = state.ludus.gold;
        const int price = state.brewOffers[1].price;
        ASSERT_LE(price, gold);
        inPopup("Image14", "potion", [&](Popup& p) { click(findIn<QWidget>(&p, "Label14")); });
        EXPECT_EQ(state.roster[1].brewTaken, 1);
        EXPECT_DOUBLE_EQ(state.ludus.gold, gold - price);
        EXPECT_EQ(text("Label2"), goldText(state.ludus.gold));
    }

    // ---- the armory: a weapon for the primary fighter ----------------------------------------
    {
        int cheapest = 0;
        for (int k = 1; k <= 4; ++k) {
            const ShopWeapon& w = state.shopWeapons[k];
            if (w.name.empty() || w.price > state.ludus.gold) continue;
            if (cheapest == 0 || w.price < state.shopWeapons[cheapest].price) cheapest = k;
        }
        ASSERT_NE(cheapest, 0) << "no weapon affordable";
        const ShopWeapon bought = state.shopWeapons[cheapest];
        const double gold = state.ludus.gold;
        inPopup("Image36", "armory", [&](Popup& p) {
            if (!state.roster[1].weaponName.empty()) {
                dialogs.answers.push_back(true);
                click(findIn<QWidget>(&p, "Command4"));  // empties his hand
            }
            click(findIn<QWidget>(&p, ("Image" + std::to_string(1 + cheapest)).c_str()));
            click(findIn<QWidget>(&p, "Image6"));
            click(findIn<QWidget>(&p, "Image1"));
        });
        EXPECT_EQ(state.roster[1].weaponName, bought.name);
        EXPECT_DOUBLE_EQ(state.ludus.gold, gold - bought.price);
        EXPECT_TRUE(shown("Image37"));
        EXPECT_EQ(text("Label2"), goldText(state.ludus.gold));
    }

    // ---- the regular season, saved from the manager screen on day 5 -------------------------
    std::string savedText;
    while (state.calendar.day < state.calendar.seasonEndDay && current() == "mainrost") {
        if (state.calendar.day == 5 && savedText.empty()) {
            press("Label15");
            ASSERT_EQ(current(), "gameopt");
            expectFooter();
            savedText = savedGameText(state);
            press("Image10");
            ASSERT_FALSE(dialogs.messages.empty());
            EXPECT_EQ(dialogs.messages.back().text, "Current Season saved!");
            EXPECT_NE(saves.read(slotFileName(1)), "");
            press("Label12");
            ASSERT_EQ(current(), "mainrost");
        }
        playDay();
        if (HasFatalFailure()) return;
        if (current() == "mainrost") expectFooter();
    }
    ASSERT_FALSE(savedText.empty());
    EXPECT_EQ(state.calendar.day, SeasonEndDayQuick);
    EXPECT_GT(betsPlaced, 0);
    EXPECT_GT(bribesPaid, 0);
    EXPECT_EQ(dayLogLinesShown, 4 * (SeasonEndDayQuick - 1));  // the four rival bouts a day
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "aflog"), SeasonEndDayQuick - 1);
    int leagueBouts = 0;
    for (int i = 1; i <= LeagueSlots; ++i)
        leagueBouts += state.league[i].seasonWins + state.league[i].seasonLosses;
    EXPECT_GT(leagueBouts, 0);

    // ---- the championship ---------------------------------------------------------------------
    ASSERT_TRUE(current() == "champ" || current() == "playsim") << current();
    for (int step = 0; step < 6 && current() != "winner"; ++step) {
        if (current() == "champ") {
            if (shown("Image1"))
                press("Image1");
            else if (shown("Image3"))
                press("Image3");
            else
                press("Image4");
            ASSERT_EQ(current(), "fight");
            press("Image1");
        } else if (current() == "playsim") {
            press("Image2");
            press("Image3");
        } else {
            FAIL() << "unexpected screen in the championship: " << current();
        }
    }
    ASSERT_EQ(current(), "winner");
    ASSERT_FALSE(state.tome[1].isEmpty());
    EXPECT_EQ(state.tome[1].season, 1);
    EXPECT_EQ(text("Label3"), state.tome[1].name);
    EXPECT_EQ(text("Label2"), "The Victor and Ultimate Gladiator Champion of Season 1 is:");

    // ---- the close of the season: retirements, the contract phase ---------------------------
    std::map<std::string, int> ages;  // the school's warriors and their ages in season 1
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (!state.roster[slot].isEmpty()) ages[state.roster[slot].name] = state.roster[slot].age;
    press("Image2");
    ASSERT_EQ(current(), "eos");
    EXPECT_EQ(text("Label2"), goldText(state.ludus.gold));

    // Expired contracts are negotiated until one is signed, leaving one warrior to release as
    // long as another stays under contract.
    const char* negotiate[] = {"Image1", "Image4", "Image11"};
    const char* release[] = {"Image3", "Image10", "Image13"};
    const auto unsettled = [&] {
        int n = 0;
        for (int slot = 1; slot <= RosterSlots; ++slot)
            n += !state.roster[slot].isEmpty() && state.roster[slot].contractSettled == 0;
        return n;
    };
    for (int slot = 1; slot <= RosterSlots && signedSeasons == 0 && unsettled() > 1; ++slot) {
        if (!shown(negotiate[slot - 1])) continue;
        EXPECT_EQ(state.roster[slot].contractSeasons, 0);
        const double gold = state.ludus.gold;
        press(negotiate[slot - 1]);
        EXPECT_EQ(state.roster[slot].contractSettled, 1);
        EXPECT_FALSE(shown(negotiate[slot - 1]));
        if (signedSeasons > 0) {
            EXPECT_EQ(state.roster[slot].contractSeasons, signedSeasons);
            EXPECT_EQ(state.roster[slot].salary, signedPrice);
            EXPECT_DOUBLE_EQ(state.ludus.gold, gold - signedPrice);
        } else {
            EXPECT_EQ(state.roster[slot].contractSeasons, 0);
        }
    }
    EXPECT_GT(negotiations, 0);
    const auto underContract = [&] {
        int n = 0;
        for (int slot = 1; slot <= RosterSlots; ++slot)
            n += !state.roster[slot].isEmpty() && state.roster[slot].contractSeasons > 0;
        return n;
    };
    std::string released;
    for (int slot = RosterSlots; slot >= 1; --slot) {
        const RosterWarrior& w = state.roster[slot];
        if (!shown(release[slot - 1]) || underContract() - (w.contractSeasons > 0) < 1) continue;
        released = w.name;
        dialogs.answers.push_back(true);
        press(release[slot - 1]);
        EXPECT_TRUE(state.roster[slot].isEmpty());
        EXPECT_FALSE(shown(release[slot - 1]));
        ages.erase(released);
        break;
    }
    EXPECT_FALSE(released.empty());
    EXPECT_EQ(text("Label2"), goldText(state.ludus.gold));

    // ---- the draft, the new season, the manager's development --------------------------------
    press("Image7");
    if (current() == "eos2") {
        const std::string recruit = state.draftRecruits[1].name;
        press("Image1");
        bool joined = false;
        for (int slot = 1; slot <= RosterSlots; ++slot)
            joined = joined || state.roster[slot].name == recruit;
        EXPECT_TRUE(joined) << recruit;
    }
    ASSERT_EQ(current(), "nextse");
    EXPECT_EQ(state.calendar.season, 2);
    press("Image2");
    ASSERT_EQ(current(), "setu2");
    const int loyalty = state.manager.loyalty;
    const int developmentPoints = state.manager.ratingPointsNextSeason;
    press("Image10");
    if (developmentPoints > 0 && loyalty < 20) EXPECT_EQ(state.manager.loyalty, loyalty + 1);
    press("Image3");

    // ---- the roster on day 1 of season 2 -----------------------------------------------------
    ASSERT_EQ(current(), "mainrost");
    expectFooter();
    EXPECT_EQ(text("Label1"), "Day 1, Season 2 - Praetor Varro");
    EXPECT_EQ(state.calendar.day, 1);
    int kept = 0;
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        const RosterWarrior& w = state.roster[slot];
        auto it = ages.find(w.name);
        if (w.isEmpty() || it == ages.end()) continue;
        ++kept;
        EXPECT_EQ(w.age, it->second + 1) << w.name;
        EXPECT_EQ(w.seasonWins + w.seasonLosses, 0) << w.name;
    }
    EXPECT_GT(kept, 0);
    EXPECT_EQ(state.tome[1].season, 1);
    EXPECT_TRUE(state.tome[2].isEmpty());
    // The champion is in the Tome, read from the manager screen.
    press("Label15");
    ASSERT_EQ(current(), "gameopt");
    press("Image16");
    ASSERT_EQ(current(), "tomechamp");
    const TomeEntry& champion = state.tome[1];
    EXPECT_EQ(text("Label1"),
              champion.name + " - Season 1, Season Rec: " + std::to_string(champion.careerWins) +
                  "-" + std::to_string(champion.careerLosses) + "-" +
                  std::to_string(champion.careerKills));
    EXPECT_EQ(text("Label2"), "");

    // ---- a fresh game loads the save from the title ------------------------------------------
    GameState fresh;
    SeededRandom freshRng(99);
    App again(fresh, freshRng, lists, pacer, audio, dialogs, CORVALE_SOURCE_DATA_DIR);
    again.setSaveFolder(saves.path());
    ASSERT_NE(again.switchScreen("colin"), nullptr);
    QWidget* loadGame = again.currentScreen()->findChild<QWidget*>("Label2");
    ASSERT_NE(loadGame, nullptr);
    EXPECT_TRUE(loadGame->isEnabled());
    bool offered = false;
    again.modalHook = [&](Popup& p) {
        EXPECT_EQ(p.objectName(), "savegame");
        offered = caption(findIn<QWidget>(&p, "Label1")) == "Varro";
        click(findIn<QWidget>(&p, "Label1"));
        if (p.isVisible()) p.done(0);
    };
    click(loadGame);
    settle();
    EXPECT_TRUE(offered);
    ASSERT_NE(again.currentScreen(), nullptr);
    EXPECT_EQ(again.currentScreen()->objectName(), "mainrost");
    EXPECT_EQ(savedGameText(fresh), savedText);

    // The season brought what this seed is chosen for.
    // (A change to the game's draws changes what a seed brings: the messages list what came.)
    const PlayedSeed& c = GetParam();
    const auto joined = [](const std::vector<std::string>& names) {
        std::string all;
        for (const std::string& n : names) all += n + " ";
        return all;
    };
    for (const std::string& p : c.popups)
        EXPECT_NE(std::find(popups.begin(), popups.end(), p), popups.end())
            << p << " not among the pop-ups: " << joined(popups);
    for (const std::string& s : c.screens)
        EXPECT_NE(std::find(screens.begin(), screens.end(), s), screens.end())
            << s << " not among the screens: " << joined(screens);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "fight") - (SeasonEndDayQuick - 1),
              c.championshipFights);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PlayedThroughGame,
    ::testing::Values(PlayedSeed{"RetirementAndMissionReward",
                                 70,
                                 {"questres", "funeral", "specev2", "oretire", "contneg"},
                                 {"champ", "winner", "eos", "eos2", "nextse", "setu2"},
                                 1},
                      PlayedSeed{"SuspensionAndFunerals",
                                 4,
                                 {"questres", "funeral", "specev", "specev2", "contneg"},
                                 {"champ", "eos2"},
                                 1},
                      PlayedSeed{
                          "ThePlayersFinal", 1234, {"questres", "contneg"}, {"champ", "eos2"}, 2},
                      PlayedSeed{"TheRivalsChampionship", 3, {"oretire"}, {"playsim", "eos2"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
