/*
 * Holds the fixed commentary of a fight in constant tables and hands out one text at a time,
 * chosen by the numbers the caller has drawn. An attack takes its opening line by side, attack and
 * kind, then a hit text or a miss text that carries the sentence on, and a defender who falls gets
 * a surrender or death text. In every lookup the side is the attacker, so the texts of a fall
 * under one side tell of the other fighter. The texts come back raw: names, weapon and damage are
 * put in afterwards. The lookups draw nothing, change nothing and depend on no earlier call, so
 * their order is free.
 */
#include "match/attacks/attack_texts.h"

#include <string>

namespace corvale::attacks {

// clang-format off
namespace {

// The hit texts of both fighters, by kind and severity. Each ends in "(-", which the damage
// and " WP)" complete; {defender} stands for the name of the warrior who is hit.
constexpr std::string_view HitTexts[20][6] = {
    {  // kind 1
        "and hits, cutting deeply into his stomach, causing a cry of pain to echo through the arena. (-",
        "and connects, cutting a fairly deep gash into his stomach. {defender} cries out loudly in pain (-",
        "and slashes a good sized gash in the opponent's stomach. The warrior grabs his stomach briefly in pain. (-",
        "and connects with the top of the stomach, opening up a medium sized cut. (-",
        "and cuts his stomach a bit, as the opponent moves a bit right as the sword connects. (-",
        "and barely grazes the stomach, opening up a small cut. (-",
    },
    {  // kind 2
        "and hits solidly, the blade opening a deep cut in his stomach and chest region, a cry of agony letting loose from his throat. (-",
        "and connects, cutting a deep gash into his arm and part of the chest. {defender} screams briefly in pain (-",
        "and slashes a good sized gash in the opponent's lower stomach. Blood seeps slowly from the wound (-",
        "and connects with the top of the thigh, opening up a medium sized cut. The warrior stumbles backwards in pain (-",
        "and the blade connects with the opponent's arm a bit, opening up a small cut, as the opponent moves barely aside just as the sword connects. (-",
        "and barely grazes the opponent's forehead, opening up a small cut. (-",
    },
    {  // kind 3
        "and hits solidly, the blade opening a deep, bleeding cut in his upper chest to his abdomen. The opponent screams in pain, stumbling backwards (-",
        "and connects, cutting a deep gash into his upper arm and shoulder, and part of the chest. {defender} yells in pain, growling in anger (-",
        "and slashes a good sized gash in the opponent's leg and thigh. Blood seeps from the opened wound (-",
        "and connects with the top of the stomach of the opponent, opening up a medium sized gash. The warrior stumbles backwards in pain, holding his stomach a bit (-",
        "and the blade connects with the opponent's shoulder a bit, opening up a small cut near the neck (-",
        "and barely grazes the opponent's arm, opening up a small cut (-",
    },
    {  // kind 4
        "and connects, the blade opening a huge, deep and bleeding cut in his abdomen and chest. The opponent raises his head and screams in pain, stumbling backwards in agony (-",
        "and hits, cutting a deep bloody gash into his arm and shoulder, and opening a major vein as well. {defender} screams with rage and pain (-",
        "and slashes a large cut in the opponent's thigh. Blood pours briefly from the opened wound (-",
        "and connects with the midsection of the opponent, opening up a nasty gash. The warrior stumbles backwards in pain, holding his stomach (-",
        "and the blade connects with the opponent's shoulder a bit, opening up a nasty looking cut (-",
        "and barely grazes the opponent's hand, opening up a small cut and causing a nasty welt to form on his wrist (-",
    },
    {  // kind 5
        "and connects, the blade opening deep and bleeding cuts in both calves. The opponent screams in pain, stumbling backwards, stunned (-",
        "and hits, cutting a deep bloody gash into one thigh. {defender} screams with rage (-",
        "and slashes a large cut in the opponent's thigh. Blood pours briefly from the opened wound (-",
        "and connects with the upper thigh of the opponent, opening up a nasty gash. The warrior stumbles backwards in pain (-",
        "and the blade connects partially with the opponent's calf, opening up a nasty looking cut (-",
        "and grazes the opponent's calf, opening up a small cut (-",
    },
    {  // kind 6
        "and connects with a crunch, the blade opening a major gash across the cheeks and nose of the warrior. The opponent screams in agony, stunned briefly (-",
        "and hits, cutting a deep bloody gash into both cheeks. {defender} screams with rage and pain (-",
        "and slashes a large cut in the opponent's cheek. Blood seeps from the freshly opened wound (-",
        "and connects with the forehead of the opponent, opening up a nasty gash. The warrior stumbles in pain, stunned slightly (-",
        "and the blade glances off the opponent's cheek, opening up a nasty looking cut (-",
        "and grazes the opponent's nose, opening up a small cut (-",
    },
    {  // kind 7
        "and connects with the stomach and midsection of the opponent, the blade opening a major wound on the warrior. The opponent screams in agony and rage (-",
        "and hits, cutting a deep bloody gash into both cheeks and the nose of the opponent. {defender} screams with pain and grabs his face briefly (-",
        "and slashes a large cut in the opponent's chest. Blood drips from the newly opened wound (-",
        "and connects with the forehead of the opponent, opening up a nasty gash. The warrior stumbles in pain, stunned slightly (-",
        "and the blade glances off the opponent's cheek, opening up a nasty looking cut (-",
        "and grazes the opponent's leg, opening up a small, minor cut (-",
    },
    {  // kind 8
        "and hits solidly, the blade opening a deep cut in his stomach and chest region, a cry of agony letting loose from his throat. (-",
        "and connects, cutting a deep gash into his arm and part of the chest. {defender} screams briefly in pain (-",
        "and slashes a good sized gash in the opponent's lower stomach. Blood seeps slowly from the wound (-",
        "and connects with the top of the thigh, opening up a medium sized cut. The warrior stumbles backwards in pain (-",
        "and the blade connects with the opponent's arm a bit, opening up a small cut, as the opponent moves barely aside just as the sword connects. (-",
        "and barely grazes the opponent's forehead, opening up a small cut. (-",
    },
    {  // kind 9
        "and connects with the stomach and midsection of the opponent, the blade opening a major wound on the warrior. The opponent screams in agony and rage (-",
        "and hits, cutting a deep bloody gash into both cheeks and the nose of the opponent. {defender} screams with pain and grabs his face briefly (-",
        "and slashes a large cut in the opponent's chest. Blood drips from the newly opened wound (-",
        "and connects with the forehead of the opponent, opening up a nasty gash. The warrior stumbles in pain, stunned slightly (-",
        "and the blade glances off the opponent's cheek, opening up a nasty looking cut (-",
        "and grazes the opponent's leg, opening up a small, minor cut (-",
    },
    {  // kind 10
        "and hits, biting deeply into his stomach and chest, causing a loud scream of pain to echo through the arena. (-",
        "and connects, cutting a fairly deep gash into his stomach and chest. {defender} cries out loudly in pain (-",
        "and slashes a good sized gash in the opponent's stomach. The warrior grabs his stomach briefly in pain. (-",
        "and connects with the top of the stomach, opening up a medium sized cut. (-",
        "and cuts his stomach a bit, as the opponent moves a bit right as the sword connects. (-",
        "and barely grazes the stomach, opening up a small cut. (-",
    },
    {  // kind 11
        "and connects dead on, the boot of the warrior smashing with a sickening crunch into the jaw of the opponent, snapping his head backwards violently (-",
        "and connects solidly, the foot of the fighter smashing into the jaw and cheek of the opponent. {defender} cries out loudly in pain (-",
        "and connects into the midsection of the opponent, leaving the fighter temporarily out of breath (-",
        "and lands in the warrior's stomach solidly, the opponent expelling air slightly at the force of the blow (-",
        "and the kick smacks into the warriors face, but not with full impact, as the opponent moved right as the blow landed (-",
        "and the kick grazes the forehead of the opponent, opening a small cut (-",
    },
    {  // kind 12
        "and connects dead on, the boot of the warrior smashing with a sickening crunch into the jaw of the opponent, snapping his head backwards violently (-",
        "and hits, the foot of the fighter smashing into the jaw and cheek of the opponent. {defender} cries out loudly in pain (-",
        "and connects into the stomach of the opponent, leaving the fighter out of breath for a second (-",
        "and lands in the warrior's stomach solidly, the opponent expelling air slightly at the force of the blow (-",
        "and the kick smacks into the warriors face, but the opponent recovers quickly (-",
        "and the kick grazes the forehead of the opponent, opening a small cut (-",
    },
    {  // kind 13
        "and connects perfectly, the fist of the warrior smashing into the jaw of the opponent, snapping his head backwards violently, blood spurting onto the ground (-",
        "and connects solidly, the fist of the fighter smashing into the jaw and cheek of the opponent, opening up a cut. {defender} cries out with the impact (-",
        "and connects into the stomach of the opponent, the warrior expelling air with the impact (-",
        "and the punch lands in the warrior's stomach with a solid smack. The opponent stumbles back briefly, then recovers (-",
        "and the punch cracks into the warriors chin, stunning him briefly (-",
        "and the punch smacks into the shoulder of the opponent, starting up a small bruise (-",
    },
    {  // kind 14
        "and connects brutally, the fist of the warrior smashing into the jaw and face of the opponent, snapping his head and neck backwards, blood and several teeth flying into the air (-",
        "and connects well, the fist of the fighter smashing into the cheek and eye of the opponent, opening up a large cut. {defender} cries out with anguish (-",
        "and connects into the abdomen of the opponent, the warrior left out of breath for a bit (-",
        "and the punch lands in the warrior's stomach and midsection with a solid smack. The opponent stumbles backwards, stunned a bit (-",
        "and the punch cracks into the warriors arm with a solid impact, numbing his arm for a moment (-",
        "and the punch smacks into the shoulder and collarbone of the opponent, causing an almost immediate bruise to form (-",
    },
    {  // kind 15
        "and connects brutally and precisely, the fist of the warrior smashing into the stomach with a sickening crunch, the opponent spitting up some blood (-",
        "and connects well, the fist of the fighter smashing into the stomach of the opponent. {defender} loses his breath and yells with pain (-",
        "and lands into the abdomen of the opponent solidly, robbing him of his breath briefly (-",
        "and the punch lands in the warrior's stomach and midsection with a smack. The opponent stumbles backwards, stunned for a second (-",
        "and the punch cracks into the warriors chest with a solid impact, stunning him a bit (-",
        "and the warrior moves at the last second, with the punch smacking into the shoulder of the opponent instead, knocking him back a bit (-",
    },
    {  // kind 16
        "and connects precisely, the fist of the warrior smashing into the opponent's jaw and face with a loud crunch, the opponent spitting blood into the air (-",
        "and connects brutally, the fist of the fighter burying deeply into the abdomen of the opponent. {defender} yells with pain (-",
        "and lands into the abdomen of the opponent solidly, his breath expelling from his body forcefully (-",
        "and the punch lands in the warrior's stomach and midsection with a thump. The opponent stumbles back, stunned a bit (-",
        "and the punch thumps into the warriors chest with a solid impact, and he stumbles a bit, out of breath (-",
        "and the warrior moves just as the punch arrives, with the punch smacking into the arm of the opponent instead, giving him a small bruise (-",
    },
    {  // kind 17
        "and connects deeply with the stomach and midsection of the opponent, the blade opening a huge wound on the warrior. The opponent screams in agony and rage (-",
        "and connects violently, cutting a deep bloody gash into the chest of the opponent. A scream of pain fills the arena (-",
        "and slashes into the opponent's midsection. Blood pours briefly from the newly opened wound (-",
        "and connects with the cheek of the opponent, opening up a nasty gash. The warrior stumbles in pain, stunned slightly (-",
        "and the blade glances off the opponent's cheek, opening up a nasty looking cut (-",
        "and grazes the opponent's thigh, opening up a small, minor cut (-",
    },
    {  // kind 18
        "and connects with brutal precision, the fist of the warrior smashing into the opponent's face, the opponent stumbling and almost falling with the force of the blow (-",
        "and connects brutally, the fist of the fighter burying deeply into the abdomen of the opponent. {defender} stumbles back and looks at you with eyes filled with rage and pain (-",
        "and lands on the chin of the opponent very solidly, stunning the warrior briefly (-",
        "and the punch lands in the warrior's stomach and midsection with a loud thump. The opponent stumbles back, stunned a bit (-",
        "and the punch thumps into the warriors midsection with a solid impact, causing a red welt to appear on his chest (-",
        "and the warrior moves quickly aside as it arrives, with the punch smacking into the upper arm of the opponent instead, giving him a small bruise (-",
    },
    {  // kind 19
        "and connects dead on, the boot of the warrior smashing with a loud smack into the jaw and face of the opponent, snapping his head backwards (-",
        "and connects well, the foot of the fighter smashing into the jaw and cheek of the opponent. {defender} cries out loudly in agony (-",
        "and connects solidly into the chest of the opponent, leaving the fighter out of breath (-",
        "and lands in the warrior's stomach with a satisfying thump, and the opponent is temporarily stunned by the blow (-",
        "and the kick smacks into the warriors chin, dazing him temporarily (-",
        "and the kick grazes the forehead of the opponent, opening a small cut (-",
    },
    {  // kind 20
        "and connects with terrible precision, the steel cutting deeply into his stomach and chest, causing a long scream of pain from the opponent to pierce the air (-",
        "and connects brutally, cutting a very deep gash into his stomach and chest. {defender} cries out loudly in pain (-",
        "and slashes a good sized gash in the opponent's upper chest. The warrior grabs his body in pain (-",
        "and connects with the top of the stomach, opening up a medium sized cut. (-",
        "and cuts his stomach a bit, the opponent yelping in pain (-",
        "and barely grazes the forehead, opening up a small cut (-",
    },
};

// The miss texts that both fighters share, by kind and miss roll; the exceptions of the
// player's warrior are in PlayerMissTexts.
constexpr std::string_view MissTexts[20][4] = {
    {  // kind 1
        "and the opponent quickly and easily arches his body to avoid the blade.",
        "and the opponent pulls his stomach back to avoid the sword's impact.",
        "and the opponent barely moves his body out of the way of the deadly blade.",
        "and the opponent quickly blocks his swing with your sword.",
    },
    {  // kind 2
        "and the opponent quickly and easily moves aside to avoid the blade.",
        "and the opponent ducks, the blade arcing above the head of the opponent.",
        "and the opponent barely moves aside in time, the blade missing his body by inches.",
        "and the opponent deftly parries his swing with his sword.",
    },
    {  // kind 3
        "and the opponent deftly moves away to avoid the blade.",
        "and the opponent ducks quickly, the blade arcing above the warrior's head.",
        "and the opponent barely moves aside in time, the blade missing the warrior's neck by an inch.",
        "and the opponent blocks his sword with your own sword, deflecting the attack.",
    },
    {  // kind 4
        "and the opponent deftly spins away from the blade.",
        "and the opponent ducks quickly, the blade arcing inches above the warrior's head.",
        "and the opponent flips neatly away, the blade cutting through the empty air.",
        "and the opponent swings to meet the thrust, a flash of sparks lighting the air as the swords clash.",
    },
    {  // kind 5
        "and the opponent jumps quickly over the blade.",
        "and the opponent spins away from the approaching blade, the sword cutting empty air.",
        "and the opponent flips away from the swing, an audible whoosh of air as the sword harmlessly passes by.",
        "and the opponent swings downward to meet the thrust, a loud sound of steel echoing through the air.",
    },
    {  // kind 6
        "and the opponent reacts, ducking from the arcing blade.",
        "and the opponent spins away from the whistling blade.",
        "and the opponent ducks neatly, an audible whoosh of air as the sword harmlessly passes by the head of the warrior.",
        "and the opponent arcs his sword upwards to meet the thrust, a loud clang of steel accompanying the act.",
    },
    {  // kind 7
        "and the opponent reacts, ducking away from the deadly steel.",
        "and the opponent neatly steps away from the sword.",
        "and the opponent spins away from the blade, with a whoosh of air as the sword harmlessly passes by the warrior.",
        "and the opponent brings his sword up to meet the crazed thrust, the clang of steel on steel cutting the air.",
    },
    {  // kind 8
        "and the opponent quickly and easily moves aside to avoid the blade.",
        "and the opponent ducks, the blade arcing above the head of the opponent.",
        "and the opponent barely moves aside in time, the blade missing his body by inches.",
        "and the opponent deftly parries his swing with his sword.",
    },
    {  // kind 9
        "and the opponent reacts, ducking away from the steel's bite.",
        "and the opponent easily steps away from the sword.",
        "and the opponent spins away from the blade, and the sword harmlessly passes by the warrior.",
        "and the opponent brings his sword up to meet the spinning thrust, the clang of steel on steel cutting the air.",
    },
    {  // kind 10
        "and the opponent quickly and easily arches his body sideways to avoid the blade.",
        "and the opponent falls backward to avoid the sword's impact, then immediately hops up.",
        "and the opponent barely moves his body out of the way of the deadly blade.",
        "and the opponent quickly parries aside his killing thrust with his sword.",
    },
    {  // kind 11
        "and the opponent quickly and easily ducks to avoid the kick.",
        "and the opponent arches his body backward to avoid the kick.",
        "and the opponent barely moves his body out of the way in time to avoid the kick.",
        "and the opponent blocks the kick with his offhand.",
    },
    {  // kind 12
        "and the opponent quickly ducks to avoid the kick.",
        "and the opponent arches his body backward at the last second to avoid the kick.",
        "and the opponent barely moves his body out of the way in time to avoid the kick.",
        "and the opponent deftly blocks the kick with his offhand.",
    },
    {  // kind 13
        "and the opponent quickly and easily ducks to avoid the punch.",
        "and the opponent flips backward to avoid the blow.",
        "and the opponent throws his body out of the way of the oncoming fist, just in time to avoid it.",
        "and the opponent blocks the punch attempt with his off arm.",
    },
    {  // kind 14
        "and the opponent kneels to avoid the punch.",
        "and the opponent spins away from the blow.",
        "and the opponent throws his body out of the way of the oncoming fist, just in time to avoid the impact.",
        "and the opponent quickly blocks the punch attempt with his off arm.",
    },
    {  // kind 15
        "and the opponent arches his body away from the oncoming fist.",
        "and the opponent spins away from the attempted blow.",
        "and the opponent cries out and dodges out of the way, barely in time.",
        "and the opponent uses his off arm to block away the punch attempt.",
    },
    {  // kind 16
        "and the opponent arches his body quickly away from the oncoming fist.",
        "and the opponent deftly spins away from the attempted punch.",
        "and the opponent reacts and dodges out of the way, barely in time to avoid the impact.",
        "and the opponent uses his off arm to deflect the punch attempt.",
    },
    {  // kind 17
        "and the opponent reacts, ducking away from the deadly steel.",
        "and the opponent easily and quickly ducks away from the sword.",
        "and the opponent spins away from the blade, and the sword harmlessly whips by.",
        "and the opponent brings his sword up to meet the swing, the clang of steel cutting the afternoon air.",
    },
    {  // kind 18
        "and the opponent arches his body deftly away from the oncoming fist.",
        "and the opponent jumps away from the attempted punch.",
        "and the opponent reacts and dodges out of the way, the punch barely missing by an inch.",
        "and the opponent uses his off arm to block away the punch attempt.",
    },
    {  // kind 19
        "and the opponent quickly ducks to avoid the kick.",
        "and the opponent spins away from the oncoming kick.",
        "and the opponent kneels and pitches himself forward in a tumbling motion and springs back up again, avoiding the kick.",
        "and the opponent raises his hand and smacks away the kick as it reaches him.",
    },
    {  // kind 20
        "and the opponent easily jumps away to avoid the blade.",
        "and the opponent falls backward to avoid the sword's impact, then immediately jumps back up.",
        "and the opponent barely moves his body out of the way, the deadly blade missing by only inches.",
        "and the opponent raises his sword and swiftly parries aside the killing thrust.",
    },
};

// Where the player's warrior's misses read differently: kind, miss roll, the text of his
// attack of the round and the text of his extra attack.
constexpr MissException PlayerMissTexts[] = {
    {1, 4, "and the opponent quickly blocks your swing with his sword.",
     "and the opponent quickly blocks your swing with his sword."},
    {2, 4, "and the opponent deftly parries your swing with his sword.",
     "and the opponent deftly parries your swing with his sword."},
    {3, 4, "and the opponent blocks your sword with his own sword, deflecting the attack.",
     "and the opponent blocks your sword with his own sword, deflecting the attack."},
    {7, 1, "and the opponent reacts, ducking away from the deadly weapon.",
     "and the opponent reacts, ducking away from the deadly steel."},
    {8, 4, "and the opponent deftly parries your swing with his sword.",
     "and the opponent deftly parries your swing with his sword."},
    {9, 4, "and the opponent brings his sword up to meet the spinning thrust, the clang of weapons cutting the air.",
     "and the opponent brings his sword up to meet the spinning thrust, the clang of steel on steel cutting the air."},
    {10, 4, "and the opponent quickly parries aside your killing thrust with his sword.",
     "and the opponent quickly parries aside your killing thrust with his sword."},
    {20, 4, "and the opponent raises his sword and swiftly parries aside your killing thrust.",
     "and the opponent raises his sword and swiftly parries aside your killing thrust."},
};

// Commentary line 1, by kind: {attacker} and {defender} stand for the two names.
constexpr std::string_view PlayerRoundLines[20] = {
    "{attacker} takes a vicious cut at the midsection of {defender}",
    "{attacker} steps forward and takes a quick slash at {defender}",
    "{attacker} charges forward and swings his sword at {defender}",
    "{attacker} roars and takes a brutal hack at {defender}",
    "{attacker} kneels and swings at the legs of {defender}",
    "{attacker} screams with rage and swings at the head of {defender}",
    "{attacker} grips his sword and swings wildly at {defender}",
    "{attacker} sets his feet and slashes quickly at {defender}",
    "{attacker} screams with battle lust and takes a spinning swing with his sword at {defender}",
    "{attacker} jumps up and charges, aiming his sword at the heart of {defender}",
    "{attacker} aims a kick at {defender}",
    "{attacker} spins, kicking at {defender}",
    "{attacker} throws a punch at {defender}",
    "{attacker} steps forward, lashing a punch at {defender}",
    "{attacker} kneels and jabs a punch at the midsection of {defender}",
    "{attacker} charges and throws a vicious punch at {defender}",
    "{attacker} advances and takes a hard swing with his sword at {defender}",
    "{attacker} lets out a loud battle cry and swings his fist savagely at {defender}",
    "{attacker} jumps and throws a kick at {defender}",
    "{attacker} roars with complete rage and charges at {defender} with his sword held high, ready to strike,",
};

// The opening lines of the player's warrior's extra attack. The position is the kind minus 1, so
// the order must agree with AttackKinds: positions 11, 12 and 19 tell of kicks, 13 to 16 and 18 of
// punches, and the rest of a swing or thrust. A line moved to another place would announce a punch
// while the damage and the hit text follow a weapon kind. Kinds 3, 7, 9, 10, 17 and 20 write
// "sword" in small letters, which matters because the weapon's name replaces that word
// case-sensitively.
constexpr std::string_view PlayerExtraLines[20] = {
    "{attacker} charges again and takes a vicious cut at {defender}",
    "{attacker} runs forward again and takes a quick slash at {defender}",
    "{attacker} screams with battle rage and once again swings his sword at {defender}",
    "{attacker} yells and once again takes a furious hack at {defender}",
    "{attacker} follows up on his attack and kneels and swings at the legs of {defender}",
    "{attacker} presses forward with another attack, screaming with rage and swinging viciously at the head of {defender}",
    "{attacker} presses his attack, gripping his sword tightly and swinging wildly at {defender}",
    "{attacker} forces the issue, setting his feet and slashing quickly at {defender}",
    "{attacker} screams with battle lust and again attacks, taking a spinning swing with his sword at {defender}",
    "{attacker} yells with blind rage, jumps up and presses the issue, charging and aiming his sword at the heart of {defender}",
    "{attacker} follows up the attack, aiming a fast kick at {defender}",
    "{attacker} sees another opening and spins, snapping a brutal kick at {defender}",
    "{attacker} screams angrily and follows up with another attack, throwing a punch at {defender}",
    "{attacker} steps forward once again, lashing a punch at {defender}",
    "{attacker} quickly attacks again, kneeling and jabbing a punch at {defender}",
    "{attacker} charges again, and throws a nasty punch at {defender}",
    "{attacker} again advances and charges forward, taking a hard swing with his sword at {defender}",
    "{attacker} presses his advantage and attacks again, and swings his fist with savage intent at {defender}",
    "{attacker} sees the warrior off-guard and launches another assault, jumping into the air and kicking at {defender}",
    "{attacker} roars with rage and bloodlust and charges once again at {defender} with his sword held high in a killing position,",
};

// The opening lines of the opponent's attack of the round; here {attacker} is the opponent and
// {defender} the player's warrior. A line has no full stop because the hit or miss text begins
// with "and" and completes the sentence: kind 13 gives "throws a punch at {defender}", and miss 2
// goes on with "and the opponent flips backward to avoid the blow." Kind 20 ends in a comma for
// the same reason. The opponent has no commentary weapon, so "sword" in these lines is shown as it
// is written.
constexpr std::string_view OpponentRoundLines[20] = {
    "{attacker} charges and takes a vicious cut at {defender}",
    "{attacker} runs forward and takes a quick slash at {defender}",
    "{attacker} screams with battle rage and swings his sword at {defender}",
    "{attacker} yells and takes a furious hack at {defender}",
    "{attacker} kneels and swings at the legs of {defender}",
    "{attacker} screams with rage and swings viciously at the head of {defender}",
    "{attacker} grips his sword tightly and swings wildly at {defender}",
    "{attacker} sets his feet and slashes quickly at {defender}",
    "{attacker} screams with battle lust and attacks, taking a spinning swing with his sword at {defender}",
    "{attacker} yells with blind rage, jumps up and charges, aiming his sword at the heart of {defender}",
    "{attacker} aims a fast kick at {defender}",
    "{attacker} spins, snapping a brutal kick at {defender}",
    "{attacker} screams angrily and throws a punch at {defender}",
    "{attacker} steps forward, lashing a punch at {defender}",
    "{attacker} attacks, kneeling and jabbing a punch at {defender}",
    "{attacker} charges, and throws a nasty punch at {defender}",
    "{attacker} charges forward, taking a hard swing with his sword at {defender}",
    "{attacker} attacks, and swings his fist with harmful intent at {defender}",
    "{attacker} launches an assault, jumping into the air and kicking at {defender}",
    "{attacker} roars with rage and bloodlust and charges {defender} with his sword held high in a killing position,",
};

// The opening lines of the opponent's extra attack. Many of them say "again" or "a second time",
// so they make sense only after his attack of the round has been told. The array has a fixed size
// of 20: a line too many does not compile, but with a line too few the last element silently
// becomes an empty text, and the lines after the gap move down by one kind. After an edit, count
// the lines and compare them with the kinds in AttackKinds.
constexpr std::string_view OpponentExtraLines[20] = {
    "{attacker} once again charges and takes a vicious cut at {defender}",
    "{attacker} springs forward once again and takes a quick slash at {defender}",
    "{attacker} screams with battle rage and presses his attack, swinging his sword at {defender}",
    "{attacker} yells and charges again, taking a furious hack at {defender}",
    "{attacker} presses forward, kneeling and swinging at the legs of {defender}",
    "{attacker} screams with violent rage and once again attacks, swinging viciously at the head of {defender}",
    "{attacker} charges forward again, gripping his sword tightly, and swings wildly at {defender}",
    "{attacker} leaps forward and slashes quickly at {defender}",
    "{attacker} screams with battle rage and attacks again, taking a spinning swing with his sword at {defender}",
    "{attacker} yells with fury, jumping up and charging, aiming his sword at the heart of {defender}",
    "{attacker} advances again, aiming a fast kick at {defender}",
    "{attacker} launches another assault, spinning and snapping a brutal kick at {defender}",
    "{attacker} screams angrily and leaps forward again, throwing a punch at {defender}",
    "{attacker} steps forward again and attacks a second time, lashing a punch at {defender}",
    "{attacker} attacks once again, kneeling and jabbing a punch at {defender}",
    "{attacker} charges a second time, and throws a nasty punch at {defender}",
    "{attacker} charges forward, pressing the issue, taking a hard swing with his sword at {defender}",
    "{attacker} leaps into the fray again, and swings his fist with harmful intent at {defender}",
    "{attacker} launches a second violent assault, jumping into the air and kicking at {defender}",
    "{attacker} roars with bloodlust and charges again at {defender} with his sword held high in a killing position,",
};

// The opponent gives up after an extra attack of the player's warrior.
constexpr std::string_view PlayerSurrenderTexts[8] = {
    "The opponent warrior suddenly stumbles to the ground, raising his hand in surrender. He has had enough, and victory is yours!",
    "The opponent suddenly clutches his body, screaming with pain. He has had enough, and kneels to a prone position! You have won the battle!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have claimed his will to fight, and he slowly collapses to the ground, exhausted! You have defeated the opponent and won!",
    "The opponent warrior suddenly stumbles to ground, disoriented. The various injuries have been too much for the fighter's body to take, and he raises his hand in surrender! You have won!",
    "The opponent suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and falls to the ground, exhausted! You have defeated the opponent and won!",
    "The opponent warrior clenches his teeth in grim resolve. The injuries the fighter has sustained have caused him to surrender. You have triumphed over the opponent!",
    "The opponent warrior suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, his breathing hard and fast! You have conquered the opponent and won!",
    "The opponent suddenly clutches his body, and his face turns pale. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, thoroughly defeated! You have bested the opponent and won!",
};

// The opponent dies after an extra attack of the player's warrior.
constexpr std::string_view PlayerDeathTexts[21] = {
    "The opponent warrior suddenly stumbles, clutching his head. The match has been too much for the fighter's body to take, and he collapses to the ground, dead! You have killed him and won!",
    "The opponent fighter suddenly clutches his body, screaming with pain. The blood loss and injuries have been too much for the fighter, and he falls to the ground, dead! You have killed the warrior and won!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly collapses to the ground, deceased! You have killed the warrior and won!",
    "The opponent suddenly stumbles, disoriented. The various injuries have been too much for the fighter's body to take, and he collapses to the ground, his pulse slowly ebbing until death sets in! You have won!",
    "The opponent suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! You have killed the warrior and won!",
    "The opponent warrior clenches his teeth and all color drains out of his face. The injuries the fighter has sustained have caused severe internal bleeding, and he slowly collapses to the ground, his breathing slowing and then stopping.  You have triumphed!",
    "The opponent suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, cold as death! You are victorious!",
    "The opponent suddenly clutches his body, and his face turns deathly white. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, dead! Your warrior has won!",
    "The opponent warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly grips his weapon and turns to the warrior, then collapses, already dead before he reaches the ground! You are the winner!",
    "Your warrior spins and twists, his sword slicing through the opponent's chest with a sickening sound, piercing his heart! The warrior crumples to the ground, lifeless! You have won!",
    "The opponent suddenly clutches his body, roaring with pain, fading to a curdling sound. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! You win the battle!",
    "Your opponent lifts his head to the sky and screams with rage. The severe injuries the fighter has sustained have claimed his life, and he falls to the ground, his breathing shallow and then slowly stopping.  You have emerged victorious!",
    "Your warrior spins and swings his sword, his blow landing across your opponent's neck and goes all the way through, slicing off his head, with it landing several feet away! You have triumphed!",
    "Your fighter steps forward, swinging his sword at the opponent warrior's legs, his blow cleaving through both the fighter's legs, slicing them off! The warrior falls to the ground, quickly dying of shock and blood loss! You have won!",
    "Your fighter swings his sword hard at the opponent, his blow landing just across the temple line of the warrior, slicing through his skull and braining him! The warrior dies before he hits the ground and you have won!",
    "Your warrior steps forward and swings his fist with all his might, and connects at a critical pressure point on the opponent, killing him instantly! You have won!",
    "Your warrior spins and swings his sword, his blow landing across the opponent's neck and slices open a major vein, blood spurts out several feet in a large stream from his neck! The opponent gladiator dies quickly from blood loss! You have triumphed!",
    "Your warrior spins and swings his sword, his blow landing across the opponent's stomach perfectly, the warrior's innards spilling on the arena ground! He falls to the ground, dying almost instantly from shock and blood loss! You have won!",
    " Your fighter charges forward and thrusts his sword at the opponent's chest, running his sword through the fighter's body, then pulling up the sword to slice all his internal organs! Death is quick. You are victorious!",
    "Your warrior roars and charges, his sword thrusting through the opponent's body through his heart! He pulls out, the fighter's heart still on his sword! He tosses away the organ, and the opponent's death is instant. You have won!",
    "Your warrior charges, his sword thrusting, and connects through the opponent's body, puncturing his lungs and damaging several internal organs! The warrior collapses, gasping for air, and death is mercifully fast. You claim the victory!",
};

// The player's warrior gives up after the opponent's attack of the round.
constexpr std::string_view OpponentRoundSurrenderTexts[8] = {
    "Your warrior suddenly stumbles to the ground, raising his hand in surrender. He has had enough, and victory belongs to the opponent!",
    "Your warrior suddenly clutches his body, screaming with pain. He has had enough, and kneels to a prone position! The opponent has won the battle!",
    "Your warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have claimed his will to fight, and he slowly collapses to the ground, exhausted! The opponent has won the battle!",
    "Your warrior suddenly stumbles to the ground, disoriented. The various injuries have been too much for the fighter's body to take, and he raises his hand in surrender! The opponent has won!",
    "Your warrior suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and falls to the ground, exhausted! He has defeated your fighter and won!",
    "Your warrior clenches his teeth in grim resolve. The injuries the fighter has sustained have caused him to surrender. The opponent has triumphed over your fighter!",
    "Your warrior suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, his breathing hard and fast! He has conquered your fighter and won!",
    "Your warrior suddenly clutches his body, and his face turns pale. The blood loss and various injuries have been too much for the fighter, and your warrior falls to the ground, thoroughly defeated! He has bested your fighter and won!",
};

// The player's warrior gives up after the opponent's extra attack.
constexpr std::string_view OpponentExtraSurrenderTexts[8] = {
    "Your warrior suddenly stumbles to the ground, raising his hand in surrender. He has had enough, and victory belongs to the opponent!",
    "Your warrior suddenly clutches his body, screaming with pain. He has had enough, and kneels to a prone position! The opponent has won the battle!",
    "Your warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have claimed his will to fight, and he slowly collapses to the ground, exhausted! He has won the battle!",
    "Your warrior suddenly stumbles to the ground, disoriented. The various injuries have been too much for the fighter's body to take, and he raises his hand in surrender! He has won!",
    "Your warrior suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and falls to the ground, exhausted! He has defeated your fighter and won!",
    "Your warrior clenches his teeth in grim resolve. The injuries the fighter has sustained have caused him to surrender. He has triumphed over your fighter!",
    "Your warrior suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, his breathing hard and fast! He has conquered your fighter and won!",
    "Your warrior suddenly clutches his body, and his face turns pale. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, thoroughly defeated! He has bested your fighter and won!",
};

// The player's warrior dies after an attack of the opponent.
constexpr std::string_view OpponentDeathTexts[21] = {
    "Your warrior suddenly stumbles, clutching his head. The match has been too much for the fighter's body to take, and he collapses to the ground, dead! He has killed your warrior and won!",
    "Your fighter suddenly clutches his body, screaming with pain. The blood loss and injuries have been too much for the fighter, and he falls to the ground, dead! He has killed your warrior and won!",
    "Your warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly collapses to the ground, deceased! He has killed your fighter and won!",
    "Your warrior suddenly stumbles, disoriented. The various injuries have been too much for the fighter's body to take, and he collapses to the ground, his pulse slowly ebbing until death sets in! The opponent has killed your warrior!",
    "Your warrior suddenly clutches his body, roaring with intense pain. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! The opponent has won!",
    "Your warrior clenches his teeth and all color drains out of his face. The injuries the fighter has sustained have caused severe internal bleeding, and he slowly collapses to the ground, his breathing slowing and then stopping.  The opponent has triumphed!",
    "Your fighter suddenly stumbles, clutching his body. The match has been too much for the fighter's body to take, and he collapses, cold as death! The opponent is victorious!",
    "Your warrior suddenly clutches his body, and his face turns deathly white. The blood loss and various injuries have been too much for the fighter, and he falls to the ground, dead! The opponent has won!",
    "Your warrior grabs his head and yells with rage and pain. The injuries the fighter has sustained have caused internal bleeding, and he slowly grips his sword and turns to the warrior, then collapses, already dead before he reaches the ground! The opponent is the winner!",
    "The opponent spins and twists, his sword slicing through your warrior's chest with a sickening sound, piercing his heart! The warrior crumples to the ground, lifeless! The opponent has won!",
    "Your warrior suddenly clutches his body, roaring with pain, fading to a curdling sound. The blood loss has been too much to allow the fighter to continue, and he turns deathly pale and falls to the ground, dead! The opponent wins the battle!",
    "Your warrior lifts his head to the sky and screams with rage. The severe injuries the fighter has sustained have claimed his life, and he falls to the ground, his breathing shallow and then slowly stopping.  The opponent has emerged victorious!",
    "The opponent spins and swings his sword, his blow landing across your warrior's neck and goes all the way through, slicing off his head, with it landing several feet away! The opponent has triumphed!",
    "The opponent steps forward, swinging his sword at the warrior's legs, his blow cleaving through both legs of your warrior, slicing them off! The warrior falls to the ground, quickly dying of shock and blood loss! Your opponent has won!",
    "The opponent swings his sword hard at your warrior, his blow landing just across the temple line of the warrior, slicing through his skull and braining him! The warrior dies before he hits the ground and the opponent has won! ",
    "The opponent steps forward and swings his fist with all his might, and connects at a critical pressure point on your warrior, killing him instantly! Your opponent has won!",
    "The opponent spins and swings his sword, his blow landing across your warrior's neck and slices open a major vein, blood spurts out several feet in a large stream from his neck! Your warrior dies quickly from blood loss! The opponent has triumphed!",
    "The opponent spins and swings his sword, his blow landing across your warrior's stomach perfectly, the warrior's innards spilling on the arena ground! He falls to the ground, dying almost instantly from shock and blood loss! The opponent has won!",
    "The opponent charges forward and thrusts his sword at your warrior's chest, running his sword through the fighter's body, then pulling up the sword to slice all his internal organs! Death is quick. The opponent is victorious!",
    "The opponent roars and charges, his sword thrusting through your warrior's body through his heart! The opponent pulls out, the fighter's heart still on his sword! He tosses away the organ, and the warrior's death is instant. The opponent has won!",
    "The opponent charges, his sword thrusting, and connects through your warrior's body, puncturing his lungs and damaging many internal organs! The warrior collapses, gasping for air, and death is fast. The opponent has won!",
};

}  // namespace
// clang-format on

namespace {

// The draws always fall inside their tables; should a number ever lie outside, the nearest
// entry is used, so a text lookup never throws into the screen that shows it.
int clampToTable(int value, int lo, int hi)
{
    // Returns the value itself inside lo to hi and the nearer end outside it; both ends count as
    // inside. With the range 1 to 20, 0 and -3 give 1, 25 gives 20 and 7 stays 7. The tables are
    // plain arrays, whose index is not checked, so without this step a number outside would read
    // memory beyond the table instead of raising an error. The caller must pass lo no greater than
    // hi, and hi no greater than the number of entries in the table it then reads.
    return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace

// Picks one of four tables by who attacks and which attack of the turn it is, then takes the
// kind's line from it. The result still holds {attacker} and {defender}, so it has to go through
// commentary() before it is shown. Both choices have two ways: a side other than Player counts as
// the opponent, and an attack other than Round counts as the extra one. The view points into a
// string literal, so it stays valid for the whole run and needs no copy to be kept.
std::string_view lineOneTemplate(Side side, Attack attack, int kind)
{
    // The kind is brought into 1 to KindCount once, before the side is tested, so that the
    // subtraction of 1 below gives a valid index on all four paths. The parameter is a copy: the
    // caller's number stays as it was and the caller is not told of a change. kindInfo() treats
    // the same mistake differently and throws std::out_of_range, so a kind of 0 gets the text of
    // kind 1 here but stops the damage lookup there.
    kind = clampToTable(kind, 1, KindCount);
    if (side == Side::Player)
        return attack == Attack::Round ? PlayerRoundLines[kind - 1] : PlayerExtraLines[kind - 1];
    // The opponent's two tables, reached when the side is not the player's. Kind 11 in an extra
    // attack reads element 10, "{attacker} advances again, aiming a fast kick at {defender}"; the
    // same kind in his attack of the round gives "{attacker} aims a fast kick at {defender}". The
    // names are swapped by the caller's filling, not here, so a new line must use {attacker} for
    // the opponent.
    return attack == Attack::Round ? OpponentRoundLines[kind - 1] : OpponentExtraLines[kind - 1];
}

// Looks for a special wording when the player's warrior attacks and otherwise falls back on the
// table both sides share. The miss number also carries a meaning: for the weapon kinds, 1 to 10,
// 17 and 20, the fourth text tells how the defender blocks or parries, and that is the case
// Strike::blockMark records and the attack sound is told about. A reworded fourth text of these
// kinds should therefore still describe a weapon being met, and a dodge belongs in texts 1 to 3.
// No miss text holds a name placeholder.
std::string_view missText(Side side, Attack attack, int kind, int miss)
{
    // Both numbers are limited before the search for an exception, not just before the table is
    // read. The search compares for equality, so a number still outside its range would match no
    // exception, and the player's warrior would get the shared wording written for the opponent's
    // swing. With kind 0 and miss 9 the search runs for kind 1 and miss 4, and finds "and the
    // opponent quickly blocks your swing with his sword."
    kind = clampToTable(kind, 1, KindCount);
    // Strike::missRoll is 0 until an attack has missed, and this step turns 0 into 1. Asking for
    // the miss text of an attack that hit would thus return an ordinary dodge text instead of
    // failing, so the caller must test the hit first. MissTextCount has to stay equal to the row
    // length of MissTexts, which is written there as a plain 4.
    miss = clampToTable(miss, 1, MissTextCount);
    // The shared texts are worded for the opponent's attack, where "his swing" is the opponent's
    // and "your" belongs to the player. When the player's warrior swings, some of them would name
    // the wrong owner: the shared text for kind 3, miss 4 has the defender block "his sword with
    // your own sword", while the player's version says "your sword with his own sword". The
    // opponent's misses skip the search, since the shared table already fits them.
    if (side == Side::Player) {
        // A plain walk through the eight exceptions; their order does not matter as long as each
        // pair of kind and miss appears once. The first match returns, so a second entry for the
        // same pair would never be used. An entry serves both attacks of the player's warrior and
        // must have both texts filled in: one left empty would be returned as an empty text, not
        // replaced by the shared one.
        for (const MissException& e : PlayerMissTexts) {
            // Both numbers must agree, because a kind can have an exception for one miss and use
            // the shared text for the others. Kind 7 has one for miss 1: the attack of the round
            // says "deadly weapon" and the extra attack "deadly steel", which repeats the shared
            // text. Kind 9, miss 4 is built the same way. In the other six entries the two texts
            // are equal, so a change of wording there has to be made twice.
            if (e.kind == kind && e.miss == miss)
                return attack == Attack::Round ? e.roundText : e.extraText;
        }
    }
    // Serves the opponent's misses in both of his attacks, and the player's warrior in the 72 of
    // the 80 pairs that have no exception. Kind 3, miss 2 reads row 2, column 1: "and the opponent
    // ducks quickly, the blade arcing above the warrior's head." A new shared text that says "his"
    // or "your" about a weapon or a swing needs a matching entry in PlayerMissTexts, or it will
    // read the wrong way round when the player's warrior attacks.
    return MissTexts[kind - 1][miss - 1];
}

// Takes neither side nor attack, because a blow of one kind and severity reads the same whoever
// lands it. The result is deliberately unfinished: it stops at "(-", and hitLine() adds the number
// and " WP)", so a damage of 11 closes the line as "(-11 WP)". A text without that ending would
// run straight into the number. The name of the one hit appears in texts of severity 2, for all
// kinds but 17; the other texts say "the opponent", "the warrior" or just "his".
std::string_view hitText(int kind, int severity)
{
    // HitTexts gives its 20 rows as a plain number while the limit here is KindCount, and nothing
    // in the code ties the two together. If kinds are added, the constant, AttackKinds, the four
    // tables of opening lines, HitTexts and MissTexts have to grow in the same change. A constant
    // raised alone would let kind 21 through this step and read past the last row.
    kind = clampToTable(kind, 1, KindCount);
    // Severity counts downwards: 1 is the heaviest blow and 6 the lightest. A number below the
    // range therefore gets the most violent text and one above it the mildest. Strike::severity
    // stays 0 until a hit is made, so a lookup for an attack that missed would describe a crushing
    // blow without any error. baseDamageRange() throws for such a severity, so the damage lookup
    // is the one that would reveal the mistake.
    severity = clampToTable(severity, 1, SeverityCount);
    // Reads the row of the kind and, within it, the column of the severity. Kind 5 with severity 3
    // takes row 4, column 2, "and slashes a large cut in the opponent's thigh", and the base
    // damage for the same pair, group 2, is 2 to 6. In DamageBySeverity neither end of a range
    // rises from one severity to the next, so the texts of a row must also go from worst to
    // slightest, or a deep wound would be shown beside a tiny number.
    return HitTexts[kind - 1][severity - 1];
}

// Gives the words for a fighter who yields to the attacker named by the side: Side::Player returns
// the opponent's surrender, Side::Opponent that of the player's warrior. Whoever asks with the
// side of the loser gets a text that announces the wrong winner. The roll is drawn by the caller
// and runs from 1 to 8. The texts hold no placeholders and speak of "your warrior" and "the
// opponent", so they need no names filled in.
std::string_view surrenderText(Side side, Attack attack, int roll)
{
    // One limit serves all three surrender tables, so they must keep the same length, now eight
    // texts each. A ninth text in one of them calls for a ninth in the other two and a higher
    // SurrenderTextCount. With the constant left alone the new text could never be chosen, and
    // with the constant raised but one table left short, roll 9 would read past that table's end.
    // A roll of 0 gives the first text and one of 12 the last.
    roll = clampToTable(roll, 1, SurrenderTextCount);
    // The player's side is settled first because it has a single table, while the opponent's side
    // still has to be split by attack. In the attack routines this branch is reached from
    // youattackagain(), which passes Attack::Extra; youattack() returns to its caller without
    // deciding a fall.
    if (side == Side::Player) {
        // The round driver tells the surrender of the player's warrior in a round itself; the
        // one table of his surrenders serves any other caller.
        (void)attack;
        // The attack makes no difference on this path: roll 2 gives element 1, "He has had enough,
        // and kneels to a prone position! You have won the battle!", for Attack::Round and
        // Attack::Extra alike. These texts address the player as the winner, so the opponent's
        // tables cannot stand in for them.
        return PlayerSurrenderTexts[roll - 1];
    }
    // Both tables tell the same eight scenes in the same order, and the wording differs for rolls
    // 3, 4, 6 and 8. Roll 6 ends with "The opponent has triumphed over your fighter!" after his
    // attack of the round and "He has triumphed over your fighter!" after his extra attack. For
    // rolls 1, 2, 5 and 7 the two texts are equal, so a correction to one of those belongs in both
    // tables.
    return attack == Attack::Round ? OpponentRoundSurrenderTexts[roll - 1]
                                   : OpponentExtraSurrenderTexts[roll - 1];
}

// Gives the words for a fighter killed by the attacker named by the side, so Side::Player returns
// the opponent's death. Unlike a surrender, a death has one table for each side and takes no
// attack, since the same words follow either attack of the turn. The text does not decide
// anything: whether the defender dies is settled before by decideFall(), and endOfMatch() shows
// the text before the death is recorded.
std::string_view deathText(Side side, int roll)
{
    // Both death tables hold 21 texts and share this one limit, so a text added for one side needs
    // a partner on the other and a higher DeathTextCount. The number here is the draw that selects
    // a text, from 1 to 21. It is not the death roll of 1 to 1000 that settles whether the fighter
    // dies; passed in by mistake, nearly all of those values would be cut to 21 and show the last
    // text again and again.
    roll = clampToTable(roll, 1, DeathTextCount);
    // The two tables run in parallel, with the same scene at the same number told from the other
    // side: roll 10 is the sword through the heart and roll 16 the fist at a pressure point,
    // whoever wins. Keeping them in step makes a text easy to find and correct on both sides. The
    // kind of the last attack is not asked for, so the scene need not match it: a death after a
    // kick can be told as a sword blow.
    return side == Side::Player ? PlayerDeathTexts[roll - 1] : OpponentDeathTexts[roll - 1];
}

}  // namespace corvale::attacks
