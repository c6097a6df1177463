#include <fontconfig/fontconfig.h>

#include <map>
#include <vector>

#include "engine/backend/font_lookup.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The code points of a UTF-8 text (malformed bytes are skipped).
std::vector<FcChar32> codePoints(const std::string& text) {
    std::vector<FcChar32> out;
    const auto* p = reinterpret_cast<const FcChar8*>(text.data());
    int left = int(text.size());
    while (left > 0) {
        FcChar32 c = 0;
        const int used = FcUtf8ToUcs4(p, &c, left);
        if (used <= 0) {
            ++p;
            --left;
            continue;
        }
        if (c > ' ') out.push_back(c);
        p += used;
        left -= used;
    }
    return out;
}

// A face with the glyphs it has, when fontconfig knows them.
struct MatchedFace {
    FontFace face;
    FcCharSet* coverage = nullptr;
};

// The best face for `family`, and, when `needed` is given, one that also has
// every glyph of it: fontconfig falls back to a font that covers the text.
MatchedFace matchFace(const std::string& family, const std::vector<FcChar32>& needed) {
    MatchedFace matched;
    if (!FcInit()) return matched;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* charset = nullptr;
    if (!needed.empty()) {
        charset = FcCharSetCreate();
        for (FcChar32 c : needed) FcCharSetAddChar(charset, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            matched.face.file = reinterpret_cast<char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) matched.face.index = index;
        FcCharSet* covered = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) == FcResultMatch)
            matched.coverage = FcCharSetCopy(covered);
        FcPatternDestroy(match);
    }
    if (charset) FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    return matched;
}

bool covers(const MatchedFace& face, const std::vector<FcChar32>& needed) {
    if (!face.coverage) return true;  // nothing known: take it as it is
    for (FcChar32 c : needed)
        if (!FcCharSetHasChar(face.coverage, c)) return false;
    return true;
}

// Families resolved once each through fontconfig; a text a family cannot
// set is matched again with its glyphs, as fontconfig's fallback does.
class FontconfigLookup final : public FontLookup {
public:
    FontconfigLookup() = default;
    FontconfigLookup(const FontconfigLookup&) = delete;
    FontconfigLookup& operator=(const FontconfigLookup&) = delete;
    ~FontconfigLookup() override {
        for (auto& [family, face] : families_)
            if (face.coverage) FcCharSetDestroy(face.coverage);
    }

    FontFace faceFor(const std::string& family, const std::string& text) override {
        auto it = families_.find(family);
        if (it == families_.end()) {
            it = families_.emplace(family, matchFace(family, {})).first;
            if (it->second.face.file.empty()) log::notice("TEXT", "no font found for '" + family + "'");
        }
        const auto needed = codePoints(text);
        if (covers(it->second, needed)) return it->second.face;
        // Chinese or Japanese words in a Latin family, say: a face that has them.
        MatchedFace fallback = matchFace(family, needed);
        if (fallback.coverage) FcCharSetDestroy(fallback.coverage);
        return fallback.face.file.empty() ? it->second.face : fallback.face;
    }

private:
    std::map<std::string, MatchedFace> families_;
};

}  // namespace

std::unique_ptr<FontLookup> makeFontLookup(const std::filesystem::path&) {
    return std::make_unique<FontconfigLookup>();
}

}  // namespace engine
