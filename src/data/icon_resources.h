#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"

#include <memory>

namespace ct {

/// A picture and the resource name that it answers to.
struct IconSpriteString {
    std::string ResourceName;
    ct::Sprite Sprite;
};

using IconList = std::vector<IconSpriteString>;

/// The picture of the first entry with exactly that name, or the empty one.
Sprite FindIcon(const IconList& list, std::string_view resourceName);

/// Pictures that an event or a city brings along. Its file is written like the catalogue's.
struct IconResourceAddIn : Object {
    IconList ResourceAddInSpriteList;
    FIELDS(ResourceAddInSpriteList)

    static std::shared_ptr<IconResourceAddIn> FromAsset(std::string_view key);
};

/// The catalogue of the pictures that stand for resources. assets/general/icons.xml fills it, and DataController has
/// it.
struct IconResourceAllManager : Object {
    IconList StorageSpriteList;
    IconList StoreOutsideSpriteList;
    IconList StoreHallSpriteList;
    IconList StoreKitchenSpriteList;
    IconList StoreVip1SpriteList;
    IconList StoreVip2SpriteList;
    IconList StoreVip3SpriteList;
    IconList StaffSpriteList;
    IconList SkinStaffSpriteList;
    IconList CustomerSpriteList;
    IconList ConsumablesList;
    IconList GeneralSpriteList;
    IconList PizzaSpriteList;
    IconList SaladSpriteList;
    IconList PastaSpriteList;
    IconList SandwichesSpriteList;
    IconList AppetizersSpriteList;
    IconList DessertsSpriteList;
    IconList BeveragesSpriteList;
    IconList RisottoSpriteList;
    IconList AvatarSpriteList;
    IconList FrameSpriteList;
    IconList OfferSpriteList;
    IconList WorldMapSpriteList;
    IconList RaritySpriteList;
    FIELDS(StorageSpriteList, StoreOutsideSpriteList, StoreHallSpriteList, StoreKitchenSpriteList, StoreVip1SpriteList,
        StoreVip2SpriteList, StoreVip3SpriteList, StaffSpriteList, SkinStaffSpriteList, CustomerSpriteList,
        ConsumablesList, GeneralSpriteList, PizzaSpriteList, SaladSpriteList, PastaSpriteList, SandwichesSpriteList,
        AppetizersSpriteList, DessertsSpriteList, BeveragesSpriteList, RisottoSpriteList, AvatarSpriteList,
        FrameSpriteList, OfferSpriteList, WorldMapSpriteList, RaritySpriteList)

    /// Asked before the lists.
    OrderedMap<std::string, IconSpriteString> AddInRuntimeSpriteDict;

    /// The last entry of a name wins.
    void AddSpriteList(const IconList& list);
};

} // namespace ct
