"""The rig "dog": its bones and slots, a skin for every breed and outfit, and the list of its animations."""
from art.dog import clothes, effects, face, head, joints
from art.dog.breeds import BREEDS
from rigs.dog import eating, moods, reactions
from rigs.dog.acting import PARTICLE_COUNT, SIDES, DogTake
from rigs.kit import *

LOOPS = (
    ("Idle_normal3.1", 6, moods.idle),
    ("idle_stream", 4.8, moods.on_air),
    ("emoji_openMouthToEat", 1, moods.open_mouth),
    ("emoji_waitEat", 0.3, moods.wait_for_bite),
    ("emoji_drink", 0.8, eating.drink),
    ("Lucky2", 0.8, moods.follow_the_wheel),
)
ONE_SHOTS = (
    ("idle_normal3.2", 2, moods.wave),
    ("emoji_spoiled", 1.6, moods.petted),
    ("emoji_hungry", 2.8, moods.hungry),
    ("emoji_chew", 0.9, eating.chew),
    ("emoji_eatwithspoon", 0.85, eating.spoonful),
    ("emoji_crunch", 1.1, eating.crunch),
    ("emoji_slurp", 1.1, eating.slurp),
    ("emoji_sip", 1, eating.sip),
    ("emoji_lick", 0.95, eating.lick),
    ("emoji_bigBite", 1.2, eating.big_bite),
    ("emoji_refreshed", 1.2, reactions.refreshed),
    ("emoji_delighted", 1.25, reactions.delighted),
    ("emoji_love", 1.5, reactions.in_love),
    ("emoji_starry", 1.35, reactions.starry),
    ("emoji_sour", 1.4, reactions.sour),
    ("emoji_spicy", 1.5, reactions.spicy),
    ("emoji_fire", 1.6, reactions.breathes_fire),
    ("emoji_brainFreeze", 1.5, reactions.brain_freeze),
    ("emoji_hot", 1.35, reactions.too_hot),
    ("emoji_fullBelly", 1.5, reactions.full_belly),
    ("emoji_burp", 1.4, reactions.burp),
    ("emoji_lickLips", 1.2, reactions.lick_lips),
    ("emoji_dance", 1.6, reactions.dance),
    ("emoji_melt", 1.5, reactions.melt),
    ("Lucky", 2, moods.wave),
    ("Lucky3", 1.25, reactions.delighted),
)

_FLIP = {"L": (-1, 1), "R": 1}


def add_particles(rig, parent="root", folder="dog/effect"):
    for index in range(PARTICLE_COUNT):
        slot = rig.part(f"particle{index}", parent, shows=None)
        rig.skin().put_keys(slot, {key: f"{folder}/{key}" for key in effects.PARTICLES})


def _add_bones(rig, seat):
    rig.bone("body", seat)
    rig.bone("tail", "body", joints.TAIL)
    rig.bone("neck", "body", joints.NECK)
    rig.bone("head", "neck", (0, joints.HEAD[1] - joints.NECK[1]))
    rig.bone("crown", "head", joints.CROWN)
    rig.bone("face", "head")
    rig.bone("muzzle", "face", joints.MUZZLE)
    rig.bone("nose", "muzzle")
    rig.bone("lips", "muzzle")
    for name in ("mouth", "tongue", "prop"):
        rig.bone(name, "muzzle", joints.MOUTH)
    for side in SIDES:
        for parent in ("body", "head", "face"):
            rig.bone(parent + side, parent, scale=_FLIP[side])
        rig.bone("leg" + side, "body" + side, joints.LEG)
        rig.bone("arm" + side, "body" + side, joints.ARM)
        rig.bone("ear" + side, "head" + side, joints.EAR_ROOT, rotate=-4)
        rig.bone("eye" + side, "face" + side, joints.EYE)
        rig.bone("tears" + side, "eye" + side, (0, 24))
        rig.bone("brow" + side, "face" + side, joints.BROW)
        rig.bone("cheek" + side, "face" + side, joints.CHEEK)


