#include "zarvo/geometry/label/policy/LabelPolicy.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/LabelPrefetch.h"
#include "zarvo/geometry/label/drawing/ShapeDataComponents.h"
#include "zarvo/geometry/label/policy/collection/LabelCollectors.h"
#include "zarvo/geometry/label/policy/deployment/LabelDeployerCompetition.h"
#include "zarvo/geometry/label/transition/ILabelTransition.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label::policy {
namespace {

constexpr double kExitMaxHeight = 100000.0;

/// Labels are taken in a tight loop, so the one fetched lies this many places further ahead than
/// in the other passes.
constexpr std::size_t kAddAhead = 2 * kPrefetchDistance;
/// What taking a point label reads of it: up to the policy it points to, and up to its score for
/// collecting it.
constexpr std::size_t kTakenBytes = 256;

bool playsExit(const ILabelPart& part, const ILabel& label) {
    const auto* exit = part.getTransition().exit;
    return exit && exit->needAnimation(label);
}

bool playsTextExit(const ILabel& label) {
    return label.getConstText().getLineCount() > 0 && playsExit(label.getConstText(), label);
}

void startExit(std::vector<std::shared_ptr<ILabel>>& exits, const std::shared_ptr<ILabel>& copy,
               const ILabelPart& part, const ILabel& label) {
    part.getTransition().exit->initializeLabel(*copy, label);
    exits.push_back(copy);
}

/// A stand-in takes no part in the competition, but still moves with the map.
void follow(ILabel& copy, const HeightParam& heights) {
    copy.updateScreenPosition(heights);
    copy.updateViewScale();
    copy.getIcon().makeBound();
}

std::uint32_t iconQuads(const auto& labels) {
    std::uint32_t quads = 0;
    for (const auto& label : labels) {
        quads += label->getIcon().getCount();
    }
    return quads;
}

std::uint32_t textQuads(const auto& labels) {
    std::uint32_t quads = 0;
    for (const auto& label : labels) {
        quads += label->getText().getCount();
    }
    return quads;
}

}  // namespace

LabelPolicy::LabelPolicy(const view::IRenderView& view, const PolicyData& data) : _view(view) {
    setPolicyData(data);
}

void LabelPolicy::setPolicyData(const PolicyData& data) {
    LabelRevision::Bump();
    // A new collector has collected nothing yet.
    _collecting.reset();
    _data = data;
    _deployer = std::make_shared<deployment::LabelDeployerCompetition>(*this);
    auto collector = collection::LabelCollectorFactory::CreateLabelCollector(*this);
    if (!collector) throw std::out_of_range("unknown collection type");
    _collector = std::move(collector);
}

void LabelPolicy::release() {
    clearTransitionLabels();
    clearAllLabels();
}

void LabelPolicy::reset() {
    clearAllLabels();
    _length = 0;
}

// What was placed in the last frame stays until deploy(), which may keep it.
void LabelPolicy::startFrame(const collection::CollectorParam& param) {
    _labels.clear();
    _collector->clear();
    _length = 0;
    _collecting = param;
}

// Collecting a label as it comes spares the frame a second walk over labels that lie far apart.
void LabelPolicy::_add(ILabel& label) {
    _labels.push_back(&label);
    label.setPolicy(this);
    // Holding a label, a visible policy is shown.
    if (_collecting && _visible) _collector->collectOne(label, *_collecting);
}

void LabelPolicy::addLabels(std::span<const std::shared_ptr<ILabel>> labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PrefetchAhead(labels.data(), labels.size(), i + kAddAhead, kTakenBytes);
        _add(*labels[i]);
    }
}

void LabelPolicy::addLabels(std::span<ILabel* const> labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PrefetchAhead(labels.data(), labels.size(), i + kAddAhead, kTakenBytes);
        _add(*labels[i]);
    }
}

void LabelPolicy::removeLabel(const std::shared_ptr<ILabel>& label) {
    addExitLabel(*label);
    std::erase(_labels, label.get());
    // What was collected may hold it: collect() starts afresh.
    if (std::exchange(_collecting, std::nullopt)) _collector->clear();
}

void LabelPolicy::clearAllLabels() {
    _collecting.reset();
    _labels.clear();
    _collector->clear();
    _deployer->clear();
}

void LabelPolicy::setVisible(bool visible) {
    LabelRevision::Bump();
    if (std::exchange(_visible, visible) == visible || visible) return;
    for (ILabel* label : _deployer->getIconRenderableLabels()) {
        addExitLabel(*label);
    }
    reset();
}

bool LabelPolicy::isValid() const {
    return (_visible && !_labels.empty()) || _hasExits() || !_collector->getLabels().empty();
}

