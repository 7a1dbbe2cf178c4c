"""The sheet of every store's dishes. The whole ones share a page for the menus; the rest load once ordered."""
from art.delivery import bella_bone, noodle_nook, sunny_side, taco_tails
from art.delivery.tableware import sprite_name

DISHES = noodle_nook.DISHES + sunny_side.DISHES + taco_tails.DISHES + bella_bone.DISHES


def sprites(sheet):
    for dish in DISHES:
        sheet.add(sprite_name(dish, 1), dish.stages[0])
        for number, stage in enumerate(dish.stages[1:], 2):
            sheet.add(sprite_name(dish, number), stage, group=dish.name)
        for number, portion in enumerate(dish.portions, 1):
            sheet.add(sprite_name(dish, f"portion{number}"), portion, group=dish.name)
