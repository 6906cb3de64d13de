"""Starts the program and reads its main window over AT-SPI the way a screen reader does.

Passes when the application's tree holds the entry list with rows and a named menu item; exits
with 77 (skipped) when the accessibility bus does not answer.
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

TIMEOUT_SECONDS = 60
# The list may hold many rows: a walk looks at no more children of one node than this.
MOST_CHILDREN = 50


def find(node, wanted, depth=0):
    """The first node below node (node included) for which wanted is true, or None."""
    if node is None or depth > 30:
        return None
    try:
        if wanted(node):
            return node
        count = node.childCount
    except Exception:  # a node going away while it is read
        return None
    for index in range(min(count, MOST_CHILDREN)):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def is_entry_list(node):
    return node.getRoleName() in ("table", "tree table", "tree") and node.name == "Entries"


def is_named_command(node):
    """A named item of a menu (not a title of the menu bar)."""
    if node.getRoleName() != "menu item" or node.name.strip() == "":
        return False
    parent = node.parent
    return parent is not None and parent.getRoleName() in ("menu", "popup menu")


def row_count(table):
    try:
        return table.queryTable().nRows
    except NotImplementedError:
        return table.childCount


def program_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def main():
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        print("SKIPPED: the accessibility bus does not answer:", error)
        return 77
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen(sys.argv[1:], env=environment)
    found = {}
    outcome = {"code": 1}

    def done(code):
        outcome["code"] = code
        pyatspi.Registry.stop()

    # The tree is read again whenever the program says something changed in it: a window shown,
    # children added, the list's rows filled.
    def read_tree(_event=None):
        application = program_application(program.pid)
        if application is None:
            return
        entries = find(application, is_entry_list)
        if entries is not None:
            found["rows"] = row_count(entries)
            found["entry list"] = entries.name
        item = find(application, is_named_command)
        if item is not None:
            found["menu item"] = item.name
        if found.get("rows", 0) > 0 and "menu item" in found:
            print("found:", found)
            done(0)

    def gave_up():
        print("not found in the program's accessibility tree; found only:", found, file=sys.stderr)
        done(1)
        return False

    def program_ended(_pid, status):
        print("the program ended before its tree was read:", status, file=sys.stderr)
        done(1)

    try:
        pyatspi.Registry.registerEventListener(read_tree, "object", "window")
        GLib.child_watch_add(GLib.PRIORITY_DEFAULT, program.pid, program_ended)
        GLib.timeout_add_seconds(TIMEOUT_SECONDS, gave_up)
        # The program may have shown everything before the listener was there.
        GLib.idle_add(lambda: read_tree() and False)
        pyatspi.Registry.start()
        return outcome["code"]
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


sys.exit(main())
