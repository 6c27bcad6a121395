/*
 * Holds the fixed list of teams and answers lookups by index. buildTeams turns a table of seeds
 * into full teams, with makeRoster deriving each player's role and shirt number from his place in
 * the list. teams() keeps the one built copy, and the other lookups go through it. The order of
 * teams and names is therefore data in itself: moving an entry changes numbers, roles or sprite
 * names.
 */
#include "content/Teams.h"

namespace kr {

namespace {

// Takes channels of 0 to 255 and gives an opaque colour; the casts keep the division from
// truncating to whole numbers. Nothing is clamped.
Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            1};
}

struct TeamSeed {
    const char* name;
    const char* shortName;
    Color primary;
    Color secondary;
    std::vector<const char*> players;  // twelve names: 5 raiders, 5 defenders, 2 all-rounders
};

// Squads list raiders first, then defenders, then all-rounders.
std::vector<RosterPlayer> makeRoster(const std::vector<const char*>& names, int firstNumber) {
    std::vector<RosterPlayer> roster;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The role comes from position alone: 0 to 4 raid, 5 to 9 defend and the rest are
        // all-rounders, so a name put in the wrong place gets the wrong role.
        const Role role = i < 5 ? Role::Raider : i < 10 ? Role::Defender : Role::AllRounder;
        // Steps of 3 modulo 37 don't repeat within a squad of up to 37, and the + 1 keeps 0
        // unused. With `firstNumber` 7, the first three players wear 8, 11 and 14; the twelfth
        // wears 41.
        roster.push_back({names[i], firstNumber + static_cast<int>(i) * 3 % 37 + 1, role});
    }
    return roster;
}

std::vector<Team> buildTeams() {
    const std::vector<TeamSeed> seeds = {
        {"Monsoon Mongoose",
         "MON",
         rgb(28, 120, 196),
         rgb(250, 214, 60),
         {"Arav Kundal", "Ishan Malwade", "Tejas Rangari", "Veer Sonkar", "Kabir Dhanore",
          "Omkar Pethe", "Rudra Kalsekar", "Yash Bhandwal", "Nikhil Aurade", "Pranav Khedkar",
          "Sahil Vartak", "Dev Ambure"}},
        {"Saffron Stallions",
         "SAF",
         rgb(236, 128, 28),
         rgb(255, 255, 255),
         {"Harsh Moravia", "Jatin Sehlan", "Lakshya Burde", "Manav Thakral", "Parth Ghodke",
          "Kunal Dahiwal", "Aditya Nerkar", "Shaurya Jandu", "Rohan Kasliwal", "Tanmay Ubale",
          "Vihan Pardhi", "Ayaan Mohril"}},
        {"Coral Cobras",
         "COR",
         rgb(232, 84, 92),
         rgb(30, 40, 70),
         {"Siddhant Varkey", "Anirudh Paloli", "Joel Mathukutty", "Ritvik Shenava", "Naveen Kottil",
          "Abhay Chirakkal", "Gautham Elanji", "Milan Payyade", "Sreyas Kunnath", "Tarun Valloor",
          "Ebin Karumadi", "Hari Mullappally"}},
        {"Indigo Tuskers",
         "TUS",
         rgb(70, 60, 170),
         rgb(200, 200, 215),
         {"Keshav Annigeri", "Darshan Holalu", "Bharath Mudigere", "Chetan Koppalu",
          "Girish Nandavar", "Lohith Sagare", "Mithun Kavadi", "Pavan Hebsur", "Raghav Doddamani",
          "Sumanth Ilkal", "Vinay Tarikere", "Yogesh Banavasi"}},
        {"Desert Falcons",
         "FAL",
         rgb(214, 170, 90),
         rgb(110, 40, 30),
         {"Bhavesh Rathiya", "Chirag Sodhawat", "Devendra Kachhel", "Himmat Bhakar",
          "Jaideep Mertia", "Kuldeep Sankhla", "Lokesh Bhadu", "Mahipal Jakhod", "Narpat Dhayal",
          "Omveer Khinchar", "Pukhraj Gothwal", "Ranveer Sihag"}},
        {"Riverbend Rhinos",
         "RHI",
         rgb(70, 150, 90),
         rgb(20, 30, 30),
         {"Anupam Borthakur", "Bidyut Kalita", "Dhruba Saikiaa", "Hiren Baishya", "Jyotish Medhi",
          "Manash Deka", "Nayan Bhuyan", "Pallab Hazowary", "Rituraj Gogoi", "Sanjib Tamuly",
          "Tridib Rabha", "Utpal Konwar"}},
        {"Copper Kites",
         "KIT",
         rgb(176, 98, 56),
         rgb(240, 225, 190),
         {"Akshar Vaghela", "Bhargav Zala", "Chintan Rabari", "Dhaval Parmaria", "Hemal Kanzaria",
          "Jignesh Vadher", "Ketan Odedra", "Malay Gohilwad", "Nirav Sutariya", "Parimal Jadav",
          "Ronak Makwania", "Utsav Chudasama"}},
        {"Jade Leopards",
         "JAD",
         rgb(20, 160, 150),
         rgb(245, 245, 245),
         {"Aarush Thendral", "Balaji Kuppuraj", "Dinesh Marudhu", "Elango Sivanesan",
          "Gowtham Arivazh", "Karthi Selvakani", "Muthu Ilavarasu", "Naren Perumalraj",
          "Prabhu Vetrivel", "Saravana Nilavan", "Thamizh Anbarasu", "Vignesh Kathiravel"}},
    };
    std::vector<Team> list;
    int first = 0;
    for (const TeamSeed& seed : seeds) {
        list.push_back({seed.name, seed.shortName, seed.primary, seed.secondary,
                        makeRoster(seed.players, first)});
        // Shifts the next squad's numbers, so the eighth team starts from 49 and wears 50 to 83.
        // Different teams may still share a number: the first and fourth both have a 22.
        first += 7;
    }
    return list;
}

}  // namespace

