#pragma once

#include "engine/skeleton/skeleton.h"

namespace kelmorath::beach {

/// The boy who watches the castle grow, and his moods.
class CastleBoy final : public Skeleton {
public:
    /// What he does next, counted from 1 in the table of glances or in that of joys, whichever is read first.
    enum Mood {
        kAnyMood = 0,
        // Glances
        kWatchesTool = 3,
        kWatchesPanel = 6,
        // Joys
        kCheers = 1,
        kStartsClapping = 4,
        kClaps = 5,
        kEndsClapping = 6,
    };

    CastleBoy();

    /// In place of any glance that is pending.
    void glance(Mood mood, Seconds wait);
    void rejoice(Mood mood, Seconds wait = 0);

private:
    void init() override;
    void Idal_Animation();
    void Idal_Lookat();
    void Happy_Animation();
    int moodOrAny() const;
    void play(const char* animation, Loop loop);

    Mood boyMood = kAnyMood;
};

} // namespace kelmorath::beach
