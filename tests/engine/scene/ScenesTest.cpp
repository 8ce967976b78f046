#include "engine/app/Application.h"
#include "engine/core/AppStatic.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string& trace = AppStatic();

// Writes each step it is taken through into the trace.
struct Probe : Behaviour {
    void Note(std::string_view step) const { trace += fmt::format("{}.{} ", Object().name, step); }

    void Load(const Fields& fields) override {
        fields.Read("size", size);
        fields.Read("weight", weight);
        fields.Read("partner", partner);
        fields.Read("onPoke", onPoke);
    }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (const auto action = std::exchange(onNextUpdate, nullptr)) action();
    }
    void OnDestroy() override {
        Note("destroy");
        farewell.Publish(0);
    }
    void OnPoke() { Note("poke"); }

    int size = 0;
    int weight = 0;
    Ref<Probe> partner;
    Operation onPoke;
    Callback onNextUpdate;
    Subject<int> farewell;
};

// Makes copies of a template that another file may name, and needs a size.
struct Maker : Behaviour {
    void Load(const Fields& fields) override {
        fields.Require("made", made);
        fields.Require("size", size);
    }

    Template made;
    int size = 0;
};

struct SceneTree : testing::Test {
    SceneTree() {
        BehaviourTypes::Get().Add<Probe>("Probe").Offer("OnPoke", &Probe::OnPoke);
        BehaviourTypes::Get().Add<Maker>("Maker");
    }

    std::string Step() {
        application.Step(0.1f);
        return std::exchange(trace, "");
    }
    std::string Load(std::string_view name, std::string_view scene) {
        assets.Write(fmt::format("Scenes/{}.json", name), scene);
        Scenes::Get().Load(std::string(name));
        return Step();
    }
    void LoadPair() { Load("Pair", R"({"children": [{"name": "a", "Probe": {}}, {"name": "b", "Probe": {}}]})"); }
    static Probe& ProbeAt(std::string_view path) { return SceneObjectAt(path).Get<Probe>(); }
    static SceneObject& Make(std::string_view text) {
        return Template::FromData(Data::FromText(text, "Made.json")).Instantiate(Scenes::Get().Root());
    }

    LogCheck log;
    TempFolder assets;
    Application application{{.assetFolders = {assets.Path()}}};
};

TEST_F(SceneTree, ALoadDestroysThenAnnouncesThenStarts) {
    LoadPair();
    const Ref<Probe> old = ProbeAt("a");
    const Entity entity = World::Get().Create();
    After(Scenes::Get().SceneLifetime(), 0, [] { FAIL(); });
    ProbeAt("a").farewell.Subscribe(ProbeAt("b"), [](int) { FAIL() << "called back while its scene was ending"; });
    Lifetime owner;
    Scenes::Get().sceneLoaded.Subscribe(owner, [](const std::string& name) { trace += "loaded:" + name + " "; });
    Scenes::Get().sceneChanged.Subscribe(owner, [](const std::string&) { trace += "changed "; });

    EXPECT_EQ(Load("Next", R"({"children": [{"name": "c", "Probe": {}}]})"),
              "a.destroy b.destroy changed loaded:Next c.start c.update ");
    EXPECT_FALSE(old || World::Get().Exists(entity));
    EXPECT_THROW(old->OnPoke(), std::runtime_error);
}

TEST_F(SceneTree, WhatAFrameCreatesStartsInTheNextAndWhatItDestroysStaysToItsEnd) {
    LoadPair();
    const Ref<SceneObject> b = SceneObjectAt("b");
    ProbeAt("a").onNextUpdate = [b] {
        Make(R"({"name": "new", "Probe": {}})");
        Make(R"({"name": "idle", "active": false, "Probe": {}})");
        b->Destroy();
        EXPECT_TRUE(b);
    };
    EXPECT_EQ(Step(), "a.update b.destroy ");
    EXPECT_FALSE(b);
    EXPECT_EQ(Step(), "new.start a.update new.update ");
    SceneObjectAt("idle").SetActive(true);
    SceneObjectAt("new").SetActive(false);
    EXPECT_EQ(Step(), "idle.start a.update idle.update ");
}

