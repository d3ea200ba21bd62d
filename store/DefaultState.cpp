/*
 * Deciphers the two built-in texts and checks the result before handing it out. The cipher has no
 * check of its own, so a wrong key shows only in unprintable bytes or a broken structure.
 */
#include "store/DefaultState.h"

#include <stdexcept>

#include "store/D64X.h"
#include "store/DefaultStateData.h"
#include "store/StoredState.h"

namespace rb {

namespace {

// The readable data is printable ASCII; a wrong key turns it into arbitrary bytes.
bool printable(std::string_view text) {
  if (text.empty()) return false;
  // Bytes from 0x80 up fail either way: as a negative char or as one above '~'.
  for (const char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

}  // namespace

std::string_view defaultStateCipher() { return generated::kDefaultStateCipher; }
std::string_view defaultRaceCipher() { return generated::kDefaultRaceCipher; }

std::string defaultStateLayout(std::string_view key) {
  std::string layout = D64X::Decrypt(generated::kDefaultStateCipher, key);
  if (!printable(layout) || !splitDefaultState(layout))
    throw std::runtime_error("the built-in default state does not decipher with the configured store.cipherKey");
  return layout;
}

std::string defaultRaceRecord(std::string_view key) {
  std::string record = D64X::Decrypt(generated::kDefaultRaceCipher, key);
  // printable() refuses an empty text, so back() has a character to read.
  if (!printable(record) || record.back() != ';')
    throw std::runtime_error("the built-in race record does not decipher with the configured store.cipherKey");
  return record;
}

}  // namespace rb
