// The contracts' data: the shipped file loads without a fault and holds what the mode promises
// (two contracts in each environment, every objective several times), and copies broken in one
// place each are faulted naming the file, the contract and the field.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "content/content_check.hpp"
#include "content/contract_check.hpp"
#include "content/content_dir.hpp"
#include "tests/content/content_copy.hpp"

namespace {

using content_test::content_copy;
using nlohmann::json;

// Loads the shipped content and copies of it with a single edit, then compares the faults and load
// failures that come back with what is expected. A content_copy takes the edit as a function on
// the parsed JSON, and content_check or load_content then reads the copy's folder. Each broken
// case gets a fresh copy, so no edit is seen by another case. The fault lists are joined into one
// text, both for failure messages and for searching.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Contract numbers start at 1 and the array at 0, so contract 3 is element 2; the order in the
// file has to follow the numbers. It returns a reference, so edits land in the document, and a
// number past the end would make the array grow with nulls.
json& contract(json& j, int number) { return j["contracts"][static_cast<std::size_t>(number - 1)]; }

TEST(contract_data, shipped_contracts_cover_every_environment_and_objective) {
    std::vector<std::string> faults;
    content::content_set c = content::load_content(content::default_content_dir(), faults);
    EXPECT_TRUE(faults.empty()) << joined(faults);
    ASSERT_GE(c.contracts.contracts.size(), static_cast<std::size_t>(content::min_contracts));
    std::map<std::string, int> per_environment;
    std::map<content::contract_objective, int> per_objective;
    for (const content::contract_entry& k : c.contracts.contracts) {
        ++per_environment[k.level.environment];
        ++per_objective[k.objective];
        EXPECT_EQ(k.title.size(), c.captions.languages.size()) << "contract " << k.contract;
        EXPECT_GT(k.reward, 0) << "contract " << k.contract;
    }
    // An environment without a contract has no key in the map, so the loop below would not miss
    // it; the count of keys does.
    EXPECT_EQ(per_environment.size(), c.environments.size());
    for (const auto& [env, n] : per_environment) EXPECT_GE(n, 2) << env;
    EXPECT_EQ(per_objective.size(), 4u);
    for (const auto& [kind, n] : per_objective) EXPECT_GE(n, 3) << static_cast<int>(kind);
}

// The expected parts need not be adjacent: the clock case asks for the field's name and the
// reason, whatever stands between.
struct broken_case {
    const char* what;
    std::function<void(json&)> breakage;
    std::vector<std::string> expected;  // every part must be in one fault
};

TEST(contract_data, each_broken_contract_names_file_entry_and_field) {
    // The cases lean on what the shipped contracts hold: 3 has civilians, 4 a convoy, 2 and 6 a
    // target. The last case erases element 15 and expects 15 contracts to be left, so it fits a
    // file of exactly 16.
    const std::vector<broken_case> cases = {
        {"missing objective", [](json& j) { contract(j, 3).erase("objective"); },
         {"contracts.json: contract 3: field \"objective\": missing"}},
        {"unknown objective", [](json& j) { contract(j, 4)["objective"] = "rescue"; },
         {"contracts.json: contract 4: field \"objective\": expected one of \"named_target\""}},
        {"rules level past the campaign", [](json& j) { contract(j, 5)["rules_level"] = 91; },
         {"contracts.json: contract 5: field \"rules_level\": expected a campaign level, 1 to 90"}},
        {"clock without a limit", [](json& j) { contract(j, 1)["time_limit"] = 0; },
         {"contracts.json: contract 1: field \"time_limit\"", "needs a time limit above 0"}},
        {"briefing short of a language", [](json& j) { contract(j, 2)["briefing"] = {"只有中文"}; },
         {"contracts.json: contract 2: briefing: field \"English\": missing"}},
        {"target on a spawn point the environment lacks", [](json& j) { contract(j, 2)["target"]["spawn"] = 99; },
         {"contracts.json: contract 2: field \"target\": spawn 99 out of range"}},
        {"escape off the ground", [](json& j) { contract(j, 6)["target"]["escape"] = {900, 0, 900}; },
         {"contracts.json: contract 6: field \"target\": escape (900.0, 0.0, 900.0) is not on open walkable ground"}},
        {"civilians among no one", [](json& j) { contract(j, 3)["civilians"]["count"] = 0; },
         {"contracts.json: contract 3: field \"civilians\": count: a contract among civilians needs at least 1"}},
        {"convoy route of one point", [](json& j) { contract(j, 4)["convoy"]["route"] = json::array({contract(j, 4)["convoy"]["route"][0]}); },
         {"contracts.json: contract 4: field \"convoy\": route needs at least 2 points"}},
        {"level field of the contract's level", [](json& j) { contract(j, 7)["number_of_waves"] = "two"; },
         {"contracts.json: contract 7: field \"number_of_waves\": expected an integer"}},
        {"too few contracts", [](json& j) { j["contracts"].erase(15); },
         {"contracts.json: field \"contracts\": expected at least 16 contracts, found 15"}},
    };
    for (const broken_case& c : cases) {
        content_copy copy;
        copy.edit("contracts.json", c.breakage);
        auto faults = content::content_check(copy.dir());
        bool found = false;
        for (const std::string& line : faults) {
            // A fault counts only if it starts with the copy's own folder and holds every expected
            // part in the same line; parts spread over two faults do not match. Further faults
            // beside the matching one are allowed.
            bool all = line.find(copy.dir().generic_string()) == 0;
            for (const std::string& part : c.expected) all = all && line.find(part) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.what << ": no fault names " << c.expected.front() << "\n" << joined(faults);
    }
}

// A broken contracts file leaves the campaign's levels as playable as before, and a contract
// that failed its check is refused with its faults.
TEST(contract_data, a_broken_contract_is_refused_and_the_campaign_plays_on) {
    content_copy copy;
    copy.edit("contracts.json", [](json& j) { contract(j, 2)["target"]["spawn"] = 99; });
    std::vector<std::string> faults;
    // The set is used although loading reported faults: the damage must stay with contract 2,
    // leaving campaign level 10 and contract 1 free of failures.
    content::content_set c = content::load_content(copy.dir(), faults);
    EXPECT_FALSE(faults.empty());
    EXPECT_TRUE(content::level_load_failures(c, 10).empty());
    EXPECT_FALSE(content::contract_load_failures(c, 2).empty());
    EXPECT_TRUE(content::contract_load_failures(c, 1).empty()) << joined(content::contract_load_failures(c, 1));
    // A number with no contract behind it is refused with a fault too, not taken for playable.
    EXPECT_NE(joined(content::contract_load_failures(c, 40)).find("contract 40: missing"), std::string::npos);
}

}  // namespace
