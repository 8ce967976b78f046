/*
 * Checks the places that anchors, layouts and text give to rectangles, on a screen with its origin
 * at the bottom left and y going up. Some tests add a template through the fixture and read its
 * rectangle, in places right after a change with no frame between. Others build a template, call
 * CheckScreen, CheckScreenIn or CheckFields, and match the text of the DataError, which opens with
 * the name "test" given to the data. The wrapping test needs neither application nor canvas.
 */
#include "engine/graphics/DrawList.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace hexward {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AnchorsPivotAndScalePlaceARectangle) {
    // The first is centred: 540 - 100 = 440 and 960 - 50 = 910. The second has its top right
    // corner at 1070, 1900, and going back by its size gives 870, 1800. Along a stretched side the
    // size is added to the parent's, so -40 leaves 1040, set in by 20 at each end. The last scales
    // about its right edge: 1080 stays put and half of 200 puts x at 980.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"UiRect": {"size": [200, 100]}})", {440, 910, 200, 100}},
        {R"({"UiRect": {"anchor": "topRight", "position": [-10, -20], "size": [200, 100]}})", {870, 1800, 200, 100}},
        {R"({"UiRect": {"anchor": "bottomEdge", "size": [-40, 225]}})", {20, 0, 1040, 225}},
        {R"({"UiRect": {"anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "pivot": [0, 1]}})", {540, 0, 540, 960}},
        {R"({"scale": [0.5, 1], "UiRect": {"anchor": "right", "size": [200, 100]}})", {980, 910, 100, 100}},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Add(json).Get<UiRect>().ScreenRect(), expected) << json;
}

// Judged once laid out, as a player meets it: a size of 0 is fine where the layout gives the size.
TEST_F(LayoutTest, ATemplateThatLaysOutAButtonNoFingerCanPressIsAFault) {
    // The first button takes its width of 400 from the column, so its own 0 does no harm; the
    // second asks for 300 but gets the column's 0. The one off the screen has its centre at 960 -
    // 1500 = -540, so even its top edge, at -490, is below 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"UiRect": {"size": [400, 0], "fitContent": true}, "VerticalLayout": {},
             "children": [{"UiRect": {"size": [0, 100]}, "Button": {}}]})",
         ""},
        {R"({"UiRect": {"size": [0, 0], "fitContent": true}, "VerticalLayout": {},
             "children": [{"UiRect": {"size": [300, 100]}, "Button": {}}]})",
         "test: children[0]: the button is 0 by 100 once laid out, and a finger needs 60 by 60"},
        {R"({"UiRect": {"size": [300, 30]}, "Button": {}})", "test: the button is 300 by 30"},
        {R"({"children": [{"UiRect": {"position": [0, -1500], "size": [300, 100]}, "Button": {}}]})",
         "test: children[0]: the button is laid out off the screen"},
        // Brought into view by a list, or shown by code.
        {R"({"ScrollView": {"content": "List"}, "children": [{"name": "List", "UiRect": {},
             "children": [{"UiRect": {"position": [0, -1500], "size": [300, 100]}, "Button": {}}]}]})",
         ""},
        {R"({"children": [{"active": false, "children": [{"UiRect": {"size": [0, 0]}, "Button": {}}]}]})", ""},
        // A layout places its children within its own rectangle.
        {R"({"children": [{"GridLayout": {}, "children": [{"UiRect": {}}]}]})",
         "test: children[0]: lacks UiRect, which the game needs"},
        {R"({"children": [{"VerticalLayout": {}}]})", "test: children[0]: lacks UiRect, which the game needs"},
        // Drawn after it, what takes the pointer would take its presses; what only shows, what cannot be seen, what
        // lies elsewhere, what comes first and what is part of it do not.
        {R"({"children": [{"UiRect": {"size": [300, 100]}, "Button": {}},
                          {"name": "Cover", "UiRect": {"anchor": "fill"}, "Image": {"blocksPointer": true}}]})",
         "test: children[0]: the button lies under \"Cover\""},
        {R"({"children": [{"UiRect": {"size": [300, 100]}, "Button": {}},
                          {"name": "Other", "UiRect": {"size": [600, 600]}, "Button": {}}]})",
         "test: children[0]: the button lies under \"Other\""},
        {R"({"children": [{"UiRect": {"size": [300, 100]}, "Button": {}},
                          {"UiRect": {"anchor": "fill"}, "Image": {"color": "#ffffff80"}},
                          {"UiRect": {"anchor": "fill", "opacity": 0}, "Image": {"blocksPointer": true}},
                          {"UiRect": {"position": [0, 400], "size": [300, 100]}, "Image": {"blocksPointer": true}}]})",
         ""},
        {R"({"children": [{"UiRect": {"anchor": "fill"}, "Image": {"blocksPointer": true}},
                          {"UiRect": {"size": [300, 100]}, "Button": {}, "children": [
                            {"UiRect": {"anchor": "fill"}, "Image": {"blocksPointer": true}}]}]})",
         ""},
        // An opaque picture drawn over it hides it from sight; one that glows or lets it show through does not.
        {R"({"children": [{"UiRect": {"size": [300, 100]}, "Button": {}},
                          {"name": "Cloth", "UiRect": {"size": [600, 600]}, "Image": {}}]})",
         "test: children[0]: the button lies under \"Cloth\""},
        {R"({"children": [{"name": "Cloth", "UiRect": {"size": [600, 600]}, "Image": {}},
                          {"UiRect": {"size": [300, 100]}, "Button": {}},
                          {"UiRect": {"position": [0, 200], "size": [300, 100]}, "Button": {}},
                          {"UiRect": {"size": [600, 600]}, "Image": {"glow": true}},
                          {"UiRect": {"size": [600, 600]}, "Image": {"color": "#ffffff80"}},
                          {"UiRect": {"size": [600, 600]}, "Label": {"text": "Hi"}}]})",
         ""},
    };
    for (const auto& [json, complaint] : cases) {
        const Template made = Template::FromData(Data::FromText(json, "test"));
        if (*complaint) {
            // Part of the message is enough here, since the entry for 300 by 30 gives only how it
            // begins.
            EXPECT_THAT([&] { made.CheckScreen(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)))
                << json;
        } else {
            EXPECT_NO_THROW(made.CheckScreen()) << json;
        }
    }
}

