/*
 * Draws the place badges side by side into one PNG and records where each stands. Every design is
 * a list of marks on a small square grid, which are scaled to the wanted size, shifted to the
 * badge's slot and painted in order over two discs, the rim and the coloured badge. The image is
 * encoded once, after the last badge, so the recorded offsets and the picture belong together.
 */
#include "sample/map/Icons.h"

#include "sample/map/Canvas.h"

namespace zarvo::sample {
namespace {

/// The designs lie on a square of this side, with y downwards.
constexpr double kGrid = 24;
constexpr double kBadgeDiameter = 21;
// The rim shows as a ring 1.25 wide round the badge. It must stay below `kGrid`: the disc's soft
// edge then ends before the first pixel centres of the neighbouring slots.
constexpr double kRimDiameter = 23.5;
constexpr Rgb kWhite = 0xFFFFFF;

// One stroke or filled shape in grid units. `points` is a line when there is a pen width and a
// ring otherwise.
struct Mark {
    Path points{};
    /// Of the pen; 0 fills the shape instead.
    double width = 0;
    // Painted in the badge's own colour, so it shows only where it lies over an earlier white
    // mark.
    bool isCutOut = false;
};

// `marks` are painted from first to last, so a cut-out has to follow what it cuts.
struct Design {
    PlaceKind kind;
    const char* name;
    Rgb color;
    std::vector<Mark> marks;
};

// Leaves the width at 0, which is what makes `draw` fill the points instead of stroking them.
Mark shape(Path ring) {
    return {std::move(ring)};
}

Mark box(double left, double top, double right, double bottom) {
    return shape(Bounds{{left, top}, {right, bottom}}.ring());
}

Mark pen(double width, Path line) {
    return {std::move(line), width};
}

// Works on either sort of mark: the station has a filled box cut out for its window and
// single-point pens for its lamps.
Mark cutOut(Mark mark) {
    mark.isCutOut = true;
    return mark;
}

// The order here is the order of the badges in the atlas. A pen with a single point makes a dot as
// wide as the pen.
std::vector<Design> designs() {
    using enum PlaceKind;
    // clang-format off
    return {
        {Peak, "peak", 0x6C9A62,
         {shape({{5.5, 16}, {10.5, 6.8}, {13.2, 11.8}, {14.8, 9.8}, {18.5, 16}})}},
        {Park, "park", 0x4FA463,
         {pen(6.4, {{12, 8.8}}), pen(5, {{9.6, 12}, {14.4, 12}}), pen(1.6, {{12, 13}, {12, 17.6}})}},
        {Station, "station", 0x3B7BD4,
         {pen(3, {{9.2, 7.5}, {14.8, 7.5}, {14.8, 14.2}, {9.2, 14.2}, {9.2, 7.5}}), box(9, 8, 15, 14),
          cutOut(box(9.1, 8, 14.9, 11.3)), cutOut(pen(1.5, {{9.9, 13.5}})),
          cutOut(pen(1.5, {{14.1, 13.5}})), pen(1.3, {{10, 16}, {8.7, 17.8}}),
          pen(1.3, {{14, 16}, {15.3, 17.8}})}},
        {Civic, "civic", 0x6F7F9B,
         {shape({{6.2, 9.8}, {12, 5.8}, {17.8, 9.8}}), box(7.6, 10.6, 9.3, 15), box(11.15, 10.6, 12.85, 15),
          box(14.7, 10.6, 16.4, 15), box(6.6, 15.6, 17.4, 17.1)}},
        {Museum, "museum", 0x2FA0A5,
         {pen(1.3, {{7, 7.8}, {17, 7.8}, {17, 16.2}, {7, 16.2}, {7, 7.8}}),
          shape({{7.5, 16}, {10.8, 11.2}, {13, 14}, {14.4, 12.8}, {16.8, 16}}), pen(1.9, {{14.3, 10.4}})}},
        {School, "school", 0xA5865A,
         {shape({{8.2, 12.9}, {12, 14.8}, {15.8, 12.9}, {15.8, 15.4}, {12, 17.2}, {8.2, 15.4}}),
          shape({{5.2, 10.3}, {12, 6.9}, {18.8, 10.3}, {12, 13.7}}), pen(1, {{17.8, 10.6}, {17.8, 14.4}})}},
        {Hospital, "hospital", 0xE2676B, {box(10.2, 6.6, 13.8, 17.4), box(6.6, 10.2, 17.4, 13.8)}},
        {Hotel, "hotel", 0x9677C9,
         {pen(1.4, {{6.6, 8}, {6.6, 16}}), pen(1.4, {{6.6, 14}, {17.4, 14}, {17.4, 16}}),
          pen(2.8, {{9.5, 11}}), box(11.7, 9.6, 16.2, 14), pen(3.6, {{16.3, 11.4}, {16.3, 12.8}})}},
        {Shop, "shop", 0x5A95D6,
         {shape({{7.9, 9.8}, {16.1, 9.8}, {16.8, 17}, {7.2, 17}}),
          pen(1.2, {{9.9, 10}, {10, 8}, {11.1, 6.7}, {12.9, 6.7}, {14, 8}, {14.1, 10}})}},
        {Restaurant, "restaurant", 0xEB8F43,
         {pen(1.1, {{7.7, 6.9}, {7.7, 10.2}, {9.6, 11.6}, {11.5, 10.2}, {11.5, 6.9}}),
          pen(1.3, {{9.6, 6.9}, {9.6, 17.2}}), pen(1.4, {{15.6, 7}, {15.6, 17.2}}),
          shape({{15.8, 6.3}, {14, 8}, {13.4, 12.8}, {15.8, 12.8}})}},
        {Cafe, "cafe", 0xC98552,
         {box(7.2, 7.8, 15, 12), pen(4.4, {{9.4, 12.4}, {12.8, 12.4}}),
          pen(1.2, {{15, 8.8}, {16.8, 8.8}, {17.5, 10.2}, {16.8, 11.7}, {15, 11.7}}),
          pen(1.3, {{7.2, 16.4}, {16, 16.4}})}},
    };
    // clang-format on
}

void draw(Canvas& canvas, const Design& design, int left, int side, Rgb rim) {
    const double scale = side / kGrid;
    // Takes a copy, so the design itself stays in grid units. With a side of 48 the scale is 2,
    // and in the second slot, where `left` is 48, the middle (12, 12) lands on (72, 24).
    const auto placed = [&](Path path) {
        for (Point& point : path) {
            point = point * scale + Point(left, 0);
        }
        return path;
    };

    const Path center = placed({{kGrid / 2, kGrid / 2}});
    // The rim is a full disc, so it has to come before the badge that covers its middle.
    canvas.stroke(center, kRimDiameter * scale, rim);
    canvas.stroke(center, kBadgeDiameter * scale, design.color);
    for (const Mark& mark : design.marks) {
        const Rgb color = mark.isCutOut ? design.color : kWhite;
        if (mark.width > 0) {
            canvas.stroke(placed(mark.points), mark.width * scale, color);
        } else {
            canvas.fill(placed(mark.points), color);
        }
    }
}

}  // namespace

IconAtlas::IconAtlas(int side, Rgb rim) : side(side) {
    const auto all = designs();
    Canvas canvas(side * static_cast<int>(all.size()), side);
    // `left` moves on by one side for each badge, giving 0, 48, 96 and so on for a side of 48.
    for (int left = 0; const Design& design : all) {
        draw(canvas, design, left, side, rim);
        icons.push_back({design.kind, design.name, design.color, left});
        left += side;
    }
    png = canvas.toPng();
}

}  // namespace zarvo::sample
