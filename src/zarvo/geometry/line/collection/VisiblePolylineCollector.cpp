#include "zarvo/geometry/line/collection/VisiblePolylineCollector.h"

#include <algorithm>

#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/geometry/line/lod/LodPolyline.h"
#include "zarvo/geometry/style/IStyles.h"

namespace zarvo::geometry::line::collection {
namespace {

double sumLengths(const lod::LodPolylineData& data, std::int32_t from, std::int32_t to) {
    double sum = 0;
    for (std::int32_t i = std::max(from, 0); i <= to; ++i) {
        sum += data.segmentLengths.at(static_cast<std::size_t>(i));
    }
    return sum;
}

struct RangeLook {
    const style::IStyle* style = nullptr;
    double width = 0;
};

RangeLook lookOf(const lod::LodPolylineData& data, std::uint32_t range, const LineInfo& info,
                 const RouteFrame& frame) {
    const auto& style = info.styles->getStyle(data.styleIndices.at(range));
    if (!style) return {};
    const double pixels = style->getData(frame.level).size;
    return {style.get(), frame.distancePerPixel * frame.displayScale * pixels};
}

}  // namespace

bool VisiblePolylineCollector::collect(const lod::LodPolylineData& data, const LineInfo& info,
                                       const RouteFrame& frame) {
    _collectedCount = 0;
    if (!data.bound || !info.styles) return false;
    for (auto& [range, spans] : _visible) {
        spans.clear();
    }
    data.bound->extractVisibleLines(_visible, frame.frustum);
    // Ranges seen in earlier frames keep their entries, so that a steady frame allocates nothing.
    if (std::ranges::all_of(_visible, [](const auto& entry) { return entry.second.empty(); })) {
        return false;
    }

    _openSpan = {0, -1};
    _currentRange = {0, 0};
    _openLength = _bestLength = 0;
    std::uint32_t previousKey = std::ranges::find_if(_visible, [](const auto& entry) {
                                    return !entry.second.empty();
                                })->first;
    RangeLook chosen{lookOf(data, previousKey, info, frame).style, 0};
    RangeLook last;

    for (auto& [key, spans] : _visible) {
        if (spans.empty()) continue;
        const RangeLook look = lookOf(data, key, info, frame);
        last = look;
        _currentRange = data.ranges.at(key);
        std::ranges::sort(spans, {}, &bound::Span::first);
        const bool consecutive = key == previousKey + 1;

        if (consecutive && look.style == chosen.style &&
            _openSpan.second + 1 == spans.front().first) {
            _openSpan.second = spans.front().second;
            const double length = _stichingSegment(data, spans, look.width, chosen.style);
            if (length > _bestLength) {
                _bestLength = length;
                chosen.width = look.width;
            }
            _openLength += length;
        } else if (consecutive && _openLength < look.width) {
            // A stretch too short to show on its own joins the next range, in the look of the
            // longer of the two.
            _openSpan.second = spans.front().second;
            const double length = _stichingSegment(data, spans, look.width, look.style);
            if (length > _bestLength) {
                _bestLength = length;
                chosen = look;
            }
            _openLength += length;
        } else {
            if (_openSpan.second >= 0) {
                _makeVisibleLine(data, chosen.width, chosen.style);
            }
            _openSpan = spans.front();
            // Start at the hidden point before, so that the line runs off the screen.
            if (_openSpan.first != _currentRange.first) --_openSpan.first;
            const double length = _stichingSegment(data, spans, look.width, look.style);
            _openLength = _bestLength = length;
            chosen = look;
        }
        previousKey = key;
    }

    // The walk always ends with a polyline open, drawn in the look of the last range. It is drawn
    // even when it is shorter than that range's width: leaving it out would lose a short route of
    // two looks, or the end of a longer one.
    _makeVisibleLine(data, last.width, last.style);
    return true;
}

double VisiblePolylineCollector::_stichingSegment(const lod::LodPolylineData& data,
                                                  const std::vector<bound::Span>& spans,
                                                  double width, const style::IStyle* style) {
    double length = sumLengths(data, spans.front().first, spans.front().second);
    std::int32_t cursor = _openSpan.second;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const bound::Span& span = spans[i];
        if (span.first == cursor + 1) {
            const std::int32_t from = _openSpan.first == cursor ? cursor : cursor + 1;
            length += sumLengths(data, from, span.second);
            _openSpan.second = cursor = span.second;
        } else {
            // A gap within the range: end one point past the visible part, start one before.
            if (cursor != _currentRange.second) _openSpan.second = cursor + 1;
            _makeVisibleLine(data, width, style);
            _openSpan = {span.first - 1, span.second};
            _openLength = _bestLength = sumLengths(data, span.first - 1, span.second);
            cursor = span.second;
        }
    }
    return length;
}

void VisiblePolylineCollector::_makeVisibleLine(const lod::LodPolylineData& data, double width,
                                                const style::IStyle* style) {
    ++_collectedCount;
    if (_collected.size() < static_cast<std::size_t>(_collectedCount)) _collected.emplace_back();
    PolylineData& line = _collected[static_cast<std::size_t>(_collectedCount - 1)];
    line.width = static_cast<float>(width);
    line.style = style;
    const auto first = data.points.begin() + _openSpan.first;
    const auto last = data.points.begin() + _openSpan.second + 1;
    line.points.assign(first, last);
    line.heights.assign(line.points.size(), 0.0f);
}

}  // namespace zarvo::geometry::line::collection
