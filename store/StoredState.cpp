/*
 * Takes the plain text of a stored state apart into its binding entry and two record lists, and
 * puts it together again. splitState cuts the binding off at the first "|" and leaves the rest to
 * splitDefaultState; joinState writes the same separators, so an unchanged state joins back to the
 * same text. boundIdentifier and rebind work on the text directly, without splitting it.
 */
#include "store/StoredState.h"

namespace rb {

namespace {

// Empty pieces are kept, so record numbers do not shift: "a||b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (true) {
    const std::size_t next = text.find(separator, at);
    out.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return out;
    at = next + 1;
  }
}

}  // namespace

std::optional<StateParts> splitDefaultState(std::string_view layout) {
  const std::size_t dollar = layout.find('$');
  if (dollar == std::string_view::npos || layout.find('$', dollar + 1) != std::string_view::npos) return std::nullopt;
  StateParts parts;
  parts.game = splitAt(layout.substr(0, dollar), '|');
  parts.plain = splitAt(layout.substr(dollar + 1), '|');
  // Only too few records are refused; extra ones are kept and written back by joinState.
  if (static_cast<int>(parts.game.size()) < kGameRecordCount || static_cast<int>(parts.plain.size()) < kPlainRecordCount)
    return std::nullopt;
  return parts;
}

std::optional<StateParts> splitState(std::string_view plainLayout) {
  const std::size_t bar = plainLayout.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::string_view binding = plainLayout.substr(0, bar);
  // Refuses a "$" inside the binding. With no "$" at all, npos is greater than bar, and
  // splitDefaultState refuses the text instead.
  if (plainLayout.find('$') < bar) return std::nullopt;
  auto parts = splitDefaultState(plainLayout.substr(bar + 1));
  if (!parts) return std::nullopt;
  parts->binding = std::string(binding);
  return parts;
}

std::string joinState(const StateParts& parts) {
  std::string out = parts.binding;
  std::size_t size = out.size() + 1;
  for (const auto& r : parts.game) size += r.size() + 1;
  for (const auto& r : parts.plain) size += r.size() + 1;
  out.reserve(size);
  for (const auto& r : parts.game) out.append("|").append(r);
  out += '$';
  for (std::size_t i = 0; i < parts.plain.size(); ++i) {
    if (i > 0) out += '|';
    out += parts.plain[i];
  }
  return out;
}

std::string boundIdentifier(std::string_view plainLayout) {
  const std::size_t p = plainLayout.find("app_id");
  if (p == std::string_view::npos) return {};
  const std::size_t end = plainLayout.find(';', p);
  if (end == std::string_view::npos) return {};
  // Searches backwards from the ";", so the last "=" counts: "app_id=a=b;" gives "b". An "=" that
  // stands before "app_id" is refused below.
  const std::size_t eq = plainLayout.rfind('=', end);
  if (eq == std::string_view::npos || eq < p) return {};
  return std::string(plainLayout.substr(eq + 1, end - eq - 1));
}

std::string bindingEntry(std::string_view identifier) { return "app_id=" + std::string(identifier) + ";"; }

// "app_id=A;|x" with identifier "B" becomes "app_id=B;|x". Without a ";" the whole text is kept
// behind the new entry.
std::string rebind(std::string_view plainLayout, std::string_view identifier) {
  const std::size_t semicolon = plainLayout.find(';');
  const std::string_view rest = semicolon == std::string_view::npos ? plainLayout : plainLayout.substr(semicolon + 1);
  return bindingEntry(identifier) + std::string(rest);
}

}  // namespace rb
