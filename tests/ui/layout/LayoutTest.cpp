/*
 * Checks where the layout components put their children: a pivoted grid, a centred row with a
 * stretched background, and a recycling list. The fixture builds its layouts under one holder
 * object, lets frames or an explicit reposition do the work, then compares exact coordinates. The
 * last test starts the whole game instead and checks how the interface scales with the window.
 */
#include "app/screens/Kit.h"
#include "engine/render/Screen.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/drive/GameTest.h"
#include "ui/layout/UIEncapsulate.h"
#include "ui/layout/UIGridPivot.h"

#include <gmock/gmock.h>

namespace MTR {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LayoutTest : public Testing::EngineTest {
protected:
    // Positions come in child order and include inactive children, whose values are whatever the
    // last layout left there.
    std::vector<Vector2> Positions() const {
        std::vector<Vector2> positions;
        for (const SceneObject* child : holder.Children())
            positions.push_back(child->LocalPosition().XY());
        return positions;
    }

    /// Items of 80 in a view of 400; each is named after its element.
    VantorRecyclerView& ListOf(int count) {
        const Template item("Item", [](SceneObject& object) { object.AddComponent<Widget>(Vector2{100, 80}); });
        auto& list = Kit::RecyclingList(holder, "List", ScrollView::Movement::Vertical, {}, {120, 400}, item, 0);
        // Padding must be zero for Elements, which expects element n at exactly -80 * n.
        list.scrollView->padding = 0;
        // The callback renames an item whenever it is bound to an element, which is how Elements
        // can tell what a reused item currently stands for.
        list.Initialize(count, [](SceneObject& object, int index) { object.name = std::to_string(index); });
        RunFrames();
        return list;
    }

    // Returns the active items' elements in child order, which stops matching the order on screen
    // once items are reused. The stretcher has to be skipped because std::stoi would throw on its
    // name. Positions are checked along the way, so calling this is itself an assertion.
    static std::vector<int> Elements(const VantorRecyclerView& list) {
        std::vector<int> elements;
        for (const SceneObject* item : list.itemParent->Children())
            if (item->IsActive() && item->name != "Space Stretcher") {
                elements.push_back(std::stoi(item->name));
                EXPECT_EQ(item->LocalPosition().y, -80.f * float(elements.back()));
            }
        return elements;
    }

