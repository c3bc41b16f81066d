/*
 * Shows a baby's mood in a cloud that init() leaves out of sight. reveal() brings it up with the
 * word, and voice() then changes the face and plays the sounds.
 */
#include "babycare/mood_cloud.h"

#include "babycare/baby_phase.h"

namespace kelmorath::babycare {

void MoodCloud::init() {
    setAnchor(style_.anchor);
    setPosition(style_.position);
    dismiss();

    word_ = createLabelSystem(this, style_.firstWord, "Arial", style_.wordPosition, 30, kRed);
    word_->setAnchor({0.5, 0.5});
    word_->setVisible(LanguageID == kGameLanguage);

    if (!style_.firstLook) return;
    addFace();
    face->setAnimation(kTrack, style_.firstLook, Loop::Yes);
}

void MoodCloud::addFace() {
    face = createSkeletonAnimation(this, "Cloud baby", 0.55, {205, 45}, 0);
    face->setRotation(style_.faceRotation);
}

void MoodCloud::reveal(const Mood& mood) {
    word_->setText(mood.word);
    style_.grows ? run(scaleTo(0.8, 1)) : setVisible(true);
}

void MoodCloud::voice(const Mood& mood) {
    if (!face) addFace();
    // Without this the new look would wait behind the one still on the track.
    if (!mood.queued) face->clearTrack(kTrack);
    face->addAnimation(kTrack, mood.look, Loop::Yes);

    playInPlaceOf(babySound_, mood.babyClip, style_.babyLoop);
    playOneOf(mood.lines);
    if (mood.afterwards) mood.afterwards();
}

void MoodCloud::dismiss() {
    // Has to match reveal(), which either grows the cloud from scale 0 or switches its visibility.
    style_.grows ? setScale(0) : setVisible(false);
}

} // namespace kelmorath::babycare
