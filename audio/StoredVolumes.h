#pragma once
// The two volume settings as the record store keeps them (plain record 0, decimal text with
// "." as separator): "vol_snd", the overall volume, and "vol_msc", the music's own. The one
// place the audio code reads the store.
#include <string_view>

namespace rb {

class Log;

inline constexpr std::string_view kSoundVolumeKey = "vol_snd";
inline constexpr std::string_view kMusicVolumeKey = "vol_msc";

// The stored value clamped to 0..1; unreadable text is logged and counts as 1 (full volume).
float storedVolume(std::string_view key, Log& log);
// A volume from its text, parsed locale-independently and clamped to 0..1; ok is false (and
// the result 1) when the text is not a number.
float parseVolume(std::string_view text, bool& ok);

}  // namespace rb
