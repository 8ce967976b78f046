/*
 * Loads a full-screen ad ahead of time and keeps it until it is to be shown. Start reads the
 * settings and initializes the ad service, whose callback requests the ad. The answer arrives
 * later in OnLoaded, which fills interstitialAd for ShowAd.
 */
#include "game/menu/InterstitialAds.h"

#include "engine/ads/AdSettings.h"
#include "game/model/GameEvents.h"

namespace hexward {

void InterstitialAds::Start() {
    const AdSettings settings = AdSettings::Load();
    _adUnitId = settings.adUnitId;
    query.keyword = settings.keyword;
    AdService::Get().Initialize(*this, [this] {
        // Both steps wait for the callback, so no ad is requested and no showAds event is heard
        // before the service reports back.
        LoadInterstitialAd();
        GameEvents::showAds.Subscribe(*this, [this](bool value) { OnShowAd(value); });
    });
}

void InterstitialAds::LoadInterstitialAd() {
    // Lets go of the former ad first, so nothing can be shown while the new one loads.
    interstitialAd.reset();
    Log::Info("Loading the interstitial ad.");
    AdService::Get().LoadFullScreenAd(*this, _adUnitId, query,
                                      [this](AdLoadResult result) { OnLoaded(std::move(result)); });
}

void InterstitialAds::OnLoaded(AdLoadResult result) {
    // An ad counts only if it comes without an error. Otherwise interstitialAd stays empty.
    if (!result.ad || !result.error.empty()) {
        return Log::Error("interstitial ad failed to load an ad with error : {}", result.error);
    }
    Log::Info("Interstitial ad loaded with response : " + result.ad->Response());
    // Moved last, as the log line above still reads the ad through the result.
    interstitialAd = std::move(result.ad);
}

void InterstitialAds::ShowAd() {
    // The pointer is tested first, as it is null before the load ends and after a failed one.
    if (!interstitialAd || !interstitialAd->CanShow()) return Log::Error("Interstitial ad is not ready yet.");
    Log::Info("Showing interstitial ad.");
    interstitialAd->Show();
}

void InterstitialAds::RegisterEventHandlers(FullScreenAd& ad) {
    ad.happened.Subscribe(*this, [](FullScreenAd::Event event) {
        using enum FullScreenAd::Event;
        switch (event) {
            case Opened: return Log::Info("Interstitial ad full screen content opened.");
            case Seen: return Log::Info("Interstitial ad recorded an impression.");
            case Clicked: return Log::Info("Interstitial ad was clicked.");
            case Closed: return Log::Info("Interstitial ad full screen content closed.");
        }
    });
    ad.paid.Subscribe(*this, [](const AdPayment& payment) {
        Log::Info("Interstitial ad paid {} {}.", payment.value, payment.currencyCode);
    });
    ad.failedToOpen.Subscribe(*this, [](const std::string& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : {}", error);
    });
}

}  // namespace hexward
