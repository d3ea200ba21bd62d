#!/usr/bin/env python3
"""Calibrates the courses from the autopilot: medal times, enemy times and enemy paths.

Every level is raced headless (the whole race, ready panel to results, as `ridgeball --headless
--scene level_NN --autoplay` plays it) at autopilot skills from 1.0 down to 0.5. The skill is how
well the autopilot holds its line and how far it strays for pickups more than how fast it goes,
so the medals come from the spread of the runs that finish:

  gold   = the fastest run plus 3 %: hard, but a good player gets there
  silver = the middle run plus 5 %, at least 8 % over gold
  bronze = the slowest run plus 10 %, at least 10 % over silver: easy
  enemy  = 60 % of the way from gold to silver: a little faster than silver

Levels 11 and 12 keep the enemy times the stored-state upgrade gives them (85.24 s and
120.48 s); their courses must fit them, and the tool says so when they do not. The times go
into data/store/levels.txt (the experience columns stay as they are). A level on which fewer
than four runs finish is not calibrated: its course needs work.

Levels 1 to 18 also get their enemy path from the fastest run: its ghost (the ball's place
every 0.25 s of race time, as the game stores it) is turned into points about 1000 apart,
evenly spaced in the run's time (so the rival keeps the run's rhythm), written into the course
file as [s, x] pairs, the last on the finish line.

The runs are seeded and headless, so the same build gives the same numbers every time.

Usage: tools/courses/calibrate.py [--build DIR] [--jobs N] [--no-paths] [--check] [LEVEL ...]
  --build DIR   the build whose ridgeball races (default build/release)
  --jobs N      races at once (default 4)
  --no-paths    keep the enemy paths in the course files
  --check       write nothing; print the table and fail when it differs from levels.txt
"""
import json
import math
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_courses  # noqa: E402  (the course files' layout and the centre line's geometry)

ROOT = Path(__file__).resolve().parents[2]
LEVELS_TXT = ROOT / "data" / "store" / "levels.txt"
# From the best line down to a clumsy one. The autopilot's skill is how well it holds its line
# and how far it strays for pickups, not how fast it is, so the times are taken as a spread:
# the fastest, the middle and the slowest of the runs that finish.
SKILLS = (1.0, 0.9, 0.8, 0.7, 0.6, 0.5)
MIN_FINISHED = 4
FIXED_ENEMY = {11: 85.24, 12: 120.48}
PATH_SPACING = 1000.0
GHOST_PERIOD = 0.25  # race time between the samples of a ghost run


def run_game(binary, args, timeout=900, after=None):
    """Runs the game headless on a new progress of its own (runs may go side by side); `after`
    reads that progress before it is removed."""
    with tempfile.TemporaryDirectory(prefix="rb-calibrate-") as data:
        cmd = [str(binary), "--headless", "--data-dir", data, "--audio", "null", "--quiet", *args]
        done = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, timeout=timeout)
        kept = after(data) if after else None
    return done.returncode, done.stdout + done.stderr, kept


def race_seconds(text):
    """ "01:20.70" or "80.70" as seconds."""
    m = re.match(r"(?:(\d+):)?(\d+(?:\.\d+)?)$", text.strip())
    if not m:
        raise ValueError(f"not a race time: {text!r}")
    return int(m.group(1) or 0) * 60 + float(m.group(2))


def ghost_run(binary, level):
    """The level's stored ghost run (plain record level + 3): its samples, 0.25 s apart."""
    def read(data):
        done = subprocess.run([str(binary), "--data-dir", data, "store", "dump"], capture_output=True, text=True)
        for line in done.stdout.splitlines():
            if line.startswith(f"plain {level + 3} "):
                entries = dict(e.split("=", 1) for e in line.split(" ", 2)[2].split(";") if "=" in e)
                keys = sorted(k for k in entries if re.fullmatch(r"r\d+", k))
                return [tuple(float(v) for v in entries[k].split(",")) for k in keys]
        return []
    return read


def autoplay(binary, level, skill, keep_run=False):
    """The race time of an autoplay race at this skill (None when it did not finish), and with
    keep_run the ball's places through it: [(race time, x, y, z)]."""
    scene = f"level_{level:02d}"
    code, out, ghost = run_game(binary, ["--scene", scene, "--autoplay", "--skill", f"{skill}"],
                                after=ghost_run(binary, level) if keep_run else None)
    m = re.search(rf"autoplay {scene}: finished, race time ([0-9:.]+)", out)
    if code != 0 or not m:
        last = [l for l in out.splitlines() if l.startswith("autoplay ")]
        print(f"{scene} at skill {skill} did not finish: {last[-1] if last else out[-500:]}", flush=True)
        return None, [(i * GHOST_PERIOD, *p) for i, p in enumerate(ghost or [])]
    return race_seconds(m.group(1)), [(i * GHOST_PERIOD, *p) for i, p in enumerate(ghost or [])]


class Centre:
    """The course's centre line (as the builder computes it), to turn places into [s, x]."""

    def __init__(self, course):
        self.dense = make_courses.dense_curve(course["track"]["points"])

    def project(self, x, z):
        best = None
        for (a, sa), (b, sb) in zip(self.dense, self.dense[1:]):
            abx, abz = b[0] - a[0], b[2] - a[2]
            length2 = abx * abx + abz * abz
            u = max(0.0, min(1.0, ((x - a[0]) * abx + (z - a[2]) * abz) / length2)) if length2 > 0 else 0.0
            px, pz = a[0] + abx * u, a[2] + abz * u
            d = math.hypot(x - px, z - pz)
            if best is None or d < best[0]:
                # +x of the track is its left: the flat left of a forward (fx, fz) is (-fz, fx).
                fl = math.hypot(abx, abz) or 1.0
                left = ((x - px) * (-abz / fl) + (z - pz) * (abx / fl))
                best = (d, sa + (sb - sa) * u, left)
        return best[1], best[2]


