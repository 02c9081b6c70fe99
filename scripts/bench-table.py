#!/usr/bin/env python3
"""Prints the measured figures beside their targets, in one table, from what scripts/bench ran.

    scripts/bench-table.py RESULTS [FILTER]

RESULTS is a folder of PROGRAM.json (the benchmarks' JSON output), noop.PROGRAM.json (the same
benchmarks with Mesa discarding the drawing), demo.txt (the key=value lines that
zarvo-demo --frames prints), floor.txt (those that zarvo-gl-floor prints) and noop.demo.txt and
noop.floor.txt (the same without the drawing). Rows whose
benchmarks did not run are left out; the figures that no benchmark measures are listed only when
FILTER is absent or ".".
"""

import json
import operator
import re
import sys
from pathlib import Path

DRAWN = "drawn"
NOOP = "noop"


class Missing(Exception):
    """A benchmark that the figure needs did not run."""


class Failed(Exception):
    """A benchmark that the figure needs ran and reported an error."""


class Results:
    def __init__(self, folder):
        self.runs = {DRAWN: [], NOOP: []}
        for path in sorted(Path(folder).glob("*.json")):
            mode = NOOP if path.name.startswith("noop.") else DRAWN
            program = path.name.removeprefix("noop.").removesuffix(".json")
            try:
                document = json.loads(path.read_text())
            except json.JSONDecodeError:
                continue  # A program that crashed leaves its file unfinished.
            for run in document.get("benchmarks", []):
                if run.get("run_type") != "aggregate":
                    self.runs[mode].append(dict(run, program=program))
        # The figures that whole programs print, by program and mode.
        self.printed = {}
        for program in ("demo", "floor"):
            for mode, prefix in ((DRAWN, ""), (NOOP, "noop.")):
                figures = self.printed.setdefault((program, mode), {})
                printed = Path(folder) / f"{prefix}{program}.txt"
                if printed.exists():
                    for line in printed.read_text().splitlines():
                        key, _, value = line.partition("=")
                        if value:
                            figures[key.strip()] = float(value)

    def select(self, name=None, program=None, mode=DRAWN):
        """Runs called `name`, or whose name goes on from it after a slash, or of one program."""
        return [
            run
            for run in self.runs[mode]
            if (program is None or run["program"] == program)
            and (name is None or run["name"] == name or run["name"].startswith(name + "/"))
        ]

    def one(self, name, mode=DRAWN):
        runs = self.select(name, mode=mode)
        if not runs:
            raise Missing(name)
        run = runs[0]
        if run.get("error_occurred"):
            raise Failed(f"{name}: {run.get('error_message', 'error')}")
        return run


UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


# What a figure is made of. Each builds a function from the results to a number.


def ms(name, mode=DRAWN, clock="cpu_time"):
    """The time of one iteration, in milliseconds. `clock` is "real_time" for benchmarks that
    time themselves or the wall clock."""

    def measure(results):
        run = results.one(name, mode)
        return run[clock] * UNIT_MS[run["time_unit"]]

    return measure


def us(name, mode=DRAWN, clock="cpu_time"):
    milliseconds = ms(name, mode, clock)
    return lambda results: milliseconds(results) * 1e3


def counter(name, key, mode=DRAWN):
    def measure(results):
        run = results.one(name, mode)
        if key not in run:
            raise Failed(f"{name} reports no {key}")
        return run[key]

    return measure


def ratio(numerator, denominator):
    return lambda results: numerator(results) / denominator(results)


def difference(minuend, subtrahend):
    return lambda results: minuend(results) - subtrahend(results)


def most(key, *names, program=None):
    """The largest of a counter over every run of the names, or of the program."""

    def measure(results):
        runs = [run for name in names for run in results.select(name)] if names else []
        if program:
            runs += results.select(program=program)
        if not runs:
            raise Missing(key)
        for run in runs:
            if run.get("error_occurred"):
                raise Failed(f"{run['name']}: {run.get('error_message', 'error')}")
        return max(run.get(key, 0) for run in runs)

    return measure


def failures(*names, program=None):
    """How many runs of the names, or of the program, reported an error: the benchmarks that
    check a property fail when it does not hold."""

    def measure(results):
        runs = [run for name in names for run in results.select(name)]
        if program:
            runs += results.select(program=program)
        if not runs:
            raise Missing(program or names[0])
        return sum(1 for run in runs if run.get("error_occurred"))

    return measure


