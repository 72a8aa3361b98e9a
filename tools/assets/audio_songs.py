"""The game's three tracks, written out as sections (notation in audio_score)."""
from audio_score import Part, Section, Song
from audio_synth import Voice

# ---------------------------------------------------------------- menu: calm, F major, 105 BPM

MENU_DRUMS = {
    "soft": {"k": "X.......x.......", "s": "....x.......x...", "h": "g.x.g.x.g.x.g.x."},
    "soft_fill": {"k": "X.......x.......", "s": "....x.......x.xg", "h": "g.x.g.x.g.x....."},
    "hats": {"h": "g.x.g.x.g.x.g.x."},
}

MENU = Song(
    name="00-menu", bpm=105, seed=100,
    bass_root="G1", arp_root="E4", pad_root="F3",
    parts={
        "lead": Part(Voice("pulse25", attack=0.006, decay=0.3, sustain=0.65, release=0.12,
                           brightness=3500, vibrato_cents=18), gain=0.63, pan=-0.1,
                     echo_steps=3, echo_feedback=0.35, echo_wet=0.28),
        "double": Part(Voice("triangle", attack=0.006, decay=0.3, sustain=0.8, release=0.1),
                       gain=0.3, pan=0.15),
        "bass": Part(Voice("triangle", attack=0.003, decay=0.25, sustain=0.8, release=0.05,
                           brightness=2000), gain=0.49),
        "arp": Part(Voice("pulse12", attack=0.002, decay=0.08, sustain=0.2, release=0.05,
                          brightness=4000), gain=0.48, pan=0.45,
                    echo_steps=3, echo_feedback=0.3, echo_wet=0.3),
        "pad": Part(Voice("saw", attack=0.25, decay=0.6, sustain=0.8, release=0.35,
                          brightness=900, detune_cents=9), gain=0.23, pan=-0.25),
        "drums": Part(gain=0.9),
    },
    drum_patterns=MENU_DRUMS,
    drum_gain={"k": 1.0, "s": 0.6, "h": 0.8},
    sections={
        "intro": Section(
            chords=("Fmaj7", "Bbmaj7", "Fmaj7", "Gm7 C"),
            bass="R-----R-F---R---", arp="0123210301232103", pad=True, drums="hats"),
        "a": Section(
            chords=("F", "C", "Dm", "Bb", "F", "C", "Bb", "C"),
            lead="C5:2 F5:2 G5:2 A5:6 G5:2 F5:2 | G5:4 E5:2 C5:2 E5:4 G5:4 | "
                 "F5:6 E5:2 D5:4 A4:4 | Bb4:4 D5:4 F5:4 E5:2 D5:2 | "
                 "C5:2 F5:2 G5:2 A5:6 Bb5:2 A5:2 | G5:6 E5:2 C6:4 G5:4 | "
                 "F5:4 D5:2 F5:2 Bb5:4 A5:2 G5:2 | G5:8 r:4 C5:2 E5:2",
            bass="R-----R-F---R-O-", arp="0120012001200120", pad=True, drums="soft",
            fill="soft_fill", crash=True),
        "b": Section(
            chords=("Gm", "Am", "Bb", "C", "Dm", "Am", "Bb", "C7"),
            lead="D5:4 Bb4:2 D5:2 G5:6 F5:2 | E5:4 C5:2 E5:2 A5:6 G5:2 | "
                 "F5:4 D5:2 F5:2 Bb5:4 A5:4 | G5:8 E5:4 C5:4 | "
                 "A5:4 F5:2 A5:2 D6:6 C6:2 | C6:4 A5:2 E5:2 A5:4 G5:4 | "
                 "F5:4 G5:2 A5:2 Bb5:4 C6:4 | C6:6 Bb5:2 G5:4 E5:2 C5:2",
            double=True,
            bass="R---R-F-R---O-F-", arp="0123012301230123", pad=True, drums="soft",
            fill="soft_fill", crash=True),
        "a2": Section(
            chords=("F", "C", "Dm", "Bb", "F", "C", "Bb", "Bb C"),
            lead="C5:2 F5:2 G5:2 A5:6 G5:2 F5:2 | G5:4 E5:2 C5:2 E5:4 G5:4 | "
                 "F5:6 E5:2 D5:4 A4:4 | Bb4:4 D5:4 F5:4 E5:2 D5:2 | "
                 "C5:2 F5:2 G5:2 A5:6 Bb5:2 A5:2 | G5:6 E5:2 C6:4 G5:4 | "
                 "F5:4 D5:2 F5:2 Bb5:4 A5:2 G5:2 | D5:4 F5:4 E5:6 r:2",
            double=True,
            bass="R-----R-F---R-O-", arp="0120012001200120", pad=True, drums="soft",
            fill="soft_fill", crash=True),
    },
    order=["intro", "a", "b", "a2"],
)

