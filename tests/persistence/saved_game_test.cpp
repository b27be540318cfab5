/*
 * Checks the saved game format from both ends: sample, generated and hand-set GameState values go
 * through savedGameText or writeSavedGame and come back through parseSavedGame or readSavedGame,
 * and the result is compared as state, as text or as bytes. One table fixes the kind of every item
 * on every line, and later tables hold damaged texts and impossible values that the load must
 * refuse. Refusal tests load into a filled state and compare it with a copy taken before, so a
 * load that stops halfway would show. The file tests work in a TempFolder, where slot n is the
 * file "coln.sav". Tests that swap single items rely on sample texts without commas, because they
 * split lines at each comma.
 */
#include "persistence/saved_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>
#include <vector>

#include "newgame/new_world.h"
#include "persistence/day_notes.h"
#include "persistence/sample_game.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/random.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

using test::sampleGame;
using test::TempFolder;

// Splits at CR LF and drops the pair. A line end at the very end of the text adds no empty line
// after it, so the size of the result is the number of lines: "a\r\nb\r\n" gives "a" and "b". An
// empty line in the middle is kept, and an empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // A last piece without a line end still counts as a line, so "a\r\nb" also gives two. The
        // number of lines therefore does not prove that the last one is closed; the line end test
        // looks at that by itself.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // Steps over both characters of the pair. A step of one would leave the line feed at the
        // front of the next line.
        start = end + 2;
    }
    return lines;
}

// Kinds of the items of statements 1 to 134 (T text, s 16-bit, i 32-bit, f real, e empty);
// statements 133 and 134 are written once per Memorial and Tome entry.
const char* const kStatementKinds[] = {
    "Tiieiiifs",
    "TTssss",
    "TTTTTTTTTT",
    "ssssssssss",
    "TTTTssss",
    "ssssssss",
    "ssss",
    "TTT",
    "ssssss",
    "ssssss",
    "sTTTT",
    "sssiiii",
    "iii",
    "Tiiiiii",
    "iiiii",
    "iiii",
    "iiii",
    "iifiii",
    "iiiiii",
    "iiiiii",
    "iiiii",
    "iTTT",
    "TTTiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iiiTTT",
    "iiiiii",
    "iiiiii",
    "TTTTTTTTT",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "TTTTTTTTT",
    "iiiiiiiii",
    "TTTTTiiiii",
    "iiiiiiiiii",
    "iiiiiiiiii",
    "iiiiiiiiii",
    "iiiiiiiiii",
    "iiiii",
    "iiiii",
    "iiiiii",
    "iiiTTTTTT",
    "TTT",
    "sss",
    "sssss",
    "sssss",
    "sssssssss",
    "iiiiiiiiii",
    "iiiiiTTTTTTTTTT",
    "TTTTT",
    "iiiiiiiiii",
    "iiiiiTTTTTTTTTT",
    "TTTTT",
    "iiii",
    "iiii",
    "iiiii",
    "TTT",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iiii",
    "iiiiii",
    "iii",
    "iiiiii",
    "iiiiii",
    "iii",
    "iiiiii",
    "iiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iiiiii",
    "iii",
    "TTi",
    "TTTTii",
    "ii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiiiiii",
    "iiiiii",
    "iiiiii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "iii",
    "i",
    "TTTT",
    "TTTT",
    "TTT",
    "iii",
    "TTT",
    "sss",
    "sss",
    "sss",
    "sss",
    "ii",
    "ii",
    "TiiiT",
    "Tiiii",
};

// Compares the layout that the saved game code reports with the table above, so a change of order,
// kind or count on any line fails here with its 1-based line number.
TEST(SavedGameLayout, StatementsLinesAndKinds)
{
    ASSERT_EQ(std::size(kStatementKinds), 134u);
    std::vector<std::string> expected;
    for (int i = 0; i < 132; ++i) expected.push_back(kStatementKinds[i]);
    for (int i = 0; i < 50; ++i) expected.push_back(kStatementKinds[132]);
    for (int i = 0; i < 50; ++i) expected.push_back(kStatementKinds[133]);

    const auto layout = savedGameLayout();
    // Stops the test here on a wrong line count, because the loop below uses the line number as an
    // index into the expected kinds.
    ASSERT_EQ(layout.size(), static_cast<std::size_t>(SavedGameLines));
    std::size_t items = 0;
    for (std::size_t line = 0; line < layout.size(); ++line) {
        std::string kinds;
        // The enumerator's number picks the letter, so this line depends on the order in
        // SavedItemKind: 0 text, 1 16-bit, 2 32-bit, 3 real, 4 empty. Reordering the enum without
        // this string would make each line look wrong.
        for (SavedItemKind k : layout[line]) kinds += "Tsife"[static_cast<int>(k)];
        EXPECT_EQ(kinds, expected[line]) << "line " << line + 1;
        items += layout[line].size();
    }
    EXPECT_EQ(items, static_cast<std::size_t>(SavedGameItems));
}

// Looks at each byte instead of splitting, since splitLines would hide a lone line feed inside a
// line. Each LF must follow a CR and each CR must come before an LF; with that pairing proven, the
// count of line feeds is the count of lines.
TEST(SavedGameText, EveryLineEndsWithCarriageReturnAndLineFeed)
{
    const std::string text = savedGameText(sampleGame(7));
    // The next line subtracts 2 from an unsigned size, which would wrap to a huge position on a
    // text shorter than that.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lineEnds;
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
        }
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n');
        }
    }
    EXPECT_EQ(lineEnds, static_cast<std::size_t>(SavedGameLines));
}

// The parameter is the seed for sampleGame, so each instance runs the same steps over a different
// filled state.
class SavedGameRoundTrip : public ::testing::TestWithParam<std::uint64_t> {};

// Saves, loads and saves again in slot 2. Equal states show that the load lost nothing the
// comparison covers, and equal bytes show that a loaded game is written just as the first one was,
// so repeated saving cannot drift.
TEST_P(SavedGameRoundTrip, SaveLoadSaveIsByteIdentical)
{
    const GameState original = sampleGame(GetParam());
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSavedGame(original, folder.path(), 2, &error)) << error;
    const std::string first = folder.read("col2.sav");

    GameState loaded;
    ASSERT_TRUE(readSavedGame(loaded, folder.path(), 2, &error)) << error;
    EXPECT_TRUE(loaded == original);
    // Gold and Influence are compared again by themselves, although the whole state was compared
    // just before, so that a failure in one of these figures shows its two values.
    EXPECT_DOUBLE_EQ(loaded.ludus.gold, original.ludus.gold);
    EXPECT_EQ(loaded.ludus.influence, original.ludus.influence);

    ASSERT_TRUE(writeSavedGame(loaded, folder.path(), 2, &error)) << error;
    EXPECT_EQ(folder.read("col2.sav"), first);
}

