"""Making coffee. The scene is squeezed upright instead of across, so whatever does not turn is drawn taller."""

from pack import sound
from pack.art import box, circle, compose, darker, ellipse, gradient, icon, line, path, polygon, rect, text
from pack.catalogue import effect, particles, picture
from pack.shapes import BLUE, CREAM, GREY, PINK, RED, SLATE, TEAL, WHITE, WOOD, panel, shadow
from story._staging import placed

POWDER, COFFEE = "#5A3420", "#B57A48"

picture("CM1_BG.png", compose(
    1024, 960, rect(1024, 960, "#FFE7A3"), [line([(x, 740), (x, 960)], CREAM, 3) for x in range(0, 1024, 56)],
    [line([(0, y), (1024, y)], CREAM, 3) for y in (820, 900)], box(0, 0, 1024, 740, gradient(WOOD, "#E8B77D")),
    box(0, 730, 1024, 748, darker(WOOD)), box(260, 300, 720, 700, CREAM, 40),
    icon("teapot", 150).scale(1, 1.56).on(850, 600), icon("cookie", 80).at(800, 380), icon("cookie", 80).at(860, 320)))
picture("CM1_panel.png", panel(170, 700))
picture("CM1_shadow.png", shadow(110, 30))


def jar(color, words):
    return compose(100, 150, box(0, 0, 100, 124, "#E6F4FA", 16, SLATE, 3), box(6, 6, 94, 104, color, 12),
                   box(8, 30, 92, 76, RED, 6), text(words, 26, WHITE).at(50, 53)).pad(5, 10)


# The milk leaves its carton at (44, 158).
CARTON = compose(150, 170, box(44, 0, 116, 124, WHITE, 4, SLATE, 3),
                 polygon([(44, 124), (116, 124), (104, 160), (44, 160), (54, 146)], BLUE, SLATE, 3),
                 box(46, 8, 114, 50, BLUE), text("Milk", 28, WHITE).at(80, 29), icon("cow-face", 56).at(80, 88))
picture("CM1_MovetoolMilk.png", CARTON)
picture("CM1_PanelTool_Milk.png", CARTON.crop(25, 0, 110, 170))
for stem, color, words in (("Coffe", POWDER, "Coffee"), ("Sugar", WHITE, "Sugar")):
    picture(f"CM1_PanelTool_{stem}.png", compose(110, 170, line([(60, 120), (84, 164)], SLATE, 9), jar(color, words)))
    picture(f"CM1_PanelTool_{stem}1.png", jar(color, words))


def spoon(width, grip):
    """Its bowl is at (56, 34). It is large enough to cover the pouring point from where the hand hint ends."""
    return compose(width, 260, line([(70, 44), (grip * width, 234)], SLATE, 13),
                   ellipse(92, 60, GREY, SLATE).at(56, 34))


picture("CM1_MovetoolSpoonCoffe.png", spoon(290, 0.8))
picture("CM1_spoonSugar.png", spoon(200, 0.65))
picture("CM1_MovetoolSpoonCoffe1.png", compose(250, 210, ellipse(78, 52, POWDER).at(43, 31)))
picture("CM1_spoonSugar1.png", compose(80, 90, ellipse(70, 48, WHITE).at(36, 65)))

BLENDER = compose(90, 220, box(41, 60, 49, 130, SLATE), box(27, 120, 63, 220, TEAL, 14), circle(14, RED).at(45, 186),
                  [ellipse(width, 80, None, SLATE, 4).on(45, 0) for width in (24, 56)])
picture("CM1_PanelTool_4.png", BLENDER)
picture("CM1_USeblander.png", BLENDER)
picture("CM1_USeblander1.png", BLENDER.add([ellipse(88, 26, None, WHITE, 4).at(45, y) for y in (22, 48)]))
# Only a hit box, at a fifth of this size and 300 below the finger. It must reach the bowl from the hand hint's end.
picture("CM2_Machineoff2.png", BLENDER.fit(400, 1400))

placed("CM1_bowl.png", (471, 553), (330, 390), ellipse(90, 130, None, RED, 18).at(352, 480),
       path("M352 561Q352 362 487 362T622 561Z", RED), circle(270, WHITE, PINK, 8).at(487, 561),
       circle(232, "#E1E6EE").at(487, 561))


def swirl(color, width):
    return path("M115 115q14-18 28 2t-20 42t-62-34t44-76t92 62t-66 90", None, color, width)


picture("CM1_cofeeinbowl.png", compose(230, 230, circle(230, COFFEE), swirl(CREAM, 9)))
picture("CM1_milkinBowl.png", circle(230, "#FFFDF5"))
HEAP = [circle(size, POWDER).at(x, y) for size, x, y in ((84, 105, 115), (54, 140, 135), (44, 130, 80), (16, 60, 150))]
GRAINS = [rect(12, 12, WHITE, 2).rotate(i * 25).at(80 + i * 37 % 76, 80 + i * 53 % 70) for i in range(12)]
for number, parts in enumerate((HEAP, [HEAP, GRAINS], swirl(POWDER, 26), swirl(POWDER, 12)), 1):
    picture(f"CM1_BladerMixureAni_{number}.png", compose(230, 230, parts))

particles("JuicePar.plist", "particle-dot.png", duration=-1, rate=120, life=0.45, angle=(215, 225), speed=130,
          gravity=(0, -900), size=(16, 22), endAlpha=1, colors=[WHITE])
for name, color in (("saultParti.plist", POWDER), ("saultParti1.plist", WHITE)):
    particles(name, "particle-dot.png", duration=-1, rate=110, life=0.5, x=(-16, 16), angle=(262, 290),
              speed=(200, 320), gravity=(0, -900), size=(12, 20), endAlpha=1, colors=[color])

effect("milk pour.mp3", sound.pour(1.5))
effect("coffee pour.mp3", sound.noise(1.0, 1500, 5000).fade(0.1, 0.3).gain(0.5))
effect("sugar pour.mp3", sound.noise(1.0, 3500, 8000).fade(0.1, 0.3).gain(0.5))
effect("whisk stir 2.mp3", sound.scrape(1.1, 6))
