// Strings files: any text reads as a table or as a failure with its log line.
#include <cstdint>
#include <string_view>

#include "localization/StringsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* language : {"English", "Russian"}) {
    const rb::StringsFileResult result = rb::parseStringsFile(text, language);
    if (!result.ok && result.error.empty()) __builtin_trap();  // a failure always says why
  }
  return 0;
}
