#pragma once

#include "core/Namespaces.h"

// For headers that only name stored values: changing what they are then rebuilds only the code that uses them.

namespace KestrelEngine {

class StoredValue;
class StoredDictionary;
class StoredCheck;
/// Save files tell lists from arrays; in memory they behave alike.
enum class SequenceKind { List, Array };
template <SequenceKind Kind>
class StoredSequence;
using StoredList = StoredSequence<SequenceKind::List>;
using StoredArray = StoredSequence<SequenceKind::Array>;

} // namespace KestrelEngine
