"""Effects, the baby's noises and the father's lines."""

import re

from pack import sound
from pack.catalogue import effect, voice

effect("New_Red button.mp3", sound.buzz().gain(0.7))
effect("ph11_left-right drag.mp3", sound.chime())
effect("particle 3.mp3", sound.sparkle("G5 B5 D6 G6"))
effect("foot stap single.mp3", sound.thud(170))
effect("P21_kid taping.mp3", sound.thud(260))
for name in ("View_16_left-right drag.mp3", "left-right drag.mp3", "P8_swing & pick.mp3"):
    effect(name, sound.whoosh())
for name in ("P40_trolley drag left.mp3", "P40_trolley drag right.mp3"):
    effect(name, sound.scrape(0.9, 9).fade(0.1, 0.3).gain(0.4))

# These loop under the father's voice, so they are soft and end in a pause.
for noise, names in (
    (sound.baby_cry(1.8), ("ph11_kid bawling", "Ph2_kid crying", "P40_kid crying", "View_4_kid_cry")),
    (sound.baby_cry(0.9), ("Ph2_kid sobbing", "P10_kid sobbing")),
    (sound.tone([420, 520, 460], 0.5, "soft", 0.02).fade(0.1, 0.2),
     ("View_16_kid calm", "Ph2_kid calm", "P10_kid calm")),
    (sound.baby_laugh(0.4), ("View_18_kid smiling", "Ph2_kid smiling")),
    (sound.baby_laugh(0.8), ("View_16_kid giggling", "kid giggling", "View_7_kid jump")),
    (sound.baby_laugh(1.4),
     ("View_16_kid laughing", "P8_kid laughing", "P10_kid laughing", "View_7_kid lift-right shake laugh")),
    (sound.tone([480, 540, 300], 1.1, "soft").fade(0.2, 0.5), ("ph11_kid sleepy", "View_4_kid_sleepy")),
    (sound.noise(1.2, 300, 1100).fade(0.6, 0.5), ("ph11_kid sleeping",)),
):
    for name in names:
        effect(f"{name}.mp3", noise.gain(0.55).lasting(3))

# A line is its file's name, without the phase's prefix and with the spelling put right.
PREFIX = re.compile(r"^(new|p\d+|ph\d+|view_\d+)_", re.IGNORECASE)
SPELLING = {"quite": "quiet", "prame": "pram", "carefull": "careful", "smilling": "smiling", "credle": "cradle",
            "weldone": "well done", "yeas": "yes", "loose": "lose", "feed": "foot", "faild": "failed", "pet": "pat",
            "are love": "will love", "are surely": "will surely", "hmmmm": "hum", "hmmm": "hum", "hehe": "hee hee",
            "a aw": "uh oh", "aww": "aw", "notation sign": "note"}


def father_says(within, *names):
    for name in names:
        words = PREFIX.sub("", name).lower()
        for written, spoken in SPELLING.items():
            words = re.sub(rf"\b{written}\b", spoken, words)
        voice(f"{name}.mp3", "father", words, within=within)


father_says(2.5, "AHA LEVEL COMPLETED", "OH LEVEL FAILD")

# Instructions
father_says(2.2, "Move the kid as per direction", "Move the stroller as per direction", "Move the bed in the direction",
            "Tap the button to pat on baby", "Make the music symbol stay in the bar",
            "tap on the foot buttons at the exact time", "ph21_tap on the yellow button ",
            "new_make a movement along the arrow", "new_make a movement along the arrow ",
            "new_look at the arrow and make the movement", "new_look at the arrow and make the movement ")
father_says(2.9, "new_keep the notation sign within the bar ")
father_says(3.4, "new_when the feed sign passes the green bar tap on the button")
father_says(4.4, "new_keep the notation sign within the bar or you'll loose the chance ")

# Openings
father_says(1.7, "View_16_i shall rock the baby", "View_16_aww i have to be very carefull",
            "View_42_let's play in the room", "ph21_let me pet the baby", "new_let's help the baby to walk")
father_says(2.2, "ph11_aww there is something wrong with the baby", "View_16_let me play with the baby in the garden",
            "P40_let's go in the garden with your prame", "P40_let me rock your prame for sometime",
            "P40_i will rock your prame", "View_4_let me rock the rocking chair", "View_4_need to help the baby")
father_says(3.6, "aww i was busy the whole day couldn't give you the time",
            "P10_aww what's wrong with the baby let me play with the baby now",
            "new_let's find out what is the baby doing in the cradle")

# Moods
father_says(2.5, "ph11_come on be quite  now", "ph11_the baby is sleeping now", "View_16_let me make him happy",
            "View_16_wow the baby is enjoying a bit", "Ph2_why are you sobbing", "Ph2_stop crying my dear",
            "Ph2_aww good you are calm and quite now", "Ph2_you are smiling", "aha you are giggling",
            "aww this makes you laugh", "P10_a aw my dear stop now", "P10_aww don't cry so much",
            "P10_i'm worried my baby is crying", "P10_aww the little baby is sobbing", "P10_this made the baby calm",
            "P10_the baby is smilling now", "View_4_aww the baby is sleepy now", "View_4_aww stop crying",
            "P21_please stop crying", "P21_aw the baby is crying")

# Praise, and the like
father_says(2.4, "ph11_hmmmm", "ph11_wow", "ph11_good job", "ph11_weldone", "View_1_aha you are having fun",
            "View_1_you are smiling", "View_1_lovely", "View_1_aha i think you are loving it",
            "View_1_aww good you are calm and quite now", "View_1_hmmm i think you are having fun", "View_42_good",
            "View_42_hehe", "View_42_i told you you are love it", "View_42_so do i", "View_42_you are surely love it",
            "View_42_it was such a great time", "aww let me play with you now", "hope you are having fun",
            "yeas you are loving it", "it shows from your face", "i am happy too", "good",
            "the baby has to start walking now", "i have to be carefull", "aw the baby is also enjoying",
            "View_7_great job", "View_7_he is enjoying it", "View_7_keep doing it",
            "View_7_the baby is having fun in the credle", "View_7_wow that's awesome",
            "View_7_you made baby more happy")
