#pragma once

namespace ct {

class GameDataCustomer;
class GameDataFacility;
class GameDataMenu;
class GameDataSkinStaff;
class GameDataStaff;
class GameDataStorage;
class GameDataTier;

/// The rule layers over the design tables and the saved progress. Each is made on first use; include its header
/// beside this one.
class GameData {
public:
    static GameDataFacility& Facility();
    static GameDataMenu& Menu();
    static GameDataStaff& Staff();
    static GameDataSkinStaff& SkinStaff();
    static GameDataTier& Tier();
    static GameDataCustomer& Customer();
    static GameDataStorage& Storage();

    /// Forgets all the layers.
    static void ResetGameData();
};

} // namespace ct
