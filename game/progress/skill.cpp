/*
 * Turns a skill into its key for the progress file and into its picture, and lists the skills that
 * are drilled. Key and picture both switch on the kind and look the value up as a number starting
 * at 1.
 */
#include "game/progress/skill.h"

#include <cctype>

#include "game/match/vocabulary.h"

namespace game {

namespace {

// The lower-case colour names, which unlike the fruits' may repeat.
std::string colourStem(int fruit) {
    // The key is built from the colour's text, so fruits of one colour share one tally.
    std::string stem = fruitColours().at(std::size_t(fruit - 1));
    // std::tolower is undefined for a negative char, hence the cast.
    for (char& c : stem) c = char(std::tolower(static_cast<unsigned char>(c)));
    return stem;
}

}  // namespace

std::string skillKey(const Skill& skill) {
    switch (skill.kind) {
        case SkillKind::Count: return "count:" + countStem(skill.value);
        case SkillKind::Fruit: return "fruit:" + fruitStem(skill.value);
        case SkillKind::Colour: return "colour:" + colourStem(skill.value);
    }
    return "";
}

const std::vector<Skill>& drilledSkills() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Skill> skills = [] {
        std::vector<Skill> all;
        for (int count = 1; count <= COUNT_KINDS; ++count) all.push_back({SkillKind::Count, count});
        for (int fruit = 1; fruit <= FRUIT_KINDS; ++fruit) all.push_back({SkillKind::Fruit, fruit});
        for (int fruit = 1; fruit <= FRUIT_KINDS; ++fruit) {
            bool seen = false;
            // A colour goes in with the first fruit that has it; a later fruit finds that earlier
            // match and adds nothing.
            for (int earlier = 1; earlier < fruit; ++earlier)
                seen = seen || fruitColours()[std::size_t(earlier - 1)] == fruitColours()[std::size_t(fruit - 1)];
            if (!seen) all.push_back({SkillKind::Colour, fruit});
        }
        return all;
    }();
    return skills;
}

std::string skillPicture(const Skill& skill) {
    switch (skill.kind) {
        case SkillKind::Count: return numberImage(skill.value);
        case SkillKind::Fruit: return fruitImages().at(std::size_t(skill.value - 1));
        case SkillKind::Colour: return colourButtonImage(skill.value);
    }
    return "";
}

}  // namespace game
