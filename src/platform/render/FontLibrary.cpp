/*
 * Opens fonts on first use, picks the font for a code point, shapes text with HarfBuzz and renders
 * glyph images with FreeType. Impl::File turns a face index and weight into an open file; OpenFile
 * keeps one entry per path and Sized one HarfBuzz font per face, size and weight, failures
 * included. A face from FaceFor goes to Shape, and the glyphs that come back go to Rasterize with
 * the same face and weight, since glyph numbers belong to one font file. The shaping buffer, the
 * stroker and each FreeType face are shared state that calls change, so calls must not overlap.
 */
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <fmt/core.h>
#include <hb.h>

#include "platform/core/Log.h"

namespace platform {

std::vector<ScriptFallbackFont> DefaultScriptFallbacks() {
    // FaceFor uses the first range that holds a code point, so the order would matter if ranges
    // overlapped. The empty path makes bold Devanagari from the regular file.
    return {
        {U'\u0E00', U'\u0E7F', "/usr/share/fonts/truetype/tlwg/Loma.ttf",
         "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"},
        {U'\u0900', U'\u097F', "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", ""},
        {U'\u0600', U'\u06FF', "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf"},
    };
}

namespace {

// One font file, read once and shared by HarfBuzz (shaping) and FreeType (rasterising).
struct FontFile {
    std::string path;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* probe = nullptr;  // unscaled, for cmap lookups
    FT_Face ftFace = nullptr;
    int ftPixelSize = 0;

    // The FreeType face reads straight from the blob's memory, so it must go before the blob does.
    ~FontFile() {
        if (ftFace != nullptr) {
            FT_Done_Face(ftFace);
        }
        hb_font_destroy(probe);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
    }
};

// A face's paths and the outcome of opening them. The arrays are indexed 0 for regular and 1 for
// bold, and files only borrows from Impl::files.
struct FaceSlot {
    char32_t first = 0;
    char32_t last = 0;
    std::string regularPath;
    std::string boldPath;
    bool tried[2] = {false, false};
    FontFile* files[2] = {nullptr, nullptr};  // by weight; null when it does not open
    bool synthetic[2] = {false, false};       // bold made by emboldening the regular file
    bool reported = false;
};

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, FontLibrary::MaxPixelSize);
}

// FreeType's emboldening strength for a pixel size, as a fraction of the em.
float SyntheticBoldPixels(int pixelSize) {
    // 24 pixels give 1, 12 give 0.5. Shape widens advances and Rasterize thickens outlines by this
    // same amount, so the two must keep sharing it.
    return static_cast<float>(pixelSize) / 24.0f;
}

}  // namespace

struct FontLibrary::Impl {
    FT_Library ft = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::vector<FaceSlot> faces;
    std::unordered_map<std::string, std::unique_ptr<FontFile>> files;
    std::unordered_map<std::uint32_t, hb_font_t*> sized;

    // The order matters: files is cleared by hand because members are destroyed after this body,
    // when FT_Done_FreeType would already have freed their faces. The stroker also has to go
    // before its library.
    ~Impl() {
        for (auto& [key, font] : sized) {
            hb_font_destroy(font);
        }
        files.clear();
        hb_buffer_destroy(buffer);
        if (stroker != nullptr) {
            FT_Stroker_Done(stroker);
        }
        if (ft != nullptr) {
            FT_Done_FreeType(ft);
        }
    }

