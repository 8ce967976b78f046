/*
 * Feeds the dialogs' markup reader well-formed, broken and oversized text, and checks the items it
 * splits into and the path and height read from an image tag.
 */
#include "game/dialogs/Markup.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

// Flattens the items into one string, so that a case compares tags, contents and order at once:
// "<b>bold" becomes "text(b)text(bold)".
std::string Outline(std::string_view markup) {
    std::string outline;
    for (const XMLObject& item : ParseXML(markup)) outline += item.tag + "(" + item.data + ")";
    return outline;
}

TEST(MarkupTest, SplitsAnyTextIntoItems) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {" one <br> two ", "text(one)br()text(two)"},
        {"<br> \t<br/><>", "br()br()"},
        {R"(<img src="a" >)", R"(img(img src="a"))"},
        {"<b>bold", "text(b)text(bold)"},
        {"brave<br> brave", "br()br()text(brave)"},
        {"1 < 2", "text(1 < 2)"},
        {"2 > 1<", "text(2 > 1<)"},
        {"<<br>>", "text(<br)text(>)"},
        {"a <\n> b<br>", "text(a <\n> b)br()"},
    };
    for (const auto& [markup, outline] : cases) EXPECT_EQ(Outline(markup), outline) << markup;
    // Unclosed brackets stay plain text in a single item, however many there are.
    EXPECT_EQ(ParseXML(std::string(1'000'000, '<')).size(), 1u);
}

TEST(MarkupTest, ReadsAnImagesAttributesAndRejectsDamagedOnes) {
    const ImageTag full(R"(img height=" 300 " src="GUN_1" resources="Sprites/")");
    EXPECT_EQ(full.SpritePath(), "Sprites/GUN_1");
    EXPECT_EQ(full.ParsedHeight(), 300);
    const ImageTag bare(R"(img src="life")");
    EXPECT_EQ(bare.SpritePath(), "Sprites/Tutorial/life");
    EXPECT_EQ(bare.ParsedHeight(), std::nullopt);

    // Unclosed quotes, then heights that are no number, a fraction, negative or beyond 32 bits.
    // Construction and reading share one expression, so either may throw.
    for (const char* damaged : {R"(img src=")", R"(img src="life)", R"(img height="tall")", R"(img height="2.5")",
                                R"(img height="-1")", R"(img height="99999999999")"}) {
        EXPECT_THROW(ImageTag(damaged).ParsedHeight(), std::invalid_argument) << damaged;
    }
}

}  // namespace
}  // namespace hexward
