/*
 * Holds the text of the help pages in one constant table and finds a page in it by name. The table
 * is built inside helpPages() on the first call, and later calls hand out that same table.
 * findHelpPage() reads it through helpPages() too, so no set-up call is needed and either function
 * may come first. What they return points into the shared table: callers neither own it nor free
 * it, and may keep it while the program runs normally. Titles and paragraphs are views of string
 * literals, so the letters themselves are not copied into the pages.
 */
#include "hub/help_texts.h"

namespace corvale {

// The vector is handed out by const reference, so each caller reads the same pages. Storing the
// result in a plain vector variable would copy the pages and their paragraph lists, so bind it to
// a const reference instead. Going through a function rather than a global variable also means
// that code running during program start-up can ask for a page: the table is built at the moment
// it is first needed, whatever order the source files are initialised in.
const std::vector<HelpPage>& helpPages()
{
    // Each entry gives the name, the title, the paragraph list and, where wanted, the resizable
    // flag; help3, help12 and help13 set it to true, the others leave it out and keep the default
    // false. Neighbouring literals without a comma between them are joined into one paragraph, so
    // help1 has six paragraphs although it is written on many more lines. A comma dropped between
    // two paragraphs still compiles and silently merges them, and each piece that continues on the
    // next line must keep its closing space, or two words run together.
    static const std::vector<HelpPage> pages = {
        {"help1",
         "Your Manager Ratings",
         {"You have four ratings as a manager: Loyalty, Performance, Development and Healing. "
          "Each ranges from 1 to 20, and you share 20 points among them as you begin.",
          "Your ratings change slowly over the seasons through your actions and decisions. None "
          "of them decides success on its own; they only tip the odds in your favour.",
          "Loyalty: how willing your warriors are to re-sign when their contracts end and to "
          "stay with you through hard times, and how well you handle warriors with attitude "
          "problems.",
          "Performance: your warriors are now and then inspired and gain minor stat bonuses "
          "during combat; their results are steadier, and mediocre fighters do better than they "
          "otherwise would.",
          "Development: how fast and how far your young warriors develop. A low value can keep "
          "some of them from ever reaching their full potential.",
          "Healing: occasionally lessens an injury, or shortens the time a warrior is hurt after "
          "a moderate or minor injury."}},
        {"help2",
         "Promoting Your Matches",
         {"Influence buys advertising for your matches, which may raise what the Arenamasters "
          "pay you. Each option is bought with its check box.",
          "Results vary widely and the listed rates are a guide only. Good attendance can pay "
          "well without any advertising, and your promotion comes on top of the stadium's own "
          "amounts.",
          "In each box the first number is the percentage effect on your earnings, the second "
          "the effect on attendance, and the third the Influence it costs.",
          "The bottom two options can raise the chance that the King attends, which multiplies "
          "your earnings 2 to 10 times. Otherwise the King comes only rarely."}},
        {"help3",
         "About Brews",
         {"Brews raise a fighter's abilities for a time, faster than any training can. Overuse "
          "can have dangerous and even lethal side effects.",
          "Click a brew's name and your warrior drinks it.",
          "Bonus is the usual percentage range of the brew's effect on the physical stats, never "
          "on Intangibles. The real effect may be smaller or larger, may be nothing at all, or "
          "on rare occasions very strong.",
          "Danger is rolled against a 100-sided die for the chance of a side effect. Most side "
          "effects are minor; the drastic ones are rare and strike warriors with low Durability "
          "or Strength."},
         true},
        {"help6",
         "Warrior Barracks",
         {"Your Primary Fighter is shown at the top with his stats, his win/loss/kill record "
          "and his status. He is the one who fights your bouts.",
          "Warrior ratings generally run from 1 to 200. Click a warrior's name to rename him "
          "(20 characters at most).",
          "The Brew icon next to the Primary Fighter buys brews; only the Primary Fighter may "
          "drink one.",
          "Assign Primary Fighter moves a warrior into the primary slot. The Primary Fighter may "
          "not be trained or released.",
          "Train Warrior helps a warrior reach his potential, and can be costly.",
          "Release Warrior lets him go at once: the current year's money is not returned, and "
          "the remaining years of his contract are paid out.",
          "Strength: physical strength and damage in combat. Speed: avoiding blows. Agility: the "
          "chance of extra attacks.",
          "Durability: energy through the season and avoiding injuries. Intangibles: staying out "
          "of trouble outside the arena and flexibility in contract talks."}},
        {"help7",
         "Standings and News",
         {"The standings list the league by points, with your best-placed warrior at the top "
          "(your Primary Fighter while none of your warriors has points).",
          "A win is worth 1 point and a kill 1 point; a loss earns nothing.",
          "At the end of the season the 4 warriors with the most points enter the "
          "single-elimination championship. Kills break ties, then a random draw.",
          "Reaching the playoffs pays 250 gold, and winning the championship 1,000 gold.",
          "The headline at the top reports the news and a highlight match of the previous "
          "day."}},
        {"help8",
         "The Arenamaster's Basilica",
         {"This screen shows your next opponent with his stats and status.",
          "Start Season Day begins today's match and simulates the rest of the day. View "
          "Today's Schedule shows the other match-ups and lets you place side bets.",
          "The bribe icon shows the gold your opponent asks to lay down: he still fights, but "
          "his chance to hit is much reduced. A bribe is offered only sometimes, by luck, and "
          "more often by warriors with low Intangibles.",
          "All your warriors are listed, your Primary Fighter highlighted, so you can compare "
          "them with the challenger.",
          "Secret Objectives: short to medium goals, such as collecting gold or winning matches, "
          "that pay special bonuses. Your progress is tracked here.",
          "Special Matches: on some days the match is of a special type, shown here, with good "
          "or bad effects."}},
        {"help9",
         "About Training",
         {"Training at a city facility costs gold. You make one choice in each stat category: "
          "Normal, or Intensive, which is slightly more effective and dearer.",
          "Normal training may raise a stat by 1 point, partly by luck and partly through the "
          "warrior's hidden Potential. Intensive training may raise it by more on rare "
          "occasions.",
          "A warrior in training may not fight or be released. The Cancel button under the "
          "training icon ends the training; otherwise it goes on, and is charged, every "
          "day."}},
        {"help10",
         "The Free Warrior Pool",
         {"Free warriors are unsigned warriors with league experience, listed with their name "
          "and career record as wins-losses-kills.",
          "None can be signed while all your roster slots are filled. Signing costs the "
          "warrior's 1-season asking price, and his contract lasts only for the rest of the "
          "current season.",
          "They are usually more experienced, older and of less Potential. Use them to rest your "
          "top fighters, to fill in for killed or injured warriors, or to give young fighters "
          "time.",
          "The list refills to 5 at the start of each season."}},
        {"help11",
         "The Schedule and Betting",
         {"This screen lists today's match-ups with each warrior's stats and record.",
          "To bet, click the Place Bet icon of a match, then the amount in the column of the "
          "warrior you expect to win. Only one side of a match can be backed.",
          "Odds of 0.6 to 1 win 60% of your stake; 1 to 1 wins the stake; 2 to 1 and 3 to 1 win "
          "twice and three times the stake. A lost bet loses the whole stake. The higher odds "
          "belong to the underdog.",
          "All bets are settled at the end of the day, when the league matches are simulated, "
          "so keep the gold to cover your losses at hand. A manager bankrupted by gambling "
          "could be thrown out of the league!"}},
        {"help12",
         "The Back Alleyway",
         {"Secret favours are bought with Influence, and each lists its effect. They cost more "
          "than brews, but are less risky in the long term.",
          "There is a very small risk of being caught cheating, which may bring punishments or "
          "fines.",
          "A favour's effect lasts its listed number of days, and only one favour can be in "
          "force at a time.",
          "The favours not chosen change at the beginning of every season. After you choose "
          "one, two new ones rotate in when its time runs out."},
         true},
        {"help13",
         "The Contract Phase",
         {"Each warrior is listed with his stats and the seasons left on his contract.",
          "A warrior whose contract has expired can be offered a new one, and he may accept with "
          "terms of his own. Longer contracts cost less per year, but the money is owed even if "
          "the warrior is released or sold, and half of the total if he is killed (paid to his "
          "family).",
          "Whether he re-signs depends on his last season, how much he was used, his "
          "development, your school's results, your Loyalty and luck. His Intangibles tell how "
          "hard the talks will be, and some refuse outright.",
          "A warrior not re-signed before you leave this screen is lost. Slots must be empty "
          "when you leave it to take part in the War Academy Draft Phase that follows."},
         true},
        {"help14",
         "The Draft Phase",
         {"New academy warriors are shown with their scouted stats and a scout's note, the "
          "academy scout's own opinion.",
          "Sign a warrior by clicking the small scroll next to him.",
          "Academy contracts are always 1 season at 100 Gold for the first year; re-signing him "
          "later is up to you.",
          "Academy warriors tend to have somewhat higher Potential than others, though there "
          "are some busts among them."}},
        {"help15",
         "Soul Quests",
         {"A Soul Quest sends a warrior to dangerous lands instead of training. While he is "
          "away he can neither fight nor train.",
          "Each place is rated for Danger (1-100) and for Glory, which raises the gold and the "
          "rating gains at the end of the quest.",
          "On his return the warrior usually gains stat bonuses, sometimes more than training "
          "gives, and overall faster. He risks injury and, rarely, death. Warriors sometimes "
          "bring back gold."}},
        {"help16",
         "Arena Upgrades",
         {"Arenas in several cities open to you as your career wins grow. Each level pays "
          "higher purses and holds larger crowds. You start at the lowest level.",
          "To reach a level you need the city's minimum career wins, shown on the manager "
          "screen, and must pay its gold price. You can move up only from the level below, by "
          "clicking the icon next to it.",
          "The minimum attendance of a match is generally 1/4 of the arena's capacity."}},
    };
    // The table is static, so the reference stays good after the return; with an ordinary local
    // vector it would dangle. The amounts quoted in the paragraphs, such as the 250 and 1,000 gold
    // in help7 or the 20 rating points in help1, are plain words and are not read from the game's
    // tables. Whoever changes such a rule has to change the sentence here by hand as well.
    return pages;
}

// Walks the table from the front and compares names, which is cheap enough for so short a list and
// does not depend on the pages being in order. The name must match exactly, capitals included:
// "help6" gives the Warrior Barracks page, while "Help6" gives nullptr. The hub screens name their
// pages in HubScreens (help2, help6, help7, help8 and help12), so renaming one of those entries
// means changing the name there too, or the lookup finds nothing.
const HelpPage* findHelpPage(std::string_view name)
{
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local object that is gone once the function ends, instead of the entry in the
    // shared table.
    for (const HelpPage& page : helpPages()) {
        // Whole names are compared, not beginnings, so "help1" does not stop at "help10" or
        // "help16", nor the other way round. Should two entries ever carry the same name, the
        // earlier one is returned and the later one can't be reached through this function.
        if (page.name == name) return &page;
    }
    // Reached for a name outside the table. That includes "help4" and "help5", since the numbering
    // jumps from help3 to help6, and the empty name that HubScreens uses for a screen with no help
    // button. Callers must test the pointer before using it.
    return nullptr;
}

}  // namespace corvale