TEST_F(SceneTree, FailuresAreLoggedAndTheSceneGoesOn) {
    log.ExpectError("Probe: no");
    log.ExpectError("Scenes/Broken.json");
    LoadPair();
    ProbeAt("a").onNextUpdate = [] { throw std::runtime_error("no"); };
    EXPECT_EQ(Load("Broken", "{"), "a.update b.update ");
}

// Where the game shows its scenes, one that makes no camera could neither place its controls nor be left, and so the
// one before it comes back.
TEST_F(SceneTree, ASceneThatMakesNoCameraIsRefusedWhereOneIsRequired) {
    Load("Seen", R"({"children": [{"name": "c", "Probe": {}}]})");
    EXPECT_EQ(Scenes::Get().ActiveName(), "Seen");
    Camera::required = true;
    assets.Write("View.json", R"({"name": "View", "Camera": {}})");
    Load("Shown", R"({"children": [{"template": "View"}, {"name": "d", "Probe": {}}]})");
    EXPECT_EQ(Scenes::Get().ActiveName(), "Shown");
    log.ExpectError(
        R"(Scenes/Blind.json: there is no Camera, which the game needs to show the scene (it was looked for in what )"
        R"(Scenes/Blind.json and Plain.json make))");
    assets.Write("Plain.json", R"({"name": "Plain"})");
    Load("Blind", R"({"children": [{"template": "Plain"}, {"name": "e", "Probe": {}}]})");
    Step();
    EXPECT_EQ(Scenes::Get().ActiveName(), "Shown");
}

TEST_F(SceneTree, TemplatesTakeChangesFieldByFieldAndBindTheirOwnObjects) {
    assets.Write("Box.json", R"({"Probe": {"size": 1, "weight": 2, "partner": "lid"},
        "children": [{"name": "top", "children": [{"name": "lid", "Probe": {"size": 3}}]}]})");
    Load("Room", R"({"children": [
        {"name": "first", "template": "Box"},
        {"name": "second", "template": "Box", "Probe": {"size": 4},
         "overrides": {"lid": {"Probe": {"partner": "/first", "onPoke": "Probe.OnPoke"}}}}]})");

    const Probe& second = ProbeAt("second");
    EXPECT_EQ(second.size, 4);
    EXPECT_EQ(second.weight, 2);
    EXPECT_EQ(second.partner.Get(), &ProbeAt("second/top/lid"));
    EXPECT_EQ(second.partner->size, 3);
    EXPECT_EQ(second.partner->partner.Get(), &ProbeAt("first"));
    second.partner->onPoke();
    EXPECT_EQ(trace, "lid.poke ");
}

TEST_F(SceneTree, AFaultyTemplateNamesItsFieldAndLeavesNothingBehind) {
    assets.Write("Loop.json", R"({"children": [{"template": "Loop"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Porbe": {}})", "Made.json: Porbe: unknown behaviour"},
        {R"({"children": [{"Probe": {"sise": 1}}]})", "Made.json: children[0].Probe.sise: unknown field"},
        {R"({"Probe": {"partner": "nobody"}})", "Made.json: Probe.partner: there is no object"},
        {R"({"Probe": {"onPoke": "Probe.OnProd"}})", "Made.json: Probe.onPoke: unknown operation"},
        {R"({"template": "Loop"})", "Loop.json: children[0].template: templates include each other"},
        // Else it would lead to the top, the whole dialog or level.
        {R"({"Probe": {"partner": ""}})", "Made.json: Probe.partner: expected the path of an object"},
        {R"({"children": [{"name": "a", "Probe": {"partner": ""}}]})",
         "Made.json: children[0].Probe.partner: expected the path of an object"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&text = text] { Make(text); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
        EXPECT_TRUE(Scenes::Get().Root().GetChildren().empty());
    }
}

