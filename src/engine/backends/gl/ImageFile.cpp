/*
 * Reads PNG and JPEG files into premultiplied images, reduced on the way, and writes PNGs.
 * `readImage` measures the file and picks the decoder, and both decoders pass their pixels through
 * `reduce`. A plain PNG is decoded and reduced strip by strip, while an interlaced one and a JPEG
 * are first held at full size. Damage found while decoding gives no image rather than part of one.
 */
#include "engine/backends/gl/ImageFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <png.h>
#include <turbojpeg.h>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int kRowsPerStrip = 16;

Image reduce(Image image, const Reduction& reduction) {
    // Multiplying by alpha comes first, so that the hidden colours of transparent pixels do not
    // bleed in when halving. The threshold comes before the halvings, which then soften the
    // silhouette's edge.
    for (Color& pixel : image.pixels()) {
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : premultiply(pixel);
    }
    if (reduction.silhouetteThreshold) image.makeSilhouette(*reduction.silhouetteThreshold);
    for (int i = 0; i < reduction.halvings; ++i) image = image.halved();
    return image;
}

/// Gives a PNG's rows as RGBA, from the top.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : unread_(bytes) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool start() {
        // `info_` is also null when `png_` could not be made, so one check covers both.
        return info_ && attempt([this] {
                   png_set_read_fn(png_, &unread_, take);
                   png_read_info(png_, info_);
                   // Palette, grey and 16-bit files all end up as four bytes a pixel, and those
                   // without alpha are filled in as opaque.
                   png_set_expand(png_);
                   png_set_strip_16(png_);
                   png_set_gray_to_rgb(png_);
                   png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
                   passes_ = png_set_interlace_handling(png_);
                   png_read_update_info(png_, info_);
               });
    }

    /// An interlaced picture can only be read whole.
    bool isInterlaced() const { return passes_ > 1; }

    bool read(Image& strip) {
        return attempt([this, &strip] {
            // Each pass goes over the same rows again, since libpng adds its pixels to what the
            // earlier passes left there.
            for (int row = 0; row < passes_ * strip.height(); ++row) {
                png_read_row(png_, &strip.row(row % strip.height()).front().r, nullptr);
            }
        });
    }

private:
    /// libpng reports damage by a long jump, so `calls` must hold nothing that has a destructor.
    template <class Calls>
    bool attempt(Calls calls) {
        // The jump target is valid only while this call runs, so each group of libpng calls sets
        // its own.
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        calls();
        return true;
    }

    static void take(png_structp png, png_bytep out, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > unread.size()) png_error(png, "cut short");
        unread.remove_prefix(unread.copy(reinterpret_cast<char*>(out), count));
    }
    static void giveUp(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    std::string_view unread_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
};

std::optional<Image> readPng(std::string_view bytes, int width, int height, const Reduction& reduction) {
    PngReader reader(bytes);
    if (!reader.start()) return std::nullopt;

    // Matches repeated rounding up: 5 halved twice is (4 >> 2) + 1 = 2, as in 5, 3, 2.
    const auto reduced = [&reduction](int side) { return ((side - 1) >> reduction.halvings) + 1; };
    Image image(reduced(width), reduced(height));
    auto out = image.pixels().begin();
    // A full strip's height is a multiple of what the halvings divide by, so strips reduce as the
    // whole would: with 2 halvings, 64 rows become 16. Only the last strip may be shorter.
    const int rows = reader.isInterlaced() ? height : kRowsPerStrip << reduction.halvings;
    for (int top = 0; top < height; top += rows) {
        Image strip(width, std::min(rows, height - top));
        if (!reader.read(strip)) return std::nullopt;
        strip = reduce(std::move(strip), reduction);
        out = std::ranges::copy(strip.pixels(), out).out;
    }
    return image;
}

std::optional<Image> readJpeg(std::string_view bytes, int width, int height, const Reduction& reduction) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    Image image(width, height);
    // The decoder fills in an opaque alpha, so `reduce` leaves the colours as they are. The pitch
    // of 0 means rows without padding.
    if (tjDecompress2(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      &image.pixels().front().r, width, 0, height, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
        return std::nullopt;
    }
    return reduce(std::move(image), reduction);
}

}  // namespace

std::optional<Image> readImage(const std::string& path, const Reduction& reduction) {
    const std::string bytes = FileUtils::getStringFromFile(path);
    const std::optional<Size> size = Texture::measure(bytes);
    if (!size) return std::nullopt;
    const auto read = bytes.starts_with("\x89PNG") ? readPng : readJpeg;
    return read(bytes, static_cast<int>(size->width), static_cast<int>(size->height), reduction);
}

bool writePng(const Image& image, const std::string& path) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.width()),
                     .height = static_cast<png_uint_32>(image.height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    const std::string partial = path + ".part";
    // Renaming puts the finished file in place in one step, and if writing fails an earlier file
    // stays. Two writes to one path must not overlap, since they share the partial file.
    if (png_image_write_to_file(&header, partial.c_str(), 0, image.pixels().data(), 0, nullptr) != 0 &&
        std::rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(partial.c_str());
    return false;
}

}  // namespace engine
