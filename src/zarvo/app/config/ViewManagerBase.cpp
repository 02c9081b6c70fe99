/*
 * Keeps a view's API managers, loads its configuration and exchanges its terrain and technique for
 * the configured ones. The managers are held twice, in a map for lookup by name and in a list for
 * their order. `_initializeView` has to run first, because `_fetch` needs the reader and
 * `_removeScene` the defaults that it stores. At the end `_releaseAllManagers` releases the
 * managers but leaves the registry filled, and `_releaseView` empties it.
 */
#include "zarvo/app/config/ViewManagerBase.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/IApiManager.h"
#include "zarvo/app/api/ITouchEventListeningUi.h"
#include "zarvo/app/config/FetchFailure.h"
#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

/// Such as "https://maps.example:8443".
std::string ServerOf(const base::io::Uri& uri) {
    return uri.getProtocol() + uri.getHost() + (uri.hasPort() ? ":" + uri.getPort() : "");
}

// The member is emptied before `release` runs, so code called from there finds null instead of a
// half-released part, and a second call does nothing.
template <typename Part>
void releaseAndDrop(std::shared_ptr<Part>& part) {
    if (const auto held = std::exchange(part, nullptr)) held->release();
}

}  // namespace

void ViewManagerBase::addApiManager(const std::shared_ptr<api::IApiManager>& manager) {
    // The map decides about duplicates: `try_emplace` keeps the earlier entry, and the newcomer is
    // neither listed nor initialised. An accepted manager is in both collections before its
    // `initialize` runs, so a lookup from there already finds it.
    if (!_apiManagers.try_emplace(manager->getName(), manager).second) {
        common::log2Warn(common::kCoreTag, "같은 이름을 가진 UI 추가");
        return;
    }
    _apiManagerList.push_back(manager);
    manager->initialize();
}

void ViewManagerBase::removeApiManager(const std::string& name) {
    const auto found = _apiManagers.find(name);
    if (found == _apiManagers.end()) return;

    // A copy keeps the manager alive while its entries are erased. The map entry is then erased by
    // name, since `found` would be invalid if `disable` or `release` had changed the map.
    const auto manager = found->second;
    manager->disable();
    manager->release();
    _apiManagers.erase(manager->getName());
    std::erase(_apiManagerList, manager);
    // Otherwise `_enableAllManagers` would switch on a manager that has been released.
    std::erase(_disabledManagers, manager);
}

std::shared_ptr<api::IApiManager> ViewManagerBase::getApiManager(const std::string& name) const {
    if (const auto found = _apiManagers.find(name); found != _apiManagers.end()) {
        return found->second;
    }
    common::log2Warn(common::kCoreTag, "UI가 없다: %s(old version or deprecated)", name.c_str());
    return nullptr;
}

void ViewManagerBase::_initializeView(std::shared_ptr<content::reader::ITypeReader> reader,
                                      std::shared_ptr<event::IAppEventManager> events,
                                      std::initializer_list<event::EventCategory> categories) {
    // Read before `_installScene` replaces them, because `_removeScene` hands these same objects
    // back to the view.
    _defaultTerrain = _view->getSceneManager()->getTerrain();
    _defaultTechnique = _view->getEffectTechnique();

    _reader = std::move(reader);
    _view->getContentManager()->addTypeReader(_reader);

    _appEventManager = std::move(events);
    for (const auto category : categories) {
        _appEventManager->addEventCategory(category);
    }
}

void ViewManagerBase::_releaseView() {
    _appEventManager->release();
    // The defaults are null from here on, so an installed scene has to be removed before this;
    // `_removeScene` would otherwise set null on the view.
    releaseAndDrop(_defaultTechnique);
    releaseAndDrop(_defaultTerrain);
    _disabledManagers.clear();
    _apiManagerList.clear();
    _apiManagers.clear();
}

