#include "game/scene/game2_rules.h"

namespace game {

namespace {
constexpr int SLOT_DRAWS = 10000;
}  // namespace

Game2Board chooseBoard(engine::Random& random, const FruitQuestion& question) {
    const int n = question.total();
    Game2Board board;
    board.kind = random.range(1, 2) == 1 ? BoardKind::Matching : BoardKind::NonMatching;
    std::vector<int> fruits;
    if (board.kind == BoardKind::Matching) {
        for (const FruitTerm& t : question.terms) fruits.insert(fruits.end(), std::size_t(t.count), t.fruit);
    } else {
        // Any fruit but the first term's, so the board can never match.
        const int banned = question.terms.front().fruit;
        for (int i = 0; i < n; ++i) {
            const int draw = random.range(1, FRUIT_KINDS - 1);
            fruits.push_back(draw >= banned ? draw + 1 : draw);
        }
    }
    board.fruitInSlot.assign(std::size_t(n), 0);
    for (int fruit : fruits) {
        int slot = 0;
        for (int draw = 0; draw < SLOT_DRAWS && slot == 0; ++draw) {
            const int s = random.range(1, n);
            if (board.fruitInSlot[std::size_t(s - 1)] == 0) slot = s;
        }
        // Past the bound the first free slot is taken, so no picture is lost.
        for (int s = 1; slot == 0 && s <= n; ++s)
            if (board.fruitInSlot[std::size_t(s - 1)] == 0) slot = s;
        board.fruitInSlot[std::size_t(slot - 1)] = fruit;
    }
    return board;
}

}  // namespace game
