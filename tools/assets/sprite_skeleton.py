"""Pose -> joint positions for the fighter figures.

A pose is plain data: where the pelvis is, how the torso and head lean, where
the feet and hands go (solved by two-bone IK) and how the whole body is turned.
Coordinates are pixels with y pointing up and the origin on the ground under
the figure's centre; the figure faces +x. Angles are degrees; "forward"
tilts (lean, head) turn the top of the body towards +x, while `rot` turns the
whole body counter-clockwise about the pelvis (positive falls backwards).
"""
import math
from dataclasses import dataclass, field, replace


@dataclass(frozen=True)
class Build:
    """Body proportions of one character, in pixels at scale 1."""
    scale: float = 1.0
    leg: float = 1.0          # leg length factor (kickers, tall people)
    arm: float = 1.0
    torso: float = 1.0        # torso length factor
    bulk: float = 1.0         # width factor of torso and limbs
    belly: float = 1.0        # waist width factor (wrestler)
    head_r: float = 13.0

    @property
    def thigh(self): return 44 * self.scale * self.leg
    @property
    def shin(self): return 44 * self.scale * self.leg
    @property
    def upper_arm(self): return 30 * self.scale * self.arm
    @property
    def forearm(self): return 28 * self.scale * self.arm
    @property
    def torso_len(self): return 54 * self.scale * self.torso
    @property
    def neck_len(self): return 5 * self.scale
    @property
    def head(self): return self.head_r * self.scale
    @property
    def shoulder_w(self): return 36 * self.scale * self.bulk
    @property
    def waist_w(self): return 26 * self.scale * self.bulk * self.belly
    @property
    def thigh_w(self): return 17 * self.scale * self.bulk
    @property
    def shin_w(self): return 13.5 * self.scale * self.bulk
    @property
    def upper_arm_w(self): return 12.5 * self.scale * self.bulk
    @property
    def forearm_w(self): return 11 * self.scale * self.bulk


@dataclass(frozen=True)
class Pose:
    hip: tuple = (0.0, 84.0)  # pelvis, before `rot`
    lean: float = 6.0         # torso tilt, + forward
    head: float = 0.0         # head tilt relative to the torso, + nods forward
    ff: tuple = (22.0, 0.0)   # front foot (ankle) target, absolute
    bf: tuple = (-24.0, 0.0)  # back foot target, absolute
    fh: tuple = (26.0, 10.0)  # front hand target, relative to the shoulder
    bh: tuple = (14.0, 4.0)   # back hand target, relative to the shoulder
    fk: int = 1               # knee bends: +1 forward, -1 backward
    bk: int = 1
    fe: int = -1              # elbow bends: -1 down/back, +1 up/forward
    be: int = -1
    fa: float = 0.0           # extra toe angle of each foot (+ toes up)
    ba: float = 0.0
    fhs: str = "fist"         # hand shapes: fist, open
    bhs: str = "fist"
    rot: float = 0.0          # whole-body turn about the pelvis, + backwards
    ground: bool = True       # drop the figure so its lowest point touches y 0
    dx: float = 0.0           # final horizontal shift
    hair: float = 255.0       # direction long hair / braids hang (math angle)
    tails: float = 195.0      # direction headband tails fly
    prop: float = None        # world angle of a held prop (None: along the forearm)
    extra: dict = field(default_factory=dict)  # per-pose options for traits

    def but(self, **kw):
        return replace(self, **kw)


def _add(a, b): return (a[0] + b[0], a[1] + b[1])
def _sub(a, b): return (a[0] - b[0], a[1] - b[1])
def _mul(a, k): return (a[0] * k, a[1] * k)
def _len(a): return math.hypot(a[0], a[1])


def _rotate(p, deg, about=(0.0, 0.0)):
    r = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(r) - y * math.sin(r),
            about[1] + x * math.sin(r) + y * math.cos(r))


