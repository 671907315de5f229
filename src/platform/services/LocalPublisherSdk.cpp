/*
 * Answers the game's publisher calls with counters, flags, log lines and on-screen panels. Game
 * starts and shown interstitials update the counters that InterstitialDue weighs against
 * conditions_ and the engine's unscaled time. A rewarded video's callback moves into the overlay,
 * and video_ refers to that overlay so that a second video is refused meanwhile.
 */
#include "platform/services/LocalPublisherSdk.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/RewardedVideoOverlay.h"
#include "platform/ui/NoticePanel.h"

namespace sprint {

namespace {
// Without an engine the time is 0, so a first interstitial with a positive delay is not due.
double Now() {
  Engine* engine = Engine::Current();
  return engine ? engine->time().unscaledTime : 0.0;
}
}  // namespace

std::string LocalPublisherSdk::playerCohort() const {
  Engine* engine = Engine::Current();
  return engine ? engine->application().cohortOverride() : std::string();
}

void LocalPublisherSdk::OnGameStarted() {
  ++gamesStarted_;
  ++gamesSinceInterstitial_;
  Log::Info("Publisher: game started");
}

void LocalPublisherSdk::OnGameFinished(bool levelComplete, float score) {
  Log::Info(std::string("Publisher: game finished, level complete ") +
            (levelComplete ? "yes" : "no") + ", score " + std::to_string(score));
}

void LocalPublisherSdk::ShowBanner() {
  if (!bannerShown_) Log::Info("Publisher: banner shown");
  bannerShown_ = true;
}

void LocalPublisherSdk::HideBanner() {
  bannerShown_ = false;
}

void LocalPublisherSdk::SetInterstitialConditions(const InterstitialConditions& conditions) {
  conditions_ = conditions;
}

// With both delays 30 and gamesBetween 3, the first is due from second 30. If it is shown at 40,
// the next is due at 70, or sooner once three more games have started.
bool LocalPublisherSdk::InterstitialDue(double now) const {
  if (interstitialsShown_ == 0) return now >= conditions_.delayBeforeFirst;
  if (conditions_.gamesBetween > 0 && gamesSinceInterstitial_ >= conditions_.gamesBetween)
    return true;
  return now - lastInterstitial_ >= conditions_.delayBetween;
}

bool LocalPublisherSdk::ShowInterstitial(bool ignoreConditions) {
  double now = Now();
  if (!ignoreConditions && !InterstitialDue(now)) return false;
  // A forced interstitial updates the pacing too: it counts as the first, and the next delay runs
  // from it.
  ++interstitialsShown_;
  lastInterstitial_ = now;
  gamesSinceInterstitial_ = 0;
  Log::Info("Publisher: interstitial shown");
  return true;
}

bool LocalPublisherSdk::IsRewardedVideoAvailable() const {
  return settings_.rewardedVideoAvailable && !video_;
}

void LocalPublisherSdk::ShowRewardedVideo(VideoCallback onDone) {
  // A refusal calls back with false inside this call, whereas a video that is shown answers on a
  // later frame.
  if (!IsRewardedVideoAvailable() || !Engine::Current()) {
    Log::Info("Publisher: no rewarded video available");
    if (onDone) onDone(false);
    return;
  }
  switch (settings_.rewardedVideoEnding) {
    case RewardedVideoEnding::Countdown:
      video_ = RewardedVideoOverlay::Show(settings_.rewardedVideoSeconds, std::move(onDone));
      break;
    case RewardedVideoEnding::CompletesAtOnce:
      // Zero seconds skips the countdown loop, so the overlay reports true after its one-frame
      // wait.
      video_ = RewardedVideoOverlay::Show(0, std::move(onDone));
      break;
    case RewardedVideoEnding::ClosesEarly:
      video_ = RewardedVideoOverlay::Show(settings_.rewardedVideoSeconds, std::move(onDone));
      // Setting this after Show is in time, because the countdown waits a frame before it checks
      // the flag.
      video_->CloseOnNextFrame();
      break;
  }
}

void LocalPublisherSdk::ShowCrossPromo() {
  if (!crossPromoShown_) Log::Info("Publisher: cross-promotion shown");
  crossPromoShown_ = true;
}

void LocalPublisherSdk::HideCrossPromo() {
  crossPromoShown_ = false;
}

void LocalPublisherSdk::IsConsentApplicable(ConsentCallback onAnswer) {
  if (onAnswer) onAnswer(settings_.consentApplies);
}

void LocalPublisherSdk::ShowConsentBanner() {
  Log::Info("Publisher: consent banner shown");
  // The notice needs an engine; without one only the log line is written.
  if (Engine::Current())
    NoticePanel::Show(
        kConsentBannerTitle,
        "This build shares nothing with anyone. Your progress stays on this computer.", "OK");
}

void LocalPublisherSdk::ShowConsentSettings() {
  Log::Info("Publisher: consent settings shown");
  if (Engine::Current())
    NoticePanel::Show(kConsentSettingsTitle,
                      "No advertising or analytics partners are used: there is nothing to switch "
                      "off. Game events are written only to analytics.jsonl in the save folder.",
                      "Close");
}

}  // namespace sprint
