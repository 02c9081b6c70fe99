/*
 * Adapts the general styles set to labels, storing the collections it is given and making the
 * default one on request.
 */
#pragma once

#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/geometry/style/StylesSetBase.h"
#include "zarvo/geometry/style/label/LabelStyles.h"

namespace zarvo::geometry::style {

/// The label collections and icons of one style file.
class LabelStylesSet final : public StylesSetBase<ILabelStylesSet, ILabelStyles> {
public:
    void release() override { _invalidate(); }

    void addStyles(const std::shared_ptr<ILabelStyles>& styles) override {
        // A null collection is skipped, so the store holds none that came through here.
        if (styles) _collections.add(styles);
    }

private:
    std::shared_ptr<ILabelStyles> _makeDefaultStyles() const override {
        return std::make_shared<LabelStyles>(kDefaultName);
    }
};

}  // namespace zarvo::geometry::style
