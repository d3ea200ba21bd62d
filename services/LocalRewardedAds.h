#pragma once
// The local rewarded-video back end. initialize() takes the seven-digit game identifier; the
// placement "rewardedVideo" is then ready. show() puts a short full-screen video over the
// running scene (AdsVideoOverlay, on a canvas drawn over every other one) with a countdown on
// real time, so it plays while the game is frozen, and a skip button ("AdsOverlay/Skip").
//
// Results: "finished" when the countdown ran out, "skipped" for the skip button, "failed" for
// a show while one plays, an unknown placement or a service not initialized. Each show gets
// exactly one result, on the game thread, at the start of a later frame than the show.
//
// The video belongs to the scene it plays over. When that scene ends first, the video fails
// and its handler is dropped, never called: the component that asked for it has gone with
// the scene. The same holds for a result still waiting for its frame when the scene changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineHook.h"
#include "services/RewardedAds.h"

namespace rb {

class AdsVideoOverlay;
class Engine;

class LocalRewardedAds : public RewardedAds, public EngineHook {
 public:
  static constexpr std::string_view kPlacement = "rewardedVideo";
  static constexpr int kOverlaySortOrder = 30000;  // above every canvas a scene builds

  explicit LocalRewardedAds(double videoSeconds = 5.0);
  LocalRewardedAds(const LocalRewardedAds&) = delete;
  LocalRewardedAds& operator=(const LocalRewardedAds&) = delete;
  ~LocalRewardedAds() override;

  // The engine the videos play in; add the service as its hook too (results arrive there).
  void attach(Engine& engine);

  void initialize(std::string_view gameId) override;
  bool isReady(std::string_view placement) const override;
  void show(std::string_view placement, Result done) override;

  static bool isValidGameId(std::string_view id);  // seven digits
  const std::string& gameId() const { return gameId_; }  // empty until one was accepted
  bool showing() const { return overlay_ != nullptr; }
  double videoSeconds() const { return videoSeconds_; }
  // The last result handed to a handler ("" before the first).
  const std::string& lastResult() const { return lastResult_; }
  std::size_t waitingResults() const { return pending_.size(); }

  void beginFrame(Engine& engine) override;
  void sceneActivated(Engine& engine) override;

 private:
  friend class AdsVideoOverlay;
  void overlayEnded(AdsVideoOverlay& overlay, std::string_view result);
  void overlayLost(AdsVideoOverlay& overlay, bool sceneEnded);
  void deliverLater(std::string result, Result done);
  void logLine(std::string_view line) const;

  struct Waiting {
    std::string result;
    Result done;
    long long queuedFrame;
    std::uint64_t sceneGeneration;
  };
  Engine* engine_ = nullptr;
  double videoSeconds_;
  std::string gameId_;
  AdsVideoOverlay* overlay_ = nullptr;
  Result playing_;  // the handler of the video on screen
  std::vector<Waiting> pending_;
  std::uint64_t sceneGeneration_ = 0;
  std::string lastResult_;
};

}  // namespace rb
