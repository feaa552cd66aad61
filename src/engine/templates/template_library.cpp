/*
 * Loads the XML declarations into shelves by name and works templates out into plain element
 * trees. Current reads the files anew when the assets' revision changes, and Declare sorts what
 * they hold. FindTemplate expands a template when it is first asked for and keeps the result.
 * Expand applies styles, puts the body of a piece in place of the element that uses it, then
 * multiplies and expands the children. The pointers handed out lead into the library's own maps,
 * so they must not be kept across a reload.
 */
#include "engine/templates/template_library.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"

#include <algorithm>
#include <utility>

namespace ct {
namespace {

using Parameters = std::vector<Element::Attribute>;

// Depth grows by one for each piece entered and for each level of children, so plain nesting
// counts towards this limit too.
constexpr int kDeepestNesting = 100;

// The hyphen belongs to names, so "$item-index" is one name, and "${item}-card" needs its braces.
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

/// Fills "$name" and "${name}". What is no parameter stays, for a repeat further in.
std::string Fill(std::string text, const Parameters& parameters)
{
    for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
        // For a "$" at the very end this reads the string's terminating null, which is no brace.
        const bool braced = text[at + 1] == '{';
        const size_t first = at + (braced ? 2 : 1);
        const size_t last = std::find_if_not(text.begin() + first, text.end(), IsNameCharacter) - text.begin();
        const auto found = std::ranges::find(parameters, text.substr(first, last - first), &Element::Attribute::name);
        if (found == parameters.end()) {
            ++at;
            continue;
        }
        // In "${n}px" first is 2 and last is 3, so four characters are replaced, the closing brace
        // included.
        text.replace(at, last - at + (braced ? 1 : 0), found->value);
        // Going on behind the inserted value keeps a "$" inside it from being filled again, which
        // could otherwise go on for ever.
        at += found->value.size();
    }
    return text;
}

void Fill(Element& element, const Parameters& parameters)
{
    for (Element::Attribute& attribute : element.attributes) {
        if (Contains(attribute.value, "$"))
            attribute.value = Fill(attribute.value, parameters);
    }
    for (Element& child : element.children)
        Fill(child, parameters);
}

/// The copies that `repeat`, `each` and `if` ask for.
std::vector<Element> Multiply(Element element)
{
    std::vector<std::string> items;
    if (element.Find("each")) {
        // The words are views into this string, so it must outlive the loop.
        const std::string list = element.Take("each");
        for (const std::string_view word : Words(list))
            items.emplace_back(word);
    } else if (element.Find("repeat")) {
        // The items count from 1, while the index filled in below counts from 0. A count that is
        // no number gives no copies.
        for (int i = 1, count = ParseNumber<int>(element.Take("repeat")).value_or(0); i <= count; ++i)
            items.push_back(std::to_string(i));
    } else {
        const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
        // Conditions are looked at only once `each` and `repeat` are gone, so they can depend on
        // the item that was filled in.
        if ((element.Find("if") && !holds(element.Take("if"))) || holds(element.Take("unless")))
            return {};
        std::vector<Element> single;
        single.push_back(std::move(element));
        return single;
    }

    const std::string variable = element.Find("as") ? element.Take("as") : "item";
    std::vector<Element> copies;
    for (size_t i = 0; i < items.size(); ++i) {
        Element copy = element;
        // With each="red blue" and as="c", the second copy gets c = blue and c-index = 1. The
        // filling reaches everything below, so a repeat further in needs another `as` name, or its
        // variable is already replaced here.
        Fill(copy, {{variable, items[i]}, {variable + "-index", std::to_string(i)}});
        // The copy no longer has the attribute that was taken, so this call deals with a remaining
        // `repeat`, `if` or `unless` and the recursion ends.
        std::ranges::move(Multiply(std::move(copy)), std::back_inserter(copies));
    }
    return copies;
}

/// Replaces each <slot name="x"/> below `host` by the guests that say slot="x", and a plain <slot/> by the others.
void FillSlots(Element& host, std::vector<Element>& guests)
{
    std::vector<Element> children;
    for (Element& child : host.children) {
        if (child.tag != "slot") {
            FillSlots(child, guests);
            children.push_back(std::move(child));
            continue;
        }
        // The guests for this slot are moved to the back and returned as a range; both groups keep
        // their order.
        const auto seated = std::ranges::stable_partition(
            guests, [&](const Element& guest) { return guest.Value("slot") != child.Value("name"); });
        for (Element& guest : seated) {
            guest.Take("slot");
            // A slot that itself says slot="y" hands its guests on, so that the piece around it,
            // expanded later, seats them in its own slot "y".
            if (const std::string* onward = child.Find("slot"))
                guest.Set("slot", *onward);
            children.push_back(std::move(guest));
        }
        // Seated guests leave the shared list, so the first matching slot gets them and a later
        // one of the same name stays empty.
        guests.erase(seated.begin(), seated.end());
    }
    host.children = std::move(children);
}

/// The piece's body with the parameters, further attributes and children of the element that uses it.
Element Instantiate(const Element& piece, Element user)
{
    if (piece.children.size() != 1)
        throw FaultError(piece.source + ": a <define> holds exactly one element");
    // The attributes of the piece are its parameters, with their defaults. Those the user sets are
    // taken from it, so that they do not also land on the body as attributes.
    Parameters parameters;
    for (const Element::Attribute& parameter : piece.attributes) {
        if (parameter.name != "name")
            parameters.push_back(
                {parameter.name, user.Find(parameter.name) ? user.Take(parameter.name) : parameter.value});
    }
    Element body = piece.children.front();
    // This comes before the slots are filled, so that the parameters of the piece do not reach
    // into the guests.
    Fill(body, parameters);
    body.source = user.source;
    for (Element::Attribute& attribute : user.attributes) {
        // Components add up where other attributes replace: "A" in the body and "B" from the user
        // give "A B".
        const bool adds = attribute.name == "component" && body.Find("component");
        body.Set(attribute.name, adds ? body.Value("component") + " " + attribute.value : attribute.value);
    }
    FillSlots(body, user.children);
    // Guests that found no slot follow the body's own children.
    std::ranges::move(user.children, std::back_inserter(body.children));
    return body;
}

bool IsField(const Element& element)
{
    return std::isupper(static_cast<unsigned char>(element.tag.front()));
}

} // namespace

