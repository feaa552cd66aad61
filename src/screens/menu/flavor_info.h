#pragma once

#include "data/enums/resources.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// Stands for one ingredient, and can show its name, description and picture.
class FlavorInfo : public Component {
public:
    RESOURCE_STORAGE Resource{};
    OptionalRef<Label> Title;
    OptionalRef<Label> Description;
    Ref<Image> ImageItem;
    FIELDS(Resource, Title, Description, ImageItem)

    void InitData(std::string_view itemName);

    void OnclickClose();
    HANDLERS(OnclickClose)

private:
    void OnCreated() override { InitData(ToString(Resource)); }
};

} // namespace ct
