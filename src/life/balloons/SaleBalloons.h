#pragma once

#include "life/balloons/MessageBalloon.h"

namespace MTR {

// These tell of the running sale. A private sale counts as one of gold and of cash.

class MTRGoldSaleBalloon : public MessageBalloon {
public:
    MTRGoldSaleBalloon() : MessageBalloon(SpeechBaloonType::GoldSale, "sale_gold_description") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

class MTRCashSaleBalloon : public MessageBalloon {
public:
    MTRCashSaleBalloon() : MessageBalloon(SpeechBaloonType::CashSale, "sale_cash_description") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

class MTRExpansionSaleBalloon : public MessageBalloon {
public:
    MTRExpansionSaleBalloon() : MessageBalloon(SpeechBaloonType::ExpansionsSale, "sale_expansions_description") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

} // namespace MTR
