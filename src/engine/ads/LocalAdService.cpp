/*
 * Answers requests for advertisements after a short delay on the scheduler, with a card made from
 * a template. A loaded LocalAd puts its card into the scene when shown, passes the card's events
 * on to its own listeners, and takes the card down when it is destroyed.
 */
#include "engine/ads/LocalAdService.h"

#include "engine/ads/AdCard.h"
#include "engine/ads/AdSettings.h"
#include "engine/scene/Template.h"

#include <utility>

namespace hexward {
namespace {

constexpr std::string_view kCardPath = "UI/AdCard";
constexpr double kStartUpSeconds = 0.1;
constexpr double kLoadSeconds = 0.5;

class LocalAd : public FullScreenAd {
public:
    explicit LocalAd(std::string response) : layout(Template::Load(kCardPath)), response(std::move(response)) {}

    ~LocalAd() override {
        // An advertisement that was never shown has no card.
        if (card) card->Destroy();
    }

    bool CanShow() const override { return !used; }
    std::string Response() const override { return response; }

    void Show() override {
        // Marked as used before anything can fail, so a failed showing uses it up too.
        if (std::exchange(used, true)) return failedToOpen.Publish("it has been shown already");
        try {
            card = layout.InstantiateAt(Vec3{0});
            // Seen comes from the card's Start, so the subscription must be in place before that
            // runs.
            card->Get<AdCard>().happened.Subscribe(lifetime, [this](Event event) { happened.Publish(event); });
        } catch (const std::exception& failure) {
            // The card may exist already when a later step throws, and must not stay on the
            // screen.
            if (card) card->Destroy();
            return failedToOpen.Publish(failure.what());
        }
        happened.Publish(Event::Opened);
    }

private:
    Template layout;
    std::string response;
    Ref<SceneObject> card;
    bool used = false;
    Lifetime lifetime;
};

// A template that fails to load becomes an error text, so the caller still gets its answer.
AdLoadResult LoadCard(const std::string& adUnitId, const AdQuery& query) {
    try {
        return {.ad = std::make_unique<LocalAd>(fmt::format("local card for {}, keyword {}", adUnitId, query.keyword))};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace

void LocalAdService::Initialize(Lifetime& owner, Callback onReady) {
    if (!AdSettings::Load().adUnitId.empty()) After(owner, kStartUpSeconds, std::move(onReady));
}

void LocalAdService::LoadFullScreenAd(Lifetime& owner, std::string adUnitId, AdQuery query, OnLoaded onLoaded) {
    // Captures copies, because this call returns half a second before they are used.
    After(owner, kLoadSeconds, [=] { onLoaded(LoadCard(adUnitId, query)); });
}

}  // namespace hexward
