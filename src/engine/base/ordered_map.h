#pragma once

#include "engine/base/fault.h"
#include "engine/base/strings.h"

#include <tsl/ordered_map.h>

#include <initializer_list>
#include <vector>

namespace ct {

/// A map that keeps its entries in the order they were added. A look-up never inserts, and adding moves no entry,
/// though it ends a loop over the map. Walk it with `for (auto& [key, value] : map)`, and leave the key alone.
template <class K, class V>
class OrderedMap {
    static constexpr bool kHasTextKeys = std::is_same_v<K, std::string>;
    using Map = tsl::ordered_map<K, V, std::conditional_t<kHasTextKeys, TextHash, std::hash<K>>, std::equal_to<>>;
    using Entries = typename Map::values_container_type;

public:
    using KeyView = std::conditional_t<kHasTextKeys, std::string_view, const K&>;
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
        : map(entries)
    {
    }

    /// Null when there is none.
    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(KeyView key) const
    {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    bool Contains(KeyView key) const { return Find(key) != nullptr; }

    /// A copy of the value, or the fallback.
    V Get(KeyView key, V fallback = {}) const
    {
        const V* found = Find(key);
        return found ? *found : fallback;
    }

    /// For a key that has to be there: a missing one is a fault.
    V& At(KeyView key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(KeyView key) const
    {
        if (const V* found = Find(key))
            return *found;
        if constexpr (kHasTextKeys)
            throw FaultError("No entry for the key " + std::string(key));
        else
            throw FaultError("No entry for a key");
    }

    /// A key that is there already keeps its place.
    V& Set(KeyView key, V value) { return map.insert_or_assign(K(key), std::move(value)).first.value(); }
    /// Answers false, and changes nothing, when the key is taken.
    bool TryAdd(KeyView key, V value) { return map.try_emplace(K(key), std::move(value)).second; }
    V& GetOrAdd(KeyView key) { return map[K(key)]; }

    bool Remove(KeyView key) { return map.erase(key) > 0; }
    void RemoveIf(auto&& matchesKeyAndValue)
    {
        for (auto entry = map.begin(); entry != map.end();)
            entry = matchesKeyAndValue(entry->first, entry->second) ? map.erase(entry) : std::next(entry);
    }
    void Clear() { map.clear(); }

    /// Copies, so the map may change while they are walked.
    std::vector<K> Keys() const { return Column(&value_type::first); }
    std::vector<V> Values() const { return Column(&value_type::second); }

    size_t size() const { return map.size(); }
    bool empty() const { return map.empty(); }
    iterator begin() { return const_cast<Entries&>(map.values_container()).begin(); }
    iterator end() { return const_cast<Entries&>(map.values_container()).end(); }
    const_iterator begin() const { return map.values_container().begin(); }
    const_iterator end() const { return map.values_container().end(); }

    bool operator==(const OrderedMap& other) const { return map == other.map; }

private:
    template <class T>
    std::vector<T> Column(T value_type::* member) const
    {
        std::vector<T> column;
        column.reserve(size());
        for (const value_type& entry : *this)
            column.push_back(entry.*member);
        return column;
    }

    Map map;
};

} // namespace ct
