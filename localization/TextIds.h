#pragma once
// Every strings-file id the game shows, in one place.
//
// Ids that code builds at run time come from the functions below (callers use them rather than
// building ids themselves); the rest are listed by the page or flow that shows them. The strings
// test checks this list against both strings files, and checks that every id literal that game
// code passes to a localization call (GetString, LocalizationSupport::text, showTextId,
// setTextId, updateString, updateText, updateCanvText, showInfo, a Lang* component's
// constructor, an assignment to a textId) is in this list.
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// The goal popup's text of goal 0 to 39: "gl1" to "gl40".
std::string goalTextId(int goal);
// The loading tip at position 0 to 35: "hl01" to "hl36", except position 24, "hl25gp".
std::string loadingTipId(int position);
// The description of a shop item header: the header followed by "_desc".
std::string shopDescriptionId(std::string_view header);
// Task line 1 to 4 of stage 1 to 7: "stgBlock" task "_" two-digit stage + 1 ("stgBlock2_03").
std::string stageTaskId(int stage, int task);
// The world map's stage names "map_stg0".."map_stg7" and level names "map_lvl00".."map_lvl19".
std::string mapStageNameId(int stage);
std::string mapLevelNameId(int level);
// The shop's item headers, "Upg_1" to "Upg_ball2".
const std::vector<std::string>& shopHeaderIds();

// All ids in use, without repeats.
std::vector<std::string> textIdsInUse();

}  // namespace rb
