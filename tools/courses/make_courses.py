#!/usr/bin/env python3
"""Writes the course files data/courses/level_02.json .. level_19.json from the design table below.

Each level is described by its stage's look (palette, sky, scenery), the shape of its track
(the way it swings, how steep it falls, how wide it is, its jumps and gaps) and the extra
objects that make it what it is (water, fences, rocks, switches). The common furniture of a
course (gold runs, stars, the three power-ups with their magnets, trick zones, speed traps, a
break point past the middle, the artifact, breakables and loose bodies) is laid out from the
track by the same rules everywhere, so that every level reads alike and plays differently.

The enemy path is not written here: tools/courses/calibrate.py records it from a good
autopilot run and writes it into the files (run it after this one). Without --force an existing
enemy path is kept, so re-running this script does not undo a calibration.

Usage: tools/courses/make_courses.py [--force] [LEVEL ...]
"""
import json
import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COURSES = ROOT / "data" / "courses"

# --- the stages' looks ---------------------------------------------------------------------
#
# The look lights the race: sky, fog, ambient light and sun. Horizons stay a shade deeper than
# white or pale gold, since the HUD's white and yellow top row is read against them; the fog ends
# beyond the draw distance on every stage, so it never hides the road ahead of the ball.

BASE_PALETTE = {
    "track": "#e4e0d6", "trackSteep": "#d08a5c", "stripe": "#ffffff", "edge": "#c8342b",
    "wall": "#8a6a4a", "wallTop": "#f2f2f2", "grass": "#6aa843", "rock": "#8d8b86",
    "snow": "#f5f8fc", "trunk": "#6b4a2e", "foliage": "#2e6b34", "mountain": "#6f7c91",
    "water": "#2f7fd0", "wood": "#8b5a2b", "gate": "#2b3442",
}

THEMES = {
    # Stage 1: alpine meadows, bright noon.
    "meadow": {
        "look": {"skyTop": "#4f86d4", "skyHorizon": "#cfe4f7", "fog": "#d2e2ef", "ambient": "#8792a3",
                 "sunColor": "#fff1d6", "sunDirection": [0.3, -1, -0.5]},
        "palette": {},
        "scenery": {"trees": 420, "rocks": 140, "mountains": 22},
        "terrain": {"width": 4000, "drop": 180, "hills": 900},
    },
    # Stage 2: a rocky canyon of red sandstone under a hazy hot sky; few trees.
    "canyon": {
        "look": {"skyTop": "#6c8fc0", "skyHorizon": "#e6b888", "fog": "#dcb08a", "ambient": "#9a857a",
                 "sunColor": "#ffd9a0", "sunDirection": [-0.4, -1, -0.3]},
        "palette": {"track": "#e8c9a0", "trackSteep": "#b8582e", "stripe": "#fff4e0", "edge": "#6b2e1a",
                    "wall": "#a4502c", "wallTop": "#d98c5f", "grass": "#c07a45", "rock": "#9c4a2a",
                    "trunk": "#5a3a22", "foliage": "#7a8a3a", "mountain": "#b0603a", "snow": "#e9b889",
                    "water": "#3f8fa8", "gate": "#3a2418"},
        "scenery": {"trees": 60, "rocks": 420, "mountains": 30},
        "terrain": {"width": 3000, "drop": 120, "hills": 2200},
    },
    # Stage 3: forest rivers, deep green, soft morning light, much water.
    "forest": {
        "look": {"skyTop": "#5f93b8", "skyHorizon": "#d8ecd8", "fog": "#b9d3bf", "ambient": "#7c9386",
                 "sunColor": "#fff6d0", "sunDirection": [0.5, -1, 0.2]},
        "palette": {"track": "#d6d2b8", "trackSteep": "#8e7b4e", "stripe": "#f4f1dc", "edge": "#e0a020",
                    "wall": "#5b4630", "wallTop": "#a8c07a", "grass": "#3f7f34", "rock": "#6f7568",
                    "trunk": "#4a3320", "foliage": "#1f5a2a", "mountain": "#4f6b5a", "water": "#2a8fa0",
                    "gate": "#263a2a"},
        "scenery": {"trees": 1100, "rocks": 120, "mountains": 14},
        "terrain": {"width": 4500, "drop": 160, "hills": 700},
    },
    # Stage 4: snow fields, white and pale blue; snow-laden pines.
    "snow": {
        "look": {"skyTop": "#5d8fd2", "skyHorizon": "#cfe0f2", "fog": "#d8e4f0", "ambient": "#8e9ab0",
                 "sunColor": "#ffffff", "sunDirection": [0.2, -1, -0.6]},
        "palette": {"track": "#f4f7fb", "trackSteep": "#9fb8d8", "stripe": "#7fa0c8", "edge": "#2a5aa8",
                    "wall": "#c8d6e6", "wallTop": "#ffffff", "grass": "#e6edf5", "rock": "#8a93a0",
                    "trunk": "#4a3a30", "foliage": "#2f5a48", "mountain": "#9aa9bd", "water": "#6fb0e0",
                    "gate": "#1f3050"},
        "scenery": {"trees": 380, "rocks": 90, "mountains": 28},
        "terrain": {"width": 4000, "drop": 150, "hills": 1400},
    },
    # Stage 5: autumn ridges, orange and red woods in a low golden sun.
    "autumn": {
        "look": {"skyTop": "#5a78b0", "skyHorizon": "#f6d7a8", "fog": "#e8c8a0", "ambient": "#9a8a7a",
                 "sunColor": "#ffc98a", "sunDirection": [-0.6, -0.7, -0.2]},
        "palette": {"track": "#e2d2b8", "trackSteep": "#a8542a", "stripe": "#fff0d0", "edge": "#7a3a8a",
                    "wall": "#6a4a3a", "wallTop": "#e0a050", "grass": "#a88a3a", "rock": "#7a6a5a",
                    "trunk": "#4a2e1e", "foliage": "#c8501e", "mountain": "#7a6a8a", "water": "#3a7a9a",
                    "gate": "#402a30"},
        "scenery": {"trees": 700, "rocks": 160, "mountains": 20},
        "terrain": {"width": 3500, "drop": 200, "hills": 1600},
    },
    # Stage 6: a glacier at dusk: violet sky, ice-blue track, dark rock.
    "glacier": {
        "look": {"skyTop": "#2a2a5a", "skyHorizon": "#d88aa0", "fog": "#8a7aa8", "ambient": "#6a6a90",
                 "sunColor": "#ffb0a0", "sunDirection": [0.7, -0.45, 0.3]},
        "palette": {"track": "#c8e4f0", "trackSteep": "#5a8ab8", "stripe": "#eaf6ff", "edge": "#e05a8a",
                    "wall": "#5a6a8a", "wallTop": "#d8f0ff", "grass": "#a8c8e0", "rock": "#4a4a60",
                    "trunk": "#3a3040", "foliage": "#3a4a6a", "mountain": "#4a4a78", "snow": "#e8e0f8",
                    "water": "#4ac0e0", "gate": "#20203a"},
        "scenery": {"trees": 40, "rocks": 300, "mountains": 36},
        "terrain": {"width": 3000, "drop": 260, "hills": 1800},
    },
    # Stage 7: the summit: deep blue sky, bare rock and snow above the clouds.
    "summit": {
        "look": {"skyTop": "#0e2a6a", "skyHorizon": "#9ab8e8", "fog": "#b8c8e8", "ambient": "#8a92b0",
                 "sunColor": "#fff8e8", "sunDirection": [0.1, -1, 0.4]},
        "palette": {"track": "#eceae4", "trackSteep": "#707a90", "stripe": "#ffd24a", "edge": "#d4a020",
                    "wall": "#505868", "wallTop": "#ffffff", "grass": "#d8dce8", "rock": "#5a606e",
                    "trunk": "#3a3a3a", "foliage": "#4a5a5a", "mountain": "#3a4260", "snow": "#ffffff",
                    "water": "#5a9ae0", "gate": "#a07818"},
        "scenery": {"trees": 0, "rocks": 360, "mountains": 48},
        "terrain": {"width": 3500, "drop": 300, "hills": 2600},
    },
}