    FontFile* OpenFile(const std::string& path) {
        auto found = files.find(path);
        if (found != files.end()) {
            return found->second.get();
        }
        std::unique_ptr<FontFile> file;
        hb_blob_t* blob = ft != nullptr ? hb_blob_create_from_file_or_fail(path.c_str()) : nullptr;
        if (blob != nullptr) {
            file = std::make_unique<FontFile>();
            file->path = path;
            file->blob = blob;
            unsigned int length = 0;
            const char* data = hb_blob_get_data(blob, &length);
            // FreeType does not copy the data, which is why the FontFile keeps the blob. A font
            // without scalable outlines is refused, as Rasterize works on outlines.
            if (FT_New_Memory_Face(ft, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), 0,
                                   &file->ftFace) != 0 ||
                !FT_IS_SCALABLE(file->ftFace)) {
                file.reset();
            } else {
                file->hbFace = hb_face_create(blob, 0);
                file->probe = hb_font_create(file->hbFace);
            }
        }
        FontFile* opened = file.get();
        // A failure is stored as null, so a path is read from disk at most once.
        files.emplace(path, std::move(file));
        return opened;
    }

    // The file of face at a weight and whether its bold is synthetic; null when none opens.
    FontFile* File(int face, bool bold, bool* synthetic = nullptr) {
        if (face < 0 || face >= static_cast<int>(faces.size())) {
            return nullptr;
        }
        FaceSlot& slot = faces[static_cast<std::size_t>(face)];
        const int weight = bold ? 1 : 0;
        if (!slot.tried[weight]) {
            slot.tried[weight] = true;
            // A bold file that is not named or does not open gives way to the regular one, marked
            // synthetic so that callers embolden it.
            FontFile* file = bold && !slot.boldPath.empty() ? OpenFile(slot.boldPath) : nullptr;
            if (file == nullptr) {
                file = OpenFile(slot.regularPath);
                slot.synthetic[weight] = bold && file != nullptr;
            }
            slot.files[weight] = file;
            if (file == nullptr && !slot.reported) {
                slot.reported = true;
                if (face == 0) {
                    Log::Error("FontLibrary", "Open",
                               fmt::format("cannot open font '{}'; text will not show",
                                           bold && !slot.boldPath.empty() ? slot.boldPath : slot.regularPath));
                } else {
                    Log::Warning("FontLibrary", "Open",
                                 fmt::format("cannot open fallback font '{}'; its script draws with the main font",
                                             slot.regularPath));
                }
            }
        }
        if (synthetic != nullptr) {
            *synthetic = slot.synthetic[weight];
        }
        return slot.files[weight];
    }

    // pixelSize must already be clamped, as it has bits 0 to 15 of the key; bold is bit 16 and the
    // face sits above. Face 2, bold, at 20 pixels is 262144 + 65536 + 20 = 327700.
    hb_font_t* Sized(int face, int pixelSize, bool bold) {
        const std::uint32_t key = static_cast<std::uint32_t>(pixelSize) | (bold ? 1u << 16 : 0u) |
                                  (static_cast<std::uint32_t>(face) << 17);
        auto found = sized.find(key);
        if (found != sized.end()) {
            return found->second;
        }
        FontFile* file = File(face, bold);
        hb_font_t* font = nullptr;
        if (file != nullptr) {
            font = hb_font_create(file->hbFace);
            // 64 units a pixel, so positions come back in 1/64 pixel and Shape divides by 64.
            hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
            hb_font_set_ppem(font, static_cast<unsigned>(pixelSize), static_cast<unsigned>(pixelSize));
        }
        sized.emplace(key, font);
        return font;
    }
};

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath,
                         std::vector<ScriptFallbackFont> fallbacks)
    : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->ft) != 0) {
        // A null ft makes OpenFile fail for every path, so text falls back to estimated metrics.
        _impl->ft = nullptr;
        Log::Error("FontLibrary", "FontLibrary", "cannot start FreeType");
    } else {
        FT_Stroker_New(_impl->ft, &_impl->stroker);
    }
    _impl->buffer = hb_buffer_create();
    // Pushed first to become face 0; its range stays unused, because FaceFor starts at 1.
    FaceSlot main;
    main.regularPath = std::move(regularPath);
    main.boldPath = std::move(boldPath);
    _impl->faces.push_back(std::move(main));
    for (ScriptFallbackFont& fallback : fallbacks) {
        FaceSlot slot;
        slot.first = fallback.first;
        slot.last = fallback.last;
        slot.regularPath = std::move(fallback.regularPath);
        slot.boldPath = std::move(fallback.boldPath);
        _impl->faces.push_back(std::move(slot));
    }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::IsAvailable() {
    return _impl->File(0, false) != nullptr;
}

bool FontLibrary::HasGlyph(int face, bool bold, char32_t codepoint) {
    FontFile* file = _impl->File(face, bold);
    hb_codepoint_t glyph = 0;
    return file != nullptr && hb_font_get_nominal_glyph(file->probe, codepoint, &glyph) && glyph != 0;
}

// The main font wins even inside a fallback's range. With the default list, U+0E01 gives 0 if the
// main font has it, else 1 if the Thai font opens, else 0.
int FontLibrary::FaceFor(char32_t codepoint, bool bold) {
    const auto& faces = _impl->faces;
    for (std::size_t i = 1; i < faces.size(); ++i) {
        if (codepoint < faces[i].first || codepoint > faces[i].last) {
            continue;
        }
        if (HasGlyph(0, bold, codepoint)) {
            return 0;
        }
        return _impl->File(static_cast<int>(i), bold) != nullptr ? static_cast<int>(i) : 0;
    }
    return 0;
}

