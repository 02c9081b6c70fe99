#pragma once

#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/geometry/style/StylesSetBase.h"

namespace zarvo::geometry::style {

/// The collections of one style file or map object. Its default collection draws a pale yellow
/// road.
class StylesSet final : public StylesSetBase<IStylesSet, IStyles> {
public:
    void release(graphics::device::IGraphicsDevice* device) override;
    void addStyles(const std::shared_ptr<IStyles>& styles) override;

private:
    std::shared_ptr<IStyles> _makeDefaultStyles() const override;
};

}  // namespace zarvo::geometry::style
