#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::font {
class FontRenderer;
class FtCacheContext;
}  // namespace zarvo::geometry::font

namespace zarvo::content::asset {

class IAssetAccessor;

/// Whether images of this format have a 16-bit form.
[[nodiscard]] constexpr bool GetPackablePixelFormat(image::PixelFormat format) {
    return format == image::PixelFormat::RGB || format == image::PixelFormat::RGBA;
}

/// Whether images of this format can be registered: all but the 16-bit forms themselves.
[[nodiscard]] constexpr bool GetInsertablePixelFormat(image::PixelFormat format) {
    return format != image::PixelFormat::RGB565 && format != image::PixelFormat::RGBA4444;
}

/// The process's resources that do not come from the network: files of the resource bundle, what is
/// registered under "api://" names, and the default font. Any thread may use it.
///
/// A failed lookup gives a shared null object, never a null handle; test with `isNullData`.
class AssetManager final : public base::object::ObjectBase<base::object::IObject> {
public:
    using Image = std::shared_ptr<image::ImageData>;
    using Binary = std::shared_ptr<base::container::ByteArray>;
    using Text = std::shared_ptr<const std::string>;

    struct ImageOption {
        /// Asks for the 16-bit form: RGB565 for RGB, RGBA4444 for RGBA.
        bool packing = true;

        /// The suffix that tells the two forms of an image apart.
        [[nodiscard]] std::string toString() const { return packing ? "_1" : "_0"; }
    };

    static constexpr const char* API_RESOURCE_PREFIX = "api://";
    static constexpr const char* DEFAULT_FONT_NAME = "Noto Sans KR Medium";
    static constexpr int kDefaultFontId = 1;
    /// The resources that every instance knows by number.
    inline static const std::map<int, std::string> RESOURCE_MAPPING_TABLE{
        {kDefaultFontId, "svc/fonts/Noto Sans KR Medium.otf"}};

    /// Valid until `ReleaseInstance`.
    [[nodiscard]] static AssetManager& GetInstance();
    static void ReleaseInstance();

    AssetManager();

    /// Forgets every resource, the accessor and the default font. The paths stay.
    void release();

    void setAssetAccessor(std::shared_ptr<IAssetAccessor> accessor);
    /// The first call also loads the default font, so the accessor must come first.
    void setRootPath(const std::string& path);
    void setDocumentDirectoryPath(const std::string& path);
    void setCacheDirectoryPath(const std::string& path);

    /// Each ends in "/", unless it is empty.
    [[nodiscard]] std::string getRootPath() const;
    [[nodiscard]] std::string getDocumentDirectoryPath() const;
    [[nodiscard]] std::string getCacheDirectoryPath() const;

    /// Lets resources be fetched by number. An id that is taken keeps its name.
    void addResourceIds(const std::map<int, std::string>& ids);

    /// Registers an image in both forms. False if it is unfit, or if the name is taken and `force`
    /// is off.
    bool addImageDataResource(const std::string& name, const Image& image, bool force = true);
    /// False, keeping the earlier data, if the name is taken.
    bool addBinaryResource(const std::string& name, const Binary& data);

    /// An image without a 16-bit form gives the null image when asked for packed.
    [[nodiscard]] Image getImageDataResource(const std::string& name, bool packing);
    [[nodiscard]] Image getImageDataResourceWithOption(const std::string& name, ImageOption option);
    [[nodiscard]] Image getImageDataResourceWithOption(int id, ImageOption option);

    /// With `cache`, a bundle file is read only once. One that does not exist reads as empty.
    [[nodiscard]] Binary getBinaryResource(const std::string& name, bool cache);
    [[nodiscard]] Binary getBinaryResource(int id, bool cache);
    [[nodiscard]] Text getStringResource(const std::string& name, bool cache);
    [[nodiscard]] Text getStringResource(int id, bool cache);

    /// Whether it is in memory already; the bundle is not consulted.
    [[nodiscard]] bool hasImageDataResource(const std::string& name, ImageOption option) const;
    [[nodiscard]] bool hasBinaryResource(const std::string& name) const;
    [[nodiscard]] bool hasStringResource(const std::string& name) const;

    [[nodiscard]] bool isNullData(const Image& image) const {
        return image == _nullImage || image == _nullPackedImage;
    }
    [[nodiscard]] bool isNullData(const Binary& binary) const { return binary == _nullBinary; }
    [[nodiscard]] bool isNullData(const Text& text) const { return text == _nullText; }

    /// Null before the first root path, and when the font could not be loaded.
    [[nodiscard]] std::shared_ptr<geometry::font::FontRenderer> getDefaultFont() const;
    [[nodiscard]] std::string getDefaultFontName() const { return DEFAULT_FONT_NAME; }

private:
    void _loadDefaultFont();
    /// A file of the bundle, or one added by name, possibly mapped rather than read.
    [[nodiscard]] std::shared_ptr<const base::container::ByteArray> _mapBinaryData(
        const std::string& name) const;
    bool _canReadFromBundle(const std::string& name) const;
    Binary _loadBinaryData(const std::string& name) const;
    void _loadImageData(const std::string& name);
    bool _storeImage(const std::string& key, Image image, bool force);

    const Image& _nullImageFor(ImageOption option) const {
        return option.packing ? _nullPackedImage : _nullImage;
    }

    const Image _nullImage;
    const Image _nullPackedImage;
    const Binary _nullBinary;
    const Text _nullText;

    mutable std::recursive_mutex _mutex;
    std::map<std::string, Image> _images;  ///< By name and ImageOption suffix.
    std::map<std::string, Binary> _binaries;
    std::map<std::string, Text> _texts;
    std::map<int, std::string> _resourceIds;
    std::string _rootPath;
    std::string _documentDirectory;
    std::string _cacheDirectory;
    std::shared_ptr<IAssetAccessor> _accessor;
    std::shared_ptr<geometry::font::FtCacheContext> _fontCache;
    std::shared_ptr<geometry::font::FontRenderer> _defaultFont;
    bool _triedDefaultFont = false;
};

}  // namespace zarvo::content::asset
