#include "ui/promo/PromoPopupView.h"

#include "ui/promo/PromoPopupState.h"

#include <algorithm>

namespace MTR {
namespace {

/// What leaves room for the frame on the narrowest screen, and what the frame's corners need.
constexpr Vector2 LargestPicture{900, 600};
constexpr Vector2 SmallestOpening{340, 160};

} // namespace

void PromoPopupView::SetPromoGame(const OrvaneGame* game) {
    if (!game || !game->PromoImage)
        return;
    promoImage->texture = game->PromoImage;
    promoImage->MakePixelPerfect();
    const Vector2 native = promoImage->Size();
    const Vector2 size = native * std::min({1.f, LargestPicture.x / native.x, LargestPicture.y / native.y});
    promoImage->SetSize(size);
    frame->SetSize(Vector2{std::max(size.x, SmallestOpening.x), std::max(size.y, SmallestOpening.y)} + frameMargin);
}

void PromoPopupView::OnPromoClicked() {
    StateAs<PromoPopupState>().OpenPromoInStore();
}

} // namespace MTR
