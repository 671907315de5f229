#!/usr/bin/env python3
"""The browser build's tests (make test-web): build/web played in headless Chromium.

  tests/web/run_tests.py [--only NAME] [--desktop build/dev/spotlight-sprint]

Each test loads the page with options in its address (the command line's names) and watches
the page's state (window.spotlightState: loading, running, ended or message), its console, the
game's files in the page's file system, and frames. Prints one line per test; exit 1 if any
failed.
"""

import argparse
import base64
import os
import shlex
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WEB = os.path.join(ROOT, "build", "web")

# Frames of the same scene from SwiftShader and from Mesa's llvmpipe differ in antialiasing
# and rounding at edges, not in what they show.
MEAN_DIFFERENCE_LIMIT = 6.0  # of 255, averaged over every channel of every pixel
FAR_PIXELS_LIMIT = 0.03      # share of pixels more than 48 off in some channel


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_page_file(page, path):
    """The bytes of a file in the page's file system, or None."""
    text = page.evaluate("""(() => {
        const FS = Module.FS;
        if (!FS.analyzePath(%r).exists) return null;
        const bytes = FS.readFile(%r);
        let out = "";
        for (let i = 0; i < bytes.length; i += 32768)
          out += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
        return btoa(out);
    })()""" % (path, path))
    return None if text is None else base64.b64decode(text)


def saved_values(page, folder="/saves"):
    """The saved profile in the page as {key: value}, read with SQLite."""
    data = read_page_file(page, folder + "/prefs.sqlite3")
    if data is None:
        return {}
    with tempfile.NamedTemporaryFile(suffix=".sqlite3") as copy:
        copy.write(data)
        copy.flush()
        with sqlite3.connect(copy.name) as db:
            table = db.execute("SELECT name FROM sqlite_master WHERE type='table'").fetchone()[0]
            columns = [c[1] for c in db.execute("PRAGMA table_info(%s)" % table)]
            rows = db.execute("SELECT * FROM %s" % table).fetchall()
    key = columns.index("key") if "key" in columns else 0
    value = columns.index("value") if "value" in columns else len(columns) - 1
    return {row[key]: row[value] for row in rows}


def wait_running(page, timeout=60):
    state = page.wait_for("['running','ended','message'].includes(window.spotlightState) && "
                          "window.spotlightState", timeout, "the first frame")
    check(state == "running", "the page is %s, not running; console:\n  %s" % (
        state, "\n  ".join(page.console[-20:])))


def wait_ended(page, timeout):
    page.wait_for("window.spotlightState === 'ended'", timeout, "the run to end")
    return page.evaluate("window.spotlightExitCode")


def test_first_frame(page, url, args):
    """The page loads, hides its loading screen and shows the menu's first frame."""
    started = time.time()
    page.navigate(url)
    wait_running(page)
    seconds = time.time() - started
    width, height, rows = browser.read_png(page.screenshot())
    colours = {rows[y][x * 3:x * 3 + 3] for y in range(0, height, 37) for x in range(0, width, 23)}
    check(len(colours) > 50, "the first frame is nearly one colour (%d colours)" % len(colours))
    errors = [line for line in page.console if "uncaught" in line or "Aborted" in line]
    check(not errors, "errors in the console: %s" % errors)
    return "first frame %.2f s after the page opened" % seconds


def test_no_webgl2(page, url, args):
    """Without WebGL 2 the page says why instead of staying blank."""
    bare = browser.Browser(webgl=False)
    try:
        bare.navigate(url)
        bare.wait_for("window.spotlightState === 'message'", 30, "the message")
        text = bare.evaluate("document.getElementById('message-text').textContent")
        shown = bare.evaluate("getComputedStyle(document.getElementById('message')).display")
        check("WebGL 2" in text and shown == "flex", "message %r shown as %s" % (text, shown))
    finally:
        bare.close()


