/*
 * Reads and writes whole files in binary mode, so tests can compare or damage stored bytes
 * exactly. A file that cannot be opened reads as an empty string.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

#include <stdlib.h>

namespace rb::test {


inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace rb::test
