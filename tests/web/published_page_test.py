#!/usr/bin/env python3
"""The published web page in headless Chromium, opened from disk as a user would open it.

Checks: no console errors and no requests beyond the page itself; the home view against
velkaro-cli render of the same graph; keys, the mouse and the preset buttons move the picture
as the 3D window moves it; find and "How are these two related?"; a page of names in every
script; --hide-living leaves nothing of a living person in the page's data; a page with
portraits shows them on the cards and a clicked card's facts, and holds no living person's;
and a browser without WebGL 2 is told so.

usage: published_page_test.py --cli VELKARO_CLI --family Tellwyn.velk --names world_names.ged
                              --portraits portrait_family.gdz --out FOLDER
"""

import argparse
import base64
import os
import re
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, differing_share, read_png  # noqa: E402

WIDTH, HEIGHT = 800, 600
# As the rendering tests compare: a pixel differs when a channel is off by more than 24; the
# browser draws its labels' text with its own text engine, so a little more may differ.
MOST_DIFFERING = 0.005

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (" ".join(command), result.stderr))
    return result.stdout


def page_data(html_path):
    """The page's family and settings as the viewer unpacks them."""
    html = open(html_path, encoding="utf-8").read()
    packed = re.search(r'<script id="velkaro-data"[^>]*>([^<]*)</script>', html).group(1)
    return zlib.decompress(base64.b64decode(packed))


def centroid(png):
    """The middle of what is drawn (every pixel that is not the black background)."""
    width, height, channels, rows = read_png(png)
    sx = sy = n = 0
    for y in range(0, height, 2):
        row = rows[y]
        for x in range(0, width, 2):
            i = x * channels
            if row[i] or row[i + 1] or row[i + 2]:
                sx += x
                sy += y
                n += 1
    return (sx / n, sy / n, n) if n else (0, 0, 0)


def hold_key(browser, key, code, key_code, seconds):
    browser.key(key, code, key_code, True)
    time.sleep(seconds)
    browser.key(key, code, key_code, False)
    time.sleep(0.3)


def settle(browser):
    """Waits until the viewer has drawn its last frame (every label painted, no motion)."""
    still = 0
    for _ in range(300):
        still = still + 1 if browser.evaluate("window.velkaroStill()") else 0
        if still == 3:
            return
        time.sleep(0.1)