    SceneObject& holder = SceneObject::Create("Holder");
};

TEST_F(LayoutTest, TheGridAlignsItsCellsByItsPivot) {
    for (const char* name : {"e", "b", "c", "d", "a"})
        holder.CreateChild(name);
    auto& grid = holder.AddComponent<UIGridPivot>();
    grid.pivot = UIGridPivot::Pivot::MiddleCenter;
    grid.maxPerLine = 2;
    RunFrames();
    // Five cells in lines of two make three rows, 200 apart. The rows centre on zero as 200, 0 and
    // -200, while the two columns lie at -200 and 0. Unsorted cells keep child order, whatever
    // their names.
    EXPECT_EQ(Positions(), (std::vector<Vector2>{{-200, 200}, {0, 200}, {-200, 0}, {0, 0}, {-200, -200}}));

    grid.pivot = UIGridPivot::Pivot::TopRight;
    grid.maxPerLine = 0;
    grid.sorted = true;
    holder.Child(2).SetActive(false);
    holder.Child(3).SetActive(false);
    grid.Reposition();
    // With no line limit the active cells form one row ending at -200: sorted by name, a is at
    // -600, b at -400 and e at -200. The children themselves are not reordered, so the list still
    // reads e, b, c, d, a. Hidden c and d take no cell and keep their earlier positions.
    EXPECT_EQ(Positions(), (std::vector<Vector2>{{-200, 0}, {-400, 0}, {-200, 0}, {0, 0}, {-600, 0}}));
}

TEST_F(LayoutTest, ARowIsCentredAndItsBackgroundGoesAroundIt) {
    holder.CreateChild("Wide").AddComponent<Widget>(Vector2{100, 40});
    holder.CreateChild("Narrow").AddComponent<Widget>(Vector2{50, 20});
    auto& row = holder.AddComponent<UICenteredContainer>();
    row.padding = {10, 0};
    auto& background = SceneObject::Create("Background").AddComponent<UIEncapsulate>();
    background.SpriteToStretch = background.Object().AddComponent<SpriteWidget>();
    background.EncapsulatedContainer = row;
    background.padding = {20, 5};
    background.MinimumSize = {0, 90};
    background.Reposition();
    RunFrames(2);
    // The row is 100 + 10 + 50 = 160 wide and runs from -80 to 80, which puts the centres at -80 +
    // 50 = -30 and 80 - 25 = 55.
    EXPECT_EQ(Positions(), (std::vector<Vector2>{{-30, 0}, {55, 0}}));
    // The width is 160 plus 20 on both sides. The height would be 40 + 2 * 5 = 50, so the minimum
    // of 90 applies.
    EXPECT_EQ(background.SpriteToStretch->Size(), (Vector2{200, 90}));
}

TEST_F(LayoutTest, ALongListMovesItsFewItemsAsItScrolls) {
    VantorRecyclerView& list = ListOf(100);
    EXPECT_THAT(Elements(list), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // A hundred elements of 80 are 8000 high and the view shows 400, so the scroll range is 7600,
    // or 95 elements. 1/95 therefore scrolls by exactly one element, and only the item that showed
    // element 0 is rebound, to element 8.
    list.SetScrollPosition(1.f / 95);
    EXPECT_THAT(Elements(list), ElementsAre(8, 1, 2, 3, 4, 5, 6, 7));
    list.SetScrollPosition(1);
    EXPECT_THAT(Elements(list), UnorderedElementsAre(92, 93, 94, 95, 96, 97, 98, 99));
    list.SetScrollPosition(0);
    EXPECT_THAT(Elements(list), UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(LayoutTest, AShortListIsCentred) {
    const VantorRecyclerView& list = ListOf(4);
    // Four elements fill 320 of the 400 units, so there is nothing to scroll and the position
    // rests at the middle.
    EXPECT_EQ(list.ScrollPosition(), 0.5f);
    EXPECT_EQ(Widget::BoundsOf(*list.itemParent, list.Object())->Center().y, 0);
}

TEST_F(LayoutTest, RemovingAnElementShortensTheListUnlessItIsOutOfRange) {
    VantorRecyclerView& list = ListOf(10);
    list.SetScrollPosition(1);
    // Valid indices are 0 to 9. Both calls are refused with a logged message, and the last element
    // is still 9.
    list.OnItemRemoved(10);
    list.OnItemRemoved(-1);
    EXPECT_EQ(TakeLogged("while the list contains only 10 items!"), 2);
    EXPECT_EQ(list.LastVisibleElement().global_index, 9);

    list.OnItemRemoved(5);
    EXPECT_THAT(Elements(list), UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Nine elements remain, and the list stays scrolled to its end: the bottom edge of element 8
    // meets the lower edge of the 400-high view at -200.
    EXPECT_EQ(list.LastVisibleElement().cached_widget->RectIn(list.Object()).y, -200);
}

using ScalerTest = Testing::GameTest;

TEST_F(ScalerTest, TheInterfaceIs768UnitsHighInAnyWindow) {
    // The size is set once before the game starts and once while it runs, so both the initial
    // scale and a live resize are covered. The width follows the window's shape, and at 1024 by
    // 768 one unit equals one pixel.
    Screen::SetSize(2560, 1440);
    StartOnIsland();
    const auto& root = *SceneObject::Find("/GUI")->GetComponent<WidgetRoot>();
    EXPECT_EQ(root.Height(), 768);
    EXPECT_EQ(TakeLogged("Could not find"), 0);
    Screen::SetSize(1024, 768);
    EXPECT_EQ(root.Size(), (Vector2{1024, 768}));
}

} // namespace
} // namespace MTR
