/*
 * Parses JSON texts with JsonCpp, either whole or as far as a broken text allows, and leaves out
 * texts that are not UTF-8. Both ways of parsing use `findTextAfter`, because the reader stops
 * after the first value and does not object to what follows. The rest relies on the byte offsets
 * that the reader leaves on the values: `InDocumentOrder` sorts by them, and `PartialJson`
 * compares them with the offset where reading broke.
 */
#include "zarvo/content/Json.h"

#include <algorithm>
#include <vector>

#include <json/reader.h>

#include "zarvo/common/ContentTexts.h"

namespace zarvo::content {
namespace {

/// Where the text holds more than blanks and comments after `from`; nothing when it does not.
std::optional<std::size_t> findTextAfter(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' ||
            rest.front() == '\r') {
            ++at;
        } else if (rest.starts_with("//")) {
            at = std::min(text.find('\n', at), text.size());
        } else if (rest.starts_with("/*") && rest.find("*/", 2) != std::string_view::npos) {
            at += rest.find("*/", 2) + 2;
        } else {
            return at;
        }
    }
    return std::nullopt;
}

/// Walks a document for LeaveOutTextsNotUtf8, keeping the way down for the warning.
class TextWalk {
public:
    explicit TextWalk(common::ContentTexts& texts) : _texts(texts) {}

    void walk(Json::Value& value) {
        if (value.isArray()) {
            for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
                _way.push_back({.place = index});
                _walkElement(value[index]);
                _way.pop_back();
            }
        } else if (value.isObject()) {
            // Names are collected here and removed after the loop, because removing a member would
            // invalidate the iterator that stands on it.
            std::vector<std::string> leftOut;
            for (auto member = value.begin(); member != value.end(); ++member) {
                _way.push_back({.name = member.name(), .isMember = true});
                // A bad name ends the test, so the member is told of once and its value is not
                // looked into.
                if (!_accepts(member.name()) ||
                    (member->isString() && !_accepts(member->asString()))) {
                    leftOut.push_back(member.name());
                } else {
                    walk(*member);
                }
                _way.pop_back();
            }
            for (const auto& name : leftOut)
                value.removeMember(name);
        }
    }

private:
    void _walkElement(Json::Value& element) {
        if (!element.isString()) return walk(element);
        if (!_accepts(element.asString())) {
            // `swapPayload` exchanges the content but leaves the offsets, so `InDocumentOrder` and
            // `isWhole` still work on the emptied element.
            Json::Value empty("");
            element.swapPayload(empty);
        }
    }

    bool _accepts(std::string_view text) {
        return _texts.accepts(text, [this] { return _describeWay(); });
    }

    [[nodiscard]] std::string _describeWay() const {
        std::string way;
        for (const auto& [name, place, isMember] : _way) {
            if (!isMember) {
                way += '[' + std::to_string(place) + ']';
            } else {
                // Members are joined by dots, places are not: the steps a, b, 2, c give
                // `a.b[2].c`.
                if (!way.empty()) way += '.';
                // A name that is not UTF-8 would carry its bytes into the log.
                way += common::StringUtils::EndOfUtf8(name) ? std::string("?") : name;
            }
        }
        return way.empty() ? "the document" : "the text at " + way;
    }

    /// A member's name, or an element's place in its array.
    struct Step {
        std::string name{};
        Json::ArrayIndex place = 0;
        bool isMember = false;
    };

    common::ContentTexts& _texts;
    std::vector<Step> _way;
};

}  // namespace

void LeaveOutTextsNotUtf8(Json::Value& root, common::ContentTexts& texts) {
    if (root.isString()) {
        if (!texts.accepts(root.asString(), "the document")) {
            Json::Value empty("");
            root.swapPayload(empty);
        }
        return;
    }
    TextWalk(texts).walk(root);
}

std::optional<Json::Value> ParseJson(std::string_view text) {
    try {
        Json::Value root;
        if (Json::Reader().parse(text.data(), text.data() + text.size(), root,
                                 /*collectComments=*/false) &&
            !findTextAfter(text, static_cast<std::size_t>(root.getOffsetLimit()))) {
            return root;
        }
    } catch (const Json::Exception&) {
        // The reader throws, instead of failing, at its nesting limit.
    }
    return std::nullopt;
}

