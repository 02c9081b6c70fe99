#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/animation/AnimatorBase.h"
#include "zarvo/gui/InfoWindow.h"

namespace zarvo::app::api::gui {

/// Plays an appearance animation on a set of info windows at once.
class IInfoWindowAnimator : public animation::IAnimator {
public:
    /// Ignored while it runs.
    virtual void addInfoWindow(const std::shared_ptr<IInfoWindow>& window) = 0;
    virtual void clearInfoWindows() = 0;
};

/// The windows of an animator. After a stop they must be added again.
class InfoWindowAnimatorBase : public animation::AnimatorBase<IInfoWindowAnimator> {
public:
    void addInfoWindow(const std::shared_ptr<IInfoWindow>& window) override;
    void clearInfoWindows() override;

protected:
    InfoWindowAnimatorBase(IAppEngine* engine, view::IRenderView* view, std::string id,
                           const animation::InterpolationData& data)
        : AnimatorBase(engine, view, std::move(id), data) {}

    virtual void _initializeWindow(const std::shared_ptr<IInfoWindow>& window) = 0;
    virtual void _start() = 0;
    virtual void _stop() = 0;
    void _setHideAtStop(bool hide) { _hideAtStop = hide; }

    [[nodiscard]] bool _isValid() const override { return !_windows.empty(); }
    void _doStart() override;
    void _doStop() override;

    std::vector<std::shared_ptr<IInfoWindow>> _windows;
    bool _hideAtStop = false;
};

struct InfoWindowDropAnimationData {
    std::string id{};
    /// Pixels before density scaling.
    float pixelHeight = 500.0F;
    animation::InterpolationData interpolation{};
    bool hideAtStop = false;
};

/// Lets its windows drop into place from a height above their anchors.
class InfoWindowDropAnimator final : public InfoWindowAnimatorBase {
public:
    InfoWindowDropAnimator(IAppEngine* engine, view::IRenderView* view,
                           const InfoWindowDropAnimationData& data);

protected:
    void _initializeWindow(const std::shared_ptr<IInfoWindow>&) override {}
    void _start() override {}
    void _stop() override;
    void _doUpdate(float progress) override;

private:
    float _pixelHeight;
};

/// Stands in where no animator exists: it does nothing.
class NullInfoWindowAnimator final : public InfoWindowAnimatorBase {
public:
    NullInfoWindowAnimator(IAppEngine* engine, view::IRenderView* view);

protected:
    void _initializeWindow(const std::shared_ptr<IInfoWindow>&) override {}
    void _start() override {}
    void _stop() override {}
    void _doUpdate(float) override {}
};

}  // namespace zarvo::app::api::gui
