#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/Desktop.h"
#include "engine/Log.h"

namespace tavik {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Every face the game names ("Helvetica", "Arial", or a name no font has) is drawn in Liberation Sans, which has the
// metrics of both, and what it lacks in WenQuanYi Micro Hei (CJK), each given by a package of the game's.
struct Face {
    const char* family;
    const char* package;
};
constexpr Face kFaces[] = {{"Liberation Sans", "fonts-liberation"}, {"WenQuanYi Micro Hei", "fonts-wqy-microhei"}};
// Then, for what those lack or where they are missing, the first of these sans-serif faces that the desktop has, the
// same on every desktop: its font rules, which may send "sans-serif" anywhere, even to a serif face, are not asked.
constexpr const char* kFallbacks = "DejaVu Sans,Noto Sans,FreeSans";
constexpr int kLargestSide = 4096;

// No rules of the desktop's, but these two of the usual ones: a face without bold (WenQuanYi Micro Hei) is
// emboldened, and bitmap fonts, which do not scale, are never taken.
constexpr const char* kRules = R"(
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <selectfont><rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont></selectfont>
)";

using Config = Owned<FcConfig, FcConfigDestroy>;

void appendElements(std::string& xml, const char* element, FcStrList* paths) {
    while (const FcChar8* path = FcStrListNext(paths)) {
        const Owned<char, g_free> escaped(g_markup_escape_text(reinterpret_cast<const char*>(path), -1));
        xml += std::string("<") + element + ">" + escaped.get() + "</" + element + ">\n";
    }
    FcStrListDone(paths);
}

// Names on the console, once a run, each of the game's faces that none of the desktop's fonts has.
void nameMissingFaces(FcConfig* config) {
    static std::once_flag named;
    std::call_once(named, [config] {
        for (const Face& face : kFaces) {
            const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
            const Owned<FcObjectSet, FcObjectSetDestroy> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
            const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config, pattern.get(), objects.get()));
            if (!fonts || fonts->nfont == 0) {
                logLine("font \"", face.family, "\" is missing: labels are drawn in another face until the package ",
                        face.package, " is installed");
            }
        }
    });
}

// The text engine's own font configuration. The desktop's fontconfig rules can send the faces the game names to
// others with other metrics (with ghostscript's URW fonts "Helvetica" becomes Nimbus Sans, and every label moves),
// and can put another CJK face before ours. So the desktop's configuration is asked only where its fonts and their
// caches are, which works wherever a system keeps them, and none of its rules or aliases are taken; each label asks
// for the project's faces by their real family names. The desktop's other fonts stay in reach for the characters
// that the project's faces lack, such as emoji or other scripts in a player's name.
Config makeConfig() {
    const Config desktop(FcConfigReference(nullptr));
    std::string xml = "<fontconfig>\n";
    if (desktop) {
        appendElements(xml, "cachedir", FcConfigGetCacheDirs(desktop.get()));
        appendElements(xml, "dir", FcConfigGetFontDirs(desktop.get()));
    }
    xml += kRules;
    xml += "</fontconfig>\n";
    Config config(FcConfigCreate());
    if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config.get())) {
        return desktop ? Config(FcConfigReference(desktop.get())) : nullptr;
    }
    return config;
}

PangoAlignment toPango(Align align) {
    return align == Align::Left ? PANGO_ALIGN_LEFT : align == Align::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

int toPixels(float length) {
    return std::clamp(static_cast<int>(std::ceil(length)), 1, kLargestSide);
}

class PangoText final : public TextEngine {
public:
    PangoText() {
        const Config config = makeConfig();
        for (const Face& face : kFaces) {
            m_families += std::string(face.family) + ",";
        }
        m_families += kFallbacks;
        nameMissingFaces(config.get());
        m_fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_fontMap.get()), config.get());
        m_context.reset(pango_font_map_create_context(m_fontMap.get()));

        // Unhinted metrics keep a text's width and line breaks the same at every scale of the window.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context.get(), options.get());
        pango_context_set_round_glyph_positions(m_context.get(), FALSE);
    }

    Size measure(std::string_view text, const LabelStyle& style) override {
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layOut(text, style).get(), &width, &height);
        return {width, height};
    }

    Image rasterise(std::string_view text, const LabelStyle& style, Size size, float scale) override {
        Image image{toPixels(size.width * scale), toPixels(size.height * scale), {}};
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), scale, scale);
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        pango_cairo_show_layout(cairo.get(), layOut(text, style).get());
        cairo_surface_flush(surface.get());

        image.pixels.resize(std::size_t{4} * image.width * image.height);
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_ARGB8888,
                          cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get()),
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width);
        return image;
    }

private:
    Owned<PangoLayout, g_object_unref> layOut(std::string_view text, const LabelStyle& style) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        const auto bold = style.font.find("-Bold");
        pango_font_description_set_family(font.get(), m_families.c_str());
        pango_font_description_set_weight(font.get(),
                                          bold == style.font.npos ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), std::max(style.size, 1.0f) * PANGO_SCALE);

        Owned<PangoLayout, g_object_unref> layout(pango_layout_new(m_context.get()));
        const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), valid.get(), -1);
        pango_layout_set_auto_dir(layout.get(), FALSE);
        pango_layout_set_alignment(layout.get(), toPango(style.align));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout.get(), style.box.width > 0 ? pango_units_from_double(style.box.width) : -1);

        // A word broken at the edge is shown as it is, with no hyphen added.
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout.get(), attributes.get());
        return layout;
    }

    std::string m_families;
    Owned<PangoFontMap, g_object_unref> m_fontMap;
    Owned<PangoContext, g_object_unref> m_context;
};

}  // namespace

std::unique_ptr<TextEngine> makePangoText() {
    return std::make_unique<PangoText>();
}

}  // namespace tavik

#ifdef __SANITIZE_ADDRESS__
// The font stack and the graphics driver keep one-time allocations that the leak checker would report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() {
    // The checker misreads the thread-local blocks of libraries loaded at run time, such as the GL driver, and crashes.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
