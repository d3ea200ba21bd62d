#include "store/DefaultState.h"

#include <stdexcept>

#include "store/D64X.h"
#include "store/DefaultStateData.h"
#include "store/StoredState.h"

namespace rb {

std::string_view defaultStateCipher() { return generated::kDefaultStateCipher; }
std::string_view defaultRaceCipher() { return generated::kDefaultRaceCipher; }

std::string defaultStateLayout(std::string_view key) {
  std::string layout = D64X::Decrypt(generated::kDefaultStateCipher, key);
  if (!splitDefaultState(layout) || !layout.starts_with("time="))
    throw std::runtime_error("the built-in default state does not decipher with the configured store.cipherKey");
  return layout;
}

std::string defaultRaceRecord(std::string_view key) {
  std::string record = D64X::Decrypt(generated::kDefaultRaceCipher, key);
  if (!record.starts_with("time=") || record.back() != ';')
    throw std::runtime_error("the built-in race record does not decipher with the configured store.cipherKey");
  return record;
}

}  // namespace rb
