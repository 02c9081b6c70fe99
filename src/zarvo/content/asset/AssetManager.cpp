/*
 * Hands out images, byte arrays and texts by name or number, reading them from the bundle when its
 * maps lack them. The accessor must be set before `setRootPath`, which passes the path on to it
 * and tries to load the default font. A resource that cannot be had gives a shared null object,
 * which callers must leave unchanged, instead of a null pointer. `_mutex` guards the state, and
 * has to be recursive, since public methods call each other while holding it. After `release`, the
 * paths and null objects remain, but the accessor and the ids must be given again.
 */
#include "zarvo/content/asset/AssetManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "zarvo/base/io/Uri.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/asset/IAssetAccessor.h"
#include "zarvo/geometry/font/FontRenderer.h"
#include "zarvo/geometry/font/FtCacheContext.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::content::asset {
namespace {

using common::kCoreTag;
using common::log2Error;
using common::log2Info;
using image::ImageData;
using image::PixelFormat;

// The image map is keyed by the name followed by the option's `toString`, so storing and looking
// up must both build the key this way.
constexpr AssetManager::ImageOption kUnpacked{.packing = false};
constexpr AssetManager::ImageOption kPacked{.packing = true};
constexpr geometry::font::FontCacheOption kDefaultFontCache{
    .maxFaces = 10, .maxSizes = 20, .maxBytes = 8192};

// Guards the making and destroying of the instance, not its use: the reference from `GetInstance`
// must not be used after `ReleaseInstance`.
std::mutex instanceMutex;
std::unique_ptr<AssetManager> instance;

std::string WithEndSlash(std::string path) {
    base::io::Uri::CheckEndSlash(&path);
    return path;
}

/// Names come from the server's configuration, which must not reach files outside the bundle.
bool StaysInsideBundle(const std::string& name) {
    const std::filesystem::path path(name);
    // Parts are compared whole, so `a..b.png` passes and `img/../x` does not. A NUL is refused
    // because functions that take C strings would stop there and open another name than the one
    // tested.
    return name.find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

std::shared_ptr<ImageData> MakeNullImage() {
    auto image = std::make_shared<ImageData>(1, 1, PixelFormat::RGBA);
    image->clear();
    return image;
}

std::shared_ptr<ImageData> Pack(const ImageData& source) {
    // Anything but RGB is handled as RGBA, so the caller must first ask `GetPackablePixelFormat`.
    // Both results use 16 bits a pixel: the pixels of a 256 x 256 RGBA image shrink from 262144
    // bytes to 131072.
    const bool opaque = source.getPixelFormat() == PixelFormat::RGB;
    auto packed = std::make_shared<ImageData>(source.getSize(),
                                              opaque ? PixelFormat::RGB565 : PixelFormat::RGBA4444);
    if (opaque) {
        image::PixelFormatConverter::RGBtoRGB565(packed.get(), source);
    } else {
        image::PixelFormatConverter::RGBAtoRGBA4444(packed.get(), source);
    }
    return packed;
}

std::shared_ptr<ImageData> Decode(const base::container::ByteArray& file, const std::string& path) {
    // The header comes first, because the image that `decode` fills is made from it.
    const auto header = image::ImageDecoder::decodeHeader(file, file.getLength());
    if (header.imageFormat == image::ImageFormat::None || header.pixelFormat == PixelFormat::None) {
        log2Error(kCoreTag, "invalid asset image header : %s", common::LogText(path).c_str());
        return nullptr;
    }
    auto decoded = std::make_shared<ImageData>(header);
    const bool succeeded =
        image::ImageDecoder::decode(decoded.get(), file, header.imageFormat, file.getLength());
    return succeeded ? decoded : nullptr;
}

}  // namespace

AssetManager& AssetManager::GetInstance() {
    const std::scoped_lock lock(instanceMutex);
    if (!instance) {
        instance = std::make_unique<AssetManager>();
        // An instance made after `ReleaseInstance` gets the table again. `release` alone leaves no
        // ids, and lookups by id then give null objects.
        instance->addResourceIds(RESOURCE_MAPPING_TABLE);
    }
    return *instance;
}

void AssetManager::ReleaseInstance() {
    const std::scoped_lock lock(instanceMutex);
    if (instance) instance->release();
    instance.reset();
    log2Info(kCoreTag, "AssetManager destroyed.");
}

AssetManager::AssetManager()
    : _nullImage(MakeNullImage()),
      _nullPackedImage(MakeNullImage()),
      _nullBinary(std::make_shared<base::container::ByteArray>()),
      _nullText(std::make_shared<std::string>()) {}

void AssetManager::release() {
    const std::scoped_lock lock(_mutex);
    _triedDefaultFont = false;
    // Dropped before the font cache that it was given is finalized below.
    _defaultFont.reset();
    _images.clear();
    _binaries.clear();
    _texts.clear();
    _resourceIds.clear();
    _accessor.reset();
    if (_fontCache) _fontCache->finalize();
}

void AssetManager::setAssetAccessor(std::shared_ptr<IAssetAccessor> accessor) {
    const std::scoped_lock lock(_mutex);
    _accessor = std::move(accessor);
}

void AssetManager::setRootPath(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _rootPath = WithEndSlash(path);
    // Without an accessor the path is kept but passed to nobody, and `setAssetAccessor` does not
    // make up for it later.
    if (_accessor) _accessor->setRootPath(_rootPath);
    // One attempt is made, whether it succeeds or not, until `release` clears the flag.
    if (!std::exchange(_triedDefaultFont, true)) _loadDefaultFont();
}

void AssetManager::setDocumentDirectoryPath(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _documentDirectory = WithEndSlash(path);
}

void AssetManager::setCacheDirectoryPath(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _cacheDirectory = WithEndSlash(path);
}

std::string AssetManager::getRootPath() const {
    const std::scoped_lock lock(_mutex);
    return _rootPath;
}

std::string AssetManager::getDocumentDirectoryPath() const {
    const std::scoped_lock lock(_mutex);
    return _documentDirectory;
}

std::string AssetManager::getCacheDirectoryPath() const {
    const std::scoped_lock lock(_mutex);
    return _cacheDirectory;
}

void AssetManager::addResourceIds(const std::map<int, std::string>& ids) {
    const std::scoped_lock lock(_mutex);
    // `insert` leaves ids that are already present as they are, so the first name given for an id
    // stays.
    _resourceIds.insert(ids.begin(), ids.end());
}

// Stores the image itself and, if its format allows, a packed copy under a second key. Without
// `force`, a copy that is already there stays and makes the result false, though the other one may
// still have been stored.
bool AssetManager::addImageDataResource(const std::string& name, const Image& image, bool force) {
    if (!image) {
        log2Error(kCoreTag, "asset manager error: invalid image data");
        return false;
    }
    // Nothing could be drawn of it, and a packed copy of no size cannot be made.
    if (image->getWidth() == 0 || image->getHeight() == 0) {
        log2Error(kCoreTag, "asset manager error: image %s has no pixels (%u x %u)",
                  common::LogText(name).c_str(), image->getWidth(), image->getHeight());
        return false;
    }
    const PixelFormat format = image->getPixelFormat();
    if (!GetInsertablePixelFormat(format)) {
        log2Error(kCoreTag, "asset manager error: unsupported pixel format %d",
                  static_cast<int>(format));
        return false;
    }

    const std::scoped_lock lock(_mutex);
    bool stored = _storeImage(name + kUnpacked.toString(), image, force);
    if (!stored) {
        log2Error(kCoreTag, "asset manager error: image %s is already exists. caching failed.",
                  common::LogText(name).c_str());
    }
    if (GetPackablePixelFormat(format) &&
        !_storeImage(name + kPacked.toString(), Pack(*image), force)) {
        log2Error(kCoreTag,
                  "asset manager error: packed image %s is already exists. caching failed.",
                  common::LogText(name).c_str());
        stored = false;
    }
    return stored;
}

bool AssetManager::addBinaryResource(const std::string& name, const Binary& data) {
    const std::scoped_lock lock(_mutex);
    // Null data is refused before the map is touched, and a name already present keeps its old
    // data.
    return data && _binaries.try_emplace(name, data).second;
}

AssetManager::Image AssetManager::getImageDataResource(const std::string& name, bool packing) {
    return getImageDataResourceWithOption(name, {.packing = packing});
}

AssetManager::Image AssetManager::getImageDataResourceWithOption(const std::string& name,
                                                                 ImageOption option) {
    const std::scoped_lock lock(_mutex);
    const std::string key = name + option.toString();
    // Loading adds to `_images` or, if it fails, leaves it alone, so the map is searched
    // afterwards in either case. A failure is not remembered, and the next request tries again.
    if (!_images.contains(key) && _canReadFromBundle(name)) _loadImageData(name);

    const auto found = _images.find(key);
    return found != _images.end() ? found->second : _nullImageFor(option);
}

AssetManager::Image AssetManager::getImageDataResourceWithOption(int id, ImageOption option) {
    const std::scoped_lock lock(_mutex);
    const auto found = _resourceIds.find(id);
    return found != _resourceIds.end() ? getImageDataResourceWithOption(found->second, option)
                                       : _nullImageFor(option);
}

AssetManager::Binary AssetManager::getBinaryResource(const std::string& name, bool cache) {
    const std::scoped_lock lock(_mutex);
    const auto found = _binaries.find(name);
    Binary binary = found != _binaries.end() ? found->second : _loadBinaryData(name);
    if (!binary) return _nullBinary;

    if (cache) _binaries.try_emplace(name, binary);
    // A cached array is shared together with its position, so it is rewound for the next reader.
    // Two callers that read it by turns would move each other's position.
    binary->setPosition(0);
    return binary;
}

AssetManager::Binary AssetManager::getBinaryResource(int id, bool cache) {
    const std::scoped_lock lock(_mutex);
    const auto found = _resourceIds.find(id);
    return found != _resourceIds.end() ? getBinaryResource(found->second, cache) : _nullBinary;
}

AssetManager::Text AssetManager::getStringResource(const std::string& name, bool cache) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _texts.find(name); found != _texts.end()) return found->second;

    // Goes straight to the bundle, so bytes added with `addBinaryResource` are not found here.
    const Binary file = _loadBinaryData(name);
    if (!file) return _nullText;
    Text text = std::make_shared<std::string>(file->text());
    if (cache) _texts.emplace(name, text);
    return text;
}

