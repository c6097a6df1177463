/*
 * Turns UTF-8 text into outlined letters on a cairo surface, or reports the room they need.
 * Measuring and drawing both go through fittedLayout, so they agree on the shrunken size. That
 * function builds a layout with makeLayout, and builds a second, smaller one when a single line is
 * too wide. Each layout is handed over with its reference, which the receiver must release with
 * g_object_unref.
 */
#include "text.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace {

const char* familyFor(Lang lang) {
    switch (lang) {
        case Lang::HANT: return "Noto Sans CJK TC";
        case Lang::HANS: return "Noto Sans CJK SC";
        case Lang::JA: return "Noto Sans CJK JP";
        case Lang::EN: return "Comfortaa";
    }
    // Reached only by a value outside the enum. A family that isn't installed is no error for
    // Pango, which substitutes another font and so changes the widths.
    return "Comfortaa";
}

// Pango picks the regional glyph forms from the language tag.
const char* tagFor(Lang lang) {
    switch (lang) {
        case Lang::HANT: return "zh-tw";
        case Lang::HANS: return "zh-cn";
        case Lang::JA: return "ja";
        case Lang::EN: return "en";
    }
    return "en";
}

PangoLayout* makeLayout(cairo_t* cr, const std::string& utf8, Lang lang, const TextStyle& style, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted outlines give the same pixels whatever the machine's settings.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    // The layout must be told that its context changed, or it may keep results worked out with the
    // old font options.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.empty() ? familyFor(lang) : style.family.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so the style's size means pixels and does not depend on
    // a DPI setting.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(tagFor(lang))));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_alignment(layout, style.leftAligned ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout, static_cast<float>(style.lineSpacing));
    if (style.wrap && style.maxWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.maxWidth * PANGO_SCALE));
        // Breaks between words where possible, and inside a word only when it is too long for a
        // line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

// The layout at the style's size, or smaller so a single line fits maxWidth.
PangoLayout* fittedLayout(cairo_t* cr, const std::string& utf8, Lang lang, const TextStyle& style) {
    PangoLayout* layout = makeLayout(cr, utf8, lang, style, style.size);
    if (style.wrap || style.maxWidth <= 0) return layout;
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    double room = style.maxWidth - style.strokeWidth;
    if (w <= room) return layout;
    g_object_unref(layout);
    return makeLayout(cr, utf8, lang, style, style.size * room / w);
}

}  // namespace

void measureText(cairo_t* cr, const std::string& utf8, Lang lang, const TextStyle& style, double* w, double* h) {
    PangoLayout* layout = fittedLayout(cr, utf8, lang, style);
    int iw, ih;
    pango_layout_get_pixel_size(layout, &iw, &ih);
    *w = iw + style.strokeWidth;
    *h = ih + style.strokeWidth;
    g_object_unref(layout);
}

void drawText(cairo_t* cr, const std::string& utf8, Lang lang, double cx, double cy, const TextStyle& style) {
    PangoLayout* layout = fittedLayout(cr, utf8, lang, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    cairo_save(cr);
    // Centre on the letters themselves so capitals and CJK sit in the middle.
    double x = cx - (logical.x + logical.width / 2.0);
    double y = cy - (ink.y + ink.height / 2.0);
    // A wrapped layout is maxWidth wide and Pango aligns the lines inside it, so the whole box is
    // centred instead of the text's own extents.
    if (style.wrap && style.maxWidth > 0) x = cx - style.maxWidth / 2.0;
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    // Widest pen first, each later layer covering the middle of the one before. With strokeWidth 8
    // and outerStroke 6 the pen is 14: 7 pixels reach outside the letter, the outline covers 4 and
    // a 3-pixel halo remains. The path is preserved for the next layer.
    if (style.outerStroke > 0) {
        setColour(cr, style.outerColour);
        cairo_set_line_width(cr, style.strokeWidth + style.outerStroke);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.strokeWidth > 0) {
        setColour(cr, style.stroke);
        cairo_set_line_width(cr, style.strokeWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.gradient) {
        double x1, y1, x2, y2;
        // Path extents ignore the pen width, so the blend runs over the letters alone, not their
        // outline.
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        fillBlend(cr, y1, y2, style.fill, style.fill2);
    } else {
        setColour(cr, style.fill);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    g_object_unref(layout);
}
