"""The program's icon. With the bake's padding, its page is 256 texels square."""
from art.dog.breeds import BREEDS
from art.dog.still import still_head
from art.pen import *


def sprites(sheet):
    head = place(still_head(BREEDS[0]), 0, 16, 0.43, rotate=-6, outline=4.5)
    tile = shape(box(-112, -112, 224, 224, 56, bulge=5), ROSE, shade_of(ROSE))
    sheet.add("app_icon", tile + head, frame=(-124, -124, 248, 248), density=1)
