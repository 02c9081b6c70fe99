#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "zarvo/common/StringUtils.h"

namespace zarvo::common {

/// "<name> stops being UTF-8 at byte 3", or nothing when the text is UTF-8 throughout, as the
/// text renderer reads it. Host and content texts alike are judged by it.
[[nodiscard]] std::optional<std::string> FaultOfText(std::string_view text, std::string_view name);

/// Checks the texts of one document from content for UTF-8 as its reader takes them, and when it
/// goes, tells of those that failed in one warning naming the document and where the first stops
/// being UTF-8. The reader leaves out each text that fails, or the item that needs it. Made by the
/// reader for each document, on the thread that reads it.
class ContentTexts {
public:
    /// `document` is how the warning names the document, such as its address.
    explicit ContentTexts(std::string document) : _document(std::move(document)) {}
    ~ContentTexts();
    ContentTexts(const ContentTexts&) = delete;
    ContentTexts& operator=(const ContentTexts&) = delete;

    /// Whether `text` is UTF-8. `what` names the text in the warning, as "the road name of spot
    /// 2": a text, or a function that gives one, called only for a text that fails.
    template <class What>
    [[nodiscard]] bool accepts(std::string_view text, What&& what) {
        const auto end = StringUtils::EndOfUtf8(text);
        if (!end) return true;
        if constexpr (std::invocable<What>) {
            _refuse(what(), *end);
        } else {
            _refuse(what, *end);
        }
        return false;
    }

    /// The texts that failed so far.
    [[nodiscard]] std::size_t refused() const { return _refused; }

private:
    void _refuse(std::string_view what, std::size_t end);

    std::string _document;
    std::string _first;
    std::size_t _refused = 0;
};

}  // namespace zarvo::common