// The generator turns 42 into "seed42". Test names may hold only letters, digits and underscores
// and must differ within a suite, so a new seed has to be a value not yet listed.
INSTANTIATE_TEST_SUITE_P(Seeds, SavedGameRoundTrip, ::testing::Values(1u, 2u, 3u, 42u, 20260101u),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

// A world as a new game makes it, from the game's own lists, for each season length.
class GeneratedWorldRoundTrip : public ::testing::TestWithParam<int> {};

// Takes the state from generateNewWorld instead of sampleGame, so the names, prices and texts come
// from the real lists in the source data folder. The parameter is the last day of the season.
// Twenty seeds run inside one test, and the first fatal failure ends them all.
TEST_P(GeneratedWorldRoundTrip, SaveLoadSaveIsByteIdentical)
{
    std::string error;
    const std::optional<TextLists> lists = loadTextLists(CORVALE_SOURCE_DATA_DIR, &error);
    // Without the lists there is nothing to generate from, and the loop dereferences the optional
    // on each pass, so the test must stop here.
    ASSERT_TRUE(lists) << error;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameState world;
        // The manager, the season length and the battle attitude are set by hand before the world
        // is generated around them. The load refuses values outside its rules, such as a season
        // that ends on day 12, so what is set here has to be valid as well.
        world.manager.name = "Aurelia Vex";
        world.manager.loyalty = 8;
        world.manager.performance = 4;
        world.manager.development = 5;
        world.manager.healing = 3;
        world.calendar.seasonEndDay = GetParam();
        world.dayLedger.battleAttitude = 2;
        SeededRandom rng(seed);
        generateNewWorld(world, rng, *lists);

        // A new folder for each seed keeps one seed's file from standing in for the next one's.
        TempFolder folder;
        ASSERT_TRUE(writeSavedGame(world, folder.path(), 1, &error)) << error;
        const std::string first = folder.read("col1.sav");
        GameState loaded;
        ASSERT_TRUE(readSavedGame(loaded, folder.path(), 1, &error)) << error;
        // Writes the loaded state to text in memory and compares it with the file, which also ties
        // the two writers together: writeSavedGame must put on disk just what savedGameText
        // returns.
        EXPECT_EQ(savedGameText(loaded), first);
        EXPECT_EQ(loaded.ludus.gold, world.ludus.gold);
        EXPECT_EQ(loaded.ludus.influence, world.ludus.influence);
        ASSERT_TRUE(writeSavedGame(loaded, folder.path(), 1, &error)) << error;
        EXPECT_EQ(folder.read("col1.sav"), first);
    }
}

// The three season lengths become test names such as "last_day_11".
INSTANTIATE_TEST_SUITE_P(SeasonLengths, GeneratedWorldRoundTrip, ::testing::Values(11, 16, 21),
                         [](const auto& info) { return "last_day_" + std::to_string(info.param); });

// Pins the written form against literal text, which a round trip cannot do: a writer and a reader
// that agreed on a wrong form would still pass there.
TEST(SavedGameText, FirstLineOfAManager)
{
    GameState s;
    s.manager.name = "Marcus";
    s.manager.loyalty = 8;
    s.manager.performance = 4;
    s.manager.development = 5;
    s.manager.healing = 3;
    s.ludus.influence = 15;
    const auto lines = splitLines(savedGameText(s));
    // Must hold before lines are picked by number, since the test reaches as far as index 182.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(SavedGameLines));
    // The fourth item has the empty kind, so nothing stands between its commas, yet it still takes
    // its place. Influence is the eighth item and a real, but 15 is written without a decimal
    // point. The number 9 in the count of items includes the empty one.
    EXPECT_EQ(lines[0], "\"Marcus\",8,4,,5,3,0,15,0");
    // Nothing bought: ten empty texts.
    EXPECT_EQ(lines[2], "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    // Free Memorial and Tome entries.
    EXPECT_EQ(lines[132], "\"\",0,0,0,\"\"");
    EXPECT_EQ(lines[182], "\"\",0,0,0,0");
}

// One amount of gold and the exact characters the file must hold for it. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct RealCase {
    const char* name;
    double value;
    const char* written;
};

// Each instance puts one amount into an otherwise ordinary sample and checks both directions, the
// characters written and the value read back.
class SavedGameReal : public ::testing::TestWithParam<RealCase> {};

// Gold is item 3 of line 18.
TEST_P(SavedGameReal, GoldIsWrittenPlainAndReadBackExactly)
{
    GameState s = sampleGame(11);
    s.ludus.gold = GetParam().value;
    const std::string text = savedGameText(s);
    const auto lines = splitLines(text);
    const std::string& line = lines[17];
    // The inner find gives the first comma, the outer one the second, and the final + 1 the start
    // of item 3. In "7,3,1234.5,4" a is 4, the next comma is at 10, and 10 - 4 = 6 characters give
    // "1234.5". The two items before are whole numbers, so no quoted comma can shift the count.
    const std::size_t a = line.find(',', line.find(',') + 1) + 1;
    EXPECT_EQ(line.substr(a, line.find(',', a) - a), GetParam().written);

    GameState back;
    std::string error;
    ASSERT_TRUE(parseSavedGame(text, back, &error)) << error;
    // The comparison is exact, with no tolerance, so the written digits must be enough to rebuild
    // the same double. Minus zero is written as "0" and is expected back as plain zero.
    EXPECT_EQ(back.ludus.gold, GetParam().value == 0 ? 0.0 : GetParam().value);
}