def sample_family(args, out):
    html = os.path.join(out, "tellwyn.html")
    graph = ["--type", "bloodline", "--start", "17", "--above", "2", "--below", "2"]
    print(run(args.cli, "publish", args.family, "-o", html, *graph).strip())
    expected = os.path.join(out, "tellwyn_render.png")
    # The page hides the living unless asked, as render does when asked.
    run(args.cli, "render", args.family, "-o", expected, "--size", "%dx%d" % (WIDTH, HEIGHT),
        "--mark-start", "--hide-living", *graph)
    size = os.path.getsize(html)
    check(size < 1.5e6, "the sample family's page is %d bytes, over 1.5 MB" % size)

    browser = Browser(WIDTH, HEIGHT)
    try:
        took = browser.open("file://" + html)
        print("the page was ready in %.2f s" % took)
        check(not browser.evaluate("window.velkaroProblem || ''"),
              "the page reports: %s" % browser.evaluate("window.velkaroProblem || ''"))
        settle(browser)
        home = browser.canvas_png()
        open(os.path.join(out, "tellwyn_page_home.png"), "wb").write(home)
        open(os.path.join(out, "tellwyn_page_window.png"), "wb").write(browser.screenshot())
        share = differing_share(home, open(expected, "rb").read())
        print("home view against velkaro-cli render: %.4f of the pixels differ" % share)
        check(share <= MOST_DIFFERING,
              "the home view differs from the render in %.4f of its pixels" % share)

        # Right moves the graph right, as in the 3D window (the camera goes left).
        x0, y0, _ = centroid(home)
        hold_key(browser, "ArrowRight", "ArrowRight", 39, 0.6)
        settle(browser)
        x1, y1, _ = centroid(browser.canvas_png())
        check(x1 > x0 + 5, "Right moved the graph from x %.0f to %.0f" % (x0, x1))
        # Home: the home view again, exactly.
        browser.evaluate("document.getElementById('home').click()")
        settle(browser)
        again = browser.canvas_png()
        check(differing_share(again, home) == 0, "the Home button did not bring the home view back")

        # Zooming in with + makes the graph larger: more of the picture is drawn.
        _, _, drawn0 = centroid(home)
        hold_key(browser, "+", "Equal", 187, 0.5)
        settle(browser)
        _, _, drawn1 = centroid(browser.canvas_png())
        check(drawn1 > drawn0 * 1.1, "+ did not zoom in (%d to %d pixels drawn)" % (drawn0, drawn1))
        browser.evaluate("document.getElementById('home').click()")
        settle(browser)

        # Dragging to the right turns the camera left: the graph goes right in the picture.
        browser.drag((300, 300), (360, 300))
        settle(browser)
        x2, _, _ = centroid(browser.canvas_png())
        check(x2 > x0 + 5, "dragging right moved the graph from x %.0f to %.0f" % (x0, x2))
        browser.evaluate("document.getElementById('fit').click()")
        settle(browser)
        check(differing_share(browser.canvas_png(), home) > 0.01, "Fit did not move the camera")

        # Touch: two fingers spreading zoom in; one finger dragging turns the camera.
        def touch(kind, points):
            browser.call("Input.dispatchTouchEvent", session=True, type=kind,
                         touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])

        browser.evaluate("document.getElementById('home').click()")
        settle(browser)
        touch("touchStart", [(350, 300), (450, 300)])
        for step in range(1, 9):
            touch("touchMove", [(350 - step * 15, 300), (450 + step * 15, 300)])
        touch("touchEnd", [])
        settle(browser)
        _, _, drawn2 = centroid(browser.canvas_png())
        check(drawn2 > drawn0 * 1.1, "a pinch did not zoom in (%d to %d pixels drawn)"
              % (drawn0, drawn2))
        browser.evaluate("document.getElementById('home').click()")
        settle(browser)
        touch("touchStart", [(300, 300)])
        for step in range(1, 9):
            touch("touchMove", [(300 + step * 8, 300)])
        touch("touchEnd", [])
        settle(browser)
        x3, _, _ = centroid(browser.canvas_png())
        check(x3 > x0 + 5, "a finger dragging right moved the graph from x %.0f to %.0f" % (x0, x3))
        browser.evaluate("document.getElementById('home').click()")
        settle(browser)

        # The mouse over a card names its person; a click selects the card.
        card = browser.evaluate(
            "(() => { const v = window.velkaroViewer;"
            " for (let y = 150; y < %d; y += 7) for (let x = 10; x < %d; x += 7) {"
            "  const c = v.m._velkaro_card_at(x, y); if (c >= 0) return [x, y, c]; }"
            " return null; })()" % (HEIGHT - 100, WIDTH))
        if check(card is not None, "no card under any point of the home view"):
            x, y, index = card
            browser.mouse("mouseMoved", x, y)
            time.sleep(0.3)
            status = browser.evaluate("document.getElementById('status').textContent")
            name = browser.evaluate("velkaroViewer.name(%d)" % index)
            check(name and name in status, "pointing at a card showed %r" % status)
            browser.mouse("mousePressed", x, y)
            browser.mouse("mouseReleased", x, y)
            time.sleep(0.2)
            check(browser.evaluate("velkaroViewer.m._velkaro_selected()") == index,
                  "a click did not select the card under the pointer")

        # Find flies to a person; two found persons and the question give the sentence
        # velkaro-cli relationship gives.
        for name in ("Corvel", "Harlan"):
            browser.evaluate("(() => { const q = document.getElementById('query');"
                             " q.focus(); q.value = %r;"
                             " q.dispatchEvent(new Event('input')); })()" % name)
            browser.key("Enter", "Enter", 13)
            time.sleep(1.3)
        browser.evaluate("document.getElementById('relate').click()")
        answer = browser.evaluate("document.getElementById('answer-text').textContent")
        # Their common ancestors are not on the page's cards: the page holds them as numbers,
        # and leaves them unnamed.
        told = run(args.cli, "relationship", args.family, "17", "56").splitlines()[0]
        expected_sentence = told.split(";")[0] + "."
        check(answer == expected_sentence, "the page answered %r, the command line %r"
              % (answer, told))

        # Only the page's own scripts run: no inline script but by its hash, no eval.
        policy = browser.evaluate("document.querySelector('meta[http-equiv]').content")
        scripts = policy.split("script-src")[1].split(";")[0]
        check("'unsafe-inline'" not in scripts and "'unsafe-eval'" not in scripts and
              scripts.count("'sha256-") == 2, "the page's script policy is %r" % scripts)

        problems = browser.problems()
        check(not problems, "the page reported problems: %s" % problems[:3])
        others = [url for url in browser.requests()
                  if not url.startswith("data:") and url != "file://" + html]
        check(not others, "the page asked for: %s" % others[:3])
    finally:
        browser.close()


