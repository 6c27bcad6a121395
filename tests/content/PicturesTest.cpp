#include "content/Pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kr::test {
namespace {

// The squad builder finds a player's slot by his small picture's name, and
// a picker reads the team from its thumbnail's name: those names are data.
TEST(MenuPictures, NamesTheGameReadsAreDistinctAndMeanWhatTheyShow) {
    std::set<std::string> small, logos;
    for (int t = 0; t < teamCount(); ++t) {
        const Team& team = teamAt(t);
        EXPECT_EQ(pictures::thumbnail(t).name, std::to_string(t));
        EXPECT_NE(pictures::thumbnail(t).caption.find(team.name), std::string::npos);
        EXPECT_TRUE(logos.insert(pictures::logo(team).name).second) << team.name;
        for (int p = 0; p < static_cast<int>(team.roster.size()); ++p) {
            const Sprite picture = pictures::squadProfile(team, p);
            EXPECT_NE(picture.name, pictures::emptySlot().name);
            EXPECT_TRUE(small.insert(picture.name).second) << picture.name;
            const std::string number = "#" + std::to_string(team.roster[p].number);
            EXPECT_EQ(picture.caption.rfind(number + "\n", 0), 0u) << picture.caption;
            EXPECT_NE(pictures::rosterProfile(team, p).caption.find(team.roster[p].name),
                      std::string::npos);
        }
    }
    EXPECT_EQ(pictures::emptySlot().name, "Small Profile");
}

}  // namespace
}  // namespace kr::test
