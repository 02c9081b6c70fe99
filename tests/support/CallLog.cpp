#include "tests/support/CallLog.h"

#include <algorithm>

namespace zarvo::test {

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
    out << '(' << point.wgsCoord().longitude << ' ' << point.wgsCoord().latitude << ')';
}

void CallLog::write(std::ostream& out, const openapi::UIColor& color) {
    out << "rgba(" << color.red << ' ' << color.green << ' ' << color.blue << ' ' << color.alpha
        << ')';
}

void CallLog::write(std::ostream& out, const openapi::CGPoint& point) {
    out << '(' << point.x << ' ' << point.y << ')';
}

void CallLog::write(std::ostream& out, const openapi::CGSize& size) {
    out << size.width << 'x' << size.height;
}

}  // namespace zarvo::test