def _add_slots(rig, seat):
    def pair(slot, bone=None, **options):
        for side in SIDES:
            rig.slot(slot + side, (bone or slot) + side, **options)

    rig.slot("shadow", seat)
    rig.slot("back", "body")
    rig.slot("tail", "tail")
    rig.slot("body", "body")
    rig.slot("shirt", "body")
    pair("leg")
    pair("legSleeve", "leg")
    rig.slot("collar", "body")
    rig.slot("antlers", "head")
    pair("uprightEar", "ear")
    rig.slot("head", "head", shows="rest")
    rig.slot("flush", "head", shows=None)
    pair("cheek")
    pair("brow")
    pair("tears", shows=None)
    pair("eye", shows="open")
    rig.slot("lips", "lips", shows="blep")
    rig.slot("tongue", "tongue", shows=None)
    rig.slot("nose", "nose")
    pair("ear")
    rig.slot("crown", "crown")
    pair("arm", shows=None)
    pair("armSleeve", "arm", shows=None)
    rig.slot("prop", "prop", shows=None)
    rig.skin().put_keys("prop", {key: f"dog/effect/{key}" for key in effects.PROPS})
    add_particles(rig, seat)


def _dress_breed(skin, breed):
    folder = f"dog/{breed.name}/"
    for slot in ("shadow", "tail", "body", "collar", "tongue", "nose", "crown"):
        skin.put(slot, folder + slot)
    skin.put_keys("lips", {key: f"{folder}mouth_{key}" for key in face.mouths()})
    skin.put_keys("flush", {key: f"{folder}flush_{key}" for key in head.FLUSHES})
    skin.put_keys("head", {kind: f"{folder}head_{kind}" for kind in head.HEAD_SHAPES})
    if breed.draw_antlers:
        skin.put("antlers", folder + "antlers")
    for side in SIDES:
        for slot in ("leg", "arm", "brow", "cheek"):
            skin.put(slot + side, folder + slot)
        skin.put("tears" + side, folder + "tears", "tears")
        skin.put(("uprightEar" if breed.upright_ears else "ear") + side, folder + "ear")
        for key in face.eyes(breed.iris):
            skin.put("eye" + side, f"{folder}eye_{key}", key, scale=1 if key in face.MIRRORED_EYES else _FLIP[side])


def _dress_outfit(skin, outfit):
    for slot in clothes.pieces(outfit):
        for side in SIDES if slot.endswith("Sleeve") else ("",):
            skin.put(slot + side, f"dog/{outfit.name}/{slot}")


def add_dog(rig, seat, breed):
    """Seats a dog of that breed on a bone of another rig, for a `DogTake` to act."""
    _add_bones(rig, seat)
    _add_slots(rig, seat)
    _dress_breed(rig.skin(), breed)


def rigs():
    rig = Rig("dog")
    _add_bones(rig, "root")
    _add_slots(rig, "root")
    for breed in BREEDS:
        # The game asks for a skin by the animation's name; one set of pieces serves them all.
        _dress_breed(rig.skin(f"{breed.name}/Full"), breed)
        for name, _, _ in LOOPS + ONE_SHOTS:
            rig.skin(f"{breed.name}/{name}", f"{breed.name}/Full")
    for outfit in clothes.OUTFITS:
        _dress_outfit(rig.skin(outfit.name), outfit)
        rig.skin(f"{outfit.name}/Preview", [f"{BREEDS[0].name}/Full", outfit.name])
    # The loading cover's normal look and its Christmas look.
    rig.skin("1", "biscuit/Full")
    rig.skin("2", ["biscuit/Full", "santa"])
    for entry in LOOPS + ONE_SHOTS:
        name, duration, act = entry
        take = DogTake(rig, name, duration, loops=entry in LOOPS)
        act(take)
        take.finish()
    yield rig
