#pragma once

#include "engine/base/DateTime.h"

#include <string>
#include <vector>

namespace MTR {

/// What is on sale, and until when. It never changes once made.
class Sale {
public:
    static constexpr char PrivateSaleType[] = "private";
    static constexpr char CashSaleType[] = "cash";
    static constexpr char GoldSaleType[] = "gold";
    static constexpr char ExpansionsSaleType[] = "expansions";
    static constexpr char ItemSalePrefix[] = "unit.";

    /// Nothing, for ever.
    Sale() = default;
    /// Each text may list several types with commas between them.
    explicit Sale(const std::vector<std::string>& types);
    Sale(Vantor::DateTime expiration, const std::vector<std::string>& types);

    /// UTC; the largest date when it never ends.
    Vantor::DateTime Expiration() const { return expiration; }
    bool Private() const { return privateSale; }
    bool Cash() const { return cash; }
    bool Gold() const { return gold; }
    bool Expansions() const { return expansions; }
    bool Items() const { return items; }
    /// Items alone do not count.
    bool HasSale() const { return privateSale || cash || gold || expansions; }

    /// Both, until the first of them ends.
    Sale Combine(const Sale& other) const;
    /// "[Sale: gold,cash (Expires in: never)]"
    std::string ToString() const;

private:
    void AddType(const std::string& type);

    std::vector<std::string> saleTypes;
    Vantor::DateTime expiration = Vantor::DateTime::MaxValue();
    bool privateSale = false;
    bool cash = false;
    bool gold = false;
    bool expansions = false;
    bool items = false;
};

} // namespace MTR
