#include "story/figure.h"

#include "toolkit/factories.h"

namespace kelmorath::story {

Skeleton* addFigure(Node* layer, const Figure& figure, int z) {
    Skeleton* skeleton = createSkeletonAnimation(layer, figure.skeleton, 1, figure.place, z);
    skeleton->setAnimation(kTrack, figure.animation, Loop::Yes);
    skeleton->setTimeScale(figure.timeScale);
    return skeleton;
}

void perform(Skeleton* character, const Gesture& gesture, const char* rest) {
    character->setAnimation(kTrack, gesture.animation);
    for (int queued = 1; queued < gesture.times; ++queued) character->addAnimation(kTrack, gesture.animation);
    if (rest) character->addAnimation(kTrack, rest, Loop::Yes);
}

} // namespace kelmorath::story
