#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/label/ILabelGroup.h"
#include "zarvo/app/api/label/LabelGroupData.h"
#include "zarvo/app/api/label/animator/IPointLabelAnimator.h"

namespace zarvo::app::api {

/// Owns the label groups, label styles and label animators that the host adds to a map view.
///
/// No answer is ever null: an unknown id gets a placeholder, which has an empty id and is never
/// drawn. Adding an id again answers the existing object. Both kinds of group share their ids.
/// Once released, an add answers the placeholder and a text image is null, and the first such
/// call is told once.
class MapLabelManager final : public ApiManager<MapLabelManager> {
public:
    static constexpr char _Name[] = "map_label_manager";

    MapLabelManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    std::shared_ptr<label::ILabelGroup> addGroup(const label::LabelGroupData& data);
    [[nodiscard]] std::shared_ptr<label::ILabelGroup> getGroup(const std::string& id) const;
    void removeGroup(const std::string& id);

    std::shared_ptr<label::ILodLabelGroup> addLodGroup(const label::LodLabelGroupData& data);
    [[nodiscard]] std::shared_ptr<label::ILodLabelGroup> getLodGroup(const std::string& id) const;
    void removeLodGroup(const std::string& id);

    void clearGroups();
    void clearLodGroups();
    void clearAllGroups();

    /// These empty the groups and keep them.
    void clearLabels();
    void clearLodLabels();
    void clearAllLabels();

    std::shared_ptr<label::style::IPointLabelStyle> addStyle(
        const label::style::PointLabelStyleDatas& datas);
    /// The placeholder has an invisible icon and small grey text.
    [[nodiscard]] std::shared_ptr<label::style::IPointLabelStyle> getStyle(
        const std::string& id) const;
    /// Labels that have the style keep it.
    void removeStyle(const std::string& id);

    std::shared_ptr<label::style::IPolylineLabelStyle> addPolylineStyle(
        const label::style::PolylineLabelStyleDatas& datas);
    [[nodiscard]] std::shared_ptr<label::style::IPolylineLabelStyle> getPolylineStyle(
        const std::string& id) const;
    void removePolylineStyle(const std::string& id);

    std::shared_ptr<label::IPointLabelAnimator> addDropAnimator(
        const label::DropAnimationData& data);
    [[nodiscard]] std::shared_ptr<label::IPointLabelAnimator> getAnimator(
        const std::string& id) const;
    void removeAnimator(const std::string& id);
    void clearAllAnimators();

    /// Only kept; texts are scaled by the view's own label manager.
    void setFontScale(float scale) { _fontScale = scale; }
    [[nodiscard]] float getFontScale() const { return _fontScale; }

    /// The lines in one image, centred. Throws for a style index beyond the styles.
    [[nodiscard]] std::shared_ptr<image::ImageData> makeTextImage(
        const std::vector<label::TextLineData>& lines,
        const std::vector<label::style::TextLineStyleData>& styles) const;
    [[nodiscard]] std::shared_ptr<image::ImageData> makeTextImage(
        const label::TextLineData& line, const label::style::TextLineStyleData& style) const;

private:
    template <class Object>
    struct Table {
        std::map<std::string, std::shared_ptr<Object>> byId;
        std::shared_ptr<Object> placeholder;

        [[nodiscard]] const std::shared_ptr<Object>& get(const std::string& id) const {
            const auto found = byId.find(id);
            return found != byId.end() ? found->second : placeholder;
        }
    };

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    [[nodiscard]] bool _hasGroup(const std::string& id) const;
    template <class Group, class Interface>
    void _addGroup(Table<Interface>& table, const auto& data);
    void _removeGroup(auto& table, const std::string& id);
    void _clearGroups(auto& table);
    void _retire(label::IGroup& group);
    void _forEachGroup(void (IApiObject::*operation)());

    Table<label::ILabelGroup> _groups;
    Table<label::ILodLabelGroup> _lodGroups;
    Table<label::style::IPointLabelStyle> _styles;
    Table<label::style::IPolylineLabelStyle> _polylineStyles;
    Table<label::IPointLabelAnimator> _animators;
    float _fontScale = 1.0F;
};

}  // namespace zarvo::app::api
