/*
 * Walks a JSON text once, in the constructor, and notes the line on which each value starts under
 * its pointer. value() calls itself for members and elements, while the position and line count
 * move forward together through the shared fields. Later lookups use only the map.
 */
#include "content/course/JsonLines.h"

#include <cctype>

namespace rb {

namespace {

// JSON pointers split at '/', so a key "a/b" becomes "a~1b" and cannot be taken for two levels.
std::string escapeToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

}  // namespace

JsonLines::JsonLines(std::string_view text) : text_(text) {
  skipSpace();
  if (pos_ < text_.size()) value("");
}

// Drops the last part until a recorded value is found: a missing "/objects/3/kind" gives the line
// of "/objects/3". The pointer must be empty or start with '/', since the loop ends at the empty
// one.
int JsonLines::lineOf(const std::string& pointer) const {
  for (std::string p = pointer;; p = p.substr(0, p.rfind('/'))) {
    if (auto it = lines_.find(p); it != lines_.end()) return it->second;
    if (p.empty()) return 1;
  }
}

int JsonLines::lineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// For {"a":[1,{}]} this gives depth 3 at offset 8. Brackets inside strings don't count, and
// skipping the character after a backslash keeps an escaped quote from ending the string.
JsonLines::Nesting JsonLines::nesting(std::string_view text) {
  Nesting deepest;
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest.depth) deepest = {depth, i};
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

void JsonLines::skipSpace() {
  while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

std::string JsonLines::string() {
  std::string out;
  ++pos_;  // opening quote
  while (pos_ < text_.size() && text_[pos_] != '"') {
    if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
      out += text_[pos_ + 1];  // keys with escapes are rare; the pointer keeps the letter
      pos_ += 2;
      continue;
    }
    out += text_[pos_++];
  }
  ++pos_;  // closing quote
  return out;
}

// Callers skip white space first, so line_ is the line of the value's first character.
void JsonLines::value(const std::string& pointer) {
  lines_[pointer] = line_;
  if (pos_ >= text_.size()) return;
  const char c = text_[pos_];
  if (c == '{') {
    ++pos_;
    skipSpace();
    while (pos_ < text_.size() && text_[pos_] != '}') {
      const std::string key = string();
      skipSpace();
      ++pos_;  // ':'
      skipSpace();
      value(pointer + "/" + escapeToken(key));
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
      skipSpace();
    }
    ++pos_;
  } else if (c == '[') {
    ++pos_;
    skipSpace();
    for (int index = 0; pos_ < text_.size() && text_[pos_] != ']'; ++index) {
      value(pointer + "/" + std::to_string(index));
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
      skipSpace();
    }
    ++pos_;
  } else if (c == '"') {
    string();
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ']' &&
           !std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
}

}  // namespace rb
