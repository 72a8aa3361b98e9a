"""Every picture of the image bank: slot, file, box, look, pose and effects.

Boxes match the placements the game draws them at: standard 150x210 with the
figure centred and the feet on the bottom row; shifted 300x210 with the figure
in the left 150 px and the attack reaching right (two cells or more); raised
150x360 with the same footprint at the bottom and the air above; and one
300x285 picture centred on the figure. Cells are 60 px apart, so a one-cell
strike reaches about 60 px in front of the body centre. The box edge would cut
off whatever reaches it, so poses and effects are fitted to stay inside
(picture_edges.py checks every picture).
"""
import math
from dataclasses import dataclass

import sprite_fx as fx
from sprite_cast import (NEUTRAL, TAKASHI, KENTA, JOHNSON, GARCIA, WANG, LYNDEM,
                         NGUYEN, YUKO, HECKLER, ICHI, COX, MICHAEL)
from sprite_skeleton import Pose
from sprite_traits import muzzle, bat_tip


@dataclass(frozen=True)
class Box:
    w: int
    h: int
    origin_x: int   # where the figure's centre line is


STANDARD = Box(150, 210, 75)
SHIFTED = Box(300, 210, 75)
RAISED = Box(150, 360, 75)
OFFSET = Box(300, 285, 150)
MARKER = Box(150, 150, 75)


@dataclass(frozen=True)
class Sprite:
    slot: int
    folder: str
    name: str
    box: Box
    look: object = NEUTRAL
    pose: Pose = None
    under: tuple = ()         # effects drawn before the figure: fn(ctx, skeleton)
    over: tuple = ()          # effects drawn after it
    ghosts: tuple = ()        # (pose, alpha): faded after-images behind the figure
    floor: bool = None        # see on_floor; None: decided by the pose

    @property
    def on_floor(self):
        """Whether the artwork rests on the ground line, the bottom row of the
        box, and so may meet the bottom edge: a figure that stands (its pose
        is dropped onto the ground), or dust kicked up under a leap. Leaps,
        flights and the marker keep that edge clear like the other three."""
        if self.floor is not None:
            return self.floor
        return self.pose is not None and self.pose.ground


def at(name, dx=0.0, dy=0.0):
    """A point beside a joint of the solved skeleton."""
    return lambda sk: (sk[name][0] + dx, sk[name][1] + dy)


def hit(name, r, dx=0.0, dy=0.0):
    return lambda ctx, sk: fx.impact(ctx, at(name, dx, dy)(sk), r)


def trail(name, dx0, dx1, offsets, width=2.0):
    """Motion lines behind a joint, running from dx0 to dx1 beside it."""
    def draw(ctx, sk):
        x, y = sk[name]
        fx.speed_lines(ctx, [((x + dx0, y + o), (x + dx1, y + o)) for o in offsets], width)
    return draw


# -- common: the neutral figure --------------------------------------------------

STANCE = Pose(hip=(-3, 80), lean=8, head=-4, ff=(24, 0), bf=(-27, 0),
              fh=(30, 12), bh=(20, 8))
STANCE_IN = STANCE.but(hip=(-3, 82.5), lean=5, fh=(30, 16), bh=(20, 12), head=-6)

