/*
 * Checks a list that holds a few elements inside itself and moves to the heap beyond them, and a
 * map ordered by key. The typed tests run with room for zero, one and two inline elements, and
 * their counts lie on either side of those sizes. filled() and words() draw on the same word(i),
 * so that comparing them shows a lost, doubled or misplaced element.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/graphics/SmallMap.h"
#include "zarvo/graphics/SmallVector.h"

namespace zarvo::graphics {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Long enough that the strings live on the heap, so that a lost or doubled element shows under
/// the sanitisers.
std::string word(int i) {
    return "a word long enough to be kept on the heap, number " + std::to_string(i);
}

std::vector<std::string> words(int count) {
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(word(i));
    }
    return result;
}

template <std::size_t InlineCount>
SmallVector<std::string, InlineCount> filled(int count) {
    SmallVector<std::string, InlineCount> list;
    for (const auto& value : words(count)) {
        list.push_back(value);
    }
    return list;
}

template <typename List>
class SmallVectorTest : public testing::Test {};

// A typed test takes types as its parameters, not numbers, so each inline count is wrapped in a
// type and read back as TypeParam::value.
struct NoneInline : std::integral_constant<std::size_t, 0> {};
struct OneInline : std::integral_constant<std::size_t, 1> {};
struct TwoInline : std::integral_constant<std::size_t, 2> {};
using InlineCounts = testing::Types<NoneInline, OneInline, TwoInline>;
TYPED_TEST_SUITE(SmallVectorTest, InlineCounts);

TYPED_TEST(SmallVectorTest, KeepsItsElementsInOrderWhileItGrowsInlineAndOnTheHeap) {
    for (int count : {0, 1, 2, 3, 9}) {
        auto list = filled<TypeParam::value>(count);
        EXPECT_THAT(list, ElementsAreArray(words(count))) << count;
        EXPECT_GE(list.capacity(), list.size());
    }
}

TYPED_TEST(SmallVectorTest, CopiesAndMovesWhereverItsElementsLive) {
    for (int count : {0, 1, 2, 5}) {
        auto original = filled<TypeParam::value>(count);
        auto copy = original;
        EXPECT_THAT(copy, ElementsAreArray(words(count)));

        auto moved = std::move(copy);
        EXPECT_THAT(moved, ElementsAreArray(words(count)));
        // A list that was moved from must be empty and ready for use, not just fit to be
        // destroyed.
        EXPECT_THAT(copy, IsEmpty());  // NOLINT(bugprone-use-after-move)
        copy.push_back(word(7));
        EXPECT_THAT(copy, ElementsAre(word(7)));

        // Starting from three elements, the counts 0, 1 and 2 make the assignment shrink the list
        // and 5 makes it grow, so the old elements must go in both cases.
        auto assigned = filled<TypeParam::value>(3);
        assigned = original;
        EXPECT_THAT(assigned, ElementsAreArray(words(count)));
        assigned = filled<TypeParam::value>(4);
        EXPECT_THAT(assigned, ElementsAreArray(words(4)));
        assigned = std::move(original);
        EXPECT_THAT(assigned, ElementsAreArray(words(count)));
    }
}

TYPED_TEST(SmallVectorTest, InsertsAndErasesAnywhere) {
    auto list = filled<TypeParam::value>(3);
    list.insert(list.begin(), word(8));
    // The first insert gives 8, 0, 1, 2, so index 2 lies between 0 and 1.
    list.emplace(list.begin() + 2, word(9));
    EXPECT_THAT(list, ElementsAre(word(8), word(0), word(9), word(1), word(2)));

    list.erase(list.begin() + 1);
    // An empty range must erase nothing. The list is 8, 9, 1, 2 at this point, and the next line
    // takes the last two.
    list.erase(list.begin() + 1, list.begin() + 1);
    list.erase(list.end() - 2, list.end());
    EXPECT_THAT(list, ElementsAre(word(8), word(9)));

    EXPECT_EQ(erase_if(list, [](const std::string& value) { return value == word(8); }), 1U);
    EXPECT_THAT(list, ElementsAre(word(9)));
    list.clear();
    EXPECT_THAT(list, IsEmpty());
}

TYPED_TEST(SmallVectorTest, AddsAnElementOfItselfWhenItMustMoveToGrow) {
    auto list = filled<TypeParam::value>(static_cast<int>(TypeParam::value));
    list.reserve(list.size());
    list.push_back(word(5));
    // Fills the list to its capacity, so that the next push has to move the elements. Its argument
    // lies in the storage that is being left, and must be copied before that storage goes.
    while (list.size() < list.capacity()) {
        list.push_back(word(5));
    }
    list.push_back(list.front());
    EXPECT_EQ(list.back(), list.front());
}

TEST(SmallVectorTest, RefusesToGrowPastWhatItCanCount) {
    using Short = SmallVector<int, 1>;
    Short list;
    list.reserve(Short::kMaxSize);
    for (std::size_t i = 0; i < Short::kMaxSize; ++i) {
        list.push_back(static_cast<int>(i));
    }
    EXPECT_THROW(list.push_back(0), std::length_error);
    EXPECT_THROW(Short().reserve(Short::kMaxSize + 1), std::length_error);
    // The refused push must leave the size and the last element as they were.
    EXPECT_EQ(list.size(), Short::kMaxSize);
    EXPECT_EQ(list.back(), static_cast<int>(Short::kMaxSize - 1));
}

TEST(SmallMapTest, KeepsEntriesOrderedByKeyPastItsInlineRoom) {
    SmallMap<int, std::shared_ptr<int>> map;
    for (int key : {3, 1, 2}) {
        map.set(key, std::make_shared<int>(key * 10));
    }
    // Setting a key again replaces its value, 10 by 11, and adds no second entry.
    map.set(1, std::make_shared<int>(11));
    std::vector<std::pair<int, int>> seen;
    for (const auto& [key, value] : map) {
        seen.emplace_back(key, *value);
    }
    EXPECT_THAT(seen, ElementsAre(std::pair(1, 11), std::pair(2, 20), std::pair(3, 30)));

    map.erase(2);
    EXPECT_FALSE(map.contains(2));
    ASSERT_NE(map.find(3), nullptr);
    // find() gives a pointer to the stored value, which is a shared_ptr itself, hence two stars.
    EXPECT_EQ(**map.find(3), 30);
    EXPECT_EQ(map.size(), 2U);
}

}  // namespace
}  // namespace zarvo::graphics