void LabelPolicy::collect(const collection::CollectorParam& param) {
    if (std::exchange(_collecting, std::nullopt)) {
        _collector->finishCollecting(_labels);
    } else {
        _collector->collect(_labels, param);
    }
}

void LabelPolicy::deploy() {
    _deployer->clear();
    _deployer->deploy(_collector->getLabels(), _view, *_reference.competition);
    _countQuads();
}

bool LabelPolicy::keepsDeployment() const {
    return _deployer->placedAsBefore(_collector->getLabels());
}

void LabelPolicy::redeploy() {
    _countQuads();
}

void LabelPolicy::forgetDeployment() {
    _deployer->clear();
}

void LabelPolicy::_countQuads() {
    _length = iconQuads(_deployer->getIconRenderableLabels()) + iconQuads(_exitIcons) +
              textQuads(_deployer->getTextRenderableLabels()) + textQuads(_exitTexts);
}

// Backwards, so that the labels that were placed first are drawn on top.
bool LabelPolicy::_extractPlaced(float step, const auto& componentFor) {
    bool running = false;
    const auto& icons = _deployer->getIconRenderableLabels();
    std::for_each(icons.rbegin(), icons.rend(), [&](ILabel* label) {
        const IIcon& icon = label->getIcon();
        running |= icon.getTransition().entrance->update(*label, step);
        componentFor(icon).makeIcon(icon, *label);
    });
    const auto& texts = _deployer->getTextRenderableLabels();
    std::for_each(texts.rbegin(), texts.rend(), [&](ILabel* label) {
        const IText& text = label->getText();
        running |= text.getTransition().entrance->update(*label, step);
        componentFor(text).makeText(text, *label);
    });
    return running;
}

bool LabelPolicy::_extractExits(float step, const auto& componentFor) {
    if (!_hasExits()) return false;

    const HeightParam heights{
        .heightScale =
            _view.getEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale).z,
        .maxHeight = kExitMaxHeight};
    for (auto& copy : _exitIcons) {
        follow(*copy, heights);
        const IIcon& icon = copy->getIcon();
        const bool running = icon.getTransition().exit->update(*copy, step);
        componentFor(icon).makeIcon(icon, *copy);
        if (!running) copy.reset();
    }
    for (auto& copy : _exitTexts) {
        follow(*copy, heights);
        IText& text = copy->getText();
        text.makeBound(copy->getConstIcon());
        // A text whose images are gone has nothing left to fade.
        if (text.getTransition().exit->update(*copy, step) && text.getLineCount() > 0) {
            componentFor(text).makeText(text, *copy);
        } else {
            copy.reset();
        }
    }
    std::erase(_exitIcons, nullptr);
    std::erase(_exitTexts, nullptr);

    // Even when the last exit has just ended, it takes one more frame to wipe it off.
    return true;
}

bool LabelPolicy::extractVisibleLabels(ILabelShapeDataComponent& component, float step) {
    const auto componentFor = [&](const ILabelPart&) -> auto& {
        return component;
    };
    const bool entering = _extractPlaced(step, componentFor);
    return _extractExits(step, componentFor) || entering;
}

bool LabelPolicy::extractVisibleLabels(ShapeDataComponents& components, float step) {
    const auto componentFor = [&](const ILabelPart& part) -> auto& {
        return components.getComponent(part.getCount());
    };
    const bool entering = _extractPlaced(step, componentFor);
    return _extractExits(step, componentFor) || entering;
}

void LabelPolicy::addExitLabel(ILabel& label) {
    if (label.isEntrance()) return;

    // A text plays its exit only together with its icon.
    const auto copy = playsExit(label.getIcon(), label) ? label.getTransitionLabel() : nullptr;
    if (copy) {
        startExit(_exitIcons, copy, label.getIcon(), label);
        if (_visibleText && playsTextExit(label)) {
            startExit(_exitTexts, copy, label.getText(), label);
        }
    }
    label.setEntrance(true);
}

void LabelPolicy::addExitIcon(ILabel& label) {
    if (!playsExit(label.getIcon(), label)) return;
    if (const auto copy = label.getTransitionLabel()) {
        startExit(_exitIcons, copy, label.getIcon(), label);
    }
}

void LabelPolicy::addExitText(ILabel& label, style::LayoutType layout) {
    if (!playsTextExit(label)) return;
    if (const auto copy = label.getTransitionLabel()) {
        copy->getText().setLayout(layout);
        startExit(_exitTexts, copy, label.getText(), label);
    }
}

void LabelPolicy::clearTransitionLabels() {
    _exitIcons.clear();
    _exitTexts.clear();
}

}  // namespace zarvo::geometry::label::policy
