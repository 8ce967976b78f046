/*
 * Watches which sounds the game sends to its audio device, using a device that records each
 * playback and never ends one by itself. Since the device reports no endings, whatever the
 * controller says about a sound being over comes from its own reckoning. The tests cover
 * overlapping and restarting sources, muting, looping, and a sound table that lacks names the game
 * asks for.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"
#include "game/services/SoundController.h"
#include "platform/Paths.h"
#include "playtest/GameState.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>

namespace hexward {
namespace {

// A device on which nothing ever ends by itself.
struct Listener : AudioDevice {
    // Voices are numbered from 1 in the order heard, so the tests can tell by number which
    // playback was stopped.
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
    // The listener belongs to this struct and is destroyed before the base class, so the game is
    // ended here, while the listener still exists.
    void TearDown() override { Quit(); }

    // Makes sure that the game is running before the controller is asked for, also after a Quit in
    // the middle of a test.
    SoundController& Sounds() {
        Play();
        return SoundController::Instance();
    }

    Listener listener;
};

TEST_F(SoundControllerTest, PlayOverlapsAndThenReusesItsFirstIdleSource) {
    // Preparing a sound does not play it.
    Sounds().Prepare("explosion");
    EXPECT_FALSE(Sounds().isPlayed("explosion"));

    Sounds().Play("explosion");
    Sounds().Play("explosion");
    EXPECT_TRUE(Sounds().isPlayed("explosion"));
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(1, 2));

    Run("wait 1");
    // The device has stopped nothing, yet after a second the sound counts as over.
    EXPECT_FALSE(Sounds().isPlayed("explosion"));
    Sounds().Play("explosion");
    // The first source is used again, which stops voice 1 and starts voice 3. Voice 2 belongs to
    // the other source and is left alone.
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(2, 3));
}

TEST_F(SoundControllerTest, PlayOneRestartsOneSourceAtMostTenTimesAGameSecond) {
    // Waits before the request and returns the total heard so far, so the waits of successive
    // calls add up.
    const auto heardAfter = [this](double seconds) {
        Play().Wait(seconds);
        Sounds().PlayOne("explosion");
        return listener.heard.size();
    };
    EXPECT_EQ(heardAfter(0), 1u);
    // 0.08 seconds after the first playback is too early. The next call comes 0.12 seconds after
    // it, past the tenth of a second, and is heard.
    EXPECT_EQ(heardAfter(0.08), 1u);
    EXPECT_EQ(heardAfter(0.04), 2u);
    // Voice 1 was stopped when voice 2 began, as both use one source.
    EXPECT_THAT(listener.unstopped, testing::ElementsAre(2));

    // With game time standing still, even a second of waiting does not allow another playback.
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
    // No time has passed since the muted request for the same sound, so this is heard only if that
    // request did not start the wait between playbacks.
    Sounds().PlayOne("hit");
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(SoundControllerTest, ALevelOpensAllItsPortalsToOneSound) {
    // Two rows give two pairs of portals, and yet open_portal may be heard just once.
    LoadLevel(LevelText({"S..E", "S..E"}));
    Run("wait 2");
    // Compares the clip by pointer, so it relies on the same path giving the same loaded clip to
    // the test and to the controller.
    const auto clip = [](std::string_view name) {
        using Clip = std::shared_ptr<const AudioClip>;
        return testing::Field(&Playback::clip, Data::FromText(fmt::format(R"("Sounds/{}")", name), "").As<Clip>());
    };
    EXPECT_THAT(listener.heard, testing::ElementsAre(clip("start_level"), clip("open_portal")));
}

// However the table came to lack it, a sound that the game plays is told of once, as the table loads, and every request
// for it is silent: the tower sheet, whose sound it may be, still closes.
TEST_F(SoundControllerTest, ASoundThatTheTableLacksIsToldOnceAndTheGamePlaysOnWithoutIt) {
    const auto shipped = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/SoundManager.json"));
    for (const char* lost : {"popup_open2", "hit"}) {
        for (const char* how : {"removed", "emptied", "renamed to another"}) {
            SCOPED_TRACE(fmt::format("{} {}", lost, how));
            nlohmann::json table = shipped;
            auto& sounds = table["SoundController"]["sounds"];
            // The row is used as found, so each name in the outer loop has to be in the shipped
            // table.
            const auto row =
                std::ranges::find(sounds, nlohmann::json(lost), [](const auto& one) { return one["name"]; });
            // Compared as a string_view, because comparing two char pointers would compare
            // addresses and not text.
            if (how == std::string_view("removed")) {
                sounds.erase(row);
            } else {
                (*row)["name"] = how == std::string_view("emptied") ? "" : sounds.front()["name"];
            }
            AddAsset("SoundManager.json", table.dump());
            // The log keeps the errors of earlier rounds, so each round counts only from here.
            const auto before = std::ssize(log.Errors());
            log.ExpectError(fmt::format("SoundManager.json: SoundController.sounds: Sound {} not found!", lost));

            LoadLevel(LevelText({".......", "S......E"}));
            // Nine requests in all, none of which may add to the one error told at loading.
            for (int request = 0; request < 3; ++request) {
                Sounds().Play(lost);
                Sounds().PlayOne(lost);
                Sounds().Prepare(lost);
            }
            Run("tap More Towers\n wait 1");
            EXPECT_TRUE(IsOpen(DialogsTypes::TANK_STUDIO));
            // Dragging the sheet's handle to the top edge of the screen closes it, which has to
            // work without its sound too.
            const Vec2 handle = FindControl("Handle").value().screenRect.Centre();
            Play().hand.Drag(handle, {handle.x, 0});
            Play().Wait(1);
            EXPECT_FALSE(IsOpen(DialogsTypes::TANK_STUDIO));
            EXPECT_EQ(std::ssize(log.Errors()) - before, 1);
            // The table is read anew in the next round only if the game starts again.
            Quit();
        }
    }
    // One that no code asks for, as a misspelling would be, is told of at its first request and never again.
    log.ExpectError("SoundManager.json: SoundController.sounds: Sound Hit not found!");
    // PlayOne stands twice so that a repeat of the same kind of request is covered as well as a
    // change of kind.
    for (auto request :
         {&SoundController::Play, &SoundController::PlayOne, &SoundController::PlayOne, &SoundController::Prepare}) {
        (Sounds().*request)("Hit");
    }
    EXPECT_THAT(log.Errors(),
                testing::Contains("SoundManager.json: SoundController.sounds: Sound Hit not found!").Times(1));
    // Stopping an unknown sound gives a warning, not an error.
    Sounds().Stop("Hit");
    EXPECT_THAT(log.Warnings(), testing::Contains("Sound Hit not found!"));
}

TEST_F(SoundControllerTest, ALoopPlaysAsItsFirstRowSaysUntilStoppedOrItsSceneEnds) {
    // It lacks every sound that the game plays, which is told of, and plays on.
    log.AllowErrors("not found!");
    // Two rows share a name, and the playback checked below has the first one's volume, pitch and
    // loop.
    AddAsset("SoundManager.json", R"({"SoundController": {"sounds": [
        {"name": "hum", "clip": "Sounds/hit", "volume": 0.5, "pitch": 2, "loop": true},
        {"name": "hum", "clip": "Sounds/win"}]}})");
    Sounds().Play("hum");
    Sounds().Play("hum");
    Run("wait 3");
    // After 3 seconds a sound that does not loop would count as over.
    EXPECT_TRUE(Sounds().isPlayed("hum"));
    EXPECT_THAT(listener.heard.at(0), testing::FieldsAre(testing::NotNull(), 0.5f, 2.0f, true));
    Sounds().Stop("hum");
    // One Stop silences the sound completely, although Play was called twice.
    EXPECT_TRUE(listener.unstopped.empty());

    Sounds().Play("hum");
    Scenes::Get().Load("Menu");
    // The step lets the scene change happen; the loop has to end with the old scene, without a
    // call to Stop.
    Play().Step();
    EXPECT_TRUE(listener.unstopped.empty());
    EXPECT_FALSE(Sounds().isPlayed("hum"));
}

}  // namespace
}  // namespace hexward
