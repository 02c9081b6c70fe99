/*
 * Makes each widget manager as a new object behind the common manager interface, so that callers
 * need not include the concrete classes.
 */
#include "zarvo/gui/GuiManagerFactory.h"

#include "zarvo/gui/CustomWidgetManagers.h"
#include "zarvo/gui/MapGuiManager.h"

namespace zarvo::app::factory {

using api::IApiManager;
using view::IRenderView;

std::shared_ptr<IApiManager> CreateMapGuiManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapGuiManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateCustomInfoWindowManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::CustomInfoWindowManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateCustomSpriteManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::CustomSpriteManager>(engine, view);
}

// Hands over the function itself, so no manager is made until the maker is called. The two custom
// managers are not among the makers.
ApiManagerMakers GetGuiManagerMakers() {
    return {.makeMapGuiManager = CreateMapGuiManager};
}

}  // namespace zarvo::app::factory
