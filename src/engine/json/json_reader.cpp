/*
 * Builds a Json from the events of nlohmann's parser, without that library's own tree in between.
 * Each open container is a level on a stack: key chooses the place for the next value, Put stores
 * it in the innermost level, and Close passes the finished container to its parent through Put.
 * With no level open, the value becomes the root.
 */
#include "engine/json/json.h"

#include "platform/unicode.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace ct {

/// Builds a value from the parser's events. Answering false to one ends the parse.
class Json::Reader final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override
    {
        // 9223372036854775807 still fits an int64_t; anything larger becomes a real and may lose
        // digits.
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object()); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(std::string& name) override
    {
        Level& level = levels.back();
        // In {"a":1,"b":2,"a":3} the third key finds place 0 again, so the 3 overwrites the 1 and
        // the order stays a, b.
        const auto [place, isNew] = level.places.try_emplace(name, level.container.Size());
        if (isNew)
            level.container.Append(name, {});
        level.current = place->second;
        return true;
    }

private:
    struct Level {
        Json container;
        std::unordered_map<std::string, size_t> places; // so that a huge object is not searched once for each name
        size_t current = 0;
    };

    bool Put(Json item)
    {
        if (levels.empty())
            root = std::move(item);
        else if (auto* members = std::get_if<std::vector<Member>>(&levels.back().container.value))
            (*members)[levels.back().current].Value = std::move(item);
        else
            levels.back().container.Add(std::move(item));
        return true;
    }

    bool Open(Json container)
    {
        levels.push_back({std::move(container)});
        // Counted after the push, so 100 levels pass and the 101st ends the parse.
        return levels.size() <= kMaxDepth;
    }

    bool Close()
    {
        Json container = std::move(levels.back().container);
        // The level must be gone before Put, which stores into whatever level is then innermost.
        levels.pop_back();
        return Put(std::move(container));
    }

    std::vector<Level> levels;
};

std::optional<Json> Json::Parse(std::string_view text)
{
    Reader reader;
    if (!nlohmann::json::sax_parse(platform::RepairUtf8(text), &reader))
        return std::nullopt;
    return std::move(reader.root);
}

} // namespace ct
