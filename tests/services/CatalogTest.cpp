/*
 * Checks how a shipped price list is parsed and when it takes the place of products saved by an
 * earlier run. Parsing is tested directly, replacing through Offered, which restarts, writes the
 * list and builds a catalog over it. Saved products outlast those restarts within a test, so the
 * order of its Offered calls matters.
 */
#include "ServicesFixture.h"

#include "engine/base/Culture.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "services/store/IAPCatalog.h"
#include "services/store/MTR2StoreProduct.h"
#include "services/store/PricePoints.h"

using namespace MTR;
using Testing::Texts;

namespace {

// Ends in a line break so that entries can be strung together.
std::string Entry(const std::string& name, const std::string& price, const std::string& currency = "gold") {
    return name + ".name=" + name + "\n" + name + ".dollar=" + price + "\n" + name + ".available=True\n" + name + "." +
           currency + "_value=500\n";
}

class CatalogTest : public Testing::ServicesTest {
protected:
    /// What a new run with this shipped price list offers, cheapest first.
    Texts Offered(const std::string& shipped) {
        Restart();
        // The folder must be installed before the catalog is built, which is given no path.
        Directories directories = Directories::Current();
        directories.assets = folder.Path() / "assets";
        Directories::Install(directories);
        Files::WriteSafely(directories.assets + "/defaultpricepoints-android.txt", shipped);

        const IAPCatalog<MTR2StoreProduct> catalog(
            nullptr, [](const StoredDictionary& metadata) { return std::make_shared<MTR2StoreProduct>(metadata); });
        Texts names;
        for (const auto& product : catalog.GetAvailableProducts([](auto&) { return true; }))
            names.push_back(product->Identifier());
        return names;
    }
};

TEST_F(CatalogTest, APriceListReadsTheSameInEveryCulture) {
    Culture::SetCurrent(Culture("de-DE"));
    const auto list = PricePoints::Parse("version=3\n" + Entry("pack", "4.99") + "pack.category=shopSale");
    ASSERT_TRUE(list.IsValid());
    const MTR2StoreProduct product(list.entries.at(0));
    EXPECT_EQ(list.version, 3);
    EXPECT_EQ(product.Price(), 4.99_m);
    EXPECT_EQ(product.FormattedPrice() + product.CurrencyCode(), "$ 4.99USD");
    EXPECT_EQ(product.Currencies(), Currencies("Gold", 500));
    EXPECT_TRUE(product.IsSale() && product.Available());

    // Another name before the dot starts a new entry, even one seen before: a, b, a gives three.
    EXPECT_EQ(PricePoints::Parse("a.name=a\nb.name=b\na.dollar=1").entries.size(), 3u);
    // One unreadable price spoils the whole list, though b is well formed.
    EXPECT_FALSE(PricePoints::Parse(Entry("a", "free") + Entry("b", "1")).IsValid());
}

TEST_F(CatalogTest, OnlyANewerShippedListReplacesTheSavedProducts) {
    EXPECT_EQ(Offered("version=2\n" + Entry("gold", "2") + Entry("cash", "2", "cash") + Entry("small", "1")),
              (Texts{"small", "cash", "gold"}));
    // An equal version, 2 against 2, leaves the saved products alone.
    EXPECT_EQ(Offered("version=2\n" + Entry("new", "1")), (Texts{"small", "cash", "gold"}));
    // Version 3 drops small and cash, skips the entry without a name and puts gold first at 0.5.
    EXPECT_EQ(Offered("version=3\n" + Entry("new", "1") + "nameless.dollar=1\n" + Entry("gold", "0.5")),
              (Texts{"gold", "new"}));
    EXPECT_EQ(Offered("rubbish"), (Texts{"gold", "new"}));
}

} // namespace