def e2e_query(script):
    """The address of an e2e script's run: what tests/CMakeLists.txt passes, as a query."""
    name = os.path.splitext(os.path.basename(script))[0]
    options = ["--headless", "--seed", "7", "--data-dir", "/tmp/e2e-" + name]
    with open(script) as f:
        for line in f:
            if line.startswith("# options:"):
                options += shlex.split(line[len("# options:"):])
    options += ["--script", "/e2e/%s.script" % name]
    parts, i = [], 0
    while i < len(options):
        key = options[i][2:]
        if i + 1 < len(options) and not options[i + 1].startswith("--"):
            parts.append("%s=%s" % (key, options[i + 1]))
            i += 2
        else:
            parts.append(key)
            i += 1
    return "?" + "&".join(parts)


def test_e2e_scripts(page, url, args):
    """Every tests/e2e script passes in the page, run through the address."""
    folder = os.path.join(ROOT, "tests", "e2e")
    scripts = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".script"))
    failed = []
    for script in scripts:
        name = os.path.splitext(os.path.basename(script))[0]
        with open(script, "rb") as f:
            page.navigate(url + e2e_query(script), files={"/e2e/%s.script" % name: f.read()})
        code = wait_ended(page, 300)
        if code != 0:
            failed.append("%s (exit %s):\n    %s" % (name, code, "\n    ".join(page.console[-8:])))
    check(not failed, "scripts failed: " + "\n  ".join(failed))
    return "%d scripts passed" % len(scripts)


def page_folder(page, path):
    return page.evaluate("(() => { const FS = Module.FS; return FS.analyzePath(%r).exists ? "
                         "FS.readdir(%r).filter(n => n[0] !== '.') : []; })()" % (path, path))


def test_touch_race(page, url, args):
    """A race played with a finger (press, hold, release) ends on the end screen (its replay is
    recorded then), and what it saved is still there after the page is reloaded."""
    page.navigate(url + "?level=1&seed=3")
    wait_running(page)
    page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
    races = len(page_folder(page, "/saves/replays"))
    x, y = 270, 700
    deadline = time.time() + 420
    while time.time() < deadline and len(page_folder(page, "/saves/replays")) == races:
        # Run in bursts: press, hold while drifting a little, let go (the watcher catches a
        # racer that moves while it looks).
        page.touch("touchStart", x, y)
        for step in range(6):
            time.sleep(0.25)
            page.touch("touchMove", x + (step % 3 - 1) * 6, y)
        page.touch("touchEnd", x, y)
        time.sleep(0.4)
    recorded = page_folder(page, "/saves/replays")
    check(len(recorded) > races, "the race did not reach its end screen in 7 minutes")
    saved = saved_values(page)
    page.wait_for("(window.spotlightFlushes || 0) > 0", 20, "the saves to reach IndexedDB")
    time.sleep(1)
    if args.keep:
        with open(os.path.join(args.keep, "end-screen-web.png"), "wb") as f:
            f.write(page.screenshot())
    page.navigate(url)
    wait_running(page)
    check(page_folder(page, "/saves/replays") == recorded, "the race's replay is gone after a reload")
    kept = saved_values(page)
    check(kept.get("Level") == saved.get("Level"), "level %s before the reload, %s after" % (
        saved.get("Level"), kept.get("Level")))
    return "the end screen reached, level %s kept over a reload" % kept.get("Level", 1)


def test_coins_survive_reload(page, url, args):
    """The coins a race wins are saved in the browser's storage: a reload still has them."""
    page.navigate(url)
    wait_running(page)
    coins = int(saved_values(page).get("Coins", 0))
    # The pilot races level 2 on the page's own profile, as fast as the page goes.
    page.navigate(url + "?headless=1&autoplay=1&level=2&seed=3")
    code = wait_ended(page, 180)
    check(code == 0, "the race ended with exit %s: %s" % (code, page.console[-5:]))
    won = int(saved_values(page).get("Coins", 0))
    check(won > coins, "the race won no coins (%d before, %d after)" % (coins, won))
    page.wait_for("(window.spotlightFlushes || 0) > 0", 20, "the saves to reach IndexedDB")
    page.navigate(url)
    wait_running(page)
    kept = int(saved_values(page).get("Coins", 0))
    check(kept == won, "%d coins before the reload, %d after" % (won, kept))
    return "%d coins won, %d after a reload" % (won - coins, kept)


