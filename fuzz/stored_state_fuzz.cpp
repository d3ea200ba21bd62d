// The stored state from the preferences file inwards: the file's strict reading, the
// deciphering of "gameData", the split into records, the binding and every record's entries.
// Whatever the bytes, each step accepts or refuses; a state it accepts joins back unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"
#include "store/D64X.h"
#include "store/RecordText.h"
#include "store/StoreConfig.h"
#include "store/StoredState.h"

namespace {

void checkLayout(std::string_view plain) {
  (void)rb::boundIdentifier(plain);
  const auto parts = rb::splitState(plain);
  if (!parts) return;
  if (rb::joinState(*parts) != plain) __builtin_trap();
  for (const auto& record : parts->game) {
    for (const auto& key : rb::record::keys(record)) (void)rb::record::lookup(record, key);
    (void)rb::record::entryOrderViolations(record);
  }
  (void)rb::rebind(plain, "5b0c8d1e-0000-4000-8000-000000000001");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto values = rb::PrefsStore::parse(bytes)) {
    if (rb::PrefsStore::parse(rb::PrefsStore::serialize(*values)) != values) __builtin_trap();
  }
  // The bytes as an enciphered value (with the game's own key, so seeds decipher) and as a
  // plain layout; a preferences file's "gameData" too.
  static const std::string key = rb::loadStoreConfig(rb::defaultGameConfigPath()).cipherKey;
  if (const auto plain = rb::D64X::TryDecrypt(bytes, key)) checkLayout(*plain);
  if (const auto values = rb::PrefsStore::parse(bytes); values && values->contains("gameData")) {
    if (const auto* text = std::get_if<std::string>(&values->at("gameData")))
      if (const auto plain = rb::D64X::TryDecrypt(*text, key)) checkLayout(*plain);
  }
  checkLayout(bytes);
  return 0;
}
