#pragma once
// The two volume settings as the record store keeps them (plain record 0, decimal text with
// "." as separator): "vol_snd", the overall volume, and "vol_msc", the music's own. The one
// place the audio code reads the store.
#include <string_view>

#include "store/RecordKeys.h"

namespace rb {

class Log;

// The stored value (key::settings::soundVolume or musicVolume) clamped to 0..1; unreadable
// text is logged and counts as 1 (full volume).
float storedVolume(PlainKey key, Log& log);
// A volume from its text, parsed locale-independently and clamped to 0..1; ok is false (and
// the result 1) when the text is not a number.
float parseVolume(std::string_view text, bool& ok);

}  // namespace rb
