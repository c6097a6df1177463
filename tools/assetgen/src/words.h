// Everything the artwork says, in each of its four languages, and where each
// language's pictures live.
#pragma once

#include <string>
#include <vector>

#include "text.h"

inline constexpr Lang ALL_LANGS[] = {Lang::HANT, Lang::HANS, Lang::JA, Lang::EN};

/// Folder of the language's pictures ("ZH-Hant", "ZH-Hans", "JA", "EN").
std::string langFolder(Lang lang);
/// File name ending of the language ("", "_sc", "_ja", "_e").
std::string langSuffix(Lang lang);
/// File name ending of the title artwork ("_c", "_sc", "_ja", "_e").
std::string titleSuffix(Lang lang);

enum class Phrase {
    GAME_NAME,
    CHOOSE_LEVEL,
    CARD_PICKING,
    CARD_QUIZ,
    CARD_BOMB,
    WHO_PLAYS,
    TWO_PLAY,
    TWO_PLAYER_NOTICE,
    HOW_TO_PLAY,
    HELP_PICKING,
    HELP_QUIZ,
    HELP_BOMB,
    HELP_FRIENDS,
};

/// The phrase in the language.
std::string phrase(Phrase p, Lang lang);
