#pragma once

#include "data/masked.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/fields.h"

#include <memory>
#include <string>
#include <vector>

namespace ct {

template <class T>
using MaskedList = std::vector<Masked<T>>;

template <class T>
using MaskedMap = OrderedMap<std::string, Masked<T>>;

/// Records in order. They are held by pointer, never null, so one stays where it is while the list changes.
template <class T>
class RecordList : public std::vector<std::shared_ptr<T>> {
public:
    T& Add(T record = {}) { return *this->emplace_back(std::make_shared<T>(std::move(record))); }

    /// The first whose member has that value, or null: `Find(&Milestone::MilestoneID, 3)`.
    template <class Field>
    T* Find(Field T::* member, const auto& value) const
    {
        for (const std::shared_ptr<T>& record : *this) {
            if ((*record).*member == value)
                return record.get();
        }
        return nullptr;
    }
};

/// Records by name, in the order they were added and held like those of a RecordList:
/// `for (auto& [name, dish] : MenuOwners) dish->Star = 1`.
template <class T>
class RecordMap : public OrderedMap<std::string, std::shared_ptr<T>> {
    using Pointers = OrderedMap<std::string, std::shared_ptr<T>>;

public:
    /// Null when there is none. `Get` gives the shared pointer, for keeping a record that may be removed.
    T* Find(std::string_view key) const
    {
        const std::shared_ptr<T>* found = Pointers::Find(key);
        return found ? found->get() : nullptr;
    }
    T& At(std::string_view key) const { return *Pointers::At(key); }

    using Pointers::Set;
    T& Set(std::string_view key, T record) { return *Set(key, std::make_shared<T>(std::move(record))); }
    T& GetOrAdd(std::string_view key)
    {
        T* found = Find(key);
        return found ? *found : Set(key, T{});
    }
};

/// What every saved record can do. Its defaults are its members' initialisers, and FIELDS says what is saved.
template <class T>
struct Record {
    /// Puts the defaults back, except in enumeration members.
    void Reset()
    {
        T fresh;
        ForEachFieldPair(fresh, Self(), []<class Field>(std::string_view, Field& field, const Field& old) {
            if constexpr (std::is_enum_v<Field>)
                field = old;
        });
        Self() = std::move(fresh);
    }

    /// As with any plain copy, the records in lists and maps are shared with `other` afterwards.
    void SetValues(const T& other) { Self() = other; }

    /// A copy that shares nothing.
    T DeepCopy() const
    {
        T copy = static_cast<const T&>(*this);
        ForEachField(copy, [](std::string_view, auto& field) { Detach(field); });
        return copy;
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    static void Detach(auto&) { }
    template <HasFields Nested>
    static void Detach(Nested& record)
    {
        record = record.DeepCopy();
    }
    template <class Element>
    static void Detach(RecordList<Element>& list)
    {
        for (auto& record : list)
            record = std::make_shared<Element>(record->DeepCopy());
    }
    template <class Element>
    static void Detach(RecordMap<Element>& map)
    {
        for (auto& [key, record] : map)
            record = std::make_shared<Element>(record->DeepCopy());
    }
};

} // namespace ct