COMMON = [
    Sprite(0, "common", "Tachi0", STANDARD, NEUTRAL, STANCE_IN),
    Sprite(1, "common", "Tachi1", STANDARD, NEUTRAL, STANCE),
    Sprite(2, "common", "MaeStep", STANDARD, NEUTRAL,
           STANCE.but(hip=(4, 84), lean=14, ff=(34, 16), bf=(-20, 0), fh=(30, 14),
                      bh=(20, 10), fa=-10),
           under=(trail("hip", -52, -30, (-30, -10, 10)),)),
    Sprite(3, "common", "BackStep", STANDARD, NEUTRAL,
           STANCE.but(hip=(-8, 84), lean=-4, ff=(14, 0), bf=(-42, 14), fh=(28, 16),
                      bh=(18, 12), ba=30),
           under=(trail("hip", 52, 30, (-30, -10, 10)),)),
    Sprite(4, "common", "Taore0", STANDARD, NEUTRAL,
           Pose(hip=(-8, 84), lean=-24, head=-34, ff=(22, 14), bf=(-20, 0),
                fh=(30, -24), bh=(12, -34), fhs="open", bhs="open", fa=10),
           over=(hit("neck", 13, 16, -10),)),
    Sprite(5, "common", "Taore1", STANDARD, NEUTRAL,
           Pose(hip=(0, 90), lean=8, head=30, rot=90, ff=(-4, 52), bf=(-14, 46),
                fh=(-8, -40), bh=(-14, 20), fhs="open", bhs="open", dx=10),
           over=(lambda ctx, sk: fx.dizzy_stars(ctx, (sk["head"][0] + 10, sk["head"][1] + 24), 14),)),
    Sprite(6, "common", "Taore2", STANDARD, NEUTRAL,
           Pose(hip=(-10, 48), lean=26, head=-18, ff=(22, 0), bf=(-46, 2),
                fh=(26, -26), bh=(-4, -42), fhs="open", bhs="open", ba=-60)),
    Sprite(7, "common", "HissatsuTaore0", STANDARD, NEUTRAL,
           Pose(hip=(6, 72), lean=-12, head=-30, rot=50, ground=False, ff=(32, 44),
                bf=(22, 36), fh=(33, -24), bh=(26, -30), fhs="open", bhs="open",
                fa=-30, ba=-30, dx=6),
           under=(trail("hip", 58, 30, (-20, 0, 20, 40)),),
           over=(hit("shoulder", 16, 18, 0),)),
    Sprite(8, "common", "HissatsuTaore1", RAISED, NEUTRAL,
           Pose(hip=(0, 250), lean=-25, head=-25, rot=140, ground=False, ff=(30, 30),
                bf=(-10, 10), fh=(30, 30), bh=(-20, 40), fhs="open", bhs="open"),
           under=(lambda ctx, sk: fx.speed_lines(
               ctx, [((x, 90), (x + 4, 190)) for x in (-40, -18, 6, 30)], 2.5),),
           over=(hit("shoulder", 15, 10, -12),)),
    Sprite(9, "common", "HissatsuTaore2", STANDARD, NEUTRAL,
           Pose(hip=(-8, 66), lean=58, head=26, ff=(18, 0), bf=(-26, 0),
                fh=(16, -34), bh=(12, -36), fhs="open", bhs="open"),
           over=(hit("shoulder", 9, 18, 12), hit("hip", 7, 22, 14))),
    Sprite(10, "common", "Fire", MARKER,
           under=(lambda ctx, sk: fx.flame(ctx, 0, 28, 110, 64),)),
    Sprite(11, "common", "Kamae", STANDARD, NEUTRAL,
           Pose(hip=(-5, 72), lean=12, head=2, ff=(30, 0), bf=(-32, 0),
                fh=(28, -4), bh=(-4, -26))),
]


# -- takashi: headband, karate gi; his pictures also serve kenta, johnson, yuko --

def hadou_ball(x, y, r, tr):
    return lambda ctx, sk: fx.energy_ball(ctx, (x, y), r, tr)


TAKASHI_SET = [
    Sprite(12, "takashi", "Jaku0", STANDARD, TAKASHI,
           Pose(hip=(-10, 80), lean=14, head=-8, ff=(26, 0), bf=(-34, 0),
                fh=(58, 4), bh=(18, 10), tails=185, dx=-7),
           under=(trail("wrist_f", -46, -16, (-5, 5)),),
           over=(hit("wrist_f", 8, 6, 0),)),
    Sprite(13, "takashi", "Jaku1", STANDARD, TAKASHI,
           Pose(hip=(-6, 80), lean=10, head=-6, ff=(26, 0), bf=(-30, 0),
                fh=(38, 12), bh=(20, 8), tails=220)),
    Sprite(14, "takashi", "Kyou0", SHIFTED, TAKASHI,
           Pose(hip=(-8, 88), lean=-32, head=26, ff=(104, 104), bf=(-14, 0),
                fh=(14, -14), bh=(-30, -18), fa=-70, tails=235, dx=6),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 102, -60, 8, 26),),
           over=(hit("toe_f", 16, 8, 0),)),
    Sprite(15, "takashi", "Kyou1", SHIFTED, TAKASHI,
           Pose(hip=(-4, 86), lean=-16, head=16, ff=(44, 56), bf=(-12, 0),
                fh=(20, 2), bh=(-20, -10), fa=-40, tails=215),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 96, -30, 12, 18, a=0.45),)),
    Sprite(16, "takashi", "Hissatsu0", SHIFTED, TAKASHI,
           Pose(hip=(-14, 76), lean=14, head=-8, ff=(30, 0), bf=(-40, 0),
                fh=(56, -4), bh=(54, 2), fhs="open", bhs="open", tails=175),
           over=(hadou_ball(112, 118, 24, 70),)),
    Sprite(17, "takashi", "Hissatsu1", SHIFTED, TAKASHI,
           Pose(hip=(-12, 78), lean=16, head=-8, ff=(30, 0), bf=(-40, 0),
                fh=(58, -2), bh=(56, 4), fhs="open", bhs="open", tails=175),
           over=(lambda ctx, sk: fx.beam(ctx, 62, 120, 188, 62),
                 hadou_ball(172, 120, 26, 10))),
]