def printed(program, key, mode=DRAWN):
    """A figure that zarvo-demo ("demo") or zarvo-gl-floor ("floor") printed."""

    def measure(results):
        figures = results.printed[(program, mode)]
        if key not in figures:
            raise Missing(program)
        return figures[key]

    return measure


def demo(key, mode=DRAWN):
    return printed("demo", key, mode)


NOT_MEASURED = None

# Step, figure, unit, comparison, target, measure. A figure that no benchmark measures has no
# measure; a comparison of None shows the target as written, and the figure is not judged: the
# benchmark measures more than the target speaks of.
FIGURES = [
    (2, "math, culling, ray and typed reads: runs that allocate", "", "==", 0,
     failures("TypedReads", program="math_benchmarks")),
    (2, "inflate 100 KB, against bare zlib", "x", "<=", 1.3,
     ratio(ms("Inflate/100000"), ms("InflateWithBareZlib/100000"))),
    (2, "inflate 50 MB, against bare zlib", "x", "<=", 1.3,
     ratio(ms("Inflate/50000000"), ms("InflateWithBareZlib/50000000"))),
    (3, "2,000 TLS downloads of 30 KB, 1 thread, against httplib", "x", "<=", 1.5,
     counter("DownloadOverTls/threads:1", "ratio")),
    (3, "2,000 TLS downloads of 30 KB, 2 threads, against httplib", "x", "<=", 1.5,
     counter("DownloadOverTls/threads:2", "ratio")),
    (3, "2,000 TLS downloads of 30 KB, 8 threads, against httplib", "x", "<=", 1.5,
     counter("DownloadOverTls/threads:8", "ratio")),
    (3, "excute with 500 network loads pending, 99th percentile (1 ms budget)", "ms", "<=", 1.0,
     counter("FrameWithLoadsPending/fromDisk:0", "p99_ms")),
    (3, "excute with 500 disk loads pending, 99th percentile (1 ms budget)", "ms", "<=", 1.0,
     counter("FrameWithLoadsPending/fromDisk:1", "p99_ms")),
    (3, "SQLite transactions on the engine thread, 500 loads and their frames", "", "==", 0,
     most("sqlite_on_engine_thread", "FrameWithLoadsPending")),
    (4, "idle frame, 1,000 renderables", "us", "<", 20, us("IdleFrame")),
    (4, "idle frame, sample city", "us", "<", 20, us("IdleCityFrame")),
    (4, "frame of 1,000 renderables, CPU (GALLIUM_NOOP=1)", "ms", "<", 2,
     ms("DrawnFrame/1000", NOOP)),
    (4, "shaders compiled and redundant state set per frame", "", "==", 0,
     lambda results: most("shaders_compiled_per_frame", "DrawnFrame", "TurningCityFrame")(results)
     + most("redundant_state_per_frame", "DrawnFrame", "TurningCityFrame")(results)),
    (5, "tile update, tilted 1280 x 720, quadtree", "ms", "<", 0.2,
     ms("TiltedTileUpdate/quadtree")),
    (5, "tile update, tilted 1280 x 720, grid", "ms", "<", 0.2, ms("TiltedTileUpdate/grid")),
    (5, "tile update allocations without a split", "", "==", 0,
     most("allocations_without_split", "TiltedTileUpdate")),
    (5, "nodes after a flight across 10,000 tiles, beyond or short of the last view's", "",
     "==", 0, most("nodes_unneeded_or_missing", "FlightAcrossTiles")),
    (6, "import of a dense tile (50,000 points), cold memory", "ms", "<=", 25,
     ms("ImportVectorTile/fresh/50000")),
    (6, "import of a dense tile (50,000 points), warm memory", "ms", "<=", 25,
     ms("ImportVectorTile/reused/50000")),
    (6, "import of 1,000 buildings, cold memory", "ms", "<=", 5,
     ms("ImportBuildingTile/fresh/1000")),
    (6, "import of 1,000 buildings, warm memory", "ms", "<=", 5,
     ms("ImportBuildingTile/reused/1000")),
    (6, "import of 10x the roads (200,000 against 20,000 points), caches emptied first", "x",
     "<=", 12, ratio(ms("ImportVectorTile/cold/200000"), ms("ImportVectorTile/cold/20000"))),
    (6, "import of 10x the buildings (10,000 against 1,000), caches emptied first", "x", "<=", 12,
     ratio(ms("ImportBuildingTile/cold/10000"), ms("ImportBuildingTile/cold/1000"))),
    # One tile over and over, the 20,000 points' 10 MB of geometry stay in the processor's cache
    # and the 200,000 points' 100 MB do not, so that ratio measures the cache. The growth is
    # judged between two tiles that both outgrow it, with the same margin as tenfold against 12.
    (6, "the same for roads, one tile over and over (the smaller stays in the cache)", "x", None,
     "the cache", ratio(ms("ImportVectorTile/reused/200000"), ms("ImportVectorTile/reused/20000"))),
    (6, "import of 4x the roads (200,000 against 50,000 points), one tile over and over", "x",
     "<=", 4.8, ratio(ms("ImportVectorTile/reused/200000"), ms("ImportVectorTile/reused/50000"))),
    (6, "the same for buildings, one tile over and over", "x", "<=", 12,
     ratio(ms("ImportBuildingTile/reused/10000"), ms("ImportBuildingTile/reused/1000"))),
    # Near-linear: no faster than n log n, which grows 10 log(60,000) / log(6,000) = 12.6 times.
    (6, "triangulation of 10x the corners (60,000 against 6,000), near-linear", "x", "<=", 12.6,
     ratio(ms("TriangulateLargePolygon/60000"), ms("TriangulateLargePolygon/6000"))),
    (6, "tangled footprint of 65,535 corners, triangulated or given up", "ms", "<=", 1000,
     ms("Triangulate/tangledFootprint")),
    (7, "label frame at 2,000 candidates, at rest", "ms", "<=", 1.5,
     ms("LabelFrameAtRest/2000")),
    (7, "label frame at 2,000 candidates, in motion", "ms", "<=", 1.5,
     ms("LabelFrameInMotion/2000")),
    (7, "label frame, 10,000 against 2,000 candidates, in motion", "x", "<=", 6,
     ratio(ms("LabelFrameInMotion/10000"), ms("LabelFrameInMotion/2000"))),
    (7, "label document of 100,000 labels, peak resident size above the empty map", "MB", "<=",
     200, counter("LabelDocumentFrame/100000", "peak_above_empty_mb")),
    (7, "label document of 100,000 labels, frame 99th percentile against the sample city's", "x",
     "<=", 1.5,
     ratio(counter("LabelDocumentFrame/100000", "p99_ms"), counter("TurningFrame/1", "p99_ms"))),
    (7, "road names of 10,000 characters against ordinary names, resident size", "x", "<=", 1.3,
     ratio(counter("RoadNameMemory/10000", "resident_mb"),
           counter("RoadNameMemory/20", "resident_mb"))),
    (8, "turning city frame, scale 1, CPU (GALLIUM_NOOP=1)", "ms", "<=", 1.5,
     ms("TurningFrame/1", NOOP, "real_time")),
    (8, "turning city frame, scale 2, CPU (GALLIUM_NOOP=1)", "ms", "<=", 1.5,
     ms("TurningFrame/2", NOOP, "real_time")),
    (8, "turning city frame, scale 1, software drawing", "ms", "<=", 18,
     ms("TurningFrame/1", clock="real_time")),
    (8, "turning city frame, scale 2, software drawing", "ms", "<=", 15,
     ms("TurningFrame/2", clock="real_time")),
    (8, "cold start to the last tile, scale 1", "ms", "<=", 500,
     ms("ColdStart/1", clock="real_time")),
    (8, "cold start to the last tile, scale 2", "ms", "<=", 500,
     ms("ColdStart/2", clock="real_time")),
    (9, "controller, fling and touch allocations per frame", "", "==", 0,
     most("allocations", "ControllerFrame", "FlingFrame", "TouchMove")),
    (9, "touches that missed their frame, frames after a fling", "", "==", 0,
     failures("ControllerFrame", "FrameAfterFling")),
    (10, "10,000 queued calls that did not run in order over frames", "", "==", 0,
     failures("QueuedCallsDrainInOrderOverFrames")),
    (10, "10,000 queued calls: the longest time on them in one frame (1 ms budget)", "ms", "<=",
     1.0, counter("QueuedCallsDrainInOrderOverFrames", "longest_calls_ms")),
    (10, "idle map at the display's pace, share of a core", "%", "<", 2,
     counter("IdleMapAtTheDisplaysPace", "core_percent")),
    (10, "demo peak memory, city tilted 45 degrees at 1280 x 720", "MB", "<=", 120,
     demo("peak_rss_mb")),
    # Without drawing, the driver's own floor is most of the peak, so the share above it is judged.
    (10, "demo peak memory, city tilted 45 degrees, without drawing (GALLIUM_NOOP=1), above the "
     "driver's floor without drawing", "MB", "<=", 20,
     difference(demo("peak_rss_mb", NOOP), printed("floor", "peak_rss_mb", NOOP))),
    # What the driver takes alone for the demo's context, one program and one frame; the demo's
    # peak less this is the library's and the demo's own.
    (10, "peak memory of the driver alone: the context, one program, one frame at 1280 x 720", "MB",
     None, "no target", printed("floor", "peak_rss_mb")),
    (10, "peak memory of the driver alone, without drawing (GALLIUM_NOOP=1)", "MB", None,
     "no target", printed("floor", "peak_rss_mb", NOOP)),
    (11, "addPois with 10,000 positions, the call", "ms", "<=", 10,
     ms("AddPois/10000", clock="real_time")),
    (11, "addPois callbacks per call", "", "==", 1, counter("AddPois/10000", "callbacks_per_call")),
    (11, "addPois, 100,000 against 10,000 positions", "x", "<=", 12,
     ratio(ms("AddPois/100000", clock="real_time"), ms("AddPois/10000", clock="real_time"))),
    (11, "LOD label frame, 100,000 against 10,000 POIs (GALLIUM_NOOP=1)", "x", "<=", 1.5,
     ratio(ms("LodLabelFrame/100000", NOOP), ms("LodLabelFrame/10000", NOOP))),
    (11, "decodes of an image used many times, per view", "", "==", 1,
     counter("PoisSharingAnImage", "decodes_per_view")),
    (12, "route of 100,000 points at street level, geometry", "ms", "<=", 0.5,
     ms("RouteFrameCost/points:100000/zigzag:0")),
    (12, "route of 100,000 zigzag points at street level, geometry", "ms", "<=", 0.5,
     ms("RouteFrameCost/points:100000/zigzag:1")),
    (12, "route of 100,000 zigzag points, building its levels", "ms", "<", 100,
     ms("RouteBuild/points:100000/zigzag:1")),
    (12, "route of 1,000,000 points, building its levels", "ms", "<", 1000,
     ms("RouteBuild/points:1000000/zigzag:0")),
    # Lines whose runs split next to an end, at 100,000 points; a search of each run point by point
    # would take a minute on the first, seconds on the second.
    (12, "line of 100,000 points zigzagging, one side growing, simplified", "ms", "<", 1000,
     ms("SimplifyHardLine/line:0/points:100000")),
    (12, "spiral of 100,000 points, simplified", "ms", "<", 150,
     ms("SimplifyHardLine/line:1/points:100000")),
    (12, "line of 100,000 points bunched at its start, simplified", "ms", "<", 100,
     ms("SimplifyHardLine/line:2/points:100000")),
    (12, "route of 100,000 points, whole frame less an empty one (NOOP)", "ms", "<=", 0.5,
     difference(ms("RouteFrame/100000", NOOP), ms("RouteFrame/0", NOOP))),
    (12, "route allocations per warm frame", "", "==", 0,
     most("allocations_per_frame", "RouteFrameCost")),
    (13, "panel rebuilds that made a texture, still panels that drew", "", "==", 0,
     failures("Rebuild", "StillPanelFrame")),
    (13, "partial uploads per animation frame", "", "==", 1,
     counter("AnimationFrame", "partial_uploads_per_frame")),
    (13, "text widget's longest frame, 4,000 against 1,000 lines", "x", "<=", 5,
     ratio(ms("TextWidgetFrame/4000", clock="real_time"),
           ms("TextWidgetFrame/1000", clock="real_time"))),
    (14, "sphere geometry, built once when the terrain starts", "", "==", 1,
     counter("MovesAlongTheStreet", "sphere_builds")),
    (14, "sphere geometry rebuilt during 200 moves", "", "==", 0,
     counter("MovesAlongTheStreet", "sphere_rebuilds")),
    (14, "split and merge again: nodes made, allocations", "", "==", 0,
     lambda results: counter("SplitAndMerge", "new_nodes")(results)
     + counter("SplitAndMerge", "allocations")(results)),
    (14, "resident memory growth over the last 90 of 200 moves (flat)", "MB", "<=", 0.5,
     counter("MovesAlongTheStreet", "rss_growth_second_half_mb")),
    (15, "Metal turning frame against OpenGL ES", "x", "<=", 1.5,
     ratio(ms("TurningFrameOn/metal", clock="real_time"),
           ms("TurningFrameOn/gl", clock="real_time"))),
    (15, "texture upload on the frame thread against until copied", "x", "<", 1,
     ratio(ms("UploadOnTheFrameThread"), ms("UploadUntilCopied", clock="real_time"))),
    (16, "100,000 POIs in one batch, until the callback", "s", "<=", 1,
     counter("PoiBatchMemory/oneByOne:0", "callback_s")),
    (16, "100,000 POIs in one batch, resident memory above the empty map", "MB", "<=", 150,
     counter("PoiBatchMemory/oneByOne:0", "above_empty_mb")),
    (16, "100,000 POIs removed, resident memory against before the batch", "x", "<=", 1.2,
     counter("PoiBatchMemory/oneByOne:0", "removed_against_before")),
    (16, "100,000 level-of-detail POIs one by one, until the last callback", "s", "<=", 1,
     counter("PoiBatchMemory/oneByOne:1", "callback_s")),
    (16, "100,000 level-of-detail POIs one by one, resident memory above the empty map", "MB",
     "<=", 150, counter("PoiBatchMemory/oneByOne:1", "above_empty_mb")),
    (16, "100,000 level-of-detail POIs removed, resident memory against before them", "x", "<=",
     1.2, counter("PoiBatchMemory/oneByOne:1", "removed_against_before")),
    (16, "100,000 triangle shapes, until the callback", "s", "<=", 2,
     counter("TriangleBatchMemory", "callback_s")),
    (16, "100,000 triangle shapes, resident memory above the empty map", "MB", "<=", 200,
     counter("TriangleBatchMemory", "above_empty_mb")),
    (16, "100,000 triangle shapes' layer removed, resident memory against before it", "x", "<=",
     1.2, counter("TriangleBatchMemory", "removed_against_before")),
    (16, "600 cycles of addView and removeView, resident growth over the last 300", "MB", "<=", 2,
     counter("ViewCyclesMemory", "growth_second_half_mb")),
]

