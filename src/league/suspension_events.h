/*
 * Holds the wording and length range of each suspension incident as compile-time data. A notice is
 * joined from the warrior's name, text, number of days and closing; the blanks at the joints
 * belong to the strings, so none is added. Row 14 with 5 days reads, after the name, "... near the
 * local tavern. He was released, but Arenamasters have suspended him for 5 regular season days as
 * punishment for this incident." The numbers behind the rows count from 1 and the array from 0, so
 * row 11 is SuspensionEvents[10].
 */
#pragma once

// The 25 incidents of the suspension event: the days away, the text after the warrior's name
// (it begins with a blank) and the closing after the number of days.

#include <array>
#include <string_view>

namespace corvale {

// Begins with a blank because the number of days stands directly before it. It closes 22 of the 25
// rows, so a change of wording here reaches all of those notices.
inline constexpr std::string_view ClosingA =
    " regular season days as punishment for this incident.";
// Used by row 11 alone. Row 21 is about critical comments too, yet it takes ClosingA.
inline constexpr std::string_view ClosingB = " regular season days as punishment for his comments.";
// Rows 20 and 25 take this one, both with the range 5 to 20. Row 17 has the same range but closes
// with ClosingA, so the closing cannot be derived from the days and is stored with each row.
inline constexpr std::string_view ClosingC =
    " regular season days as punishment for this serious incident.";

// The table fills the fields by position, so their order here must match the rows; swapping the
// two ints or the two views would still compile and mix up the values. Both views point at string
// literals, which last as long as the program, so a copied row stays valid. The array length is
// written out: a row too many does not compile, while a missing one would become 0 days with empty
// texts.
struct SuspensionEvent {
    // Lowest number of days, 3 to 5 in the table. All closings say "days", so a minimum of 1 would
    // not fit their wording.
    int daysMin;
    // Highest number of days, from 7 (rows 10, 11 and 14) to 20 (rows 17, 20 and 25). It is above
    // daysMin in every row, so the range is never reversed.
    int daysMax;
    // Each text ends in "suspended him for " with its blank, so the number can follow directly. A
    // new text needs the blank at both ends, or the name and the number would stick to the words.
    std::string_view text;
    // One of the three closings above, full stop included, so nothing has to follow it.
    std::string_view closing;
};

// clang-format off
inline constexpr std::array<SuspensionEvent, 25> SuspensionEvents = {{
    {3, 12, " was reportedly involved in an assassination plot on a high ranking royal official, and was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 1
    {3, 12, " was reportedly involved in an assassination plot on another warrior in the league, and was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 2
    {3, 12, " was reportedly involved in an armed robbery of a city citizen, and was arrested on those charges today after evidence proved the story true. He was released, but Arenamasters have suspended him for ", ClosingA},  // 3
    {3, 12, " was reportedly involved in an armed robbery of a city official, and was arrested on those charges today after evidence proved the story true. He was released, but Arenamasters have suspended him for ", ClosingA},  // 4
    {3, 12, " was reportedly involved in an armed robbery of a popular tavern in the area, and was arrested on those charges today after witnesses came forward and pointed to the fighter as the culprit. He was released, but Arenamasters have suspended him for ", ClosingA},  // 5
    {3, 12, " was reportedly involved in a violent assault on an individual following a fight in a local tavern, and was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 6
    {3, 12, " was reportedly involved in a scheme to defraud local merchants by selling poor quality items, and was arrested on those charges today after evidence proved the story true. He was released, but Arenamasters have suspended him for ", ClosingA},  // 7
    {4, 15, " was reportedly involved in a violent assault on his current lady companion following an argument, and was arrested on those charges today after evidence proved the story to be truth. He was released, but Arenamasters have suspended him for ", ClosingA},  // 8
    {3, 12, " was reportedly involved in a large drug selling operation, and was arrested on those charges today after witnesses implicated the warrior in the affairs. He was released, but Arenamasters have suspended him for ", ClosingA},  // 9
    {3, 7, " was reportedly involved with a guild of debt collectors who use force to collect illegal gambling debts, and was arrested on those charges today after witnesses came forward to implicate the warrior in the operation. He was released, but Arenamasters have suspended him for ", ClosingA},  // 10
    {3, 7, " reportedly made very highly critical comments about the league and its officials today, and Arenamasters have suspended him for ", ClosingB},  // 11
    {4, 15, " was reportedly involved with a previously exiled city official who was plotting to overthrow the King, and was arrested on those charges today after evidence was presented that implicate the warrior with this official. He was released, but Arenamasters have suspended him for ", ClosingA},  // 12
    {4, 15, " was reportedly arrested after officials were tipped off that the warrior was in possession of illegal substances, and a search of his home recovered those drugs. He was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 13
    {3, 7, " was reportedly arrested for disruptive drunken conduct near the local tavern. He was released, but Arenamasters have suspended him for ", ClosingA},  // 14
    {3, 11, " was reportedly arrested after officials were tipped off that the warrior was in possession of illegal weapons from banned sources, and a search of his home recovered those items. He was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 15
    {3, 8, " was reportedly arrested for stalking and threatening a lady he was previously involved with, and evidence was presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingA},  // 16
    {5, 20, " was reportedly arrested for killing a man he became involved in a brawl with in a local tavern, and witnesses were presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingA},  // 17
    {3, 11, " was reportedly arrested after officials discovered he was involved in an illegal smuggling operation, and a search of his home recovered evidence of the involvement. He was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 18
    {4, 15, " was reportedly arrested for stalking and theatening death against a warrior he had fought in the past, and evidence was presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingA},  // 19
    {5, 20, " was reportedly arrested for killing a man who had questioned his skills as an arena warrior, and witnesses were presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingC},  // 20
    {3, 8, " has made some highly critical comments about the King and the royal court and their current policies, and evidence was presented that proved the comments were said by the warrior. He was arrested and released, but Arenamasters have suspended him for ", ClosingA},  // 21
    {3, 11, " was reportedly arrested for possessing illegally obtained weaponry, and witnesses were presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingA},  // 22
    {4, 12, " was reportedly arrested after officials discovered his involvment in a series of town break-in home burglaries, and a search of his home recovered evidence of the involvement. He was arrested on those charges today. He was released, but Arenamasters have suspended him for ", ClosingA},  // 23
    {4, 15, " was reportedly arrested for a serious assault against a lady in the town who had rejected his advances, and evidence was presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingA},  // 24
    {5, 20, " was reportedly arrested for sparking a huge brawl with many injuries and several deaths at a local inn over an argument about a lady, and witnesses were presented that proved the case against the warrior. He was released, but Arenamasters have suspended him for ", ClosingC},  // 25
}};
// clang-format on

}  // namespace corvale
