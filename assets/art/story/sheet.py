"""The sheet of the first run's story."""
from art.pen import *
from art.story import backdrops, props
from art.ui.effects import rays


def picture_frame():
    """Its opening hides the corners of the picture under it."""
    opening = box(-60, -60, 120, 120, 26)
    mount = shape(box(-80, -80, 160, 160, 40), CREAM, CREAM_SHADE, (0, -6))
    return erase(mount, opening) + line(opening, weight=0.8)


def sprites(sheet):
    for name, draw in backdrops.BACKDROPS.items():
        sheet.add(f"story/backdrop/{name}", draw(), frame=backdrops.FRAME, density=1.25, group=name)
    for name, drawing in props.props().items():
        sheet.add(f"story/{name}", drawing)
    sheet.add("story/rain", backdrops.rain())
    sheet.add("story/rays", rays(), density=0.6)
    sheet.add("story/frame", picture_frame(), frame=(-84, -84, 168, 168), border=56)
