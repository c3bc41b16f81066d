"""Celebrations, and white textures for any particle system to colour."""

from pack.art import circle, compose, path, rect
from pack.catalogue import particles, picture
from pack.shapes import RAINBOW, WHITE, YELLOW, glow, heart, star

picture("particle-star.png", star(48, WHITE, None))
picture("particle-sparkle.png", star(48, WHITE, None, points=4, inner=0.26))
picture("particle-dot.png", circle(30, WHITE).pad(1))
picture("particle-glow.png", glow(48))
picture("particle-heart.png", heart(48, WHITE))
picture("particle-confetti.png", rect(28, 16, WHITE, 3).fit(32, margin=2))
picture("particle-drop.png", compose(32, 32, path("M16 31Q26 17 26 11A10 10 0 0 0 6 11Q6 17 16 31Z", WHITE)))

particles("PhaseCompleteParticle.plist", "particle-star.png", duration=1.0, rate=130, life=(1.6, 2.3), x=(-380, 380),
          angle=(65, 115), speed=(480, 860), gravity=(0, -620), size=(22, 50), spin=(-260, 260), colors=RAINBOW,
          endAlpha=0.2)
particles("ToolCompleteParticle.plist", "particle-star.png", duration=0.2, rate=170, life=(0.6, 1.0), angle=(0, 360),
          speed=(110, 300), gravity=(0, -160), size=(20, 40), endScale=0.5, spin=(-240, 240), colors=RAINBOW)
particles("SkyParticle.plist", "particle-sparkle.png", duration=-1, rate=7, life=(2.5, 4), x=(-640, 640), y=(-420, 120),
          angle=(250, 290), speed=(6, 22), size=(10, 22), spin=(-40, 40), colors=(WHITE, WHITE, YELLOW))