std::vector<std::reference_wrapper<const Json::Value>> InDocumentOrder(
    const Json::Value& container) {
    std::vector<std::reference_wrapper<const Json::Value>> entries;
    if (!container.isArray() && !container.isObject()) return entries;
    entries.assign(container.begin(), container.end());
    if (container.isObject()) {
        // `{"b":1,"a":2}` is kept as a, b, with offsets 11 and 5, and comes out as b, a. The
        // references point into `container`, which must outlive them and stay unchanged.
        std::ranges::stable_sort(entries, {},
                                 [](const Json::Value& entry) { return entry.getOffsetStart(); });
    }
    return entries;
}

PartialJson::PartialJson(std::string_view text) {
    try {
        Json::Reader reader;
        if (reader.parse(text.data(), text.data() + text.size(), _root,
                         /*collectComments=*/false)) {
            // The parser stops after the first value: whatever follows it belongs to no document
            // of this kind, such as bytes that only began like one.
            const auto end = static_cast<std::size_t>(_root.getOffsetLimit());
            const auto extra = findTextAfter(text, end);
            if (!extra) return;
            _endBeforeMore = end;
            // The break is where the extra text starts, not where the value ended: in `12 x` the
            // limit 2 lies before the break at 3, so `isWhole` still holds for the 12.
            _breakOffset = static_cast<std::ptrdiff_t>(*extra);
            _error = "at byte " + std::to_string(*_breakOffset) + ": text after the document";
        } else {
            const auto errors = reader.getStructuredErrors();
            // The first error marks the break, since later ones may come from the reader's
            // attempts to recover. Without an error to go by, 0 leaves no value whole.
            _breakOffset = errors.empty() ? std::ptrdiff_t{0} : errors.front().offset_start;
            _error = errors.empty() ? std::string("unreadable")
                                    : "at byte " + std::to_string(*_breakOffset) + ": " +
                                          errors.front().message;
        }
    } catch (const Json::Exception& error) {
        // The reader throws, instead of failing, at its nesting limit; what it built is dropped.
        _root = Json::Value();
        // With the break at 0 and no closed bracket noted, `complete` and `isWhole` both give
        // false.
        _breakOffset = 0;
        _error = error.what();
        return;
    }
    _findClosedBrackets(text.substr(0, static_cast<std::size_t>(*_breakOffset)));
}

// Keeps a stack of open brackets and notes the offset of each one that gets closed. In
// `{"a":[1],"b":[2` the bracket at 5 is noted, while those at 0 and 13 stay open. Strings and
// comments are skipped, because brackets in them close nothing.
void PartialJson::_findClosedBrackets(std::string_view text) {
    std::vector<std::ptrdiff_t> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
            case '"':
                for (++at; at < text.size() && text[at] != '"'; ++at) {
                    if (text[at] == '\\') ++at;
                }
                break;
            case '/':
                if (text.substr(at, 2) == "//") {
                    at = std::min(text.find('\n', at), text.size());
                } else if (text.substr(at, 2) == "/*") {
                    // Lands on the closing slash, which the loop then steps over; for an unclosed
                    // comment `at` passes the end and the scan stops.
                    at = std::min(text.find("*/", at + 2), text.size()) + 1;
                }
                break;
            case '[':
            case '{': open.push_back(static_cast<std::ptrdiff_t>(at)); break;
            case ']':
            case '}':
                if (!open.empty()) {
                    _closed.insert(open.back());
                    open.pop_back();
                }
                break;
            default: break;
        }
    }
}

bool PartialJson::isWhole(const Json::Value& value) const {
    if (!_breakOffset) return true;
    // Containers go by their closing bracket, looked up by the offset of the opening one, so
    // `value` must come from this document's tree.
    if (value.isArray() || value.isObject()) return _closed.contains(value.getOffsetStart());
    // A scalar that reaches the break may have been cut: 12 may be the start of 125.
    // A member whose value the parser never reached keeps no place in the text.
    return value.getOffsetLimit() > 0 && value.getOffsetLimit() < *_breakOffset;
}

// Looks at the direct children and takes an unfinished one out with all it holds. To use the
// finished part of a nested container, read it before this call.
void PartialJson::dropUnfinished(Json::Value& container) const {
    if (!_breakOffset) return;
    if (container.isArray()) {
        // Goes backwards, because removing an element moves the later ones down, and those have
        // been tested already.
        for (Json::ArrayIndex index = container.size(); index-- > 0;) {
            if (!isWhole(container[index])) {
                Json::Value removed;
                container.removeIndex(index, &removed);
            }
        }
    } else if (container.isObject()) {
        for (const std::string& name : container.getMemberNames()) {
            if (!isWhole(container[name])) container.removeMember(name);
        }
    }
}

}  // namespace zarvo::content