# --- the levels ----------------------------------------------------------------------------
#
# title: the level's name on the world map (data/strings, "map_lvlNN").
# shape: how the centre line swings across z: "serpentine" (even S-bends), "sweep" (long slow
#   bends), "zigzag" (short straights joined by firm turns), "drift" (wandering to one side,
#   then the other), "ridge" (nearly straight with sudden kinks), "switch" (wide swings that
#   grow towards the end).
# length: the track's run along -z; slope: the mean fall per unit of run; steps: sections
#   that fall steeper (>1) or flatter (<1), cycled along the run.
# width, narrow: the track's width and how much it narrows on the pinched sections.
# jumps: [s fraction, ramp height, gap length]; a gap of 0 is a kicker onto the track.
# water, fences, trees, boulders, loose: how many of each the furniture lays out.
# look, palette, and optionally terrain and scenery: what the level changes of its stage's look.

LEVELS = {
    2: dict(title="Pine Hollow", theme="meadow", shape="sweep", length=43000, slope=0.12,
            steps=[1.0, 1.3, 0.8, 1.1], width=1050, narrow=0, amp=1500, period=16000, jumps=[[0.62, 80, 0]],
            water=1, fences=2, trees=2, boulders=1, loose=4, seed=21,
            look={"skyTop": "#3f7ccc", "sunDirection": [-0.4, -1, -0.4]},
            palette={"foliage": "#3a7a2e", "grass": "#78b84a"},
            comment="Long, easy sweeps along a brook: the first kicker, a pond on the inside line, a star behind the fence."),
    3: dict(title="Misty Ridge", theme="meadow", shape="serpentine", length=46000, slope=0.12,
            steps=[0.9, 1.2, 1.0, 0.7, 1.3], width=950, narrow=150, amp=1100, period=9000, jumps=[[0.48, 90, 300]],
            water=3, fences=2, trees=3, boulders=1, loose=4, seed=31,
            look={"skyTop": "#5a8ed8", "skyHorizon": "#e4eef8", "fog": "#dce8f0", "sunColor": "#fff8e8"},
            palette={"grass": "#5f9e3c", "water": "#3a8ae0", "foliage": "#25602f"},
            comment="Tighter S-bends round the lake: three pools slow the lazy line, the gap is the shortcut."),
    4: dict(title="Sunny Slopes", theme="canyon", shape="zigzag", length=48000, slope=0.125,
            steps=[1.2, 0.8, 1.4, 0.9], width=900, narrow=200, amp=1300, period=7000, jumps=[[0.4, 90, 0], [0.7, 100, 300]],
            water=0, fences=1, trees=0, boulders=5, loose=6, seed=41,
            look={}, palette={},
            comment="Into the canyon: firm zigzags between the gorge walls, boulders on the inside of the turns."),
    5: dict(title="Boulder Run", theme="canyon", shape="sweep", length=73000, slope=0.115,
            steps=[1.0, 0.7, 1.2, 0.8, 1.0], width=1000, narrow=150, amp=1800, period=20000, jumps=[[0.3, 90, 0], [0.56, 100, 300]],
            water=1, fences=1, trees=0, boulders=5, loose=6, seed=51, rocks="late",
            look={"skyTop": "#7a92b8", "skyHorizon": "#e8bc8c", "fog": "#e0b48a", "sunColor": "#ffc890"},
            palette={"track": "#edd2aa", "wall": "#b05a30", "rock": "#a8522c"},
            comment="A long canyon run; late in the race the rocks come down the slope above the last third."),
    6: dict(title="Rockfall Gorge", theme="canyon", shape="drift", length=72000, slope=0.115,
            steps=[0.8, 1.2, 1.0, 0.7, 1.3], width=850, narrow=250, amp=1600, period=14000, jumps=[[0.45, 90, 300], [0.8, 100, 0]],
            water=0, fences=2, trees=0, boulders=6, loose=6, seed=62, rocks="three",
            look={"skyTop": "#8a9ac0", "skyHorizon": "#f8c890", "fog": "#e8b888", "sunDirection": [0.6, -0.8, -0.3]},
            palette={"track": "#e0bc8c", "wall": "#8a3e22", "wallTop": "#c0703a", "mountain": "#9a4a2a"},
            comment="The canyon narrows; three rockfalls crash into the narrows as the race goes on."),
    7: dict(title="Eagle Pass", theme="forest", shape="serpentine", length=50000, slope=0.13,
            steps=[1.0, 1.4, 0.8, 1.1], width=950, narrow=150, amp=1200, period=10000, jumps=[[0.35, 100, 300], [0.72, 100, 300]],
            water=3, fences=2, trees=4, boulders=1, loose=5, seed=71, hint="jump",
            look={}, palette={},
            comment="Into the forest: the jump hint before the first jump power-up; the river crossings are the jumps."),
    8: dict(title="Frozen Brook", theme="forest", shape="ridge", length=48000, slope=0.12,
            steps=[1.1, 0.9, 1.3, 0.8], width=1000, narrow=200, amp=900, period=12000, jumps=[[0.6, 100, 300]],
            water=2, fences=2, trees=4, boulders=2, loose=5, seed=81, rocks="rain",
            look={"skyTop": "#52809e", "skyHorizon": "#c8dcc8", "fog": "#a8c0ae", "sunColor": "#f0f0d0"},
            palette={"foliage": "#17502a", "rock": "#5f6558", "grass": "#346e2c"},
            comment="A ravine under loose cliffs: the rock rain comes twice, the straight runs let you outrun it."),
    9: dict(title="Cedar Switchbacks", theme="forest", shape="switch", length=56000, slope=0.12,
            steps=[0.9, 1.2, 0.8, 1.3, 1.0], width=950, narrow=200, amp=1700, period=11000, jumps=[[0.3, 90, 0], [0.66, 100, 300]],
            water=4, fences=3, trees=5, boulders=1, loose=6, seed=91,
            look={"skyTop": "#6a98c0", "skyHorizon": "#e0ecd8", "sunDirection": [-0.5, -1, 0.3]},
            palette={"foliage": "#2a6a30", "water": "#2098b0", "edge": "#d87020"},
            comment="The river winds under the trees: ever wider bends, four fords and a long jump over the water."),
    10: dict(title="Stone Bridge", theme="snow", shape="sweep", length=57000, slope=0.12,
             steps=[1.0, 1.3, 0.8, 1.1], width=1000, narrow=150, amp=1600, period=15000, jumps=[[0.5, 100, 300]],
             water=0, fences=2, trees=4, boulders=2, loose=6, seed=101,
             look={}, palette={},
             comment="The first snow field: wide sweeps between frosted pines, where the red mines wait."),
    11: dict(title="Glacier Lake", theme="snow", shape="zigzag", length=62000, slope=0.12,
             steps=[0.9, 1.2, 1.0, 1.3, 0.8], width=950, narrow=200, amp=1400, period=8000, jumps=[[0.38, 100, 0], [0.7, 100, 300]],
             water=1, fences=2, trees=3, boulders=3, loose=6, seed=111,
             look={"skyTop": "#4f86d0", "skyHorizon": "#d8e8fa", "fog": "#dfe8f4", "sunDirection": [-0.3, -1, -0.5]},
             palette={"edge": "#1a8a9a", "stripe": "#6ab0c8", "trackSteep": "#8ac0d8"},
             comment="A traverse below the icefall in firm zigzags; its enemy rolls it in 85.24 s."),
    12: dict(title="Wolf Crag", theme="snow", shape="drift", length=70000, slope=0.105,
             steps=[1.0, 0.8, 1.2, 0.9, 1.1, 0.7], width=1000, narrow=200, amp=1900, period=18000,
             jumps=[[0.3, 90, 0], [0.55, 100, 300], [0.82, 100, 0]],
             water=1, fences=3, trees=4, boulders=3, loose=8, seed=121,
             look={"skyTop": "#8496b8", "skyHorizon": "#ccd4e0", "fog": "#c8d0dc", "fogStart": 3000, "fogEnd": 26000,
                   "sunColor": "#e8eef8", "ambient": "#96a0b4"},
             palette={"foliage": "#3a5a50", "mountain": "#b0bccc", "edge": "#c83a3a"},
             comment="The longest snow run, in driving fog: its enemy rolls it in 120.48 s."),
    13: dict(title="Thunder Falls", theme="autumn", shape="serpentine", length=66000, slope=0.125,
             steps=[1.0, 1.2, 0.9, 1.4], width=900, narrow=200, amp=1300, period=9500, jumps=[[0.42, 100, 300], [0.75, 100, 0]],
             water=1, fences=3, trees=5, boulders=2, loose=6, seed=132,
             look={}, palette={},
             comment="Autumn on the ridges: tight S-bends through red maples, a gap over the gully."),
    14: dict(title="Cloud Steps", theme="autumn", shape="switch", length=62000, slope=0.12,
             steps=[0.9, 1.3, 0.8, 1.2], width=950, narrow=200, amp=1500, period=12000, jumps=[[0.36, 100, 0], [0.64, 100, 300]],
             water=2, fences=3, trees=5, boulders=2, loose=6, seed=141, switches=True,
             look={"skyTop": "#4a6aa8", "skyHorizon": "#eeb27e", "sunColor": "#ffb070", "sunDirection": [0.6, -0.6, -0.3]},
             palette={"foliage": "#e07a1a", "grass": "#b09040", "edge": "#2a6a8a"},
             comment="The hollow shows and hides its way: switches raise a fence ahead and clear it again."),
    15: dict(title="Avalanche Bowl", theme="autumn", shape="ridge", length=83000, slope=0.12,
             steps=[1.2, 0.8, 1.3, 0.9, 1.0], width=900, narrow=250, amp=1000, period=13000, jumps=[[0.3, 100, 300], [0.68, 100, 300]],
             water=1, fences=3, trees=5, boulders=3, loose=6, seed=151,
             look={"skyTop": "#6a7ab8", "skyHorizon": "#f0b878", "fog": "#e0b888", "sunColor": "#ffd890"},
             palette={"foliage": "#d8a020", "trunk": "#5a3a20", "track": "#ead8b8"},
             comment="Along the golden escarpment: straight fast runs, sudden kinks, two gaps to jump."),
    # Stage 6 goes from sunset to night: level 16 is dark iron cliffs with rust-red crests,
    # level 17 a white saddle between steep snow slopes, level 18 the night.
    16: dict(title="Iron Cliffs", theme="glacier", shape="ridge", length=82000, slope=0.125,
             steps=[1.0, 1.3, 0.8, 1.2], width=800, narrow=250, amp=900, period=11000, jumps=[[0.4, 100, 300], [0.78, 100, 0]],
             water=0, fences=2, trees=3, boulders=4, loose=6, seed=161,
             look={"skyTop": "#3a2448", "skyHorizon": "#f08a4a", "fog": "#b8707a", "ambient": "#7a6070",
                   "sunColor": "#ff9a5a", "sunDirection": [0.25, -0.35, -1]},
             palette={"track": "#b4d4e8", "trackSteep": "#4a6a98", "edge": "#e8702a", "wall": "#2e2a34",
                      "wallTop": "#c0603a", "grass": "#5a5060", "rock": "#2a2630", "mountain": "#241e2e",
                      "snow": "#f0c8b0", "gate": "#1a1418"},
             # A ridge high over a dark valley: the ground falls away beside the walls, bare rock.
             terrain={"width": 3500, "drop": 1400, "hills": 1500},
             scenery={"trees": 0, "rocks": 520, "mountains": 44},
             comment="Dark iron cliffs with rust-red crests: a narrow ridge high over the valley, sudden kinks."),
    17: dict(title="Storm Saddle", theme="glacier", shape="zigzag", length=96000, slope=0.12,
             steps=[0.9, 1.2, 1.0, 1.4, 0.8], width=950, narrow=250, amp=1500, period=8500,
             jumps=[[0.3, 100, 300], [0.55, 100, 300], [0.8, 100, 300]],
             water=1, fences=2, trees=2, boulders=4, loose=6, seed=171,
             look={"skyTop": "#5a5a78", "skyHorizon": "#c8c4d8", "fog": "#bcb8cc", "fogStart": 1500, "fogEnd": 18000,
                   "ambient": "#a0a0b8", "sunColor": "#d8d8ec", "sunDirection": [-0.2, -1, 0.1]},
             palette={"track": "#f2f4fa", "trackSteep": "#a8b8d8", "stripe": "#6a80b8", "edge": "#2a9ad8",
                      "wall": "#d0dcec", "wallTop": "#ffffff", "grass": "#eef2f8", "rock": "#9aa4b8",
                      "trunk": "#b8d0e0", "foliage": "#9ad8f0", "mountain": "#8a8aa8", "snow": "#ffffff"},
             # A saddle between steep snow slopes close on either side, seracs standing in the drift.
             terrain={"width": 2400, "drop": 40, "hills": 3200},
             scenery={"trees": 700, "rocks": 120, "mountains": 16},
             comment="A white saddle between steep snow slopes: zigzags past blue seracs, three crevasses to jump."),
    18: dict(title="Crystal Couloir", theme="glacier", shape="switch", length=82000, slope=0.12,
             steps=[1.0, 1.3, 0.8, 1.2, 1.0], width=850, narrow=200, amp=1700, period=12500,
             jumps=[[0.34, 100, 300], [0.62, 100, 0], [0.84, 100, 300]],
             water=1, fences=3, trees=3, boulders=4, loose=8, seed=181,
             look={"skyTop": "#1a1a48", "skyHorizon": "#c87890", "fog": "#6a5a8a", "ambient": "#5a5a80",
                   "sunDirection": [-0.7, -0.4, 0.3]},
             palette={"track": "#b8d8ec", "wallTop": "#a0e0ff", "edge": "#a060e0"},
             comment="Down the icefall in the last light: swings that widen as the night comes."),
    19: dict(title="The Summit", theme="summit", shape="drift", length=77000, slope=0.12,
             steps=[1.0, 1.2, 0.8, 1.3, 0.9], width=900, narrow=200, amp=1500, period=16000,
             jumps=[[0.3, 100, 300], [0.58, 100, 300], [0.78, 100, 0]],
             water=0, fences=3, trees=0, boulders=5, loose=8, seed=191,
             look={}, palette={}, door=True,
             comment="The last course, from the summit down to the door of the twenty artifacts."),
}