// However many files use a missing or broken part, it is one fault, in the words of the first that asked for it.
TEST_F(SceneTree, ASharedPartThatFailsFailsAlikeForAllItsUsersAndObjectsNameTheirFile) {
    assets.Write("Empty.json", "{}");
    assets.Write("Bare.json", R"({"name": "Bare"})");
    const std::pair<std::string, std::string> cases[] = {
        {"Gone", "First.json: children[0].template: there is no asset Gone.json"},
        {"Empty", "Empty.json: expected an object with a name, behaviours or children"},
    };
    for (const auto& [part, complaint] : cases) {
        for (const char* user : {"First", "Second"}) {
            assets.Write(fmt::format("{}.json", user), fmt::format(R"({{"children": [{{"template": "{}"}}]}})", part));
            EXPECT_THAT([&] { Template::Load(user).CheckFields(); }, ThrowsMessage<DataError>(complaint)) << user;
        }
    }
    EXPECT_THAT([] { Template::Load("Bare").Instantiate(Scenes::Get().Root()).Get<Probe>(); },
                ThrowsMessage<DataError>("Bare.json: lacks Probe, which the game needs"));
    assets.Write("Cover.json", R"({"template": "Bare", "name": "Cover"})");
    EXPECT_THAT([] { Template::Load("Cover").Require("Probe"); },
                ThrowsMessage<DataError>("Cover.json: lacks Probe, which the game needs (it is made from Bare.json and "
                                         "Cover.json)"));
    EXPECT_THAT([] { Template::Load("Cover").Instantiate(Scenes::Get().Root()).Get<Probe>(); },
                ThrowsMessage<DataError>("Bare.json: lacks Probe, which the game needs (it is made from Bare.json and "
                                         "Cover.json)"));
}

// What a complaint says of the files it may be in, the error carries as they are, however often it is told again.
TEST_F(SceneTree, AnErrorCarriesTheFilesThatItsFaultMayBeIn) {
    assets.Write("Broken.json", R"({"Probe": {"sise": 1}})");
    assets.Write("Nameless.json", R"({"Probe": {}})");
    assets.Write("Lidded.json", R"({"children": [{"name": "lid"}]})");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"Probe": {"partner": "nobody"}})", {"Made.json"}},
        {R"({"children": [{"template": "Broken"}]})", {"Broken.json"}},
        {R"({"children": [{"template": "Gone"}]})", {"Made.json"}},
        // The name that was missed may be one that the part's file forgot to give.
        {R"({"children": [{"Probe": {"partner": "Partner"}, "children": [{"template": "Nameless"}]}]})",
         {"Made.json", "Nameless.json"}},
        // An override that finds nothing to change: the part may have lost the object, or the user misnamed it.
        {R"({"children": [{"template": "Nameless", "overrides": {"lid": {}}}]})", {"Made.json", "Nameless.json"}},
        // Or the object is there and has lost what the override changes.
        {R"({"children": [{"template": "Lidded", "overrides": {"lid": {"Probe": {"size": 2}}}}]})",
         {"Made.json", "Lidded.json"}},
    };
    for (const auto& [text, files] : cases) {
        for (int time = 0; time < 2; ++time) {
            try {
                Make(text);
                ADD_FAILURE() << text << " is taken";
            } catch (const DataError& failure) {
                EXPECT_EQ(failure.files, files) << failure.what();
            }
        }
    }
    for (int time = 0; time < 2; ++time) {
        assets.Write("User.json", R"({"children": [{"template": "Broken"}]})");
        try {
            Template::Load("User").CheckFields();
            ADD_FAILURE() << "a broken part is taken";
        } catch (const DataError& failure) {
            EXPECT_EQ(failure.files, std::vector<std::string>{"Broken.json"}) << failure.what();
        }
    }
}

