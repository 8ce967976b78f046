/*
 * Follows an advertisement from its load through its card to its end, mostly by the lines that it
 * logs. Loading starts with the menu scene and takes a while, and publishing showAds asks for the
 * card. A loaded ad serves one showing, after which a request is answered with kNotReady.
 */
#include "MenuTest.h"
#include "game/menu/InterstitialAds.h"
#include "game/model/GameEvents.h"

namespace hexward {
namespace {

using namespace testing;

constexpr auto kNotReady = "Interstitial ad is not ready yet.";

class InterstitialAdsTest : public MenuTest {
protected:
    // Call it before the first Run, so that the menu finds the settings as it loads.
    void SwitchOn() {
        AddAsset("Settings/AdSettings.json", R"({"adUnitId": "unit-7", "keyword": "hexagons"})");
        // The request of the scene's own load comes too early.
        log.ExpectError(kNotReady);
    }

    void Request() {
        GameEvents::showAds.Publish(true);
        Run("wait 0.1");
    }

    std::vector<std::string> lines;
    // Declared after the lines that it fills, so it is destroyed before them. Each line is copied,
    // as the view need not outlast the call.
    LogWatcher watcher{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(InterstitialAdsTest, AsShippedNothingHappens) {
    Run("wait 2");
    Request();
    EXPECT_TRUE(CanPress("Start Game"));
    // Without its first letter the word matches in either case.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("nterstitial"))));
}

TEST_F(InterstitialAdsTest, TheCardCoversTheMenuOnceAndCanBeClosed) {
    SwitchOn();
    Run("wait 1");
    EXPECT_THAT(lines,
                ElementsAre("Loading the interstitial ad.", kNotReady,
                            AllOf(HasSubstr("loaded with response"), HasSubstr("unit-7"), HasSubstr("hexagons"))));
    auto& ads = Named("Advertisements").Get<InterstitialAds>();
    // Registers the handlers a second time. Each event must still be logged once, which the exact
    // list below would otherwise contradict.
    ads.RegisterEventHandlers(*ads.interstitialAd);
    lines.clear();

    Request();
    EXPECT_FALSE(CanPress("Start Game"));
    Run("tap Poster\n tap Close Advertisement");
    Request();
    EXPECT_TRUE(CanPress("Start Game"));
    EXPECT_THAT(lines, ElementsAre("Showing interstitial ad.", EndsWith("opened."), EndsWith("impression."),
                                   EndsWith("clicked."), EndsWith("closed."), kNotReady));
}

TEST_F(InterstitialAdsTest, AFailedLoadLeavesNothingToShow) {
    SwitchOn();
    AddAsset("UI/AdCard.json", "[");
    Run("wait 0.3");
    // The broken card is met only when the load gets that far, after the scene's own early request
    // has failed.
    log.ExpectError("interstitial ad failed to load an ad with error : ");
    Run("wait 1");
    Request();
    EXPECT_THAT(log.Errors(), ElementsAre(kNotReady, HasSubstr("AdCard"), kNotReady));
}

TEST_F(InterstitialAdsTest, ALoadOrAnOpenCardEndsWithItsScene) {
    SwitchOn();
    Run("wait 0.3");
    // The first load is still under way here, and must not report success next to the second one.
    Scenes::Get().Load("Menu");
    Run("wait 1");
    EXPECT_THAT(lines, Contains(HasSubstr("loaded with response")).Times(1));
    Request();
    Scenes::Get().Load("Menu");
    Run("wait 1");
    EXPECT_TRUE(CanPress("Start Game"));
}

}  // namespace
}  // namespace hexward
