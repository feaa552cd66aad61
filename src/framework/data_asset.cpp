/*
 * Turns a folder of assets into one list of objects, the tables first and the XML files after
 * them. The top tag of an XML file picks its reader from a registry.
 */
#include "framework/data_asset.h"

#include "engine/assets/assets.h"
#include "framework/sheets/table_loader.h"

#include <map>

namespace ct::DataAssets {

static std::map<std::string_view, Reader>& Readers()
{
    // Built on first use, so registrations made during static initialisation find it ready. The
    // keys are views, so a tag's text must outlive the map.
    static std::map<std::string_view, Reader> readers;
    return readers;
}

bool Register(std::string_view tag, Reader reader)
{
    // The first reader of a tag stays, and a second one gives false.
    return Readers().emplace(tag, reader).second;
}

static std::shared_ptr<Object> ReadXml(const std::string& key)
{
    const Element element = Element::FromAsset(key);
    const auto reader = Readers().find(element.tag);
    if (reader == Readers().end())
        throw FaultError(fmt::format("{}: no data asset <{}>", element.source, element.tag));
    return reader->second(element);
}

std::vector<std::shared_ptr<Object>> LoadFolder(std::string_view folder)
{
    const std::vector<BaseConfigPtr> tables = Tables::LoadFolder(folder);
    std::vector<std::shared_ptr<Object>> assets(tables.begin(), tables.end());
    // Guarded file by file, so one that throws is left out alone.
    for (const std::string& key : Assets::List(folder, ".xml"))
        Guarded(nullptr, [&] { assets.push_back(ReadXml(key)); });
    return assets;
}

} // namespace ct::DataAssets
