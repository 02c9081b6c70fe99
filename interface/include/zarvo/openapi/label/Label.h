#pragma once
#pragma GCC visibility push(default)

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "zarvo/openapi/label/LabelLink.h"

namespace zarvo::openapi {

/// What the items of label layers have in common: POIs, level-of-detail POIs and wave texts. Their
/// layer makes and holds them; a new one is hidden. Once it, its layer or its view has been
/// removed, its calls are refused with a warning, and it reads as false, 0 or no place. ViewBase
/// gives the rules on threads and timing.
class Label : public std::enable_shared_from_this<Label> {
public:
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    virtual ~Label() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    /// Gives it another registered style. The old look stays until the new one is ready; a style
    /// that has not been added is refused with a warning.
    virtual void changeStyle(const std::string& styleID, bool enableTransition = false) = 0;

    [[nodiscard]] const std::string& layerID() const { return _layerID; }
    [[nodiscard]] const std::string& itemID() const { return _itemID; }

    /// For the host's own use.
    [[nodiscard]] const std::any& userObject() const { return _userObject; }
    void setUserObject(std::any object) { _userObject = std::move(object); }

    /// The map view whose layer holds it; null once that view is gone.
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _link.view(); }

protected:
    [[nodiscard]] const LabelLink& link() const { return _link; }

    Label(LabelLink link, std::string layerID, std::string itemID)
        : _link(std::move(link)), _layerID(std::move(layerID)), _itemID(std::move(itemID)) {}

private:
    friend class LabelRegistry;

    LabelLink _link;
    std::string _layerID;
    std::string _itemID;
    std::any _userObject;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