AssetManager::Text AssetManager::getStringResource(int id, bool cache) {
    const std::scoped_lock lock(_mutex);
    const auto found = _resourceIds.find(id);
    return found != _resourceIds.end() ? getStringResource(found->second, cache) : _nullText;
}

bool AssetManager::hasImageDataResource(const std::string& name, ImageOption option) const {
    const std::scoped_lock lock(_mutex);
    // Looks at what is cached and loads nothing, so an image of the bundle that nobody has asked
    // for yet gives false.
    return _images.contains(name + option.toString());
}

bool AssetManager::hasBinaryResource(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    return _binaries.contains(name);
}

bool AssetManager::hasStringResource(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    return _texts.contains(name);
}

std::shared_ptr<geometry::font::FontRenderer> AssetManager::getDefaultFont() const {
    const std::scoped_lock lock(_mutex);
    // Null until a font is loaded, unlike the resource getters, which give a null object.
    return _defaultFont;
}

// The font cache is optional: if it fails to initialize, the font is loaded without it.
// `kDefaultFontId` must be in the table, since `at` throws otherwise and nothing here catches it.
void AssetManager::_loadDefaultFont() {
    _fontCache = std::make_shared<geometry::font::FtCacheContext>();
    if (!_fontCache->initialize(kDefaultFontCache)) _fontCache.reset();

    // The font is large and labels use few of its glyphs, so it stays on disk where it can.
    const std::string& name = RESOURCE_MAPPING_TABLE.at(kDefaultFontId);
    const auto file = _mapBinaryData(name);
    if (!file || file->getLength() == 0) return;
    const auto font = std::make_shared<geometry::font::FontRenderer>();
    if (_fontCache) font->setFtCacheContext(_fontCache);
    if (font->loadFontFromMemory(name, file)) _defaultFont = font;
}