# -- kenta: spiky hair; a rising uppercut that leaves the ground --------------------

KENTA_SET = [
    Sprite(18, "kenta", "Hissatsu0", RAISED, KENTA,
           Pose(hip=(0, 118), ground=False, lean=-4, head=-14, ff=(16, 58), bf=(-14, 28),
                fh=(12, 60), bh=(-24, -16), fa=-40, ba=-50),
           under=(lambda ctx, sk: fx.swoosh(ctx, (-30, 140), 90, -40, 70, 22),
                  lambda ctx, sk: fx.dust(ctx, -40, 40)),
           over=(hit("wrist_f", 12, 2, 8),), floor=True),
    Sprite(19, "kenta", "Hissatsu1", RAISED, KENTA,
           Pose(hip=(4, 196), ground=False, lean=-10, head=-12, ff=(22, 150), bf=(-8, 132),
                fh=(8, 60), bh=(-22, -20), fa=-30, ba=-50),
           under=(lambda ctx, sk: fx.swoosh(ctx, (-36, 220), 110, -50, 60, 26, a=0.6),
                  lambda ctx, sk: fx.speed_lines(
                      ctx, [((x, 60), (x, 140)) for x in (-22, -4, 14)], 2.5))),
    Sprite(20, "kenta", "Hissatsu2", RAISED, KENTA,
           Pose(hip=(0, 110), ground=False, lean=16, head=-6, ff=(24, 40), bf=(-22, 26),
                fh=(24, 14), bh=(18, 8), fa=-30, ba=-40),
           under=(lambda ctx, sk: fx.speed_lines(
               ctx, [((x, 260), (x, 200)) for x in (-24, 0, 24)], 2.5),)),
]

# -- johnson: boxer, big gloves -----------------------------------------------------

JOHNSON_SET = [
    Sprite(21, "johnson", "Kyou0", SHIFTED, JOHNSON,
           Pose(hip=(14, 74), lean=34, head=-22, ff=(64, 0), bf=(-40, 0),
                fh=(60, 2), bh=(10, 14)),
           under=(trail("wrist_f", -80, -20, (-10, 0, 10), 3.0),),
           over=(hit("wrist_f", 16, 16, 0),)),
    Sprite(22, "johnson", "Kyou1", SHIFTED, JOHNSON,
           Pose(hip=(10, 76), lean=26, head=-16, ff=(58, 0), bf=(-40, 0),
                fh=(44, 10), bh=(14, 14)),
           under=(trail("wrist_f", -40, -14, (-8, 8), 2.0),)),
    Sprite(23, "johnson", "Hissatsu0", RAISED, JOHNSON,
           Pose(hip=(2, 150), ground=False, lean=-6, head=-18, ff=(18, 92), bf=(-16, 70),
                fh=(14, 58), bh=(6, 10), fa=-40, ba=-50),
           under=(lambda ctx, sk: fx.swoosh(ctx, (-40, 160), 100, -45, 70, 26),
                  lambda ctx, sk: fx.speed_lines(
                      ctx, [((x, 20), (x, 90)) for x in (-20, 0, 20)], 2.5)),
           over=(hit("wrist_f", 14, 4, 10),)),
    Sprite(24, "johnson", "Hissatsu1", STANDARD, JOHNSON,
           Pose(hip=(-4, 66), lean=16, head=-10, ff=(30, 0), bf=(-34, 0),
                fh=(30, 14), bh=(22, 10)),
           under=(lambda ctx, sk: fx.dust(ctx, -50, 50, 9),)),
]

# -- garcia: heavy wrestler ---------------------------------------------------------

GARCIA_STANCE = Pose(hip=(-8, 72), lean=24, head=-18, ff=(32, 0), bf=(-36, 0),
                     fh=(36, -6), bh=(30, 0), fhs="open", bhs="open")

