/*
 * Links record classes to the names that save files use, through one table in process-wide state.
 * Writing finds the name by the record's dynamic type; reading cuts the stored name at its first
 * comma and finds the class by what stands before it. A class has to be registered before a file
 * that holds its records is read.
 */
#include "core/storage/StorableTypes.h"

#include "core/economy/Currencies.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Process.h"

#include <map>
#include <typeindex>

namespace KestrelEngine {
namespace {

constexpr char ModuleSuffix[] = ", Harborview";

} // namespace

struct StorableTypes::Table {
    Table() { Add("KestrelEngine.Currencies", {&typeid(Currencies), &Make<Currencies>}); }

    // A class registered under two full names can be read under both, but is written under the
    // later, as `names` keeps one for each type.
    void Add(const std::string& fullName, Type type) {
        byName.Set(fullName, type);
        names[*type.info] = fullName;
    }

    OrderedMap<std::string, Type> byName;
    OrderedMap<std::string, Type> byAlias;
    std::map<std::type_index, std::string> names;
};

void StorableTypes::Add(const std::string& fullName, Type type) {
    Process::State<Table>().Add(fullName, type);
}

void StorableTypes::AddAlias(const std::string& alias, Type type) {
    if (alias.empty())
        throw std::invalid_argument("Found a StorableAlias for " + FullTypeName(*type.info) +
                                    " with a FullName that is null or an empty string.");
    auto& aliases = Process::State<Table>().byAlias;
    // Unlike a full name, an alias cannot be registered again, even for the same class.
    if (const Type* taken = aliases.Find(alias))
        throw std::invalid_argument("Duplicate StorableAlias found: " + alias + " is registered as alias for both " +
                                    FullTypeName(*taken->info) + " and " + FullTypeName(*type.info) + ".");
    aliases.Set(alias, type);
}

std::string StorableTypes::TypeNameOf(const IStorable& record) {
    const auto& names = Process::State<Table>().names;
    const auto registered = names.find(typeid(record));
    return (registered != names.end() ? registered->second : FullTypeName(typeid(record))) + ModuleSuffix;
}

std::string StorableTypes::GetTypeFullName(const std::string& typeName) {
    return typeName.substr(0, typeName.find(','));
}

std::shared_ptr<IStorable> StorableTypes::Create(const std::string& typeName) {
    const Table& table = Process::State<Table>();
    const std::string fullName = GetTypeFullName(typeName);
    // Aliases win over full names: "A.B, Harborview" is looked up as "A.B", first here, then in
    // `byName`.
    const Type* type = table.byAlias.Find(fullName);
    if (!type)
        type = table.byName.Find(fullName);
    return type ? type->make() : nullptr;
}

} // namespace KestrelEngine
