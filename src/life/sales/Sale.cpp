/*
 * Turns type names into flags that can be read without comparing strings again. The constructors
 * split each text at commas and pass the pieces to AddType, and Combine goes the same way to build
 * a new sale from two.
 */
#include "life/sales/Sale.h"

#include "core/economy/Extensions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace MTR {

Sale::Sale(const std::vector<std::string>& types) : Sale(DateTime::MaxValue(), types) {}

Sale::Sale(DateTime expiration, const std::vector<std::string>& types) : expiration(expiration) {
    for (const std::string& text : types)
        for (const std::string& type : Strings::Split(text, ','))
            AddType(type);
}

// A private sale also sets cash and gold, so Cash() and Gold() hold without a test of Private().
// An unknown name sets no flag but still appears in ToString.
void Sale::AddType(const std::string& type) {
    saleTypes.push_back(type);
    privateSale |= type == PrivateSaleType;
    cash |= type == CashSaleType || type == PrivateSaleType;
    gold |= type == GoldSaleType || type == PrivateSaleType;
    expansions |= type == ExpansionsSaleType;
    items |= type.starts_with(ItemSalePrefix);
}

Sale Sale::Combine(const Sale& other) const {
    // A sale without types adds nothing here, not even its earlier expiration.
    if (other.saleTypes.empty())
        return *this;
    Sale both(std::min(expiration, other.expiration), saleTypes);
    for (const std::string& type : other.saleTypes)
        both.AddType(type);
    return both;
}

std::string Sale::ToString() const {
    const std::string types = Strings::Join(",", saleTypes);
    const std::string timeLeft = expiration == DateTime::MaxValue()
                                     ? "never"
                                     : Extensions::TimeLeftString((expiration - DateTime::UtcNow()).TotalSeconds());
    return Format("[Sale: {0} (Expires in: {1})]", types.empty() ? "empty" : types, timeLeft);
}

} // namespace MTR
