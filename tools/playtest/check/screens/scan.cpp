/*
 * Gathers the material for the screen checks and searches it. Screens::Load reads the flow, the
 * templates, the texts of each language and the project's source files. FindCalls then looks
 * through those sources as plain text, without parsing C++: it finds a function's name, reads the
 * literals that follow and works out the class from the layout of the code before. The results
 * therefore depend on how the code is laid out.
 */
#include "playtest/check/screens/scan.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"
#include "engine/templates/template_library.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace ct::check {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ReadSources()
{
    std::map<std::string, std::string> sources;
    // Links are resolved first, so that the parent of the assets is the real project directory
    // even when the assets are reached through a link.
    const fs::path assets = fs::canonical(Assets::PathOf("settings.ini").value()).parent_path();
    const fs::path project = assets.parent_path();
    // With an error code, a missing source directory gives an empty loop instead of an exception.
    // The checks of calls then have nothing to look at.
    std::error_code notShipped;
    for (const fs::path& file : fs::recursive_directory_iterator(project / "src", notShipped)) {
        if (file.extension() != ".cpp" && file.extension() != ".h")
            continue;
        std::ifstream stream(file);
        sources[file.lexically_relative(project)].assign(std::istreambuf_iterator<char>(stream), {});
    }
    return sources;
}

bool IsNameCharacter(char c)
{
    // std::isalnum is undefined for negative values, which a plain char can have outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Reads whole literal arguments only: "Prefix" + name is none.
void ReadLiterals(std::string_view arguments, Call& call)
{
    // From "A", "B") it takes both and returns with HasMore false. From "A", x) it takes A and
    // leaves the loop, so HasMore is set. From "A" + x it takes nothing.
    for (arguments = Trim(arguments); arguments.starts_with('"'); arguments = Trim(arguments.substr(1))) {
        const size_t close = arguments.find('"', 1);
        const std::string_view literal = arguments.substr(1, close - 1);
        arguments = Trim(arguments.substr(close + 1));
        if (!arguments.starts_with(',') && !arguments.starts_with(')'))
            break;
        call.Literals.emplace_back(literal);
        if (arguments.starts_with(')'))
            return;
    }
    call.HasMore = true;
}

/// The class of the last method that was defined in the code before.
std::string EnclosingClass(std::string_view before)
{
    static const std::regex kDefinition(R"((\w+)::\w+\()");
    // Relies on the layout: a method's opening brace stands at the start of a line, and its
    // signature follows a blank line.
    const size_t body = before.rfind("\n{");
    if (body == before.npos)
        return "";
    const size_t blankLine = before.rfind("\n\n", body);
    const size_t head = blankLine == before.npos ? 0 : blankLine;
    std::cmatch match;
    // The bracket in the pattern skips return types: "std::string Bar::Run(" gives Bar and not
    // std.
    return std::regex_search(before.data() + head, before.data() + body, match, kDefinition) ? match.str(1) : "";
}

} // namespace

Screens Screens::Load()
{
    Screens screens{.Flow = ViewFlowData::Load(), .Sources = ReadSources()};
    TemplateLibrary& library = TemplateLibrary::Current();
    // Each element is copied, so the screens do not depend on the library afterwards.
    for (const std::string& name : library.TemplateNames())
        Guarded(nullptr, [&] { screens.Templates.emplace(name, *library.FindTemplate(name)); });
    for (const LANGUAGE language : TextFiles::Languages())
        screens.Texts[language] = TextFiles::Read(language);
    return screens;
}

std::vector<Call> FindCalls(const Screens& screens, std::string_view function)
{
    const std::string opening = std::string(function) + "(";
    std::vector<Call> calls;
    for (const auto& [path, text] : screens.Sources) {
        const std::string_view code = text;
        // Starting at 1 means there is at least one character before a match, so `before.back()`
        // is valid below.
        for (size_t at = code.find(opening, 1); at != code.npos; at = code.find(opening, at + 1)) {
            const std::string_view before = code.substr(0, at);
            const bool isInComment = Contains(before.substr(before.rfind('\n') + 1), "//");
            Call call;
            ReadLiterals(code.substr(at + opening.size()), call);
            // A name character just before means the tail of a longer name: "NextAction(" is no
            // call of "Action(".
            if (IsNameCharacter(before.back()) || isInComment || call.Literals.empty())
                continue;
            call.Place = fmt::format("{}:{}", path, std::ranges::count(before, '\n') + 1);
            // A space before the name means a call on the object itself. After a dot or an arrow
            // the object is another one, whose class is not known here, so OwnClass stays empty.
            if (before.back() == ' ')
                call.OwnClass = EnclosingClass(before);
            calls.push_back(std::move(call));
        }
    }
    return calls;
}

void Walk(const Element& element, const std::function<void(const Element&)>& visit)
{
    // A parent is visited before its children, in the order of the template.
    visit(element);
    for (const Element& child : element.children)
        Walk(child, visit);
}

} // namespace ct::check
