#include "zarvo/common/ContentTexts.h"

#include <new>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::common {

std::optional<std::string> FaultOfText(std::string_view text, std::string_view name) {
    const auto end = StringUtils::EndOfUtf8(text);
    if (!end) return std::nullopt;
    return std::string(name) + " stops being UTF-8 at byte " + std::to_string(*end);
}

ContentTexts::~ContentTexts() {
    if (_refused == 0) return;
    // It may go while an exception leaves the reader, when a failure here would end the process.
    try {
        const std::string leftOut =
            _refused == 1 ? "it is left out" : std::to_string(_refused) + " texts are left out";
        log2Warn(kCoreTag, "%s: %s; %s", LogText(_document).c_str(), _first.c_str(),
                 leftOut.c_str());
    } catch (const std::bad_alloc&) {
        // The warning is lost; the texts are left out all the same.
    }
}

void ContentTexts::_refuse(std::string_view what, std::size_t end) {
    if (_refused++ == 0)
        _first = std::string(what) + " stops being UTF-8 at byte " + std::to_string(end);
}

}  // namespace zarvo::common
