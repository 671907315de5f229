#!/usr/bin/env python3
"""Figures of the browser build (make bench-web): one JSON object on stdout.

- download: each file of build/web, raw and gzip -9 bytes, and what takes the .data's room;
- firstFrameMs: page load to the first frame in headless Chromium, warm cache (best of 3);
- race: a level-5 race flown by the pilot at 540x960 for --frames displayed frames, in the page
  under SwiftShader and in the desktop release build under Mesa llvmpipe (the same run, one
  after the other): frames a second and the page's milliseconds of work per frame;
- headless: a level-5 headless race in the page and in the native build, and the ratio.
Needs make web and the release build (build/release/spotlight-sprint).
"""

import argparse
import gzip
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
WEB = os.path.join(ROOT, "build", "web")


def download():
    files = {}
    for name in sorted(os.listdir(WEB)):
        if name.startswith("index."):
            with open(os.path.join(WEB, name), "rb") as f:
                data = f.read()
            files[name] = {"raw": len(data), "gzip": len(gzip.compress(data, 9))}
    total = {k: sum(f[k] for f in files.values()) for k in ("raw", "gzip")}
    # The .data's table of contents sits in index.js: which packed file takes how much.
    with open(os.path.join(WEB, "index.js")) as f:
        js = f.read()
    parts = {}
    for match in re.finditer(r'"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)', js):
        name, size = match.group(1), int(match.group(3)) - int(match.group(2))
        key = name if name.startswith("/usr/share/fonts") else "/resources"
        parts[key] = parts.get(key, 0) + size
    return {"files": files, "total": total, "dataParts": parts}


def first_frame(page, url):
    best = None
    for attempt in range(4):  # the first load fills the cache
        page.navigate(url)
        page.wait_for("window.spotlightState === 'running'", 60)
        ms = page.evaluate("window.spotlightFirstFrameMs")
        if attempt:
            best = ms if best is None else min(best, ms)
    return best


def report_line(lines):
    for line in reversed(lines):
        if line.startswith("{") and "displayedFrames" in line:
            return json.loads(line)
    return None


def page_race(page, url, frames):
    page.navigate(url + "?level=5&autoplay=1&seed=3&frame-report=1&frames=%d" % frames)
    page.wait_for("window.spotlightState === 'running'", 60)
    deadline = time.time() + frames / 10 + 60
    while time.time() < deadline and not report_line(page.console):
        time.sleep(0.5)
    line = report_line(page.console)
    line["fps"] = line["displayedFrames"] / line["realSeconds"]
    return line


def desktop_race(desktop, frames):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([desktop, "--level", "5", "--autoplay", "--seed", "3", "--frames",
                          str(frames), "--frame-report", "--data-dir", "/tmp/web-bench-desktop"],
                         env=env, capture_output=True, text=True, timeout=600).stdout
    line = report_line(out.splitlines())
    line["fps"] = line["displayedFrames"] / line["realSeconds"]
    return line


def headless(page, url, desktop):
    page.navigate(url + "?headless=1&autoplay=1&level=5&seed=3&data-dir=/tmp/bench")
    page.wait_for("window.spotlightState === 'ended'", 600)
    in_page = (page.evaluate("window.spotlightExitAt") - page.evaluate("window.spotlightMainAt")) / 1000
    started = time.time()
    subprocess.run([desktop, "--headless", "--autoplay", "--level", "5", "--seed", "3",
                    "--data-dir", "/tmp/web-bench-headless"], capture_output=True, timeout=600)
    native = time.time() - started
    return {"pageSeconds": in_page, "nativeSeconds": native, "pageOverNative": in_page / native}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=1200)
    parser.add_argument("--desktop",
                        default=os.path.join(ROOT, "build", "release", "spotlight-sprint"))
    args = parser.parse_args()
    result = {"cores": os.cpu_count(), "download": download()}
    server, url = browser.serve(WEB)
    page = browser.Browser()
    try:
        result["firstFrameMs"] = first_frame(page, url)
        result["race"] = {"pageSwiftShader": page_race(page, url, args.frames),
                          "desktopLlvmpipe": desktop_race(args.desktop, args.frames)}
        result["headless"] = headless(page, url, args.desktop)
    finally:
        page.close()
        server.shutdown()
    print(json.dumps(result, indent=1))


if __name__ == "__main__":
    main()
