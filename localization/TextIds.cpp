/*
 * Builds the text ids that follow a numbering pattern and gathers them, with the fixed ids, into
 * one list. Each builder is a pure function of its arguments and checks no range, so a caller that
 * passes a number outside the documented one gets an id that textIdsInUse does not produce.
 * textIdsInUse calls the same builders with their full ranges, which keeps the list and the ids
 * built at run time in step. When a range grows, the loop bounds there must grow with it.
 */
#include "localization/TextIds.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace rb {

namespace {

// Pads with a zero to at least two digits: 7 gives "07" and 12 gives "12". Two is a minimum width,
// so 100 would give "100" and not be cut.
std::string twoDigits(int value) {
  char text[16];  // room for any int
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Ids named by the race and menu flows, by where they appear.
const std::vector<std::string_view> kListed = {
    // training course: intro captions, tutorial panels, stop zones, buttons
    "train02", "train03", "train04", "train05", "train2_h", "train2_b", "train2_b_desktop", "train4_h", "train4_b", "train5_h",
    "train5_b", "train6_h", "train6_b", "train8_h", "empty", "Ready", "Okay", "help1_h", "help1_b", "help2_h",
    "help2_b", "help3_h", "help3_b", "help4_h", "help4_b", "bla-bla",
    // hint zones on the courses
    "hint_magnet", "hint_magnet_spec", "hint_jump", "hint_water", "hint_bombs", "hint_teleport", "hint_collect",
    "hint_laser", "hint_artifact", "hint_activity",
    // ready panel, race modes, missions
    "ready_best", "ready_gold", "ready_silver", "ready_bronze", "ready_start", "enemy", "def_enemy_text", "shadow_help",
    "enemy_help",
    "spec_mis", "spec_bomb", "spec_teleport", "spec_teleport_time", "spec_collect", "spec_collect_goal",
    "spec_reactive", "spec_laserBoom",
    // race screen, 3D signs, pause menu, confirmations
    "hud_go", "hud_keys", "hud_finish", "hud_game_over", "hud_broken", "hud_time_up", "hud_capsules", "sign_start",
    "sign_finish", "pause_title", "pause_resume", "pause_restart", "pause_menu", "pause_cards",
    "cart_not_available", "cart_empty", "confirm_restart", "confirm_menu", "confirm_yes", "confirm_no",
    // results panel and the final credits
    "res_title", "res_air", "res_jumps", "res_pickups", "res_stars", "res_medal", "res_exp", "res_gold",
    "res_time", "res_best", "res_new_best", "res_x2", "res_menu", "res_again", "res_leaders", "res_enemy_won",
    "res_enemy_beaten", "SpecMis", "Done", "Not_done", "Continue", "credits_title", "credits_thanks",
    "credits_auth_h", "credits_auth", "credits_dev_h", "credits_dev", "credits_music_h", "credits_music", "credits_skip",
    // world map and level details
    "map_title", "map_stage", "map_play", "improve_time", "map_enemy", "map_mission", "map_artifact",
    "collected", "map_leaders", "map_unavailable", "map_locked", "map_training", "map_tap_hint", "map_tap_hint_desktop", "map_art_missing", "map_level",
    // stage task panel
    "stage_tasks", "stage_open",
    // goals page
    "goals_title", "goal_reached",
    // shop
    "shop_title", "shop_ability", "shop_buy", "shop_cancel", "cards_title", "Level", "Level_needed", "Level2", "Level3", "Level4", "Level5", "free",
    "Protection_time", "Jump_force", "Acceleration_force", "slow_time",
    // ball selection, status bar, popups
    "balls_title", "ball_name1", "ball_name2", "ball_name3", "ball_name4", "ball_choose", "ball_selected",
    "ball_buy", "info_b1", "info_b2", "info_spec", "store_reset", "store_not_saved", "player_level", "next_level",
    "new_level", "new_level_gift", "new_level_gift_desktop",
    // goals page, stage task panel and popups: their buttons
    "prog_prev", "prog_next", "prog_close", "prog_open", "prog_go", "prog_back",
    // main menu, loading page, reminder notification
    "menu_play", "menu_cloud", "menu_options", "menu_map", "menu_shop", "menu_cards", "menu_balls",
    "menu_goals", "menu_leaders", "menu_achievements", "menu_video", "menu_video_none", "menu_follow",
    "menu_try_free", "quit_title", "loading", "allert_head", "allert_body",
    // rewarded video screen
    "ads_label", "ads_tagline", "ads_skip",
    // options
    "opt_title", "opt_sound", "opt_music", "opt_language", "lang_english", "lang_russian", "opt_quality",
    "opt_low", "opt_medium", "opt_high", "opt_visibility", "opt_near", "opt_middle", "opt_far", "opt_control",
    "opt_control1", "opt_control2",
    // options: the window, the keys, the stick and the reset
    "opt_display", "opt_mode", "opt_window", "opt_fullscreen", "opt_size", "opt_vsync",
    "opt_on", "opt_off", "opt_keys", "keys_left", "keys_right", "keys_ability",
    "keys_menu", "keys_up", "keys_down", "keys_back", "keys_platform", "keys_prompt",
    "keys_bound", "keys_taken", "keys_reserved", "opt_stick", "opt_dead_zone", "opt_sensitivity",
    "opt_stick_now", "opt_set_centre", "opt_reset", "opt_reset_ask", "opt_yes", "opt_no",
    // cloud save panel and its dialogs
    "gp_cloud", "gp_nosave", "saved_game2", "saved_game2a", "gp_savegame", "gp_savedesk", "gp_savenote",
    "gp_save", "gp_loadgame", "gp_loaddesk", "gp_loadnote", "gp_load", "gp_success", "gp_goodSave",
    "gp_goodLoad", "gp_reload", "gp_error", "gp_errorSave", "gp_errorLoad", "gp_tryAgain",
    // the leaderboard and achievement screens
    "gs_board_exp", "gs_board_level", "gs_no_scores", "gs_your_rank", "gs_no_rank", "gs_unlocked",
    "gs_locked", "gs_page", "gs_back",
    // intro cinematic
    "intro_skip",
};

}  // namespace

// Goals count from 0 in code and from 1 in the ids, without padding: goal 8 gives "gl9", goal 9
// gives "gl10".
std::string goalTextId(int goal) { return "gl" + std::to_string(goal + 1); }

// Position 24 would come out as "hl25" by the rule, but its id carries a suffix. Its neighbours
// follow the rule: 23 gives "hl24" and 25 gives "hl26".
std::string loadingTipId(int position) { return position == 24 ? "hl25gp" : "hl" + twoDigits(position + 1); }

// Works for any header text and does not check that it is one of shopHeaderIds.
std::string shopDescriptionId(std::string_view header) { return std::string(header) + "_desc"; }

// The task comes first and unshifted, the stage second and raised by one: stage 1, task 3 gives
// "stgBlock3_02", and stage 7, task 4 gives "stgBlock4_08". Swapping the arguments still yields a
// well-formed id, but of another line.
std::string stageTaskId(int stage, int task) {
  return "stgBlock" + std::to_string(task) + "_" + twoDigits(stage + 1);
}

// The stage number is used as it is, neither shifted nor padded, unlike in stageTaskId: stage 3
// gives "map_stg3" here.
std::string mapStageNameId(int stage) { return "map_stg" + std::to_string(stage); }

// Levels are padded but not shifted: level 5 gives "map_lvl05".
std::string mapLevelNameId(int level) { return "map_lvl" + twoDigits(level); }

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A header added here also enters textIdsInUse, together with its description id, and
// so needs both texts in the strings files.
const std::vector<std::string>& shopHeaderIds() {
  static const std::vector<std::string> headers = {"Upg_1",     "Upg_2",     "Upg_3",     "Upg_4",
                                                   "Upg_5a",    "Upg_5b",    "Upg_5c",    "Upg_5d",
                                                   "Upg_cart1", "Upg_cart2", "Upg_cart3", "Upg_ball1",
                                                   "Upg_ball2"};
  return headers;
}

// The fixed ids come first, then the built ones group by group. The loops add 157 ids before
// repeats are removed: 40 goals, 36 tips, 26 for the shop, 27 stage tasks, 8 stage names and 20
// level names.
std::vector<std::string> textIdsInUse() {
  // Copies the views into strings of their own, because the built ids added below have no literal
  // behind them. kListed is filled during static initialization, so another file's static
  // initializer must not call this function.
  std::vector<std::string> ids(kListed.begin(), kListed.end());
  for (int goal = 0; goal < 40; ++goal) ids.push_back(goalTextId(goal));
  for (int position = 0; position < 36; ++position) ids.push_back(loadingTipId(position));
  for (const std::string& header : shopHeaderIds()) {
    ids.push_back(header);
    ids.push_back(shopDescriptionId(header));
  }
  // Stages start at 1 here but at 0 for the map names below. This gives 3 + 6 * 4 = 27 ids, from
  // "stgBlock1_02" to "stgBlock4_08".
  for (int stage = 1; stage <= 7; ++stage)  // stage 1 has three tasks, the others four
    for (int task = 1; task <= (stage == 1 ? 3 : 4); ++task) ids.push_back(stageTaskId(stage, task));
  for (int stage = 0; stage < 8; ++stage) ids.push_back(mapStageNameId(stage));
  for (int level = 0; level < 20; ++level) ids.push_back(mapLevelNameId(level));
  std::set<std::string> seen;
  // insert reports false for an id that is already in the set, which marks the repeat for removal
  // while the others keep their order. The set is captured by reference because remove_if may copy
  // its predicate, and the copies must share what was seen.
  ids.erase(std::remove_if(ids.begin(), ids.end(), [&](const std::string& id) { return !seen.insert(id).second; }),
            ids.end());
  return ids;
}

}  // namespace rb