// A row that code makes in a list is judged where the list puts it, and is taken away again.
TEST_F(LayoutTest, ARowIsJudgedWhereItsListPutsIt) {
    // The column stretches a row to its own 800 but leaves the height to the row, so 410 passes
    // and 0 is reported as 800 by 0.
    SceneObject& list = Add(R"({"UiRect": {"size": [800, 0], "fitContent": true}, "VerticalLayout": {}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"UiRect": {"size": [0, 410]}, "Button": {}})", ""},
        {R"({"UiRect": {"size": [410, 0]}, "Button": {}})",
         "test: the button is 800 by 0 once laid out, and a finger needs 60 by 60"},
    };
    for (const auto& [json, complaint] : cases) {
        const Template row = Template::FromData(Data::FromText(json, "test"));
        if (*complaint) {
            EXPECT_THAT([&] { row.CheckScreenIn(list); }, testing::ThrowsMessage<DataError>(testing::StrEq(complaint)))
                << json;
        } else {
            EXPECT_NO_THROW(row.CheckScreenIn(list)) << json;
        }
        // This holds for the case that throws as well, so CheckScreenIn has to take its trial row
        // out on both ways.
        EXPECT_THAT(list.GetChildren(), testing::IsEmpty());
    }
}

// Whichever behaviour reads it, and whether it stands alone or in a vector, a number beyond its limits is told of in
// the same words, at the number itself.
TEST_F(LayoutTest, ANumberBeyondItsLimitsIsToldOfInOneWording) {
    // One field that takes numbers, with the limits that must be enforced on it. Entries fill the
    // members in this order, and one that leaves out the last is a lone number.
    struct Reader {
        // The field's place in the template, and the template with `$` where the value goes.
        std::string field;
        std::string json;
        double low, high;
        // How many numbers it takes; 0 for one that stands alone.
        int elements = 0;
    };
    // Padding is listed twice because it takes either one number or four. The limits of a track's
    // values follow its property: -20000 to 20000 for a position, 0 to 1 for an opacity.
    const Reader readers[] = {
        {"UiRect.position", R"({"UiRect": {"position": $}})", -20000, 20000, 2},
        {"UiRect.size", R"({"UiRect": {"size": $}})", -20000, 20000, 2},
        {"UiRect.opacity", R"({"UiRect": {"opacity": $}})", 0, 1},
        {"Canvas.order", R"({"Canvas": {"order": $}})", 0, 1000},
        {"LayoutElement.preferredWidth", R"({"UiRect": {}, "LayoutElement": {"preferredWidth": $}})", 0, 20000},
        {"VerticalLayout.spacing", R"({"UiRect": {}, "VerticalLayout": {"spacing": $}})", -20000, 20000},
        {"VerticalLayout.padding", R"({"UiRect": {}, "VerticalLayout": {"padding": $}})", -20000, 20000},
        {"VerticalLayout.padding", R"({"UiRect": {}, "VerticalLayout": {"padding": $}})", -20000, 20000, 4},
        {"GridLayout.cellSize", R"({"UiRect": {}, "GridLayout": {"cellSize": $}})", 0, 20000, 2},
        {"GridLayout.columns", R"({"UiRect": {}, "GridLayout": {"columns": $}})", 0, 20000},
        {"Label.size", R"({"UiRect": {}, "Label": {"size": $}})", 1, 20000},
        {"Animator.states.a.tracks[0].to",
         R"({"UiRect": {}, "Animator": {"states": {"a": {"tracks": [
             {"property": "position", "from": 0, "to": $, "seconds": 1}]}}}})",
         -20000, 20000, 2},
        {"Animator.states.a.tracks[0].from",
         R"({"UiRect": {}, "Animator": {"states": {"a": {"tracks": [
             {"property": "opacity", "from": $, "to": 0.5, "seconds": 1}]}}}})",
         0, 1},
        {"Animator.states.a.tracks[0].seconds",
         R"({"UiRect": {}, "Animator": {"states": {"a": {"tracks": [
             {"property": "opacity", "from": 0, "to": 1, "seconds": $}]}}}})",
         0, 86400},
        {"Animator.states.a.tracks[0].delay",
         R"({"UiRect": {}, "Animator": {"states": {"a": {"tracks": [
             {"property": "opacity", "from": 0, "to": 1, "seconds": 1, "delay": $}]}}}})",
         0, 86400},
    };
    // Works on a copy, as each reader is tried with many values. Only the first `$` is replaced,
    // and there must be one: replace throws when find comes back with nothing.
    const auto check = [](const Reader& reader, const std::string& value) {
        std::string json = reader.json;
        json.replace(json.find('$'), 1, value);
        Template::FromData(Data::FromText(json, "test")).CheckFields();
    };
    for (const Reader& reader : readers) {
        // Puts the value under test at one index and the middle of the range at the others, so
        // that only one number can be at fault. For UiRect.position, 20001 at index 1 gives "[0,
        // 20001]". A lone number ignores the index.
        const auto list = [&](int at, double bad) {
            if (reader.elements == 0) return fmt::format("{}", bad);
            std::vector<double> numbers(static_cast<std::size_t>(reader.elements), (reader.low + reader.high) / 2);
            numbers[static_cast<std::size_t>(at)] = bad;
            return fmt::format("[{}]", fmt::join(numbers, ", "));
        };
        SCOPED_TRACE(reader.json);
        EXPECT_NO_THROW(check(reader, list(0, reader.low)));
        EXPECT_NO_THROW(check(reader, list(0, reader.high)));
        // A lone number has 0 elements but must still be tried once, hence the max.
        for (int at = 0; at < std::max(reader.elements, 1); ++at) {
            const std::string place = reader.field + (reader.elements ? fmt::format("[{}]", at) : "");
            const std::string complaint =
                fmt::format("test: {}: expected a number from {} to {}", place, reader.low, reader.high);
            for (const double bad : {reader.low - 1, reader.high + 1}) {
                EXPECT_THAT([&] { check(reader, list(at, bad)); },
                            testing::ThrowsMessage<DataError>(testing::StrEq(complaint)))
                    << list(at, bad);
            }
        }
    }
}

