#include "store/StoreNotice.h"

#include "platform/prefs/PrefsStore.h"

namespace rb {

StoreNotice StoreNotice::of(const PrefsStore& prefs) {
  StoreNotice notice;
  // A folder that cannot be written could not set the damaged files aside either: say that first.
  if (!prefs.writable()) notice.textId_ = kNotSaved;
  else if (prefs.loadSource() == PrefsStore::LoadSource::Damaged) notice.textId_ = kProgressReset;
  return notice;
}

std::optional<std::string> StoreNotice::take() {
  if (textId_.empty() || taken_) return std::nullopt;
  taken_ = true;
  return textId_;
}

}  // namespace rb
