/*
 * Counts the recorded rows of an operation and writes the platform's value types as short text,
 * passing most coordinates and sizes on to the overload for numbers.
 */
#include "tests/support/CallLog.h"

#include <algorithm>

namespace zarvo::test {

// The bracket has to follow the name at once, so "add" does not count "addShapes(...)". The size
// is compared first, which keeps the index inside the row.
int CallLog::count(std::string_view operation) const {
    return static_cast<int>(std::ranges::count_if(_rows, [operation](const std::string& row) {
        return row.size() > operation.size() && row.starts_with(operation) &&
               row[operation.size()] == '(';
    }));
}

void CallLog::write(std::ostream& out, const openapi::MapPoint& point) {
    if (!point.hasCoordinate()) {
        out << "no place";
        return;
    }
    // Longitude comes first, then latitude.
    out << '(';
    write(out, point.wgsCoord().longitude);
    out << ' ';
    write(out, point.wgsCoord().latitude);
    out << ')';
}

void CallLog::write(std::ostream& out, const openapi::UIColor& color) {
    out << "rgba(" << color.red << ' ' << color.green << ' ' << color.blue << ' ' << color.alpha
        << ')';
}

void CallLog::write(std::ostream& out, const openapi::CGPoint& point) {
    out << '(';
    write(out, point.x);
    out << ' ';
    write(out, point.y);
    out << ')';
}

void CallLog::write(std::ostream& out, const openapi::CGSize& size) {
    write(out, size.width);
    out << 'x';
    write(out, size.height);
}

}  // namespace zarvo::test
