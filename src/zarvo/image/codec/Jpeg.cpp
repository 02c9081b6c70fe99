/*
 * Reads JPEG files with the TurboJPEG calls and writes them with the plain libjpeg ones. Probing
 * and decoding both open a handle and go through readInfo(); decoding then fills the image in the
 * format that the image has. EncodeJpeg() drives a JpegWriter, where getFile() follows a
 * successful write() and abandon() a failed one, because libjpeg's errors come back as a jump and
 * not as an exception.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <jpeglib.h>
#include <turbojpeg.h>

#include "zarvo/image/codec/Codecs.h"

namespace zarvo::image::codec {
namespace {

using common::kCoreTag;
using common::log2Error;

struct DecompressorDeleter {
    void operator()(tjhandle handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDeleter>;

struct JpegInfo {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorSpace = 0;
};

std::optional<JpegInfo> readInfo(const Decompressor& decompressor, Bytes file) {
    JpegInfo info;
    const int status =
        tjDecompressHeader3(decompressor.get(), file.data(), file.size(), &info.width, &info.height,
                            &info.subsampling, &info.colorSpace);
    // A stream of nothing but tables succeeds without giving a size.
    if (status != 0 || info.width <= 0 || info.height <= 0) return std::nullopt;
    return info;
}

// Other colour spaces, such as CMYK, still get a size in the header but no pixel format, which is
// what makes decodeFile() turn them down.
PixelFormat naturalFormat(int colorSpace) {
    switch (colorSpace) {
        case TJCS_RGB:
        case TJCS_YCbCr: return PixelFormat::RGB;
        case TJCS_GRAY: return PixelFormat::Gray;
        default:
            log2Error(kCoreTag, "unsupport jpeg color space %d", colorSpace);
            return PixelFormat::None;
    }
}

// The image, not the file, decides: TurboJPEG converts, so a grey file can fill an RGB image. For
// Alpha the grey values are stored as they are.
std::optional<TJPF> readFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray:
        case PixelFormat::Alpha: return TJPF_GRAY;
        case PixelFormat::RGB: return TJPF_RGB;
        default: return std::nullopt;
    }
}

bool logLibraryError() {
    log2Error(kCoreTag, "%s", tjGetErrorStr());
    return false;
}

/// libjpeg's state for writing one progressive file into memory.
class JpegWriter {
public:
    JpegWriter() {
        _jpeg.err = jpeg_std_error(&_errors);
        // Both pointers must be set before jpeg_create_compress(), which keeps them while it
        // clears the rest. This one leads the error handler from libjpeg's struct back to the
        // writer.
        _jpeg.client_data = this;
        // The standard handler would end the process.
        _errors.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<JpegWriter*>(jpeg->client_data)->_onError, 1);
        };
    }
    // A copy would keep pointers into the first object and free the same block twice.
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter() {
        jpeg_destroy_compress(&_jpeg);
        std::free(_file);
    }

    /// libjpeg reports an error by jumping back here, so no local may have a destructor.
    bool write(const ImageData& image, int quality) {
        if (setjmp(_onError)) return false;

        jpeg_create_compress(&_jpeg);
        _jpeg.image_width = image.getWidth();
        _jpeg.image_height = image.getHeight();
        _jpeg.input_components = 3;
        _jpeg.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space and reset quality and scans, so this call comes
        // after the former is set and before the two that follow.
        jpeg_set_defaults(&_jpeg);
        jpeg_set_quality(&_jpeg, quality, /*force_baseline=*/TRUE);
        jpeg_simple_progression(&_jpeg);

        jpeg_mem_dest(&_jpeg, &_file, &_fileLength);
        jpeg_start_compress(&_jpeg, /*write_all_tables=*/TRUE);
        while (_jpeg.next_scanline < _jpeg.image_height) {
            auto* row = const_cast<JSAMPROW>(image.getPixel(0, _jpeg.next_scanline));
            jpeg_write_scanlines(&_jpeg, &row, 1);
        }
        jpeg_finish_compress(&_jpeg);
        return true;
    }

    std::vector<std::uint8_t> getFile() const { return {_file, _file + _fileLength}; }

    /// Ends a failed write and says what went wrong.
    std::string abandon() {
        // Growing moves the block, and only this tells where to, so that it can be freed.
        if (_file) _jpeg.dest->term_destination(&_jpeg);

        char message[JMSG_LENGTH_MAX];
        _errors.format_message(reinterpret_cast<j_common_ptr>(&_jpeg), message);
        return message;
    }

private:
    jpeg_compress_struct _jpeg{};
    jpeg_error_mgr _errors{};
    // Marks a place in write() and is worthless once that returns, so a libjpeg call that can
    // raise an error belongs inside write().
    std::jmp_buf _onError{};
    // Allocated by libjpeg and freed by the destructor. During a write this pointer and the length
    // can lag behind the real block; finishing or abandon() brings them up to date.
    unsigned char* _file = nullptr;
    unsigned long _fileLength = 0;
};

}  // namespace

void ProbeJpeg(ImageHeader& header, Bytes file) {
    const Decompressor decompressor(tjInitDecompress());
    if (!decompressor) return;

    const auto info = readInfo(decompressor, file);
    if (!info) {
        log2Error(kCoreTag, "invalid jpeg header, %s", tjGetErrorStr());
        return;
    }
    header = {static_cast<std::uint32_t>(info->width), static_cast<std::uint32_t>(info->height),
              naturalFormat(info->colorSpace), ImageFormat::JPEG};
}

bool DecodeJpeg(ImageData& image, Bytes file) {
    const Decompressor decompressor(tjInitDecompress());
    const auto info = decompressor ? readInfo(decompressor, file) : std::nullopt;
    if (!info) return logLibraryError();

    const auto format = readFormat(image.getPixelFormat());
    if (!format) {
        log2Error(kCoreTag, "unsupported jpeg pixel format: %d",
                  static_cast<int>(image.getPixelFormat()));
        return false;
    }
    if (!CheckSize(image, {info->width, info->height})) return false;

    // Without a limit, a small file of countless progressive scans holds a worker for minutes.
    const int status =
        tjDecompress2(decompressor.get(), file.data(), file.size(), image.getBuffer(), info->width,
                      static_cast<int>(image.getLineByteLength()), info->height, *format,
                      TJFLAG_FASTDCT | TJFLAG_LIMITSCANS);
    // TurboJPEG also returns non-zero for mere warnings, such as data that ends early, so a partly
    // decoded file counts as failed.
    return status == 0 || logLibraryError();
}

std::vector<std::uint8_t> EncodeJpeg(const ImageData& image, int quality) {
    if (image.getPixelFormat() != PixelFormat::RGB) {
        throw std::logic_error("only an RGB image can be encoded as JPEG");
    }
    // getFile() and abandon() both return copies, so the result and the message outlive the writer
    // and its block.
    JpegWriter writer;
    if (!writer.write(image, quality)) throw std::logic_error(writer.abandon());
    return writer.getFile();
}

}  // namespace zarvo::image::codec
