#include "zarvo/openapi/label/WaveText.h"

#include "interface/label/LabelSending.h"
#include "interface/module/Logger.h"
#include "interface/records/Texts.h"
#include "zarvo/openapi/label/LabelRegistry.h"

namespace zarvo::openapi {

void WaveText::show() {
    link().send(&LabelProtocol::showWaveTexts, LabelIDs{itemID()}, layerID());
}

void WaveText::hide() {
    link().send(&LabelProtocol::hideWaveTexts, LabelIDs{itemID()}, layerID());
}

bool WaveText::isShow() const {
    return link().send(&LabelProtocol::getWaveTextIsShow, itemID(), layerID());
}

void WaveText::changeStyle(const std::string& styleID, bool /*enableTransition*/) {
    link().send(&LabelProtocol::changeWaveTextStyle, itemID(), layerID(), styleID);
}

void WaveText::changeTextAndStyle(const std::string& text, const std::string& styleID) {
    if (const auto fault = texts::FaultOfText(text)) {
        Logger::logWarn("changeTextAndStyle refused for wave text " + itemID() + " of layer " +
                        layerID() + ": " + *fault + "; it keeps its text and style");
        return;
    }
    link().send(&LabelProtocol::changeWaveTextData, text, styleID, layerID(), itemID());
}

}  // namespace zarvo::openapi
