/*
 * Assembles cartoon figures from separate pictures, with eyes that blink and, on two of the three,
 * a hand that moves. Either entry point first makes four layers for body, head, face and hands,
 * then fills them; the animations repeat by themselves afterwards. The layer members point to the
 * latest figure only, so a second build on the same object leaves the earlier layers in the tree
 * but out of reach.
 */
#include "helper/repairs/main_character.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

// The frames must not be empty, as the first one is also the starting picture. A list that ends
// where it began, such as 5, 6, 7, 6, 5, rests on that picture for the 2 seconds between blinks.
void addBlinkingEye(Node* face, const char* format, const std::vector<int>& frames, Vec2 position) {
    createSprite(face, getFormatedString(format, frames.front()), position)
        ->run(repeatForever(animateFrames(numbered(format, frames), 0.1), delay(2.0)));
}

void addMovingHand(Node* body, const char* format, Vec2 position, float scale) {
    createScaled(body, getFormatedString(format, 1), position, scale)
        ->run(repeatForever(animateFrames(numbered(format, {1, 2, 3, 1}), 0.2)));
}

} // namespace

// One offset and scale for all four layers keeps the parts aligned. The others lie at 2, so a
// handZ of 3 puts the hands above them and 1 puts them below.
void Main_Character::createLayers(Node* parent, int handZ, Vec2 offset, float scale) {
    bodyLayer = parent->add<Layer>(2);
    headLayer = parent->add<Layer>(2);
    faceLayer = parent->add<Layer>(2);
    handLayer = parent->add<Layer>(handZ);
    for (Layer* layer : {bodyLayer, headLayer, faceLayer, handLayer}) {
        layer->setPosition(offset);
        layer->setScale(scale);
    }
}

// A type other than these two leaves the layers empty.
void Main_Character::Character_Create(int type) {
    figureRoot = add<Layer>();
    createLayers(figureRoot, 3, {0, -20}, 1);
    if (type == Facing) buildFacing();
    if (type == InProfile) buildProfile();
}

void Main_Character::buildFacing() {
    createSprite(bodyLayer, "right_normal_hand.png", {472.591248, 443.244324});
    createScaled(bodyLayer, "Shadow.png", {398, 211.302673}, 0.6);
    createSprite(bodyLayer, "char1_body_without_lefthand.png", {398, 441.302673});
    addMovingHand(bodyLayer, "left_normal_hand_%d.png", {336, 561}, 0.31);
    addBlinkingEye(faceLayer, "char1_eye_ani_L_%d.png", {5, 6, 7, 6, 5}, {395.717529, 615.960693});
    createSprite(faceLayer, "char_lips_normal.png", {398.712585, 573.031128});
}

void Main_Character::buildProfile() {
    figureRoot->setScale(0.9);
    createSprite(bodyLayer, "char1_right_side_hand.png", {159, 357})->setScaleX(0);
    createScaled(bodyLayer, "Shadow.png", {413, 146}, 0.6);
    createSprite(bodyLayer, "char1_body_sidenormal.png", {398, 421.302673});
    addMovingHand(bodyLayer, "char1_left_side_hand_%d.png", {401.992401, 520.146912}, 1);
    addBlinkingEye(faceLayer, "char1_eye_ani_R_%d.png", {5, 6, 7, 6, 5}, {451, 557});
}

void Main_Character::Character_Boy(int n) {
    // The places below are in the layers' own units: at a scale of 0.4, a height of 1282 comes to
    // about 513.
    createLayers(this, 1, {0, 0}, 0.4);
    if (n != 1) return;

    createScaled(bodyLayer, "Shadow.png", {42, -257}, 1.3);
    createSprite(bodyLayer, "boy_char1_body.png", {42, 343});
    createSprite(handLayer, "boy_char1_left_hand.png", {-192, 512});
    createSprite(handLayer, "boy_char1_right_hand1.png", {295, 497});
    createSprite(headLayer, "boy_char1_face.png", {37, 1082});
    createSprite(headLayer, "boy_char1_hair.png", {83, 1242});
    createSprite(headLayer, "boy_char1_ear_L.png", {-193, 1005});
    createSprite(headLayer, "boy_char1_ear_R.png", {257.029968, 1005});
    createScaled(faceLayer, "boy_char1_eyeball_L.png", {-70, 1043}, 2);
    createScaled(faceLayer, "boy_char1_eyeball_R.png", {135, 1043}, 2);
    // Shared by both eyes, so that they blink in step.
    const std::vector blink{5, 6, 7, 8, 7, 6, 5};
    addBlinkingEye(faceLayer, "boy_char1_eye_ani_L_%d.png", blink, {-75, 1057});
    addBlinkingEye(faceLayer, "boy_char1_eye_ani_R_%d.png", blink, {135.293365, 1057});
    createSprite(faceLayer, "boy_char1_cap.png", {28, 1282});
}

} // namespace kelmorath::helper