const char* roleName(Role role) {
    switch (role) {
        case Role::Raider:
            return "Raider";
        case Role::Defender:
            return "Defender";
        case Role::AllRounder:
            return "All-rounder";
    }
    // Reached only by a value outside the three roles. The names are string literals, so the
    // returned pointer stays valid for the whole run.
    return "";
}

// Built from the short name and the zero-based roster index, not the shirt number: the fourth
// player of the second team gives "Profile SAF 3". The index isn't checked against the roster.
std::string Team::profileSprite(int playerIndex) const {
    return "Profile " + shortName + " " + std::to_string(playerIndex);
}

std::string Team::smallProfileSprite(int playerIndex) const {
    return "Small " + shortName + " " + std::to_string(playerIndex);
}

const std::vector<Team>& teams() {
    // Built on the first call and never changed after, so references into it stay good until the
    // program ends. Initialising a local static is also thread-safe, and it works when another
    // static's initialiser calls teams().
    static const std::vector<Team> list = buildTeams();
    return list;
}

int teamCount() {
    // Signed, so that callers can compare it with int indexes, negative ones included.
    return static_cast<int>(teams().size());
}

int shirtNumber(int teamIndex, int playerIndex) {
    const auto& roster = teamAt(teamIndex).roster;
    // A bad player index gives 0, a number no player wears. A bad team index isn't reported:
    // teamAt falls back to the first team, so its player's number comes back.
    if (playerIndex < 0 || playerIndex >= static_cast<int>(roster.size())) return 0;
    return roster[static_cast<std::size_t>(playerIndex)].number;
}

// Any index out of range gives the first team, so the result is always a real team as long as the
// list isn't empty. A caller that must tell a bad index apart has to check it against teamCount()
// first.
const Team& teamAt(int index) {
    return index >= 0 && index < teamCount() ? teams()[static_cast<std::size_t>(index)]
                                             : teams().front();
}

}  // namespace kr
