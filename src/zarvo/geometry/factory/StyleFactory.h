/*
 * Declares the static functions that create line, polygon, image and pattern styles. Results are
 * shared pointers to interfaces, so code that includes this header does not depend on the
 * implementing classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/pattern/IPattern.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::view {
// A forward declaration is enough, because the view appears here only as a reference.
class IRenderView;
}

namespace zarvo::geometry::factory {

/// Makes the objects of the line and polygon style model. Managers and sets come uninitialised.
class StyleFactory {
public:
    // The functions are static, so there is never a reason to hold an instance.
    StyleFactory() = delete;

    /// The view must outlive the manager.
    static std::shared_ptr<style::IStyleManager> CreateStyleManager(const view::IRenderView& view);
    static std::shared_ptr<style::IStylesSet> CreateStylesSet();

    static std::shared_ptr<style::IStyles> CreatePalleteStyles(std::string name);
    static std::shared_ptr<style::IStyle> CreatePalleteStyle(const style::StyleData& data);

    static std::shared_ptr<style::IStyles> CreatePalletePerLevelStyles(
        std::string name, int minLevel, int maxLevel, std::vector<style::DashStyleData> dashes);
    /// Takes one record per level, from level 0.
    static std::shared_ptr<style::IStyle> CreatePalletePerLevelStyle(
        std::vector<style::StyleData> datas);

    static std::shared_ptr<style::IStyles> CreateAtlasImageStyles(std::string name,
                                                                  image::PixelFormat pixelFormat);
    // The style shares ownership of the image with the caller.
    static std::shared_ptr<style::IStyle> CreateImageStyle(std::shared_ptr<image::ImageData> image);
    static std::shared_ptr<style::pattern::IPattern> CreatePattern(
        style::pattern::PatternData data);
    // Differs from CreatePattern in the class it makes, not in the data it takes.
    static std::shared_ptr<style::pattern::IPattern> CreateFlowPattern(
        style::pattern::PatternData data);
};

}  // namespace zarvo::geometry::factory
