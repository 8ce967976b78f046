// Loads one full-screen advertisement, and shows it when the game asks for one.
#pragma once

#include "engine/ads/AdService.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class InterstitialAds : public Behaviour {
public:
    // Null until it has loaded.
    std::unique_ptr<FullScreenAd> interstitialAd;

    void LoadInterstitialAd();
    void ShowAd();
    void OnShowAd(bool) { ShowAd(); }
    // Logs all that happens to the advertisement.
    void RegisterEventHandlers(FullScreenAd& ad);

private:
    void Start() override;
    void OnDestroy() override { interstitialAd.reset(); }
    void OnLoaded(AdLoadResult result);

    std::string _adUnitId;
    AdQuery query;
};

}  // namespace hexward
