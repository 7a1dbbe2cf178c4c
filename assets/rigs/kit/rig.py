"""A cut-out skeleton: bones, the slots on them, and the skins that fill the slots with sprites."""
from .animation import Animation


def _pose(at, rotate, scale):
    across, down = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    return [round(value, 4) for value in (at[0], -at[1], -rotate, across, down)]


class Skin:
    """Says which sprite a slot shows for each of its keys."""

    def __init__(self, includes):
        self.includes = list(includes)
        self._pieces = {}

    def put(self, slot, sprite, key=None, *, at=(0, 0), rotate=0, scale=1):
        """Gives a slot a sprite, placed relative to the slot's bone. The key is the slot's name unless given."""
        self._pieces[slot, key or slot] = {"sprite": sprite, "pose": _pose(at, rotate, scale)}
        return self

    def put_keys(self, slot, sprites, **placement):
        """Gives a slot a dictionary of sprites by key, all placed alike."""
        for key, sprite in sprites.items():
            self.put(slot, sprite, key, **placement)
        return self

    def baked(self, rig):
        for name in self.includes:
            rig.index_of("skin", name)
        pieces = [{"slot": rig.index_of("slot", slot), "key": key, **piece}
                  for (slot, key), piece in self._pieces.items()]
        return {"includes": self.includes, "pieces": pieces}


class Rig:
    """Starts with the bone "root" and the skin "default". Slots are drawn in the order they are added."""

    def __init__(self, name):
        self.name = name
        self._bones = {"root": {"name": "root", "parent": -1, "pose": _pose((0, 0), 0, 1)}}
        self._slots = {}
        self._skins = {"default": Skin([])}
        self._animations = {}

    def bone(self, name, parent="root", at=(0, 0), *, rotate=0, scale=1):
        """Adds a bone, placed relative to its parent."""
        bone = {"name": name, "parent": self.index_of("bone", parent), "pose": _pose(at, rotate, scale)}
        self._add("bone", self._bones, name, bone)
        return name

    def slot(self, name, bone="root", sprite=None, *, shows=True, color="#FFFFFF", alpha=1, **placement):
        """Adds a slot. At rest it `shows` a key (its own name unless given) or None. A sprite goes into "default"."""
        key = name if shows is True else shows or None
        tint = [round(channel / 255, 4) for channel in bytes.fromhex(color[1:])] + [alpha]
        slot = {"name": name, "bone": self.index_of("bone", bone), "color": tint, "shows": key}
        self._add("slot", self._slots, name, slot)
        if sprite:
            self.skin().put(name, sprite, key, **placement)
        return name

    def part(self, name, parent="root", sprite=None, at=(0, 0), *, rotate=0, scale=1, **slot_options):
        """Adds a bone and a slot on it, both of this name."""
        self.bone(name, parent, at, rotate=rotate, scale=scale)
        return self.slot(name, name, sprite, **slot_options)

    def skin(self, name="default", includes=()):
        """The skin of this name, made on first use. It lies over the skins it includes."""
        skin = self._skins.setdefault(name, Skin([]))
        skin.includes += [includes] if isinstance(includes, str) else includes
        return skin

    def animation(self, name, duration):
        self._add("animation", self._animations, name, Animation(name, duration))
        return self._animations[name]

    def index_of(self, kind, name):
        names = list({"bone": self._bones, "slot": self._slots, "skin": self._skins}[kind])
        if name not in names:
            raise ValueError(f'the rig "{self.name}" has no {kind} "{name}"')
        return names.index(name)

    def baked(self):
        """The rig as the game reads it."""
        for name in self._skins:
            self._refuse_circle([name])
        return {"bones": list(self._bones.values()),
                "slots": list(self._slots.values()),
                "skins": {name: skin.baked(self) for name, skin in self._skins.items()},
                "animations": {name: animation.baked(self) for name, animation in self._animations.items()}}

    def _add(self, kind, table, name, value):
        if name in table:
            raise ValueError(f'the rig "{self.name}" has the {kind} "{name}" twice')
        table[name] = value

    def _refuse_circle(self, chain):
        for name in self._skins[chain[-1]].includes:
            if name in chain:
                raise ValueError(f'the skin "{name}" of the rig "{self.name}" includes itself')
            if name in self._skins:
                self._refuse_circle(chain + [name])
