/*
 * Checks that a name is a single path component, and creates folders and restricts files so that
 * only their owner has access.
 */
#include "platform/core/DataNames.h"

#include <sys/stat.h>

#include <vector>

namespace rb {

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and refused
  // as control characters.
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

bool makePrivateFolder(const std::filesystem::path& folder) {
  // mkdir with 0700 itself (not chmod afterwards), so the folder is never open to others.
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  // Collects missing folders deepest first; the loop below creates them in reverse, parents before
  // children.
  for (auto p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so the walk would not end without this.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && !std::filesystem::is_directory(*it, ec)) return false;
  return std::filesystem::is_directory(folder, ec);
}

void makePrivateFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
}

}  // namespace rb
