"""Every food of the Christmas mart: its shapes in their flavours."""
from art.marts.grocery import add_foods, straw
from art.marts.noel import bakes, drinks, giants, spirit_treats, sweets
from art.marts.noel.trimmings import *

GIANTS = [
    giants.roast_turkey("RoastTurkey"),
    giants.gingerbread_house("GingerbreadHouse"),
    giants.yule_log("YuleLog"),
    giants.trifle("BerryTrifle"),
]
FOODS = [
    bakes.gingerbread_man("GingerbreadMan", GINGER, RED),
    bakes.gingerbread_man("CocoaGingerbread", "#BC7B55", PINE),
    bakes.tree_cupcake("FirCupcake", "#6BD08F", RED),
    bakes.tree_cupcake("RoseCupcake", "#FFA9C0", SKY),
    bakes.plum_pudding("PlumPudding", "#A2603F", WHITE),
    bakes.panettone("Panettone"),
    bakes.mince_pies("MincePies", COCOA, PINE),
    bakes.mince_pies("CherryPies", RED, PINK),
    bakes.wreath_biscuit("WreathBiscuit", "#6BD08F"),
    sweets.candy_cane("CandyCane", RED, PINE),
    sweets.candy_cane("MintCane", MINT_SHADE, PINK),
    sweets.candy_apple("CandyApple", RED, PINE),
    sweets.marshmallow_snowman("MallowSnowman", WHITE, RED),
    sweets.chestnuts("RoastChestnuts", "#AE6640", RED),
    drinks.warm_mug("HotCocoa", "#B0714C", RED),
    drinks.warm_mug("Eggnog", "#FFDF8C", PINE),
    drinks.bauble_punch("CranberryPunch", "#F8607A"),
    drinks.bauble_punch("AppleFizz", LEAF),
    spirit_treats.sugar_snowflake("SugarSnowflake", SKY),
    spirit_treats.sugar_snowflake("AuroraSnowflake", LILAC),
    spirit_treats.snow_globe("SnowballGlobe", WHITE, RED),
    spirit_treats.snow_globe("BerryGlobe", ROSE, LILAC),
    spirit_treats.jelly_bells("JellyBells", (PINK, MINT, GOLD)),
    spirit_treats.jelly_bells("FrostBells", (SKY, LILAC, WHITE)),
    sweets.stocking("SantasStocking"),
    sweets.candied_carrot("CandiedCarrot"),
]


def sprites(sheet):
    add_foods(sheet, "noel", GIANTS, giants.GIANT_FRAME)
    add_foods(sheet, "noel", FOODS)
    sheet.add("noel/straw", straw("M-10,92 L-4,18 Q-3,4 8,-6 L16,-13", RED))
