#pragma once
// Holds the outside-service stand-ins of one engine: publisher SDK, analytics and haptics. Each is
// made on first use (the local implementation) unless a test or the app installed another.
#include <memory>

#include "platform/scene/EngineSystem.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/HapticsService.h"
#include "platform/services/PublisherSdk.h"

namespace sprint {

class Services : public EngineSystem {
 public:
  Services();
  ~Services() override;
  // The current engine's services (added on first use); requires an engine.
  static Services& Current();

  PublisherSdk& publisher();
  AnalyticsService& analytics();
  HapticsService& haptics();

  // Installs a replacement and returns it (tests keep the pointer to read the recordings).
  template <class T>
  T& SetPublisher(std::unique_ptr<T> sdk) {
    T& raw = *sdk;
    publisher_ = std::move(sdk);
    return raw;
  }
  template <class T>
  T& SetAnalytics(std::unique_ptr<T> service) {
    T& raw = *service;
    analytics_ = std::move(service);
    return raw;
  }
  template <class T>
  T& SetHaptics(std::unique_ptr<T> service) {
    T& raw = *service;
    haptics_ = std::move(service);
    return raw;
  }

 private:
  std::unique_ptr<PublisherSdk> publisher_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<HapticsService> haptics_;
};

}  // namespace sprint
