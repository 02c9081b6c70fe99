#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <json/value.h>

namespace zarvo::common {
class ContentTexts;
}

namespace zarvo::content {

/// Parses a JSON document, in which comments are allowed. Gives nothing when it is malformed,
/// nested too deeply or followed by more than blanks and comments, and never throws. Any thread may
/// call it.
[[nodiscard]] std::optional<Json::Value> ParseJson(std::string_view text);

/// Leaves out of a parsed document every text that is not UTF-8, and tells `texts` of each by its
/// place, as "street_view.street.spot[2].st_name": a member whose name or text is not UTF-8 goes,
/// as if it were missing, and a text in an array becomes empty, so that places in parallel arrays
/// still match. Values keep their places in the document.
void LeaveOutTextsNotUtf8(Json::Value& root, common::ContentTexts& texts);

/// The elements of an array, or the members of an object as they stand in the document that it
/// was parsed from (a parsed object itself keeps them in the order of their names). Empty for
/// anything else.
[[nodiscard]] std::vector<std::reference_wrapper<const Json::Value>> InDocumentOrder(
    const Json::Value& container);

/// A JSON document as far as the parser read it. A document that is cut short or broken part-way
/// keeps every value before the break, and text after the first value is a break too;
/// `isWhole` tells the values that the parser finished from
/// the one it was inside when it stopped. Comments are allowed. Never throws. Any thread may make
/// one; the text need not outlive it.
class PartialJson {
public:
    explicit PartialJson(std::string_view text);

    [[nodiscard]] Json::Value& root() { return _root; }
    [[nodiscard]] const Json::Value& root() const { return _root; }
    /// Whether the text held one whole document and nothing but blanks and comments after it.
    [[nodiscard]] bool complete() const { return !_breakOffset; }
    /// Where and why the parser stopped; empty for a whole document.
    [[nodiscard]] const std::string& error() const { return _error; }
    /// Where the first value ended, when it was whole and more than blanks and comments followed.
    [[nodiscard]] std::optional<std::size_t> endBeforeMore() const { return _endBeforeMore; }
    /// Whether the parser read this value of the tree to its end before the break.
    [[nodiscard]] bool isWhole(const Json::Value& value) const;
    /// Removes from an array or object the members that the break cut short (at most one).
    void dropUnfinished(Json::Value& container) const;

private:
    void _findClosedBrackets(std::string_view text);

    Json::Value _root;
    std::optional<std::ptrdiff_t> _breakOffset;
    std::optional<std::size_t> _endBeforeMore;
    /// Offsets of the opening brackets whose closing bracket lies before the break.
    std::unordered_set<std::ptrdiff_t> _closed;
    std::string _error;
};

}  // namespace zarvo::content
