// An advertising service that uses no network and earns nothing: its one advertisement is the template "UI/AdCard".
#pragma once

#include "engine/ads/AdService.h"

namespace hexward {

class LocalAdService : public AdService {
public:
    // Completes only when the settings name an ad unit.
    void Initialize(Lifetime& owner, Callback onReady) override;
    void LoadFullScreenAd(Lifetime& owner, std::string adUnitId, AdQuery query, OnLoaded onLoaded) override;
};

}  // namespace hexward