// What one file draws over a button of another is told by a third that places them both, when one does: its order puts
// the one over the other. A cover that spills out of its own part is told by its file.
TEST_F(SceneTree, ACoverOfAnotherFileIsToldByTheFileThatOrdersThem) {
    assets.Write("Keys.json", R"({"UiRect": {"anchor": "fill"},
        "children": [{"name": "Key", "UiRect": {"size": [300, 100]}, "Button": {}}]})");
    assets.Write("Sheet.json", R"({"UiRect": {"anchor": "fill"},
        "children": [{"name": "Cloth", "UiRect": {"anchor": "fill"}, "Image": {}}]})");
    assets.Write("Under.json", R"({"children": [{"template": "Sheet"}, {"template": "Keys"}]})");
    EXPECT_NO_THROW(Template::Load("Under").CheckScreen());
    assets.Write("Over.json", R"({"children": [{"template": "Keys"}, {"template": "Sheet"}]})");
    EXPECT_THAT([] { Template::Load("Over").CheckScreen(); },
                ThrowsMessage<DataError>(HasSubstr(R"(Over.json: children[1]: its "Cloth" of Sheet.json is drawn over )"
                                                   R"(the button "Key" of Keys.json, which no press can reach)")));
    assets.Write("Patch.json", R"({"UiRect": {"size": [100, 100]},
        "children": [{"name": "Cloth", "UiRect": {"size": [600, 600]}, "Image": {}}]})");
    assets.Write("Spilt.json", R"({"children": [{"template": "Keys"}, {"template": "Patch"}]})");
    EXPECT_THAT([] { Template::Load("Spilt").CheckScreen(); },
                ThrowsMessage<DataError>(HasSubstr(R"(Patch.json: children[0]: it is drawn over the button "Key")")));
}

// A field that names an object of another file, which lost it or what it holds, is told by the field and by the files
// that made what it looked in, since the fault may lie in either.
TEST_F(SceneTree, AFieldThatFindsItsObjectGoneOrLackingNamesTheFilesThatMadeIt) {
    assets.Write("Part.json", R"({"name": "Part", "children": [{"name": "Kept"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Probe": {"partner": "Lost"}, "children": [{"template": "Part"}]})",
         R"(Made.json: Probe.partner: there is no object "Lost" (it was looked for in what Made.json and Part.json make))"},
        {R"({"Probe": {"partner": "Kept"}, "children": [{"template": "Part"}]})",
         "Made.json: Probe.partner: that object lacks the behaviour that this field needs (it is made from Part.json)"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&text = text] { Make(text); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

// A field that names a file of another kind is told by the field, with the file's own complaint after it; and a field
// that no file that wrote the behaviour gives is told with all of them, since any may have lost it.
TEST_F(SceneTree, AFieldThatNamesAFileOfAnotherKindOrThatNoFileGivesNamesTheFilesItMayBeIn) {
    assets.Write("Other.json", R"({"Probe": {"sise": 1}})");
    assets.Write("Base.json", R"({"Maker": {"made": {"name": "Made"}}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Maker": {"made": "Other", "size": 1}})",
         "Made.json: Maker.made: what it names is refused: Other.json: Probe.sise: unknown field"},
        {R"({"template": "Base", "Maker": {}})",
         R"(Made.json: Maker: "size" is missing (it is made from Base.json and Made.json))"},
        {R"({"Maker": {"made": {"name": "Made"}}})", R"(Made.json: Maker: "size" is missing)"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&text = text] { Make(text); }, ThrowsMessage<DataError>(complaint)) << text;
    }
}

TEST(AppStatic, ReturnsToItsFirstValueWithTheApplication) {
    static int& counter = AppStatic(7);
    {
        const Application application({});
        counter = 8;
    }
    EXPECT_EQ(counter, 7);
}

}  // namespace
}  // namespace hexward
