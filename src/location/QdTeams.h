#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace taltrove {

struct Material;

class QdTeam {
public:
    int num = 0;
    int Aianse = -1;  ///< Teams of one alliance play together; -1 does not play.
    int numBots = 1;
    int AvatarMatNum = 0;
    int experieance = 1;

    bool isPlaying() const { return Aianse >= 0; }
    std::shared_ptr<Material> getAvatarMaterial() const;

    std::string ToSaveString() const;
    void SetFromSaveString(std::string_view text);
};

/// The six teams of the current location, numbered from 1.
class QdTeams {
public:
    static constexpr int count = 6;

    std::array<QdTeam, count> TeamList;

    QdTeams() { setDefault(); }

    void setDefault();
    /// Null unless `n` lies in 1..6.
    QdTeam* getTeam(int n);
    const QdTeam* getTeam(int n) const;
    /// The next playing team after team `n`, wrapping round; 0 when none plays.
    int getNextTeamNum(int n) const;
    int getPrevTeamNum(int n) const;
    /// Team `n` and its alliance as the editor shows them; "#" when there is no such team.
    std::string getTeamTitle(int n) const;
};

}  // namespace taltrove
