#pragma once

#include <string>

namespace taltrove {

/// The rules under which a location is played. They travel in the location file and, as the editor's current rule, in
/// the settings.
class QdRule {
public:
    bool isLimitScope = false;
    int LimitScope = 250;  ///< Least score of a victory.
    bool isLimitTime = false;
    float LimitTime = 10;  ///< Seconds.
    bool isLimitShot = false;
    int LimitShot = 1;
    bool isLimitWeaponsSelect = false;
    bool isEntranceTicket = false;
    int EntranceTicket = 10;
    bool isLimitTargets = false;
    int LimitTargets = 3;         ///< Hits that end the game.
    bool isLimitHealthy = false;  ///< Characters show their health bars.
    bool isCommand = false;       ///< Characters show their team bars.
    float TargetSizeDevider = 2;
    int costScope = 1;  ///< Currency earned per point.
    std::string LoadPrefix = "Cur_Rule_";
    bool isSaveInFile = true;
    bool isNotChange = false;  ///< The rule form only shows it.
    std::string startID;       ///< A victory pays once per identifier; without one, every time.

    void loadCurParam();
    void SaveCurParam() const;
    void loadFromTerrain();
    void SaveToTerrain() const;

    /// "2:05", or "_" without a time limit.
    std::string getLimitTimeStr() const;
    /// "10@", or "_" without a ticket.
    std::string getEntranceTicketStr() const;
    std::string ToString() const;

    /// An identifier made of the local date and time, such as "ID_20240307091505".
    static std::string genStartID();
};

}  // namespace taltrove
