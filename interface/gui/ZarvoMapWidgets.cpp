#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

void ZarvoMap::showScaleBar() {
    if (_guiManager) _guiManager->showScaleBar();
}

void ZarvoMap::hideScaleBar() {
    if (_guiManager) _guiManager->hideScaleBar();
}

void ZarvoMap::setScaleBarPosition(GuiAlignment origin, CGPoint position) {
    if (_guiManager) _guiManager->setScaleBarPosition(origin, position);
}

void ZarvoMap::setScaleBarAutoDisappear(bool autoDisappear) {
    if (_guiManager) _guiManager->setScaleBarAutoDisappear(autoDisappear);
}

void ZarvoMap::setScaleBarFadeInOutOption(FadeInOutOptions options) {
    if (_guiManager) _guiManager->setScaleBarFadeInOutOptions(options);
}

void ZarvoMap::showCompass() {
    if (_showCompass) return;
    _showCompass = true;
    if (_guiManager) _guiManager->showCompass();
}

void ZarvoMap::hideCompass() {
    if (!_showCompass) return;
    _showCompass = false;
    if (_guiManager) _guiManager->hideCompass();
}

void ZarvoMap::setCompassPosition(GuiAlignment origin, CGPoint position) {
    if (_guiManager) _guiManager->setCompassPosition(origin, position);
}

}  // namespace zarvo::openapi
