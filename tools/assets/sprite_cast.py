"""The looks of the neutral figure and of the characters with their own
pictures: build, greys of skin and clothes, and silhouette traits."""
from sprite_draw import Look
from sprite_skeleton import Build
import sprite_traits as t

NEUTRAL = Look(
    top=1.0, sleeve=1.0, cuff=0.86, pants=0.9, shin=0.9, shoe=0.7,
    traits=(("head", t.short_hair),))

TAKASHI = Look(
    top=1.0, sleeve=1.0, cuff=0.97, pants=1.0, shin=1.0, shoe=0.86,
    traits=(("behind", t.headband_tails), ("body", t.gi_belt), ("body", t.gi_collar),
            ("head", t.short_hair), ("head", t.headband)))

KENTA = Look(
    top=1.0, sleeve=0.86, cuff=0.86, pants=0.95, shin=0.95, shoe=0.7,
    traits=(("head", t.spiky_hair), ("front", t.wrist_tape)))

JOHNSON = Look(
    build=Build(scale=1.03, bulk=1.22, arm=1.05),
    top=0.86, sleeve=0.86, cuff=0.86, pants=1.0, shin=0.86, shoe=0.95,
    glove=1.0, fist_r=10.5,
    traits=(("body", t.trunks), ("head", t.short_hair), ("front", t.glove_cuffs)))

GARCIA = Look(
    build=Build(scale=1.05, bulk=1.42, belly=1.3, torso=0.95, head_r=12.0),
    top=1.0, sleeve=0.86, cuff=0.86, pants=1.0, shin=0.9, shoe=0.75, fist_r=7.5,
    traits=(("body", t.trunks), ("head", t.short_hair), ("front", t.wrist_tape)))

WANG = Look(
    build=Build(scale=0.96, bulk=0.9),
    top=1.0, sleeve=1.0, cuff=1.0, pants=0.9, shin=0.9, shoe=0.6,
    traits=(("behind", t.braid), ("body", t.frog_buttons), ("head", t.short_hair)))

LYNDEM = Look(
    build=Build(leg=1.16, bulk=0.9),
    top=1.0, sleeve=0.86, cuff=0.86, pants=1.0, shin=0.86, shoe=0.86,
    traits=(("behind", t.ponytail), ("body", t.trunks), ("head", t.short_hair),
            ("front", t.wrist_tape)))

NGUYEN = Look(
    top=1.0, sleeve=1.0, cuff=0.86, pants=0.88, shin=0.88, shoe=0.72,
    traits=(("head", t.short_hair), ("head", t.cap)))

YUKO = Look(
    build=Build(scale=0.93, bulk=0.82, head_r=13.0),
    top=1.0, sleeve=1.0, cuff=0.86, pants=0.86, shin=0.86, shoe=0.72,
    traits=(("behind", t.long_hair_back), ("body", t.skirt), ("head", t.long_hair)))

HECKLER = Look(
    top=1.0, sleeve=1.0, cuff=0.86, pants=0.88, shin=0.88, shoe=0.68, hair=0.95,
    traits=(("head", t.mohawk), ("prop_f", t.bat)))

ICHI = Look(
    build=Build(scale=0.82, head_r=14.0),
    top=1.0, sleeve=1.0, cuff=1.0, pants=1.0, shin=0.95, shoe=0.7,
    traits=(("body", t.gi_belt), ("head", t.short_hair), ("head", t.topknot),
            ("prop_f", t.spear)))

COX = Look(
    top=1.0, sleeve=1.0, cuff=0.86, pants=0.88, shin=0.88, shoe=0.72,
    traits=(("body", t.holster), ("head", t.short_hair), ("head", t.cowboy_hat),
            ("prop_f", t.gun)))

MICHAEL = Look(
    build=Build(scale=0.98, leg=1.08, arm=1.05, bulk=0.95),
    top=1.0, sleeve=1.0, cuff=1.0, pants=1.0, shin=1.0, shoe=0.72,
    traits=(("hair_back", t.afro), ("head", t.sunglasses)))