GARCIA_SET = [
    Sprite(25, "garcia", "Kamae", STANDARD, GARCIA, GARCIA_STANCE),
    Sprite(26, "garcia", "Jaku0", STANDARD, GARCIA,
           GARCIA_STANCE.but(hip=(-6, 74), lean=22, fh=(42, -16), bh=(6, 14),
                             fe=1),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["sh_f"], 46, 80, 0, 14),),
           over=(hit("wrist_f", 9, 2, -7),)),
    Sprite(27, "garcia", "Jaku1", STANDARD, GARCIA,
           GARCIA_STANCE.but(lean=20, fh=(34, -24), bh=(16, 6))),
    Sprite(28, "garcia", "Kyou0", SHIFTED, GARCIA,
           Pose(hip=(18, 76), lean=22, head=-16, ff=(58, 0), bf=(-34, 6),
                fh=(62, 6), bh=(-30, -6), fhs="open", ba=-40),
           under=(trail("sh_f", -70, -20, (-16, 0, 16), 3.0),
                  lambda ctx, sk: fx.dust(ctx, -60, 0, 8)),
           over=(hit("wrist_f", 16, 14, 0),)),
    Sprite(29, "garcia", "Kyou1", SHIFTED, GARCIA,
           Pose(hip=(22, 74), lean=30, head=-20, ff=(62, 0), bf=(-30, 16),
                fh=(50, 28), bh=(-28, -2), fhs="open", ba=-40),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["sh_f"], 64, -50, 50, 18, a=0.5),)),
    Sprite(30, "garcia", "Hissatsu0", STANDARD, GARCIA,
           Pose(hip=(0, 80), lean=2, head=-6, ff=(22, 0), bf=(-24, 0),
                fh=(46, 4), bh=(-46, 4), fhs="open", bhs="open"),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["shoulder"], 56, 200, 340, 14),
                  lambda ctx, sk: fx.swoosh(ctx, sk["shoulder"], 56, 20, 160, 14)),
           ghosts=((Pose(hip=(0, 80), lean=2, ff=(22, 0), bf=(-24, 0), fh=(36, 30),
                         bh=(-36, -30), fhs="open", bhs="open"), 0.35),)),
    Sprite(31, "garcia", "Hissatsu1", STANDARD, GARCIA,
           Pose(hip=(0, 76), lean=-4, head=-14, ff=(30, 0), bf=(-30, 0),
                fh=(12, 48), bh=(-4, -30), bhs="open"),
           under=(lambda ctx, sk: fx.shockwave(ctx, (0, 4), 60, 9),)),
]

# -- wang: kung-fu, braid; every move ends on the bow of Yasumi -----------------------

WANG_STANCE = Pose(hip=(-6, 70), lean=4, head=-4, ff=(34, 0), bf=(-32, 0),
                   fh=(42, 14), bh=(-4, -22), fhs="open", hair=250)


def flurry_ghosts(base, hands):
    return tuple((base.but(fh=h), 0.35) for h in hands)


WANG_SET = [
    Sprite(32, "wang", "Kamae", STANDARD, WANG, WANG_STANCE),
    Sprite(33, "wang", "Yasumi", STANDARD, WANG,
           Pose(hip=(0, 92), lean=8, head=14, ff=(8, 0), bf=(-10, 0),
                fh=(20, 6), bh=(18, 4), fhs="open", hair=265)),
    Sprite(34, "wang", "Jaku0", STANDARD, WANG,
           WANG_STANCE.but(hip=(-4, 72), lean=10, fh=(56, 10), hair=215, dx=-6),
           under=(trail("wrist_f", -40, -14, (-4, 6)),),
           over=(hit("wrist_f", 8, 8, 2),)),
    Sprite(35, "wang", "Kyou0", SHIFTED, WANG,
           Pose(hip=(34, 104), ground=False, lean=-34, head=28, ff=(118, 112),
                bf=(-14, 70), bk=1, fh=(18, -10), bh=(-24, 6), fa=-80, ba=-40, hair=190),
           under=(trail("hip", -80, -30, (-24, 0, 24), 3.0),),
           over=(hit("toe_f", 16, 6, 0),)),
    Sprite(36, "wang", "Hissatsu0", STANDARD, WANG,
           WANG_STANCE.but(hip=(-8, 72), lean=12, fh=(56, 8), fhs="fist", bh=(50, -6),
                           hair=200, dx=-4),
           ghosts=flurry_ghosts(WANG_STANCE.but(hip=(-8, 72), lean=12, fhs="fist"),
                                ((54, 32), (56, -16), (52, 20), (54, -4))),
           over=(trail("wrist_f", -34, -10, (-22, -8, 8, 24)),
                 hit("wrist_f", 7, 6, 18), hit("wrist_f", 6, 8, -16))),
]

# -- lyndem: long legs and a ponytail; kicks ------------------------------------------

LYNDEM_STANCE = Pose(hip=(-3, 86), lean=4, head=-6, ff=(22, 0), bf=(-26, 0),
                     fh=(30, 14), bh=(20, 8), fa=-20, ba=-20)

