/*
 * Describes how a field is read, bound to a part and copied, with its type erased. FieldTraits
 * holds the typed operations; MakeFieldType turns those a type has into a table of function
 * pointers, and ListFields pairs each field's name with its offset and that table. Callers then
 * work on void pointers: In adds the offset to the object, and the table's function casts the
 * address back. Vectors and nested structs reuse the traits of what they hold.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handlers.h"
#include "engine/templates/element.h"
#include "engine/templates/from_text.h"

#include <unordered_map>

namespace ct {

/// The node of that name or path that is closest to `origin`: itself, then below it, then below each ancestor.
Ref<Node> FindNearby(Node& origin, std::string_view path);

/// From each node and component of an original to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What templates and cloning do with a field, whatever its type. What does not apply to the type is null.
struct FieldType {
    /// `node` is the one whose component has the field; a data file has none.
    bool (*readText)(void* field, std::string_view text, Node* node) = nullptr;
    void (*readElement)(void* field, const Element& element, Node* node) = nullptr;
    // A Ref takes the node itself or its component of the wanted class; a vector adds an item and
    // binds that.
    bool (*bind)(void* field, Node& part) = nullptr;
    // Set for a Ref but not for an OptionalRef, which may stay empty.
    bool (*isMissingPart)(const void* field) = nullptr;
    void (*copy)(void* to, const void* from, const CloneMap& clones) = nullptr;
    bool isHandlers = false;
};

struct FieldInfo {
    std::string_view name;
    ptrdiff_t offset = 0;
    const FieldType* type = nullptr;

    // The address must be the one the offsets were counted from. For a component that is its
    // Component pointer, not a pointer to the derived class.
    void* In(void* object) const { return static_cast<std::byte*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const std::byte*>(object) + offset; }

    /// Ignores case and dashes: "on-click" names onClick.
    bool IsNamed(std::string_view attribute) const;
};

/// Fills a struct from an element's attributes and child elements. Anything it does not know is a fault.
void ReadFields(void* object, const std::vector<FieldInfo>& fields, const Element& element, Node* node);

// Declared early because ListFields uses it, while its body needs MakeFieldType from further down.
template <class T>
const FieldType* FieldTypeOf();

/// The fields of `sample`, with offsets from `base`.
template <HasFields T>
std::vector<FieldInfo> ListFields(T& sample, const void* base)
{
    std::vector<FieldInfo> fields;
    ForEachField(sample, [&]<class Field>(std::string_view name, Field& field) {
        const auto offset = reinterpret_cast<const std::byte*>(&field) - static_cast<const std::byte*>(base);
        fields.push_back({name, offset, FieldTypeOf<Field>()});
    });
    return fields;
}

namespace detail {

/// A plain value, or a struct with FIELDS.
template <class T>
struct FieldTraits {
    static constexpr bool kHasText = requires(T& value) { FromText(std::string_view(), value); };

    static bool ReadText(T& field, std::string_view text, Node*)
        requires kHasText
    {
        return FromText(text, field);
    }
    static void ReadElement(T& field, const Element& element, Node* node)
        requires HasFields<T>
    {
        ReadFields(&field, ListFields(field, &field), element, node);
    }
    static void Copy(T& to, const T& from, const CloneMap& clones)
    {
        static_assert(kHasText || HasFields<T>, "a field needs FromText or FIELDS");
        to = from;
        // The assignment also brings members that are not in FIELDS, but leaves references on the
        // original's parts; this second pass moves those to the copies.
        if constexpr (HasFields<T>) {
            for (const FieldInfo& field : ListFields(to, &to))
                field.type->copy(field.In(&to), field.In(&from), clones);
        }
    }
};

template <class T>
struct FieldTraits<OptionalRef<T>> {
    static bool Bind(Ref<T>& field, Node& part)
    {
        if constexpr (std::same_as<T, Node>)
            field = part;
        else
            field = part.Get<T>();
        return field;
    }
    static bool ReadText(Ref<T>& field, std::string_view path, Node* node)
    {
        // Cleared first, so a path that fails leaves no old reference behind. An empty path is a
        // valid null; any other needs a node to search from, and so fails in a data file.
        field = nullptr;
        const Ref<Node> part = node && !path.empty() ? FindNearby(*node, path) : nullptr;
        return path.empty() || (part && Bind(field, *part));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones)
    {
        // A null, or a reference out of the cloned tree, has no entry and is kept as it is. The
        // downcast relies on a copy having the same class as its original.
        const auto clone = clones.find(from.Get());
        to = clone == clones.end() ? from : Ref<T>(static_cast<T*>(clone->second));
    }
};

template <class T>
struct FieldTraits<Ref<T>> : FieldTraits<OptionalRef<T>> {
    static bool IsMissingPart(const Ref<T>& field) { return !field; }
};

template <class Item>
struct FieldTraits<std::vector<Item>> {
    using Each = FieldTraits<Item>;

    static bool ReadText(std::vector<Item>& field, std::string_view text, Node* node)
        requires requires(Item& item) { Each::ReadText(item, text, node); }
    {
        // Text replaces the whole list, while ReadElement adds one item for each child element.
        field.clear();
        for (const std::string& item : ListItems(text)) {
            if (!Each::ReadText(field.emplace_back(), item, node))
                return false;
        }
        return true;
    }
    static void ReadElement(std::vector<Item>& field, const Element& element, Node* node)
        requires HasFields<Item>
    {
        Each::ReadElement(field.emplace_back(), element, node);
    }
    static bool Bind(std::vector<Item>& field, Node& part)
        requires requires(Item& item) { Each::Bind(item, part); }
    {
        return Each::Bind(field.emplace_back(), part);
    }
    static void Copy(std::vector<Item>& to, const std::vector<Item>& from, const CloneMap& clones)
    {
        // Items are copied one by one, not by the vector's own assignment, so that references in
        // them go through clones.
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            Each::Copy(to[i], from[i], clones);
    }
};

template <>
struct FieldTraits<Handlers> {
    static bool ReadText(Handlers& field, std::string_view text, Node* node);
    static void Copy(Handlers& to, const Handlers& from, const CloneMap& clones);
};

template <class T>
constexpr FieldType MakeFieldType()
{
    using Traits = FieldTraits<T>;
    FieldType type{.isHandlers = std::same_as<T, Handlers>};
    // An operation that the traits lack, or whose constraint fails, leaves its pointer null. A
    // plain value with FromText but no FIELDS gets only readText and copy.
    if constexpr (requires(T& field) { Traits::ReadText(field, "", nullptr); }) {
        type.readText = [](void* field, std::string_view text, Node* node) {
            return Traits::ReadText(*static_cast<T*>(field), text, node);
        };
    }
    if constexpr (requires(T& field, Element element) { Traits::ReadElement(field, element, nullptr); }) {
        type.readElement = [](void* field, const Element& element, Node* node) {
            Traits::ReadElement(*static_cast<T*>(field), element, node);
        };
    }
    if constexpr (requires(T& field, Node& part) { Traits::Bind(field, part); })
        type.bind = [](void* field, Node& part) { return Traits::Bind(*static_cast<T*>(field), part); };
    if constexpr (requires(T& field) { Traits::IsMissingPart(field); })
        type.isMissingPart = [](const void* field) { return Traits::IsMissingPart(*static_cast<const T*>(field)); };
    type.copy = [](void* to, const void* from, const CloneMap& clones) {
        Traits::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    };
    return type;
}

} // namespace detail

template <class T>
const FieldType* FieldTypeOf()
{
    // One table per type for the whole run, so FieldInfo can keep its address.
    static constexpr FieldType type = detail::MakeFieldType<T>();
    return &type;
}

/// Fills a struct with FIELDS from an element of a data file.
template <HasFields T>
void ReadElement(T& data, const Element& element)
{
    // With no node, a Ref field can take only an empty path.
    detail::FieldTraits<T>::ReadElement(data, element, nullptr);
}

} // namespace ct
