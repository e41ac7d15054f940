/*
 * Passes each advert request on to the current adapter and keeps no state itself. Without an
 * adapter, loads and shows are silently dropped and the queries answer false. Interstitial calls
 * go to the adapter's full-screen video, rewarded calls to its reward advert.
 */
#include "platform/MediationAgent.h"

#include "platform/AdAdapter.h"

namespace drevomil {
namespace {

constexpr PerRun<MediationAgent> agent;

}  // namespace

MediationAgent& MediationAgent::Instance() { return *agent; }

void MediationAgent::loadRewardedVideo() {
  // The adapter is looked up at each call rather than stored, so one that appears or goes away
  // later is noticed.
  if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->LoadRewardAd();
}

void MediationAgent::showRewardedVideo(std::string_view scene) {
  if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->ShowRewardAd(scene);
}

bool MediationAgent::isRewardedVideoAvailable() {
  const Ref<AdAdapter> adapter = AdAdapter::Instance();
  return adapter && adapter->isRewardedVideoAvailable();
}

bool MediationAgent::isRewardedVideoReady() const {
  const Ref<AdAdapter> adapter = AdAdapter::Instance();
  return adapter && adapter->isRewardedVideoReady();
}

bool MediationAgent::isRewardedVideoLoading() const {
  const Ref<AdAdapter> adapter = AdAdapter::Instance();
  return adapter && adapter->Flags().isRewardLoading;
}

void MediationAgent::loadInterstitial() {
  if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->LoadFullScreenVideoAd();
}

void MediationAgent::showInterstitial() {
  if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->ShowFullScreenVideoAd();
}

bool MediationAgent::isInterstitialReady() {
  const Ref<AdAdapter> adapter = AdAdapter::Instance();
  return adapter && adapter->isFullScreenAvailable();
}

}  // namespace drevomil