TEST_F(LayoutTest, ChildrenFollowTheSafeAreaAndAResizedParentAtOnce) {
    // Of the height, 1800 is usable, so a header 100 high at the top lies at 1700. The object
    // between Safe and Header has no UiRect, and the header is placed against Safe all the same.
    Screen::Get().safeArea = {0, 0, 1080, 1800};
    Add(R"({"name": "Safe", "UiRect": {}, "SafeArea": {}, "children": [{"children": [
        {"name": "Header", "UiRect": {"anchor": "topEdge", "size": [0, 100]}}]}]})");
    EXPECT_EQ(The("Header").ScreenRect(), (Rect{0, 1700, 1080, 100}));

    // No step follows, so the new width has to reach the child when its rectangle is read. Losing
    // 80 about the centre leaves 1000, set in by 40.
    The("Safe").extraSize = {-80, 0};
    EXPECT_EQ(The("Header").ScreenRect(), (Rect{40, 1700, 1000, 100}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
    // Padding leaves 200 of the 220, room for 8 letters of 25 each. "short" is one line, 60 high,
    // and 10 + 60 + 5 + 40 + 10 makes 125. The inactive child and the one that ignores the layout
    // add neither their 999 nor a gap.
    Add(R"({"name": "Box", "UiRect": {"anchor": "bottomLeft", "size": [220, 0], "fitContent": true},
        "VerticalLayout": {"padding": 10, "spacing": 5}, "children": [
        {"name": "Text", "UiRect": {}, "Label": {"text": "short", "size": 50, "wrap": true}},
        {"active": false, "UiRect": {"size": [0, 999]}},
        {"UiRect": {"size": [0, 999]}, "LayoutElement": {"ignoreLayout": true}},
        {"name": "Last", "UiRect": {}, "LayoutElement": {"preferredWidth": 100, "preferredHeight": 40}}]})");
    EXPECT_FLOAT_EQ(The("Box").Height(), 125);

    // "now two" takes 175 and the third word no longer fits, so a second line adds 60. The last
    // child stays on the bottom padding, and its width of 100 is centred: (220 - 100) / 2 = 60.
    The<Label>("Text").text = "now two lines";
    EXPECT_FLOAT_EQ(The("Box").Height(), 185);
    const Rect last = The("Last").ScreenRect();
    EXPECT_NEAR(last.y, 10, 0.01f);
    EXPECT_EQ(last.x, 60);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    // A full row is 4 * 200 + 3 * 40 = 920 wide, and centred in 1080 it starts at 80, which puts
    // the fourth cell at 80 + 3 * 240 = 800. Two rows and their gap are 210 high, so the upper one
    // lies at 110. The fifth cell opens the lower row at the left, not in its middle.
    SceneObject& grid = Add(R"({"UiRect": {"anchor": "bottomEdge", "fitContent": true},
        "GridLayout": {"cellSize": [200, 100], "spacing": [40, 10], "columns": 4}})");
    for (int i = 0; i < 5; ++i) AddTo(grid, R"({"UiRect": {}})");

    EXPECT_EQ(grid.Child(3).Get<UiRect>().ScreenRect(), (Rect{800, 110, 200, 100}));
    EXPECT_EQ(grid.Child(4).Get<UiRect>().ScreenRect(), (Rect{80, 0, 200, 100}));
}