def test_desktop_replay_plays_the_same(page, url, args):
    """A race recorded by the desktop build replays in the page to the same result line."""
    with tempfile.TemporaryDirectory(prefix="spotlight-web-replay-") as folder:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
        subprocess.run([args.desktop, "--headless", "--autoplay", "--level", "4", "--seed", "5",
                        "--data-dir", folder], check=True, env=env, stdout=subprocess.DEVNULL,
                       timeout=600)
        with open(os.path.join(folder, "replays", "race-1.json"), "rb") as f:
            race = f.read()
    page.navigate(url + "?headless=1&replay=/replays/desktop.json", files={"/replays/desktop.json": race})
    code = wait_ended(page, 300)
    check(code == 0, "the replay ended with exit %s (3: it diverged): %s" % (code, page.console[-3:]))


def desktop_frame(desktop, options, folder):
    path = os.path.join(folder, "desktop.png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=0")
    subprocess.run([desktop, "--data-dir", os.path.join(folder, "profile")] + options +
                   ["--screenshot", path], check=True, env=env, stdout=subprocess.DEVNULL,
                   timeout=300)
    with open(path, "rb") as f:
        return f.read()


def test_frames_match_desktop(page, url, args):
    """The menu and a race at 9 s look as the desktop build's offscreen frames do."""
    results = []
    for name, options in (("menu", ["--seed", "7", "--at", "1"]),
                          ("race", ["--seed", "7", "--scene", "GameScene", "--at", "9"]),
                          ("japanese-menu", ["--seed", "7", "--language", "Japanese", "--at", "1"])):
        with tempfile.TemporaryDirectory(prefix="spotlight-web-frame-") as folder:
            expected = desktop_frame(args.desktop, options, folder)
        query = "&".join("%s=%s" % (options[i][2:], options[i + 1]) for i in range(0, len(options), 2))
        page.navigate(url + "?" + query + "&data-dir=/tmp/frame-%s&screenshot=/tmp/%s.png" % (name, name))
        code = wait_ended(page, 120)
        check(code == 0, "the %s screenshot run ended with %s: %s" % (name, code, page.console[-5:]))
        shown = read_page_file(page, "/tmp/%s.png" % name)
        if args.keep:
            for which, data in (("web", shown), ("desktop", expected)):
                with open(os.path.join(args.keep, "%s-%s.png" % (name, which)), "wb") as f:
                    f.write(data)
        mean, far = browser.compare_frames(expected, shown)
        check(mean <= MEAN_DIFFERENCE_LIMIT and far <= FAR_PIXELS_LIMIT,
              "the %s frame differs from the desktop's: mean %.2f, %.1f%% of pixels far off"
              % (name, mean, far * 100))
        results.append("%s mean %.2f far %.2f%%" % (name, mean, far * 100))
    return ", ".join(results)


TESTS = [test_first_frame, test_no_webgl2, test_frames_match_desktop, test_e2e_scripts,
         test_desktop_replay_plays_the_same, test_touch_race, test_coins_survive_reload]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", help="run the tests whose name holds this")
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build", "dev", "spotlight-sprint"),
                        help="the desktop build whose offscreen frames the page's must match")
    parser.add_argument("--keep", help="keep the compared frames in this folder")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(WEB, "index.html")):
        sys.exit("test-web: no build/web/index.html: run make web")
    server, url = browser.serve(WEB)
    page = browser.Browser()
    failures = 0
    try:
        for test in TESTS:
            name = test.__name__[len("test_"):]
            if args.only and args.only not in name:
                continue
            started = time.time()
            try:
                note = test(page, url, args)
                print("PASS %-24s %5.1f s  %s" % (name, time.time() - started, note or ""), flush=True)
            except Exception as error:  # one failing test does not stop the others
                failures += 1
                detail = str(error) if isinstance(error, (Failure, browser.BrowserError)) else \
                    traceback.format_exc()
                print("FAIL %-24s %5.1f s  %s" % (name, time.time() - started, detail), flush=True)
    finally:
        page.close()
        server.shutdown()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
