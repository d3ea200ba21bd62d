/*
 * Picks the tip for the loading page and draws its text and picture. showHelp() tries a new tip,
 * then a random one from the rotation, and if both fail starts a new cycle and tries again.
 * help_index_ mirrors the saved states: awake() fills it, and setState() changes array and record
 * together, so the choice carries on after a restart. Positions count from 0 inside, tip numbers
 * and record keys from 1.
 */
#include "menu/LoadingInfo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/RaceText.h"
#include "store/Records.h"

namespace rb {

namespace {


std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Breaks a text into lines of at most `width` characters (UTF-8 aware) at spaces.
std::string wrapLines(const std::string& text, std::size_t width) {
  std::string out;
  std::size_t lineChars = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    std::size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as "é" counts as one character.
    for (unsigned char c : word) chars += (c & 0xC0) != 0x80 ? 1 : 0;
    // The extra 1 is the joining space. At width 40, a line of 34 takes a word of 5 (34 + 1 + 5 =
    // 40), but a word of 6 starts a new line. A word longer than the width gets a line of its own,
    // unbroken.
    if (lineChars > 0 && lineChars + 1 + chars > width) {
      out += '\n';
      lineChars = 0;
    } else if (lineChars > 0) {
      out += ' ';
      ++lineChars;
    }
    out += word;
    lineChars += chars;
    start = end + 1;
  }
  return out;
}

constexpr std::size_t kLineChars = 40;

}  // namespace

LoadingInfo::LoadingInfo() {
  bind("showHelp", [this] { showHelp(); });
  bindWithArgs("setHelpIndex", [this](const CallArgs& a) { setHelpIndex(a.integer(0), a.integer(1)); });
  bindWithArgs("setFollowUsSprite", [this](const CallArgs& a) { setFollowUsSprite(a.text(0)); });
}

void LoadingInfo::awake() {
  registerInstance(*this);
  readStates();
}

void LoadingInfo::readStates() {
  for (int i = 0; i < kTips; ++i)
    help_index_[static_cast<std::size_t>(i)] = Records::getInt(PlainKey{record::kHints, key::hints::tip(i + 1)});
}

int LoadingInfo::getHelpIndex(int index) const {
  // Tip numbers outside 1 to 36 give -1, which is none of the states.
  if (index < 1 || index > kTips) return -1;
  return help_index_[static_cast<std::size_t>(index - 1)];
}

void LoadingInfo::setHelpIndex(int index, int value) {
  if (index < 1 || index > kTips) {
    log().warning("loading tips: no tip " + std::to_string(index));
    return;
  }
  setState(index - 1, value);
}

// The position is not checked here; callers must pass 0 to 35.
void LoadingInfo::setState(int position, int value) {
  help_index_[static_cast<std::size_t>(position)] = value;
  Records::setInt(PlainKey{record::kHints, key::hints::tip(position + 1)}, value);
}

void LoadingInfo::setFollowUsSprite(std::string_view sprite) {
  helpSprites[kFollowUsPosition].sprite = std::string(sprite);
  // Redraws only when this tip is on the page; otherwise the new sprite waits until the tip is
  // chosen.
  if (help_show_index_ == kFollowUsPosition) show(help_show_index_);
}

std::string LoadingInfo::textIdOf(int position) {
  if (position == kSignInPosition) return "hl25gp";
  return "hl" + twoDigits(position + 1);
}

int LoadingInfo::chooseNew() {
  for (int i = 0; i < kTips; ++i)
    if (help_index_[static_cast<std::size_t>(i)] == kNew) {
      // Saved as soon as it is chosen, so the next call moves on to the next new tip. The rotation
      // and startNewCycle() both pass over a retired one.
      setState(i, kRetired);
      return i;
    }
  return kNoTip;
}

// Walks the rotation in order; each tip met becomes the candidate, and the walk stops after a
// candidate with a chance of one in three. The last candidate stays when it never stops.
int LoadingInfo::chooseFromRotation() {
  // With three tips in the rotation the first is chosen with chance 1/3, the second with 2/3 x 1/3
  // = 2/9 and the last with the remaining 4/9, as it stays whatever is drawn.
  std::uniform_int_distribution<int> draw(0, 2);
  int candidate = kNoTip;
  for (int i = 0; i < kTips; ++i) {
    if (help_index_[static_cast<std::size_t>(i)] != kRotation) continue;
    // The passed-over candidate goes back into the rotation, so one walk uses up just the tip it
    // returns.
    if (candidate != kNoTip) setState(candidate, kRotation);
    setState(i, kShownThisCycle);
    candidate = i;
    if (draw(random_) == 1) break;
  }
  return candidate;
}

bool LoadingInfo::startNewCycle() {
  bool any = false;
  for (int i = 0; i < kTips; ++i)
    if (help_index_[static_cast<std::size_t>(i)] == kShownThisCycle) {
      setState(i, kRotation);
      any = true;
    }
  // False means no tip was waiting for a new cycle, and showHelp() then settles for kNoTip instead
  // of walking again.
  return any;
}

void LoadingInfo::showHelp() {
  int chosen = chooseNew();
  if (chosen == kNoTip) chosen = chooseFromRotation();
  if (chosen == kNoTip && startNewCycle()) {
    chosen = chooseNew();
    if (chosen == kNoTip) chosen = chooseFromRotation();
  }
  help_show_index_ = chosen;
  show(chosen);
}

void LoadingInfo::show(int position) {
  if (position == kNoTip) {
    // Every tip is out of the rotation: the page says it is loading, without a picture.
    log().info("loading tips: no tip left to show");
    if (image != nullptr) image->gameObject().setActive(false);
    if (text != nullptr) setTextId(*text, "loading");
    return;
  }
  if (image != nullptr) {
    const Picture* picture = &helpSprites[static_cast<std::size_t>(position)];
    // The whole picture is replaced, so the tint comes from position 1 as well.
    if (picture->sprite.empty()) picture = &helpSprites[1];
    image->sprite = picture->sprite;
    image->color = picture->tint;
    // Needed after a call without a tip, which switched the picture off.
    image->gameObject().setActive(true);
  }
  if (text != nullptr) {
    setTextId(*text, textIdOf(position));
    // Wraps what setTextId() has just written, so the order matters.
    text->text = wrapLines(text->text, kLineChars);
  }
}

}  // namespace rb