TEST_F(LayoutTest, TextShrinksToStayInsideItsRectangle) {
    // At size 60 a letter is 30 wide, so the 24 characters need 720 on one line, against 200.
    // Wrapping is not enough either: with 6 letters to a line, each word takes a line of its own,
    // and six lines do not fit in 100.
    for (const std::string wrap : {"false", "true"}) {
        SceneObject& label = Add(R"({"UiRect": {"size": [200, 100]},
            "Label": {"text": "far too long for its box", "size": 60, "wrap": )" +
                                 wrap + "}}");
        DrawList list;
        Canvases::Get().Draw(list);

        // A label that drew nothing would otherwise pass the loop below.
        ASSERT_FALSE(list.Glyphs().empty());
        for (const DrawList::Glyph& glyph : list.Glyphs()) {
            EXPECT_TRUE(label.Get<UiRect>().ScreenRect().Contains(glyph.placement({0.25f, 0.3f}))) << wrap;
        }
        label.Destroy();
    }
}

TEST(TextWrapTest, BreaksBetweenWordsAndCutsOnlyWhatCannotFit) {
    struct Case {
        std::string_view text;
        // The room on a line, counted in letters.
        float letters;
        std::vector<std::string_view> lines;
    };
    // Spaces at a break are dropped, however many, while a blank line between two newlines is
    // kept. "hexagonal" has 9 letters, so a width of 4 cuts it into 4, 4 and 1, and it starts on a
    // new line after "a". With no room at all a line still takes one letter, and the two bytes of
    // "é" stay together.
    const Case cases[] = {
        {"", 5, {""}},
        {"one two three", 7, {"one two", "three"}},
        {"one   two", 4, {"one", "two"}},
        {"a\n\nb", 5, {"a", "", "b"}},
        {"a hexagonal", 4, {"a", "hexa", "gona", "l"}},
        {"éa", 0, {"é", "a"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string_view> lines;
        // Halving turns a count of letters into a width for text of size 1: 7 letters give 3.5.
        for (const TextLine& line : WrapText(test.text, FontWeight::Regular, test.letters / 2))
            lines.push_back(line.text);
        EXPECT_EQ(lines, test.lines);
    }
}

}  // namespace
}  // namespace hexward
