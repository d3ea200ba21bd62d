#include "app/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/core/DataNames.h"

namespace rb {

std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "ridgeball";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "ridgeball";
  return std::filesystem::current_path() / ".ridgeball";
}

std::filesystem::path prepareDataDir(const std::optional<std::string>& requested) {
  const std::filesystem::path dir = requested ? std::filesystem::path(*requested) : defaultDataDir();
  // The player's folder is theirs alone (0700), like the files the store keeps in it.
  if (!makePrivateFolder(dir)) throw std::runtime_error("cannot create the data folder " + dir.string());
  return dir;
}

std::filesystem::path makeFreshDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ridgeball-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

}  // namespace rb
