/*
 * Wraps FreeType faces, giving metrics in ems and rendered coverage in pixels. Faces are loaded
 * once per file name and shared, and each one also shares ownership of the library. Metrics are
 * read in unscaled font units and divided by toEms, so they do not depend on the size that render
 * last set on the face.
 */
#include "engine/graphics/FontFace.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

/// FreeType counts sizes in 64ths.
constexpr float kSubpixels = 64;

struct LoadedFaces : Singleton<LoadedFaces> {
    LoadedFaces() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) == 0) library.reset(opened, FT_Done_FreeType);
    }

    std::shared_ptr<FT_LibraryRec_> library;
    std::map<std::string, Ref<FontFace>> faces;
};

}  // namespace

Ref<FontFace> FontFace::load(const std::string& file) {
    LoadedFaces& loaded = LoadedFaces::getInstance();
    // The entry is made before the file is opened, so a failure is remembered as null and logged
    // only once.
    const auto [entry, isNew] = loaded.faces.try_emplace(file);
    if (!isNew) return entry->second;

    const std::string path = Director::getInstance().files().fullPathForFilename(file);
    FT_Face face = nullptr;
    if (FT_New_Face(loaded.library.get(), path.c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) {
        entry->second = std::make_shared<FontFace>(loaded.library, face);
    } else {
        // Also reached when the file opened but holds no scalable outlines, in which case the face
        // must be released.
        FT_Done_Face(face);
        logWarning("The font \"{}\" is missing or damaged", file);
    }
    return entry->second;
}

FontFace::FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

FontFace::~FontFace() {
    // The face must go before its library. This body runs before library_ is released, which keeps
    // that order even for the last face.
    FT_Done_Face(face_);
}

float FontFace::ascent() const {
    if (FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) != 0) return toEms(face_->ascender);
    // Puts equal space above and below a capital H. With a line height of 1.2 and a capital height
    // of 0.7 the baseline is at 0.95, leaving 0.25 on either side.
    return (lineHeight() + toEms(face_->glyph->metrics.horiBearingY)) / 2;
}

float FontFace::lineHeight() const {
    // The descender is normally negative, so subtracting it adds the depth below the baseline.
    return toEms(face_->ascender - face_->descender);
}

unsigned FontFace::indexOf(char32_t character) const {
    return FT_Get_Char_Index(face_, character);
}

float FontFace::advance(unsigned index) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units);
    return toEms(units);
}

float FontFace::kerning(unsigned left, unsigned right) const {
    FT_Vector units{};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &units);
    return toEms(units.x);
}

GlyphImage FontFace::render(unsigned index, float pixelsPerEm) const {
    // A resolution of 0 means 72 dpi, where a point is one pixel. 20.5 pixels per em are passed as
    // 1312 64ths.
    if (FT_Set_Char_Size(face_, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face_->glyph->bitmap_left,
                     face_->glyph->bitmap_top};
    for (int y = 0; y < image.height; ++y) {
        // Rows are pitch bytes apart, which may be more than the width, so they are copied one by
        // one. The copy is needed because the next glyph loaded into this face overwrites the
        // bitmap.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

float FontFace::toEms(long units) const {
    return static_cast<float>(units) / face_->units_per_EM;
}

}  // namespace engine
