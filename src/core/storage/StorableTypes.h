#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include "engine/base/TypeName.h"
#include <memory>

namespace KestrelEngine {

/// The record classes that may be made from a save file. `Currencies` is always known; the game registers the others
/// before the first tree is loaded.
class StorableTypes {
public:
    /// `fullName` is what save files call the class: "Kestrel.Cloud.AccessToken". Registering again does no harm.
    template <std::derived_from<IStorable> Record>
    static void Register(const std::string& fullName = FullTypeName(typeid(Record))) {
        Add(fullName, {&typeid(Record), &Make<Record>});
    }

    /// A further name under which records of the class are found when reading. Throws when it is empty or taken.
    template <std::derived_from<IStorable> Record>
    static void StorableAlias(const std::string& fullName) {
        AddAlias(fullName, {&typeid(Record), &Make<Record>});
    }

    /// The name to write for a record: its full name, a comma and the program's name.
    static std::string TypeNameOf(const IStorable& record);
    /// The text before the first comma.
    static std::string GetTypeFullName(const std::string& typeName);
    /// A new, empty record; null when the name is unknown.
    static std::shared_ptr<IStorable> Create(const std::string& typeName);

private:
    struct Type {
        const std::type_info* info;
        std::shared_ptr<IStorable> (*make)();
    };
    struct Table;

    template <class Record>
    static std::shared_ptr<IStorable> Make() {
        return std::make_shared<Record>();
    }

    static void Add(const std::string& fullName, Type type);
    static void AddAlias(const std::string& alias, Type type);
};

} // namespace KestrelEngine
