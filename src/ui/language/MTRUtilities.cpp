/*
 * Holds stateless helpers that choose plural keys, write out amounts of currency, fit pictures
 * into boxes and order buildings. The fitting helpers build on each other: ShowFitted calls
 * ScaleSprite, which leaves the arithmetic to KeepRectInsideBoundsWhileKeepingAspectRatio.
 */
#include "ui/language/MTRUtilities.h"

#include "city/buildings/MTRBuilding.h"
#include "core/economy/Formatter.h"
#include "engine/base/Math.h"
#include "engine/text/Localization.h"
#include "engine/widgets/SpriteWidget.h"

namespace MTR {

bool MTRUtilities::IsSingular(float value) {
    return Math::Approximately(value, 0) || Math::Approximately(value, 1) || (value > 0 && value < 1);
}

// A quantity of 0.5 or 1 with the key "car" gives "car$1"; 1.5 gives "car$n", and so does -1.
std::string MTRUtilities::QuantityKey(float quantity, const std::string& baseKey) {
    return baseKey + (IsSingular(quantity) ? "$1" : "$n");
}

std::string MTRUtilities::LocalizedString(const Currencies& rawCurrencies) {
    constexpr std::pair<const char*, const char*> WordKeys[] = {
        {"Cash", "cash"}, {"Gold", "gold"}, {"XP", "experience"}};
    // Rounding comes first, so the test for presence and the printed number use the same amount.
    const Currencies amount = rawCurrencies.Round();
    std::string text;
    for (const auto& [currency, key] : WordKeys)
        if (amount.ContainsApproximate(currency))
            text += (text.empty() ? "" : ", ") + Formatter::Instance().GameCurrency(amount.GetValue(currency)) + " " +
                    Localization::Get(key);
    return text.empty() ? "0" : text;
}

Currencies MTRUtilities::WithoutXPCurrency(const Currencies& currencies) {
    return currencies - Currencies("XP", currencies.GetValue("XP"));
}

Rect MTRUtilities::KeepRectInsideBoundsWhileKeepingAspectRatio(const Rect& bounds, const Rect& r) {
    // Guards the divisions below against a zero size.
    if (r.width <= 0 || r.height <= 0)
        return {bounds.x, bounds.y, 0, 0};
    // The smaller ratio wins, so neither side overflows: a 50 by 50 picture in 200 by 100 gets
    // min(2, 4) = 2 and becomes 100 by 100.
    const float scale = std::min(bounds.height / r.height, bounds.width / r.width);
    return {bounds.x, bounds.y, r.width * scale, r.height * scale};
}

Rect MTRUtilities::ScaleSprite(const Rect& bounds, const Sprite& sprite) {
    return KeepRectInsideBoundsWhileKeepingAspectRatio(bounds, Rect::Between({}, sprite.PixelSize()));
}

void MTRUtilities::ShowFitted(SpriteWidget& widget, const Sprite& sprite, Vector2 box) {
    const Rect fitted = ScaleSprite(Rect::Between({}, box), sprite);
    widget.SetSprite(sprite);
    widget.SetSize({Math::Round(fitted.width), Math::Round(fitted.height)});
}

int MTRUtilities::SortByUnlockASC(MTRBuilding& a, MTRBuilding& b) {
    // Gold is floored to whole units, so prices of 7.2 and 7.9 tie and the name decides.
    const auto rank = [](const MTRBuilding& building) {
        return std::pair(building.unlockLevel, Math::FloorToInt(building.PurchasePrice().GetValue("Gold").ToFloat()));
    };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    return Culture::Current().Compare(a.Object().name, b.Object().name);
}

} // namespace MTR