def enemy_points(course, samples):
    objects = course["objects"]
    start = next(o["s"] for o in objects if o["kind"] == "start_gate")
    finish = next(o["s"] for o in objects if o["kind"] == "finish_line")
    centre = Centre(course)
    placed = [(t, *centre.project(x, z)) for t, x, _, z in samples]
    placed = [p for p in placed if p[1] <= finish]
    end_time = placed[-1][0]
    count = max(2, round((finish - start) / PATH_SPACING))
    points = []
    j = 0
    for k in range(count):
        t = end_time * k / count
        while j + 1 < len(placed) and placed[j + 1][0] < t:
            j += 1
        a, b = placed[j], placed[min(j + 1, len(placed) - 1)]
        u = (t - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 0.0
        s = a[1] + (b[1] - a[1]) * u
        x = a[2] + (b[2] - a[2]) * u
        points.append([round(max(s, start)), round(x)])
    points.append([round(finish), round(placed[-1][2])])
    # Strictly forward: a point that is not ahead of the last would turn the rival back.
    forward = [points[0]]
    for p in points[1:]:
        if p[0] > forward[-1][0]:
            forward.append(p)
    return forward


def write_enemy_path(path, points):
    text = path.read_text()
    line = '    {"kind": "enemy_path", "points": ' + json.dumps(points) + "}"
    lines = [l for l in text.splitlines() if '"kind": "enemy_path"' not in l]
    # After the last object: the objects list closes with "  ]" before the file's "}".
    close = max(i for i, l in enumerate(lines) if l.strip() == "]")
    lines[close - 1] = lines[close - 1].rstrip().rstrip(",") + ","
    lines.insert(close, line)
    path.write_text("\n".join(lines) + "\n")


def medals(level, times):
    """times: the finished runs' race times, fastest first."""
    fastest, middle, slowest = times[0], times[len(times) // 2], times[-1]
    gold = fastest * 1.03
    silver = max(middle * 1.05, gold * 1.08)
    bronze = max(slowest * 1.10, silver * 1.10)
    enemy = gold + 0.6 * (silver - gold)
    if level in FIXED_ENEMY:
        enemy = FIXED_ENEMY[level]
        if not gold < enemy < silver:
            raise RuntimeError(f"level {level}: the enemy time {enemy} does not fit between gold {gold:.2f} and "
                               f"silver {silver:.2f}: change the course's length")
    return gold, silver, bronze, enemy


def read_levels():
    header, rows = [], {}
    for line in LEVELS_TXT.read_text().splitlines():
        if line.startswith("#") or not line.strip():
            header.append(line)
            continue
        cols = line.split()
        rows[int(cols[0])] = cols
    return header, rows


def write_levels(header, rows):
    keep = [h for h in header if not h.startswith("# Calibrate") and not h.startswith("# Written by")]
    keep.append("# Written by tools/courses/calibrate.py from autopilot runs; run it again after a course changes.")
    body = [f"{l:2d} " + " ".join(rows[l][1:]) for l in sorted(rows)]
    LEVELS_TXT.write_text("\n".join(keep + body) + "\n")


def main(argv):
    build = ROOT / "build" / "release"
    paths = True
    check = False
    jobs = 4
    levels = []
    it = iter(argv)
    for a in it:
        if a == "--build":
            build = Path(next(it)).resolve()
        elif a == "--jobs":
            jobs = int(next(it))
        elif a == "--no-paths":
            paths = False
        elif a == "--check":
            check = True
            paths = False
        else:
            levels.append(int(a))
    binary = build / "ridgeball"
    levels = levels or list(range(20))
    header, rows = read_levels()
    status = 0
    # The races are separate processes: several go at once; the results are taken in level order.
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {(level, skill): pool.submit(autoplay, binary, level, skill, True) for level in levels for skill in SKILLS}
        results = {key: run.result() for key, run in runs.items()}
    for level in levels:
        finished = sorted((results[(level, skill)][0], skill) for skill in SKILLS if results[(level, skill)][0] is not None)
        line = " ".join(f"{skill}: {seconds:.2f}" for seconds, skill in sorted(finished, key=lambda f: -f[1]))
        if len(finished) < MIN_FINISHED:
            print(f"level {level:2d}: only {len(finished)} of {len(SKILLS)} runs finished ({line}): not calibrated")
            status = 1
            continue
        times = [seconds for seconds, _ in finished]
        try:
            gold, silver, bronze, enemy = medals(level, times)
        except RuntimeError as e:
            print(e)
            status = 1
            continue
        new = [f"{level}", f"{gold:.2f}", f"{silver:.2f}", f"{bronze:.2f}", f"{enemy:.2f}", *rows[level][5:8]]
        print(f"level {level:2d}: {line} -> gold {gold:.2f} silver {silver:.2f} bronze {bronze:.2f} enemy {enemy:.2f}",
              flush=True)
        if check and new[1:5] != rows[level][1:5]:
            print(f"  levels.txt says {' '.join(rows[level][1:5])}")
            status = 1
        rows[level] = new
        if paths and 1 <= level <= 18:
            fastest = finished[0][1]
            course_path = make_courses.COURSES / f"level_{level:02d}.json"
            write_enemy_path(course_path, enemy_points(json.loads(course_path.read_text()), results[(level, fastest)][1]))
    if not check:
        write_levels(header, rows)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