# -------------------------------------------------------- battle 1: driving, A minor, 150 BPM

BLAZE_DRUMS = {
    "intro": {"k": "X.......X.......", "h": "x.x.x.x.x.x.x.x."},
    "beat": {"k": "X.....x.X.x.....", "s": "....X.......X...", "h": "xgxgxgxgxgxgxgog"},
    "drive": {"k": "X.x...x.X.x...x.", "s": "....X..g....X..g", "h": "XxXxXxXxXxXxXxXo"},
    "half": {"k": "X...............", "s": "........X.......", "h": "x.x.x.x.x.x.x.x."},
    "fill": {"k": "X.....x.X.......", "s": "....X...xxXxXXXX", "h": "xgxgxgxg........"},
    "tomfill": {"k": "X.......X.......", "s": "....X.......", "t": "........XxXxXXXX"},
}

BLAZE_A = ("A4:2 C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 | F5:6 E5:2 C5:4 A4:4 | "
           "B4:2 D5:2 G5:2 B5:4 A5:2 G5:2 D5:2 | E5:8 B4:4 E5:2 G5:2 | "
           "A5:4 G5:2 A5:2 C6:4 B5:2 A5:2 | F5:2 A5:2 C6:4 A5:4 F5:4 | "
           "G5:4 F5:2 E5:2 D5:4 B4:4 | G#5:8 E5:4 B4:4")

