/*
 * Checks the island data: the cell types, the blocks open from the start and the places of the
 * fixed objects. The constructor loads cells and layout for each test, and the tests then work on
 * two scales, 100 x 100 cells grouped into 10 x 10 blocks. TypeAt() reads a cell, and SignOf()
 * derives a block's sign from its cells, which also decides whether the block can be bought.
 */
#include "engine/base/Resources.h"
#include "support/EngineTest.h"
#include "world/decoration/GroundField.h"

#include <set>
#include <sstream>

using namespace KestrelEngine;

namespace {

constexpr int Cells = 100, BlockSide = 10;
enum CellType { OpenSea = -1, Water, Shore, Beach, Land };
using Place = std::pair<int, int>;

class IslandLayoutTest : public Testing::EngineTest {
protected:
    IslandLayoutTest() {
        std::string text = Resources::RequireText("island/cells");
        // With the commas gone, >> skips blanks and line breaks alike and stops at the first text
        // that is no number.
        std::ranges::replace(text, ',', ' ');
        std::istringstream values(text);
        for (int type = 0; values >> type;)
            types.push_back(type);
        for (const Json& block : layout["initiallyUnlockedBlocks"].AsArray())
            startBlocks.emplace(block[0].AsInt(), block[1].AsInt());
    }

    // Cells are stored row by row, so (21, 58) is entry 5821.
    int TypeAt(int u, int v) const { return types.at(v * Cells + u); }

    /// None for a block that cannot be bought.
    std::optional<Place> SignOf(Place block) const {
        int sumU = 0, sumV = 0, count = 0;
        for (int i = 0; i < BlockSide * BlockSide; ++i) {
            const int u = block.first * BlockSide + i % BlockSide, v = block.second * BlockSide + i / BlockSide;
            if (TypeAt(u, v) != OpenSea) {
                sumU += u;
                sumV += v;
                ++count;
            }
        }
        if (count == 0)
            return std::nullopt;
        // The mean cell, rounded up: a full block at (4, 4) has sumU = 4450, and (4450 + 99) / 100
        // = 45.
        return Place{(sumU + count - 1) / count, (sumV + count - 1) / count};
    }

    const Json layout = Resources::RequireJson("island/island");
    std::vector<int> types;
    std::set<Place> startBlocks;
};

TEST_F(IslandLayoutTest, ThereIsRoomToBuildAndTheGroundShowsIt) {
    // The loop below indexes types up to this size, so a wrong count has to end the test here.
    ASSERT_EQ(types.size(), std::size_t(Cells * Cells));
    EXPECT_GE(std::ranges::count(types, Land), 6000);
    EXPECT_GE(std::ranges::count(types, Beach), 200);
    EXPECT_GE(std::ranges::count(types, Shore), 200);
    EXPECT_GE(layout["islandBounds"]["size"][0].AsFloat(), 10000);
    EXPECT_GE(layout["islandBounds"]["size"][1].AsFloat(), 5000);

    const GroundField field;
    for (int i = 0; i < Cells * Cells; ++i) {
        const GroundField::Sample middle = field.At(float(i % Cells) + 0.5f, float(i / Cells) + 0.5f);
        ASSERT_TRUE(types[i] != Land || middle.intoGrass > 0.2f) << "cell " << i;
        ASSERT_TRUE(types[i] != Beach || middle.fromWater > 0.2f) << "cell " << i;
    }
}

TEST_F(IslandLayoutTest, EveryBlockWithLandCanBeBought) {
    // Spreads from the starting blocks to their side neighbours, as far as blocks with a sign go.
    std::set<Place> reached = startBlocks;
    for (std::vector<Place> open(reached.begin(), reached.end()); !open.empty();) {
        const auto [u, v] = open.back();
        open.pop_back();
        for (const Place& next : {Place{u - 1, v}, {u + 1, v}, {u, v - 1}, {u, v + 1}}) {
            // Has to be known before SignOf() is called: for a block with u = -1, TypeAt() could
            // read the end of the row before.
            const bool exists = std::min(next.first, next.second) >= 0 && std::max(next.first, next.second) < 10;
            // insert() reports a block as new only the first time, so each is expanded once and
            // the loop ends.
            if (exists && SignOf(next) && reached.insert(next).second)
                open.push_back(next);
        }
    }
    for (int i = 0; i < Cells * Cells; ++i)
        ASSERT_TRUE(types[i] != Land || reached.contains({i % Cells / BlockSide, i / Cells / BlockSide})) << i;
}

TEST_F(IslandLayoutTest, FixedObjectsFitOnLockedBlocksAndOffTheSigns) {
    struct Fixed {
        std::string name;
        int u, v, ground;
    };
    const Fixed objects[] = {{"bridge", 21, 58, Water},        {"bridge", 21, 65, Water},
                             {"bridge", 21, 73, Water},        {"hydro_station", 21, 62, Water},
                             {"hydro_station", 21, 71, Water}, {"dam", 19, 35, Water},
                             {"trading_center", 42, 49, Land}, {"exchange_office", 52, 69, Land}};
    const Json catalogue = Resources::RequireJson("catalogue");
    for (const Fixed& object : objects) {
        SCOPED_TRACE(object.name);
        // Stays at 3 x 1 for a name the catalogue does not list, which the assertion below allows
        // for the bridge alone.
        Place size{3, 1};
        for (const Json& entry : catalogue["specials"].AsArray())
            if (entry["name"].AsString() == object.name)
                size = {entry["gridSizeU"].AsInt(), entry["gridSizeV"].AsInt()};
        ASSERT_EQ(size == Place(3, 1), object.name == "bridge");

        // The anchor is the cell with the highest u and v: a bridge at (21, 58) covers u 19 to 21,
        // with banks at 18 and 22.
        for (int v = object.v; v > object.v - size.second; --v) {
            // Banks for those on the river, room for a road beside the others.
            EXPECT_EQ(TypeAt(object.u + 1, v), Land);
            EXPECT_EQ(TypeAt(object.u - size.first, v), Land);
            for (int u = object.u; u > object.u - size.first; --u) {
                const Place block{u / BlockSide, v / BlockSide};
                EXPECT_EQ(TypeAt(u, v), object.ground);
                EXPECT_FALSE(startBlocks.contains(block));
                EXPECT_NE(SignOf(block), Place(u, v));
            }
        }
    }
}

} // namespace
