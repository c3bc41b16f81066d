"""The toolkit's loading overlay."""

from pack.art import circle, compose
from pack.catalogue import picture
from pack.rooms import outdoors
from pack.shapes import WHITE, title

picture("Loading_Bgipad.png", outdoors().crop(128, 0, 1024, 768))
picture("Loading_Loading.png", compose(110, 110, [
    circle(10 + step * 1.5, WHITE).at(55, 97).turn(-40 * step, 55, 55).fade(0.4 + step * 0.075) for step in range(9)]))
for language in ("English", "French", "German", "Hindi"):
    picture(f"Title_{language}.png", title("Kelmorath", 130))
