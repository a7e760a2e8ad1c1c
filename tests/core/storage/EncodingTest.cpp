/*
 * Fixes the binary save format byte by byte and checks how its reader treats damaged, foreign or
 * oversized input. Values go through Encode and Decode as plain strings, so expected bytes can be
 * written as literals. Further tests cover record types looked up by name, trees that contain
 * themselves, copies that must be independent, and typed getters that meet a value of another
 * kind.
 */
#include "core/economy/Currencies.h"
#include "core/storage/StorableList.h"
#include "core/storage/StorableTypes.h"
#include "core/storage/StoredValues.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace KestrelEngine {
namespace {

using namespace std::string_literals;
using EncodingTest = Testing::EngineTest;

std::string Encode(const StoredValue& value) {
    return std::string(AsText(ValueWriter::Encode(value)));
}

StoredValue Decode(const std::string& bytes) {
    return ValueReader::Decode(ToBytes(bytes));
}

std::string Repeated(const std::string& piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST_F(EncodingTest, EveryKindHasItsDocumentedBytesAndComesBackAsThatKind) {
    // The name given here is what the bytes carry, so it must be registered before the list is
    // encoded or decoded.
    StorableTypes::Register<StorableList<std::string>>("Names");
    // Numbers are big-endian: 258 is \1\2. Lengths take seven bits a byte, lowest first: 300 = 2 *
    // 128 + 44 gives \xac\2. A text seen before is written as # and its index. In the "Names"
    // record the type name is 0 and the key "0" is 1, so the value "0" becomes #\1. Literals with
    // a zero byte need the s suffix, or they would end there.
    const std::pair<StoredValue, std::string> cases[] = {
        {nullptr, "n"},
        {true, "1"},
        {false, "0"},
        {u'\x20ac', "c\x20\xac"},
        {std::int8_t(-2), "b\xfe"},
        {std::uint8_t(200), "B\xc8"},
        {std::int16_t(-2), "s\xff\xfe"},
        {std::uint16_t(258), "S\1\2"},
        {1, "i\0\0\0\1"s},
        {0xfffffffeu, "I\xff\xff\xff\xfe"},
        {std::int64_t(-2), "l\xff\xff\xff\xff\xff\xff\xff\xfe"},
        {std::uint64_t(0x0102030405060708), "L\1\2\3\4\5\6\7\10"},
        {1.5f, "f\x3f\xc0\0\0"s},
        {1.5, "d\x3f\xf8\0\0\0\0\0\0"s},
        {1.5_m, "a\0\0\0\x0f\0\0\0\0\0\0\0\0\0\1\0\0"s},
        {-42949672.98_m, "a\0\0\0\2\0\0\0\1\0\0\0\0\x80\2\0\0"s},
        {"é", "$\2\xc3\xa9"},
        {std::string(300, 'x'), "$\xac\2" + std::string(300, 'x')},
        {StoredDictionary(), "{\0"s},
        {StoredDictionary{{"z", "z"}, {"a", nullptr}}, "{\2$\1z#\0$\1an"s},
        {StoredList({true, "x"}), "[\0021$\1x"},
        {StoredArray({"x", "x"}), "]\2$\1x#\0"s},
        {StorableList<std::string>{"x", "0"}, "@$\21Names, Harborview{\2$\0010$\1x$\0011#\1"},
        {Currencies("XP", 7), "@$\44KestrelEngine.Currencies, Harborview{\1$\2XPa\0\0\0\7"s + std::string(12, '\0')},
    };
    for (const auto& [value, bytes] : cases) {
        SCOPED_TRACE(value.TypeName());
        EXPECT_EQ(Encode(value), bytes);
        // The second round shows that the kind survives too: an int read back as a short would get
        // another tag.
        EXPECT_EQ(Encode(Decode(bytes)), bytes);
    }
}

TEST_F(EncodingTest, MalformedBytesFailWithAFormatError) {
    const std::string end = "Unexpected end of stream.";
    // Several cases announce far more than they hold: ]\xff\xff\xff\xff\x07 claims 2^31 - 1
    // elements and has none. The last one is a megabyte of text referred to 126 more times, so a
    // small input would grow to 127 MB.
    const std::pair<std::string, std::string> cases[] = {
        {"", end},
        {"i\0\0"s, end},
        {"$\5ab", end},
        {"[\x80\x80\x80\x80\x08", end},
        {"]\xff\xff\xff\xff\x07", end},
        {"{\xff\xff\xff\xff\x0f", end},
        {"$\x80\x80\x80\x80\x80", "Invalid length."},
        {"[\2$\1a#\1", "String table index out of bounds."},
        {"?", "Unknown type (?) encountered."},
        {"{\2$\1an#\0n"s, "An item with the same key has already been added."},
        {"a" + std::string(12, '\0') + "\0\x1d\0\0"s, "Invalid decimal."},
        {"a" + std::string(12, '\0') + "\0\0\0\1"s, "Invalid decimal."},
        {Repeated("[\1", 100'000) + "n", "Values are nested too deeply."},
        {"[\x7f$\x80\x80\x40" + std::string(1 << 20, 'x') + Repeated("#\0"s, 126), "Too much text."},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Decode(test.first); }, testing::ThrowsMessage<SaveFormat::FormatError>(test.second));
    // The bytes are well formed here but hold the wrong kind: true as a dictionary key, then an
    // int where Currencies needs a decimal.
    EXPECT_THROW(Decode("{\0011n"), InvalidCastError);
    EXPECT_THROW(Decode("@$\30KestrelEngine.Currencies{\1$\1ai\0\0\0\1"s), InvalidCastError);
}

TEST_F(EncodingTest, OnlyRegisteredRecordsAreConstructedWhateverProgramWroteThem) {
    const std::string foreign = "@$\22Old.Purse, Other 1{\0"s;
    // An unknown record still comes back as a dictionary, so its content is not lost.
    EXPECT_TRUE(Decode(foreign).Is<StoredDictionary>());
    EXPECT_EQ(TakeLogged("Unable to find type Old.Purse, Other 1 while deserializing."), 1);

    // The alias matches the name before the comma, so the program name that follows does not
    // matter. An alias already taken cannot be given to another type.
    StorableTypes::StorableAlias<Currencies>("Old.Purse");
    EXPECT_TRUE(Decode(foreign).Is<Currencies>());
    EXPECT_THROW(StorableTypes::StorableAlias<StorableList<int>>("Old.Purse"), std::invalid_argument);
}

TEST_F(EncodingTest, ATreeThatContainsItselfIsRefused) {
    StoredDictionary loop;
    loop.Set("self", loop);
    EXPECT_THROW(Encode(loop), CaughtException);
    // Takes the dictionary out of itself, so that the cycle does not outlive the test.
    loop.Clear();
}

TEST_F(EncodingTest, CopiesShareNothingWithTheirOriginal) {
    StoredDictionary inner{{"n", 1}};
    const auto purse = std::make_shared<Currencies>("Cash", 5);
    const StoredDictionary original{{"list", StoredList({inner, purse})}};
    const std::string before = Encode(original);
    const StoredDictionary clone = StoredValues::CloneDictionary(original);
    const StoredDictionary viaText = StoredValues::StringToDict(StoredValues::DictToString(original));

    inner.Set("n", 2);
    purse->SetValue("Cash", 6);
    // The changes must show in the original, which shares inner and purse. Without this check, the
    // two below could pass because nothing had changed.
    EXPECT_NE(Encode(original), before);
    EXPECT_EQ(Encode(clone), before);
    EXPECT_EQ(Encode(viaText), before);
}

TEST_F(EncodingTest, TypedGettersTreatADamagedEntryAsAbsent) {
    const StoredDictionary values{{"level", "three"}, {"wide", std::int64_t(4)}, {"price", Currencies("Gold", 2)}};
    EXPECT_EQ(values.Get("level", 1), 1);
    // Kinds must match exactly: a 64-bit 4 is not narrowed to int, though it would fit.
    EXPECT_EQ(values.Get("wide", 1), 1);
    EXPECT_EQ(values.Get("missing", 1), 1);
    // The two entries of the wrong kind are logged; the missing one is not.
    EXPECT_EQ(TakeLogged("Ignoring the stored value"), 2);
    EXPECT_EQ(values.Get("price", Currencies::Zero()).ToString(), "{Gold:2}");
}

} // namespace
} // namespace KestrelEngine