def solve_two_bone(root, target, a, b, bend):
    """Middle joint and end point of a limb of lengths a, b reaching for target.
    bend +1 puts the joint counter-clockwise of the root->target line."""
    d_vec = _sub(target, root)
    d = _len(d_vec)
    if d < 1e-6:
        d_vec, d = (0.0, -1.0), 1.0
    reach = max(abs(a - b) + 0.5, min(a + b - 0.01, d))
    unit = _mul(d_vec, 1.0 / d)
    cos_a = (a * a + reach * reach - b * b) / (2 * a * reach)
    alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    joint = _add(root, _mul(_rotate(unit, bend * alpha), a))
    end = _add(root, _mul(unit, reach))
    return joint, end


@dataclass
class Skeleton:
    """World positions of every joint, plus the widths to draw them with."""
    build: Build
    pose: Pose
    pts: dict
    head_angle: float         # math angle of the head's "up" turned from vertical

    def __getitem__(self, k): return self.pts[k]


def solve(pose: Pose, build: Build) -> Skeleton:
    s = build.scale
    ls = s * build.leg
    as_ = s * build.arm
    hip = (pose.hip[0] * s, pose.hip[1] * ls)
    up = _rotate((0.0, 1.0), -pose.lean)
    neck = _add(hip, _mul(up, build.torso_len))
    shoulder = _add(hip, _mul(up, build.torso_len - 7 * s))
    across = _rotate(up, -90)   # towards the figure's front
    p = {
        "hip": hip, "neck": neck, "shoulder": shoulder,
        "sh_f": _add(shoulder, _mul(across, 3 * s)),
        "sh_b": _add(shoulder, _mul(across, -3 * s)),
        "hip_f": _add(hip, _mul(across, 3 * s)),
        "hip_b": _add(hip, _mul(across, -3 * s)),
    }
    for side, foot, bend, toe in (("f", pose.ff, pose.fk, pose.fa),
                                  ("b", pose.bf, pose.bk, pose.ba)):
        target = (foot[0] * ls, foot[1] * ls)
        knee, ankle = solve_two_bone(p["hip_" + side], target,
                                     build.thigh, build.shin, bend)
        shin_dir = _sub(ankle, knee)
        shin_dir = _mul(shin_dir, 1.0 / max(_len(shin_dir), 1e-6))
        p["knee_" + side], p["ankle_" + side] = knee, ankle
        p["toe_" + side] = _add(ankle, _mul(_rotate(shin_dir, 90 + toe), 15 * s))
    for side, hand, bend in (("f", pose.fh, pose.fe), ("b", pose.bh, pose.be)):
        root = p["sh_" + side]
        target = _add(root, (hand[0] * as_, hand[1] * as_))
        elbow, wrist = solve_two_bone(root, target, build.upper_arm,
                                      build.forearm, bend)
        p["elbow_" + side], p["wrist_" + side] = elbow, wrist
    head_up = _rotate(up, -pose.head)
    p["head"] = _add(neck, _mul(head_up, build.neck_len + build.head * 0.9))
    head_angle = math.degrees(math.atan2(-head_up[0], head_up[1]))

    if pose.rot:
        for k in p:
            p[k] = _rotate(p[k], pose.rot, about=hip)
        head_angle += pose.rot
    if pose.ground:
        lowest = min(
            p["ankle_f"][1] - 5 * s, p["ankle_b"][1] - 5 * s,
            p["toe_f"][1] - 4 * s, p["toe_b"][1] - 4 * s,
            p["knee_f"][1] - build.shin_w / 2, p["knee_b"][1] - build.shin_w / 2,
            p["wrist_f"][1] - 6 * s, p["wrist_b"][1] - 6 * s,
            p["elbow_f"][1] - 6 * s, p["elbow_b"][1] - 6 * s,
            p["hip"][1] - build.waist_w / 2 - 2, p["shoulder"][1] - build.shoulder_w / 2,
            p["head"][1] - build.head)
        shift = (pose.dx, -lowest)
    else:
        shift = (pose.dx, 0.0)
    for k in p:
        p[k] = _add(p[k], shift)
    return Skeleton(build, pose, p, head_angle)