def every_script(args, out):
    html = os.path.join(out, "world_names.html")
    run(args.cli, "publish", args.names, "-o", html, "--type", "descendant", "--start", "0",
        "--below", "2", "--show-living")
    # On a screen of twice the pixels, as phones and many laptops have.
    browser = Browser(640, 480, scale=2)
    try:
        browser.open("file://" + html)
        settle(browser)
        open(os.path.join(out, "world_names_page.png"), "wb").write(browser.screenshot())
        size = browser.evaluate("[document.getElementById('graph').width,"
                                " document.getElementById('graph').height]")
        check(size == [1280, 960], "the canvas is %s on a screen of twice the pixels" % size)
        names = browser.evaluate("velkaroViewer.labels.map((l) => l.lines.join(' '))")
        joined = " | ".join(names)
        for name in ("דוד", "محمد", "さくら", "小明", "José"):
            check(name in joined, "the page's labels lack %s: %s" % (name, joined))
        found = browser.evaluate("velkaroViewer.callText('_velkaro_find', 'さくら', 5)")
        check("さくら" in found, "find did not find さくら: %r" % found)
        check(not browser.problems(), "problems: %s" % browser.problems()[:3])
    finally:
        browser.close()


LIVING_FAMILY = """0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Old /Grandsire/
1 SEX M
1 BIRT
2 DATE 1 JAN 1890
1 DEAT
2 DATE 1960
1 FAMS @F1@
0 @I2@ INDI
1 NAME Ysolde /Varnquist/
1 SEX F
1 FAMS @F2@
1 FAMC @F1@
0 @I3@ INDI
1 NAME Brannoc /Quillfeather/
1 SEX F
1 BIRT
2 DATE 14 MAR 1987
1 FAMC @F2@
0 @I4@ INDI
1 NAME Elder /Uncle/
1 SEX M
1 BIRT
2 DATE 2 FEB 1921
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I1@
1 CHIL @I2@
1 CHIL @I4@
0 @F2@ FAM
1 WIFE @I2@
1 CHIL @I3@
0 TRLR
"""


