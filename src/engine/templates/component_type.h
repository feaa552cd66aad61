#pragma once

#include "engine/templates/field_type.h"

#include <typeindex>

/// Makes a component known to templates and to cloning. It stands in the component's .cpp, inside the namespace:
/// REGISTER_COMPONENT(PopupPantryView, BaseView). The base is Component or is registered too.
#define REGISTER_COMPONENT(Type, Base)                                                                                 \
    [[maybe_unused]] static const bool CT_JOIN(kIsRegistered, __LINE__)                                                \
        = ::ct::ComponentType::Register<Type, Base>(#Type);

/// Makes a tag of templates stand for a node with these components: REGISTER_TAG("label", Box, Label).
#define REGISTER_TAG(tag, ...)                                                                                         \
    [[maybe_unused]] static const bool CT_JOIN(kIsRegistered, __LINE__)                                                \
        = ::ct::ComponentType::RegisterTag(tag, #__VA_ARGS__);

#define CT_JOIN(a, b) CT_JOIN_EXPANDED(a, b)
#define CT_JOIN_EXPANDED(a, b) a##b

namespace ct {

struct HandlerInfo {
    std::string_view name;
    std::function<void(Component& receiver, std::string_view argument, Node& control)> call;
};

/// A component class as templates see it: a name, fields and handlers.
class ComponentType {
public:
    /// Null for one that is not registered.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static const std::vector<std::string_view>* ComponentsOfTag(std::string_view tag);
    static bool AnyHasHandler(std::string_view name);

    std::string_view Name() const { return name; }
    std::unique_ptr<Component> Create() const;
    /// Its own and its bases'. Offsets count from the Component.
    const std::vector<FieldInfo>& Fields(Component& sample) const;
    const HandlerInfo* FindHandler(std::string_view handler) const;

    template <std::derived_from<Component> T, class Base>
    static bool Register(std::string_view name)
    {
        static_assert(std::derived_from<T, Base> && !std::same_as<T, Base>);
        ComponentType& type = Add(name, typeid(T), typeid(Base));
        if constexpr (std::default_initializable<T>)
            type.create = []() -> Component* { return new T; };
        if constexpr (HasFields<T>)
            type.listFields = [](Component& sample) { return ListFields(static_cast<T&>(sample), &sample); };
        if constexpr (Reflect::kHasHandlers<T>)
            Reflect::Handlers<T>([&](std::string_view handler, auto method) { type.AddHandler(handler, method); });
        return true;
    }
    static bool RegisterTag(std::string_view tag, std::string_view components);

private:
    static ComponentType& Add(std::string_view name, std::type_index type, std::type_index base);
    const ComponentType* BaseType() const;

    template <class Result, class Class, class... Parameter>
    void AddHandler(std::string_view handler, Result (Class::*method)(Parameter...))
    {
        static_assert(sizeof...(Parameter) <= 1, "a handler takes one argument at most");
        handlers.push_back({handler,
            [method](Component& receiver, [[maybe_unused]] std::string_view text, [[maybe_unused]] Node& control) {
                (static_cast<Class&>(receiver).*method)(Argument<std::decay_t<Parameter>>(text, control)...);
            }});
    }

    /// A Ref that is given no name is the nearest such component at or above the control.
    template <class T>
    static T Argument(std::string_view text, Node& control)
    {
        using Traits = detail::FieldTraits<T>;
        T value{};
        if constexpr (requires { Traits::Bind(value, control); }) {
            for (Ref<Node> node = control; text.empty() && node; node = node->Parent()) {
                if (Traits::Bind(value, *node))
                    return value;
            }
        }
        if (!Traits::ReadText(value, text, &control))
            throw FaultError("a handler cannot take the argument \"" + std::string(text) + "\"");
        return value;
    }

    std::string_view name;
    std::type_index base = typeid(Component);
    Component* (*create)() = nullptr;
    std::vector<FieldInfo> (*listFields)(Component&) = nullptr;
    std::vector<HandlerInfo> handlers;
    mutable std::optional<std::vector<FieldInfo>> fields;
};

} // namespace ct
