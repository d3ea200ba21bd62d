#include "progression/MapProgress.h"

#include <string_view>

#include "store/Records.h"
#include "store/intParse.h"

namespace rb {

void MapProgress::readPendingUpdate() {
  level_upd = Records::getText(key::flags::mapUpdate);
  level_update = intParse::ParseFast(std::string_view(level_upd).substr(0, 2));
  // A pending update shorter than its seven characters is no update.
  if (level_upd.size() < 7 && level_update < kNoUpdate) level_update = kNoUpdate;
}

void MapProgress::clearPendingUpdate() {
  Records::setText(key::flags::mapUpdate, "no");
  level_upd = "no";
  level_update = intParse::ParseFast("no");
}

}  // namespace rb
