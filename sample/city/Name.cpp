/*
 * Builds invented names by joining a head and a tail syllable, each spelled in four languages, and
 * picks the spelling for a given language. One counter indexes both tables and nothing is random,
 * so a new NameMaker hands out the same sequence again.
 */
#include "sample/city/Name.h"

#include <array>
#include <numeric>

namespace zarvo::sample {
namespace {

struct Syllable {
    const char* korean;
    const char* english;
    const char* japanese;
    const char* chinese;

    [[nodiscard]] Name name() const { return {korean, english, japanese, chinese}; }
};

constexpr auto kHeads = std::to_array<Syllable>({
    {"청", "Cheong", "青", "青"}, {"은", "Eun", "銀", "银"},  {"송", "Song", "松", "松"},
    {"매", "Mae", "梅", "梅"},    {"월", "Wol", "月", "月"},  {"운", "Un", "雲", "云"},
    {"화", "Hwa", "花", "花"},    {"덕", "Deok", "徳", "德"}, {"명", "Myeong", "明", "明"},
    {"연", "Yeon", "蓮", "莲"},   {"백", "Baek", "白", "白"}, {"하", "Ha", "夏", "夏"},
    {"설", "Seol", "雪", "雪"},   {"도", "Do", "桃", "桃"},   {"풍", "Pung", "楓", "枫"},
    {"옥", "Ok", "玉", "玉"},     {"춘", "Chun", "春", "春"}, {"유", "Yu", "柳", "柳"},
    {"학", "Hak", "鶴", "鹤"},    {"미", "Mi", "美", "美"},   {"해", "Hae", "海", "海"},
    {"소", "So", "素", "素"},     {"태", "Tae", "泰", "泰"},
});

constexpr auto kTails = std::to_array<Syllable>({
    {"담", "dam", "潭", "潭"},
    {"원", "won", "園", "园"},
    {"문", "mun", "門", "门"},
    {"계", "gye", "渓", "溪"},
    {"정", "jeong", "亭", "亭"},
    {"포", "po", "浦", "浦"},
    {"현", "hyeon", "峴", "岘"},
    {"호", "ho", "湖", "湖"},
    {"평", "pyeong", "坪", "坪"},
    {"진", "jin", "津", "津"},
    {"당", "dang", "堂", "堂"},
    {"성", "seong", "星", "星"},
    {"봉", "bong", "峰", "峰"},
    {"촌", "chon", "村", "村"},
    {"향", "hyang", "香", "香"},
    {"파", "pa", "波", "波"},
});

// Stepping through both lists at once then meets every pair.
static_assert(std::gcd(kHeads.size(), kTails.size()) == 1);

}  // namespace

// Korean is also the fallback for a value outside the enum. The reference points into this Name
// and must not outlive it.
const std::string& Name::in(Language language) const {
    switch (language) {
        case Language::English: return english;
        case Language::Japanese: return japanese;
        case Language::Chinese: return chinese;
        case Language::Korean: break;
    }
    return korean;
}

Name operator+(const Name& head, const Name& tail) {
    return {head.korean + tail.korean, head.english + tail.english, head.japanese + tail.japanese,
            head.chinese + tail.chinese};
}

Name NameMaker::next() {
    // The counter steps first, so names start at index 1: Eun and won give Eunwon. At 23 the heads
    // wrap to 0 while the tails stand at 7, which gives Cheongho. With 23 heads and 16 tails the
    // pairs repeat after 368 names.
    ++_count;
    return kHeads[_count % kHeads.size()].name() + kTails[_count % kTails.size()].name();
}

}  // namespace zarvo::sample
