#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "zarvo/app/api/ApiObjectBase.h"

namespace zarvo::app::api {
namespace {

/// Writes down its hooks by their initials, and throws from the one it is told to.
class Probe : public ApiObjectBase<> {
public:
    // The base only asks whether there still is a view.
    explicit Probe(char failing = 0)
        : ApiObjectBase(nullptr, reinterpret_cast<view::IRenderView*>(this), "probe"),
          _failing(failing) {}

    std::string hooks;

private:
    void _doInitialize() override { _run('I'); }
    void _doEnable() override { _run('E'); }
    void _doDisable() override { _run('D'); }
    void _doRelease() override { _run('R'); }

    void _run(char hook) {
        hooks += hook;
        if (hook == _failing) throw std::runtime_error("failing hook");
    }

    char _failing;
};

TEST(ApiObjectBase, RunsEachHookOnlyWhenTheStateChanges) {
    Probe probe;
    probe.enable();
    probe.release();
    EXPECT_EQ(probe.hooks, "");

    for (const auto step : {&Probe::initialize, &Probe::enable, &Probe::disable, &Probe::enable,
                            &Probe::release, &Probe::enable}) {
        (probe.*step)();
        (probe.*step)();
    }

    EXPECT_EQ(probe.hooks, "IEDEDR");
    EXPECT_FALSE(probe.isEnable());
    EXPECT_FALSE(probe.isInitialize());
}

TEST(ApiObjectBase, LogsAFailingHookAndStaysInitialised) {
    const test::LogCapture log;

    Probe halfBuilt('I');
    halfBuilt.initialize();
    EXPECT_TRUE(halfBuilt.isInitialize());
    EXPECT_TRUE(log.contains("fail to initialize probe"));

    Probe stuck('D');
    stuck.initialize();
    stuck.enable();
    stuck.release();
    EXPECT_EQ(stuck.hooks, "IED");
    EXPECT_TRUE(stuck.isInitialize());
    EXPECT_TRUE(log.contains("fail to release probe"));
}

}  // namespace
}  // namespace zarvo::app::api
