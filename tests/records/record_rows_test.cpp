/*
 * Pins the wording of the hall, memorial and tome rows and the place a row takes in its list. A
 * table of named cases builds one entry per case and compares the joined text with the expected
 * string. The last test fills a few slots of a GameState and checks that entry k comes out at
 * index k - 1, with empty strings for the free slots between.
 */
#include "records/record_rows.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

struct RowCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. The text under
    // test is built when the case runs, not while the static table is set up.
    std::string (*text)();
    const char* expected;
};

const RowCase kRows[] = {
    {"hall",
     [] {
         return hallRowText({"Tiberius Rex", 41, 7, 12, 34});
     },
     "Tiberius Rex, Age: 34, Career Record: 41-7-12"},
    {"hall_no_record",
     [] {
         return hallRowText({"Ulf", 0, 0, 0, 19});
     },
     "Ulf, Age: 19, Career Record: 0-0-0"},
    {"hall_blank_name",
     [] {
         return hallRowText({"  ", 1, 2, 3, 30});
     },
     "  , Age: 30, Career Record: 1-2-3"},
    {"memorial",
     [] {
         return memorialRowText({"Cassius Varro", 12, 9, 4, "Killed in Battle"});
     },
     "Cassius Varro - Killed in Battle, Career Record: 12-9-4"},
    {"memorial_magic_poisoning",
     [] {
         return memorialRowText({"Nero", 3, 1, 0, "Killed - Magic Poisoning"});
     },
     "Nero - Killed - Magic Poisoning, Career Record: 3-1-0"},
    {"memorial_negative",
     [] {
         // Signs and digits pass through unchanged: -1, 1234567 and 0 are joined by dashes to
         // "-1-1234567-0", without thousands separators.
         return memorialRowText({"Odd", -1, 1234567, 0, "Retired"});
     },
     "Odd - Retired, Career Record: -1-1234567-0"},
    {"tome",
     [] {
         return tomeRowText({"Marcus Aurel", 55, 10, 20, 7});
     },
     "Marcus Aurel - Season 7, Season Rec: 55-10-20"},
};

class RecordRowText : public ::testing::TestWithParam<RowCase> {};

TEST_P(RecordRowText, JoinsThePiecesExactly)
{
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, RecordRowText, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordRows, FreeEntriesHaveNoRowAndRowsKeepTheirPlace)
{
    GameState s;
    s.memorial[1] = {"First", 1, 0, 0, "Retired"};
    s.memorial[3] = {"Third", 0, 1, 0, "Killed by Brew"};
    s.memorial[26] = {"Right Top", 0, 0, 1, "Retired Champion"};
    const RecordRows rows = memorialRows(s);
    for (int k = 1; k <= HallSlots; ++k) {
        const bool used = k == 1 || k == 3 || k == 26;
        EXPECT_EQ(rows[static_cast<std::size_t>(k - 1)].empty(), !used) << "row " << k;
    }
    EXPECT_EQ(rows[25], "Right Top - Retired Champion, Career Record: 0-0-1");
    for (const auto& row : hallRows(s)) EXPECT_TRUE(row.empty());
    s.tome[50] = {"Last", 1, 2, 3, 9};
    EXPECT_EQ(tomeRows(s)[49], "Last - Season 9, Season Rec: 1-2-3");
}

}  // namespace
}  // namespace corvale
