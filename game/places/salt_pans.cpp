// The Salt Pans: the passage behind the crack from the border strip, on the
// way to the crossing of the Glare. Every look here begins with the same
// reply: the floor, the walls and the vault are all salt.
#include "places/frame.h"

namespace {

// The salt's common look reply, naming the word looked at.
constexpr Reply SALT_EVERYWHERE = reply_naming({FLOOR, WALLS, VAULT}, SALT_CRUSTED, ARG2);

// Just behind the crack: back out to the strip, or on along the passage.
[[nodiscard]] int p109()
{
    if (looking())
        return look({
            SALT_EVERYWHERE,
            reply_naming({PASSAGE, ONWARD, ALONG}, WAY_PETERS_OUT, PASSAGE),
            reply({ROUNDSHORE, LAKE}, LAKE_THROUGH_THE_CHINK),
        });
    if (gate())
        CALL(exits({
            {DRIFT_BORDER_9, {DIR7, ROUNDSHORE, LAKE}, BACK_TO_THE_STRIP},
            {SALT_PANS_2, {DIR3}},
            {SALT_PANS_2, {PASSAGE, ONWARD, ALONG}},
        }));
    scenery({PASSAGE, ONWARD, ALONG, ROUNDSHORE, LAKE});
    return 0;
}

// The salt passage: its words take the passage only with GO.
[[nodiscard]] int p110()
{
    if (looking())
        return look({
            SALT_EVERYWHERE,
            reply({LAMP_ON}, SALT_GLITTERS_IN_THE_LIGHT),
            as_lone_look({PASSAGE, ONWARD, ALONG}),
        });
    if (gate()) {
        CALL(exits({{SALT_PANS_1, {DIR7}}, {SALT_PANS_3, {DIR3}}}));
        if (all_of({named(GO), anyof(PASSAGE, ONWARD, ALONG, -1)}))
            CALL(p329(ref(SALT_PANS_1), ref(DIR7), ref(SALT_PANS_3), ref(DIR3)));
    }
    scenery({PASSAGE, ONWARD, ALONG});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SALT_PANS_1, p109),
    HANDLER(SALT_PANS_2, p110),
})
