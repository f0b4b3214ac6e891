#pragma once
// The release-date gate: before the release date (UTC) the game asks for no interstitials and
// hides its ad buttons on Android. Once a run has seen the date, "dev_rel" = 1 keeps the gate
// open on every later run, whatever the device's clock says then.

#include "engine/core/behaviour.hpp"

namespace game {

class read_date : public engine::behaviour_of<read_date> {
public:
    static constexpr const char* type_name = "read_date";

    static inline bool dev_release = false;

    int expected_date = 28, expected_month = 5, expected_year = 2016;
    int date = 0, month = 0, year = 0;  // today, as read at creation

    void awake() override;
    bool released_by_date() const;
};

}  // namespace game