COMPARISONS = {"<": operator.lt, "<=": operator.le, "==": operator.eq}


def number(value, unit):
    if unit == "" and float(value).is_integer():
        text = f"{value:.0f}"
    elif abs(value) >= 100:
        text = f"{value:.0f}"
    else:
        text = f"{value:#.3g}"
    return f"{text}x" if unit == "x" else f"{text} {unit}".strip()


def target(comparison, limit, unit):
    if comparison is None:
        return str(limit)
    text = f"{limit:g}x" if unit == "x" else f"{limit:g} {unit}".strip()
    return text if comparison == "==" else f"{comparison} {text}"


def rows(results, complete):
    for step, figure, unit, comparison, limit, measure in FIGURES:
        goal = target(comparison, limit, unit)
        if measure is None:
            if complete:
                yield step, figure, "not measured", goal, ""
            continue
        try:
            value = measure(results)
        except Missing:
            if complete:
                yield step, figure, "not run", goal, "missed"
            continue
        except Failed as error:
            yield step, figure, f"failed ({error})", goal, "missed"
            continue
        except ZeroDivisionError:
            yield step, figure, "failed (a time of 0)", goal, "missed"
            continue
        if comparison is None:
            yield step, figure, number(value, unit), goal, "not judged"
            continue
        met = COMPARISONS[comparison](round(value, 9), limit)
        yield step, figure, number(value, unit), goal, "met" if met else "missed"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    results = Results(sys.argv[1])
    complete = len(sys.argv) == 2 or sys.argv[2] == "."
    table = [("Step", "Figure", "Measured", "Target", "Result")] + [
        (str(step), figure, value, goal, verdict)
        for step, figure, value, goal, verdict in rows(results, complete)
    ]
    if len(table) == 1:
        print("No benchmark that a target names has run.")
        return
    widths = [max(len(row[column]) for row in table) for column in range(5)]
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    verdicts = [row[4] for row in table[1:]]
    print(f"\n{verdicts.count('met')} met, {verdicts.count('missed')} missed, "
          f"{verdicts.count('not judged')} not judged, {verdicts.count('')} not measured")


if __name__ == "__main__":
    main()
