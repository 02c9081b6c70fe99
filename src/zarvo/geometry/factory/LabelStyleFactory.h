#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/style/ILabelStyleManager.h"

namespace zarvo::geometry::factory {

/// Makes the objects of the label style model. Managers and sets come uninitialised.
class LabelStyleFactory {
public:
    LabelStyleFactory() = delete;

    static std::shared_ptr<style::ILabelStyleManager> CreateStyleManager();
    static std::shared_ptr<style::ILabelStylesSet> CreateStylesSet();
    static std::shared_ptr<style::ILabelStyles> CreateStyles(std::string name);
    static std::shared_ptr<style::ILabelStyle> CreateStyle(const style::LabelStyleData& data);
    static std::shared_ptr<style::ILabelStyle> CreatePerLevelStyle(
        style::PerLevelLabelStyleDatas datas);
};

}  // namespace zarvo::geometry::factory
