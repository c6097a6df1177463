/*
 * Fixes the places on the tree and judges fruit against a question. Question terms hold fruit
 * numbers while baskets hold names, so both checks turn the number into a name first.
 */
#include "game/scene/game1_rules.h"

#include <algorithm>
#include <map>

namespace game::game1 {

// Shares of W and H; entry 0 is slot position 1.
const std::array<engine::Point, SLOT_COUNT> TREE_POSITIONS = {{
    {0.155 * W, 0.335 * H}, {0.225 * W, 0.265 * H}, {0.305 * W, 0.29 * H},  {0.405 * W, 0.305 * H},
    {0.515 * W, 0.265 * H}, {0.62 * W, 0.265 * H},  {0.7 * W, 0.285 * H},   {0.785 * W, 0.265 * H},
    {0.855 * W, 0.325 * H}, {0.245 * W, 0.39 * H},  {0.33 * W, 0.38 * H},   {0.47 * W, 0.37 * H},
    {0.57 * W, 0.35 * H},   {0.65 * W, 0.36 * H},   {0.77 * W, 0.36 * H},   {0.145 * W, 0.43 * H},
    {0.2 * W, 0.495 * H},   {0.28 * W, 0.475 * H},  {0.355 * W, 0.485 * H}, {0.415 * W, 0.43 * H},
    {0.535 * W, 0.435 * H}, {0.625 * W, 0.445 * H}, {0.7 * W, 0.435 * H},   {0.775 * W, 0.47 * H},
    {0.845 * W, 0.455 * H},
}};

namespace {
// Fruit numbers start at 1, the list at 0.
const std::string& nameOf(int fruit) { return fruitNames().at(std::size_t(fruit - 1)); }
}  // namespace

bool isAsked(const FruitQuestion& question, const std::string& kind) {
    return std::any_of(question.terms.begin(), question.terms.end(),
                       [&](const FruitTerm& t) { return nameOf(t.fruit) == kind; });
}

bool basketAnswers(const FruitQuestion& question, const std::vector<std::string>& kindsInBasket) {
    // Counted per kind, so a question that names one fruit in two terms
    // asks for their sum rather than for two counts at once.
    std::map<std::string, int> asked, held;
    // Terms of 2 and 1 lemons ask for 3 lemons; one extra apple adds a kind and fails. A term's
    // count must be at least 1, since an asked 0 never equals a kind missing from the basket.
    for (const FruitTerm& t : question.terms) asked[nameOf(t.fruit)] += t.count;
    for (const std::string& kind : kindsInBasket) ++held[kind];
    return asked == held;
}

}  // namespace game::game1
