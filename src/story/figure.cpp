/*
 * Starts a skeleton looping where its figure stands, and later lets it play a gesture.
 */
#include "story/figure.h"

#include "toolkit/factories.h"
#include "toolkit/skeleton_helpers.h"

namespace kelmorath::story {

Skeleton* addFigure(Node* layer, const Figure& figure, int z) {
    Skeleton* skeleton = createSkeletonAnimation(layer, figure.skeleton, 1, figure.place, z);
    skeleton->setAnimation(kTrack, figure.animation, Loop::Yes);
    skeleton->setTimeScale(figure.timeScale);
    return skeleton;
}

void perform(Skeleton* character, const Gesture& gesture, const char* rest) {
    // `rest` may be null, so it is replaced here before playThenLoop() gets it.
    playThenLoop(character, kTrack, gesture.animation, gesture.times, rest ? rest : "");
}

} // namespace kelmorath::story