TemplateLibrary& TemplateLibrary::Current()
{
    static TemplateLibrary library;
    if (library.revision == Assets::Revision())
        return library;
    // This drops the expanded templates as well, since they may rest on styles and pieces that
    // have changed.
    library = {};
    library.revision = Assets::Revision();
    for (const char* folder : {"views/", "scenes/"}) {
        for (const std::string& key : Assets::List(folder, ".xml"))
            Guarded(nullptr, [&] { library.Declare(Element::FromAsset(key)); });
    }
    return library;
}

void TemplateLibrary::Declare(const Element& declaration)
{
    // A declaration can be multiplied too: a repeated <define> with "$item" in its name gives one
    // piece for each item.
    for (Element& element : Multiply(declaration)) {
        if (element.tag == "templates") {
            for (const Element& child : element.children)
                Declare(child);
            continue;
        }
        Shelf& shelf = element.tag == "color" ? colors
            : element.tag == "style"          ? styles
            : element.tag == "define"         ? pieces
            : element.tag == "clip"           ? clips
                                              : templates;
        // The angle brackets set the style of a tag apart from a style that merely has the tag's
        // name.
        const std::string name = element.Find("for") ? "<" + element.Take("for") + ">" : element.Value("name");
        const std::string source = element.source;
        // An existing entry is left as it is, so the first declaration of a name wins.
        if (name.empty() || !shelf.try_emplace(name, std::move(element)).second)
            Faults::Report("{}: the name \"{}\" is empty or already taken", source, name);
    }
}

// What the element says itself wins, then its later styles, then its earlier ones, then the style of its tag.
void TemplateLibrary::ApplyStyles(Element& element) const
{
    const auto apply = [&](const auto& self, const std::string& names) -> void {
        const std::vector<std::string_view> words = Words(names);
        for (auto name = words.rbegin(); name != words.rend(); ++name) {
            const auto style = styles.find(*name);
            if (style == styles.end())
                throw FaultError(fmt::format("{}: no style {}", element.source, *name));
            for (const Element::Attribute& attribute : style->second.attributes) {
                // Attributes are only added where none is set, so whatever is applied earlier has
                // precedence. For style="a b" that is b, then the styles b names, then a.
                if (attribute.name != "name" && attribute.name != "style" && !element.Find(attribute.name))
                    element.attributes.push_back(attribute);
            }
            self(self, style->second.Value("style"));
        }
    };
    apply(apply, element.Take("style"));
    if (const std::string ofTag = "<" + element.tag + ">"; styles.contains(ofTag))
        apply(apply, ofTag);
}

Element TemplateLibrary::Expand(Element element, int depth) const
{
    if (depth > kDeepestNesting)
        throw FaultError(element.source + ": a piece contains itself");
    if (!IsField(element)) {
        // Styles come before pieces, so that a style can set a piece's parameters or even its
        // `use`.
        ApplyStyles(element);
        const std::string used = element.Take("use");
        // The body is expanded in turn, because it may have styles or be the use of another piece.
        if (const auto piece = pieces.find(used.empty() ? element.tag : used); piece != pieces.end())
            return Expand(Instantiate(piece->second, std::move(element)), depth + 1);
        if (!used.empty())
            throw FaultError(fmt::format("{}: no piece {}", element.source, used));
    }
    // The old children are moved out first, so that the list can be refilled while they are walked
    // through.
    for (Element& child : std::exchange(element.children, {})) {
        for (Element& copy : Multiply(std::move(child)))
            element.children.push_back(Expand(std::move(copy), depth + 1));
    }
    return element;
}

const Element* TemplateLibrary::FindTemplate(std::string_view name)
{
    if (const auto ready = expanded.find(name); ready != expanded.end())
        return &ready->second;
    const auto declared = templates.find(name);
    if (declared == templates.end())
        return nullptr;
    // A map keeps its entries in place when others are added, so pointers returned earlier stay
    // valid. If Expand throws, nothing is stored.
    return &expanded.emplace(name, Expand(declared->second, 0)).first->second;
}

const Element* TemplateLibrary::FindClip(std::string_view name) const
{
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const std::string* TemplateLibrary::FindColor(std::string_view name) const
{
    const auto found = colors.find(name);
    // A colour declared without a value gives null, just like an unknown name.
    return found == colors.end() ? nullptr : found->second.Find("value");
}

std::vector<std::string> TemplateLibrary::TemplateNames(std::string_view tag) const
{
    std::vector<std::string> names;
    for (const auto& [name, element] : templates) {
        if (tag.empty() || element.tag == tag)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> TemplateLibrary::ClipNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, element] : clips)
        names.push_back(name);
    return names;
}

} // namespace ct