# The special mission of each level (level 1's is written by hand): the five kinds go round so
# that every stage offers three different ones. A collect goal is what a good run down the
# centre line beats; a teleport's limit is the level's silver time (levels.txt).
MISSIONS = {
    2: "teleport", 3: "collect", 4: "reactive", 5: "laserBoom", 6: "bomb",
    7: "teleport", 8: "collect", 9: "reactive", 10: "laserBoom", 11: "bomb",
    12: "teleport", 13: "collect", 14: "reactive", 15: "laserBoom", 16: "bomb",
    17: "teleport", 18: "collect",
}
# Of the 360 energy cells a collect course lays out, what its goal asks for: a little under what
# the autopilot takes on its best line (203, 196, 129 and 190 of them).
COLLECT_GOALS = {3: 185, 8: 180, 13: 118, 18: 175}

POINT_EVERY = 4000  # run along -z between control points
SWITCH_FRACTIONS = (0.28, 0.86)  # level 14's show switches, as parts of the run to the finish


def shape_x(shape, z, amp, period, rng_phase):
    """The centre line's x at run z (z >= 0 here: the distance run so far)."""
    u = z / period
    if shape == "serpentine":
        return amp * math.sin(2 * math.pi * u + rng_phase)
    if shape == "sweep":
        return amp * math.sin(2 * math.pi * u + rng_phase) * (0.7 + 0.3 * math.sin(0.37 * u))
    if shape == "zigzag":
        tri = 2 * abs(2 * ((u + rng_phase / 6.28) % 1.0) - 1) - 1
        return amp * tri
    if shape == "drift":
        return amp * (0.7 * math.sin(2 * math.pi * u * 0.5 + rng_phase) + 0.3 * math.sin(2 * math.pi * u * 1.7))
    if shape == "ridge":
        kink = math.floor(u * 2 + rng_phase)
        return amp * (0.6 * math.sin(2 * math.pi * u + rng_phase) + 0.4 * (1 if kink % 2 else -1) * 0.8)
    if shape == "switch":
        grow = 0.35 + 0.65 * min(1.0, z / (period * 5))
        return amp * grow * math.sin(2 * math.pi * u + rng_phase)
    raise ValueError(shape)


