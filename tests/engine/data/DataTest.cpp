/*
 * Checks that errors in JSON data point to the exact field, and that resources are looked up
 * folder by folder without leaving those folders.
 */
#include "engine/data/Resources.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Data, ComplaintsNameTheFileAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"waves": [{"count": 1}, {"count": "many"}]})", "Level.json: waves[1].count: expected a whole number"},
        {R"({"waves": [{"count": 1.5}]})", "Level.json: waves[0].count: expected a whole number"},
        {R"({"waves": [{"count": 3000000000}]})", "Level.json: waves[0].count: expected a whole number from"},
        {R"({"waves": [{}]})", "Level.json: waves[0]: \"count\" is missing"},
        {R"({"waves": [{"count": 1, "speed": 1e60}]})", "Level.json: waves[0].speed: expected a smaller number"},
        {R"({"waves": 3})", "Level.json: waves: expected a list"},
        {R"({"waves": [)", "Level.json: parse error at line 1"},
        {std::string(100000, '['), "Level.json: nested too deeply"},
    };
    // Only the start of each message is compared. 3000000000 is whole but beyond an int, 1e60 is
    // beyond a float, and the endless brackets must be refused before they use up the stack.
    for (const auto& [text, complaint] : cases) {
        const auto read = [&text = text] {
            for (const Data& wave : Data::FromText(text, "Level.json")["waves"].Items()) {
                // The count is required and the speed optional. In the first case waves[0] has no
                // speed, yet reading goes on to the bad count in waves[1].
                float speed = 0;
                wave["count"].As<int>();
                wave.Read("speed", speed);
            }
        };
        EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(complaint)));
    }
}

TEST(Resources, EarlierFoldersWinAndNoPathLeadsOutOfThem) {
    const TempFolder folder;
    folder.Write("mod/a.txt", "mod");
    folder.Write("base/a.txt", "base");
    folder.Write("base/b..c.txt", "only");
    folder.Write("secret.txt", "secret");
    const Resources resources({folder.Path("mod"), folder.Path("base")});

    EXPECT_EQ(resources.ReadFile("a", ".txt"), "mod");
    // Two dots inside a name are harmless; only as a whole step of the path do they climb.
    EXPECT_EQ(resources.ReadFile("b..c", ".txt"), "only");
    // A file outside the folders is simply not found under its plain name, while a path that
    // climbs to it throws.
    EXPECT_FALSE(resources.Locate("secret", ".txt"));
    // The second path starts inside: x/.. is the folder itself, and the next step leads above it.
    // The third is a full path from the temporary folder.
    for (const std::string& path : {std::string("../secret"), std::string("x/../../secret"), folder.Path("secret")}) {
        EXPECT_THAT([&] { resources.ReadFile(path, ".txt"); }, ThrowsMessage<DataError>(HasSubstr("leads out")));
    }
}

}  // namespace
}  // namespace hexward
