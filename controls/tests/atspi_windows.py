#!/usr/bin/python3
"""The browser window and the calendar read over the desktop's accessibility
bus, end to end, as a screen reader meets them: the real program runs with
GTK's accessibility bridge, and this script finds its skinned controls by
role and name, checks their states and actions, and clicks them.

Usage: atspi_windows.py PROGRAM_FOLDER
Run it under a session bus (dbus-run-session) and a display: DISPLAY, or the
one ctest hands out under scripts/on-displays. It makes a home and settings
folder of its own.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

TOOLBAR = ["Tilbake", "Fremover", "Stopp", "Oppdater", "Startside", "Søkeside", "Favorittmeny"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED:", message)


def wait_for(find, what, seconds=60):
    """Polls until find() gives something; the program starts its engine first."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("not found: " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def states(node):
    return set(node.getState().getStates())


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def click(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("click"))


def program(app_name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name:
            return app
    return None


def usable_button(node, name):
    s = states(node)
    check(node.getRole() == pyatspi.ROLE_PUSH_BUTTON, name + ": not a push button")
    for state, label in [(pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_ENABLED, "enabled"),
                         (pyatspi.STATE_VISIBLE, "visible"), (pyatspi.STATE_SHOWING, "showing")]:
        check(state in s, name + ": not " + label)
    check(action_names(node) == ["click"], name + ": actions " + repr(action_names(node)))


def main():
    folder = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="vindel-atspi-")
    try:
        env = dict(os.environ)
        env.pop("NO_AT_BRIDGE", None)
        handed_out = os.environ.get("CTEST_RESOURCE_GROUP_0_DISPLAY", "")
        if handed_out.startswith("id:"):
            env["DISPLAY"] = ":" + handed_out[3:].split(",")[0]
        env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache", WEBKIT_DISABLE_COMPOSITING_MODE="1")
        os.makedirs(home + "/config/vindel")
        with open(home + "/config/vindel/Vindel Internett.ini", "w", encoding="utf-8") as ini:
            ini.write("[dagenstips]\ndeaktivert=True\n")
        with open(home + "/side.htm", "w", encoding="utf-8") as page:
            page.write("<html><head><title>Testside</title></head><body>Hei</body></html>")
        # A copy of the folder, as the browser writes its own files there.
        shutil.copytree(folder, home + "/Vindel", symlinks=True)
        program_file = home + "/Vindel/vindel"
        for arguments, check_windows in [([], browser_window), (["/K"], calendar_window)]:
            started = subprocess.Popen([program_file] + arguments, env=env)
            try:
                check_windows(started, "file://" + home + "/side.htm")
            finally:
                if started.poll() is None:
                    started.terminate()
                try:
                    started.wait(10)
                except subprocess.TimeoutExpired:
                    started.kill()
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print(len(failures), "failures")
        return 1
    print("OK")
    return 0


def frame_of(app, prefix):
    return next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w is not None and w.getRole() == pyatspi.ROLE_FRAME
                 and w.name.startswith(prefix)), None)


def browser_window(started, page):
    app = wait_for(lambda: program("vindel"), "the program on the accessibility bus")
    frame = wait_for(lambda: frame_of(app, "Vindel"), "the browser window")

    # The toolbar: named buttons, each described by its tooltip.
    toolbar = wait_for(lambda: find(frame, pyatspi.ROLE_TOOL_BAR, "Verktøylinje"), "the toolbar")
    for name in TOOLBAR:
        button = find(toolbar, pyatspi.ROLE_PUSH_BUTTON, name)
        check(button is not None, "the toolbar lacks " + name)
        if button is not None:
            usable_button(button, name)
            check(button.description != "", name + ": no description")
    check(all(node.getRole() != pyatspi.ROLE_DRAWING_AREA for node in descendants(frame)),
          "a drawing area is left in the browser window")

    # An address typed into the box and "Gå" clicked: the page opens.
    go = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Gå")
    check(go is not None, "no Gå")
    if go is None:
        return
    usable_button(go, "Gå")
    address = next(n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_TEXT)
    address.queryEditableText().setTextContents(page)
    click(go)
    wait_for(lambda: frame.name == "Vindel 2007 - Testside", "the page opened by Gå")
    check(started.poll() is None, "the browser ended")


def calendar_window(started, page):
    app = wait_for(lambda: program("vindel"), "the calendar on the accessibility bus")
    window = wait_for(lambda: frame_of(app, "Kalender og klokke"), "the calendar window")
    calendar = wait_for(lambda: next((n for n in descendants(window)
                                      if n.getRole() == pyatspi.ROLE_CALENDAR), None), "the calendar")
    weeks = [calendar.getChildAtIndex(i) for i in range(calendar.childCount)]
    check(4 <= len(weeks) <= 6, "the calendar has %d weeks" % len(weeks))
    check(all(w.getRole() == pyatspi.ROLE_TABLE_ROW and w.name.startswith("Uke ") for w in weeks),
          "the weeks are not named rows")
    days = [d for w in weeks for d in (w.getChildAtIndex(i) for i in range(w.childCount))]
    check(sum(pyatspi.STATE_SELECTED in states(d) for d in days) == 1, "not one selected day")
    for name in ["Hjelp", "Lukk"]:
        button = find(window, pyatspi.ROLE_PUSH_BUTTON, name)
        check(button is not None, "the calendar lacks " + name)
        if button is not None:
            usable_button(button, name)
    # Closing the calendar alone ends the program.
    click(find(window, pyatspi.ROLE_PUSH_BUTTON, "Lukk"))
    wait_for(lambda: started.poll() is not None, "the program ending with its calendar")


if __name__ == "__main__":
    sys.exit(main())
