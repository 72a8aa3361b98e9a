"""The game's tracks, written out as sections (notation in audio_score), each with its own band
of General MIDI instruments and its own tempo."""
from audio_score import Part, Section, Song

# ------------------------------------------------ menu: calm, F major, 105 BPM, a lounge band

MENU_DRUMS = {
    "soft": {"k": "X.......x.......", "s": "....x.......x...", "h": "g.x.g.x.g.x.g.x."},
    "soft_fill": {"k": "X.......x.......", "s": "....x.......x.xg", "h": "g.x.g.x.g.x....."},
    "hats": {"h": "g.x.g.x.g.x.g.x."},
}

MENU = Song(
    name="00-menu", bpm=105,
    bass_root="G1", arp_root="E4", pad_root="F3",
    parts={
        "lead": Part("electric piano", gain=0.85, pan=-0.1, reverb=0.35),
        "double": Part("vibraphone", gain=0.7, pan=0.2, reverb=0.35),
        "bass": Part("fingered bass", gain=0.8, reverb=0.05),
        "arp": Part("celesta", gain=0.5, pan=0.45, reverb=0.4),
        "pad": Part("warm pad", gain=0.75, pan=-0.25, reverb=0.4),
        "drums": Part("brush kit", gain=0.8, reverb=0.2),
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

# -------------------------------------------- battle 1: driving, A minor, 150 BPM, a rock band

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
    name="10-battle-blaze", bpm=150,
    bass_root="E1", arp_root="A4", pad_root="E3",
    parts={
        "lead": Part("overdriven guitar", gain=0.85, pan=-0.15, reverb=0.25),
        "double": Part("distortion guitar", gain=0.6, pan=0.3, reverb=0.2),
        "bass": Part("picked bass", gain=0.9, reverb=0.0),
        "arp": Part("muted guitar", gain=0.85, pan=0.5, reverb=0.15),
        "pad": Part("rock organ", gain=0.7, pan=-0.35, reverb=0.25),
        "drums": Part("power kit", gain=0.95, reverb=0.15),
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

# ---------------------------------------- battle 2: tense, D minor, 126 BPM, an orchestra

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
    name="20-battle-storm", bpm=126,
    bass_root="G1", arp_root="D4", pad_root="D3",
    parts={
        "lead": Part("brass section", gain=0.9, pan=0.1, reverb=0.4),
        "double": Part("string ensemble", gain=0.85, pan=-0.3, reverb=0.4),
        "bass": Part("contrabass", gain=1.0, reverb=0.25),
        "arp": Part("pizzicato strings", gain=0.7, pan=-0.45, reverb=0.35),
        "pad": Part("choir", gain=0.8, pan=0.3, reverb=0.5),
        "drums": Part("orchestra kit", gain=0.9, reverb=0.35),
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

# -------------------------------------------- battle 3: stately, E minor, 100 BPM, a shrine band

SHRINE_DRUMS = {
    "call": {"k": "X.......X...X...", "t": "....x.......x.x."},
    "beat": {"k": "X..x..x.X..x....", "s": "....X.......X...", "h": "x.x.x.x.x.x.x.x.",
             "t": "..............xx"},
    "push": {"k": "X..x..x.X..x..x.", "s": "....X..g....X..g", "h": "xxxxxxxxxxxxxxxx",
             "t": "..............XX"},
    "roll": {"k": "X...X...X...X...", "t": "x.x.x.x.xxxxXXXX"},
    "fill": {"k": "X.......X.......", "t": "....xxxxXxXxXXXX"},
}

SHRINE_A = ("E5:6 F5:2 A5:4 B5:4 | C6:4 B5:4 A5:8 | A5:6 C6:2 B5:4 A5:4 | E5:12 r:4 | "
            "F5:6 A5:2 C6:4 B5:4 | A5:4 F5:4 E5:8 | D#5:4 F#5:4 A5:4 B5:4 | E5:16")

SHRINE = Song(
    name="30-battle-shrine", bpm=100,
    bass_root="E2", arp_root="E4", pad_root="E3",
    parts={
        "lead": Part("shakuhachi", gain=0.9, pan=-0.1, reverb=0.45),
        "double": Part("shamisen", gain=0.9, pan=0.3, reverb=0.25),
        "bass": Part("taiko drum", gain=0.9, reverb=0.3),
        "arp": Part("koto", gain=0.75, pan=-0.4, reverb=0.35),
        "pad": Part("new age pad", gain=0.9, pan=0.25, reverb=0.5),
        "drums": Part("room kit", gain=0.9, reverb=0.3),
    },
    drum_patterns=SHRINE_DRUMS,
    drum_gain={"k": 1.0, "s": 0.7, "h": 0.6, "t": 0.9},
    drum_keys={"k": 35, "h": 75, "t": 41},  # a deep bass drum, claves, a low floor tom
    sections={
        "intro": Section(
            chords=("Em", "Em", "F", "Em"),
            bass="R-------R---R---", arp="0.1.2.1.0.1.2.1.", drums="call"),
        "a": Section(
            chords=("Em", "Em", "Am", "Am", "F", "F", "B7", "Em"),
            lead=SHRINE_A,
            bass="R-----R-R---O---", arp="0120012001200120", drums="beat", fill="fill",
            crash=True),
        "b": Section(
            chords=("Am", "Am", "Em", "Em", "F", "G", "Am", "B7"),
            lead="A5:4 C6:4 E6:8 | D6:4 C6:4 B5:4 A5:4 | B5:6 A5:2 G5:4 E5:4 | "
                 "E5:8 G5:4 B5:4 | C6:6 A5:2 F5:4 A5:4 | B5:6 G5:2 D5:4 G5:4 | "
                 "A5:4 E5:4 C6:4 B5:4 | B5:8 A5:4 F#5:4",
            double=True,
            bass="R-----R-R---O---", arp="0120012001200120", pad=True, drums="beat",
            fill="fill", crash=True),
        "break": Section(
            chords=("Em", "F", "Em", "F"),
            bass="R.......R.......", arp="0.1.2.3.2.1.0...", pad=True, drums="roll"),
        "a2": Section(
            chords=("Em", "Em", "Am", "Am", "F", "F", "B7", "Em"),
            lead=SHRINE_A, double=True,
            bass="R-----R-R---O---", arp="0120012001200120", pad=True, drums="push",
            fill="fill", crash=True),
    },
    order=["intro", "a", "b", "break", "a2"],
)

# ---------------------------------------- battle 4: racing, C minor, 175 BPM, synthesisers

NEON_DRUMS = {
    "four": {"k": "X...X...X...X...", "h": "..x...x...x...x."},
    "drive": {"k": "X...X...X...X...", "s": "....X.......X...", "h": "xgxgxgxgxgxgxgxg",
              "o": "..x...x...x...x."},
    "half": {"k": "X.......X.......", "s": "........X.......", "h": "x.x.x.x.x.x.x.x."},
    "fill": {"k": "X...X...X...X...", "s": "....X...xxXxXXXX", "h": "xgxgxgxg........"},
}

NEON_A = ("C5:2 Eb5:2 G5:2 C6:4 Bb5:2 G5:2 Eb5:2 | Ab5:6 G5:2 Eb5:4 C5:4 | "
          "Bb4:2 Eb5:2 G5:2 Bb5:4 G5:2 Eb5:2 G5:2 | F5:8 D5:4 Bb4:4 | "
          "C5:2 Eb5:2 G5:2 C6:4 D6:2 Eb6:2 D6:2 | C6:6 Ab5:2 Eb5:4 Ab5:4 | "
          "F5:4 Ab5:4 C6:4 Ab5:4 | G5:8 B4:4 D5:4")

NEON = Song(
    name="40-battle-neon", bpm=175,
    bass_root="C1", arp_root="C4", pad_root="C3",
    parts={
        "lead": Part("saw lead", gain=0.95, pan=0.05, reverb=0.25),
        "double": Part("square lead", gain=0.55, pan=-0.3, reverb=0.2),
        "bass": Part("synth bass", gain=0.85, reverb=0.0),
        "arp": Part("polysynth", gain=0.6, pan=0.45, reverb=0.3),
        "pad": Part("synth strings", gain=0.7, pan=-0.2, reverb=0.4),
        "drums": Part("electronic kit", gain=0.8, reverb=0.1),
    },
    drum_patterns=NEON_DRUMS,
    drum_gain={"k": 1.0, "s": 0.85, "h": 0.6, "o": 0.6},
    sections={
        "intro": Section(
            chords=("Cm", "Cm", "Ab", "Bb"),
            bass="R.R.R.R.R.R.O.R.", arp="0120120120120120", drums="four", fill="fill"),
        "a": Section(
            chords=("Cm", "Ab", "Eb", "Bb", "Cm", "Ab", "Fm", "G"),
            lead=NEON_A,
            bass="R.RO.RR.R.RO.RR.", arp="0120120120120120", drums="drive", fill="fill",
            crash=True),
        "b": Section(
            chords=("Ab", "Bb", "Gm", "Cm", "Ab", "Bb", "Eb", "G"),
            lead="Eb6:4 C6:4 Ab5:4 C6:4 | D6:6 Bb5:2 F5:8 | G5:4 Bb5:4 D6:4 Bb5:4 | "
                 "C6:8 G5:4 Eb5:4 | Ab5:2 C6:2 Eb6:4 F6:4 Eb6:4 | D6:4 Bb5:4 F5:4 Bb5:4 | "
                 "G5:2 Bb5:2 Eb6:4 D6:4 Bb5:4 | B5:8 D6:4 G6:4",
            double=True,
            bass="R.RO.RR.R.RO.RR.", arp="0120120120120120", pad=True, drums="drive",
            fill="fill", crash=True),
        "break": Section(
            chords=("Cm", "Ab", "Fm", "G"),
            bass="R-------R-------", arp="0123012301230123", pad=True, drums="half",
            crash=True),
        "c": Section(
            chords=("Cm", "Ab", "Eb", "Bb", "Cm", "Ab", "Fm", "G"),
            lead=NEON_A, double=True,
            bass="R.RO.RR.R.RO.RR.", arp="0120120120120120", pad=True, drums="drive",
            fill="fill", crash=True),
    },
    order=["intro", "a", "b", "break", "c"],
)

# File name (without extension) -> (song, container). The menu's is the first MP3 by name.
TRACKS = [(MENU, "mp3"), (BLAZE, "mp3"), (STORM, "ogg"), (SHRINE, "ogg"), (NEON, "ogg")]