bool AssetManager::_canReadFromBundle(const std::string& name) const {
    // A true result implies an accessor, which the loaders below then use without a test. Names
    // that contain `API_RESOURCE_PREFIX` are not looked for in the bundle, so they have to be
    // added.
    return _accessor && name.find(API_RESOURCE_PREFIX) == std::string::npos &&
           StaysInsideBundle(name);
}

std::shared_ptr<const base::container::ByteArray> AssetManager::_mapBinaryData(
    const std::string& name) const {
    // Bytes added or cached under this name come before the bundle's file.
    if (const auto found = _binaries.find(name); found != _binaries.end()) return found->second;
    if (!_canReadFromBundle(name)) return nullptr;
    std::string path;
    try {
        path = _accessor->getAssetPath(name);
        return _accessor->mapAssetChunk(path);
    } catch (const std::exception&) {
        log2Error(kCoreTag, "invalid asset chunk: %s", common::LogText(path).c_str());
        return nullptr;
    }
}

// Neither searches nor fills the maps; that is left to the callers. Null stands for a refused name
// as well as for a read that threw.
AssetManager::Binary AssetManager::_loadBinaryData(const std::string& name) const {
    if (!_canReadFromBundle(name)) return nullptr;
    std::string path;
    try {
        path = _accessor->getAssetPath(name);
        return _accessor->getAssetChunk(path);
    } catch (const std::exception&) {
        log2Error(kCoreTag, "invalid asset chunk: %s", common::LogText(path).c_str());
        return nullptr;
    }
}

// The caller must hold the lock and have checked `_canReadFromBundle`.
void AssetManager::_loadImageData(const std::string& name) {
    std::string path;
    try {
        path = _accessor->getAssetPath(name);
        const Binary file = _accessor->getAssetChunk(path);
        // A null file becomes an empty array, because `Decode` takes a reference.
        if (const Image image = Decode(file ? *file : *_nullBinary, path)) {
            addImageDataResource(name, image);
        }
    } catch (const std::exception&) {
        log2Error(kCoreTag, "invalid asset path: %s", common::LogText(path).c_str());
    }
}

bool AssetManager::_storeImage(const std::string& key, Image image, bool force) {
    // When `force` replaces an entry, images handed out earlier stay alive through their own
    // pointers.
    if (!force && _images.contains(key)) return false;
    _images[key] = std::move(image);
    return true;
}

}  // namespace zarvo::content::asset
