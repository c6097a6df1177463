#pragma once

#include <string>
#include <vector>

namespace game {

/// What a question drills: a count, a fruit or a colour.
enum class SkillKind { Count, Fruit, Colour };

/// One skill the levels drill: the count 1 to 3, the fruit 1 to 5, or the
/// colour of the fruit 1 to 5 (apple and tomato share theirs, so they are
/// one skill).
struct Skill {
    SkillKind kind = SkillKind::Count;
    int value = 1;
};

/// The skill's name in the progress file: "count:two", "fruit:lemon",
/// "colour:red" (apple's and tomato's alike).
std::string skillKey(const Skill& skill);

/// Every skill once, in the order the progress picture shows them: the
/// counts, the fruits, then the colours (each by its first fruit).
const std::vector<Skill>& drilledSkills();

/// The picture that stands for the skill: the count's number, the fruit,
/// the colour's swatch.
std::string skillPicture(const Skill& skill);

}  // namespace game
