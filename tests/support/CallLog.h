#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::test {

/// What crossed a boundary, one row per call in the order of the calls, for the recording fixtures.
/// A row is the operation and its arguments as text: "removeShapes([dim1 dim2], callback, map)".
/// Main thread only.
///
///     EXPECT_EQ(calls.take(), Rows({"setDimScreenEnabled(true, map)"}));
class CallLog {
public:
    using Rows = std::vector<std::string>;

    template <class... Arguments>
    void add(std::string_view operation, const Arguments&... arguments) {
        std::ostringstream row;
        row << operation << '(';
        const char* separator = "";
        ((row << separator, write(row, arguments), separator = ", "), ...);
        (void)separator;
        row << ')';
        _rows.push_back(std::move(row).str());
    }

    [[nodiscard]] const Rows& rows() const { return _rows; }
    /// The rows since the last `take`, which are forgotten.
    Rows take() { return std::exchange(_rows, {}); }
    void clear() { _rows.clear(); }

    /// The number of rows of that operation.
    [[nodiscard]] int count(std::string_view operation) const;

    // How arguments are written. A fixture writes a record of its own by what tells it apart, such
    // as its ID.

    static void write(std::ostream& out, const std::string& text) { out << text; }
    static void write(std::ostream& out, std::string_view text) { out << text; }
    static void write(std::ostream& out, const char* text) { out << text; }
    static void write(std::ostream& out, bool value) { out << (value ? "true" : "false"); }
    static void write(std::ostream& out, const openapi::MapPoint& point);
    static void write(std::ostream& out, const openapi::UIColor& color);
    static void write(std::ostream& out, const openapi::CGPoint& point);
    static void write(std::ostream& out, const openapi::CGSize& size);

    template <class Number>
    requires(std::is_arithmetic_v<Number> &&
             !std::is_same_v<Number, bool>) static void write(std::ostream& out, Number number) {
        if constexpr (sizeof(Number) == 1) {
            out << static_cast<int>(number);
        } else if constexpr (std::is_floating_point_v<Number>) {
            // Enough for a time in seconds to keep its fractions.
            const auto precision = out.precision(std::is_same_v<Number, float> ? 7 : 15);
            out << number;
            out.precision(precision);
        } else {
            out << number;
        }
    }

    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    static void write(std::ostream& out, Enumeration value) {
        out << static_cast<std::int64_t>(value);
    }

    /// Only whether there is one: "callback" or "none".
    template <class Signature>
    static void write(std::ostream& out, const std::function<Signature>& callback) {
        out << (callback ? "callback" : "none");
    }

    template <class Value>
    static void write(std::ostream& out, const std::optional<Value>& value) {
        if (value) {
            write(out, *value);
        } else {
            out << "nothing";
        }
    }

    template <class Item>
    static void write(std::ostream& out, const std::vector<Item>& items) {
        out << '[';
        const char* separator = "";
        for (const auto& item : items) {
            out << separator;
            write(out, item);
            separator = " ";
        }
        out << ']';
    }

private:
    Rows _rows;
};

}  // namespace zarvo::test
