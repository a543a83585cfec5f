#!/usr/bin/env python3
"""Published web pages: their size, how soon the graph shows in headless Chromium (software
WebGL, SwiftShader), and its frame rate against the desktop's offscreen renderer drawing the
same graph at the same size in the same run (velkaro_scene_bench).

The graphs are the scene benchmark's: the bloodline of person 70000 of a generated family of
100,000 persons, cut at 1,000, 10,000 and 100,000 persons; and royal92's bloodline of Victoria
at 20/20 (891,502 cards), against the collapse benchmark's desktop frames of it. Frame rates
come from the wall clock while the camera zooms out from the home view (as the scene
benchmark's camera does), medians of five runs of a second; Chromium runs without its frame-rate limit, and each of its frames
waits until it is drawn (gl.finish), as each of the desktop's does. The first frame is timed
from the start of the page's loading: the first load in a new browser, and the median of three
loads after it; the labels are done when the page has painted every label it paints (those of
the cards near enough to read) and stopped drawing, timed from its first frame.

usage: web_page_bench.py CLI SCENE_BENCH COLLAPSE_BENCH SAMPLE.velk FAMILY_100000.ged ROYAL92.ged
                         OUT_FOLDER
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


def page_figures(html):
    """(seconds to the first frame in a new browser, the same for a page loaded again, seconds
    from the first frame until the labels are done (median), median frames per second) of the
    page."""
    html = os.path.abspath(html)
    browser = Browser(WIDTH, HEIGHT, extra=["--disable-gpu-vsync", "--disable-frame-rate-limit"])
    firsts = []
    labels = []
    try:
        for _ in range(4):
            browser.call("Page.navigate", session=True, url="about:blank")
            while browser.evaluate("document.URL") != "about:blank":
                time.sleep(0.05)
            browser.open("file://" + html,
                         ready="window.velkaroFirstFrameMs || window.velkaroProblem", timeout=300)
            firsts.append(browser.evaluate("window.velkaroFirstFrameMs") / 1000)
            wait_still(browser)
            labels.append(browser.evaluate("performance.now() - window.velkaroFirstFrameMs") / 1000)
    finally:
        browser.close()
    browser = Browser(WIDTH, HEIGHT, extra=["--disable-gpu-vsync", "--disable-frame-rate-limit"])
    rates = []
    try:
        browser.open("file://" + html, ready="window.velkaroFirstFrameMs", timeout=300)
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
    return firsts[0], statistics.median(firsts[1:]), statistics.median(labels), statistics.median(rates)


def desktop_fps(scene_bench, family, persons):
    output = subprocess.run([scene_bench, family, "70000", str(persons)], check=True,
                            capture_output=True, text=True).stdout
    found = re.search(r"([0-9.]+) fps \(", output)
    return float(found.group(1)) if found else float("nan")


def collapse_desktop_fps(collapse_bench, royal):
    """The desktop's frames a second zooming in on royal92's bloodline 20/20."""
    output = subprocess.run([collapse_bench, royal], check=True, capture_output=True, text=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    found = re.search(r"bloodline 20/20: .*?zooming in ([0-9.]+) ms", output)
    return 1000 / float(found.group(1)) if found else float("nan")


def report(name, size, figures, desktop_rate):
    cold, warm, labels, page_rate = figures
    print("%s: page %d bytes (%.2f MB); first frame %.2f s after the page began to load in a new "
          "browser, %.2f s loaded again; labels done %.2f s after the first frame; Chromium %.1f "
          "fps, desktop offscreen %.1f fps: %.2f of the desktop"
          % (name, size, size / 1e6, cold, warm, labels, page_rate, desktop_rate,
             page_rate / desktop_rate))
    sys.stdout.flush()


def wait_still(browser):
    for _ in range(6000):
        if browser.evaluate("window.velkaroStill()"):
            return
        time.sleep(0.05)


def main():
    cli, scene_bench, collapse_bench, sample, family, royal, out = sys.argv[1:8]
    os.makedirs(out, exist_ok=True)
    size = publish(cli, sample, os.path.join(out, "sample.html"), "--type", "bloodline",
                   "--start", "17", "--above", "2", "--below", "2")
    print("the sample family's page (bloodline of Corvel, 2/2): %d bytes (%.2f MB)" % (size, size / 1e6))
    for persons in (1000, 10000, 100000):
        html = os.path.join(out, "bloodline_%d.html" % persons)
        size = publish(cli, family, html, "--type", "bloodline", "--start", "70000", "--above",
                       "999", "--below", "999", "--max-persons", str(persons))
        report("%6d persons" % persons, size, page_figures(html),
               desktop_fps(scene_bench, family, persons))
    html = os.path.join(out, "royal92_bloodline_20.html")
    size = publish(cli, royal, html, "--type", "bloodline", "--start", "0", "--above", "20",
                   "--below", "20")
    report("royal92 bloodline 20/20 (891,502 cards)", size, page_figures(html),
           collapse_desktop_fps(collapse_bench, royal))


if __name__ == "__main__":
    main()
