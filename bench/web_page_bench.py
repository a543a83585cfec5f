#!/usr/bin/env python3
"""Published web pages: their size, how soon the graph shows in headless Chromium (software
WebGL, SwiftShader), and its frame rate against the desktop's offscreen renderer drawing the
same graph at the same size in the same run (velkaro_scene_bench).

The graphs are the scene benchmark's: the bloodline of person 70000 of a generated family of
100,000 persons, cut at 1,000 and 10,000 persons. Frame rates come from the wall clock while
the camera zooms out from the home view (as the scene benchmark's camera does), medians of
five runs of a second; Chromium runs without its frame-rate limit, and each of its frames
waits until it is drawn (gl.finish), as each of the desktop's does. The first frame is timed
from the start of the page's loading: the first load in a new browser, and the median of three
loads after it.

usage: web_page_bench.py CLI SCENE_BENCH SAMPLE.velk FAMILY_100000.ged OUT_FOLDER
"""

import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1280, 1024
ZOOM_OUT = 9


def publish(cli, family, html, *options):
    subprocess.run([cli, "publish", family, "-o", html, *options], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.getsize(html)


def wait_still(browser):
    for _ in range(600):
        if browser.evaluate("window.velkaroStill()"):
            return
        time.sleep(0.05)


def page_figures(html):
    """(seconds to the first frame in a new browser, the same for a page loaded again, median
    frames per second) of the page."""
    browser = Browser(WIDTH, HEIGHT, extra=["--disable-gpu-vsync", "--disable-frame-rate-limit"])
    firsts = []
    try:
        for _ in range(4):
            browser.call("Page.navigate", session=True, url="about:blank")
            while browser.evaluate("document.URL") != "about:blank":
                time.sleep(0.05)
            browser.open("file://" + html,
                         ready="window.velkaroFirstFrameMs || window.velkaroProblem", timeout=120)
            firsts.append(browser.evaluate("window.velkaroFirstFrameMs") / 1000)
    finally:
        browser.close()
    browser = Browser(WIDTH, HEIGHT, extra=["--disable-gpu-vsync", "--disable-frame-rate-limit"])
    rates = []
    try:
        browser.open("file://" + html, ready="window.velkaroFirstFrameMs", timeout=120)
        # Each frame waits until it is drawn (as the desktop's benchmark finishes each frame).
        browser.evaluate("window.velkaroFinishFrames = true")
        wait_still(browser)  # the labels near the camera painted
        for _ in range(5):
            browser.evaluate("document.getElementById('home').click()")
            wait_still(browser)
            before = browser.evaluate("window.velkaroFrames")
            started = time.monotonic()
            browser.evaluate("velkaroViewer.m._velkaro_motion(%d, 1); velkaroViewer.wake()" % ZOOM_OUT)
            time.sleep(1.0)
            browser.evaluate("velkaroViewer.m._velkaro_motion(%d, 0)" % ZOOM_OUT)
            frames = browser.evaluate("window.velkaroFrames") - before
            rates.append(frames / (time.monotonic() - started))
        problem = browser.evaluate("window.velkaroProblem || ''")
        if problem:
            print("  the page reported:", problem)
    finally:
        browser.close()
    return firsts[0], statistics.median(firsts[1:]), statistics.median(rates)


def desktop_fps(scene_bench, family, persons):
    output = subprocess.run([scene_bench, family, "70000", str(persons)], check=True,
                            capture_output=True, text=True).stdout
    found = re.search(r"([0-9.]+) fps \(", output)
    return float(found.group(1)) if found else float("nan")


def main():
    cli, scene_bench, sample, family, out = sys.argv[1:6]
    os.makedirs(out, exist_ok=True)
    size = publish(cli, sample, os.path.join(out, "sample.html"), "--type", "bloodline",
                   "--start", "17", "--above", "2", "--below", "2")
    print("the sample family's page (bloodline of Corvel, 2/2): %d bytes (%.2f MB)" % (size, size / 1e6))
    for persons in (1000, 10000):
        html = os.path.join(out, "bloodline_%d.html" % persons)
        size = publish(cli, family, html, "--type", "bloodline", "--start", "70000", "--above",
                       "999", "--below", "999", "--max-persons", str(persons))
        cold, warm, page_rate = page_figures(html)
        desktop_rate = desktop_fps(scene_bench, family, persons)
        print("%6d persons: page %d bytes (%.2f MB); first frame %.2f s after the page began to "
              "load in a new browser, %.2f s loaded again; Chromium %.1f fps, desktop offscreen "
              "%.1f fps: %.2f of the desktop"
              % (persons, size, size / 1e6, cold, warm, page_rate, desktop_rate,
                 page_rate / desktop_rate))


if __name__ == "__main__":
    main()