def hidden_living(args, out):
    family = os.path.join(out, "living.ged")
    open(family, "w", encoding="utf-8").write(LIVING_FAMILY)
    html = os.path.join(out, "living.html")
    # Private by default: nothing asked, the living are hidden.
    said = run(args.cli, "publish", family, "-o", html, "--type", "descendant", "--start", "0",
               "--below", "3").strip()
    print(said)
    check("4 persons on the page, 3 of them shown as Living" in said, "publish said %r" % said)
    data = page_data(html)
    html_text = open(html, "rb").read()
    # Born in 1921 without a death date: not proven dead. Without a date: living too.
    for secret in (b"Ysolde", b"Varnquist", b"Brannoc", b"Quillfeather", b"1987", b"Uncle",
                   b"1921"):
        check(secret not in data, "a living person's %r is in the page's data" % secret)
        check(secret not in html_text, "a living person's %r is in the page" % secret)
    # The dead keep their names and dates.
    for kept in (b"Grandsire", b"1890"):
        check(kept in data, "%r is missing from the page" % kept)
    check(data.count(b"Living") == 3, "not three persons shown as Living")
    run(args.cli, "publish", family, "-o", html, "--type", "descendant", "--start", "0",
        "--below", "3", "--show-living")
    check(b"Ysolde" in page_data(html), "--show-living hid the living")
    # A living starting person's page is titled "Living", without other words of theirs.
    run(args.cli, "publish", family, "-o", html, "--type", "ancestor", "--start", "2")
    check(b"<title>Living</title>" in open(html, "rb").read(), "a living person's page title")


BIDI_FAMILY = """0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Ann\u202egnp.exe /Tellwyn/
1 SEX F
1 BIRT
2 DATE 1850
1 DEAT Y
1 FAMS @F1@
0 @I2@ INDI
1 NAME \u05d3\u05d5\u05d3 /\u05db\u05d4\u05df/
1 SEX M
1 BIRT
2 DATE 1848
1 DEAT Y
1 FAMS @F1@
0 TRLR
"""


def text_stays_text(args, out):
    """A right-to-left override in a name reorders nothing the page shows after it, and a
    right-to-left name keeps the line's order: the status line is laid out, and its parts
    compared."""
    family = os.path.join(out, "bidi.ged")
    open(family, "w", encoding="utf-8").write(BIDI_FAMILY)
    html = os.path.join(out, "bidi.html")
    run(args.cli, "publish", family, "-o", html, "--type", "descendant", "--start", "0",
        "--below", "1", "--title", "Ann\u202e Tellwyn")
    check("\u202e" not in open(html, encoding="utf-8").read(), "the page holds U+202E")
    browser = Browser(800, 600)
    try:
        browser.open("file://" + html)
        settle(browser)
        for card in range(2):
            browser.evaluate("velkaroViewer.pick(-1); velkaroViewer.pick(%d)" % card)
            # The status line's name and the text after it, as the browser lays them out.
            parts = browser.evaluate(
                "(() => { const line = document.getElementById('status');"
                " const text = line.firstChild, s = text.data;"
                " const open = s.indexOf('\\u2068'), close = s.indexOf('\\u2069');"
                " if (open < 0 || close < open) return null;"
                " const box = (a, b) => { const r = document.createRange();"
                " r.setStart(text, a); r.setEnd(text, b); return r.getBoundingClientRect(); };"
                " const name = box(open, close + 1), after = box(close + 1, s.length);"
                " return [s, name.left, name.right, after.left]; })()")
            check(parts is not None, "the status line sets no name apart: %r"
                  % browser.evaluate("document.getElementById('status').textContent"))
            if parts:
                line, name_left, name_right, after_left = parts
                check(after_left >= name_right - 1,
                      "the text after the name is laid out before it: %r" % line)
                check(line.endswith("Click a second person."), "the line reads %r" % line)
        check(not browser.problems(), "problems: %s" % browser.problems()[:3])
    finally:
        browser.close()


def in_german(args, out):
    """A German browser gets the page's controls, help and status line in German."""
    html = os.path.join(out, "tellwyn.html")
    browser = Browser(800, 600, extra=["--lang=de-DE", "--accept-lang=de-DE,de"])
    try:
        browser.open("file://" + html)
        settle(browser)
        words = browser.evaluate(
            "[document.documentElement.lang, document.getElementById('fit').textContent,"
            " document.getElementById('query').placeholder,"
            " document.querySelector('#help dd').textContent,"
            " document.getElementById('status').textContent]")
        check(words[:4] == ["de", "Alles", "Person suchen", "die Kamera bewegen"],
              "a German browser got %r" % words)
        check("Karten" in words[4], "the German status line reads %r" % words[4])
        check(not browser.problems(), "problems: %s" % browser.problems()[:3])
    finally:
        browser.close()


