/*
 * Reads PNG headers and pixels from memory, and encodes images back to PNG bytes, through libpng.
 * Probing and decoding share the simplified reader: opening parses the header, and a later finish
 * call delivers the pixels in the format requested in between. Encoding uses the row-based writer,
 * whose errors arrive as a long jump. The format to decode to comes from the caller's image, not
 * from the file.
 */
#include <csetjmp>
#include <new>
#include <optional>
#include <stdexcept>

#include <png.h>

#include "zarvo/image/codec/Codecs.h"

namespace zarvo::image::codec {
namespace {

using common::kCoreTag;
using common::log2Error;

/// A file opened with libpng's simplified reader.
struct PngReader {
    // libpng refuses an image whose version is not set, so this must precede open().
    PngReader() { png.version = PNG_IMAGE_VERSION; }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png); }

    // Reads only what precedes the pixels. libpng keeps the pointer, so the file's bytes must
    // outlive the finish call in DecodePng.
    bool open(Bytes file) {
        return png_image_begin_read_from_memory(&png, file.data(), file.size());
    }

    png_image png{};
};

// Palette files count as the colours they expand to. A 16-bit file carries libpng's linear flag,
// matches no case and gives None.
PixelFormat naturalFormat(png_uint_32 nativeFormat) {
    switch (nativeFormat) {
        case PNG_FORMAT_GRAY: return PixelFormat::Gray;
        case PNG_FORMAT_GA: return PixelFormat::GrayAlpha;
        case PNG_FORMAT_RGB:
        case PNG_FORMAT_RGB_COLORMAP: return PixelFormat::RGB;
        case PNG_FORMAT_RGBA:
        case PNG_FORMAT_RGBA_COLORMAP: return PixelFormat::RGBA;
        default:
            log2Error(kCoreTag, "unsupport png pixel format: %d", static_cast<int>(nativeFormat));
            return PixelFormat::None;
    }
}

// PNG_FORMAT_GRAY is itself 0, so failure needs the optional and cannot be signalled by zero.
std::optional<png_uint_32> readFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray:
        case PixelFormat::Alpha: return PNG_FORMAT_GRAY;
        case PixelFormat::GrayAlpha: return PNG_FORMAT_GA;
        case PixelFormat::RGB: return PNG_FORMAT_RGB;
        case PixelFormat::RGBA: return PNG_FORMAT_RGBA;
        case PixelFormat::Gray16: return PNG_FORMAT_LINEAR_Y;
        default: return std::nullopt;
    }
}

/// Editors leave any colour under zero alpha, and filtering would smear it into the edges.
void whitenTransparentPixels(ImageData& image) {
    // The pointer steps by 4 and stops only on equality, so the length must be a multiple of 4. A
    // pixel (12, 40, 7, 0) becomes (255, 255, 255, 0).
    std::uint8_t* const end = image.getBuffer() + image.getLength();
    for (std::uint8_t* pixel = image.getBuffer(); pixel != end; pixel += 4) {
        if (pixel[3] == 0) pixel[0] = pixel[1] = pixel[2] = 255;
    }
}

struct SampleLayout {
    int colorType = PNG_COLOR_TYPE_GRAY;
    int bitDepth = 8;
};

SampleLayout writeLayout(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray:
        case PixelFormat::Alpha: return {PNG_COLOR_TYPE_GRAY, 8};
        case PixelFormat::GrayAlpha: return {PNG_COLOR_TYPE_GRAY_ALPHA, 8};
        case PixelFormat::RGB: return {PNG_COLOR_TYPE_RGB, 8};
        case PixelFormat::RGBA: return {PNG_COLOR_TYPE_RGB_ALPHA, 8};
        // PNG has no counterpart for the two packed formats, so their two bytes per pixel travel
        // unchanged as one 16-bit gray sample. The file does not record which format they were.
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::Gray16: return {PNG_COLOR_TYPE_GRAY, 16};
        case PixelFormat::None: break;
    }
    throw std::logic_error("unknown png pixel format");
}