BLAZE = Song(
    name="10-battle-blaze", bpm=150, seed=200,
    bass_root="E1", arp_root="A4", pad_root="E3",
    parts={
        "lead": Part(Voice("pulse50", attack=0.003, decay=0.2, sustain=0.7, release=0.06,
                           brightness=4500, vibrato_cents=20, vibrato_delay=0.2),
                     gain=0.43, pan=-0.08, echo_steps=3, echo_feedback=0.3, echo_wet=0.22),
        "double": Part(Voice("pulse25", attack=0.003, decay=0.2, sustain=0.6, release=0.05,
                             brightness=3000), gain=0.3, pan=0.3),
        "bass": Part(Voice("saw", attack=0.002, decay=0.09, sustain=0.55, release=0.03,
                           brightness=700), gain=0.75),
        "arp": Part(Voice("pulse12", attack=0.001, decay=0.05, sustain=0.15, release=0.03,
                          brightness=5000), gain=0.6, pan=0.5,
                    echo_steps=2, echo_feedback=0.25, echo_wet=0.25),
        "pad": Part(Voice("saw", attack=0.02, decay=0.25, sustain=0.5, release=0.12,
                          brightness=1400, detune_cents=12), gain=0.38, pan=-0.35),
        "drums": Part(gain=0.8),
    },
    drum_patterns=BLAZE_DRUMS,
    drum_gain={"k": 1.0, "s": 0.8, "h": 0.7, "o": 0.7, "t": 0.8},
    sections={
        "intro": Section(
            chords=("Am", "Am", "F G", "E"),
            bass="R-R-R-R-R-R-O-R-", arp="0120120101201201", drums="intro", fill="fill"),
        "a": Section(
            chords=("Am", "F", "G", "Em", "Am", "F", "G", "E"),
            lead=BLAZE_A,
            bass="R-R-R-R-R-R-O-R-", arp="0120120101201201", drums="beat", fill="fill",
            crash=True),
        "a2": Section(
            chords=("Am", "F", "G", "Em", "Am", "F", "G", "E"),
            lead="E5:2 A5:2 C6:2 E6:4 D6:2 C6:2 B5:2 | C6:6 A5:2 F5:4 C6:4 | "
                 "D6:6 B5:2 G5:4 D6:4 | B5:8 G5:4 E5:4 | "
                 "A5:2 B5:2 C6:2 D6:2 E6:4 C6:4 | A5:4 C6:4 F5:4 A5:4 | "
                 "B5:4 D6:4 G5:4 F5:2 D5:2 | E5:4 G#5:4 B5:4 E6:4",
            double=True,
            bass="R-R-R-R-R-R-O-R-", arp="0120120101201201", pad=True, drums="drive",
            fill="fill", crash=True),
        "b": Section(
            chords=("Dm", "Am", "F", "E", "Dm", "Am", "Bb", "E"),
            lead="F5:8 E5:4 D5:4 | E5:8 C5:4 A4:4 | C5:4 F5:4 A5:4 C6:4 | B5:8 G#5:8 | "
                 "D6:6 C6:2 A5:4 F5:4 | E6:6 D6:2 C6:4 A5:4 | D6:4 Bb5:4 F5:4 D6:4 | "
                 "B5:4 G#5:2 E5:2 D6:4 B5:4",
            bass="R-O-R-O-R-O-R-O-", arp="0123012301230123", pad=True, drums="beat",
            fill="tomfill", crash=True),
        "break": Section(
            chords=("Am", "F", "G", "E"),
            bass="R-------R---R---", arp="0120120101201201", pad=True, drums="half",
            crash=True),
        "c": Section(
            chords=("F", "G", "Em", "Am", "F", "G", "E", "E"),
            lead="F5:1 A5:1 C6:1 A5:1 F5:1 A5:1 C6:1 A5:1 F5:2 G5:2 A5:4 | "
                 "G5:1 B5:1 D6:1 B5:1 G5:1 B5:1 D6:1 B5:1 G5:2 A5:2 B5:4 | "
                 "E5:1 G5:1 B5:1 G5:1 E5:1 G5:1 B5:1 G5:1 E5:4 B5:4 | "
                 "A5:1 C6:1 E6:1 C6:1 A5:1 C6:1 E6:1 C6:1 A5:8 | "
                 "C6:4 A5:2 F5:2 C6:2 D6:2 C6:2 A5:2 | B5:4 G5:2 D5:2 B5:2 C6:2 B5:2 G5:2 | "
                 "G#5:2 A5:2 B5:2 C6:2 D6:2 C6:2 B5:2 A5:2 | G#5:8 r:8",
            bass="R-R-R-R-R-R-O-R-", arp="0120120101201201", pad=True, drums="drive",
            fill="fill", crash=True),
    },
    order=["intro", "a", "a2", "b", "break", "c"],
)

# ------------------------------------------------------ battle 2: tense, D minor, 140 BPM

STORM_DRUMS = {
    "bass_only": {"h": "x...x...x...x..."},
    "build": {"k": "X..x..x.X..x..x.", "h": "x.x.x.x.x.x.x.x."},
    "beat": {"k": "X..x..x.X..x..x.", "s": "....X.......X...", "h": "x.xxx.xxx.xxx.ox"},
    "push": {"k": "X..x..x.X..x..x.", "s": "....X..g.g..X..g", "h": "XxxxXxxxXxxxXxox"},
    "fill": {"k": "X..x..x.X.......", "s": "....X...XgXgXXXX", "h": "x.xxx.xx........"},
    "stabs": {"k": "X..X..X.X..X..X.", "s": "X..X..X.X..X..X.", "h": "..x..x...x..x..x"},
}

STORM_A = ("D5:3 F5:3 A5:2 D6:4 C6:2 A5:2 | Bb5:6 A5:2 F5:4 D5:4 | "
           "E5:3 G5:3 C6:2 E6:4 D6:2 C6:2 | D6:8 A5:4 F5:4 | "
           "D5:3 F5:3 A5:2 D6:4 E6:2 F6:2 | D6:6 Bb5:2 F5:4 Bb5:4 | "
           "G5:3 Bb5:3 D6:2 C6:2 Bb5:2 A5:2 G5:2 | A5:8 C#6:4 E6:4")

