// The full-screen card that the local advertising service shows.
#pragma once

#include "engine/ads/AdService.h"
#include "engine/scene/SceneObject.h"

namespace hexward {

class AdCard : public Behaviour {
public:
    Subject<FullScreenAd::Event> happened;

    void OnClick() { happened.Publish(FullScreenAd::Event::Clicked); }

    void OnClose() {
        Object().Destroy();
        happened.Publish(FullScreenAd::Event::Closed);
    }

private:
    void Start() override { happened.Publish(FullScreenAd::Event::Seen); }
};

}  // namespace hexward