LYNDEM_SET = [
    Sprite(37, "lyndem", "Kamae", STANDARD, LYNDEM, LYNDEM_STANCE),
    Sprite(38, "lyndem", "Jaku0", STANDARD, LYNDEM,
           LYNDEM_STANCE.but(hip=(-10, 92), lean=-8, ff=(52, 14), bf=(-14, 0),
                             fh=(24, 10), bh=(8, 4), fa=-50, hair=220, dx=-4),
           over=(hit("ankle_f", 8, 8, 2),)),
    Sprite(39, "lyndem", "Jaku1", STANDARD, LYNDEM,
           LYNDEM_STANCE.but(hip=(-8, 92), lean=-4, ff=(24, 34), bf=(-14, 0),
                             fh=(26, 12), bh=(14, 6), fa=-30)),
    Sprite(40, "lyndem", "Kyou0", SHIFTED, LYNDEM,
           Pose(hip=(-8, 102), lean=-42, head=38, ff=(100, 148), bf=(-6, 0),
                fh=(10, -6), bh=(-14, -32), fa=-60, hair=232, dx=6),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 104, -40, 40, 22),),
           over=(lambda ctx, sk: fx.air_blade(ctx, (184, 150), 70, 18),
                 hit("toe_f", 14, 6, 0))),
    Sprite(41, "lyndem", "Kyou1", SHIFTED, LYNDEM,
           Pose(hip=(-6, 98), lean=-24, head=20, ff=(56, 80), bf=(-10, 0),
                fh=(20, 0), bh=(-26, -14), fa=-40, hair=215, dx=5),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 96, -10, 60, 14, a=0.5),),
           over=(lambda ctx, sk: fx.air_blade(ctx, (206, 150), 60, 14),)),
    Sprite(42, "lyndem", "Hissatsu0", SHIFTED, LYNDEM,
           Pose(hip=(30, 100), ground=False, lean=-40, head=34, ff=(110, 128),
                bf=(0, 60), fh=(16, 16), bh=(-30, 10), fa=-70, ba=-60, hair=180),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 100, 270, 360 + 30, 22),
                  lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 70, 90, 200, 16, a=0.5)),
           over=(hit("toe_f", 14, 6, 0),)),
    Sprite(43, "lyndem", "Hissatsu1", SHIFTED, LYNDEM,
           Pose(hip=(56, 96), ground=False, lean=-20, head=20, ff=(120, 40),
                bf=(30, 40), fh=(10, 20), bh=(-40, 10), fa=-60, ba=-60, hair=160),
           ghosts=((Pose(hip=(20, 104), ground=False, lean=-20, head=20, ff=(80, 52),
                         bf=(-10, 48), fh=(10, 20), bh=(-40, 10), fa=-60, ba=-60,
                         hair=160), 0.35),),
           under=(trail("hip", -90, -30, (-20, 0, 20), 3.0),),
           over=(hit("toe_f", 13, 6, 0),)),
]

# -- nguyen: cap; quick strikes, a flying knee and a flip kick ------------------------

NGUYEN_SET = [
    Sprite(44, "nguyen", "Jaku0", STANDARD, NGUYEN,
           STANCE.but(hip=(-8, 80), lean=14, head=-8, fh=(58, 6), bh=(18, 10),
                      bf=(-32, 0), dx=-7),
           under=(trail("wrist_f", -44, -14, (-5, 5)),),
           over=(hit("wrist_f", 8, 5, 0),)),
    Sprite(45, "nguyen", "Jaku1", STANDARD, NGUYEN,
           STANCE.but(hip=(-5, 80), lean=10, fh=(36, 14), bh=(20, 8))),
    Sprite(46, "nguyen", "Kyou0", STANDARD, NGUYEN,
           Pose(hip=(-2, 100), ground=False, lean=8, head=-10, ff=(34, 58),
                bf=(-26, 22), fh=(34, 6), bh=(30, 2), fa=-50, ba=-40),
           under=(trail("knee_f", -60, -16, (-10, 4, 18), 2.5),),
           over=(hit("knee_f", 11, 10, 2),)),
    Sprite(47, "nguyen", "Kyou1", STANDARD, NGUYEN,
           STANCE.but(hip=(-2, 70), lean=16, ff=(30, 0), bf=(-32, 0), fh=(30, 8),
                      bh=(22, 4)),
           under=(lambda ctx, sk: fx.dust(ctx, -40, 40, 8),)),
    Sprite(48, "nguyen", "Hissatsu0", RAISED, NGUYEN,
           Pose(hip=(0, 110), ground=False, lean=-10, head=10, rot=40, ff=(81, 160),
                bf=(-67, 62), fh=(-42, -4), bh=(-36, -10), fa=-60, ba=-30,
                fhs="open", bhs="open", dx=10),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 100, 52, 86, 28),
                  lambda ctx, sk: fx.dust(ctx, -40, 30)),
           over=(hit("toe_f", 13, 4, 4),), floor=True),
    Sprite(49, "nguyen", "Hissatsu1", RAISED, NGUYEN,
           Pose(hip=(0, 250), ground=False, lean=30, head=30, rot=200, ff=(30, 230),
                bf=(20, 222), fh=(30, -30), bh=(24, -34), fa=-40, ba=-40),
           under=(lambda ctx, sk: fx.swoosh(ctx, (0, 250), 66, 0, 300, 18, a=0.6),
                  lambda ctx, sk: fx.speed_lines(
                      ctx, [((x, 80), (x, 170)) for x in (-20, 0, 20)], 2.5))),
    Sprite(50, "nguyen", "Hissatsu2", RAISED, NGUYEN,
           Pose(hip=(0, 70), lean=22, head=-12, ff=(30, 0), bf=(-34, 0),
                fh=(36, -10), bh=(-30, -30), fhs="open", bhs="open"),
           under=(lambda ctx, sk: fx.speed_lines(
               ctx, [((x, 330), (x, 210)) for x in (-20, 4, 28)], 2.5),
                  lambda ctx, sk: fx.dust(ctx, -44, 44, 8))),
]