/// libpng's state for writing one file into memory.
class PngWriter {
public:
    PngWriter() {
        if (!_png) throw std::logic_error("png_create_write_struct_failed");
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&_png, &_info); }

    /// libpng reports an error by jumping back here, so no local may have a destructor.
    bool write(const ImageData::Size& size, const SampleLayout& layout, png_bytep* rows) {
        if (!_info) return false;
        // Returns 0 when set and nonzero after a libpng error. It has to precede the calls below,
        // which may jump to it.
        if (setjmp(png_jmpbuf(_png))) return false;

        png_set_IHDR(_png, _info, size.width, size.height, layout.bitDepth, layout.colorType,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The empty flush is needed: given null, libpng would fall back to its own, which treats
        // the io pointer, here this writer, as a FILE*.
        png_set_write_fn(_png, this, &_OnData, [](png_structp) {});
        png_set_rows(_png, _info, rows);
        png_write_png(_png, _info, PNG_TRANSFORM_IDENTITY, nullptr);
        return true;
    }

    std::vector<std::uint8_t> takeFile() { return std::move(_file); }

private:
    static void _OnData(png_structp png, png_bytep data, std::size_t length) {
        auto& file = static_cast<PngWriter*>(png_get_io_ptr(png))->_file;
        try {
            file.insert(file.end(), data, data + length);
            return;
        } catch (const std::bad_alloc&) {
            // An exception cannot pass through libpng, nor its jump through a handler.
        }
        // Does not return: it jumps to the setjmp in write(), which then reports false.
        png_error(png, "Write Error");
    }

    png_structp _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Built from _png, so it must stay declared after it.
    png_infop _info = png_create_info_struct(_png);
    std::vector<std::uint8_t> _file;
};

}  // namespace

void ProbePng(ImageHeader& header, Bytes file) {
    PngReader reader;
    if (!reader.open(file)) return;
    const png_image& png = reader.png;
    header = {png.width, png.height, naturalFormat(png.format), ImageFormat::PNG};
}

bool DecodePng(ImageData& image, Bytes file) {
    PngReader reader;
    if (!reader.open(file)) {
        log2Error(kCoreTag, "png_image_begin_read_from_memory error");
        return false;
    }
    const auto format = readFormat(image.getPixelFormat());
    if (!format) {
        log2Error(kCoreTag, "png decoder: unsupported pixel format: %d",
                  static_cast<int>(image.getPixelFormat()));
        return false;
    }
    // Until it is overwritten below, png.format describes the file. The alpha test relies on that
    // and must come first.
    png_image& png = reader.png;
    if (!CheckSize(image, {png.width, png.height})) return false;

    // To drop the alpha, libpng composes the file over whatever the buffer holds.
    if (png.format & ~*format & PNG_FORMAT_FLAG_ALPHA) image.clear();

    png.format = *format;
    // libpng counts the stride in components, not bytes: a Gray16 line of 512 bytes gives 512 / 2
    // = 256.
    const auto stride = static_cast<png_int_32>(image.getLineByteLength() /
                                                PNG_IMAGE_PIXEL_COMPONENT_SIZE(*format));
    if (!png_image_finish_read(&png, nullptr, image.getBuffer(), stride, nullptr)) {
        log2Error(kCoreTag, "png_image_finish_read error");
        return false;
    }
    if (image.getPixelFormat() == PixelFormat::RGBA) whitenTransparentPixels(image);
    return true;
}

std::vector<std::uint8_t> EncodePng(const ImageData& image, bool flip) {
    const SampleLayout layout = writeLayout(image.getPixelFormat());

    // Lives here and not in write(), where a jump would skip its destructor. With 3 rows and flip,
    // the pointers run 2, 1, 0.
    std::vector<png_bytep> rows(image.getHeight());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng only reads the rows when it applies no transform.
        rows[y] = const_cast<png_bytep>(image.getPixel(0, flip ? rows.size() - 1 - y : y));
    }

    PngWriter writer;
    if (!writer.write(image.getSize(), layout, rows.data())) {
        throw std::logic_error("png_create_info_struct_failed");
    }
    return writer.takeFile();
}

}  // namespace zarvo::image::codec
