#include "engine/ui/alert_text.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* ELLIPSIS = "\xE2\x80\xA6";  // U+2026
// A cut looks back this far for a space before it gives up and cuts the word.
constexpr std::size_t LONGEST_WORD = 40;

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

}  // namespace

std::string shortenedAlertText(const std::string& text, std::size_t maxChars, std::size_t maxLines) {
    std::string result;
    result.reserve(std::min(text.size(), maxChars * 4));
    std::size_t chars = 0, lines = 1, lastSpace = std::string::npos, charsAtSpace = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char byte = text[i];
        if (startsCharacter(byte) && ++chars > maxChars) {
            // Cut at the last word boundary when there is one close enough.
            if (lastSpace != std::string::npos && chars - charsAtSpace <= LONGEST_WORD) result.resize(lastSpace);
            while (!result.empty() && isSpace(result.back())) result.pop_back();
            return result + ELLIPSIS;
        }
        if (byte == '\n' && ++lines > maxLines) byte = ' ';
        if (isSpace(byte)) {
            lastSpace = result.size();
            charsAtSpace = chars;
        }
        result += byte;
    }
    return result;
}

}  // namespace engine
