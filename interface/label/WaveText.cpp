#include "zarvo/openapi/label/WaveText.h"

#include "interface/label/LabelFaults.h"
#include "interface/label/LabelSending.h"
#include "interface/module/Logger.h"
#include "interface/records/Texts.h"
#include "zarvo/openapi/label/LabelRegistry.h"

namespace zarvo::openapi {
bool WaveText::_hasStyle(const char* operation, const std::string& styleID) const {
    const auto labels = LabelsOf(link());
    if (labels && labels->_hasWaveTextStyle(styleID)) return true;
    Logger::logWarn(std::string(operation) + " refused for wave text " + itemID() + " of layer " +
                    layerID() + ": style \"" + styleID +
                    "\" has not been added; it keeps its look");
    return false;
}

bool WaveText::_isRefused(const char* operation) const {
    return RefusedForGoneItem(*this, link(), "wave text", operation);
}

void WaveText::show() {
    if (_isRefused("show")) return;
    link().send(&LabelProtocol::showWaveTexts, LabelIDs{itemID()}, layerID());
}

void WaveText::hide() {
    if (_isRefused("hide")) return;
    link().send(&LabelProtocol::hideWaveTexts, LabelIDs{itemID()}, layerID());
}

bool WaveText::isShow() const {
    return link().send(&LabelProtocol::getWaveTextIsShow, itemID(), layerID());
}

void WaveText::changeStyle(const std::string& styleID, bool /*enableTransition*/) {
    if (_isRefused("changeStyle") || !_hasStyle("changeStyle", styleID)) return;
    link().send(&LabelProtocol::changeWaveTextStyle, itemID(), layerID(), styleID);
}

void WaveText::changeTextAndStyle(const std::string& text, const std::string& styleID) {
    if (_isRefused("changeTextAndStyle")) return;
    if (const auto fault = texts::FaultOfText(text)) {
        Logger::logWarn("changeTextAndStyle refused for wave text " + itemID() + " of layer " +
                        layerID() + ": " + *fault + "; it keeps its text and style");
        return;
    }
    if (!_hasStyle("changeTextAndStyle", styleID)) return;
    link().send(&LabelProtocol::changeWaveTextData, text, styleID, layerID(), itemID());
}

}  // namespace zarvo::openapi
