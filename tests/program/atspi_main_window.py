"""Starts the program and reads its main window over AT-SPI the way a screen reader does.

Passes when the application's tree holds the entry list with rows and a named menu item; exits
with 77 (skipped) when the accessibility bus does not answer.
"""
import os
import subprocess
import sys
import time

import pyatspi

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
    try:
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline and program.poll() is None:
            application = program_application(program.pid)
            if application is not None:
                entries = find(application, is_entry_list)
                if entries is not None:
                    found["rows"] = row_count(entries)
                    found["entry list"] = entries.name
                item = find(application, is_named_command)
                if item is not None:
                    found["menu item"] = item.name
                if found.get("rows", 0) > 0 and "menu item" in found:
                    print("found:", found)
                    return 0
            time.sleep(0.5)
        print("not found in the program's accessibility tree; found only:", found, file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


sys.exit(main())
