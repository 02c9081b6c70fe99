/*
 * Hands out renderers for named fonts, with the default font as fallback, and counts uses so that
 * idle fonts can be evicted. loadFont enters a name, tries the disk cache and otherwise starts a
 * download; _onDownloaded installs the result and then runs the waiting callbacks. The font table
 * is shared under _mutex, which must be free during calls into the cache context, because the
 * context's notice of a deleted face takes the same mutex. initialize has to run before fonts are
 * loaded.
 */
#include "zarvo/geometry/font/FontManager.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/io/PercentEncoding.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/font/FontRenderer.h"
#include "zarvo/geometry/font/FtCacheContext.h"

namespace zarvo::geometry::font {
namespace {

using base::container::ByteArray;

/// Null unless the reader's result holds a file.
std::shared_ptr<const ByteArray> bytesOf(const std::shared_ptr<base::object::IObject>& result) {
    // A null result, an object of another type and an empty array all end up as null, so callers
    // have one case to test.
    const auto bytes = std::dynamic_pointer_cast<const ByteArray>(result);
    return bytes && bytes->getLength() > 0 ? bytes : nullptr;
}

}  // namespace

FontManager::FontManager(std::unique_ptr<IFontSource> source, std::string baseAddress,
                         const FontCacheOption& option)
    : _source(std::move(source)), _baseAddress(std::move(baseAddress)), _option(option) {}

bool FontManager::initialize() {
    _context = std::make_shared<FtCacheContext>();
    _context->initialize(_option);
    // Renderers keep the context alive, and text fields keep renderers.
    _context->setFuncFaceDelete([weak = weakFrom(this)](const std::string& name) {
        if (const auto self = weak.lock()) self->_onFreetypeFaceCacheDelete(name);
    });

    _source->initialize();
    _running = true;

    const std::scoped_lock lock(_mutex);
    _defaultRenderer = _source->getDefaultFont();
    // This count of 1 is the manager's own use. Eviction also compares renderers with the default
    // one, so the font stays even if its count drops to 0.
    _fonts[_source->getDefaultFontName()] = {.renderer = _defaultRenderer, .useCount = 1};
    return true;
}

void FontManager::release() {
    // Makes a second release, or one without initialize, do nothing; without initialize _context
    // would still be null below.
    if (!std::exchange(_running, false)) return;
    _source->release();

    _onUpdate.reset();
    _downloads.clear();
    _finishing = {};
    // Must stay ahead of the lock: if this reports deleted faces, the handler locks _mutex, which
    // is not recursive.
    _context->finalize();

    const std::scoped_lock lock(_mutex);
    _fonts.clear();
}

std::shared_ptr<IFontRenderer> FontManager::getFont(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    const auto font = _fonts.find(name);
    // An entry without a renderer is still loading or has failed, so the caller gets the default
    // font and can ask again later.
    return font != _fonts.end() && font->second.renderer ? font->second.renderer : _defaultRenderer;
}

void FontManager::loadFont(const std::string& name, std::shared_ptr<FontCallback> callback) {
    // The empty name stands for the default font.
    if (!_running || name.empty()) return;

    std::unique_lock lock(_mutex);
    const auto [font, isNew] = _fonts.try_emplace(name);
    // Each call counts as one use, even when the font is already there, and needs one unrefFont in
    // return. Counting before the eviction below also protects the new entry from it.
    ++font->second.useCount;
    // The callback is not called when the font is ready at once, here or from the disk cache; the
    // caller can simply use getFont.
    if (font->second.renderer) return;
    lock.unlock();

    if (isNew) _removeCacheItemsIfSizeExceeded();
    // Only a new name looks in the disk cache. After a failed download the entry remains without a
    // renderer, so the next call goes straight to a new download.
    if (isNew && _loadFontFromDiskCache(name)) return;

    // A second request for a name that is still downloading only adds its callback to the queue,
    // since mustStart is then false.
    const auto [download, mustStart] = _downloads.try_emplace(name);
    if (callback && *callback) download->second.push_back(std::move(callback));
    // Subscribed anew each time, since a stop of the engine drops its listeners.
    _onUpdate = _source->deliverEveryUpdate();
    if (mustStart) _download(name);
}

void FontManager::cancelFontCallback(const std::string& name,
                                     const std::shared_ptr<FontCallback>& callback) {
    // Callbacks are matched by pointer, so the caller must pass the same shared pointer as to
    // loadFont. The download goes on, and the use counted by loadFont is not given back.
    if (const auto download = _downloads.find(name); download != _downloads.end()) {
        std::erase(download->second, callback);
    }
    if (_finishing.first == name) std::erase(_finishing.second, callback);
}

void FontManager::refFont(const std::string& name) {
    const std::scoped_lock lock(_mutex);
    if (const auto font = _fonts.find(name); font != _fonts.end()) ++font->second.useCount;
}

void FontManager::unrefFont(const std::string& name) {
    const std::scoped_lock lock(_mutex);
    const auto font = _fonts.find(name);
    // Stops at 0, since the unsigned count would otherwise wrap round to a huge number and the
    // font could never be evicted.
    if (font != _fonts.end() && font->second.useCount > 0) --font->second.useCount;
}

std::string FontManager::_addressOf(const std::string& name) const {
    return _baseAddress + "/" + base::io::EncodePathSegment(name) + ".otf";
}

bool FontManager::_loadFontFromDiskCache(const std::string& name) {
    return _install(name, _source->loadFromDiskCache(_addressOf(name)));
}

void FontManager::_download(const std::string& name) {
    if (common::usesDebugConsole()) {
        std::printf("download font: %s\n", name.c_str());
    } else {
        common::log2Info(common::kCoreTag, "download font: %s", common::LogText(name).c_str());
    }
    _source->load(_addressOf(name),
                  [weak = weakFrom(this), name](const std::shared_ptr<IObject>& result) {
                      if (const auto self = weak.lock()) self->_onDownloaded(name, result);
                  });
}

void FontManager::_onDownloaded(const std::string& name, const std::shared_ptr<IObject>& result) {
    const auto bytes = bytesOf(result);
    if (!bytes) {
        common::log2Error(common::kCoreTag, "font download failed[%s][%s]",
                          common::LogText(_baseAddress).c_str(), common::LogText(name).c_str());
    }
    if (!_install(name, result)) {
        common::log2Warn(common::kCoreTag,
                         "the font \"%s\" from %s cannot be used: %s; its texts are drawn in the "
                         "default font \"%s\"",
                         common::LogText(name).c_str(), common::LogText(_addressOf(name)).c_str(),
                         bytes ? "its bytes are no font" : "nothing came",
                         _source->getDefaultFontName().c_str());
    }

    // The download is over before anyone hears of it, so that a callback may start another.
    _finishing = {name, std::move(_downloads[name])};
    _downloads.erase(name);
    if (_downloads.empty()) _onUpdate.reset();

    Callbacks& callbacks = _finishing.second;
    while (!callbacks.empty()) {
        // The callback is taken off the queue before it runs, so it may cancel others, or itself,
        // without disturbing the loop. Waiters are called after a failure too.
        const auto callback = std::move(callbacks.front());
        callbacks.pop_front();
        (*callback)();
    }
}

bool FontManager::_install(const std::string& name, const std::shared_ptr<IObject>& file) {
    auto renderer = std::make_shared<FontRenderer>();
    // The context must be set first, because loading looks the face up in it.
    renderer->setFtCacheContext(_context);
    if (!renderer->loadFontFromMemory(name, bytesOf(file))) return false;

    const std::scoped_lock lock(_mutex);
    // Reached only after a successful load, so a failure leaves the entry as it was. If the entry
    // has gone meanwhile, it is made anew with a use count of 0.
    _fonts[name].renderer = std::move(renderer);
    return true;
}

void FontManager::_removeCacheItemsIfSizeExceeded() {
    std::vector<std::string> evicted;
    {
        const std::scoped_lock lock(_mutex);
        for (const auto& [name, font] : _fonts) {
            // The new font is already in the table: with maxFaces 4 and a fifth name, one eviction
            // gives 5 - 1 = 4 and the loop stops. If too few fonts are idle, the table stays above
            // the limit.
            if (_fonts.size() - evicted.size() <= _option.maxFaces) break;
            const bool isDefault = font.renderer && font.renderer == _defaultRenderer;
            if (font.useCount == 0 && !isDefault && !_downloads.contains(name)) {
                evicted.push_back(name);
            }
        }
    }
    for (const auto& name : evicted) {
        _context->removeFaceFromCache(name);
        // A font that never loaded has no face whose end could be announced.
        _onFreetypeFaceCacheDelete(name);
    }
}

void FontManager::_onFreetypeFaceCacheDelete(const std::string& name) {
    const std::scoped_lock lock(_mutex);
    // Extracting makes a repeated notice harmless, as the second finds no entry. Text that still
    // holds the renderer keeps a valid object, but one without a context, which finds no glyphs.
    const auto font = _fonts.extract(name);
    if (font && font.mapped().renderer) font.mapped().renderer->release();
}

}  // namespace zarvo::geometry::font