# -- yuko: long hair and a skirt; a slap and a snap kick -------------------------------

YUKO_STANCE = Pose(hip=(-2, 84), lean=4, head=-6, ff=(18, 0), bf=(-22, 0),
                   fh=(26, 16), bh=(20, 12), fhs="open", bhs="open")

YUKO_SET = [
    Sprite(51, "yuko", "Kamae", STANDARD, YUKO, YUKO_STANCE),
    Sprite(52, "yuko", "Jaku0", STANDARD, YUKO,
           YUKO_STANCE.but(hip=(-8, 84), lean=14, head=-10, ff=(26, 0), bf=(-28, 0),
                           fh=(56, 14), bh=(-10, -14), hair=225, dx=-6),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["sh_f"], 60, 170, 20, 14),),
           over=(hit("wrist_f", 9, 8, 2),)),
    Sprite(53, "yuko", "Jaku1", STANDARD, YUKO,
           YUKO_STANCE.but(hip=(-4, 84), lean=6, ff=(22, 0), bf=(-24, 0),
                           fh=(6, -10), bh=(-8, -14), hair=240)),
    Sprite(54, "yuko", "Kyou0", STANDARD, YUKO,
           YUKO_STANCE.but(hip=(-10, 88), lean=-18, head=10, ff=(52, 54), bf=(-16, 0),
                           fh=(18, 4), bh=(-24, -6), fa=-60, hair=230, dx=-2),
           over=(hit("toe_f", 8, 4, 0),)),
    Sprite(55, "yuko", "Kyou1", STANDARD, YUKO,
           YUKO_STANCE.but(hip=(-6, 86), lean=-6, ff=(22, 30), bf=(-16, 0),
                           fh=(22, 10), bh=(-6, -6), fa=-40)),
]

# -- heckler: mohawk and a bat ------------------------------------------------------------

HECKLER_STANCE = Pose(hip=(-4, 80), lean=6, head=-6, ff=(24, 0), bf=(-28, 0),
                      fh=(14, 2), bh=(8, -10), prop=130)


def bat_hit(r):
    """A burst just beyond the bat's end, where it lands."""
    def draw(ctx, sk):
        tip, d = bat_tip(sk), math.radians(sk.pose.prop)
        fx.impact(ctx, (tip[0] + math.cos(d) * r, tip[1] + math.sin(d) * r), r)
    return draw


def bat_quake(ctx, sk):
    """Rings on the ground where the bat comes down."""
    fx.shockwave(ctx, (bat_tip(sk)[0], 4), 20, 6, 2)


def bat_smash(ctx, sk):
    """The burst and the dust where the bat hits the ground."""
    x = bat_tip(sk)[0]
    fx.impact(ctx, (x, 14), 15)
    fx.dust(ctx, x - 26, x + 4, 8)


