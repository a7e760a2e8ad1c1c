/*
 * Reads the plants and one set of reduced pictures per species, then sorts the plants from the top
 * of the picture down. Paint depends on that order twice: to find the first plant near a patch by
 * binary search, and to let nearer plants cover those behind them.
 */
#include "world/decoration/GroundPlants.h"

#include "engine/base/Math.h"
#include "engine/base/Resources.h"
#include "engine/render/Sprite.h"

#include <map>
#include <sstream>

namespace KestrelEngine {
namespace {

constexpr std::string_view SmallPlants[] = {"tuft", "flowers", "reeds", "pebbles", "starfish"};

// Compares beginnings, so a numbered variant of a kind counts as small too.
bool IsSmall(const std::string& name) {
    return std::ranges::any_of(SmallPlants, [&](std::string_view kind) { return name.starts_with(kind); });
}

/// The region on a clear sheet that halves exactly at every level, and its halves.
std::vector<Image> Reductions(const Image& page, PixelRect region) {
    // 16 for five levels: a region 50 wide gets a sheet of 64, which halves to 4. One of 48 also
    // gets 64, so a clear margin remains at the right and bottom.
    constexpr int Step = 1 << (GroundPatch::Levels - 1);
    Image sheet((region.width / Step + 1) * Step, (region.height / Step + 1) * Step);
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            sheet.At(x, y) = page.At(region.x + x, region.y + y);

    std::vector<Image> pictures{std::move(sheet)};
    while (pictures.size() < GroundPatch::Levels)
        pictures.push_back(pictures.back().Halved());
    return pictures;
}

Pixel Over(Pixel top, Pixel ground) {
    // Stretches 255 to 256 and leaves 0 alone, so that after the shift by 8 an opaque pixel
    // replaces the ground exactly and a clear one leaves it unchanged.
    const Pixel alpha = (top >> 24) + (top >> 31);
    // Mixes red and blue in one multiplication. The weights add up to 256, so a channel reaches at
    // most 255 * 256 and cannot run into the next.
    const auto mix = [&](Pixel mask) { return ((top & mask) * alpha + (ground & mask) * (256 - alpha)) >> 8 & mask; };
    return 0xff000000 | mix(0xff00ff) | mix(0x00ff00);
}

// The corner may lie outside the ground, even at negative coordinates; the loops cover just the
// overlap.
void Stamp(Image& ground, const Image& picture, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + picture.height, ground.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + picture.width, ground.width); ++x)
            ground.At(x, y) = Over(picture.At(x - left, y - top), ground.At(x, y));
}

} // namespace

GroundPlants::GroundPlants() {
    const Image page = Image::Load(Resources::RequirePath("atlases/plants-0"));
    std::map<std::string, std::size_t> known;
    std::istringstream lines(Resources::RequireText("island/plants"));
    std::string name;
    for (float u = 0, v = 0; lines >> name >> u >> v;) {
        // A new name gets the index at which its species is pushed below; a known one keeps its
        // own.
        const auto [entry, isNew] = known.try_emplace(name, species.size());
        if (isNew) {
            const Sprite::Definition sprite = Sprite::Named("plant/" + name).GetDefinition();
            species.push_back({Reductions(page, sprite.region), sprite.pivot, IsSmall(name)});
        }
        plants.push_back({entry->second, u, v});
    }
    // Stable, so that plants at equal height keep the order of the text and overlap the same way
    // in every patch.
    std::ranges::stable_sort(plants, std::greater(), [](const Plant& plant) { return plant.Position().y; });
}

void GroundPlants::Paint(Image& image, const GroundPatch& patch, const BoughtLand& bought) const {
    const Rect area = patch.Area();
    const float scale = GroundPatch::PixelsPerUnit(patch.level);
    // Widened by Reach, since a plant whose foot is outside the patch may still show in it.
    const auto isBehind = [&](const Plant& plant) { return plant.Position().y > area.Max().y + Reach; };
    for (auto plant = std::ranges::partition_point(plants, isBehind); plant != plants.end(); ++plant) {
        const Vector2 foot = plant->Position();
        if (foot.y < area.y - Reach)
            break;
        const Species& kind = species[plant->species];
        if (foot.x < area.x - Reach || foot.x > area.Max().x + Reach ||
            (!kind.staysOnBoughtLand && bought.Depth(plant->u, plant->v) > 0))
            continue;
        // Turns y downwards and shrinks the pivot to this level. Rounding comes before the patch's
        // offset is taken off, so a plant falls on the same pixels of the whole picture in each
        // patch it touches.
        const Vector2 corner = Vector2{foot.x, -foot.y} * scale - kind.pivot / float(1 << patch.level);
        Stamp(image, kind.pictures[patch.level], Math::RoundToInt(corner.x) - patch.pixels.x,
              Math::RoundToInt(corner.y) - patch.pixels.y);
    }
}

} // namespace KestrelEngine