void FontLibrary::Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
                        std::size_t length, bool rightToLeft, std::uint32_t script,
                        std::vector<ShapedGlyph>& out) {
    pixelSize = ClampSize(pixelSize);
    hb_font_t* font = _impl->Sized(face, pixelSize, bold);
    if (font == nullptr) {
        const std::size_t first = out.size();
        // At 20 pixels each code point advances 11. Only the glyphs added here are reversed below,
        // since out may already hold earlier runs.
        for (std::size_t i = start; i < start + length; ++i) {
            out.push_back(ShapedGlyph{0, static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(face),
                                      static_cast<float>(pixelSize) * 0.55f, glm::vec2(0.0f)});
        }
        if (rightToLeft) {
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        }
        return;
    }
    bool synthetic = false;
    (void)_impl->File(face, bold, &synthetic);
    const float extra = synthetic ? SyntheticBoldPixels(pixelSize) : 0.0f;

    hb_buffer_t* buffer = _impl->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the run's start and length, so letters at the run's edges join
    // by their neighbours, and clusters count from the start of text, not of the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script != 0 ? static_cast<hb_script_t>(script) : HB_SCRIPT_INVALID);
    // Fills in only what is still unset: the language, and the script when 0 was passed.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned int i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        // After shaping, codepoint holds a glyph index, not a character.
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.face = static_cast<std::uint16_t>(face);
        glyph.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        // Marks without an advance stay at zero, or they would push the next letter away. With
        // synthetic bold at 24 pixels, an advance of 13 becomes 14.
        if (glyph.advance > 0.0f) {
            glyph.advance += extra;
        }
        glyph.offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / 64.0f;
        out.push_back(glyph);
    }
}

// When the glyph cannot be loaded or rendered, out is left as it was. A glyph without pixels, such
// as a space, also returns false but sets out to an empty size.
bool FontLibrary::Rasterize(int face, int pixelSize, bool bold, int outline, std::uint32_t glyph,
                            GlyphBitmap& out) {
    pixelSize = ClampSize(pixelSize);
    outline = std::clamp(outline, 0, MaxOutline);
    bool synthetic = false;
    FontFile* file = _impl->File(face, bold, &synthetic);
    if (file == nullptr) {
        return false;
    }
    FT_Face ft = file->ftFace;
    // One file serves many sizes, and both weights when bold is synthetic, so the face may still
    // be at another caller's size.
    if (file->ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        file->ftPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    if (synthetic) {
        // Done in the slot before FT_Get_Glyph copies it; the next FT_Load_Glyph replaces the
        // slot, so regular glyphs are not affected.
        FT_Outline_Embolden(&ft->glyph->outline, static_cast<FT_Pos>(std::lround(SyntheticBoldPixels(pixelSize) * 64.0f)));
    }
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(ft->glyph, &image) != 0) {
        return false;
    }
    if (outline > 0 && _impl->stroker != nullptr) {
        // The radius is in 1/64 pixel and reaches to either side of the contour. The final 1 in
        // the next call frees the unstroked glyph.
        FT_Stroker_Set(_impl->stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&image, _impl->stroker, 1);
    }
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        // On failure image is still the unconverted glyph, which has to be freed here.
        FT_Done_Glyph(image);
        return false;
    }
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // pitch is the distance in bytes between rows and may differ from the width; coverage is
        // packed, so pixel (x, y) is at y * width + x.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    FT_Done_Glyph(image);
    return out.width > 0 && out.height > 0;
}

float FontLibrary::LineHeight(int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    FontFile* file = _impl->File(0, bold);
    if (file == nullptr) {
        return static_cast<float>(pixelSize) * 1.17f;
    }
    // descender is negative below the baseline, so subtracting adds it: 1900 and -500 with 2048
    // units per em give 23.4 at 20 pixels, rounded up to 24.
    const FT_Face ft = file->ftFace;
    return std::ceil(static_cast<float>(ft->ascender - ft->descender) * static_cast<float>(pixelSize) /
                     static_cast<float>(ft->units_per_EM));
}

// Taken from the main font in font units, like LineHeight, so it does not depend on the size
// Rasterize last set. An ascender of 1900 in 2048 units gives 18.6 at 20 pixels, rounded up to 19.
float FontLibrary::Ascent(int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    FontFile* file = _impl->File(0, bold);
    if (file == nullptr) {
        return static_cast<float>(pixelSize) * 0.93f;
    }
    const FT_Face ft = file->ftFace;
    return std::ceil(static_cast<float>(ft->ascender) * static_cast<float>(pixelSize) /
                     static_cast<float>(ft->units_per_EM));
}

}  // namespace platform