HECKLER_SET = [
    Sprite(56, "heckler", "Kamae", STANDARD, HECKLER, HECKLER_STANCE),
    Sprite(57, "heckler", "Jaku0", STANDARD, HECKLER,
           HECKLER_STANCE.but(hip=(-12, 80), lean=12, ff=(24, 0), bf=(-34, 0),
                              fh=(16, -8), bh=(12, -4), prop=32, dx=-10),
           over=(bat_hit(7),)),
    Sprite(58, "heckler", "Jaku1", STANDARD, HECKLER,
           HECKLER_STANCE.but(fh=(20, 2), bh=(12, -2), prop=62, dx=-8)),
    Sprite(59, "heckler", "Kyou0", STANDARD, HECKLER,
           HECKLER_STANCE.but(hip=(-14, 76), lean=26, head=-14, ff=(26, 0), bf=(-36, 0),
                              fh=(18, -10), bh=(14, -6), prop=-55, dx=-8),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["sh_f"], 62, 100, -40, 20),),
           over=(bat_hit(9),)),
    Sprite(60, "heckler", "Kyou1", STANDARD, HECKLER,
           HECKLER_STANCE.but(hip=(-14, 70), lean=36, head=-20, ff=(26, 0), bf=(-36, 0),
                              fh=(14, -30), bh=(8, -26), prop=-70, dx=-8),
           under=(lambda ctx, sk: fx.dust(ctx, 24, 56, 8),)),
    Sprite(61, "heckler", "Hissatsu0", RAISED, HECKLER,
           Pose(hip=(-2, 176), ground=False, lean=-14, head=-10, ff=(22, 110),
                bf=(-30, 118), fh=(-2, 44), bh=(-6, 40), prop=115, fa=-40, ba=-40),
           under=(lambda ctx, sk: fx.speed_lines(
               ctx, [((x, 40), (x, 120)) for x in (-30, -8, 14)], 2.5),)),
    Sprite(62, "heckler", "Hissatsu1", STANDARD, HECKLER,
           HECKLER_STANCE.but(hip=(-18, 60), lean=42, head=-24, ff=(22, 0), bf=(-42, 0),
                              fh=(4, -46), bh=(-2, -42), prop=-60),
           under=(bat_quake,), over=(bat_smash,)),
]

# -- ichi: small, with a spear -----------------------------------------------------------

ICHI_SET = [
    Sprite(63, "ichi", "Kyou0", SHIFTED, ICHI,
           Pose(hip=(6, 74), lean=22, head=-16, ff=(44, 0), bf=(-40, 0),
                fh=(58, 2), bh=(30, 2), prop=0),
           under=(trail("wrist_f", -50, -10, (-8, 8), 2.0),),
           over=(lambda ctx, sk: fx.impact(ctx, (sk["wrist_f"][0] + 78, sk["wrist_f"][1]), 12),)),
    Sprite(64, "ichi", "Kyou1", STANDARD, ICHI,
           Pose(hip=(-2, 84), lean=4, head=-4, ff=(18, 0), bf=(-22, 0),
                fh=(18, -10), bh=(12, -4), prop=78)),
    Sprite(65, "ichi", "Hissatsu0", OFFSET, ICHI,
           Pose(hip=(-4, 76), lean=10, head=-10, ff=(30, 0), bf=(-34, 0),
                fh=(26, 40), bh=(-10, 30), prop=10),
           ghosts=tuple((Pose(hip=(-4, 76), lean=10, head=-10, ff=(30, 0), bf=(-34, 0),
                              fh=(26, 40), bh=(-10, 30), prop=a), 0.3) for a in (100, 190, 280)),
           under=(lambda ctx, sk: fx.swoosh(ctx, (0, 120), 124, -30, 200, 24),
                  lambda ctx, sk: fx.swoosh(ctx, (0, 120), 96, 150, 380, 18, a=0.6)),
           over=(lambda ctx, sk: fx.impact(ctx, (118, 150), 12),)),
    Sprite(66, "ichi", "Hissatsu1", STANDARD, ICHI,
           Pose(hip=(0, 90), lean=0, head=6, ff=(10, 0), bf=(-12, 0),
                fh=(14, -8), bh=(10, 4), prop=90, bhs="open")),
]

# -- cox: cowboy hat and a revolver; his shot crosses the stage -------------------------

COX_STANCE = Pose(hip=(-2, 80), lean=4, head=-4, ff=(24, 0), bf=(-26, 0),
                  fh=(4, -44), bh=(-2, -42), prop=-60)


def shot(ctx, sk):
    m, d = muzzle(sk)
    fx.muzzle_flash(ctx, m, d, 15)


def fanned_shots(ctx, sk):
    """Three shots fanned off the hammer: one flash at the muzzle, two
    fading above and below it."""
    m, d = muzzle(sk)
    fx.flash(ctx, (m[0] + 8, m[1] + 15), 30, 9)
    fx.flash(ctx, (m[0] + 6, m[1] - 15), -30, 8)
    fx.muzzle_flash(ctx, m, d, 12)


def puffs(ctx, sk):
    m, _ = muzzle(sk)
    fx.smoke(ctx, (m[0], m[1] + 6), 8)


