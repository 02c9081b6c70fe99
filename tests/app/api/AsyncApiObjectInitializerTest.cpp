#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/AsyncApiObjectInitializer.h"

namespace zarvo::app::api {
namespace {

/// An object of a layer that cannot be enabled when it is told so.
class Item final : public ApiObjectBase<> {
public:
    Item(IAppEngine* engine, view::IRenderView* view, std::string id, bool failing)
        : ApiObjectBase(engine, view, std::move(id)), _failing(failing) {}

    bool released = false;

private:
    void _doEnable() override {
        if (_failing) throw std::runtime_error("its buffers cannot be made");
    }
    void _doRelease() override { released = true; }

    bool _failing;
};

class ObjectInitializer : public test::EngineTest {
protected:
    std::shared_ptr<Item> add(const std::string& id, bool failing = false) {
        return table[id] = std::make_shared<Item>(engine().get(), &view(), id, failing);
    }

    std::map<std::string, std::shared_ptr<Item>> table;
    AsyncApiObjectInitializer initializer{engine().get()};
};

TEST_F(ObjectInitializer, AnObjectThatCannotBeEnabledIsLeftOutOnceAndTheOthersAndTheCallbackGoOn) {
    const auto first = add("first");
    const auto broken = add("broken", true);
    const auto last = add("last");
    int called = 0;
    initializer.initializeObjects(table, std::vector{first, broken, last}, "add items",
                                  [&] { ++called; });
    ASSERT_TRUE(runUntil([&] { return called > 0; }));
    runFor(std::chrono::milliseconds{500});

    EXPECT_EQ(called, 1);
    EXPECT_TRUE(first->isEnable());
    EXPECT_TRUE(last->isEnable());
    EXPECT_FALSE(broken->isEnable());
    EXPECT_TRUE(broken->released);
    EXPECT_EQ(log().count("the object \"broken\" is left out: its buffers cannot be made"), 1);
}

}  // namespace
}  // namespace zarvo::app::api
