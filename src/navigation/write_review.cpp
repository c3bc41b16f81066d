/*
 * Speaks and shows an invitation to write a review, then waits for a tap on one of two buttons.
 * The review button opens the store page and leaves this screen in place, while Home opens the
 * exit popup. The background sprite also serves as a lock: while an action runs on it, the review
 * button does not answer.
 */
#include "navigation/write_review.h"

#include "bridge/build_settings.h"
#include "engine/host.h"
#include "navigation/exit_popup.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

constexpr const char* kMessage =
    "Tell us how your dad is best in the world? Which is the best thing about your dad? "
    "Share your precious review for this game and also give suggestions to update the game.";

} // namespace

void WriteReview::init() {
    hidePromotion();
    background = createBackground(this, "WriteReview_bg.png");
    createSprite(this, "WriteReviewIcon.png", {294, 607});
    createSprite(this, "Kelmorath.png", {633, 599});
    speakAfter(*this, 1.0, "Tell us how your dad is best in the world_ .mp3");

    auto* message = add<Label>(0, kMessage, FontName{"cute2.ttf"}, 31);
    message->setPosition({555, 196});
    message->setBox({760, 550});
    message->setColor(kBlack);
    message->setOutline(kWhite, 2);

    addReviewButton();
    homeButton = createSprite(this, "Level.png", homeButtonPlace());
    squeezeWidth();
    input().setEnabled(true);
}

/// It slides in from below, and arrives in a burst of glitter.
void WriteReview::addReviewButton() {
    constexpr Vec2 kPlace{512, 176};
    // Starts 276 below the lower edge and reaches kPlace after one second.
    reviewButton = createSprite(this, "WriteReview_Btn.png", {512, -276});
    // After the slide the button pulses without end: one second up to 1.1, one second back, two at
    // rest.
    reviewButton->run(sequence(easeBackOut(moveTo(1.0, kPlace)),
                               repeatForever(easeBackIn(scaleTo(1.0, 1.1)), easeBackOut(scaleTo(1.0, 1)), delay(2.0))));

    ParticleSystem* glitter = AddParticle(this, "GlitterParticle.plist", kPlace, true, false, 10000);
    glitter->setScaleX(0.75);
    // Matches the one second of the slide. The timer belongs to the glitter itself, the object it
    // captures.
    glitter->after(1.0, [glitter] { glitter->restart(); });
}

bool WriteReview::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(reviewButton) && !background->isBusy()) {
        TapEffect(reviewButton);
        TapSound();
        // A delay with no visible effect keeps the background busy for two seconds, so quick
        // repeated taps open the page once.
        background->run(delay(2.0));
        host().openUrl(kStorePageUrl);
    }
    if (isHit(homeButton)) {
        TapEffect(homeButton);
        TapSound();
        ExitPopup::open(*this);
    }
    return true;
}

} // namespace kelmorath
