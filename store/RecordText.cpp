/*
 * Reads and edits records kept as flat "key=value;" text, scanning it on each call. Lookup and
 * replacement both rely on find, which takes the first match anywhere, even inside a longer key or
 * a value. Entry order therefore matters, and entryOrderViolations lists the keys that an earlier
 * match hides.
 */
#include "store/RecordText.h"

namespace rb::record {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t find(std::string_view record, std::string_view key) {
  // The size check also keeps the unsigned subtraction below from wrapping.
  if (key.empty() || key.size() > record.size()) return std::string_view::npos;
  const char first = lower(key[0]);
  const std::size_t last = record.size() - key.size();
  for (std::size_t p = 0; p <= last; ++p) {
    if (lower(record[p]) != first) continue;
    std::size_t i = 1;
    while (i < key.size() && lower(record[p + i]) == lower(key[i])) ++i;
    if (i == key.size()) return p;
  }
  return std::string_view::npos;
}

std::optional<std::string_view> lookup(std::string_view record, std::string_view key) {
  const std::size_t p = find(record, key);
  if (p == std::string_view::npos) return std::nullopt;
  const std::size_t end = record.find(';', p);
  if (end == std::string_view::npos) return std::nullopt;
  // Searching back from the ";" takes the last "=", so "a=b=c;" yields "c".
  const std::size_t eq = record.rfind('=', end);
  // No "=" between the key and the ";": the text at p is not followed by a value.
  const std::size_t start = eq == std::string_view::npos || eq < p ? end : eq + 1;
  return record.substr(start, end - start);
}

bool replace(std::string& record, std::string_view key, std::string_view value) {
  const std::size_t p = find(record, key);
  if (p == std::string::npos) return false;
  const std::size_t end = record.find(';', p);
  if (end == std::string::npos) return false;
  std::string entry;
  entry.reserve(key.size() + 1 + value.size());
  entry.append(key).append("=").append(value);
  // Writes the key in the caller's spelling, whatever case was stored. A value containing ";"
  // would split the entry in two.
  record.replace(p, end - p, entry);
  return true;
}

std::vector<std::string> keys(std::string_view record) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < record.size()) {
    const std::size_t end = record.find(';', at);
    // A last entry without ";" is still listed here, though lookup and replace do not accept one.
    const std::string_view entry = record.substr(at, end == std::string_view::npos ? end : end - at);
    out.emplace_back(entry.substr(0, entry.find('=')));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return out;
}

std::vector<std::string> entryOrderViolations(std::string_view record) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < record.size()) {
    const std::size_t end = record.find(';', at);
    if (end == std::string_view::npos) break;
    const std::string_view key = record.substr(at, record.substr(at, end - at).find('='));
    // In "xgold=1;gold=2;" the search for "gold" stops at 1 instead of 8, so "gold" is reported; a
    // repeated key is too.
    if (find(record, key) != at) out.emplace_back(key);
    at = end + 1;
  }
  return out;
}

}  // namespace rb::record
