/*
 * Checks the order in which a technique prepares, executes, finds and releases the operations of
 * its render passes, and how a stencil clear value becomes an integer. The passes used here draw
 * nothing; they write each call into one log that the fixture owns, so an order of calls can be
 * compared as a list of strings. A technique gets its render passes first, since a pass is added
 * by the index of its render pass, and only then is it rendered or released and the log read.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/effect/EffectTechnique.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/view/ClearBufferElements.h"

namespace zarvo::graphics::effect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

/// A pass that draws nothing and writes what is done to it into `log`.
class RecordingPass final : public base::object::ObjectBase<IEffectPass> {
public:
    // The log is kept by reference and so has to outlive the pass. In these tests the fixture owns
    // it, while the techniques and passes are locals of the test body.
    RecordingPass(std::string name, int zOrder, int renderables, Log& log)
        : _name(std::move(name)), _zOrder(zOrder), _renderables(renderables), _log(log) {}

    [[nodiscard]] const std::string& getName() const override { return _name; }
    [[nodiscard]] int getZOrder() const override { return _zOrder; }
    void setZOrder(int zOrder) override { _zOrder = zOrder; }
    // With a count of 0 the technique leaves out prepareExecute for the pass but still calls
    // execute, as the pass "eleven" below shows.
    [[nodiscard]] int getRenderableCount() const override { return _renderables; }
    void prepareExecute() override { _log.push_back("prepare " + _name); }
    int execute() override {
        _log.push_back("execute " + _name);
        return _renderables;
    }
    void release() override { _log.push_back("release " + _name); }
    [[nodiscard]] bool isCommand() const override { return false; }

    void setColorMasks(const ColorMask&) override {}
    void setCulling(CullFaceType) override {}
    void setBlendState(const BlendState&) override {}
    void setDepthTest(const DepthTest&) override {}
    void setStencilState(const device::StencilState&) override {}
    void addLayerInfo(const LayerInfo&) override {}
    void removeLayerInfo(const std::string&) override {}
    [[nodiscard]] const std::vector<LayerInfo>& getLayerInfos() const override { return _layers; }
    void setTexture(texture::TextureLayer, const std::shared_ptr<texture::ITexture>&) override {}
    void setReadRenderTarget(texture::TextureLayer,
                             const std::shared_ptr<device::IRenderTarget>&) override {}
    [[nodiscard]] std::shared_ptr<device::IRenderTarget> getReadRenderTarget(
        texture::TextureLayer) const override {
        return nullptr;
    }

private:
    std::string _name;
    int _zOrder;
    int _renderables;
    Log& _log;
    // Stays empty. It exists because getLayerInfos returns a reference, which needs an object that
    // lives as long as the pass.
    std::vector<LayerInfo> _layers;
};

class Techniques : public test::EngineTest {
protected:
    /// A technique of `count` render passes into the view's own target.
    std::shared_ptr<EffectTechnique> techniqueOf(std::size_t count) {
        auto technique = std::make_shared<EffectTechnique>();
        for (std::size_t i = 0; i < count; ++i) {
            technique->addRenderPass(std::make_shared<RenderPass>());
        }
        technique->setRenderer(&view());
        return technique;
    }

    std::shared_ptr<RecordingPass> passOf(const std::string& name, int zOrder = 0,
                                          int renderables = 1) {
        return std::make_shared<RecordingPass>(name, zOrder, renderables, _log);
    }

    Log _log;
};

TEST_F(Techniques, PreparesEveryOperationThatHasSomethingToDrawBeforeAnyExecutesInZOrder) {
    const auto technique = techniqueOf(2);
    technique->addPass(passOf("twelve", 12), 0);
    technique->addPass(passOf("ten", 10), 0);
    technique->addPass(passOf("eleven", 11, 0), 0);
    // Z-orders compare only within one render pass. This pass has the lowest one, 0, and still
    // comes last, because render pass 0 is prepared and executed as a whole before render pass 1
    // begins.
    technique->addPass(passOf("later", 0), 1);

    technique->render(false);
    EXPECT_THAT(_log, ElementsAre("prepare ten", "prepare twelve", "execute ten", "execute eleven",
                                  "execute twelve", "prepare later", "execute later"));

    // A changed z-order counts once the technique is told to sort again.
    technique->getPasses("ten").at(0)->setZOrder(20);
    _log.clear();
    technique->render(false);
    // Entries 0 and 1 are the two prepares, so entry 2 is the first execute. It is still "ten",
    // although its z-order is now 20: the sorted order is kept until needSorting.
    EXPECT_EQ(_log.at(2), "execute ten");
    technique->needSorting();
    _log.clear();
    technique->render(false);
    // The order is now eleven (11), twelve (12), ten (20). After the prepares of twelve and ten
    // come the executes of eleven, twelve and ten, which puts "execute ten" at entry 4.
    EXPECT_EQ(_log.at(4), "execute ten");
}

TEST_F(Techniques, FindsPassesInTheFirstRenderPassThatHoldsTheirNameAndReleasesRemovedOnes) {
    const auto technique = techniqueOf(3);
    const auto first = passOf("road");
    const auto second = passOf("road");
    technique->addPass(passOf("area"), 0);
    technique->addPass(first, 1);
    technique->addPass(second, 1);
    technique->addPass(passOf("road"), 2);

    // The "road" of render pass 2 is missing from the result, because the search ends with render
    // pass 1, the first that holds the name.
    EXPECT_THAT(technique->getPasses("road"), ElementsAre(first, second));
    EXPECT_THAT(technique->getPasses("none"), IsEmpty());

    // Every render pass releases it, whether it held the pass or not.
    technique->removePass(first);
    // Three render passes give three entries, though only render pass 1 held the pass. The log
    // tells names and not objects, so the next two checks prove that `second` is the one that
    // stayed.
    EXPECT_THAT(_log, ElementsAre("release road", "release road", "release road"));
    EXPECT_THAT(technique->getPasses("road"), ElementsAre(second));
    EXPECT_THAT(technique->getOperations(1), ElementsAre(second));

    // Three render passes take the indices 0 to 2, so 3 is the first one out of range, for adding
    // as well as for reading.
    EXPECT_THROW(technique->addPass(passOf("stray"), 3), std::out_of_range);
    EXPECT_THROW((void)technique->getOperations(3), std::out_of_range);
}

TEST_F(Techniques, ReleaseReleasesEveryOperationAndKeepsTheEmptyRenderPasses) {
    const auto technique = techniqueOf(2);
    technique->addPass(passOf("area"), 0);
    technique->addPass(passOf("road"), 1);

    technique->release();
    EXPECT_THAT(_log, ElementsAre("release area", "release road"));
    EXPECT_EQ(technique->getRenderPassCount(), 2U);
    EXPECT_THAT(technique->getOperations(0), IsEmpty());
    EXPECT_THAT(technique->getPasses("road"), IsEmpty());
}

TEST(ClearBufferElements, AppliesTheStencilTruncatedAndNeverBelowZero) {
    // The fraction is cut off and not rounded, so 3.7 gives 3. A negative value has to be caught
    // before the conversion, because converting -1.0 to an unsigned integer is undefined in C++;
    // it gives 0.
    const std::pair<float, std::uint32_t> cases[] = {
        {3.7F, 3}, {-1.0F, 0}, {0.0F, 0}, {255.0F, 255}};
    for (const auto& [stencil, applied] : cases) {
        EXPECT_EQ(view::ClearBufferElements{.stencil = stencil}.getStencilValue(), applied)
            << stencil;
    }
}

}  // namespace
}  // namespace zarvo::graphics::effect
