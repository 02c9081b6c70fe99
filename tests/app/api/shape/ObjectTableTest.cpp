/*
 * Checks a table of shared objects by id that answers unknown ids with a placeholder instead of
 * null. A small item type records releases and visits, so the tests can see what the table does to
 * its objects when it adds, visits, removes or releases them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/app/api/shape/ObjectTable.h"

namespace zarvo::app::api::shape {
namespace {

/// Keeps its id and counts its releases.
class Item {
public:
    explicit Item(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] const std::string& getId() const { return _id; }
    void release() { ++releases; }
    void touch() { touched.push_back(_id); }

    int releases = 0;
    // Shared by all items to record the order of visits across objects, so SetUp has to clear it
    // before each test.
    static inline std::vector<std::string> touched;

private:
    std::string _id;
};

class ObjectTableTest : public testing::Test {
protected:
    void SetUp() override {
        Item::touched.clear();
        table.setPlaceholder(placeholder);
    }

    /// As the layers add: the id handed to the new object is moved from.
    std::shared_ptr<Item> add(std::string id) {
        // The maker empties the very string passed as the id, so the table must take its own copy
        // of the key before calling it.
        return table.add(id, [&] { return std::make_shared<Item>(std::move(id)); });
    }

    ObjectTable<Item> table;
    std::shared_ptr<Item> placeholder = std::make_shared<Item>("");
};

TEST_F(ObjectTableTest, FindsAnObjectUnderTheIdThatItsMakerMovedAway) {
    const auto item = add("agstriangles12345");
    EXPECT_TRUE(table.contains("agstriangles12345"));
    EXPECT_EQ(table.get("agstriangles12345"), item);
    EXPECT_EQ(table.entries().find(std::string("agstriangles12345"))->second, item);
    // One character short of a stored id: the whole id has to match, not a prefix.
    EXPECT_EQ(table.get("agstriangles1234"), placeholder);
    EXPECT_FALSE(table.contains(""));
}

TEST_F(ObjectTableTest, KeepsTheFirstObjectOfAnIdAndMakesNoOther) {
    const auto first = add("a");
    int made = 0;
    const auto again = table.add("a", [&] {
        ++made;
        return std::make_shared<Item>("a");
    });
    EXPECT_EQ(again, first);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(table.entries().size(), 1u);
}

TEST_F(ObjectTableTest, VisitsInTheOrderOfIdsAndReleasesWhatItDrops) {
    for (const char* id : {"b10", "b9", "a", "b1"}) {
        add(id);
    }
    table.forEach(&Item::touch);
    // Ids are ordered as text, so "b10" comes before "b9".
    EXPECT_THAT(Item::touched, testing::ElementsAre("a", "b1", "b10", "b9"));

    // This reference keeps the item alive after its removal, so that its release count can still
    // be read.
    const auto removed = table.get("b9");
    table.remove("b9");
    EXPECT_EQ(removed->releases, 1);
    EXPECT_EQ(table.get("b9"), placeholder);

    const auto kept = table.get("a");
    table.release();
    EXPECT_EQ(kept->releases, 1);
    EXPECT_TRUE(table.entries().empty());
    // The placeholder is released along with the entries, yet it stays in place as the answer for
    // unknown ids.
    EXPECT_EQ(placeholder->releases, 1);
    EXPECT_EQ(table.get("a"), placeholder);
}

}  // namespace
}  // namespace zarvo::app::api::shape
