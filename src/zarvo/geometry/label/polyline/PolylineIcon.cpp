/*
 * Lays the glyphs of a text strip along a map line and turns them into textured quads. makeBound()
 * chooses between running and stacked glyphs for the present camera, decides whether the text is
 * turned or stands up, and records a point and a screen box per glyph. makeCompetitionBound() pads
 * those boxes and fillVertices() draws those points, so both depend on an earlier makeBound(). The
 * points refer to cells of the strips, and are dropped when the strips' chunks are replaced.
 */
#include "zarvo/geometry/label/polyline/PolylineIcon.h"

#include <algorithm>
#include <cmath>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

/// A straight line within about 37 degrees of the screen's vertical gets stacked glyphs.
constexpr float kVerticalCosine = 0.8f;
/// Under a tilted camera, a straight text within about 10 degrees of the horizontal stands up.
constexpr float kBillboardCosine = 0.985f;
/// How much the directions under two neighbours of a straight text may differ, in x and in y.
constexpr double kDirectionTolerance = 0.05;

/// Where a glyph's corners lie in its cell, with y downwards.
constexpr std::array<Vector2f, 4> kGroundCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
constexpr std::array<Vector2f, 4> kBillboardCorners{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};

Vector2f toFloat(const Vector2d& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

Vector3d PolylineIcon::makeLine(std::span<const Vector4d> points) {
    LabelRevision::Bump();
    // Fewer than two points throw here, before the old line is replaced.
    _line = LabelLine(points);
    return {_line.getMiddle(), 0.0};
}

void PolylineIcon::setImage(const std::shared_ptr<image::ImageData>& image) {
    LabelRevision::Bump();
    // Wraps the finished image in a deferred one that just returns it, so that both overloads end
    // in the same code. Null stays null.
    setImage(image ? std::make_shared<DeferredImage>(image->getSize(), [image] { return image; })
                   : nullptr);
}

void PolylineIcon::setImage(const std::shared_ptr<DeferredImage>& image) {
    LabelRevision::Bump();
    _hStrip.image = image;
    const auto size = image ? image->getSize() : image::ImageData::Size{};
    _center = Vector2f(size.width * 0.5f, size.height * 0.5f);
    _vertical = false;
}

void PolylineIcon::setLabelChunk(const Chunks& horizontal, const Chunks& vertical) {
    LabelRevision::Bump();
    // The points hold the addresses of cells in the old lists, and must go before these are
    // replaced.
    _unplace();
    _hStrip.chunks = horizontal;
    _vStrip.chunks = vertical;
}

void PolylineIcon::setOverlapSums(float horizontal, float vertical) {
    LabelRevision::Bump();
    _hStrip.overlapSum = horizontal;
    _vStrip.overlapSum = vertical;
}

void PolylineIcon::copyFrom(const PolylineIcon& other) {
    LabelRevision::Bump();
    // The other's points are not taken over, as they refer to its own cells. This icon has no
    // glyphs until the next makeBound().
    _unplace();
    _copyFrom(other);
    _line = other._line;
    _hStrip = other._hStrip;
    _vStrip = other._vStrip;
    _center = other._center;
    _vertical = other._vertical;
}

void PolylineIcon::reset() {
    LabelRevision::Bump();
    LabelPartBase::reset();
    _unplace();
    _hStrip.image.reset();
    _vStrip.image.reset();
}

const PolylineIcon::Decorations& PolylineIcon::getDecorations() const {
    static const Decorations none;
    return none;
}

// Placement

void PolylineIcon::makeBound() {
    // Comes first so that a text which does not fit leaves no glyphs and no boxes behind when the
    // method returns early.
    _unplace();
    const auto& camera = *_anchor.view->getSceneManager()->getCamera();
    const auto upwards = static_cast<float>(_line.getMeanDirection().dot(camera.getTop()));
    // The map distance that one strip pixel covers.
    _pixelSize = _anchor.view->getDistancePerPixel() * _anchor.scale;

    _vertical = _line.isStraight() && std::abs(upwards) > kVerticalCosine;
    // The answer of _fits() depends on `_vertical`. A stacked strip that is missing or too long
    // gives way to the running one, which is then tested itself.
    if (_vertical && !_fits()) _vertical = false;
    if (!_fits()) return;

    // Centres the text: one of length 60 on a line of 100 starts at 20.
    const double start = (_line.getLength() - _getTextLength()) * 0.5;
    LabelLine::Cursor cursor(_line);
    cursor.moveTo(start + _pixelSize * _strip().chunks.front().center.x);
    const auto rightwards = static_cast<float>(cursor.getDirection().dot(camera.getRight()));

    // Stacked text is turned if the line leads up the screen, running text if the line leads left
    // under its first glyph. The text thus reads downwards or rightwards whichever way the line's
    // points are ordered.
    _turned = _vertical ? upwards > 0.0f : rightwards < 0.0f;
    _placeGlyphs(cursor, start);
    // _liesStraight() looks at the points, so this has to follow _placeGlyphs().
    _billboard =
        !_vertical && camera.isTilt() && std::abs(rightwards) > kBillboardCosine && _liesStraight();
}

double PolylineIcon::_getTextLength() const {
    const Strip& strip = _strip();
    const auto& size = strip.image->getSize();
    const double length = _vertical ? size.height : size.width;
    // The glyphs' overlaps shorten the text: a strip of 120 pixels with overlaps of 20, at a pixel
    // size of 0.5, needs 50 map units.
    return _pixelSize * (length - strip.overlapSum);
}

bool PolylineIcon::_fits() const {
    // The image is tested first because _getTextLength() dereferences it.
    return _strip().image && !_strip().chunks.empty() && _line.getLength() > 0.0 &&
           _getTextLength() <= _line.getLength();
}

void PolylineIcon::_unplace() {
    _points.clear();
    for (auto* bound : {&_chunk->getLabelBound(), &_chunk->getCompetitionBound()}) {
        // _makePoint() grows the box from this empty state.
        bound->getBound().box = {};
        bound->getBound().parts.clear();
    }
}

void PolylineIcon::_placeGlyphs(LabelLine::Cursor cursor, double start) {
    const Strip& strip = _strip();
    const auto centerOf = [&](const auto& cell) {
        return _vertical ? cell.center.y : cell.center.x;
    };
    const auto overlapOf = [&](const auto& cell) {
        return _vertical ? cell.vOverlap : cell.hOverlap;
    };

    double overlap = 0.0;
    if (!_turned) {
        for (const auto& cell : strip.chunks) {
            // An overlap pulls back its own glyph and those after it. With centres 10, 30 and 50,
            // overlaps 0, 4 and 4, a start of 0 and a pixel size of 1, the glyphs come to 10, 26
            // and 42.
            overlap += overlapOf(cell);
            _makePoint(cursor, cell, start + _pixelSize * (centerOf(cell) - overlap));
        }
        return;
    }

    // The cursor only walks forwards, so a turned text is placed from its last glyph on.
    const auto& size = strip.image->getSize();
    const double length = _vertical ? size.height : size.width;
    for (auto cell = strip.chunks.rbegin(); cell != strip.chunks.rend(); ++cell) {
        _makePoint(cursor, *cell, start + _pixelSize * (length - centerOf(*cell) - overlap));
        // Added after placing, since it lies between this glyph and the next one placed. The cells
        // of the example above, in a strip of 60, get 10 for the last, 26 for the middle and 42
        // for the first.
        overlap += overlapOf(*cell);
    }
    // Puts stacked glyphs back into the order of the strip; a turned running text stays last glyph
    // first.
    if (_vertical) std::ranges::reverse(_points);
}

void PolylineIcon::_makePoint(LabelLine::Cursor& cursor, const PolylineLabelChunkData& cell,
                              double distance) {
    const Vector2d position = cursor.moveTo(distance);
    const Vector2d screen = _project(position);
    // The direction is that of the segment moveTo() has just reached, so the order of these calls
    // matters.
    _points.push_back({position, cursor.getDirection(), screen, &cell});

    // The box stays level whatever the glyph's angle.
    const Vector2f halfSize = cell.halfSize * _anchor.scale;
    auto& bound = _chunk->getLabelBound().getBound();
    bound.box.expand(
        bound.parts.emplace_back(toFloat(screen) - halfSize, toFloat(screen) + halfSize));
}

bool PolylineIcon::_liesStraight() const {
    const auto bends = [](const PointOnLine& a, const PointOnLine& b) {
        const Vector2d change = b.direction - a.direction;
        return std::abs(change.x) > kDirectionTolerance || std::abs(change.y) > kDirectionTolerance;
    };
    // Compares neighbours alone, so a gentle curve passes if no step exceeds the tolerance. From
    // (1, 0) to (0.99, 0.14) is a bend because of y. A single glyph is straight.
    return std::ranges::adjacent_find(_points, bends) == _points.end();
}

// The scale for a tilted camera is ignored; padding alone widens the boxes. They are copied afresh
// from the label's bound, so a repeated call does not pad twice.
void PolylineIcon::makeCompetitionBound(float) {
    if (_points.empty()) return;

    const auto padding = Vector2f::Splat(_chunk->getPadding() * _anchor.scale);
    const auto pad = [&](Box2f& box) { box = {box.min - padding, box.max + padding}; };
    auto& bound = _chunk->getCompetitionBound().getBound();
    bound = _chunk->getLabelBound().getBound();
    pad(bound.box);
    std::ranges::for_each(bound.parts, pad);
}

// Drawing

void PolylineIcon::draw(image::ImageData& atlas, const Point& position) const {
    if (const auto& strip = getImage()) atlas.fillBitmap(*strip, position);
}

std::uint32_t PolylineIcon::fillVertices(base::container::ByteArray& bytes, const Point& position,
                                         const Vector2f& texelSize) const {
    const Vector2f offset(static_cast<float>(position.x), static_cast<float>(position.y));
    // A dim screen darkens every text that lies on the map.
    const auto color = LabelVertexData::MakeColor(true, _alpha);
    for (const PointOnLine& glyph : _points) {
        LabelQuad quad = _billboard ? _makeBillboardQuad(glyph) : _makeGroundQuad(glyph);
        for (LabelVertexData& vertex : quad) {
            // From strip pixels to a fraction of the atlas: pixel 12 of a strip placed at 100, in
            // an atlas 1024 wide, becomes 112 / 1024, or about 0.109.
            vertex.texCoord = (vertex.texCoord + offset) * texelSize;
            vertex.color = color;
        }
        bytes.writeBuffer(quad.data(), sizeof quad);
    }
    // The number of glyphs, that is of quads and not of vertices.
    return static_cast<std::uint32_t>(_points.size());
}

/// The texture coordinates are in pixels of the strip.
LabelQuad PolylineIcon::_makeGroundQuad(const PointOnLine& glyph) const {
    const Vector2f& halfSize = glyph.cell->halfSize;
    const Vector2f& center = glyph.cell->center;
    const Vector2d along = glyph.direction * _pixelSize;
    const Vector2d leftOfLine(-along.y, along.x);
    // A running glyph has its right along the line. A stacked one has its down along the line, and
    // its right is then the line's left: for a line heading (0, -1) that is (1, 0).
    const Vector2d right = (_vertical ? leftOfLine : along) * double{halfSize.x};
    const Vector2d down = (_vertical ? along : -leftOfLine) * double{halfSize.y};
    // Negating both axes reads the cell from the opposite corner, which turns the glyph by 180
    // degrees in its place.
    const Vector2f texelReach = _turned ? -halfSize : halfSize;

    LabelQuad quad;
    std::ranges::transform(kGroundCorners, quad.begin(), [&](const Vector2f& corner) {
        const Vector2d ground = glyph.position + right * double{corner.x} + down * double{corner.y};
        return LabelVertexData{toFloat(_project(ground)), center + corner * texelReach};
    });
    return quad;
}

/// As wide as it would be on the ground, and as high as keeps its proportions.
LabelQuad PolylineIcon::_makeBillboardQuad(const PointOnLine& glyph) const {
    const Vector2f& halfSize = glyph.cell->halfSize;
    const Vector2f& center = glyph.cell->center;
    const Vector2d edge = _project(glyph.position + glyph.direction * (halfSize.x * _pixelSize));
    const auto halfWidth = static_cast<float>(edge.distance(glyph.screen));
    // A half size of 8 by 10 whose half width projects to 12 pixels reaches 12 by 15. A cell
    // without width gets no reach instead of a division by zero.
    const Vector2f reach = halfSize * (halfSize.x > 0.0f ? halfWidth / halfSize.x : 0.0f);

    LabelQuad quad;
    std::ranges::transform(kBillboardCorners, quad.begin(), [&](const Vector2f& corner) {
        // The corners are laid out level on the screen, so the glyph is upright without regard to
        // `_turned`.
        return LabelVertexData{toFloat(glyph.screen) + corner * reach, center + corner * halfSize};
    });
    return quad;
}

Vector2d PolylineIcon::_project(const Vector2d& ground) const {
    return _anchor.view->project2d({ground, 0.0});
}

}  // namespace zarvo::geometry::label
