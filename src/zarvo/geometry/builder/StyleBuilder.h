#pragma once

#include <memory>
#include <string_view>

#include "zarvo/geometry/style/ILabelStylesSet.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace Json {
class Value;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::builder {

/// What reading a style file needs to know about the view that will draw with it.
struct Option {
    /// Multiplies the text sizes and outline widths of per-level label styles.
    float scale = 1.0f;
    float displayScale = 1.0f;
    /// The level range of the view's terrain.
    int minLevel = 0;
    int maxLevel = 0;
};

/// The two halves of a style file, both initialised and still without a name.
struct StylesSets {
    std::shared_ptr<style::IStylesSet> stylesSet;
    std::shared_ptr<style::ILabelStylesSet> labelStylesSet;
    /// False when the file held a value that could not be read, where the sets end.
    bool whole = true;
};

/// Turns a style file into live style sets. It keeps no state and runs on its caller's thread.
class StyleBuilder {
public:
    StyleBuilder() = delete;

    /// A malformed file is logged, and gives the icons and collections that came before the fault.
    /// The view must have its graphics device and its terrain.
    static StylesSets BuildStylesSet(const view::IRenderView& view, const Json::Value& root,
                                     float scale);
    static StylesSets BuildStylesSet(const Json::Value& root, const Option& option);

    /// A palette style with one record for each level from 0 to `maxLevel`. Levels below every
    /// entry are hidden. An entry wider than a line can be drawn is narrowed to the widest, with
    /// a warning that names `item`.
    static std::shared_ptr<style::IStyle> BuildPerLevelStyle(style::PerLevelStyleDatas datas,
                                                             int maxLevel,
                                                             std::string_view item = {});
};

}  // namespace zarvo::geometry::builder
