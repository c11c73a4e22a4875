"""Every sound file of the game with the level it is made to, shared by the maker and the check."""
import collections
import os

OUT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                       "assets", "sounds")

Sound = collections.namedtuple("Sound", "name file kind peak_db rms_db fade_in fade_out")

EFFECT_PEAK = -3.0   # one-shot effects and voices
SOFT_PEAK = -6.0     # the drag sound repeats four times a second while a finger moves
AMBIENT_PEAK = -12.0  # background birds and wind, heard every few seconds
MUSIC_RMS = -14.0    # the looping tune, under everything else
MUSIC_PEAK = -1.0


def effect(name, peak_db=EFFECT_PEAK, fade_in=0.002, fade_out=0.012):
    return Sound(name, name + ".wav", "effect", peak_db, None, fade_in, fade_out)


def ambience(name):
    return Sound(name, name + ".wav", "ambient", AMBIENT_PEAK, None, 0.05, 0.2)


SOUNDS = (
    effect("touch"), effect("drag", SOFT_PEAK, 0.01, 0.02), effect("release"),
    effect("pop", fade_in=0.0005), effect("pop2", fade_in=0.0005),
    effect("meow1"), effect("meow2"), effect("meow3"), effect("meow4"),
    effect("purr", fade_in=0.1, fade_out=0.2),
    effect("dog"), effect("rabbit"), effect("penguin"), effect("fox"),
    effect("item_get"), effect("key_use", fade_in=0.0005), effect("unlock"),
    effect("key_get", SOFT_PEAK),
    effect("paint"), effect("star"), effect("button", fade_in=0.0005), effect("dialog_open"),
    ambience("birds1"), ambience("birds2"), ambience("breeze"),
    Sound("bgm_meadow", "bgm_meadow.ogg", "music", MUSIC_PEAK, MUSIC_RMS, 0.0, 0.0),
)
