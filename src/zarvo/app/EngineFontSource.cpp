/*
 * Supplies fonts from two places: the default font from the process-wide asset manager, and others
 * by address through a content manager created in `initialize`. Loads queued with `load` are
 * delivered when that manager's `excute` runs, which `deliverEveryUpdate` ties to the engine's
 * Update event. `initialize` therefore has to come before loading or subscribing, and `release`
 * ends the use of the manager.
 */
#include "zarvo/app/EngineFontSource.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/content/factory/ReaderFactory.h"
#include "zarvo/geometry/font/FontRenderer.h"

namespace zarvo::app {
namespace {

using base::cache::DiskCacheSpec;

constexpr const char* kContentType = "font";
/// A font with every script of a language runs to tens of megabytes.
constexpr std::uint32_t kMaxFontLength = 64 << 20;
constexpr std::uint32_t kDownloadTimeoutMilliseconds = 30000;
// `excute` runs inside the engine's update, so time spent there comes out of the frame.
constexpr std::uint32_t kFrameBudgetMilliseconds = 1;

// The device class is clamped before the cast, so an out-of-range value still gives a cache size:
// -1 becomes 0, and anything above `Large` becomes `Large`.
content::ContentManagerOption contentOptionFor(const AppInfo& info) {
    const int sizeClass = std::clamp(info.deviceClass, 0, static_cast<int>(DiskCacheSpec::Large));
    return {.downloaderCount = 1,
            .networkThreadCount = 1,
            .readerWorkerCount = 1,
            .memoryCacheCapacity = 0,
            .reservedOption5 = 1,
            .reservedOption6 = 1,
            .diskCacheSaveFrequency = 1,
            .diskCacheSpec = static_cast<DiskCacheSpec>(sizeClass)};
}

// Shared by the disk lookup and the download. If their address or cache type differed, a lookup
// could miss a file that a download had stored.
content::LoadingOption fontFileAt(const std::string& address) {
    return {.uri = address,
            .contentType = kContentType,
            .priority = base::invoke::Priority::High,
            .timeout = kDownloadTimeoutMilliseconds,
            .diskCacheType = base::cache::DiskCacheType::LongTerm,
            .maxBodyLength = kMaxFontLength};
}

}  // namespace

EngineFontSource::EngineFontSource(IAppEngine& engine) : _engine(engine) {}

EngineFontSource::~EngineFontSource() = default;

void EngineFontSource::initialize() {
    _contentManager =
        content::factory::CreateAsyncContentManager(contentOptionFor(_engine.getAppInfo()));
    _contentManager->initialize();
    _contentManager->setExcutionTime(kFrameBudgetMilliseconds);
    _reader = content::factory::ReaderFactory::CreateFontTypeReader(kContentType);
    _contentManager->addTypeReader(_reader);
}

void EngineFontSource::release() {
    // Emptying the member first makes a second call, or one without `initialize`, return before
    // `_reader` is used.
    const auto contentManager = std::exchange(_contentManager, nullptr);
    if (!contentManager) return;
    contentManager->release();
    contentManager->removeTypeReader(kContentType);
    // Comes last, once the content manager has been released and no longer has the reader
    // registered.
    _reader->release();
}

// Does not involve the content manager, so it needs no `initialize`.
std::shared_ptr<geometry::font::FontRenderer> EngineFontSource::getDefaultFont() const {
    return content::asset::AssetManager::GetInstance().getDefaultFont();
}

std::string EngineFontSource::getDefaultFontName() const {
    return content::asset::AssetManager::GetInstance().getDefaultFontName();
}

std::shared_ptr<base::object::IObject> EngineFontSource::loadFromDiskCache(
    const std::string& address) {
    return _contentManager->loadSyncFromDiskCache(fontFileAt(address));
}

void EngineFontSource::load(const std::string& address, Completion completion) {
    _contentManager->load(fontFileAt(address), std::move(completion));
}

base::event::Subscription EngineFontSource::deliverEveryUpdate() {
    // The listener captures its own reference, which keeps the content manager alive even after
    // `release` empties the member. It takes the pointer as it is now, so subscribing before
    // `initialize` would capture null.
    return _engine.subscribe(EngineEvent::Update,
                             [contentManager = _contentManager] { contentManager->excute(); });
}

}  // namespace zarvo::app
