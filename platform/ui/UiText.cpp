/*
 * Lets an animation drive a text's colour, and splits text into lines for a box, first at newlines
 * and then greedily at spaces.
 */
#include "platform/ui/UiText.h"

namespace rb {

bool UiText::setAnimatedProperty(std::string_view property, float value) {
  return setColorProperty(color, property, value);
}

}  // namespace rb

namespace rb::ui {

namespace {

void wrapLine(std::string_view line, float maxWidth, const std::function<float(std::string_view)>& measure,
              std::vector<std::string>& out) {
  std::string current;
  std::size_t pos = 0;
  // The <= lets an empty line through once with an empty word, so a blank line still comes out as
  // one empty string.
  while (pos <= line.size()) {
    const std::size_t space = line.find(' ', pos);
    const std::string_view word = line.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
    std::string candidate = current.empty() ? std::string(word) : current + ' ' + std::string(word);
    // A line's first word is taken unmeasured. With room for 5 characters, "ab cd ef" gives "ab
    // cd" and then "ef".
    if (!current.empty() && measure(candidate) > maxWidth) {
      out.push_back(std::move(current));
      current = std::string(word);
    } else {
      current = std::move(candidate);
    }
    if (space == std::string_view::npos) break;
    pos = space + 1;
  }
  out.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A width of zero or less turns wrapping off, and measure is not called.
    if (maxWidth > 0.0f) wrapLine(line, maxWidth, measure, lines);
    else lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace rb::ui
