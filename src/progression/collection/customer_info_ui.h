#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class CustomerStoryInfo;
class DishInfoUI;
struct CustomerConfigsLibData;

/// The card of one customer, large or small: it fills whichever of its parts the template has.
class CustomerInfoUI : public Component {
public:
    Ref<Image> ImgCustomer;
    OptionalRef<Label> TxtCustomerName, TxtCustomerDescription;
    OptionalRef<DishInfoUI> FavoriteDishPrefab;
    OptionalRef<CustomerStoryInfo> StoryPrefab;
    OptionalRef<Node> ObjNoStories;
    /// Someone who has not been met is a silhouette, in this colour.
    Color ColorUnknown = Color{0, 0, 0, 0.8f};
    FIELDS(ImgCustomer, TxtCustomerName, TxtCustomerDescription, FavoriteDishPrefab, StoryPrefab, ObjNoStories,
        ColorUnknown)

    const CustomerConfigsLibData* ConfigData = nullptr;
    bool IsCollected = false;

    void InitData(const CustomerConfigsLibData& row);

    void OnclickClose();
    HANDLERS(OnclickClose)

private:
    void ListFavorites() const;
    void ListStories();

    std::vector<Ref<CustomerStoryInfo>> customerStoryInfos;
};

} // namespace ct