STORM = Song(
    name="20-battle-storm", bpm=140, seed=300,
    bass_root="G1", arp_root="D4", pad_root="D3",
    parts={
        "lead": Part(Voice("saw", attack=0.004, decay=0.25, sustain=0.7, release=0.07,
                           brightness=2600, vibrato_cents=22, vibrato_delay=0.16,
                           detune_cents=7), gain=0.9, pan=0.08,
                     echo_steps=3, echo_feedback=0.33, echo_wet=0.24),
        "double": Part(Voice("pulse50", attack=0.004, decay=0.2, sustain=0.65, release=0.05,
                             brightness=2500), gain=0.22, pan=-0.3),
        "bass": Part(Voice("pulse25", attack=0.002, decay=0.1, sustain=0.6, release=0.03,
                           brightness=900), gain=0.75),
        "arp": Part(Voice("pulse12", attack=0.001, decay=0.05, sustain=0.2, release=0.03,
                          brightness=5000), gain=0.64, pan=-0.5,
                    echo_steps=3, echo_feedback=0.3, echo_wet=0.25),
        "pad": Part(Voice("triangle", attack=0.15, decay=0.5, sustain=0.8, release=0.3,
                          brightness=3000, detune_cents=10), gain=0.32, pan=0.3),
        "drums": Part(gain=0.8),
    },
    drum_patterns=STORM_DRUMS,
    drum_gain={"k": 1.0, "s": 0.8, "h": 0.7, "o": 0.7},
    sections={
        "intro": Section(
            chords=("Dm", "Dm", "Bb C", "A"),
            bass="R--O--R-R--O--R-", arp="0123210101232101", drums="bass_only",
            fill="fill"),
        "a": Section(
            chords=("Dm", "Bb", "C", "Dm", "Dm", "Bb", "Gm", "A"),
            lead=STORM_A, lead_shift=-12,
            bass="R--O--R-R--O--R-", arp="0123210101232101", drums="beat", fill="fill",
            crash=True),
        "b": Section(
            chords=("Bb", "C", "Am", "Dm", "Gm", "C", "F", "A"),
            lead="F5:4 D5:4 Bb4:4 D5:4 | E5:4 G5:4 C6:6 Bb5:2 | A5:6 G5:2 E5:4 C5:4 | "
                 "D5:8 F5:4 A5:4 | Bb5:6 A5:2 G5:4 D5:4 | E5:2 F5:2 G5:2 Bb5:2 C6:4 G5:4 | "
                 "A5:6 G5:2 F5:4 C5:4 | E5:4 C#5:4 A4:4 E5:4",
            lead_shift=-12,
            bass="R-R-O-R-R-R-O-R-", arp="0120012001200120", pad=True, drums="beat",
            fill="fill", crash=True),
        "a2": Section(
            chords=("Dm", "Bb", "C", "Dm", "Dm", "Bb", "Gm", "A"),
            lead=STORM_A, double=True,
            bass="R--O--R-R--O--R-", arp="0123210101232101", pad=True, drums="push",
            fill="fill", crash=True),
        "c": Section(
            chords=("Gm", "Dm", "Bb", "F", "Gm", "Dm", "Eb", "A"),
            lead="G5:3 G5:3 Bb5:2 D6:3 C6:3 Bb5:2 | A5:3 A5:3 F5:2 D5:8 | "
                 "Bb5:3 Bb5:3 D6:2 F6:3 D6:3 Bb5:2 | C6:3 A5:3 F5:2 C6:8 | "
                 "G5:2 A5:2 Bb5:2 C6:2 D6:4 G5:4 | F5:2 G5:2 A5:2 Bb5:2 A5:4 F5:4 | "
                 "G5:4 Bb5:4 Eb6:8 | C#6:4 A5:4 E5:4 C#5:4",
            lead_shift=-12, double=False,
            bass="R--R--R-R--R--R-", arp="0123012301230123", pad=True, drums="stabs",
            fill="fill", crash=True),
        "turn": Section(
            chords=("Dm", "Bb", "C", "A"),
            bass="R--O--R-R--O--R-", arp="0123210101232101", pad=True, drums="build",
            fill="fill"),
    },
    order=["intro", "a", "b", "a2", "c", "turn"],
)

# File name (without extension) -> (song, container).
TRACKS = [(MENU, "mp3"), (BLAZE, "mp3"), (STORM, "ogg")]
