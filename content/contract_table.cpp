/*
 * Turns contracts.json into a table where contract n sits at index n - 1. The loader walks the
 * list, read_contract fills each entry through an entry_reader, and small readers fill the blocks
 * an objective needs. Problems go to the caller's fault list while reading continues with
 * defaults, so a table comes back even from a faulty file. find relies on the numbering the loader
 * enforces.
 */
#include "content/contract_table.hpp"

#include "content/level_fields.hpp"

namespace content {

// Numbers start at 1, so find(1) looks at contracts[0]; 0 or a number past the end gives nullptr.
// The pointer leads into the vector and goes stale once contracts changes.
const contract_entry* contract_table::find(int contract) const {
    if (contract < 1 || contract > static_cast<int>(contracts.size())) return nullptr;
    const contract_entry& c = contracts[static_cast<std::size_t>(contract - 1)];
    return c.contract == contract ? &c : nullptr;
}

namespace {

// get_choice takes an initializer_list, which cannot be built from an array, so the four names are
// spelled out. An array of another length does not fit this signature.
int choice_of(const entry_reader& r, std::string_view field, const char* const (&names)[4], int fallback) {
    return r.get_choice(field, {names[0], names[1], names[2], names[3]}, fallback);
}

std::vector<std::string> texts(const entry_reader& r, std::string_view field, const std::vector<std::string>& languages) {
    const json* list = r.get_array(field);
    // get_array has already reported the fault; the placeholders keep one text for each language.
    if (!list) return std::vector<std::string>(languages.size(), "?");
    return read_language_texts(*list, languages, "?", r.nested(*list, r.entry() + ": " + std::string(field)));
}

// Reads the object `field` of the contract with a reader named after it.
template <class Read> void read_block(const entry_reader& r, std::string_view field, Read read) {
    // After a missing or mistyped block, read is skipped and the struct keeps its defaults.
    if (const json* j = r.get_object(field)) read(r.nested(*j, r.entry() + ": " + std::string(field)));
}

void read_target(const entry_reader& tr, contract_target& t) {
    t.spawn = tr.get_int("spawn");
    t.escape = tr.get_position("escape");
    t.run_speed = tr.get_float("run_speed", t.run_speed);
}

void read_civilians(const entry_reader& cr, contract_civilians& c) {
    c.count = cr.get_int("count");
    c.walk_speed = cr.get_float("walk_speed", c.walk_speed);
}

void read_convoy(const entry_reader& cr, contract_convoy& c) {
    c.route = cr.get_point_list("route");
    c.vehicles = cr.get_int("vehicles");
    c.speed = cr.get_float("speed", c.speed);
    c.health = cr.get_float("health", c.health);
}

contract_entry read_contract(const entry_reader& r, int expected_number, const std::vector<std::string>& languages) {
    contract_entry c;
    // Falling back to the expected number keeps a missing field to one fault, with no mismatch on
    // top.
    c.contract = r.get_int("contract", expected_number);
    if (c.contract != expected_number) {
        r.fault("contract", "expected " + std::to_string(expected_number) + " (contracts are listed in order)");
        // The position wins, because find compares this number with it: a third entry numbered 5
        // is stored as 3.
        c.contract = expected_number;
    }
    // The cast needs the names in enumerator order. Fallback 3 is against_the_clock, which
    // requires no block, so an unreadable objective brings no second fault about a missing one.
    c.objective = static_cast<contract_objective>(choice_of(r, "objective", contract_objective_names, 3));
    c.level.level = r.get_int("rules_level", 1);
    read_level_fields(r, c.level);
    c.title = texts(r, "title", languages);
    c.briefing = texts(r, "briefing", languages);
    c.reward = r.get_int("reward");
    c.star_rule = static_cast<contract_star_rule>(choice_of(r, "star_rule", contract_star_rule_names, 0));
    c.time_limit = r.get_float_in("time_limit", 0, 3600);
    // Only the objective's own block is required; civilians may walk in any contract.
    auto needs = [&](contract_objective kind, std::string_view field) { return c.objective == kind || r.has(field); };
    if (needs(contract_objective::named_target, "target"))
        read_block(r, "target", [&](const entry_reader& b) { read_target(b, c.target); });
    if (needs(contract_objective::civilians, "civilians"))
        read_block(r, "civilians", [&](const entry_reader& b) { read_civilians(b, c.civilians); });
    if (needs(contract_objective::convoy, "convoy"))
        read_block(r, "convoy", [&](const entry_reader& b) { read_convoy(b, c.convoy); });
    return c;
}

}  // namespace

contract_table load_contract_table(const std::filesystem::path& path, const std::string& shown_name,
                                   const std::vector<std::string>& languages, std::vector<std::string>& faults) {
    contract_table table;
    auto doc = read_json_file(path, shown_name, faults);
    if (!doc) return table;
    entry_reader top(*doc, shown_name, "", faults);
    const json* list = top.get_array("contracts");
    if (!list) return table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        int number = static_cast<int>(i) + 1;
        entry_reader r = top.nested((*list)[i], "contract " + std::to_string(number));
        if (!r.ok_object()) {
            // A blank holds the place of an unreadable entry: if entry 2 is not an object, entry 3
            // still lands at index 2.
            contract_entry blank;
            blank.contract = number;
            blank.title.assign(languages.size(), "?");
            blank.briefing = blank.title;
            table.contracts.push_back(blank);
            continue;
        }
        table.contracts.push_back(read_contract(r, number, languages));
    }
    // Blanks count towards the minimum, and a short table is reported but still returned.
    if (table.contracts.size() < static_cast<std::size_t>(min_contracts))
        top.fault("contracts", "expected at least " + std::to_string(min_contracts) + " contracts, found " +
                                   std::to_string(table.contracts.size()));
    return table;
}

}  // namespace content