std::shared_ptr<base::object::IObject> ViewManagerBase::_fetch(const IViewInfo& viewInfo,
                                                               std::uint32_t timeout) {
    // Built once and kept, because the address contains the time: the log lines below then speak
    // of the address that was requested.
    const auto uri = viewInfo.getUri();
    const auto download = std::make_shared<base::io::net::DownloaderInfo>();
    const auto result = _view->getContentManager()->loadSync({
        .uri = uri,
        .contentType = _reader->getContentType(),
        .priority = base::invoke::Priority::High,
        .timeout = timeout,
        .diskCacheType = base::cache::DiskCacheType::LongTerm,
        .downloaderInfo = download,
        .logsItsOwnFailure = true,
    });
    const std::string viewPath = viewInfo.getData().appName + "/" + viewInfo.getData().viewInfoName;
    // The reader marks a failure with its own null object, not with a null pointer. Callers of
    // `_fetch` get a plain null instead.
    if (result != _reader->getNullData()) {
        // A host whose server is down would otherwise not know that the view shows what the
        // server sent earlier.
        if (download->isStandIn()) {
            // The text goes through "%s" because an address in it may contain percent signs, which
            // would be taken for format directives.
            common::log2Warn(common::kCoreTag, "%s",
                             DescribeStandIn(*download, ServerOf(uri), viewPath).c_str());
        }
        return result;
    }
    // A body that came but could not be read has had its line from the reader.
    if (!download->message.empty() && download->code != base::io::net::DownloaderInfo::kSuccess) {
        common::log2Error(common::kCoreTag, "%s",
                          DescribeFetchFailure(*download, uri.getTextForLog(), viewPath,
                                               !viewInfo.getData().isService)
                              .c_str());
    }
    return nullptr;
}

// Both members should be empty on entry. The assignments would drop an earlier terrain or
// technique without calling its `release`, so `_removeScene` comes first.
void ViewManagerBase::_installScene(std::shared_ptr<scene::terrain::ITerrain> terrain,
                                    std::shared_ptr<graphics::effect::IEffectTechnique> technique,
                                    const builder::LensOption& lens) {
    _viewTerrain = std::move(terrain);
    _viewTechnique = std::move(technique);

    _view->getSceneManager()->setTerrain(_viewTerrain);
    // The terrain derives the camera height of each level from the lens.
    builder::SceneInfoMaker::FillCameraOption(*_view, lens);
    _viewTerrain->initialize();
    _view->setEffectTechnique(_viewTechnique);
}

// The view gets its default back before the configured part is released, so it does not keep a
// released one. Without an installed scene nothing happens, which allows repeated calls.
void ViewManagerBase::_removeScene() {
    if (_viewTechnique) _view->setEffectTechnique(_defaultTechnique);
    releaseAndDrop(_viewTechnique);
    if (_viewTerrain) _view->getSceneManager()->setTerrain(_defaultTerrain);
    releaseAndDrop(_viewTerrain);
}

void ViewManagerBase::_startManager(const std::shared_ptr<api::IApiManager>& manager) {
    addApiManager(manager);
    manager->enable();
}

// The cast yields null for a manager that is no ITouchEventListeningUi, so pass only managers that
// implement it.
void ViewManagerBase::_startTouchListener(const std::shared_ptr<api::IApiManager>& manager) {
    _startManager(manager);
    _engine->getTouchEventReceiver()->addListeningUi(
        _view->getName(), std::dynamic_pointer_cast<api::ITouchEventListeningUi>(manager));
}

// Managers that are already off are not noted and so stay off after `_enableAllManagers`. A second
// call in a row adds no duplicates. The loop walks the registry itself, so a `disable` must not
// add or remove managers.
void ViewManagerBase::_disableAllManagers() {
    for (const auto& manager : _apiManagerList) {
        if (!manager->isEnable()) continue;
        manager->disable();
        _disabledManagers.push_back(manager);
    }
}

void ViewManagerBase::_enableAllManagers() {
    // The list is emptied first and the loop runs over the old content, so an `enable` that
    // removes or disables a manager does not disturb the iteration.
    for (const auto& manager : std::exchange(_disabledManagers, {})) {
        manager->enable();
    }
}

void ViewManagerBase::_releaseAllManagers() {
    for (auto manager = _apiManagerList.rbegin(); manager != _apiManagerList.rend(); ++manager) {
        (*manager)->release();
    }
}

}  // namespace zarvo::app::config