// The sum 0.1 + 0.2 is not the double nearest to 0.3, and it takes all 17 digits to read back as
// itself. The large case must come out as sixteen plain digits and not with an exponent, and minus
// zero must lose its sign.
INSTANTIATE_TEST_SUITE_P(Values, SavedGameReal,
                         ::testing::Values(RealCase{"whole", 1500, "1500"},
                                           RealCase{"half", 1234.5, "1234.5"},
                                           RealCase{"below_one", 0.25, "0.25"},
                                           RealCase{"negative", -37.75, "-37.75"},
                                           RealCase{"minus_zero", -0.0, "0"},
                                           RealCase{"tenths_sum", 0.1 + 0.2, "0.30000000000000004"},
                                           RealCase{"large", 1e15, "1000000000000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A locale that writes numbers the continental way: 1.234,5.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit '3': numpunct reads each character of this string
    // as a group size, so this asks for groups of three.
    std::string do_grouping() const override { return "\3"; }
};

// Writes and parses while the comma locale is the global one, so both directions are covered. With
// the locale in use, 1234.5 would become "1.234,5", whose comma would also split it into two
// items.
TEST(SavedGameText, NumbersIgnoreTheLocale)
{
    // Replaces only the number punctuation of the classic locale and keeps the old global locale
    // for later. The locale owns the facet made with new and deletes it, so nothing here does.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    GameState s = sampleGame(5);
    s.ludus.gold = 1234.5;
    s.roster[1].salary = 1500000;
    const std::string text = savedGameText(s);
    GameState back;
    // The result is only kept here and checked further down. A failed ASSERT leaves the function
    // at once, and the comma locale would then stay in force for the tests that follow.
    const bool read = parseSavedGame(text, back, nullptr);
    std::locale::global(previous);
    EXPECT_NE(text.find(",1234.5,"), std::string::npos);
    // The salary is the first item on its line, so the line feed before it and the comma after it
    // show that no thousands separator was put in.
    EXPECT_NE(text.find("\n1500000,"), std::string::npos);
    ASSERT_TRUE(read);
    EXPECT_EQ(back.ludus.gold, 1234.5);
    EXPECT_EQ(back.roster[1].salary, 1500000);
}

// A quote would end its text early and a line end would add a line, so the writer drops these
// characters. They are removed and not replaced: the name with a quote, a CR and an LF inside
// comes back as "Marcus".
TEST(SavedGameText, TextsThatWouldBreakTheFileAreCleaned)
{
    GameState s = sampleGame(9);
    s.manager.name = "Ma\"rc\r\nus";
    s.roster[2].name = "Quintus \"the Bull\"";
    s.memorial[50].fate = "line\nbreak";
    const std::string text = savedGameText(s);
    EXPECT_EQ(splitLines(text).size(), static_cast<std::size_t>(SavedGameLines));
    GameState back;
    std::string error;
    ASSERT_TRUE(parseSavedGame(text, back, &error)) << error;
    EXPECT_EQ(back.manager.name, "Marcus");
    EXPECT_EQ(back.roster[2].name, "Quintus the Bull");
    EXPECT_EQ(back.memorial[50].fate, "linebreak");
    // The Tome is written after the changed Memorial entry, so an equal Tome shows that nothing
    // behind the cleaned texts has shifted.
    EXPECT_EQ(back.tome, s.tome);
    EXPECT_EQ(savedGameSafeText("a\"b\rc\nd"), "abcd");
}

// A comma parts items only outside quotes, so unlike quotes and line ends it is kept. Comparing
// the whole state as well shows that the items after the name still land in their fields.
TEST(SavedGameText, NameWithACommaIsReadBackWhole)
{
    GameState s = sampleGame(3);
    s.manager.name = "Gaius, the Elder";
    GameState back;
    ASSERT_TRUE(parseSavedGame(savedGameText(s), back, nullptr));
    EXPECT_EQ(back.manager.name, "Gaius, the Elder");
    EXPECT_TRUE(back == s);
}

// The day's notes carry names that hold the notes' own separators, and the file keeps its
// shape: the notes are one quoted text in the place of the spare text.
TEST(SavedGameDayNotes, CarryAnyNameTheFileCanHold)
{
    GameState s = sampleGame(4);
    // The notes part their fields with semicolons and put a length and a colon before each text.
    // These names hold both signs, one begins like such a length ("12:"), one is empty and one is
    // nothing but semicolons. The reader has to count characters, because searching for a
    // separator would cut the names.
    s.dayLog.clanName[1] = "Sons; of:Iron";
    s.dayLog.clanName[2] = "12:Wolves";
    s.dayLog.clanName[3] = "";
    s.dayLog.winnerName = "Gaius, \"the\" Bold";
    s.dayLog.loserName = ";;";
    s.calendar.matchType = "lion";
    const std::string text = savedGameText(s);
    EXPECT_EQ(splitLines(text).size(), static_cast<std::size_t>(SavedGameLines));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the notes begin with the version tag.
    EXPECT_EQ(test::dayNotesOf(text).rfind(DayNotesVersion, 0), 0u);
    GameState back;
    std::string error;
    ASSERT_TRUE(parseSavedGame(text, back, &error)) << error;
    EXPECT_EQ(back.dayLog.clanName, s.dayLog.clanName);
    EXPECT_EQ(back.dayLog.winnerName, "Gaius, the Bold");
    EXPECT_EQ(back.dayLog.loserName, ";;");
    // The writer dropped the quotes from this name. Making the same change in the source state
    // lets one comparison cover all the other fields.
    s.dayLog.winnerName = "Gaius, the Bold";
    EXPECT_TRUE(back == s);
}

// Every file written before the notes holds the empty text there: it loads the day the load
// always began, an ordinary match without clans, news names, payment figures or marks, and
// whatever memory held of them before the load is gone; the rest of the file is read as ever.
TEST(SavedGameDayNotes, AFileFromBeforeTheNotesLoadsAnOrdinaryDay)
{
    // The saved day is a "brew" day with its bonus applied, so the file's opponent differs from
    // the one in memory: the writer takes the bonus off. Emptying the notes afterwards makes the
    // file one in which that day leaves no trace.
    GameState saved = sampleGame(6);
    saved.calendar.matchType = "brew";
    applyBrewMatchBonus(saved);
    const std::string text = test::withDayNotes(savedGameText(saved), "");
    GameState loaded = sampleGame(8);  // memory full of another day's notes
    // Values that differ from the defaults go into the target, so that a reader which skipped the
    // missing notes without clearing these fields would be found out.
    loaded.calendar.matchType = "glory";
    loaded.dayLedger.brewBonusSlot = 2;
    loaded.dayLedger.kingAttends = 1;
    std::string error;
    ASSERT_TRUE(parseSavedGame(text, loaded, &error)) << error;

    // Builds the expected state from what the file holds and then clears by hand each field that
    // lives only in the notes. A field newly added to the notes has to be cleared here too.
    GameState expected = savedGameState(saved);  // the opponent without the +25
    expected.calendar.matchType.clear();
    expected.dayLog.clanName = {};
    expected.dayLog.winnerName.clear();
    expected.dayLog.loserName.clear();
    DayLedger& d = expected.dayLedger;
    d.kingAttends = 0;
    d.kingMultiplierText.clear();
    d.baseEarnings = d.attendanceBonus = d.earnings = 0;
    for (auto* marks : {&d.strengthGainMark, &d.speedGainMark, &d.agilityGainMark,
                        &d.durabilityGainMark, &d.intangiblesGainMark, &d.allStatsGainMark})
        *marks = {};
    EXPECT_EQ(loaded.calendar, expected.calendar);
    EXPECT_EQ(loaded.league, expected.league);
    EXPECT_EQ(loaded.dayLog.clanName, expected.dayLog.clanName);
    EXPECT_EQ(loaded.dayLedger.brewBonusSlot, 0);
    // The comparison by text covers everything the file carries, beyond the few parts compared one
    // by one above, and takes no notice of state that is not saved.
    EXPECT_EQ(savedGameText(loaded), savedGameText(expected));
}

// A damaged record is refused with a message that says what is wrong with it, and the state
// is left as it was. Each case spoils the notes of a valid file whose first two fields are an
// ordinary day's match type and its brew mark, ";0:;0" after the tag; the rest follow them.
TEST(SavedGameDayNotes, ADamagedRecordIsRefused)
{
    // These values are static because the cases below store lambdas as plain function pointers.
    // Only a lambda without captures converts to one, and such a lambda can still name static
    // locals.
    static const std::string tag(DayNotesVersion);
    // After the tag come field 1, a text of length 0 written "0:", and field 2, the brew mark 0.
    // Most cases rebuild this part with one fault in it and then append the untouched remainder.
    static const std::string head = tag + ";0:;0";
    static const std::string fields = std::to_string(dayNotesFieldCount());
    // The notes after their first two fields, from the semicolon before field 3.
    static const auto rest = [](const std::string& n) { return n.substr(head.size()); };
    // One way to spoil the notes: a label for the trace, a function from valid notes to spoiled
    // ones, and the part of the message that must appear.
    struct Case {
        const char* what;
        std::string (*spoil)(const std::string& notes);
        std::string shows;
    };
    // Each case leaves the rest in order so that its own rule does the refusing. "5:glory" has its
    // right length, so only the brew mark beside it is wrong. Cutting at the last semicolon drops
    // exactly one field, so the message must name the last field's number. The length 900 replaces
    // the start of field 3 and promises more characters than remain.
    const Case cases[] = {
        {"a version to come", [](const std::string& n) { return "N99" + n.substr(tag.size()); },
         "of a version (\"N99\") that this game does not read"},
        {"no version", [](const std::string& n) { return n.substr(tag.size()); }, "of a version"},
        {"some stray text", [](const std::string&) { return std::string("hello"); },
         "of a version (\"hello\")"},
        {"cut short", [](const std::string& n) { return n.substr(0, n.rfind(';')); },
         "end before field " + fields},
        {"a field too many", [](const std::string& n) { return n + ";0"; },
         "hold more than their " + fields + " fields"},
        {"a number with a plus", [](const std::string& n) { return tag + ";0:;+0" + rest(n); },
         "field 2 of the day's notes should be a whole number"},
        {"a number with a leading zero",
         [](const std::string& n) { return tag + ";0:;01" + rest(n); },
         "field 2 of the day's notes should be a whole number"},
        // The notes end after it: the last number has no semicolon after it.
        {"a number past 32 bits at the end",
         [](const std::string&) { return tag + ";0:;4294967296"; },
         "field 2 of the day's notes should be a whole number"},
        {"a text without its length",
         [](const std::string& n) { return tag + ";glory;0" + rest(n); },
         "field 1 of the day's notes should begin with its length and a colon"},
        {"a text longer than the notes",
         [](const std::string& n) { return head + ";900:" + rest(n).substr(1); },
         "field 3 of the day's notes is longer than what is left of the notes"},
        {"a brew mark of 2", [](const std::string& n) { return tag + ";0:;2" + rest(n); },
         "mark the \"brew\" bonus as 2"},
        {"a brew bonus on a glory day",
         [](const std::string& n) { return tag + ";5:glory;1" + rest(n); },
         "mark the \"brew\" bonus on a day whose match type is \"glory\""},
    };
    // An ordinary day without a match type and with brew mark 0 makes the notes start with the
    // fixed head, which the cases cut off by its length.
    GameState good = sampleGame(21, {.commasInTexts = false});
    good.calendar.matchType.clear();
    good.dayLedger.brewBonusSlot = 0;
    const std::string valid = savedGameText(good);
    // Checks that assumption before any case relies on it. With other leading fields the cases
    // would spoil the wrong place and might be refused for another reason.
    ASSERT_EQ(test::dayNotesOf(valid).substr(0, head.size()), head);
    GameState probe;
    // The file has to load before it is spoiled, or the refusals below would prove nothing about
    // the notes.
    ASSERT_TRUE(parseSavedGame(valid, probe, nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("col1.sav", test::withDayNotes(valid, c.spoil(test::dayNotesOf(valid))));
        GameState into = sampleGame(3);
        const GameState before = into;
        std::string error;
        EXPECT_FALSE(readSavedGame(into, folder.path(), 1, &error));
        EXPECT_TRUE(into == before);
        EXPECT_EQ(error.rfind("Save slot 1 (\"col1.sav\") is damaged or is not a saved game: "
                              "item 131 on line 22 does not read: ",
                              0),
                  0u)
            << error;
        EXPECT_NE(error.find(c.shows), std::string::npos) << error;
    }
}

// A file written by hand, not by the game: a blank before an item, a fraction without a zero
// before the full stop, blanks after a number, a text without quotes. Its items read as the
// reader takes them; as a game it holds what no game writes (an empty league, no portraits),
// so the load refuses it and leaves the state as it was.
TEST(SavedGameFile, HandWrittenFileReadsToKnownValues)
{
    TempFolder folder;
    std::string bytes;
    {
        // Opened in binary mode so that the line ends and the odd blanks arrive as they stand on
        // disk, with no translation of CR LF.
        std::ifstream in(std::string(CORVALE_TEST_DATA_DIR) + "/persistence/hand_written.sav",
                         std::ios::binary);
        ASSERT_TRUE(in);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    folder.write("col3.sav", bytes);
    GameState s;
    s.hall[1].name = "kept";  // not in the file: stays as it was
    std::string error;
    EXPECT_FALSE(readSavedGame(s, folder.path(), 3, &error));
    // This wording belongs to a value that was read but is not allowed, so the refusal comes from
    // the rules for values and not from a failure to read the items.
    EXPECT_NE(error.find("which the game cannot use"), std::string::npos) << error;
    EXPECT_EQ(s.manager.name, "");
    // Reads the same bytes item by item, without the rules for values that stopped readSavedGame,
    // and puts them into the state. This is how the unusual number forms can be checked in a file
    // that is no valid game.
    ASSERT_TRUE(parseSavedGameItems(bytes, s, &error)) << error;

    EXPECT_EQ(s.manager.name, "Aurelia Vex");
    EXPECT_EQ(s.manager.loyalty, 8);
    EXPECT_EQ(s.manager.healing, 3);
    EXPECT_EQ(s.dayLedger.betsTotal, 250);
    EXPECT_EQ(s.ludus.influence, 0.5);
    EXPECT_EQ(s.ui.musicOff, 1);
    EXPECT_EQ(s.ludus.gold, 1234.75);
    EXPECT_EQ(s.ludus.arenaLevel, 2);
    EXPECT_EQ(s.arenaLevels[1].city, "Ostia");
    EXPECT_EQ(s.arenaLevels[4].city, "Roma");
    EXPECT_EQ(s.arenaLevels[4].capacity, 120000);
    EXPECT_EQ(s.calendar.day, 7);
    EXPECT_EQ(s.calendar.season, 3);
    EXPECT_EQ(s.calendar.seasonEndDay, 16);
    EXPECT_EQ(s.match.opponentIndex, 4);
    EXPECT_EQ(s.rivalMatches[1].sideA, 1);
    EXPECT_EQ(s.rivalMatches[4].sideB, 9);
    EXPECT_EQ(s.rivalMatches[2].betSide, 1);
    EXPECT_EQ(s.rivalMatches[2].betAmount, 100);
    EXPECT_EQ(s.rivalMatches[1].oddsA, "2 to 1");
    EXPECT_EQ(s.ui.combatTextSpeed, 3);
    EXPECT_EQ(s.ludus.primarySlot, 1);
    EXPECT_EQ(s.mission.text, "Win 5 matches");
    EXPECT_EQ(s.mission.rewardAmount, 500);
    EXPECT_EQ(s.roster[1].name, "Brutus Maximus");
    EXPECT_EQ(s.roster[1].injury, "Healthy");
    EXPECT_EQ(s.roster[3].name, "");
    EXPECT_EQ(s.roster[1].weaponDurability, -1);
    EXPECT_EQ(s.roster[2].injuryStrengthLoss, -3);
    EXPECT_EQ(s.roster[2].energy, 37);
    EXPECT_EQ(s.league[1].name, "Gaius, the Elder");
    EXPECT_EQ(s.league[9].portrait, 90);
    // The hand-written entries follow a pattern in i, so an entry read from the wrong line shows
    // at once. For i = 5 the Memorial holds 5 wins, 6 losses, 1 kill and "Killed in the arena",
    // and the Tome holds 10 wins, 5 losses, 2 kills and season 5.
    for (int i = 1; i <= HallSlots; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(s.memorial[i].name, "Fallen " + std::to_string(i));
        EXPECT_EQ(s.memorial[i].careerWins, i);
        EXPECT_EQ(s.memorial[i].careerLosses, i + 1);
        EXPECT_EQ(s.memorial[i].careerKills, i % 4);
        EXPECT_EQ(s.memorial[i].fate, i % 2 ? "Killed in the arena" : "Retired");
        EXPECT_EQ(s.tome[i].name, "Champion " + std::to_string(i));
        EXPECT_EQ(s.tome[i].careerWins, 2 * i);
        EXPECT_EQ(s.tome[i].careerLosses, i);
        EXPECT_EQ(s.tome[i].careerKills, i % 3);
        EXPECT_EQ(s.tome[i].season, i);
    }
    EXPECT_EQ(s.hall[1].name, "kept");
}

// Reads the name alone and keeps two results apart: an empty string means that a save exists and
// its name is empty, while nullopt means that no name could be read.
TEST(SavedGameFile, ManagerNameIsTheFirstItem)
{
    TempFolder folder;
    GameState s = sampleGame(4);
    s.manager.name = "Lucia, of Capua";
    ASSERT_TRUE(writeSavedGame(s, folder.path(), 1, nullptr));
    EXPECT_EQ(readSavedManagerName(folder.path(), 1), "Lucia, of Capua");
    s.manager.name.clear();
    ASSERT_TRUE(writeSavedGame(s, folder.path(), 1, nullptr));
    EXPECT_EQ(readSavedManagerName(folder.path(), 1), "");
    EXPECT_EQ(readSavedManagerName(folder.path(), 2), std::nullopt);
    // A file with no bytes has no first item, so it gives the same result as a slot without a
    // file, not an empty name.
    folder.write("col3.sav", "");
    EXPECT_EQ(readSavedManagerName(folder.path(), 3), std::nullopt);
    EXPECT_EQ(readSavedManagerName(folder.path(), 4), std::nullopt);
}

// Covers a slot without a file and a file far larger than any save. Both messages must name the
// slot asked for, and the state must stay as it was after each.
TEST(SavedGameFile, MissingOrOversizedFileIsRefusedNamingTheSlot)
{
    TempFolder folder;
    GameState s = sampleGame(8);
    const GameState before = s;
    std::string error;
    EXPECT_FALSE(readSavedGame(s, folder.path(), 2, &error));
    EXPECT_NE(error.find("Save slot 2"), std::string::npos) << error;
    EXPECT_TRUE(s == before);

    // Two mebibytes of blanks, 2,097,152 bytes in all. The load must turn the file down and touch
    // nothing.
    folder.write("col1.sav", std::string(2 * 1024 * 1024, ' '));
    EXPECT_FALSE(readSavedGame(s, folder.path(), 1, &error));
    EXPECT_NE(error.find("Save slot 1"), std::string::npos) << error;
    EXPECT_TRUE(s == before);
}

// A save goes through "col1.sav.tmp", so blocking that name makes the write fail before the old
// file is touched. The old bytes must then still be there, and the message must name the slot.
TEST(SavedGameFile, WriteThatFailsLeavesTheOldSaveAndSaysSo)
{
    TempFolder folder;
    const GameState old = sampleGame(1);
    ASSERT_TRUE(writeSavedGame(old, folder.path(), 1, nullptr));
    const std::string oldBytes = folder.read("col1.sav");
    // The temporary file cannot be made: a folder holds its name.
    std::filesystem::create_directory(folder.file("col1.sav.tmp"));
    // An entry inside makes the folder non-empty. A plain remove deletes an empty folder, so
    // without this entry the name could be freed and the write might succeed.
    std::filesystem::create_directory(folder.file("col1.sav.tmp/x"));
    std::string error;
    EXPECT_FALSE(writeSavedGame(sampleGame(2), folder.path(), 1, &error));
    EXPECT_NE(error.find("Save slot 1"), std::string::npos) << error;
    EXPECT_EQ(folder.read("col1.sav"), oldBytes);
    // A second kind of failure: the target folder does not exist, and the call must report that as
    // a failure too.
    EXPECT_FALSE(writeSavedGame(old, folder.path() + "/no-such-folder", 1, &error));
}

// ---------------------------------------------------------------------------------------------
// Damaged and foreign files: each is refused and the state stays as it was.

// Replaces item `item` (1-based) of line `line` (1-based) of a file whose texts hold no comma.
std::string withItem(const std::string& text, int line, int item, const std::string& value)
{
    auto lines = splitLines(text);
    std::vector<std::string> items;
    // A reference into the vector, so rebuilding this line below changes the list that is joined
    // at the end.
    std::string& l = lines[static_cast<std::size_t>(line - 1)];
    std::size_t start = 0;
    // Splits at each comma with no regard for quotes, which is why the text must hold no comma
    // inside a name. The loop ends only after pushing the piece behind the last comma, so an empty
    // last item is kept: "5," gives "5" and "".
    for (;;) {
        const std::size_t comma = l.find(',', start);
        items.push_back(
            l.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The value goes in as it is, quotes and commas included. Putting "0,0" in one place therefore
    // adds an item when the line is joined again, which some cases use on purpose.
    items[static_cast<std::size_t>(item - 1)] = value;
    l.clear();
    for (std::size_t i = 0; i < items.size(); ++i) l += (i ? "," : "") + items[i];
    std::string out;
    // Each line gets its line end back, the last one too, so the result differs from the input
    // only in the chosen item, provided the input ended with one.
    for (const auto& x : lines) out += x + "\r\n";
    return out;
}

// One damaged file: a name that becomes the test's name, a function that makes the damage from a
// valid text, and part of the message. Where shows stays null, the test checks only that the load
// is refused, that the state is kept and that the slot is named.
struct Malformed {
    const char* name;
    std::string (*make)(const std::string& valid);
    const char* shows = nullptr;  // part of the message, where the case checks it
};

// The sample is built without commas in its texts because withItem counts items by commas. The
// seed is fixed, so every case starts from the same bytes.
std::string validText()
{
    return savedGameText(sampleGame(77, {.commasInTexts = false}));
}

// Numbers sit just past a limit where there is one: 32768 and -32769 for 16 bits, 2147483648 for
// 32 bits, and 1e400 beyond the range of a double. To drop the last line, the search starts at
// size - 3, in front of the final line end, and so finds the end of the line before. The day after
// the season needs two edits, an end day of 11 and then day 12.
const Malformed kMalformed[] = {
    {"empty_file", [](const std::string&) { return std::string(); }},
    {"foreign_file",
     [](const std::string&) { return std::string("<html>hello, world</html>\r\n"); }},
    {"half_the_file", [](const std::string& v) { return v.substr(0, v.size() / 2); }},
    {"last_line_missing",
     [](const std::string& v) { return v.substr(0, v.rfind("\r\n", v.size() - 3) + 2); }},
    {"last_item_missing", [](const std::string& v) { return v.substr(0, v.rfind(',')) + "\r\n"; }},
    {"one_item_too_many", [](const std::string& v) { return v + "0\r\n"; }},
    {"item_added_mid_file", [](const std::string& v) { return withItem(v, 40, 1, "0,0"); }},
    {"text_in_a_number", [](const std::string& v) { return withItem(v, 24, 1, "\"strong\""); }},
    {"word_in_a_number", [](const std::string& v) { return withItem(v, 24, 1, "ten"); }},
    {"empty_number", [](const std::string& v) { return withItem(v, 24, 1, ""); }},
    {"fraction_in_a_whole_number", [](const std::string& v) { return withItem(v, 24, 1, "3.5"); }},
    {"too_big_for_16_bits", [](const std::string& v) { return withItem(v, 54, 1, "32768"); }},
    {"too_small_for_16_bits", [](const std::string& v) { return withItem(v, 54, 1, "-32769"); }},
    {"too_big_for_32_bits", [](const std::string& v) { return withItem(v, 24, 1, "2147483648"); }},
    {"real_out_of_range", [](const std::string& v) { return withItem(v, 18, 3, "1e400"); }},
    {"real_not_a_number", [](const std::string& v) { return withItem(v, 18, 3, "nan"); }},
    {"real_with_a_decimal_comma", [](const std::string& v) { return withItem(v, 18, 3, "12,5"); }},
    {"quote_inside_a_name",
     [](const std::string& v) { return withItem(v, 23, 1, "\"Mar\"cus\""); }},
    {"text_runs_over_the_end",
     [](const std::string& v) { return withItem(v, 182, 5, "\"Killed").substr(0, v.size() - 2); }},
    {"primary_slot_4", [](const std::string& v) { return withItem(v, 20, 1, "4"); }},
    {"primary_slot_negative", [](const std::string& v) { return withItem(v, 20, 1, "-1"); }},
    {"opponent_0", [](const std::string& v) { return withItem(v, 18, 4, "0"); },
     "today's opponent is 0, which the game cannot use"},
    {"opponent_10", [](const std::string& v) { return withItem(v, 18, 4, "10"); }},
    {"arena_level_0", [](const std::string& v) { return withItem(v, 11, 1, "0"); }},
    {"arena_level_5", [](const std::string& v) { return withItem(v, 11, 1, "5"); }},
    {"pairing_side_10", [](const std::string& v) { return withItem(v, 18, 5, "10"); }},
    {"pairing_side_0", [](const std::string& v) { return withItem(v, 19, 6, "0"); }},
    {"bet_side_3", [](const std::string& v) { return withItem(v, 16, 2, "3"); }},
    {"brew_taken_4", [](const std::string& v) { return withItem(v, 71, 3, "4"); }},
    {"barred_slot_negative", [](const std::string& v) { return withItem(v, 132, 1, "-1"); }},
    {"favour_target_4", [](const std::string& v) { return withItem(v, 21, 2, "4"); }},
    {"music_switch_2", [](const std::string& v) { return withItem(v, 1, 9, "2"); }},
    {"combat_speed_0", [](const std::string& v) { return withItem(v, 21, 1, "0"); }},
    {"season_end_day_12", [](const std::string& v) { return withItem(v, 121, 1, "12"); }},
    {"day_0", [](const std::string& v) { return withItem(v, 18, 1, "0"); }},
    {"day_after_the_season",
     [](const std::string& v) { return withItem(withItem(v, 121, 1, "11"), 18, 1, "12"); }},
    {"season_0", [](const std::string& v) { return withItem(v, 18, 2, "0"); }},
    {"mission_kind_6", [](const std::string& v) { return withItem(v, 14, 2, "6"); }},
    {"mission_reward_kind_5", [](const std::string& v) { return withItem(v, 14, 7, "5"); }},
    {"attendance_negative", [](const std::string& v) { return withItem(v, 66, 5, "-1"); }},
    // The last line's end is part of the file: without it the last number may be cut short.
    {"last_line_end_missing", [](const std::string& v) { return v.substr(0, v.size() - 2); }},
    {"cut_inside_the_last_number",
     [](const std::string& v) {
         const std::string whole = withItem(v, 232, 5, "101");
         return whole.substr(0, whole.size() - 3);
     }},
};

// What no game writes is refused with the state left as it was, so no later rule meets it: a
// stat that one gain would wrap, a price that pays the buyer, a crowd guard that never holds,
// a day no match can begin, a league warrior twice in one day. `shows` is part of the reason.
TEST(SavedGameValues, WhatNoGameWritesIsRefused)
{
    // Here the fault is made in the state and then written by savedGameText, so the items
    // themselves read well and the refusal has to come from the rules for values.
    struct Case {
        const char* what;
        void (*spoil)(GameState&);
        const char* shows = nullptr;
    };
    // Each case starts from a valid state and breaks one rule, setting further fields only where
    // the rule depends on them. Where shows is given, the message must contain it, since another
    // rule could refuse the same state for its own reason. The text with 67549 ties the table to
    // DayEarningsMost: the case adds 1, so the limit must be 67548, and changing the constant
    // means changing this text.
    const Case cases[] = {
        // Money and counts the payouts and prices work with.
        {"negative contract", [](GameState& s) { s.roster[2].contractSeasons = -3; }},
        {"endless contract", [](GameState& s) { s.roster[1].contractSeasons = 2'000'000'000; }},
        {"negative salary", [](GameState& s) { s.roster[3].salary = -400; }},
        {"huge salary", [](GameState& s) { s.roster[1].salary = 1'900'000'000; }},
        {"negative training fee", [](GameState& s) { s.roster[2].trainingFee = -25; }},
        {"huge signing fee", [](GameState& s) { s.freeAgents[4].signingFee = 1'500'000'000; }},
        {"odd stake", [](GameState& s) { s.rivalMatches[3].betAmount = 101; }},
        {"negative stakes total", [](GameState& s) { s.dayLedger.betsTotal = -100; },
         "the day's stakes are -100"},
        {"negative bribe", [](GameState& s) { s.dayLedger.bribeOffer = -5; }},
        {"bribe below the asking range", [](GameState& s) { s.dayLedger.bribeOffer = 5; }},
        {"astronomical gold", [](GameState& s) { s.ludus.gold = 1e300; }, "the gold is 1e+300"},
        {"astronomical Influence", [](GameState& s) { s.ludus.influence = -4e18; }, "Influence"},
        {"negative upgrade price", [](GameState& s) { s.upgradeOffers[1].price = -32768; },
         "price of upgrade offer 1"},
        {"weapon price past its kind",
         [](GameState& s) {
             s.shopWeapons[2] = {"Hand Axe", 1, 4, 12, 30000};
         }},
        {"free brew", [](GameState& s) { s.brewOffers[3].price = 0; }},
        {"cheap agent", [](GameState& s) { s.freeAgents[1].signingFee = 10; }},
        {"arena move for nothing", [](GameState& s) { s.arenaLevels[2].promotionPrice = -1; }},
        {"mission of a million brews",
         [](GameState& s) {
             // What counts as too much depends on the mission's kind, so the kind is set together
             // with the target.
             s.mission.kind = 5;
             s.mission.target = 1'000'000;
         }},
        {"mission reward past its kind",
         [](GameState& s) {
             // The reward's limit depends on its kind in the same way, so both are set.
             s.mission.rewardKind = 3;
             s.mission.rewardAmount = 2'000'000'000;
         }},
        {"favour for 9 Influence", [](GameState& s) { s.favorOffers[2].influenceCost = 9; }},
        {"promotion bonus negative", [](GameState& s) { s.dayLedger.courtPartyBonus = -1; },
         "the gold of promotion 6 is -1"},
        // A crowd below 4 draws an attendance of 0, and the day is paid at every entry.
        {"arena of 3 seats", [](GameState& s) { s.arenaLevels[1].capacity = 3; },
         "capacity of arena level 1 is 3"},
        {"arena past its level", [](GameState& s) { s.arenaLevels[4].capacity = 5'000'000; }},
        // Stats, their bases and injury losses that a gain or a healing would wrap.
        {"Strength at the top of 32 bits",
         [](GameState& s) { s.roster[1].strength = 2'147'483'647; },
         "Strength of roster warrior 1"},
        {"base far below 0", [](GameState& s) { s.roster[2].baseSpeed = -1'000'000; }},
        {"injury loss of 2^30",
         [](GameState& s) { s.roster[3].injuryAgilityLoss = 1'073'741'824; }},
        {"league Durability of 2^30", [](GameState& s) { s.league[7].durability = 1 << 30; }},
        {"agent's Intangibles", [](GameState& s) { s.freeAgents[2].intangibles = 900'000'000; }},
        {"potential far below 0", [](GameState& s) { s.league[1].potential = -50'000; }},
        {"energy past 100", [](GameState& s) { s.roster[1].energy = 101; }},
        {"negative energy", [](GameState& s) { s.roster[2].energy = -1; }},
        {"brew intolerance past 90", [](GameState& s) { s.roster[3].brewIntolerance = 91; }},
        {"brew boost of 2^30", [](GameState& s) { s.roster[1].brewBoostDurability = 1 << 30; }},
        {"injury of 200 %", [](GameState& s) { s.league[4].injuryPercent = 200; }},
        // Records, league points and kills.
        {"negative league points", [](GameState& s) { s.roster[1].leaguePoints = -7; },
         "the league points of roster warrior 1 are -7, which the game cannot use"},
        {"300,000,000 league points", [](GameState& s) { s.league[6].leaguePoints = 300'000'000; },
         "league warrior 6"},
        {"negative career kills", [](GameState& s) { s.league[2].careerKills = -1; }},
        {"a season of 5,000 wins", [](GameState& s) { s.roster[2].seasonWins = 5000; }},
        {"career at the top of 32 bits",
         [](GameState& s) { s.roster[3].careerWins = 2'147'483'647; }},
        {"head-to-head below 0", [](GameState& s) { s.headToHead[2][5].losses = -2; },
         "the head-to-head losses of roster warrior 2 against league warrior 5 are -2"},
        {"manager's kills below 0", [](GameState& s) { s.manager.careerKills = -1; }},
        {"spare league kills", [](GameState& s) { s.leagueSpareCareerKills[2] = 4; }},
        // Days, plans, portraits and bodies.
        {"days away below 0", [](GameState& s) { s.roster[1].daysAway = -1; }},
        {"a trip of a million days", [](GameState& s) { s.roster[2].daysAway = 1'000'000; }},
        {"injury days below 0", [](GameState& s) { s.league[3].injuryDays = -4; }},
        {"training plan 3", [](GameState& s) { s.roster[1].trainingSpeed = 3; }},
        {"portrait 0", [](GameState& s) { s.league[8].portrait = 0; }},
        {"portrait 91", [](GameState& s) { s.roster[1].portrait = 91; }},
        {"warrior of 3 years", [](GameState& s) { s.freeAgents[5].age = 3; }},
        {"nine feet tall", [](GameState& s) { s.roster[2].heightFeet = 9; }},
        {"rating past 20", [](GameState& s) { s.manager.healing = 21; }},
        {"combat text speed 6", [](GameState& s) { s.ui.combatTextSpeed = 6; }},
        {"quest danger past 100", [](GameState& s) { s.roster[1].questDanger = 500; }},
        {"favour of 40 days", [](GameState& s) { s.activeFavor.daysLeft = 40; }},
        // Names, texts and keys.
        {"manager's name of 21 letters",
         [](GameState& s) { s.manager.name = "Aurelius Maximus Vexx"; }, "manager's name"},
        {"a name past what a line edit takes",
         [](GameState& s) { s.roster[1].name = std::string(40'000, 'a'); }},
        {"a weapon of no kind", [](GameState& s) { s.roster[2].weaponName = "../../etc/passwd"; }},
        {"an armory weapon of no kind", [](GameState& s) { s.shopWeapons[1].name = "Laser"; }},
        {"odds of no table", [](GameState& s) { s.rivalMatches[2].oddsB = "9 to 1"; }},
        {"a favour of no table", [](GameState& s) { s.activeFavor.name = "Free Gold"; }},
        {"an upgrade of no kind", [](GameState& s) { s.ownedUpgrades[4].kind = "allstatz"; }},
        {"a fate of no table",
         [](GameState& s) {
             s.memorial[1] = {"Old Fallen", 2, 3, 1, "Eaten"};
         }},
        {"an empty league slot", [](GameState& s) { s.league[9].name.clear(); }, "league slot 9"},
        // The halls: filled from entry 1, one champion a season in order.
        {"a gap in the Memorial",
         [](GameState& s) {
             // Entry 1 is freed and entry 2 filled, which makes the gap whatever the sample held
             // in them before.
             s.memorial[1] = {};
             s.memorial[2] = {"Late Fallen", 1, 0, 0, "Retired"};
         },
         "Memorial entry 2 follows a free one"},
        {"the Tome out of order",
         [](GameState& s) {
             // Season 9 lies after both champions' seasons, so neither is one to come, and the
             // entries from 3 on are freed. What remains wrong is the order, with season 5 before
             // season 3.
             s.calendar.season = 9;
             s.tome[1] = {"First", 4, 0, 0, 5};
             s.tome[2] = {"Second", 4, 0, 0, 3};
             for (int k = 3; k <= HallSlots; ++k) s.tome[k] = {};
         },
         "Tome entry 2 is of season 3, after season 5"},
        {"a champion of a season to come",
         [](GameState& s) {
             // The calendar stands at season 2 and the champion at season 7. With the other
             // entries free, no question of order or gaps comes in.
             s.calendar.season = 2;
             s.tome[1] = {"Seer", 4, 0, 0, 7};
             for (int k = 2; k <= HallSlots; ++k) s.tome[k] = {};
         }},
        // The day's notes: a match type, figures and marks beyond what a day draws or pays.
        {"a match type of no table", [](GameState& s) { s.calendar.matchType = "lightning"; },
         "the day's match type is \"lightning\""},
        {"a multiplier of no table", [](GameState& s) { s.dayLedger.kingMultiplierText = "4X"; },
         "the King's multiplier is \"4X\""},
        {"a King's visit of 2", [](GameState& s) { s.dayLedger.kingAttends = 2; }},
        {"the King on an unpaid day",
         [](GameState& s) {
             // An attendance of 0 marks a day that is not paid yet, and the King may attend only a
             // paid one.
             s.dayLedger.attendance = 0;
             s.dayLedger.kingAttends = 1;
         },
         "the King attends a day that is not paid yet"},
        {"the King without his multiplier",
         [](GameState& s) {
             // An attendance above 0 makes the day count as paid, which gets past the rule of the
             // case before, so that the empty multiplier is what is refused.
             s.dayLedger.attendance = 4000;
             s.dayLedger.kingAttends = 1;
             s.dayLedger.kingMultiplierText.clear();
         },
         "the King attends a day without his multiplier"},
        {"earnings past a day's most",
         [](GameState& s) { s.dayLedger.earnings = DayEarningsMost + 1; },
         "the day's earnings are 67549"},
        {"negative base earnings", [](GameState& s) { s.dayLedger.baseEarnings = -1; },
         "the base earnings are -1"},
        {"base earnings past the top arena's",
         [](GameState& s) { s.dayLedger.baseEarnings = DayBaseEarningsMost + 1; }},
        {"an attendance bonus past the fullest crowd's",
         [](GameState& s) { s.dayLedger.attendanceBonus = DayAttendanceBonusMost + 1; }},
        {"a gain mark of 3", [](GameState& s) { s.dayLedger.allStatsGainMark[2] = 3; },
         "the gain mark of roster warrior 2's all stats is 3"},
        {"a negative gain mark", [](GameState& s) { s.dayLedger.speedGainMark[1] = -1; }},
        {"a clan name past what a line edit takes",
         [](GameState& s) { s.dayLog.clanName[3] = std::string(40'000, 'c'); },
         "the name of clan 3 is 40000 characters long"},
        {"a news name past what a line edit takes",
         [](GameState& s) { s.dayLog.loserName = std::string(40'000, 'l'); }},
        // What the manager screen never saves.
        {"the day of the championship",
         [](GameState& s) { s.calendar.day = s.calendar.seasonEndDay; }, "the day is"},
        {"the promotion screen half loaded", [](GameState& s) { s.ui.promotionChecksLoading = 1; }},
        {"today's opponent in a league match",
         [](GameState& s) { s.rivalMatches[3].sideA = s.match.opponentIndex; },
         "stands twice in the day's pairings"},
        {"one warrior in two league matches",
         [](GameState& s) { s.rivalMatches[1].sideB = s.rivalMatches[4].sideA; }},
        // The writer notes the +25 it takes off as it writes the type: a "brew" day whose
        // notes do not hold it taken off.
        {"a brew day without its bonus",
         [](GameState& s) {
             // The mark of 0 says that the bonus is not in the opponent's figures, which
             // contradicts a "brew" day.
             s.calendar.matchType = "brew";
             s.dayLedger.brewBonusSlot = 0;
         },
         "today's opponent on a \"brew\" day does not hold the day's bonus"},
    };
    const GameState good = sampleGame(11);
    GameState probe;
    // The unspoiled state must load, or each case below would pass for a reason of its own.
    ASSERT_TRUE(parseSavedGame(savedGameText(good), probe, nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a new copy, so no fault carries over into the next one.
        GameState bad = good;
        c.spoil(bad);
        // The target comes from another seed than the file, so even a partial load would change it
        // and fail the comparison below.
        GameState into = sampleGame(3);
        const GameState before = into;
        std::string error;
        EXPECT_FALSE(parseSavedGame(savedGameText(bad), into, &error));
        EXPECT_EQ(into, before);
        if (c.shows) {
            EXPECT_NE(error.find(c.shows), std::string::npos) << error;
        }
    }
}

// The bounds hold no value a long game reaches: a school deep into its seasons, records grown
// over a career, loads.
TEST(SavedGameValues, ALongCareerStillLoads)
{
    // The counterpart of the refusals above, for someone who wants to tighten a bound. 20,000
    // career wins must load, though 5,000 wins in one season must not; a potential of -30 must
    // load, though -50,000 must not.
    GameState s = sampleGame(11);
    s.calendar.season = 5000;
    s.manager.careerWins = 90'000;
    s.manager.loyalty = -40;
    s.roster[1].careerWins = 20'000;
    // The base and the current Strength are raised together, as a long run of training would leave
    // them.
    s.roster[1].baseStrength = s.roster[1].strength = 4000;
    s.roster[1].potential = 3000;
    s.roster[2].potential = -30;  // spent in his thirties, which have no floor
    s.roster[1].age = 400;
    s.league[2].careerKills = 30'000;
    s.headToHead[1][2].wins = 5'000;
    s.roster[2].weaponDurability = -1;  // broken after its last match
    s.league[5].strength = -3;          // rigged or feared below 0
    GameState loaded;
    std::string error;
    EXPECT_TRUE(parseSavedGame(savedGameText(s), loaded, &error)) << error;
}

// Runs once for each entry of kMalformed.
class SavedGameMalformed : public ::testing::TestWithParam<Malformed> {};

// Goes through a real file and readSavedGame, not only the parser, so it also checks that the
// message starts with the slot and the file name, which the player needs to find the damaged save.
TEST_P(SavedGameMalformed, IsRefusedAndTheStateIsUnchanged)
{
    const std::string valid = validText();
    GameState probe;
    // Makes sure that the undamaged text loads, so a refusal below is due to the damage and not to
    // the sample.
    ASSERT_TRUE(parseSavedGame(valid, probe, nullptr));

    TempFolder folder;
    folder.write("col2.sav", GetParam().make(valid));
    GameState s = sampleGame(5);
    const GameState before = s;
    std::string error;
    EXPECT_FALSE(readSavedGame(s, folder.path(), 2, &error));
    EXPECT_TRUE(s == before);
    EXPECT_EQ(error.rfind("Save slot 2 (\"col2.sav\")", 0), 0u) << error;
    if (GetParam().shows) {
        EXPECT_NE(error.find(GetParam().shows), std::string::npos) << error;
    }
}

// The entry's name is used as it stands for the test's name, so each must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, SavedGameMalformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