def start_card_at(browser):
    """Where the starting person's (first) card shows, in CSS pixels, through the page's own
    camera matrix."""
    return browser.evaluate(
        "(() => { const v = window.velkaroViewer, m = v.m;"
        " const card = Number(v.callText('_velkaro_start_cards').trim().split(' ')[0]);"
        " const c = new Float32Array(m.HEAPF32.buffer, m._velkaro_camera(), 20);"
        " const x = v.cards[card * 4], y = v.cards[card * 4 + 1], z = v.cards[card * 4 + 2];"
        " const clip = [0, 1, 2, 3].map((j) => x * c[j] + y * c[4 + j] + z * c[8 + j] + c[12 + j]);"
        " const box = document.getElementById('graph').getBoundingClientRect();"
        " return [(clip[0] / clip[3] + 1) / 2 * box.width, (1 - clip[1] / clip[3]) / 2 * box.height];"
        "})()")


def flying(args, out):
    """Taps, a small drag, the help's keys, and a phone's screen and fingers."""
    html = os.path.join(out, "tellwyn.html")
    browser = Browser(WIDTH, HEIGHT)
    try:
        browser.open("file://" + html)
        settle(browser)
        # A 10-pixel drag moves the starting person's card about 10 pixels.
        x0, y0 = start_card_at(browser)
        browser.drag((400, 300), (410, 300))
        settle(browser)
        x1, y1 = start_card_at(browser)
        check(8 <= x1 - x0 <= 12 and abs(y1 - y0) <= 2,
              "a 10-pixel drag moved the start card by %.1f, %.1f" % (x1 - x0, y1 - y0))
        # A tap of Right is one small step: the card moves, and stays in the window.
        browser.key("ArrowRight", "ArrowRight", 39, True)
        browser.key("ArrowRight", "ArrowRight", 39, False)
        settle(browser)
        x2, _ = start_card_at(browser)
        check(0.5 < x2 - x1 < 100, "a tap of Right moved the start card by %.1f" % (x2 - x1))

        # "?" opens and closes the keys; Escape closes them and clears the picks and status.
        shown = "!document.getElementById('help').hidden"
        expanded = "document.getElementById('keys').getAttribute('aria-expanded')"
        browser.key("?", "Slash", 191, True)
        browser.key("?", "Slash", 191, False)
        check(browser.evaluate(shown) and browser.evaluate(expanded) == "true",
              "? did not open the keys")
        browser.key("?", "Slash", 191, True)
        browser.key("?", "Slash", 191, False)
        check(not browser.evaluate(shown), "? did not close the keys")
        resting = browser.evaluate("velkaroViewer.restingStatus")
        browser.key("?", "Slash", 191, True)
        browser.evaluate("velkaroViewer.pick(0); velkaroViewer.pick(1)")
        browser.key("Escape", "Escape", 27, True)
        check(not browser.evaluate(shown) and browser.evaluate(expanded) == "false",
              "Escape left the keys open or their button expanded")
        status = browser.evaluate("document.getElementById('status').textContent")
        check(status == resting, "after Escape the status line says %r" % status)
        # Search says how many it leaves out.
        royal = os.path.join(out, "royal.html")
        run(args.cli, "publish", args.royals, "-o", royal, "--type", "bloodline", "--above", "3",
            "--below", "3")
        browser.open("file://" + royal)
        browser.evaluate("(() => { const q = document.getElementById('query');"
                         " q.value = 'e'; q.dispatchEvent(new Event('input')); })()")
        listed = browser.evaluate("document.querySelectorAll('#results li[role=option]').length")
        more = browser.evaluate("(document.querySelector('#results li.more') || {}).textContent")
        check(listed == 50 and more and " of " in more,
              "a search of many listed %r and said %r" % (listed, more))
    finally:
        browser.close()

    # A phone: every box can be closed by a finger, and none covers a control.
    phone = Browser(390, 844, scale=3)
    try:
        phone.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True,
                   maxTouchPoints=5)
        phone.open("file://" + html)
        settle(phone)

        def middle(element):
            return phone.evaluate(
                "(() => { const r = document.getElementById(%r).getBoundingClientRect();"
                " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % element)

        def tap(element):
            x, y = middle(element)
            for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                phone.call("Input.dispatchTouchEvent", session=True, type=kind, touchPoints=points)
            time.sleep(0.3)

        def on_top(element):
            x, y = middle(element)
            return phone.evaluate("document.elementFromPoint(%f, %f) === "
                                  "document.getElementById(%r)" % (x, y, element))

        tap("keys")
        check(not phone.evaluate("document.getElementById('help').hidden"),
              "a finger on ? did not open the keys")
        for control in ("keys", "fit", "relate", "help-close"):
            check(on_top(control), "on a phone the keys cover %s" % control)
        tap("help-close")
        check(phone.evaluate("document.getElementById('help').hidden"),
              "a finger on the close button did not close the keys")
        phone.evaluate("velkaroViewer.pick(0); velkaroViewer.pick(1);"
                       " document.getElementById('relate').click()")
        for control in ("fit", "relate", "answer-close"):
            check(on_top(control), "on a phone the answer covers %s" % control)
        tap("answer-close")
        check(phone.evaluate("document.getElementById('answer').hidden"),
              "a finger on the close button did not close the answer")
        open(os.path.join(out, "phone.png"), "wb").write(phone.screenshot())
    finally:
        phone.close()


def without_webgl(args, out):
    html = os.path.join(out, "tellwyn.html")
    browser = Browser(640, 480, extra=["--disable-3d-apis"])
    try:
        browser.open("file://" + html)
        problem = browser.evaluate("window.velkaroProblem || ''")
        check("WebGL 2" in problem, "without WebGL the page said %r" % problem)
    finally:
        browser.close()


def portraits(args, out):
    html = os.path.join(out, "portraits.html")
    graph = ["--type", "bloodline", "--start", "9", "--above", "3", "--below", "3"]
    said = run(args.cli, "publish", args.portraits, "-o", html, "--portraits", *graph).strip()
    print(said)
    # Sixteen persons, one living (Elsa, born 1938); four photos that cannot be shown.
    check("1 of them shown as Living; 11 portraits in" in said, "publish said %r" % said)
    data = page_data(html)
    check(data.count(b"\nportrait ") == 11, "the page holds %d portraits" % data.count(b"\nportrait "))
    check(b"1938" not in data and b"Elsa" not in data, "the living person's facts are in the page")
    expected = os.path.join(out, "portraits_render.png")
    run(args.cli, "render", args.portraits, "-o", expected, "--size", "%dx%d" % (WIDTH, HEIGHT),
        "--mark-start", "--hide-living", "--portraits", *graph)
    browser = Browser(WIDTH, HEIGHT)
    try:
        browser.open("file://" + html)
        check(not browser.evaluate("window.velkaroProblem || ''"), "the portraits page failed")
        deadline = time.time() + 30
        while time.time() < deadline and not browser.evaluate(
                "window.velkaroViewer.portraitsShown === 11 && window.velkaroStill()"):
            time.sleep(0.05)
        settle(browser)
        home = browser.canvas_png()
        open(os.path.join(out, "portraits_page_home.png"), "wb").write(home)
        # The page's portraits are its own small copies, and a photo it could not take in
        # leaves the card as it was, where the window shows a placeholder: a little more differs.
        share = differing_share(home, open(expected, "rb").read())
        print("portraits against velkaro-cli render: %.4f of the pixels differ" % share)
        check(share <= 0.03, "the portraits page differs from the render in %.4f" % share)
        without = os.path.join(out, "portraits_none.png")
        run(args.cli, "render", args.portraits, "-o", without, "--size", "%dx%d" % (WIDTH, HEIGHT),
            "--mark-start", "--hide-living", *graph)
        check(differing_share(home, open(without, "rb").read()) > 2 * share,
              "the page looks no nearer the render with portraits than without")
        # A click on Per's card: his facts beside the graph, with his portrait.
        card = browser.evaluate("window.velkaroViewer.m._velkaro_card_at(140, 175)")
        check(browser.evaluate("window.velkaroViewer.name(%d)" % card) == "Per Holm",
              "no card of Per at (140, 175)")
        browser.mouse("mousePressed", 140, 175)
        browser.mouse("mouseReleased", 140, 175)
        deadline = time.time() + 10
        while time.time() < deadline and browser.evaluate("document.getElementById('facts').hidden"):
            time.sleep(0.05)
        facts = browser.evaluate("document.getElementById('facts-list').innerText")
        check("Birth: 1851" in facts and "Death: 1920, aged 69" in facts,
              "Per's facts beside the graph: %r" % facts)
        check(not browser.evaluate("document.getElementById('facts-picture').hidden"),
              "Per's portrait beside his facts")
        open(os.path.join(out, "portraits_page_facts.png"), "wb").write(browser.screenshot())
        check(not browser.problems(), "the portraits page: %s" % browser.problems())
    finally:
        browser.close()


def in_time(args, out):
    """Years along the height: the page's cards, lines and lifespans where the render has them,
    and the ruler's years drawn beside the graph."""
    html = os.path.join(out, "in_time.html")
    graph = ["--type", "descendant", "--start", "0", "--below", "6", "--years", "--lifespans"]
    print(run(args.cli, "publish", args.family, "-o", html, *graph).strip())
    data = page_data(html)
    check(b"\ntime 1798\n" in data, "the page holds no year at its origin")
    check(data.count(b"\nlife ") > 20, "the page holds %d lifespans" % data.count(b"\nlife "))
    expected = os.path.join(out, "in_time_render.png")
    run(args.cli, "render", args.family, "-o", expected, "--size", "%dx%d" % (WIDTH, HEIGHT),
        "--mark-start", "--hide-living", *graph)
    generations = os.path.join(out, "in_generations_render.png")
    run(args.cli, "render", args.family, "-o", generations, "--size", "%dx%d" % (WIDTH, HEIGHT),
        "--mark-start", "--hide-living", *graph[:6])
    browser = Browser(WIDTH, HEIGHT)
    try:
        browser.open("file://" + html)
        check(not browser.evaluate("window.velkaroProblem || ''"), "the page in time failed")
        settle(browser)
        home = browser.canvas_png()
        open(os.path.join(out, "in_time_home.png"), "wb").write(home)
        share = differing_share(home, open(expected, "rb").read())
        print("in time against velkaro-cli render: %.4f of the pixels differ" % share)
        # The window draws the ruler's years into the scene, the page over it.
        check(share <= 0.04, "the page in time differs from the render in %.4f" % share)
        check(differing_share(home, open(generations, "rb").read()) > 2 * share,
              "the page in time looks no nearer the render in time than in generations")
        years = browser.evaluate("Array.from(window.velkaroViewer.rulerLabels)"
                                 ".filter((v, i) => i % 5 === 3)")
        check(1800 in years and 1900 in years and 1850 in years,
              "the ruler's years: %r" % years[:12])
        drawn = browser.evaluate(
            "(() => { const c = document.getElementById('ruler');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let n = 0; for (let i = 3; i < d.length; i += 4) n += d[i] > 0 ? 1 : 0;"
            " return n; })()")
        check(drawn > 500, "the ruler's years cover %d pixels" % drawn)
        open(os.path.join(out, "in_time_page.png"), "wb").write(browser.screenshot())
        check(not browser.problems(), "the page in time: %s" % browser.problems())
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--names", required=True)
    parser.add_argument("--royals", required=True)
    parser.add_argument("--portraits", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for part in (sample_family, flying, every_script, hidden_living, text_stays_text, in_german,
                 portraits, in_time, without_webgl):
        print("--", part.__name__)
        part(args, args.out)
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
