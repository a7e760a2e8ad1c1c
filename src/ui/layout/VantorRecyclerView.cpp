/*
 * Keeps a short run of item objects over consecutive elements and reuses them as the list scrolls.
 * `Initialize` clears the old list, puts stretchers at both ends and creates the items. After
 * that, a scroll moves hidden items from one end of the run to the other, and a removal shifts the
 * elements under them. Placing an item ends in `Fill`, which sets its position and calls the
 * owner's callback. The code relies on `_visibleItems` being ordered by element, without gaps.
 */
#include "ui/layout/VantorRecyclerView.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

#include <utility>

namespace MTR {
namespace {

/// Hidden at once, since the removal itself waits for the end of the frame.
void Discard(SceneObject* object) {
    if (!object)
        return;
    object->SetActive(false);
    object->Destroy();
}

} // namespace

void VantorRecyclerView::OnFirstFrame() {
    if (!scrollView)
        Log::Error("RecyclerView has no scrollView set!");
    else if (!ScrollBar())
        Log::Error("RecyclerView's scrollView has the movement None; please set it to horizontal or vertical");
    if (!itemTemplate)
        Log::Error("RecyclerView has no item template set!");
    else if (!itemTemplate.GetComponent<Widget>())
        Log::Error("RecyclerView's item template has no widget!");
    if (!clippingPanel || !clippingPanel->clips)
        Log::Error("RecyclerView has no panel with clipping set!");
    if (!itemParent) {
        Log::Warning("RecyclerView item parent not explicitly set - set it to self");
        itemParent = Object();
    }
}

void VantorRecyclerView::OnLateFrame() {
    // However often `SetScrollPosition` is called in a frame, the items are moved in one pass
    // here.
    if (std::exchange(_scrollPositionDirty, false))
        OnScrolled();
}

void VantorRecyclerView::Initialize(int elementsMax, ItemCallback callback) {
    if (elementsMax < 0)
        return Log::Error("Called VantorRecyclerView with negative elementsMax");
    if (!callback)
        return Log::Error("Called VantorRecyclerView with null callback");
    // `Reset` zeroes the count and drops the callback, so it has to run before they are set. The
    // stretchers then need the count, and filling the items needs both.
    Reset();
    _maxPosition = elementsMax;
    _itemInitCallback = std::move(callback);
    SetScrollviewStretchers();
    scrollView->ResetPosition();
    PopulateVisibleItems();
}

void VantorRecyclerView::Reset() {
    DestroyAllItems();
    scrollView->ResetPosition();
    DestroyStretchers();
    _maxPosition = 0;
    _itemInitCallback = nullptr;
    _lastScrollPosition = 0;
}

void VantorRecyclerView::OnScrolled() {
    if (_visibleItems.empty())
        return;
    const float position = ScrollPosition();
    const float previous = std::exchange(_lastScrollPosition, position);
    const auto isHidden = [this](const RecycleItem& item) { return !clippingPanel->Shows(*item.cached_widget); };

    // Hidden items at the front go to the back until the first one shows or the last element is
    // reached. With elements 0 to 7 of 20 and item 0 hidden, the run becomes 1 to 8.
    while (position > previous && LastVisibleElement().global_index + 1 < _maxPosition &&
           isHidden(FirstVisibleElement()))
        MoveItem(0, End::Back, LastVisibleElement().global_index + 1);
    while (position < previous && FirstVisibleElement().global_index > 0 && isHidden(LastVisibleElement()))
        MoveItem(_visibleItems.size() - 1, End::Front, FirstVisibleElement().global_index - 1);
}

void VantorRecyclerView::OnItemRemoved(int index) {
    if (index < 0 || index >= _maxPosition)
        return Log::Warning(
            Format("Trying to remove item {0} while the list contains only {1} items!", index, _maxPosition));
    if (--_maxPosition > 0)
        _endStretcher->SetLocalPosition(GetPositionForIndex(_maxPosition - 1));
    // An element after the run is not shown, so its removal changes no item. One before the run
    // does matter, since it shifts what the items show.
    if (_visibleItems.empty() || LastVisibleElement().global_index < index)
        return;

    RefillFrom(index);
    if (scrollView->ContentFits())
        scrollView->ResetPosition();
    else
        scrollView->RestrictWithinBounds();
}

// With elements 4 to 9 of 10 shown and 5 removed, items 5 to 8 are filled again in place, and the
// item for 9, now past the end, becomes element 3 at the front.
void VantorRecyclerView::RefillFrom(int removedIndex) {
    while (int(_visibleItems.size()) > _maxPosition) {
        Discard(_visibleItems.back().go);
        _visibleItems.pop_back();
    }
    for (std::size_t i = 0; i < _visibleItems.size(); ++i) {
        // Only the last item can be past the end, so moving it doesn't disturb those still to be
        // visited. The trimming above leaves the run no longer than the list, so there is an
        // element before the first to move it to.
        if (_visibleItems[i].global_index >= _maxPosition)
            MoveItem(i, End::Front, FirstVisibleElement().global_index - 1);
        else if (_visibleItems[i].global_index >= removedIndex)
            Fill(_visibleItems[i]);
    }
}

float VantorRecyclerView::ScrollPosition() const {
    return ScrollBar() ? scrollView->Value() : 0;
}

void VantorRecyclerView::SetScrollPosition(float position) {
    scrollView->SetValue(position);
    _scrollPositionDirty = true;
}

ScrollView* VantorRecyclerView::ScrollBar() const {
    return scrollView->movement == ScrollView::Movement::None ? nullptr : scrollView.Get();
}

Vector3 VantorRecyclerView::GetPositionForIndex(int index) const {
    if (!ScrollBar()) {
        Log::Warning("RecyclerView orientation is neither vertical nor horizontal");
        return {};
    }
    // Size 100 and spacing 10 put element 3 at y -330 in a vertical list and at x 330 in a
    // horizontal one.
    const float distance = float(index) * (ItemSize() + float(itemSpacing));
    return scrollView->movement == ScrollView::Movement::Vertical ? Vector3{0, -distance} : Vector3{distance, 0};
}

const Widget& VantorRecyclerView::TemplateWidget() const {
    return *Ref<Widget>(itemTemplate.GetComponent<Widget>());
}

float VantorRecyclerView::Along(Vector2 size) const {
    if (!ScrollBar())
        return std::max(size.x, size.y);
    return scrollView->movement == ScrollView::Movement::Vertical ? size.y : size.x;
}

void VantorRecyclerView::DestroyAllItems() {
    for (const RecycleItem& item : std::exchange(_visibleItems, {}))
        Discard(item.go);
}

void VantorRecyclerView::DestroyStretchers() {
    // Leaves the fields null, so a second call finds nothing to discard.
    Discard(std::exchange(_startStretcher, nullptr));
    Discard(std::exchange(_endStretcher, nullptr));
}

void VantorRecyclerView::SetScrollviewStretchers() {
    _startStretcher = CreateStretcher(0);
    _endStretcher = CreateStretcher(_maxPosition - 1);
}

SceneObject& VantorRecyclerView::CreateStretcher(int index) {
    SceneObject& stretcher = ItemParent().CreateChild("Space Stretcher", GetPositionForIndex(index));
    // It has an item's size and pivot, so it covers the same space as the element at that index.
    stretcher.AddComponent<Widget>(TemplateWidget().Size(), TemplateWidget().pivot);
    return stretcher;
}

void VantorRecyclerView::PopulateVisibleItems() {
    constexpr float Centered = 0.5f;
    const int fitting = Math::CeilToInt(ScrollViewSize() / (ItemSize() + float(itemSpacing)));
    // A panel of 500 with items of 100 and spacing 10 fits 5 after rounding up; 3 off-screen ones
    // make 8, or fewer in a shorter list.
    for (int index = 0; index < _maxPosition && index - offScreenItems < fitting; ++index)
        Fill(_visibleItems.emplace_back(index, itemTemplate.Instantiate(&ItemParent())));
    // The last of `fitting` items may be cut off, and centring such a list would cut off the first one too.
    scrollView->SetValue(scrollView->ContentFits() ? Centered : 0);
}

void VantorRecyclerView::MoveItem(std::size_t visiblePosition, End end, int newElement) {
    if (newElement >= _maxPosition)
        return Log::Error(
            Format("VantorRecyclerView tried to init item {0} in a list of size {1}", newElement, _maxPosition));
    // A copy, because erasing would invalidate a reference into the deque.
    RecycleItem item = _visibleItems[visiblePosition];
    _visibleItems.erase(_visibleItems.begin() + std::ptrdiff_t(visiblePosition));
    item.global_index = newElement;
    _visibleItems.insert(end == End::Front ? _visibleItems.begin() : _visibleItems.end(), item);
    Fill(item);
}

void VantorRecyclerView::Fill(const RecycleItem& item) {
    item.go->SetLocalPosition(GetPositionForIndex(item.global_index));
    _itemInitCallback(*item.go, item.global_index);
}

} // namespace MTR
