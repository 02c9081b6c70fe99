#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::app::api::gui {

/// The widget objects of a layer by id, with the placeholder that stands in for unknown ids.
/// Frame thread only.
template <class Widget>
class WidgetTable {
public:
    /// A taken id is logged with `duplicateMessage` and gives the widget stored.
    std::shared_ptr<Widget> add(const std::string& id, const char* duplicateMessage,
                                const std::function<std::shared_ptr<Widget>()>& make) {
        if (const auto found = _widgets.find(id); found != _widgets.end()) {
            common::log2Warn(common::kCoreTag, duplicateMessage, common::LogText(id).c_str());
            return found->second;
        }
        auto widget = make();
        _widgets.emplace(id, widget);
        widget->initialize();
        widget->enable();
        return widget;
    }

    [[nodiscard]] std::shared_ptr<Widget> get(const std::string& id) const {
        const auto found = _widgets.find(id);
        return found == _widgets.end() ? placeholder : found->second;
    }

    void remove(const std::string& id) {
        const auto found = _widgets.find(id);
        if (found == _widgets.end()) return;
        const auto widget = found->second;
        _widgets.erase(found);
        widget->release();
    }

    /// In id order.
    void clear() {
        auto widgets = std::move(_widgets);
        _widgets.clear();
        for (const auto& [id, widget] : widgets)
            widget->release();
    }

    [[nodiscard]] const std::map<std::string, std::shared_ptr<Widget>>& all() const {
        return _widgets;
    }

    std::shared_ptr<Widget> placeholder;

private:
    std::map<std::string, std::shared_ptr<Widget>> _widgets;
};

}  // namespace zarvo::app::api::gui