COX_SET = [
    Sprite(67, "cox", "Kamae", STANDARD, COX, COX_STANCE),
    Sprite(68, "cox", "Kyou0", STANDARD, COX,
           COX_STANCE.but(hip=(-26, 82), lean=-10, head=-2, ff=(16, 0), bf=(-42, 0),
                          fh=(40, 2), bh=(16, -20), prop=0),
           over=(shot,)),
    Sprite(69, "cox", "Kyou1", STANDARD, COX,
           COX_STANCE.but(hip=(-8, 82), lean=-6, fh=(30, 8), bh=(8, -30), prop=55),
           over=(puffs,)),
    Sprite(70, "cox", "Hissatsu0", STANDARD, COX,
           COX_STANCE.but(hip=(-6, 72), lean=12, ff=(28, 0), bf=(-30, 0),
                          fh=(22, -24), bh=(14, -18), prop=10, bhs="open")),
    Sprite(71, "cox", "Hissatsu1", STANDARD, COX,
           COX_STANCE.but(hip=(-10, 70), lean=14, ff=(30, 0), bf=(-32, 0),
                          fh=(16, -24), bh=(14, -10), prop=0, bhs="open", dx=-8),
           over=(fanned_shots,)),
    Sprite(72, "cox", "Hissatsu2", STANDARD, COX,
           COX_STANCE.but(hip=(-2, 84), lean=-4, head=-14, ff=(18, 0), bf=(-20, 0),
                          fh=(30, 4), bh=(-6, -36), prop=90),
           over=(lambda ctx, sk: fx.swoosh(ctx, at("wrist_f", 0, 10)(sk), 20, 0, 330, 6),
                 puffs)),
]


# -- michael: tall, afro, sunglasses; a dancer's moves ------------------------------------

MICHAEL_STANCE = Pose(hip=(-2, 86), lean=2, head=-6, ff=(20, 0), bf=(-22, 0),
                      fh=(32, 18), bh=(16, 4), fa=-10)

MICHAEL_SET = [
    Sprite(73, "michael", "Kamae", STANDARD, MICHAEL, MICHAEL_STANCE),
    Sprite(74, "michael", "Jaku0", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(-10, 84), lean=12, fh=(56, 6), bh=(16, 8),
                              ff=(24, 0), bf=(-32, 0), dx=-6),
           under=(trail("wrist_f", -44, -14, (-5, 5)),),
           over=(hit("wrist_f", 9, 6, 0),)),
    Sprite(75, "michael", "Jaku1", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(fh=(36, 12), bh=(16, 6))),
    Sprite(76, "michael", "Kyou0", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(-12, 92), lean=-26, head=22, ff=(40, 112),
                              bf=(-16, 0), fh=(10, -14), bh=(-24, -16), fa=-60),
           under=(lambda ctx, sk: fx.swoosh(ctx, sk["hip"], 74, -20, 60, 16),),
           over=(hit("toe_f", 8, 2, 0),)),
    Sprite(77, "michael", "Kyou1", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(-10, 90), lean=-10, ff=(36, 50), bf=(-14, 0),
                              fh=(18, 4), bh=(-16, -10), fa=-40)),
    Sprite(78, "michael", "Hissatsu0", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(-10, 94), lean=-22, head=16, ff=(42, 104), bf=(-6, 0),
                              fh=(24, 12), bh=(-22, 16), fhs="open", bhs="open", fa=-60,
                              ba=-30),
           under=(lambda ctx, sk: fx.swoosh(ctx, (-8, 96), 62, -60, 70, 14),
                  lambda ctx, sk: fx.swoosh(ctx, (-8, 96), 50, 150, 330, 11, a=0.5)),
           over=(hit("toe_f", 8, 2, 0),)),
    Sprite(79, "michael", "Hissatsu1", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(-2, 86), lean=-6, head=-14, ff=(24, 0), bf=(-20, 0),
                              fh=(26, 34), bh=(10, -40), fhs="open", fa=0),
           over=(lambda ctx, sk: fx.impact(ctx, at("wrist_f", 10, 10)(sk), 11, 8, 1.0, 0),)),
    Sprite(80, "michael", "Hissatsu2", STANDARD, MICHAEL,
           MICHAEL_STANCE.but(hip=(0, 90), lean=-3, head=-8, ff=(14, 0), bf=(-12, 0),
                              fh=(18, 30), bh=(-4, -42), fhs="open", bhs="open", fa=0,
                              ba=-30),
           over=(lambda ctx, sk: fx.impact(ctx, at("head", 16, 8)(sk), 7, 4, 1.0, 45),)),
]

SPRITES = (COMMON + TAKASHI_SET + KENTA_SET + JOHNSON_SET + GARCIA_SET + WANG_SET
           + LYNDEM_SET + NGUYEN_SET + YUKO_SET + HECKLER_SET + ICHI_SET + COX_SET
           + MICHAEL_SET)
