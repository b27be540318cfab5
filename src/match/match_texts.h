/*
 * Holds the wording of an arena match as compile-time constants, with no logic of its own. The
 * size of a table is the top of the roll that reads it: prepareMatch draws 1-15 for WeatherOpeners
 * and 1-21 for EntranceLines and subtracts 1 for the index. Lines that may name a fighter are
 * MatchText, the rest plain string views. Some single texts are only the front of what is shown
 * and wait for a number. When a table grows or shrinks, its declared size and the roll range of
 * its reader must change together, since a size too large leaves empty entries at the end.
 */
#pragma once

// The fixed texts of an arena match, by roll (entry n of a table is Table[n - 1]). Texts are
// shown exactly as stored, blanks included. A NamedText is shown as its first part, the name
// chosen, and its second part.

#include <array>
#include <string_view>

namespace corvale {

// One line that may have a gap for a name. The reader looks at the flag first: without it only the
// first part is shown, with it the first part, the name and the second part are joined with
// nothing added between them. The table entries are brace lists that fill the fields by position,
// so the order of the fields must stay as it is. The views point at string literals, which live as
// long as the program, so a MatchText can be copied or kept by reference freely.
struct MatchText {
    // For a named line this must end in a blank, because the name follows directly: "... to begin
    // the match. " and then the name. How it begins depends on the table. Entrance lines start in
    // lower case, since they continue the sentence a weather opener leaves at "as the"; round
    // openers start with a capital, as sentences of their own. A new entrance line therefore has
    // to read on from every one of the fifteen weather openers.
    std::string_view text;   // the whole text, or the part before the name
    // For a named line this starts with its own blank, as in " nods to acknowledge", or the name
    // would run into the next word. Lines without a name leave it empty. prepareMatch does not
    // read it for those lines, so words placed here with the flag off would not appear in the
    // opening commentary.
    std::string_view after;  // the part after the name
    // This flag alone decides whether a name goes in; prepareMatch does not test whether the
    // second part is empty. It also decides how many random numbers are used: a named entrance
    // line costs one more roll of 1-2 to choose the fighter. In prepareMatch the energy rolls of
    // the resting warriors come after it, so changing the flag of an entrance line shifts those
    // results for the same random sequence. The default of false means an entry that gives just
    // its text is a plain line.
    bool named = false;      // a fighter's name goes between the two parts
};

// Weather openers of the opening commentary, roll 1-15; each ends with "as the".
inline constexpr std::array<std::string_view, 15> WeatherOpeners = {
    "It's a blazing hot day in the kingdom today as the",
    "Blistering hot temps in the kingdom today as the",
    "It's a bright, sunny day in the kingdom today as the",
    "Sunny and pleasant conditions make this a perfect day for competition as the",
    "Partly cloudy skies greet the crowd today as the",
    "Partly sunny skies and pleasant temps are the order of the day as the",
    "Mostly cloudy skies reported here today at the arena as the",
    "Lots of clouds with a peek of occasional sun greet this crowd today as the",
    "Cold and cloudy conditions here today at the coliseum as the",
    "Dark, cloudy skies and bitterly cold temps mark the start of the match today as the",
    "Cold temps and snow flurries moved through the area earlier in the day as the",
    "Cold, wet weather with heavy rainfall moved through the area earlier today as the",
    "A mixture of sunshine with occasional passing dark, stormy clouds is the story as the",
    "Cold, cloudy and possible thunderstorm conditions here today at the coliseum as the",
    "One of the hottest days on record in the kingdom opens today's match as the",
};

// Entrance lines, roll 1-21; lines 11, 20 and 21 name a fighter (a roll 1-2: the player's warrior,
// the opponent).
inline constexpr std::array<MatchText, 21> EntranceLines = {{
    {"two warriors enter the arena, glaring at each other threateningly as they prepare for the upcoming match.",
     "", false},
    {"two combatants enter the arena to the sounds of the cheering crowd.", "", false},
    {"two fighters enter the coliseum, taking little practice swings with their swords as they walk to their positions.",
     "", false},
    {"warriors emerge into the arena, their faces locked in resolve and concentration.", "", false},
    {"fighters come out into the arena, swords gripped tightly in their hands.", "", false},
    {"combatants make their appearance in the coliseum, stopping only to glare at each other with rage.",
     "", false},
    {"two participants emerge into the dusty arena grounds, acknowledging the cheering of the crowd.",
     "", false},
    {"two warriors enter the coliseum, their faces a mask of rage and bloodlust.", "", false},
    {"two fighters enter and begin warming up for today's upcoming match.", "", false},
    {"two warriors appear and take their places to begin the match.", "", false},
    {"warriors are due to enter the arena to begin the match. ",
     " was reportedly slightly ill before the match, but arrives a short time later to take his place for the event.",
     true},
    {"two combatants enter the arena, shouting cries of bloodlust into the air.", "", false},
    {"two fighters slowly emerge into the arena, their eyes locked in intense concentration.", "",
     false},
    {"two warriors are part of a brief ceremony for a visiting noble, then move to take their places for the match.",
     "", false},
    {"fighters come out into the arena, stretching their bodies to prepare for the match.", "",
     false},
    {"combatants make their appearance, their teeth bared and fists clenched, waiting for the match to start.",
     "", false},
    {"two participants emerge into the daylight, the crowd cheering wildly for the fight to begin.",
     "", false},
    {"two warriors enter the coliseum, walking up to each other to briefly shake hands before the start of the match.",
     "", false},
    {"two fighters enter, their steel swords gleaming in the day's light. They take their places and wait for the match to begin.",
     "", false},
    {"warriors are due to enter the arena to begin the match. ",
     " reportedly had a rusty defective sword replaced before the match, then arrives to take his place for the event.",
     true},
    {"warriors enter the arena for the match. ",
     " nods to acknowledge a group of family members who have attended the match, before taking his place for the event.",
     true},
}};

// Round openers, roll 1-50; openers 23 and 48 name a fighter (a roll 1-2: the player's warrior, the
// opponent).
inline constexpr std::array<MatchText, 50> RoundOpeners = {{
    {"The two warriors circle each other, weapons drawn warily...", "", false},
    {"The two fighters eye each other cautiously, moving in a circle around one another...", "",
     false},
    {"Both fighters advance with weapons raised, glaring at each other with rage and contempt...",
     "", false},
    {"Both warriors advance forward, eyeing each other warily, ready to strike....", "", false},
    {"Snarls of rage can be heard as the two fighters move towards the center of the arena, their weapons waving furiously back and forth...",
     "", false},
    {"The two fighters slowly advance on one another, their eyes locked in concentration, studying each others movement...",
     "", false},
    {"The glint of metal is seen as the two fighters advance on one another, ready to do battle...",
     "", false},
    {"The two gladiators advance on each other, mouths twisted with battle lust...", "", false},
    {"Both warriors let out a cry of bloodlust, and they advance on each other with weapons drawn...",
     "", false},
    {"The crowd cheers as the two combatants advance into battle, both warriors with expressions of anger etched onto their faces...",
     "", false},
    {"The two warriors circle each other, their expressions wary, limbs held taut....", "", false},
    {"The two fighters eye each other, moving in a circular dance of death...", "", false},
    {"Both fighters advance with weapons raised, growling with the anticipation of the kill...", "",
     false},
    {"Both warriors advance, moving to the center of the coliseum purposefully....", "", false},
    {"Snarls of rage can be heard as the two fighters charge to the center of the arena in a frenzy of bloodlust...",
     "", false},
    {"The two fighters slowly advance on one another, measuring each other...", "", false},
    {"The glint of metal is seen as the two fighters advance on one another, ready to draw blood...",
     "", false},
    {"The two gladiators advance on each other, mouths twisted with anger and war frenzy...", "",
     false},
    {"Both warriors let out a cry of bloodlust, and run to the middle of the arena, kicking up dust in their wake...",
     "", false},
    {"The crowd cheers as the two combatants advance into battle, all of them looking forward to the carnage to come...",
     "", false},
    {"The two fighters slowly advance on one another, each step echoing in the halls of the arena...",
     "", false},
    {"The glint of metal is seen as the two fighters advance on one another, teeth clenched with anger and rage...",
     "", false},
    {"The two gladiators advance on each other, with ",
     " taking a quick swipe at his opponent as they reach the center of the arena, which misses...",
     true},
    {"Both warriors let out a cry of warlust, and jump into the center of the arena, weapons held high and ready...",
     "", false},
    {"The crowd cheers as the two combatants advance into battle, their eyes blazing with the lust for victory and blood...",
     "", false},
    {"The two warriors circle one another, growls of battle rage punctuating each step...", "",
     false},
    {"The two gladiators slowly move to the center of the arena, their weapons raised warily...",
     "", false},
    {"Both warriors advance, each crouched in a war-ready stance...", "", false},
    {"Both warriors advance forward, their weapons twitching with anticipation of the attack....",
     "", false},
    {"The pair of combatants move to the center of the coliseum, their weapons raised in the attack position...",
     "", false},
    {"The two fighters slowly advance on one another, teeth bared in blind rage...", "", false},
    {"The flash of metal is seen as the two warriors take little swings through the air with their weapons, preparing to charge...",
     "", false},
    {"The two gladiators advance on each other, and pause, looking for openings to attack...", "",
     false},
    {"Both warriors let out a cry of battle lust, their weapons eager to drink blood...", "",
     false},
    {"The crowd cheers as the two warrior leap into battle, both warriors with expressions of pure rage on their face...",
     "", false},
    {"The two warriors circle each other, their faces twisted in concentration, limbs taut with anticipation....",
     "", false},
    {"The two fighters glare at each other, moving in a slow dance of blood and rage...", "",
     false},
    {"Both fighters advance with weapons raised, their movements slow and deliberate...", "",
     false},
    {"Both warriors advance, weapons waving slowly, waiting to taste flesh....", "", false},
    {"Snarls can be heard as the two fighters charge to the center of the arena, their blades piercing the afternoon air...",
     "", false},
    {"The two fighters slowly advance, their blood boiling with war lust...", "", false},
    {"The two fighters advance on one another, their bodies tightened into readiness for battle...",
     "", false},
    {"The two gladiators advance on each other, taking little feints and swings at one another...",
     "", false},
    {"Both warriors let out a cry of bloodlust, circle each other briefly, and charge into battle...",
     "", false},
    {"The crowd cheers as the two combatants advance into battle, each warrior studying the other for weaknesses...",
     "", false},
    {"The two fighters slowly advance on one another, weapons held tightly in their hands, preparing for battle...",
     "", false},
    {"The flash of metal cuts into the wind as the two warriors leap into battle, their weapons held high in the air...",
     "", false},
    {"The two gladiators advance, with ",
     " stumbling briefly as he charges into battle, but recovering quickly, weapon raised high...",
     true},
    {"Both warriors scream out loud, foul curses, and leap into combat, each one intent on harming the other...",
     "", false},
    {"The crowd cheers as the two combatants advance into battle, their desire for victory fueling their rage...",
     "", false},
}};

// The player's warrior gives up (youdef), roll 1-8.
inline constexpr std::array<std::string_view, 8> YourSurrenderTexts = {
    "Your warrior suddenly stumbles to the ground, raising his hand in surrender. He has had enough, and victory belongs to the opponent!",
    "Your warrior suddenly clutches his body, screaming with pain. He has had enough, and kneels to a prone position! The opponent has won the battle!",
    "Your warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have claimed his will to fight, and he slowly collapses to the ground, exhausted! He has won the battle!",
    "Your warrior suddenly stumbles to the ground, disoriented. The various injuries have been too much for the fighter's body to take, and he raises his hand in surrender! He has won!",
    "Your warrior suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and falls to the ground, exhausted! He has defeated your fighter and won!",
    "Your warrior clenches his teeth in grim resolve. The injuries the fighter has sustained have caused him to surrender. He has triumphed over your fighter!",
    "Your warrior suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, his breathing hard and fast! He has conquered your fighter and won!",
    "Your warrior suddenly clutches his body, and his face turns pale. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, thoroughly defeated! He has bested your fighter and won!",
};

// The opponent gives up (opdef), roll 1-6.
inline constexpr std::array<std::string_view, 6> OpponentSurrenderTexts = {
    "The opponent warrior suddenly stumbles to the ground, raising his hand in surrender. He has had enough, and victory is yours!",
    "The opponent suddenly clutches his body, screaming with pain. He has had enough, and kneels to a prone position! You have won the battle!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have claimed his will to fight, and he slowly collapses to the ground, exhausted! You have defeated the opponent and won!",
    "The opponent warrior suddenly stumbles to ground, disoriented. The various injuries have been too much for the fighter's body to take, and he raises his hand in surrender! You have won!",
    "The opponent suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and falls to the ground, exhausted! You have defeated the opponent and won!",
    "The opponent warrior clenches his teeth in grim resolve. The injuries the fighter has sustained have caused him to surrender. You have triumphed over the opponent!",
};

// The opponent dies (opdietex), roll 1-21.
// clang-format off
inline constexpr std::array<std::string_view, 21> OpponentDeathTexts = {
    "The opponent warrior suddenly stumbles, clutching his head. The match has been too much for the fighter's body to take, and he collapses to the ground, dead! You have killed him and won!",
    "The opponent fighter suddenly clutches his body, screaming with pain. The blood loss and injuries have been too much for the fighter, and he falls to the ground, dead! You have killed the warrior and won!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly collapses to the ground, deceased! You have killed the warrior and won!",
    "The opponent suddenly stumbles, disoriented. The various injuries have been too much for the fighter's body to take, and he collapses to the ground, his pulse slowly ebbing until death sets in! You have won!",
    "The opponent suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! You have killed the warrior and won!",
    "The opponent warrior clenches his teeth and all color drains out of his face. The injuries the fighter has sustained have caused severe internal bleeding, and he slowly collapses to the ground, his breathing slowing and then stopping.  You have triumphed!",
    "The opponent suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, cold as death! You are victorious!",
    "The opponent suddenly clutches his body, and his face turns deathly white. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, dead! Your warrior has won!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly grips his weapon and turns to the warrior, then collapses, already dead before he reaches the ground! You are the winner!",
    "Your warrior spins and twists, his weapon slicing through the opponent's chest with a sickening sound, piercing his heart! The warrior crumples to the ground, lifeless! You have won!",
    "The opponent suddenly clutches his body, roaring with pain, fading to a curdling sound. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! You win the battle!",
    "Your opponent lifts his head to the sky and screams with rage. The severe injuries the fighter has sustained have claimed his life, and he falls to the ground, his breathing shallow and then slowly stopping.  You have emerged victorious!",
    "Your warrior spins and swings his weapon, his blow landing across your opponent's neck and goes all the way through, slicing off his head, with it landing several feet away! You have triumphed!",
    "Your fighter steps forward, swinging his weapon at the opponent warrior's legs, his blow cleaving through both the fighter's legs, slicing them off! The warrior falls to the ground, quickly dying of shock and blood loss! You have won!",
    "Your fighter swings his weapon hard at the opponent, his blow landing just across the temple line of the warrior, slicing through his skull and braining him! The warrior dies before he hits the ground and you have won! ",
    "Your warrior steps forward and swings his fist with all his might, and connects at a critical pressure point on the opponent, killing him instantly! You have won!",
    "Your warrior spins and swings his weapon, his blow landing across the opponent's neck and slices open a major vein, blood spurts out several feet in a large stream from his neck! The opponent gladiator dies quickly from blood loss! You have triumphed!",
    "Your warrior spins and swings his weapon, his blow landing across the opponent's stomach perfectly, the warrior's innards spilling on the arena ground! He falls to the ground, dying almost instantly from shock and blood loss! You have won!",
    " Your fighter charges forward and thrusts his weapon at the opponent's chest, running his weapon through the fighter's body, then pulling up the weapon to slice all his internal organs! Death is quick. You are victorious!",
    "Your warrior roars and charges, his weapon thrusting through the opponent's body through his heart! He pulls out, the fighter's heart still on his weapon! He tosses away the organ, and the opponent's death is instant. You have won!",
    "Your warrior charges, his weapon thrusting, and connects through the opponent's body, puncturing his lungs and damaging several internal organs! The warrior collapses, gasping for air, and death is mercifully fast. You claim the victory!",
};
// clang-format on

// The player's warrior forfeits after a mid-fight injury, roll 1-5.
inline constexpr std::array<std::string_view, 5> PlayerInjuryForfeitTexts = {
    "Your warrior yells and tumbles to the ground, grabbing his body in pain. He has been injured, and cannot continue, and must forfeit the match!",
    "Your warrior cries out and falls to the ground, grabbing his body in agony. Trainers rush out and determine he has been injured and must forfeit the match!",
    "Your fighter yells and grabs his body in pain, slowly sinking to his knees. The warrior has been injured and cannot continue! He must be helped off the field and must forfeit the match!",
    "Your gladiator suddenly stops in his tracks and crashes to the ground, yelling in pain. The warrior has received an injury, and must forfeit the match!",
    "Your fighter suddenly screams and falls helplessly to the ground, writhing in pain. The warrior has been hurt, and must he helped out of the arena. You forfeit the match!",
};

// The opponent forfeits after a mid-fight injury, roll 1-5.
inline constexpr std::array<std::string_view, 5> OpponentInjuryForfeitTexts = {
    "The opponent warrior yells and tumbles to the ground, grabbing his body in pain. He has been injured, and cannot continue, and must forfeit the match!",
    "The opponent warrior cries out and falls to the ground, grabbing his body in agony. Trainers rush out and determine he has been injured and must forfeit the match!",
    "Your opponent fighter yells and grabs his body in pain, slowly sinking to his knees. The warrior has been injured and cannot continue! He must be helped off the field and must forfeit the match!",
    "Your opponent gladiator suddenly stops in his tracks and crashes to the ground, yelling in pain. The warrior has received an injury, and must forfeit the match!",
    "The opponent fighter suddenly screams and falls helplessly to the ground, writhing in pain. The warrior has been hurt, and must he helped out of the arena. He forfeits the match!",
};

// Magic poisoning: the texts of the WP-loss events end with "(-" N " WP)".
inline constexpr std::string_view MagicPainText =
    "Your warrior screams, grabbing his body in pain, stunned briefly. Magical forces in his system have attacked his body, causing him a few moments of great pain! (-";
// Stops inside an open bracket, after the minus sign. The loss goes in as a positive number and
// WpLossEnd closes it: a loss of 5 reads "(-5 WP)", while a number with its own sign would read
// "(--5 WP)".
inline constexpr std::string_view MagicBrainText =
    "Your warrior cries out, grabbing his head in agony! The warrior's brain has been damaged slightly from the magical forces attacking it! (-";
// Complete as it stands: it opens no bracket, so neither a number nor WpLossEnd follows it. It
// announces a forfeit rather than a loss of willpower, so it suits an event that ends the match
// for the player's side. There is one fixed wording here, so unlike the injury forfeits it needs
// no roll to pick it.
inline constexpr std::string_view MagicUnconsciousText =
    "Your fighter stops and falls to the ground, convulsions shaking the fallen warrior's body. The warrior has been rendered unconscious by forces attacking his brain! He must be carried off the field and must forfeit the match!";
// Starts with the same words as the fourth entry of PlayerInjuryForfeitTexts, up to "yelling in
// pain. The warrior", but this event costs willpower and that one ends in a forfeit. The two can
// be told apart only by what follows, so a comparison or a shortened display must not stop at the
// opening. The bracket is left open for the loss: 12 gives "(-12 WP)" once WpLossEnd is added.
inline constexpr std::string_view MagicDamageText =
    "Your gladiator suddenly stops in his tracks and crashes to the ground, yelling in pain. The warrior's body has been attacked by the magical forces, and damaged! (-";
// The only text here in which the player's warrior dies; the entries of OpponentDeathTexts all
// speak of the opponent's death. It is a finished text with no loss figure, so nothing is added
// after it. It begins with "Your fighter stops", just as the unconscious text does, though that
// one leaves the warrior alive.
inline constexpr std::string_view MagicDeathText =
    "Your fighter stops, shrieks in pure agony and falls helplessly to the ground. Then he is still. The trainers rush out to find the warrior not breathing - dead! He has been killed by the magical forces in his body!";
// The common ending of the three magic texts that leave a bracket open: pain, brain and damage. It
// brings its own blank, so the number goes straight before it: "(-", "7" and " WP)" make "(-7
// WP)". A change here alters all three messages. It does not fit the two favour texts below, which
// open no bracket and would end in a stray ")".
inline constexpr std::string_view WpLossEnd = " WP)";

// The pre-attack favour strikes; the stomach cramps end with the WP lost.
inline constexpr std::string_view BadFoodText =
    "A wave of stomach cramps strikes the opponent warrior, and he grabs his midsection in intense pain, yelling in agony! -";
// Finished as it stands, with the loss written into the words: nothing is added, unlike the cramps
// text above, whose closing minus waits for a number. Because the figure is fixed here, the text
// is true only when the event takes exactly 10 willpower, so the amount and this wording have to
// be changed together. The loss stands without a bracket.
inline constexpr std::string_view BloodForGoldText =
    "The opponent warrior suddenly screams out in agony as something from the stands strikes him! -10 WP";

}  // namespace corvale
