#pragma once

#include <memory>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/app/api/label/PolylineLabelData.h"

namespace zarvo::app::api::label {

/// A text laid along a line of the map. Its group owns it, and it starts hidden. Frame thread only.
class IPolylineLabel : public virtual IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    /// The new look is built in the background.
    virtual void changeStyle(std::shared_ptr<style::IPolylineLabelStyle> style) = 0;
    virtual void changeTextAndStyle(TextLineData text,
                                    std::shared_ptr<style::IPolylineLabelStyle> style) = 0;
};

}  // namespace zarvo::app::api::label
