/*
 * Turns drawing calls into triangles and glyphs in game-screen pixels, gathered in batches that
 * refer to runs of shared arrays. The drawing methods transform their input, ask BatchFor for a
 * batch and append to it. A batch is one unbroken run, so only the last may grow, and a reference
 * to it holds only until BatchFor is called again. Polyline and Arc first collect cuts across the
 * line in `ribs`, which StrokeRibs turns into quads.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Colors.h"

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

constexpr float kDetailsPerDoubling = 2;
constexpr float kMaxDetail = 24;
// The width of a smooth edge in game-screen pixels: one real pixel in the default window.
constexpr float kFeather = 2;

std::uint8_t ToByte(float value) {
    // The test for a positive value also sends NaN to 0. Adding 0.5 rounds to the nearest step, so
    // 0.5 becomes 128.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

// A colour brighter than white keeps its hue.
Bytes ToBytes(const Color& c) {
    // (2, 1, 0) is halved to (1, 0.5, 0) and stays orange; cutting off each channel alone would
    // make it yellow.
    const float scale = 1 / std::max({c.r, c.g, c.b, 1.f});
    return {ToByte(c.r * scale), ToByte(c.g * scale), ToByte(c.b * scale), ToByte(c.a)};
}

bool Invisible(const Paint& paint) {
    // Negated so that a NaN alpha counts as invisible too.
    return !(paint.color.a > 0.002f);
}

int DetailFor(float magnification) {
    if (!(magnification > 0)) return 0;
    // There are two steps to a doubling: a magnification of 3 gives ceil(3.16) = 4, which stands
    // for 4. Rounding up avoids too coarse a raster, and the 0.01 keeps rounding noise at an exact
    // step from reaching the next one.
    const float steps = std::ceil(std::log2(magnification) * kDetailsPerDoubling - 0.01f);
    return static_cast<int>(std::clamp(steps, -kMaxDetail, kMaxDetail));
}

Vec2 UnitNormal(Vec2 along) {
    const float length = glm::length(along);
    // Repeated points have no direction. The zero normal lets Polyline fall back on the side
    // before or after them.
    return length > 0 ? Vec2{-along.y, along.x} / length : Vec2{0, 0};
}

}  // namespace

bool DrawList::Batch::BlendsLike(const Batch& other) const {
    return blend == other.blend && glow == other.glow && clip == other.clip;
}

float DrawList::Magnification(int detail) {
    return std::exp2(static_cast<float>(detail) / kDetailsPerDoubling);
}

void DrawList::Clear() {
    // `ribs` may keep its contents, since Polyline and Arc empty it before they fill it.
    transform = {};
    batches.clear();
    vertices.clear();
    glyphs.clear();
    clips.clear();
}

void DrawList::PushClip(const Rect& area) {
    // Clips are stored in screen pixels, so a later change of `transform` does not move them, and
    // the top of the stack already includes those below.
    Rect clip = BoundsOf(area, transform);
    if (!clips.empty()) clip = Overlap(clip, clips.back());
    // A clip with nothing left is still pushed, with size zero, so that its pop does not remove an
    // earlier one.
    clips.push_back({clip.x, clip.y, std::max(clip.width, 0.f), std::max(clip.height, 0.f)});
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void DrawList::Fill(const Rect& area, const Paint& paint) {
    if (!Invisible(paint)) AddImage(BatchFor(paint), area, kWholeSprite, paint.color);
}

void DrawList::Image(Sprite sprite, const Rect& area, const Paint& paint, const Rect& part) {
    if (!sprite || Invisible(paint)) return;
    // Comparing areas averages the magnification over both axes: a sprite of 100 by 100 shown at
    // 400 by 100 counts as 2. An area of zero on either side draws nothing and is never divided
    // by.
    const float shown = std::abs(transform.Determinant() * area.width * area.height);
    const float natural = std::abs(sprite.Size().x * part.width * sprite.Size().y * part.height);
    if (shown > 0 && natural > 0)
        AddImage(BatchFor(paint, sprite, std::sqrt(shown / natural)), area, part, paint.color);
}

void DrawList::NineSlice(Sprite sprite, const Rect& area, const SliceBorders& borders, float borderScale,
                         const Paint& paint) {
    if (!sprite || Invisible(paint) || !(area.width > 0 && area.height > 0)) return;
    const auto& [left, bottom, right, top] = borders;
    float scale = borderScale;
    // Borders of 30 and 30 in a width of 40 bring the scale down to 2/3: the outer columns then
    // fill the width and the middle one vanishes.
    if (left + right > 0) scale = std::min(scale, area.width / (left + right));
    if (bottom + top > 0) scale = std::min(scale, area.height / (bottom + top));

    const Vec2 size = sprite.Size();
    const std::array xs{0.f, left * scale, area.width - right * scale, area.width};
    const std::array ys{0.f, bottom * scale, area.height - top * scale, area.height};
    // The cuts in the sprite are shares of its own size, so they stay put when the borders shrink
    // on screen.
    const std::array us{0.f, left / size.x, 1 - right / size.x, 1.f};
    const std::array vs{0.f, bottom / size.y, 1 - top / size.y, 1.f};
    // One batch takes all the pieces. AddImage never starts another, so the reference stays valid
    // through the loops.
    Batch& batch = BatchFor(paint, sprite, scale * transform.Scale());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Rect piece{area.x + xs[i], area.y + ys[row], xs[i + 1] - xs[i], ys[row + 1] - ys[row]};
            if (piece.width <= 0 || piece.height <= 0) continue;
            AddImage(batch, piece, {us[i], vs[row], us[i + 1] - us[i], vs[row + 1] - vs[row]}, paint.color);
        }
    }
}

void DrawList::Quad(const std::array<Corner, 4>& corners) {
    const auto vertex = [&](std::size_t i) {
        return Vertex{transform(corners[i].position), {0, 0}, ToBytes(corners[i].color)};
    };
    AddQuad(BatchFor({}), vertex(0), vertex(1), vertex(2), vertex(3));
}

void DrawList::Line(Vec2 from, Vec2 to, float width, const Paint& paint, float softness) {
    Polyline(std::array{from, to}, width, paint, softness);
}

void DrawList::Polyline(std::span<const Vec2> points, float width, const Paint& paint, float softness) {
    ribs.clear();
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    // A loop has at least four points, the last of them back at the first to within a smooth
    // edge's width on screen. Its first and last cuts then use the same two sides, so they meet
    // without a gap.
    const bool closed = last > 2 && glm::distance(transform(points[0]), transform(points[last])) < kFeather;
    const auto side = [&](std::size_t i) { return UnitNormal(transform.Direction(points[i + 1] - points[i])); };
    Vec2 before = side(closed ? last - 1 : 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // An open end has one side only and uses it twice, which cuts it square. At a right angle
        // the two normals add up to a length of 1.41 over a divisor of 1, just what the corner
        // needs.
        const Vec2 after = i < last ? side(i) : closed ? side(0) : before;
        // Longer at a corner, so that both sides keep their width; a very sharp corner is blunted.
        ribs.push_back({transform(points[i]), (before + after) / std::max(1 + glm::dot(before, after), 0.5f)});
        before = after;
    }
    StrokeRibs(width, paint, softness);
}

void DrawList::Arc(Vec2 centre, float radius, float width, float from, float sweep, const Paint& paint,
                   float softness) {
    constexpr float kTurn = 2 * kPi;
    sweep = std::clamp(sweep, -kTurn, kTurn);
    // Enough sides that none strays half a pixel from the circle.
    const float needed = std::abs(sweep) * std::sqrt(radius * transform.Scale()) / 2;
    // Negated so that the NaN from the root of a negative radius ends here as well.
    if (!(needed > 0)) return;
    // A full circle of radius 100 at scale 1 needs 31.4 and gets 34 sides. The cap bounds the work
    // for huge circles.
    const int sides = static_cast<int>(std::min(needed, 120.f)) + 3;
    ribs.clear();
    for (int i = 0; i <= sides; ++i) {
        const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(sides);
        const Vec2 out{std::cos(angle), std::sin(angle)};
        // The normal is taken from the transformed tangent, because under uneven scaling a
        // transformed radius is no longer at right angles to the curve.
        ribs.push_back({transform(centre + out * radius), UnitNormal(transform.Direction({-out.y, out.x}))});
    }
    StrokeRibs(width, paint, softness);
}

void DrawList::Text(std::string_view utf8, Vec2 start, float size, FontWeight weight, const Paint& paint) {
    if (Invisible(paint)) return;
    const FontMetrics& metrics = FontMetrics::Get();
    const Bytes color = ToBytes(paint.color);
    Batch& batch = BatchFor(paint, {}, 1, Kind::Text);
    // The pen takes a letter of size 1 to screen pixels, so stepping along its x axis follows the
    // line of text even when that is turned.
    Affine pen = transform * Affine{{size, 0}, {0, size}, start};
    while (!utf8.empty()) {
        const char32_t letter = TakeLetter(utf8);
        // Spaces and control characters add no glyph but still go through the advance below.
        if (letter > U' ') glyphs.push_back({letter, weight, pen, color});
        pen.origin += pen.x * metrics.Advance(letter, weight);
    }
    // Counting from the batch's own start stays right when this text has joined an earlier one.
    // Text of spaces alone can leave a batch with a count of 0.
    batch.count = glyphs.size() - batch.first;
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, Sprite sprite, float magnification, Kind kind) {
    // Plain colour has no raster, so a fixed detail keeps magnification from splitting its
    // batches.
    const int detail = sprite ? DetailFor(magnification) : 0;
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    const Batch next{
        kind, sprite, detail, paint.blend, paint.glow, clip, kind == Kind::Text ? glyphs.size() : vertices.size(), 0};
    if (!batches.empty()) {
        Batch& last = batches.back();
        // Joining an older batch would change the painting order and break its run in two.
        if (last.kind == kind && last.sprite == sprite && last.detail == detail && last.BlendsLike(next)) return last;
    }
    return batches.emplace_back(next);
}

void DrawList::AddImage(Batch& batch, const Rect& area, const Rect& part, const Color& color) {
    const Bytes bytes = ToBytes(color);
    const Vec2 corner = transform({area.x, area.y});
    const Vec2 right = transform.x * area.width;
    const Vec2 up = transform.y * area.height;
    const Vec2 far{part.x + part.width, part.y + part.height};
    AddQuad(batch, {corner, {part.x, part.y}, bytes}, {corner + right, {far.x, part.y}, bytes},
            {corner + right + up, far, bytes}, {corner + up, {part.x, far.y}, bytes});
}

void DrawList::AddQuad(Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Both triangles share the diagonal from a to c, so the corners must come in order round the
    // shape.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
    batch.count += 6;
}

// A line too thin to have a solid core grows fainter instead of thinner.
void DrawList::StrokeRibs(float width, const Paint& paint, float softness) {
    const float half = width * transform.Scale() / 2;
    if (Invisible(paint) || !(half > 0) || ribs.size() < 2) return;
    // The fade is centred on the line's nominal edge: a half width of 5 without softness gives a
    // core of 4 and an edge of 6. A half width of 0.5 gives no core, an edge of 2 and half the
    // opacity.
    const float core = std::max(half * (1 - softness) - kFeather / 2, 0.f);
    const float edge = std::max(half + kFeather / 2, kFeather);
    const Bytes color = ToBytes(Faded(paint.color, std::min(2 * half / kFeather, 1.f)));
    const auto left = [&](const Rib& rib) { return Vertex{rib.centre + rib.across * edge, {0, core / edge}, color}; };
    const auto right = [&](const Rib& rib) { return Vertex{rib.centre - rib.across * edge, {1, core / edge}, color}; };
    Batch& batch = BatchFor(paint, {}, 1, Kind::Stroke);
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        AddQuad(batch, left(ribs[i - 1]), left(ribs[i]), right(ribs[i]), right(ribs[i - 1]));
    }
}

}  // namespace hexward