def track_points(d, rng):
    length, slope, steps = d["length"], d["slope"], d["steps"]
    phase = rng.uniform(0, 6.28)
    n = max(2, round(length / POINT_EVERY))
    zs = [length * i / n for i in range(n + 1)]
    xs = []
    for i, z in enumerate(zs):
        if i <= 1:
            xs.append(0.0)
        elif i >= n - 1:
            xs.append(xs[-1] * 0.3 if i == n - 1 else xs[-1])
        else:
            xs.append(shape_x(d["shape"], z, d["amp"], d["period"], phase))
    # The first stretch eases in so the start gate stands on a straight.
    xs[2] *= 0.4
    # Every jump lies in the middle of a straight stretch between two control points (a ball in
    # the air flies straight on), and the ball comes to it fast: the stretches before it and
    # the jump's own fall steeply.
    steep = set()
    jump_z = []
    for frac, _, gap in d["jumps"]:
        k = min(max(int(frac * 0.97 * n), 3), n - 3)
        straight = xs[k]
        xs[k + 1] = straight
        xs[k - 1] = straight + 0.5 * (xs[k - 1] - straight)
        xs[k + 2] = straight + 0.5 * (xs[k + 2] - straight)
        steep.update({k, k + 1} if gap else {k + 1})
        jump_z.append(0.5 * (zs[k] + zs[k + 1]))
    points = []
    y = 0.0
    for i, (z, x) in enumerate(zip(zs, xs)):
        if i > 0:
            dz = zs[i] - zs[i - 1]
            factor = steps[(i - 1) % len(steps)] if 1 < i < n else 0.6
            if i in steep:
                factor = max(factor, 1.6)
            y -= dz * slope * factor
        width = d["width"]
        pinched = d["narrow"] and i % 4 == 3 and 2 < i < n - 1
        if pinched:
            width -= d["narrow"]
        bank = 0.0
        if 0 < i < n:
            bend = x - 0.5 * (xs[i - 1] + xs[i + 1])
            bank = max(-7.0, min(7.0, bend / 240.0))
        point = {"at": [round(x), round(y, 1), -round(z)], "width": width}
        if abs(bank) >= 0.5:
            point["bank"] = round(bank, 1)
        points.append(point)
    return points, jump_z


