/*
 * Tests the score, its combo multiplier and the floating numbers that kills leave on the board.
 * Kills are bare events with a position, so no enemy has to exist. Many can be published between
 * two frames, during which no game time passes, and the tests then run the clock to watch the
 * combo decay or the numbers appear.
 */
#include "engine/core/Numbers.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/hud/HudTest.h"
#include "game/hud/ScoreController.h"
#include "game/services/EnemyService.h"
#include "game/services/NumberText.h"

namespace hexward {
namespace {

class ScoreTest : public HudTest {
protected:
    static void Kill(Vec3 position = {}) { GameEvents::destroyEnemy.Publish({.enemyPosition = position}); }
    // Kill names no enemy type, and the tests value such a kill as a triangle.
    static int Worth() { return EnemyService::GetEnemy(EnemyType::TRIANGLE).score; }

    // The length of each floating number, which is in the last two digits of its data.
    static std::vector<int> FloatingLengths() {
        std::vector<int> lengths;
        // Walks the whole scene, so a particle of any system would be counted and upset the
        // expected lists.
        Scenes::Get().Root().ForEachInTree([&](const SceneObject& object) {
            const auto* system = object.Find<ParticleSystem>();
            if (!system) return;
            for (const auto& particle : system->Particles())
                lengths.push_back(static_cast<int>(particle.custom2.w) % 100);
        });
        return lengths;
    }
};

TEST(NumberTextTest, SeparatesThousands) {
    // A minus sign must not gain a comma after it, as in -100. The smallest int has no positive
    // counterpart, so it cannot simply be negated and then grouped.
    const std::pair<int, const char*> cases[] = {{0, "0"},       {999, "999"},        {12345, "12,345"},
                                                 {-100, "-100"}, {100000, "100,000"}, {kMinInt, "-2,147,483,648"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(WithThousands(number), text);
}

TEST(ComboTest, EachMultiplierTakesMoreKillsInLessTime) {
    const std::array<int, 3> cases[] = {{1, 19, 3}, {2, 18, 8}, {3, 17, 11}};
    for (const auto& [multiple, seconds, kills] : cases) {
        EXPECT_EQ(ScoreController::getTimer(multiple), seconds);
        EXPECT_EQ(ScoreController::getEnemiesCount(multiple), kills);
    }
}

TEST_F(ScoreTest, AMultiplierTooHighToHaveAnyTimeDecaysToOneThatHasSome) {
    Load();
    const Label& multiplier = Named("Multiplier Left").Get<Label>();
    // No frame runs in this loop, so the multiplier cannot decay while it climbs. The bound ends
    // the loop if x480 never comes up.
    for (int kills = 0; kills < 100'000 && multiplier.text != "x480"; ++kills) Kill();
    Run("wait 0.5");
    EXPECT_EQ(multiplier.text, "x475");
    EXPECT_NEAR(Named("Combo Above").scale.x, 0.55, 0.1);
}

TEST_F(ScoreTest, TheComboRisesWithKillsAndDecaysThroughItsGracePeriod) {
    Load();
    const Image& bar = Named("Combo Above").Get<Image>();
    for (int i = 0; i < 3; ++i) Kill();
    // The third kill completes the three needed for x2 and is itself already counted double.
    EXPECT_EQ(Game::score, (1 + 1 + 2) * Worth());
    EXPECT_TRUE(Shows("x2"));

    Run("wait 1.25");
    EXPECT_NEAR(bar.Object().scale.x, 1 / 18.f, 0.002);
    EXPECT_EQ(bar.color, Color{});
    Run("wait 5");
    // Red marks the grace period: at 6.25 s the multiplier still holds, and a second later it has
    // dropped to x1 with the bar nearly full again.
    EXPECT_EQ(bar.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shows("x2"));
    Run("wait 1");
    EXPECT_TRUE(Shows("x1"));
    EXPECT_EQ(bar.color, Color{});
    EXPECT_GT(bar.Object().scale.x, 0.95);
    Run("wait 30");
    // x1 is the floor, however long no kill follows.
    EXPECT_TRUE(Shows("x1"));
}

TEST_F(ScoreTest, KillsCloseInPlaceAndTimeShareOneNumber) {
    Load();
    Kill({1, 1, 0});
    // A quarter of a unit from the first kill is already too far to share its number.
    Kill({1.25f, 1, 0});
    Run("wait 0.1");
    // Taken now, while both kills have counted the same. The many that follow raise the
    // multiplier, and half of the score would no longer be one kill.
    const int apart = Game::score / 2;
    // These lie 0.15 from the first kill and 0.4 from the second, so they join the first.
    for (int i = 0; i < 50; ++i) Kill({0.85f, 1, 0});
    Run("wait 0.1");
    EXPECT_THAT(FloatingLengths(), testing::IsEmpty());

    Run("wait 0.2");
    // Each number is one character longer than its digits.
    const auto lengthOf = [](int points) { return static_cast<int>(std::to_string(points).size()) + 1; };
    EXPECT_THAT(FloatingLengths(), testing::UnorderedElementsAre(lengthOf(Game::score - apart), lengthOf(apart)));
    EXPECT_TRUE(Shows(WithThousands(Game::score)));
    Run("wait 1");
    EXPECT_THAT(FloatingLengths(), testing::IsEmpty());
}

}  // namespace
}  // namespace hexward
