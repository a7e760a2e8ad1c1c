#include "core/economy/Currencies.h"
#include "core/storage/StorableList.h"
#include "core/storage/StorableTypes.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"

#include <cstdlib>

using namespace KestrelEngine;

namespace {

/// Any other exception is a finding.
std::optional<StoredValue> TryDecode(ByteSpan bytes) {
    try {
        return ValueReader::Decode(bytes);
    } catch (const SaveFormat::FormatError&) {
    } catch (const InvalidCastError&) {
    }
    return std::nullopt;
}

} // namespace

/// No input may crash the decoder, and whatever it accepts must survive being saved and loaded unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Short names, which the fuzzer can find.
    StorableTypes::Register<Currencies>("C");
    StorableTypes::Register<StorableList<StoredValue>>("L");

    if (const std::optional<StoredValue> value = TryDecode({data, size})) {
        const Bytes saved = ValueWriter::Encode(*value);
        if (ValueWriter::Encode(ValueReader::Decode(saved)) != saved)
            std::abort();
    }
    return 0;
}
