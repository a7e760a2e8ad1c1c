/*
 * Runs the registered readers over a root and gathers what they report: refused values, and names
 * that are lacking, held or members of a growing set. A refusal alone makes a file count as not
 * whole; the names matter when two files' checks are compared. Each name carries the scope that
 * `Within` sets.
 */
#include "core/storage/StoredCheck.h"

#include "engine/base/Process.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace KestrelEngine {
namespace {

constexpr std::size_t DescribedRefusals = 3;

struct Readers {
    std::array<std::vector<StoredCheck::Reader>, std::size_t(StorageLifecycle::Purchases) + 1> byLifecycle;
};

} // namespace

void StoredCheck::AddReader(StorageLifecycle lifecycle, Reader reader) {
    Process::State<Readers>().byLifecycle.at(std::size_t(lifecycle)).push_back(std::move(reader));
}

StoredCheck StoredCheck::Run(StorageLifecycle lifecycle, const StoredDictionary& root) {
    StoredCheck check;
    for (const Reader& reader : Process::State<Readers>().byLifecycle.at(std::size_t(lifecycle)))
        reader(check, root);
    return check;
}

void StoredCheck::Refuse(const StoredDictionary& dictionary, const std::string& key, const std::string& why) {
    refusals.push_back({dictionary, key, why, std::nullopt});
}

void StoredCheck::Lack(const std::string& name) {
    lacking.push_back(scope + name);
}

bool StoredCheck::Always(const StoredDictionary& dictionary, const std::string& key, const std::string& name) {
    const bool present = dictionary.Contains(key);
    if (present)
        held.insert(scope + name);
    else
        Lack(name);
    return present;
}

void StoredCheck::Member(const std::string& name) {
    members.insert(scope + name);
}

std::vector<std::string> StoredCheck::HeldOnlyBy(const StoredCheck& other) const {
    std::vector<std::string> names;
    for (const std::string& name : lacking)
        if (other.held.contains(name))
            names.push_back(name);
    // Needs both ranges sorted, which `std::set` ensures. If the other file has members A and B
    // and this one A, it adds B.
    std::ranges::set_difference(other.members, members, std::back_inserter(names));
    return names;
}

// Refusals come before missing names, so they are the first to be spelled out. Five faults give
// three texts and "; and 2 more".
std::string StoredCheck::Describe() const {
    std::vector<std::string> faults;
    for (const Refusal& refusal : refusals)
        faults.push_back("'" + refusal.key + "': " + refusal.why);
    for (const std::string& key : lacking)
        faults.push_back("'" + key + "': it is missing");
    std::string text;
    for (std::size_t index = 0; index < faults.size() && index < DescribedRefusals; ++index)
        text += (index ? "; " : "") + faults[index];
    if (faults.size() > DescribedRefusals)
        text += "; and " + std::to_string(faults.size() - DescribedRefusals) + " more";
    return text + ".";
}

void StoredCheck::RemoveRefused() const {
    for (const Refusal& refusal : refusals) {
        // This copy shares its entries with the checked tree, so the change reaches the tree
        // itself, even from a const method.
        StoredDictionary dictionary = refusal.dictionary;
        if (refusal.mended)
            dictionary.Set(refusal.key, *refusal.mended);
        else
            dictionary.Remove(refusal.key);
    }
}

} // namespace KestrelEngine