# --- the centre line's length, as the builder measures it ----------------------------------

def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return [0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                   (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(3)]


def dense_curve(points):
    pts = [p["at"] for p in points]
    n = len(pts)

    def point(i):
        if i < 0:
            return [2 * pts[0][k] - pts[1][k] for k in range(3)]
        if i >= n:
            return [2 * pts[n - 1][k] - pts[n - 2][k] for k in range(3)]
        return pts[i]

    dense = []
    s = 0.0
    for seg in range(n - 1):
        for k in range(32):
            p = catmull(point(seg - 1), point(seg), point(seg + 1), point(seg + 2), k / 32)
            if dense:
                s += math.dist(p, dense[-1][0])
            dense.append((p, s))
    s += math.dist(pts[-1], dense[-1][0])
    dense.append((pts[-1], s))
    return dense


def width_at(points, dense, s):
    # Near enough for laying out: the width of the control point before s.
    for (p, ds), nxt in zip(dense, dense[1:]):
        if nxt[1] >= s:
            break
    z = p[2]
    before = [pt for pt in points if pt["at"][2] >= z]
    return before[-1]["width"] if before else points[0]["width"]


# --- the furniture -------------------------------------------------------------------------

class Layout:
    def __init__(self, d, points, jump_z, rng):
        self.d, self.points, self.rng, self.jump_z = d, points, rng, jump_z
        self.dense = dense_curve(points)
        self.length = self.dense[-1][1]
        self.finish = self.length - 2500
        self.objects = []
        self.busy = []  # [s0, s1] stretches already holding something solid or a jump

    def s_at_z(self, z):
        # z is the run (positive); the curve runs along -z.
        for p, s in self.dense:
            if -p[2] >= z:
                return s
        return self.length

    def half(self, s):
        return 0.5 * width_at(self.points, self.dense, s)

    def free(self, s0, s1):
        return all(s1 < a or s0 > b for a, b in self.busy)

    def claim(self, s0, s1):
        self.busy.append((s0, s1))

    def add(self, **o):
        self.objects.append(o)

    def side_x(self, s, frac, side):
        return round(side * frac * (self.half(s) - 60))


def lay_out(level, d, points, jump_z, rng):
    L = Layout(d, points, jump_z, rng)
    add, F = L.add, L.finish
    ramps, gaps = [], []
    add(kind="start_gate", s=300)
    # Jumps: a ramp (and a gap behind it) with its trick zone, a slow-motion zone before it and
    # gold in the air over the gap.
    for (frac, height, gap), z in zip(d["jumps"], L.jump_z):
        s = round((L.s_at_z(z) - 250) / 50) * 50
        length = 500
        ramps.append({"at": s, "length": length, "height": height, "back": 0 if gap else 300})
        if gap:
            gaps.append({"at": s + length, "length": gap})
        L.claim(s - 1200, s + length + gap + 900)
        add(kind="slowmo_zone", s=s - 500)
        add(kind="trick_zone", s=s + length + max(gap, 200) + 200, size=[round(2 * L.half(s)), 300, 200])
        if gap:
            for k, lift in enumerate([45, 60, 45]):
                add(kind="gold", s=s + length + round(gap * (k + 1) / 4), x=0, y=lift)
        else:
            add(kind="crystal", s=s + 150, x=0, y=15)

    # Power-ups with their magnets: speed early, jump in the middle, protection late. Level 7's
    # jump hint comes before the jump power-up.
    def power(kind, frac, side):
        s = round(F * frac / 100) * 100
        while not L.free(s - 500, s + 100):
            s += 700
        L.claim(s - 500, s + 100)
        if kind == "jump" and d.get("hint") == "jump":
            add(kind="hint_zone", id="hint_jump", s=s - 1400, hint="jump")
        add(kind="magnet_zone", s=s - 400, power=kind)
        add(kind="powerup", s=s, x=L.side_x(s, 0.3, side), power=kind)

    power("speed", 0.18, 1)
    power("jump", 0.46, -1)
    power("protection", 0.74, 1)

    # Speed traps on the steep straights.
    for frac in (0.27, 0.58):
        s = round(F * frac / 100) * 100
        while not L.free(s - 100, s + 300):
            s += 500
        add(kind="speed_trap", s=s)

    # The break point past the middle.
    s = round(F * 0.56 / 100) * 100
    while not L.free(s - 200, s + 200):
        s += 500
    add(kind="break_point", s=s)

    # Level 14's switch fences (special_objects places them) keep their stretch clear.
    if d.get("switches"):
        for frac in SWITCH_FRACTIONS:
            s = round(F * frac / 100) * 100
            L.claim(s + 800, s + 2200)

    # Breakables: fences guard a short line with a star behind them; trees and boulders stand
    # on the inside of the bends.
    def obstacle_spots(count, start, end):
        spots = []
        if count <= 0:
            return spots
        for i in range(count):
            s = round((start + (end - start) * (i + 0.5) / count) / 100) * 100
            tries = 0
            while not L.free(s - 500, s + 500) and tries < 20:
                s += 300
                tries += 1
            if tries < 20 and s < F - 1500:
                L.claim(s - 500, s + 500)
                spots.append(s)
        return spots

    for i, s in enumerate(obstacle_spots(d["fences"], F * 0.12, F * 0.9)):
        side = 1 if i % 2 == 0 else -1
        h = L.half(s)
        width = round(h * 0.55)
        add(kind="fence", s=s, x=round(side * (h - width / 2 - 10)), size=[width, 70, 14])
        add(kind="star", s=s + 600, x=round(side * (h - width / 2 - 10)))
    for i, s in enumerate(obstacle_spots(d["trees"], F * 0.2, F * 0.95)):
        side = -1 if i % 2 == 0 else 1
        add(kind="tree_obstacle", s=s - 250, x=L.side_x(s, 0.45, side))
        add(kind="tree_obstacle", s=s + 250, x=L.side_x(s, 0.7, -side))
    for i, s in enumerate(obstacle_spots(d["boulders"], F * 0.1, F * 0.92)):
        side = 1 if i % 2 == 0 else -1
        add(kind="boulder", s=s, x=L.side_x(s, rng.uniform(0.15, 0.6), side), radius=rng.choice([60, 70, 80, 90]))
    if d["fences"] >= 2:
        s = obstacle_spots(1, F * 0.3, F * 0.4)
        if s:
            add(kind="gate_obstacle", s=s[0], x=L.side_x(s[0], 0.35, 1 if level % 2 else -1), size=[220, 160, 30])

    # Water on the slow line.
    for i, s in enumerate(obstacle_spots(d["water"], F * 0.15, F * 0.85)):
        h = L.half(s)
        side = 1 if i % 2 else -1
        add(kind="water", s=s - 300, x=round(side * h * 0.45), size=[round(h * 0.9), 60, 900])

    # Loose bodies (crates) that tumble when hit, beside the line.
    for i, s in enumerate(obstacle_spots(d["loose"], F * 0.08, F * 0.97)):
        side = 1 if i % 2 else -1
        for k in range(2):
            add(kind="loose_body", s=s + 80 * k, x=L.side_x(s, 0.8, side) - side * 70 * k, size=[60, 60, 60], mass=4)

    # Stars in the hard places: the edge after a jump and the far side of a bend.
    for frac, side in ((0.33, -1), (0.88, 1)):
        s = round(F * frac / 100) * 100
        add(kind="star", s=s, x=L.side_x(s, 0.85, side))

    # The artifact: on the risky side late in the course.
    s = round(F * 0.81 / 100) * 100
    add(kind="artifact", s=s, x=L.side_x(s, 0.75, -1 if level % 2 else 1))

    # Gold runs: lines, arcs and crossings between the rest.
    s = 1500
    pattern = 0
    while s < F - 2000:
        count = 13 + (pattern % 3) * 4
        span = count * 150
        if L.free(s, s + span):
            h = L.half(s) - 120
            kind = pattern % 4
            if kind == 0:
                add(kind="gold_run", s=s, count=count, every=150, x=0)
            elif kind == 1:
                add(kind="gold_run", s=s, count=count, every=150, x=0, bulge=round(h * 0.6) * (1 if pattern % 8 < 4 else -1))
            elif kind == 2:
                add(kind="gold_run", s=s, count=count, every=150, x=round(-h * 0.5), toX=round(h * 0.5))
            else:
                add(kind="gold_run", s=s, count=count, every=150, x=round(h * 0.55), toX=0)
            pattern += 1
            s += span + 1800
        else:
            s += 600
    add(kind="finish_line", s=round(F))
    return L, ramps, gaps


# The scripted rock falls: each set's zone lies just past the start, its rocks come to rest on
# the track off the centre line, where a good run is when they fall (race time over a good
# run's time gives the share of the run), so they land just ahead of the ball.
GOOD_RUN = {"level_05": 111.0, "level_06": 95.0, "level_08": 72.0}
ROCK_TIMES = {
    "level_05": [75.75 + 6.5 * k for k in range(12)],
    "level_06": [34.5, 52.0, 84.5, 89.0],
    "level_08": [25 + 0.5 * k for k in range(17)] + [55 + 0.5 * k for k in range(21)],
}
MINES = {10: 6, 13: 2, 16: 2}


def rock_sets(L, rocks):
    sequence = {"late": "level_05", "three": "level_06", "rain": "level_08"}[rocks]
    start, F = 300, L.finish
    lead = {"level_05": 3.0, "level_06": 3.0, "level_08": 3.0}[sequence]
    entries = []
    for k, t in enumerate(ROCK_TIMES[sequence]):
        frac = min(0.985, (t + lead) / GOOD_RUN[sequence])
        s = round((start + (F - start) * frac) / 50) * 50
        side = 1 if k % 2 == 0 else -1
        share = 0.8 + 0.15 * ((k * 7) % 5) / 4 if sequence == "level_08" else 0.55
        entries.append({"s": s, "x": L.side_x(s, share, side), "radius": 70 + 10 * (k % 3)})
    L.add(kind="rock_set", id="rocks", s=1000, sequence=sequence, rocks=entries)
    if sequence == "level_05":
        # Passing the trigger brings the next rock forward to the next tick.
        L.add(kind="rock_trigger", id="rocks_trigger", s=round(entries[0]["s"] - 4000), set="rocks")
    elif sequence == "level_06":
        L.add(kind="rock_trigger", id="rocks_trigger_1", s=entries[1]["s"] - 1500, set="rocks", order=1)
        L.add(kind="rock_trigger", id="rocks_trigger_2", s=entries[2]["s"] - 3000, set="rocks", order=2)


def red_mine(L, k, count):
    """A red mine at the edge that wakes as the ball comes and races down its own side."""
    s = round(L.finish * (0.2 + 0.65 * (k + 0.5) / count) / 100) * 100
    while not L.free(s - 300, s + 2200):
        s += 700
    L.claim(s - 300, s + 300)
    side = 1 if k % 2 == 0 else -1
    L.add(kind="mine", id=f"mine_{k + 1:02d}", s=s, x=L.side_x(s, 0.8, side), radius=25, wake=500, time=5,
          speed=1500, path=[[s + 800, L.side_x(s + 800, 0.5, side)], [s + 2000, L.side_x(s + 2000, 0.75, side)]])


def summit_door(L):
    """Level 19's end: a stone block that rises beside the line, then the door of the twenty
    artifacts across the left half (the right half stays open to a player who lacks some), and
    the final finish with the credits."""
    F = L.finish
    s = round((F - 9000) / 100) * 100
    L.add(kind="open_block", id="summit_block", s=s, x=L.side_x(s, 0.7, 1), radius=300, block=[300, 160, 300], time=0.8)
    s = round((F - 5000) / 100) * 100
    h = L.half(s)
    L.add(kind="artifact_door", id="artifact_door", s=s, x=round(-h * 0.5), slots=20, door=[round(h * 0.9), 420, 60],
          ahead=500)
    for o in L.objects:
        if o["kind"] == "finish_line":
            o["final"] = True


def mission(level, L):
    """The level's special mission and its objects; none for levels 0 and 19."""
    kind = MISSIONS.get(level)
    if kind is None:
        return None
    F = L.finish
    block = {"kind": kind}
    if kind == "bomb":
        # Bombs lie off the good line, in pairs across the track on the pinched stretches.
        for k in range(14):
            s = round(F * (0.06 + 0.9 * k / 13) / 100) * 100
            side = 1 if k % 2 == 0 else -1
            L.add(kind="spec_bomb", id=f"bomb_{k + 1:02d}", s=s, x=L.side_x(s, 0.75, side))
    elif kind == "teleport":
        # Gates at the edge jump the ball forward: the silver time needs them.
        for k, frac in enumerate((0.2, 0.45, 0.7)):
            s = round(F * frac / 100) * 100
            to = s + 4000
            while not L.free(to - 300, to + 300):
                to += 500
            L.add(kind="spec_teleport", id=f"gate_{k + 1}", s=s, x=L.side_x(s, 0.6, 1 if k % 2 else -1), to=[to, 0])
    elif kind == "collect":
        # Energy cells in long lines down the centre: a good run takes most of them.
        for frac in (0.08, 0.3, 0.52, 0.74):
            L.add(kind="gold_run", item="spec_energy_pickup", s=round(F * frac / 100) * 100, count=90, every=60, x=0)
        block["goal"] = COLLECT_GOALS[level]
    elif kind == "laserBoom":
        # Laser mines across the line: a ball that arms one has 3 s to be out of its blast.
        for k in range(16):
            s = round(F * (0.08 + 0.86 * k / 15) / 100) * 100
            x = L.side_x(s, (0.0, 0.4, 0.7)[k % 3], 1 if k % 2 == 0 else -1)
            mine = {"kind": "spec_laserBoom", "id": f"laser_{k + 1:02d}", "s": s, "x": x}
            if k % 4 == 3:
                mine["second"] = True
            L.add(**mine)
        block.update(laser=[150, 250], laser2=[250, 400])
    return block


def special_objects(level, L):
    """Each special level's own objects, with the kinds that exist today."""
    d, add, F = L.d, L.add, L.finish
    rocks = d.get("rocks")
    if rocks:
        rock_sets(L, rocks)
    for k in range(MINES.get(level, 0)):
        red_mine(L, k, MINES[level])
    if d.get("door"):
        summit_door(L)
    if d.get("switches"):
        # A fence appears across the left half ahead of the first switch and is hidden again by
        # the second; a second pair does the same on the right later on. It rises 3000 ahead:
        # at race speed that is about three seconds to see it and take the other side.
        for n, (frac, side) in enumerate(zip(SWITCH_FRACTIONS, (1, -1)), start=1):
            s = round(F * frac / 100) * 100
            h = L.half(s)
            add(kind="show_switch", id=f"show_switch_{n}", s=s, target=f"hidden_fence_{n}")
            add(kind="fence", id=f"hidden_fence_{n}", s=s + 3000, x=round(side * h * 0.6), size=[round(h * 0.7), 70, 14])
            add(kind="hide_switch", id=f"hide_switch_{n}", s=s + 4100, target=f"hidden_fence_{n}")


def course_file(level, d, keep_enemy):
    rng = random.Random(d["seed"])
    theme = THEMES[d["theme"]]
    points, jump_z = track_points(d, rng)
    L, ramps, gaps = lay_out(level, d, points, jump_z, rng)
    special_objects(level, L)
    mission_block = mission(level, L)
    objects = L.objects
    if keep_enemy is not None and 1 <= level <= 18:
        objects.append(keep_enemy)
    look = {"fogStart": 5000, "fogEnd": 40000}
    look.update(theme["look"])
    look.update(d["look"])
    palette = dict(BASE_PALETTE)
    palette.update(theme["palette"])
    palette.update(d["palette"])
    look["palette"] = palette
    scenery = dict(theme["scenery"])
    scenery.update(d.get("scenery", {}))
    scenery["seed"] = d["seed"]
    terrain = dict(theme["terrain"])
    terrain.update(d.get("terrain", {}))
    doc = {
        "format": 1,
        "name": f"level_{level:02d}",
        "title": d["title"],
        "comment": d["comment"],
        "look": look,
        "track": {
            "width": d["width"], "wallHeight": 70, "step": 100, "lanes": 10, "stripeEvery": 1000, "walls": "both",
            "points": points, "ramps": ramps, "gaps": gaps,
        },
        "terrain": terrain,
        "scenery": scenery,
    }
    if mission_block is not None:
        doc["mission"] = mission_block
    doc["objects"] = objects
    return doc


def dump(doc):
    """One object a line, so diffs and the loader's line numbers stay readable."""
    out = ["{"]
    top = []
    for key in ("format", "name", "title", "comment"):
        top.append(f'  "{key}": {json.dumps(doc[key])}')
    look = dict(doc["look"])
    palette = look.pop("palette")
    lines = [f'    "{k}": {json.dumps(v)}' for k, v in look.items()]
    lines.append(f'    "palette": {json.dumps(palette)}')
    top.append('  "look": {\n' + ",\n".join(lines) + "\n  }")
    t = doc["track"]
    tl = [f'    "{k}": {json.dumps(t[k])}' for k in ("width", "wallHeight", "step", "lanes", "stripeEvery", "walls")]
    tl.append('    "points": [\n' + ",\n".join("      " + json.dumps(p) for p in t["points"]) + "\n    ]")
    tl.append('    "ramps": [\n' + ",\n".join("      " + json.dumps(p) for p in t["ramps"]) + "\n    ]")
    tl.append('    "gaps": [' + ("\n" + ",\n".join("      " + json.dumps(p) for p in t["gaps"]) + "\n    ]" if t["gaps"] else "]"))
    top.append('  "track": {\n' + ",\n".join(tl) + "\n  }")
    top.append(f'  "terrain": {json.dumps(doc["terrain"])}')
    top.append(f'  "scenery": {json.dumps(doc["scenery"])}')
    if "mission" in doc:
        top.append(f'  "mission": {json.dumps(doc["mission"])}')
    top.append('  "objects": [\n' + ",\n".join("    " + json.dumps(o) for o in doc["objects"]) + "\n  ]")
    out.append(",\n".join(top))
    out.append("}")
    return "\n".join(out) + "\n"


def existing_enemy_path(path):
    if not path.exists():
        return None
    try:
        doc = json.loads(path.read_text())
    except json.JSONDecodeError:
        return None
    for o in doc.get("objects", []):
        if o.get("kind") == "enemy_path":
            return o
    return None


def main(argv):
    force = "--force" in argv
    wanted = [int(a) for a in argv if a.isdigit()] or sorted(LEVELS)
    for level in wanted:
        path = COURSES / f"level_{level:02d}.json"
        keep = None if force else existing_enemy_path(path)
        path.write_text(dump(course_file(level, LEVELS[level], keep)))
        print(f"wrote {path.relative_to(ROOT)}")


if __name__ == "__main__":
    main(sys.argv[1:])
