/*
 * Builds the runner and his shadow from the same skeleton data and sends each animation to both,
 * which keeps them in step.
 */
#include "minigames/kidsfun/joggers.h"

#include "toolkit/factories.h"

namespace kelmorath::kidsfun {

Joggers Joggers::addTo(Node* road, Vec2 position, int z) {
    Skeleton* runner = createSkeletonAnimation(road, "Dad & Boy", 0.8, position, z);
    // As a child of the runner, the shadow follows his moves and scale, and -1 draws it beneath
    // him.
    Skeleton* shadow = createSkeletonAnimation(runner, "Dad & Boy", 1, {-39, 80}, -1);
    shadow->setScaleY(0.17);
    shadow->setSkewX(25);
    // Near black at 15 percent opacity, slot by slot, which leaves only a dim outline.
    for (Skeleton::Slot& slot : shadow->slots()) slot.color = {0.05, 0.05, 0.05, 0.15};

    const Joggers joggers{runner, shadow};
    joggers.play("Idle", Loop::Yes);
    return joggers;
}

void Joggers::play(std::string_view animation, Loop loop) const {
    for (Skeleton* skeleton : {runner, runnerShadow}) skeleton->setAnimation(kTrack, animation, loop);
}

void Joggers::queue(std::string_view animation, Loop loop) const {
    for (Skeleton* skeleton : {runner, runnerShadow}) skeleton->addAnimation(kTrack, animation, loop);
}

bool Joggers::hasQueued() const {
    // The runner alone is asked, and with nothing playing the answer is no.
    const auto playing = runner->current(kTrack);
    return playing && playing->hasNext;
}

} // namespace kelmorath::kidsfun
