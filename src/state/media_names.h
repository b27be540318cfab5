#pragma once

#include <string_view>

// Every file of the game's data folder: the seven lists, the wave sounds, the music, the
// pictures and the mouse pointers. The data folder holds exactly these files (a test checks
// both ways), and tools/make-media makes every picture and sound at the size listed here.
//
// Pictures for the screens:
// - Full-size screens: "bg_<screen>.jpg", 1358 x 737 (the frame's client area; the screen
//   widget has that size, so the picture is shown unscaled). Titles, hub tab icons, the gold
//   and Influence boxes of the hub footer are painted in. "bg_colin.jpg" is the title picture
//   with the four hot-spot captions painted under the hot-spot labels.
// - Pop-ups: "bg_<popup>.jpg" at the pop-up's own size; the fourteen help pages share
//   "bg_help.jpg" (900 x 563).
// - Picture buttons, icons, marks, bars, plates and headings: PNG with transparency ("btn_*",
//   "icon_*", "mark_*", "bar_*", "plate_*", "cap_*", "head_*", "col_*", "promo*" and a few
//   more), at the size listed. Captions are painted in, so the control needs no text of its
//   own. The bet and music icons are GIF.
// - Mouse pointers: "cursor_*.png", 32 x 32, with the hot spot listed in kCursors.
namespace corvale::media {

struct Picture {
    std::string_view file;
    int width;
    int height;
};

struct Cursor {
    std::string_view file;
    int hotX;
    int hotY;
};

inline constexpr int kScreenWidth = 1358;
inline constexpr int kScreenHeight = 737;

inline constexpr std::string_view kLists[] = {
    "firstnames.txt", "names.txt", "potions.txt", "arenacity.txt",
    "clan.txt",       "qloc.txt",  "inj.txt",
};

inline constexpr std::string_view kSounds[] = {
    // interface
    "click.wav",
    "sword.wav",
    "train.wav",
    "bet.wav",
    "release.wav",
    "primf.wav",
    "coach.wav",
    "potion.wav",
    "spell.wav",
    "adsound.wav",
    "retire.wav",
    "simtheme.wav",
    "hurt.wav",
    // fight
    "fisthit1.wav",
    "fisthit2.wav",
    "fisthit3.wav",
    "swordhit1.wav",
    "swordhit2.wav",
    "swordhit3.wav",
    "swordhit4.wav",
    "swordhit5.wav",
    "swordhit6.wav",
    "swordblock1.wav",
    "swordblock2.wav",
    "swordblock3.wav",
    "swordblock4.wav",
    "miss1.wav",
    "miss2.wav",
    "miss3.wav",
    "miss4.wav",
    "death.wav",
    "lion.wav",
    // growls of the simulated championship
    "growl1.wav",
    "growl2.wav",
    "growl3.wav",
    "growl4.wav",
    "growl5.wav",
    "growl6.wav",
    "growl7.wav",
    "growl8.wav",
    "growl9.wav",
    "growl10.wav",
    "growl11.wav",
    "growl12.wav",
    "growl13.wav",
    "growl14.wav",
    "growl15.wav",
    "growl16.wav",
    "growl17.wav",
    "growl18.wav",
    "growl19.wav",
};

inline constexpr std::string_view kMusic[] = {
    "intro.mp3",    // title screen
    "cremus.mp3",   // manager set-up
    "ambient.mp3",  // welcome and roster screens, six tracks
    "ambient2.mp3",    "ambient3.mp3", "ambient4.mp3",  "ambient5.mp3", "ambient6.mp3",
    "prefightmus.mp3",  // pre-fight
    "roarhard.mp3",     // crowd roars
    "roarsmaller.mp3", "roarloud.mp3", "roarloud2.mp3",
    "questmus.mp3",     // quest result
    "deaththe.mp3",     // funeral
    "champfan.mp3",     // championship semi-finals
    "crowd2.mp3",       // championship final
    "winfanfare.mp3",   // champion
    "conmusic.mp3",     // contract phase
    "nextsemusic.mp3",  // new season
};

inline constexpr Picture kPictures[] = {
    // full-size screens
    {"bg_colin.jpg", 1358, 737},
    {"bg_setu.jpg", 1358, 737},
    {"bg_mainint.jpg", 1358, 737},
    {"bg_mainrost.jpg", 1358, 737},
    {"bg_favors.jpg", 1358, 737},
    {"bg_gameopt.jpg", 1358, 737},
    {"bg_nextday.jpg", 1358, 737},
    {"bg_notices.jpg", 1358, 737},
    {"bg_standing.jpg", 1358, 737},
    {"bg_newday.jpg", 1358, 737},
    {"bg_fight.jpg", 1358, 737},
    {"champback.jpg", 1358, 737},  // the fight screen in a semi-final or the final
    {"bg_champ.jpg", 1358, 737},
    {"bg_playsim.jpg", 1358, 737},
    {"bg_winner.jpg", 1358, 737},
    {"bg_nextse.jpg", 1358, 737},
    {"bg_setu2.jpg", 1358, 737},
    {"bg_eos.jpg", 1358, 737},
    {"bg_eos2.jpg", 1358, 737},
    {"bg_hallfame.jpg", 1358, 737},
    {"bg_memor.jpg", 1358, 737},
    {"bg_tomechamp.jpg", 1358, 737},
    // pop-ups
    {"bg_savegame.jpg", 900, 609},
    {"bg_recpop.jpg", 900, 563},
    {"bg_recfree.jpg", 900, 563},
    {"bg_recdraft.jpg", 900, 563},
    {"bg_help.jpg", 900, 563},
    {"bg_warmod.jpg", 900, 508},
    {"bg_boxscore.jpg", 851, 370},
    {"bg_funeral.jpg", 880, 644},
    {"bg_earntally.jpg", 600, 600},
    {"bg_sched.jpg", 1200, 674},
    {"bg_arenamap.jpg", 1000, 700},
    {"bg_aflog.jpg", 1099, 615},
    {"bg_train.jpg", 1096, 737},
    {"bg_potion.jpg", 851, 677},
    {"bg_questset.jpg", 849, 750},
    {"bg_questres.jpg", 700, 700},
    {"bg_armory.jpg", 1101, 701},
    {"bg_ludusup.jpg", 692, 692},
    {"bg_specev.jpg", 700, 500},
    {"bg_specev2.jpg", 700, 500},
    {"bg_contneg.jpg", 899, 640},
    {"bg_freepool.jpg", 1100, 700},
    {"bg_ygretire.jpg", 848, 565},
    {"bg_oretire.jpg", 848, 565},
    // pictures the game loads by name
    {"emptyhandicon.jpg", 80, 80},
    {"handaxe.jpg", 80, 80},
    {"brassknuckles.jpg", 80, 80},
    {"cleaver.jpg", 80, 80},
    {"mace.jpg", 80, 80},
    {"broadsword.jpg", 80, 80},
    {"flail.jpg", 80, 80},
    {"battleaxe.jpg", 80, 80},
    {"scythe.jpg", 80, 80},
    {"greatsword.jpg", 80, 80},
    {"warhammer.jpg", 80, 80},
    {"trident.jpg", 80, 80},
    {"spear.jpg", 80, 80},
    {"stiletto.jpg", 80, 80},
    {"glorymatch.jpg", 200, 120},
    {"challengematch.jpg", 200, 120},
    {"flamingswordmatch.jpg", 200, 120},
    {"brewcheatmatch.jpg", 200, 120},
    {"lionmatch.jpg", 200, 120},
    {"royalguestmatch.jpg", 200, 120},
    {"greedmatch.jpg", 200, 120},
    {"endurancematch.jpg", 200, 120},
    {"suddendeathmatch.jpg", 200, 120},
    {"beticon.gif", 64, 64},
    {"beticoncancel.gif", 64, 64},
    {"muson.gif", 96, 96},
    {"musoff.gif", 96, 96},
    // portraits "glad1.jpg" to "glad90.jpg" are listed by kPortraitCount below
    // buttons shared by many screens
    {"btn_exit.png", 196, 105},
    {"btn_done.png", 196, 105},
    {"btn_ok.png", 196, 105},
    {"btn_close.png", 196, 105},
    {"btn_back.png", 196, 105},
    {"btn_accept.png", 196, 105},
    {"btn_continue.png", 196, 105},
    {"btn_help.png", 65, 63},
    {"icon_mission.png", 68, 38},
    // load dialog
    {"btn_cancel.png", 32, 32},
    {"slot_frame.png", 178, 38},
    {"btn_delete.png", 31, 31},
    // manager set-up and new-season development
    {"btn_randomname.png", 64, 64},
    {"btn_plus.png", 40, 40},
    {"btn_minus.png", 40, 40},
    {"cap_loyalty.png", 220, 48},
    {"cap_performance.png", 220, 48},
    {"cap_development.png", 220, 48},
    {"cap_healing.png", 220, 48},
    {"cap_points.png", 220, 48},
    {"opt_season.png", 300, 40},
    {"opt_season_down.png", 300, 40},
    // roster screen
    {"btn_details.png", 120, 36},
    {"btn_primary.png", 170, 36},
    {"btn_quest.png", 120, 36},
    {"btn_train.png", 130, 36},
    {"btn_release.png", 130, 36},
    {"btn_stoptrain.png", 120, 36},
    {"bar_row.png", 400, 30},
    {"bar_away.png", 400, 30},
    {"banner_primary.png", 500, 60},
    {"btn_brew.png", 64, 64},
    {"btn_recruit.png", 120, 80},
    {"btn_armory.png", 120, 80},
    // fight screen, orders and box score
    {"btn_start.png", 196, 105},
    {"icon_bleed.png", 32, 32},
    {"btn_order1.png", 800, 70},
    {"btn_order2.png", 800, 70},
    {"btn_order3.png", 800, 70},
    {"btn_order4.png", 800, 70},
    {"btn_order5.png", 800, 70},
    {"btn_order6.png", 800, 70},
    {"icon_influence.png", 48, 48},
    // day hub and pre-fight
    {"bar_opponent.png", 600, 36},
    {"btn_bribe.png", 160, 60},
    {"mark_bribepaid.png", 120, 40},
    {"btn_begin.png", 240, 80},
    {"btn_schedule.png", 240, 80},
    {"btn_arenamap.png", 160, 80},
    {"btn_upgrades.png", 160, 80},
    {"mark_primary.png", 32, 32},
    {"btn_cautious.png", 160, 60},
    {"btn_normal.png", 160, 60},
    {"btn_aggressive.png", 160, 60},
    {"icon_king.png", 80, 80},
    {"btn_enterarena.png", 240, 80},
    // schedule and betting, arena map
    {"btn_bet100.png", 50, 50},
    {"btn_bet250.png", 50, 50},
    {"btn_bet500.png", 50, 50},
    {"btn_promote.png", 120, 40},
    {"mark_tick.png", 48, 48},  // arena map: the level the school fights at
    // training, quests, armory
    {"head_strength.png", 142, 56},
    {"head_speed.png", 142, 56},
    {"head_agility.png", 142, 56},
    {"head_durability.png", 142, 56},
    {"head_intangibles.png", 142, 56},
    {"emblem_gold.png", 88, 88},
    {"col_danger.png", 64, 64},  // quest offers: over the Danger, Glory and Days figures
    {"col_glory.png", 64, 64},
    {"col_days.png", 64, 64},
    {"icon_damage.png", 24, 23},
    {"icon_durability.png", 24, 23},
    {"mark_primaryweapon.png", 32, 32},
    // manager screen, standings, promotion
    {"btn_save.png", 96, 96},
    {"btn_quit.png", 96, 96},
    {"btn_tome.png", 96, 96},
    {"btn_memorial.png", 96, 96},
    {"icon_info.png", 64, 64},
    {"icon_injury.png", 28, 28},
    {"plate_top.png", 368, 26},  // standings: the school's row (white names)
    {"plate_row.png", 368, 26},  // standings: a league row (black names)
    {"promo1.png", 560, 44},
    {"promo2.png", 560, 44},
    {"promo3.png", 560, 44},
    {"promo4.png", 560, 44},
    {"promo5.png", 560, 44},
    {"promo6.png", 560, 44},
    // off-season
    {"btn_negotiate.png", 65, 65},
    {"btn_releasewarrior.png", 53, 69},
    {"bar_contract.png", 368, 26},
    {"plate_contract.png", 101, 26},  // contract phase: the age box, clear over the bars
    {"btn_closecontract.png", 222, 39},
    {"frame_offer.png", 350, 54},
    {"btn_draft.png", 49, 49},
    {"btn_view.png", 40, 48},
    {"btn_skip.png", 210, 38},
    {"btn_sign.png", 80, 30},
    // championship and new season
    {"btn_fight.png", 196, 105},
    {"btn_simulate.png", 196, 105},
    {"btn_ok_small.png", 97, 33},
};

// Whether `file` is one of the pictures above. A table that names a picture checks each name
// with it, so a name the data folder lacks stops the build.
constexpr bool hasPicture(std::string_view file)
{
    for (const Picture& p : kPictures)
        if (p.file == file) return true;
    return false;
}

// "glad1.jpg" to "glad90.jpg".
inline constexpr int kPortraitCount = 90;
inline constexpr int kPortraitWidth = 160;
inline constexpr int kPortraitHeight = 200;

inline constexpr Cursor kCursors[] = {
    {"cursor_main.png", 2, 2},      // the game's own pointer: a small sword
    {"cursor_hand.png", 11, 2},     // the hand pointer over picture buttons and hot spots
    {"cursor_uparrow.png", 16, 1},  // the up-arrow pointer of the off-season pictures
};

}  // namespace corvale::media
