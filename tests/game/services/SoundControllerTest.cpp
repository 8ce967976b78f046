#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/model/Game.h"
#include "game/services/SoundController.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <set>

namespace hexward {
namespace {

// A device on which nothing ever ends by itself.
struct Listener : AudioDevice {
    Voice Play(const Playback& playback) override {
        heard.push_back(playback);
        unstopped.insert(heard.size());
        return heard.size();
    }
    void Stop(Voice voice) override { unstopped.erase(voice); }

    std::vector<Playback> heard;
    std::set<Voice> unstopped;
};

struct SoundControllerTest : GameTest {
    void TearDown() override { Quit(); }

    SoundController& Sounds() {
        Play();
        return SoundController::Instance();
    }

    Listener listener;
};

TEST_F(SoundControllerTest, PlayOverlapsAndThenReusesItsFirstIdleSource) {
    Sounds().Prepare("explosion");
    EXPECT_FALSE(Sounds().isPlayed("explosion"));

    Sounds().Play("explosion");
    Sounds().Play("explosion");
    EXPECT_TRUE(Sounds().isPlayed("explosion"));
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(1, 2));

    Run("wait 1");
    EXPECT_FALSE(Sounds().isPlayed("explosion"));
    Sounds().Play("explosion");
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(2, 3));
}

TEST_F(SoundControllerTest, PlayOneRestartsOneSourceAtMostTenTimesAGameSecond) {
    const auto heardAfter = [this](double seconds) {
        Play().Wait(seconds);
        Sounds().PlayOne("explosion");
        return listener.heard.size();
    };
    EXPECT_EQ(heardAfter(0), 1u);
    EXPECT_EQ(heardAfter(0.08), 1u);
    EXPECT_EQ(heardAfter(0.04), 2u);
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(2));

    Clock::Get().timeScale = 0;
    EXPECT_EQ(heardAfter(1), 2u);
}

TEST_F(SoundControllerTest, MutedRequestsLeaveNoTrace) {
    Sounds();
    Play().Step();
    Game::SetMuteState(true);
    Sounds().Play("win");
    Sounds().PlayOne("hit");
    Sounds().Play("no such sound");
    EXPECT_TRUE(listener.heard.empty());

    Game::SetMuteState(false);
    Sounds().PlayOne("hit");
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(SoundControllerTest, ALevelOpensAllItsPortalsToOneSound) {
    LoadLevel(LevelText({"S..E", "S..E"}));
    Run("wait 2");
    const auto clip = [](std::string_view name) {
        using Clip = std::shared_ptr<const AudioClip>;
        return testing::Field(&Playback::clip, Data::FromText(fmt::format(R"("Sounds/{}")", name), "").As<Clip>());
    };
    EXPECT_THAT(listener.heard, testing::ElementsAre(clip("start_level"), clip("open_portal")));
}

TEST_F(SoundControllerTest, AnUnknownNameFailsEveryTimeButStopOnlyWarns) {
    for (auto request :
         {&SoundController::Play, &SoundController::PlayOne, &SoundController::PlayOne, &SoundController::Prepare}) {
        EXPECT_THAT([&] { (Sounds().*request)("Hit"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Sound Hit not found!")));
    }
    Sounds().Stop("Hit");
    EXPECT_THAT(log.Warnings(), testing::Contains("Sound Hit not found!"));
}

TEST_F(SoundControllerTest, ALoopPlaysAsItsFirstRowSaysUntilStoppedOrItsSceneEnds) {
    AddAsset("SoundManager.json", R"({"SoundController": {"sounds": [
        {"name": "hum", "clip": "Sounds/hit", "volume": 0.5, "pitch": 2, "loop": true},
        {"name": "hum", "clip": "Sounds/win"}]}})");
    Sounds().Play("hum");
    Sounds().Play("hum");
    Run("wait 3");
    EXPECT_TRUE(Sounds().isPlayed("hum"));
    EXPECT_THAT(listener.heard.at(0), testing::FieldsAre(testing::NotNull(), 0.5f, 2.0f, true));
    Sounds().Stop("hum");
    EXPECT_TRUE(listener.unstopped.empty());

    Sounds().Play("hum");
    Scenes::Get().Load("Menu");
    Play().Step();
    EXPECT_TRUE(listener.unstopped.empty());
    EXPECT_FALSE(Sounds().isPlayed("hum"));
}

}  // namespace
}  // namespace hexward
