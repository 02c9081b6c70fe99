#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/app/api/label/IPolylineLabel.h"

namespace zarvo::app::api::label {

/// A layer of the host's labels, which compete for room under one policy. The view's
/// MapLabelManager owns it. Frame thread only.
class IGroup : public virtual IApiObject {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    /// The point labels.
    virtual void removeLabel(const std::string& id, Callback callback) = 0;
    virtual void removeLabels(const std::vector<std::string>& ids, Callback callback) = 0;
    virtual void showAllLabels() = 0;
    virtual void hideAllLabels() = 0;

    /// Labels of every kind. Requests that are under way never call back.
    virtual void clearAllLabels() = 0;
    virtual void clearAllExitTransitionLabels() = 0;

    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;
    virtual void setZOrder(std::int32_t zOrder) = 0;
    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
    virtual void setClickable(bool clickable) = 0;
};

/// A group that hands its point labels out as Label. A new label is returned at once and built in
/// the background; the callback follows when it is on the map.
template <class Label>
class IPointLabelGroup : public IGroup {
public:
    /// An id that is taken answers its label, and there is no callback.
    virtual std::shared_ptr<Label> addLabel(PointLabelData data, Callback callback) = 0;
    /// One job and one callback for all of them.
    virtual std::vector<std::shared_ptr<Label>> addLabels(std::vector<PointLabelData> datas,
                                                          Callback callback) = 0;

    /// For an unknown id, a placeholder with an empty id that is never drawn.
    [[nodiscard]] virtual std::shared_ptr<Label> getLabel(const std::string& id) const = 0;
    [[nodiscard]] virtual bool hasLabel(const std::string& id) const = 0;
};

/// Point and polyline labels, which share one set of ids. Removals call back at once, whether or
/// not they found anything.
class ILabelGroup : public IPointLabelGroup<IPointLabel> {
public:
    virtual std::shared_ptr<IPolylineLabel> addPolylineLabel(PolylineLabelData data,
                                                             Callback callback) = 0;
    /// For an unknown id, a placeholder with an empty id that is never drawn.
    [[nodiscard]] virtual std::shared_ptr<IPolylineLabel> getPolylineLabel(
        const std::string& id) const = 0;
    virtual void removePolylineLabel(const std::string& id, Callback callback) = 0;
    virtual void removePolylineLabels(const std::vector<std::string>& ids, Callback callback) = 0;
    virtual void showAllPolylineLabels() = 0;
    virtual void hideAllPolylineLabels() = 0;
};

/// Many point labels, thinned out by rank at the coarser levels. Removals call back in a later
/// frame, and only if they found something.
class ILodLabelGroup : public IPointLabelGroup<ILodPointLabel> {};

}  // namespace zarvo::app::api::label
