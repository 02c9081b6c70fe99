#pragma once
#pragma GCC visibility push(default)

#include <string>

#include "zarvo/openapi/label/Label.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// A text laid along a line of the map, which a LabelLayer makes from WaveTextOptions and holds.
class WaveText final : public Label {
public:
    WaveText(LabelLink link, std::string layerID, std::string itemID)
        : Label(std::move(link), std::move(layerID), std::move(itemID)) {}

    void show() override;
    void hide() override;
    [[nodiscard]] bool isShow() const override;

    /// Wave texts change without transition. A style that has not been added is refused with a
    /// warning, and the wave text keeps its look.
    void changeStyle(const std::string& styleID, bool enableTransition = false) override;
    void changeTextAndStyle(const std::string& text, const std::string& styleID);

private:
    /// Whether the call must be refused because the wave text, its layer or its view has been
    /// removed; if so, it has warned.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;
    /// Whether the wave text style has been added; if not, it has warned that the call is refused.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _hasStyle(const char* operation,
                                                    const std::string& styleID) const;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
