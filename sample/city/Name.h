#pragma once

#include <string>

namespace zarvo::sample {

enum class Language { Korean, English, Japanese, Chinese };

/// A name, or a part of one, in each label language. Empty for what has no name.
struct Name {
    std::string korean{};
    std::string english{};
    std::string japanese{};
    std::string chinese{};

    [[nodiscard]] const std::string& in(Language language) const;
    [[nodiscard]] bool empty() const { return korean.empty(); }

    friend Name operator+(const Name& head, const Name& tail);
};

/// Hands out invented two-syllable names, several hundred before the first one comes again.
class NameMaker {
public:
    [[nodiscard]] Name next();

private:
    unsigned _count = 0;
};

}  // namespace zarvo::sample
