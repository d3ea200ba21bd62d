/*
 * Plays one rewarded video at a time and hands its result to the caller's handler in a later
 * frame. show() either queues "failed" at once or keeps the handler in playing_ while an
 * AdsVideoOverlay runs; the overlay reports back through overlayEnded() or overlayLost(), which
 * clear overlay_ and queue or drop the handler. Queued results sit in pending_ until beginFrame()
 * delivers them, and sceneActivated() discards those of an earlier scene. attach() must come
 * before show(): without an engine no scene is found and the show fails.
 */
#include "services/LocalRewardedAds.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "platform/core/Engine.h"
#include "services/AdsVideoOverlay.h"

namespace rb {

// Written as "> 0" so that zero, a negative length and NaN all give 5 seconds.
LocalRewardedAds::LocalRewardedAds(double videoSeconds) : videoSeconds_(videoSeconds > 0 ? videoSeconds : 5.0) {}

LocalRewardedAds::~LocalRewardedAds() {
  // Normally the engine and its scenes go first; if not, the overlay must not call back.
  if (overlay_ != nullptr) overlay_->detach();
}

void LocalRewardedAds::attach(Engine& engine) { engine_ = &engine; }

bool LocalRewardedAds::isValidGameId(std::string_view id) {
  return id.size() == 7 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void LocalRewardedAds::initialize(std::string_view gameId) {
  // A refused id leaves an earlier accepted one in place, so gameId_ is either empty or valid.
  if (!isValidGameId(gameId)) {
    std::ostringstream line;
    line << "ads: refused the game id \"" << gameId.substr(0, 40) << "\": it must be seven digits";
    if (engine_ != nullptr) engine_->log().error(line.str());
    return;
  }
  if (gameId == gameId_) return;  // the menu initializes at every start; the id is logged once
  gameId_ = std::string(gameId);
  logLine("ads: initialized with game id " + gameId_);
}

bool LocalRewardedAds::isReady(std::string_view placement) const {
  return !gameId_.empty() && placement == kPlacement && overlay_ == nullptr;
}

void LocalRewardedAds::show(std::string_view placement, Result done) {
  std::string refusal;
  Scene* scene = engine_ != nullptr ? engine_->scene() : nullptr;
  if (gameId_.empty()) refusal = "the service is not initialized";
  else if (placement != kPlacement) refusal = "unknown placement";
  else if (overlay_ != nullptr) refusal = "a video is already playing";
  else if (scene == nullptr || !scene->running()) refusal = "no scene is running";
  if (!refusal.empty()) {
    logLine("ads: " + std::string(placement) + " failed: " + refusal);
    // A refusal is queued too, so the handler never runs inside show() itself.
    deliverLater("failed", std::move(done));
    return;
  }
  playing_ = std::move(done);
  overlay_ = &AdsVideoOverlay::create(*scene, *this, videoSeconds_);
  std::ostringstream line;
  line << "ads: " << kPlacement << " started (" << videoSeconds_ << " s)";
  logLine(line.str());
}

void LocalRewardedAds::overlayEnded(AdsVideoOverlay& overlay, std::string_view result) {
  // Only the overlay on screen may report; once overlay_ is cleared, a second report is ignored
  // and cannot give a second result.
  if (overlay_ != &overlay) return;
  overlay_ = nullptr;
  logLine("ads: " + std::string(kPlacement) + " " + std::string(result));
  deliverLater(std::string(result), std::move(playing_));
  // A moved-from std::function has no specified content, so it is emptied here.
  playing_ = nullptr;
}

void LocalRewardedAds::overlayLost(AdsVideoOverlay& overlay, bool sceneEnded) {
  if (overlay_ != &overlay) return;
  overlay_ = nullptr;
  if (sceneEnded) {
    // The handler belongs to the scene that is ending: it is dropped, never called.
    logLine("ads: " + std::string(kPlacement) + " failed: its scene ended while it played");
    playing_ = nullptr;
    return;
  }
  logLine("ads: " + std::string(kPlacement) + " failed: the video was closed");
  deliverLater("failed", std::move(playing_));
  playing_ = nullptr;
}

void LocalRewardedAds::deliverLater(std::string result, Result done) {
  const long long frame = engine_ != nullptr ? engine_->time().frameCount() : 0;
  pending_.push_back(Waiting{std::move(result), std::move(done), frame, sceneGeneration_});
}

void LocalRewardedAds::beginFrame(Engine& engine) {
  if (pending_.empty()) return;
  const long long frame = engine.time().frameCount();
  // Due results leave pending_ before a handler runs, because a handler calling show() can append
  // to pending_ and invalidate the iterators.
  std::vector<Waiting> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A result queued in frame 100 fails this test in frame 100 and is delivered in frame 101.
    if (it->queuedFrame < frame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // A handler may show another video: its result waits in pending_ for a later frame.
  for (Waiting& w : due) {
    lastResult_ = w.result;
    if (!w.done) continue;
    try {
      w.done(w.result);
    } catch (const std::exception& e) {
      engine.log().error("ads: the result handler failed: " + std::string(e.what()));
    }
  }
}

void LocalRewardedAds::sceneActivated(Engine& engine) {
  // Raised before the sweep, so results queued under generation 3 no longer match once it is 4.
  ++sceneGeneration_;
  std::erase_if(pending_, [&](const Waiting& w) {
    if (w.sceneGeneration == sceneGeneration_) return false;
    engine.log().info("ads: result \"" + w.result + "\" dropped: its scene has ended");
    return true;
  });
}

void LocalRewardedAds::logLine(std::string_view line) const {
  if (engine_ != nullptr) engine_->log().info(line);
}

}  // namespace rb
